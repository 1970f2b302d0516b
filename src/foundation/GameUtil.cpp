/*
 * Gathers static helpers for screen geometry, time and unit text, input checks and asset logging.
 * The geometry shares one path: ViewOf picks the passed camera or the sprite kit's, a position
 * becomes a fraction of the screen, and a pixels-per-unit ratio scales the sizes. The email check
 * maps the domain to ASCII, decodes the address to code points, matches the part before the at
 * sign, then judges the rest as a bracketed address or a host name. Its steps share the
 * invalidAddress flag, which is reset at the start of each check.
 */
#include "foundation/GameUtil.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/CharClass.h"
#include "engine/text/Idna.h"
#include "engine/text/TextEncoding.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"

#include "foundation/TqSystemInfo.h"
#include "foundation/TqUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace
{

// Segments shorter than this are not normalised, as dividing by a length near zero gives no usable
// direction.
constexpr float MIN_SEGMENT_LENGTH = 1e-4f;
constexpr float FULL_TURN = 360.0f;
constexpr double METERS_PER_FOOT = 0.3048;
constexpr double KM_PER_MILE = 1.609344;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int HOURS_SHOWN_MODULO = 60;
// The third field of getFormattedTime has always been the milliseconds modulo 99.
constexpr int MILLI_FIELD_MODULO = 99;
constexpr std::size_t MIN_TOP_LABEL = 2;
constexpr std::size_t MAX_TOP_LABEL = 17;
constexpr std::size_t ADDRESS_LITERAL_GROUPS = 4;
constexpr std::size_t MAX_GROUP_DIGITS = 3;
// The dot is left out on purpose of this set: MatchLocalPart has a separate rule for it that
// refuses two in a row.
constexpr std::string_view LOCAL_SPECIALS = "-!#$%&'*+/=?^`{}|~";
constexpr float COLOR_BYTE = 255.0f;

// What the screen geometry needs of an orthographic UI view: its half height in world
// units, its width-to-height ratio and the world point at the screen's centre.
struct UIView
{
    float size = 0.0f;
    float aspect = 1.0f;
    engine::Vector3 centre;
};

// The given camera, else the sprite kit's UI camera: menu scenes hold only the latter.
std::optional<UIView> ViewOf(const engine::Camera* aCamera)
{
    if (aCamera != nullptr)
    {
        // The camera's own position is not read: centre keeps its default value, and positions are
        // measured from there.
        return UIView{aCamera->orthographicSize, aCamera->GetAspect(), {}};
    }
    const engine::KitCamera* kit = engine::KitManager::Instance().UICamera();
    // The height is a divisor below, so a screen without one counts as having no view.
    if (kit == nullptr || engine::Screen::Height() <= 0)
    {
        return std::nullopt;
    }
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // virtualHeight spans the whole view while size is a half height, hence the factor 0.5.
    return UIView{kit->virtualHeight * 0.5f, aspect, kit->GetTransform().GetPosition()};
}

// Pads single digits only: 7 gives "07", while 123 stays "123".
std::string PadTwo(int aValue)
{
    std::string text = std::to_string(aValue);
    return text.size() == 1 ? "0" + text : text;
}

bool IsAsciiAlnum(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

// Lets the matchers index whole characters instead of UTF-8 bytes. The loop relies on DecodeAt
// reporting a length of at least 1; a length of 0 would never end it.
std::u32string CodePoints(std::string_view aText)
{
    std::u32string points;
    for (std::size_t i = 0; i < aText.size();)
    {
        const auto decoded = engine::TextEncoding::DecodeAt(aText, i);
        points += decoded.codePoint;
        i += decoded.length;
    }
    return points;
}

// Everything up to and including the at sign, or npos when the local part does not fit.
std::size_t MatchLocalPart(const std::u32string& aText)
{
    if (aText.empty())
    {
        return std::u32string::npos;
    }
    // A quoted local part may hold anything but a quote, must not be empty and must be followed
    // directly by the at sign. For "ab"@x.com with its quotes, close is 3 and the domain starts at
    // 5.
    if (aText[0] == U'"')
    {
        const std::size_t close = aText.find(U'"', 1);
        const bool fits =
            close != std::u32string::npos && close > 1 && close + 1 < aText.size() && aText[close + 1] == U'@';
        return fits ? close + 2 : std::u32string::npos;
    }
    if (!IsAsciiAlnum(aText[0]))
    {
        return std::u32string::npos;
    }
    std::size_t i = 1;
    for (; i < aText.size() && aText[i] != U'@'; ++i)
    {
        const char32_t c = aText[i];
        // A dot passes only if the next character is not another dot, so "a..b" is refused at the
        // first one.
        const bool dot = c == U'.' && (i + 1 >= aText.size() || aText[i + 1] != U'.');
        // The range test must come before the narrowing cast: U+0121 would otherwise shrink to
        // 0x21 and pass as "!".
        const bool special = c < 0x80 && LOCAL_SPECIALS.find(static_cast<char>(c)) != std::string_view::npos;
        if (!dot && !special && !engine::CharClass::IsWordCharacter(c))
        {
            return std::u32string::npos;
        }
    }
    if (i == aText.size() || !IsAsciiAlnum(aText[i - 1]))
    {
        return std::u32string::npos;
    }
    return i + 1;
}

bool MatchAddressLiteral(const std::u32string& aDomain)
{
    if (aDomain.size() < 2 || aDomain.back() != U']')
    {
        return false;
    }
    std::size_t groups = 0;
    std::size_t digits = 0;
    for (std::size_t i = 1; i + 1 < aDomain.size(); ++i)
    {
        // The count goes up inside the condition: a fourth digit in a row fails here, then is
        // refused below because it is not a dot.
        if (IsAsciiDigit(aDomain[i]) && ++digits <= MAX_GROUP_DIGITS)
        {
            continue;
        }
        if (aDomain[i] != U'.' || digits == 0 || digits > MAX_GROUP_DIGITS || ++groups >= ADDRESS_LITERAL_GROUPS)
        {
            return false;
        }
        digits = 0;
    }
    // No dot follows the last group, so its length is checked here, after the loop.
    return groups == ADDRESS_LITERAL_GROUPS - 1 && digits >= 1 && digits <= MAX_GROUP_DIGITS;
}

bool MatchHostName(const std::u32string& aDomain)
{
    std::vector<std::u32string> labels;
    std::size_t start = 0;
    // Cuts the domain at each dot and keeps empty labels, so that a leading, doubled or trailing
    // dot is caught by the checks below. The piece after the last dot is added after the loop.
    for (std::size_t dot; (dot = aDomain.find(U'.', start)) != std::u32string::npos; start = dot + 1)
    {
        labels.push_back(aDomain.substr(start, dot - start));
    }
    labels.push_back(aDomain.substr(start));
    if (labels.size() < 2)
    {
        return false;
    }
    for (std::size_t i = 0; i + 1 < labels.size(); ++i)
    {
        const std::u32string& label = labels[i];
        if (label.empty() || !IsAsciiAlnum(label[0]))
        {
            return false;
        }
        for (char32_t c : label)
        {
            if (c != U'-' && !engine::CharClass::IsWordCharacter(c))
            {
                return false;
            }
        }
    }
    const std::u32string& top = labels.back();
    // The last label has stricter rules than those before it: 2 to 17 characters, ASCII letters
    // and digits only, no hyphen.
    if (top.size() < MIN_TOP_LABEL || top.size() > MAX_TOP_LABEL)
    {
        return false;
    }
    for (char32_t c : top)
    {
        if (!IsAsciiAlnum(c))
        {
            return false;
        }
    }
    return true;
}

} // namespace

// Maps the view's left and bottom edges to 0 and its right and top edges to 1, leaving z as it is.
// With size 5, aspect 2 and the centre at 0, x = 0 gives (0 + 10) / 20 = 0.5 and x = 10 gives 1.
// Points outside the view fall outside 0 to 1.
engine::Vector3 GameUtil::GetNormScreenPosition(engine::Vector3 v3Position, const engine::Camera* camera)
{
    const std::optional<UIView> view = ViewOf(camera);
    if (!view || view->size <= 0.0f)
    {
        // Without a usable view the position comes back unconverted, still in world units.
        return v3Position;
    }
    const float size = view->size;
    const float aspect = view->aspect;
    const float x = v3Position.x - view->centre.x;
    const float y = v3Position.y - view->centre.y;
    return {(x + size * aspect) / (2.0f * size * aspect), (y + size) / (2.0f * size), v3Position.z};
}

// Gives pixels per world unit. The view is 2 * size units high, so a height of 1000 pixels and
// size 5 give 1000 / 5 * 0.5 = 100. With no usable view the result is 0, which makes the
// rectangles below empty.
float GameUtil::GetScreenToWorldRatio(const engine::Camera* camera)
{
    const std::optional<UIView> view = ViewOf(camera);
    return view && view->size > 0.0f ? static_cast<float>(engine::Screen::Height()) / view->size * 0.5f : 0.0f;
}

float GameUtil::GetWorldToScreenRatio()
{
    const std::optional<UIView> view = ViewOf(nullptr);
    return view && engine::Screen::Height() > 0 ? view->size / static_cast<float>(engine::Screen::Height()) * 0.5f
                                                : 0.0f;
}

engine::Rect GameUtil::CreateRectAroundUIShape(engine::Vector3 v3CenterPosition, float width, float height,
                                               float scaleX, float scaleY, const engine::Camera* camera)
{
    const float ratio = GetScreenToWorldRatio(camera);
    const engine::Vector3 norm = GetNormScreenPosition(v3CenterPosition, camera);
    const float w = ratio * scaleX * width;
    const float h = ratio * scaleY * height;
    // The position is the centre, so half the scaled size is taken off to reach the corner: a
    // centre at pixel 500 and w = 200 give x = 400.
    return {norm.x * static_cast<float>(engine::Screen::Width()) - w / 2.0f,
            norm.y * static_cast<float>(engine::Screen::Height()) - h / 2.0f, w, h};
}

engine::Rect GameUtil::CreateRectAroundUIFlippedShape(engine::Vector3 v3PositionBottomLeft, float width, float height,
                                                      float scaleX, float scaleY, const engine::Camera* camera)
{
    const float ratio = GetScreenToWorldRatio(camera);
    const engine::Vector3 norm = GetNormScreenPosition(v3PositionBottomLeft, camera);
    // Width and height trade places here: the pixel width comes from height and the pixel height
    // from width.
    const float w = ratio * height * scaleX;
    const float h = ratio * width * scaleY;
    // The corrections are half of what scaling adds and vanish at scale 1. With ratio 100, height
    // 2 and scaleX 1.5, w is 300 and x moves back by (300 - 200) / 2 = 50, while y moves forward
    // by its share.
    return {norm.x * static_cast<float>(engine::Screen::Width()) - (w - ratio * height) / 2.0f,
            norm.y * static_cast<float>(engine::Screen::Height()) + (h - ratio * width) / 2.0f, w, h};
}

// Projects vPoint onto the line and limits the returned point to the segment, but not t and tNorm.
// For a segment from 0 to 10 on the x axis and a point at x = 12, t is 12, tNorm is 1.2 and the
// result is vB. t is a distance in world units, tNorm a fraction of the segment.
engine::Vector3 GameUtil::ClosestPointOnLine(engine::Vector3 vA, engine::Vector3 vB, engine::Vector3 vPoint, float& t,
                                             float& tNorm)
{
    const engine::Vector3 segment = vB - vA;
    const float length = segment.Magnitude();
    if (length < MIN_SEGMENT_LENGTH)
    {
        t = 0.0f;
        tNorm = 0.0f;
        return engine::Vector3::Zero();
    }
    const engine::Vector3 direction = segment / length;
    t = engine::Vector3::Dot(vPoint - vA, direction);
    tNorm = t / length;
    if (t <= 0.0f)
    {
        return vA;
    }
    if (t >= length)
    {
        return vB;
    }
    return vA + direction * t;
}

// Takes off or adds at most one turn before clamping: -370 becomes -10, while 800 becomes 440 and
// is then limited by max. Exactly 360 stays 360. min must not exceed max, as std::clamp requires.
float GameUtil::ClampAngle(float angle, float min, float max)
{
    if (angle < -FULL_TURN)
    {
        angle += FULL_TURN;
    }
    if (angle > FULL_TURN)
    {
        angle -= FULL_TURN;
    }
    return std::clamp(angle, min, max);
}

engine::SceneObject* GameUtil::FindChildByName(engine::SceneObject* parentGO, const std::string& childName)
{
    return TqUtils::FindChildByName(parentGO, childName, false);
}

void GameUtil::SetActiveRecursively(engine::SceneObject* go, bool active)
{
    if (go == nullptr)
    {
        return;
    }
    // Sets the flag of the object itself and then of each descendant, so differing states among
    // the children are overwritten.
    go->SetActive(active);
    engine::Transform* transform = &go->GetTransform();
    for (std::size_t i = 0; i < transform->GetChildCount(); ++i)
    {
        SetActiveRecursively(&transform->GetChild(i)->GetSceneObject(), active);
    }
}

// Minutes are not carried into hours, so 3600 gives "60:00". With the third field, 75.5 gives
// "01:15:62", as 75500 modulo 99 is 62.
std::string GameUtil::getFormattedTime(float currentTime, bool includeMilli)
{
    const int whole = static_cast<int>(currentTime);
    std::string text = PadTwo(whole / SECONDS_PER_MINUTE) + ":" + PadTwo(whole % SECONDS_PER_MINUTE);
    if (includeMilli)
    {
        text += ":" + PadTwo(static_cast<int>(currentTime * 1000.0f) % MILLI_FIELD_MODULO);
    }
    return text;
}

// Only the seconds are padded: 65 gives "1:05".
std::string GameUtil::GetFormatedTimeForAchievement(int currentTime)
{
    return std::to_string(currentTime / SECONDS_PER_MINUTE) + ":" + PadTwo(currentTime % SECONDS_PER_MINUTE);
}

std::string GameUtil::GetFormatedTimeForLB(int currentTime)
{
    // Division and modulo run from left to right: whole hours first, then the wrap at
    // HOURS_SHOWN_MODULO. 3725 seconds give "01:02:05".
    const int hours = currentTime / SECONDS_PER_HOUR % HOURS_SHOWN_MODULO;
    const int minutes = currentTime % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
    return PadTwo(hours) + ":" + PadTwo(minutes) + ":" + PadTwo(currentTime % SECONDS_PER_MINUTE);
}

int GameUtil::FtToMeter(int ft)
{
    return static_cast<int>(engine::TextUtil::RoundHalfEven(ft * METERS_PER_FOOT));
}

// The argument is in miles, whatever its name says: 5 gives 8.04672, rounded to 8.
int GameUtil::MileToKm(int ft)
{
    return static_cast<int>(engine::TextUtil::RoundHalfEven(ft * KM_PER_MILE));
}

// Filters instead of judging: characters that are not word characters are dropped and the rest
// keep their order. "Al-B!" gives "AlB", and a name with none left gives an empty text.
std::string GameUtil::ValidateName(std::string_view name)
{
    std::string kept;
    for (char32_t c : CodePoints(name))
    {
        if (engine::CharClass::IsWordCharacter(c))
        {
            engine::TextEncoding::AppendUtf8(kept, c);
        }
    }
    return kept;
}

bool GameUtil::ContainsOnlyASCIICharacter(std::string_view input)
{
    for (char32_t c : CodePoints(input))
    {
        if (c > 0x80)
        {
            return false;
        }
    }
    return true;
}

// Expects match to start with the at sign, which is cut off for the conversion and put back after
// it. A refusal is reported through invalidAddress; the returned text is then just the input.
std::string GameUtil::DomainMapper(std::string_view match)
{
    // Every domain goes through IDNA, so an ASCII label over 63 characters is refused too.
    const std::optional<std::string> ascii = engine::Idna::ToAscii(match.substr(1));
    if (!ascii)
    {
        invalidAddress = true;
        return std::string(match);
    }
    return "@" + *ascii;
}

bool GameUtil::IsValidEmail(std::string_view strIn)
{
    // The flag outlives the call, so without this reset one refused domain would make later
    // addresses fail too.
    invalidAddress = false;
    if (strIn.empty())
    {
        return false;
    }
    const std::size_t at = strIn.find('@');
    std::string address(strIn);
    // With no at sign, or nothing after it, there is no domain to map; the matching below then
    // refuses the address.
    if (at != std::string_view::npos && at + 1 < strIn.size())
    {
        address = std::string(strIn.substr(0, at)) + DomainMapper(strIn.substr(at));
    }
    if (invalidAddress)
    {
        return false;
    }
    const std::u32string text = CodePoints(address);
    const std::size_t domainStart = MatchLocalPart(text);
    // The second test covers an at sign at the very end and guarantees that domain[0] exists
    // below.
    if (domainStart == std::u32string::npos || domainStart >= text.size())
    {
        return false;
    }
    const std::u32string domain = text.substr(domainStart);
    return domain[0] == U'[' ? MatchAddressLiteral(domain) : MatchHostName(domain);
}

std::string GameUtil::GetUUID()
{
    return TqSystemInfo::deviceUniqueIdentifier();
}

// Makes the same call as GetUUID, so both names give the identifier from one source.
std::string GameUtil::GetSavedUDID()
{
    return TqSystemInfo::deviceUniqueIdentifier();
}

// Scales channels from 0-255 to 0-1, alpha included: 51 becomes 0.2. Values outside the range are
// not clamped.
engine::Color GameUtil::NormalizeColor(float r, float g, float b, float a)
{
    return {r / COLOR_BYTE, g / COLOR_BYTE, b / COLOR_BYTE, a / COLOR_BYTE};
}

namespace
{

// The cast also matches classes derived from T, and a null entry is not counted.
template <class T>
std::size_t CountOf(const std::vector<engine::Object*>& aObjects)
{
    return static_cast<std::size_t>(std::count_if(aObjects.begin(), aObjects.end(), [](engine::Object* aObject) {
        return dynamic_cast<T*>(aObject) != nullptr;
    }));
}

} // namespace

void GameUtil::ShowAssetsLog()
{
    // One snapshot serves all the rows, so the counts describe the same moment. Objects of other
    // types appear only under "All", so the rows need not add up to it.
    const std::vector<engine::Object*> live = engine::Object::LiveObjects();
    const std::pair<const char*, std::size_t> counts[] = {
        {"All", live.size()},
        {"Textures", CountOf<engine::Texture>(live)},
        {"AudioClips", CountOf<engine::AudioClip>(live)},
        {"Meshes", CountOf<engine::Mesh>(live)},
        {"Materials", CountOf<engine::Material>(live)},
        {"SceneObjects", CountOf<engine::SceneObject>(live)},
        {"Components", CountOf<engine::Component>(live)},
    };
    for (const auto& [label, count] : counts)
    {
        engine::Log::Info(std::string(label) + " " + std::to_string(count));
    }
}

void GameUtil::ShowTextureLog()
{
    // Duplicates are judged by the finished line, so a texture shared by several renderers is
    // logged once, and so are two textures with equal name and size.
    std::set<std::string> logged;
    for (const engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>())
    {
        const engine::Material* material = renderer->GetSharedMaterial();
        const engine::Texture* texture = material != nullptr ? material->GetMainTexture() : nullptr;
        if (texture == nullptr)
        {
            continue;
        }
        std::string line =
            texture->GetName() + "_" + std::to_string(texture->width) + "x" + std::to_string(texture->height);
        if (logged.insert(line).second)
        {
            engine::Log::Info(line);
        }
    }
}
