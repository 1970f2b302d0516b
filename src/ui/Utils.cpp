/*
 * Helpers the menus share: finding and wiring scene objects by name, formatting times and numbers,
 * joining wrapped text, and checking player names. The text functions walk UTF-8 one code point at
 * a time through DecodeAt and copy the original bytes, so characters are not split. Two tables of
 * code point ranges decide what counts as a word character and which scripts are written without
 * spaces. Name checking builds on the ASCII and profanity tests, and number formatting on the
 * current language's culture. Nothing is cached here between calls.
 */
#include "ui/Utils.h"

#include "engine/core/Log.h"
#include "engine/localization/LanguageCode.h"
#include "engine/localization/Localization.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Culture.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextEncoding.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"

#include "content/SnowboardConst.h"
#include "foundation/TqSystemInfo.h"
#include "foundation/TqUtils.h"
#include "ui/TqTextController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace
{

constexpr std::string_view PROFANITY_FILE = "Resources/Text/profanity.txt";
constexpr char32_t ASCII_LIMIT = 0x80;
// Kept in capitals because IsValidPlayerName compares them with the upper-cased name; an entry in
// small letters would not match.
constexpr std::array<std::string_view, 6> DEFAULT_NAMES = {"PLAYER", "SPIELER",   "JUGADOR",
                                                           "JOUEUR", "GIOCATORE", "JOGADOR"};

// Both ends belong to the range, so a single code point is written with first equal to last.
struct Range
{
    char32_t first;
    char32_t last;
};

// Blocks that hold no letters, digits or connector marks: punctuation, symbols, spaces,
// private use and emoji. Everything else above ASCII counts as a word character, which
// matches the runtime's Unicode classes for every script the game's names use.
constexpr std::array<Range, 22> NON_WORD = {{
    {0x0080, 0x00A9}, {0x00AB, 0x00B4}, {0x00B6, 0x00B9}, {0x00BB, 0x00BF},   {0x00D7, 0x00D7}, {0x00F7, 0x00F7},
    {0x02C2, 0x02C5}, {0x037E, 0x037E}, {0x0387, 0x0387}, {0x2000, 0x203E},   {0x2041, 0x206F}, {0x20A0, 0x20CF},
    {0x2100, 0x2BFF}, {0x3000, 0x3004}, {0x3008, 0x3020}, {0xE000, 0xF8FF},   {0xFE10, 0xFE32}, {0xFF01, 0xFF0F},
    {0xFF1A, 0xFF20}, {0xFF3B, 0xFF3E}, {0xFF5B, 0xFF65}, {0x1F000, 0x1FAFF},
}};

// Han, kana and their punctuation and full-width forms: text in them puts no spaces
// between words. Hangul is not among them, since Korean spaces its words.
constexpr std::array<Range, 8> UNSPACED_SCRIPTS = {{
    {0x2E80, 0x2FDF},
    {0x3001, 0x303F},
    {0x3040, 0x30FF},
    {0x31F0, 0x31FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xF900, 0xFAFF},
    {0xFF01, 0xFF9F},
}};
constexpr char32_t SUPPLEMENTARY_IDEOGRAPHS_FIRST = 0x20000;
constexpr char32_t SUPPLEMENTARY_IDEOGRAPHS_LAST = 0x3FFFF;

// The planes above the table's reach are tested by their two bounds first. Code point 0, which
// JoinLines starts from, is in neither and gives false.
bool IsWrittenWithoutSpaces(char32_t aCodePoint)
{
    if (aCodePoint >= SUPPLEMENTARY_IDEOGRAPHS_FIRST && aCodePoint <= SUPPLEMENTARY_IDEOGRAPHS_LAST)
    {
        return true;
    }
    return std::any_of(UNSPACED_SCRIPTS.begin(), UNSPACED_SCRIPTS.end(), [aCodePoint](const Range& aRange) {
        return aCodePoint >= aRange.first && aCodePoint <= aRange.last;
    });
}

std::string WithoutSpaces(std::string_view aText)
{
    std::string result;
    // Going byte by byte does not damage UTF-8, since no byte of a multi-byte character equals a
    // space. Other white space, such as tabs, stays.
    for (char c : aText)
    {
        if (c != ' ')
        {
            result += c;
        }
    }
    return result;
}

engine::SceneObject* FindDepthFirst(engine::SceneObject& aObject, std::string_view aName, bool aIncludeInactive)
{
    // An inactive object hides its whole subtree from the search, not just itself.
    if (!aIncludeInactive && !aObject.IsActiveInHierarchy())
    {
        return nullptr;
    }
    // The object the search starts from is tested too, so a parent bearing the wanted name is
    // returned before its children.
    if (aObject.GetName() == aName)
    {
        return &aObject;
    }
    const engine::Transform& transform = aObject.GetTransform();
    for (std::size_t i = 0; i < transform.GetChildCount(); ++i)
    {
        // Each branch is searched to its end before the next sibling, so among equal names the
        // first in depth-first order wins, even if a later one lies nearer the root.
        if (engine::SceneObject* found =
                FindDepthFirst(transform.GetChild(i)->GetSceneObject(), aName, aIncludeInactive))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace

engine::SceneObject* Utils::FindChildByName(engine::SceneObject* parentGO, std::string_view childName,
                                            bool includeInactive)
{
    return parentGO != nullptr ? FindDepthFirst(*parentGO, childName, includeInactive) : nullptr;
}

engine::KitButton* Utils::QuickButtonSetup(engine::SceneObject* parent, std::string_view childName,
                                           engine::Component* scriptWithMethodToInvoke, std::string_view methodToInvoke,
                                           bool includeInactive)
{
    return QuickButtonSetup(parent, childName, scriptWithMethodToInvoke, methodToInvoke, {1.0f, 1.0f, 1.0f},
                            includeInactive);
}

engine::KitButton* Utils::QuickButtonSetup(engine::SceneObject* parent, std::string_view childName,
                                           engine::Component* scriptWithMethodToInvoke, std::string_view methodToInvoke,
                                           engine::Vector3 touchScaleFactor, bool includeInactive)
{
    // Nothing is changed on the button until both the child and its button component are found;
    // either one missing is logged and gives null.
    engine::SceneObject* child = FindChildByName(parent, childName, includeInactive);
    if (child == nullptr)
    {
        engine::Log::Error("Can't find gameobject:" + std::string(childName));
        return nullptr;
    }
    auto* button = child->GetComponent<engine::KitButton>();
    if (button == nullptr)
    {
        engine::Log::Error("Can't find button:" + std::string(childName));
        return nullptr;
    }
    // The component is stored as a plain pointer, while the method name is copied into a string of
    // its own, so the caller's view need not outlive this call.
    button->scriptWithMethodToInvoke = scriptWithMethodToInvoke;
    button->methodToInvoke = std::string(methodToInvoke);
    button->SetTouchScale(touchScaleFactor);
    return button;
}

void Utils::TrySetChildActive(engine::SceneObject* parentGO, std::string_view childName, bool isActive,
                              bool includeInactive)
{
    // A missing child is passed over without a log line. To switch on a child that is hidden,
    // includeInactive must be true, or the search will not find it.
    if (engine::SceneObject* child = FindChildByName(parentGO, childName, includeInactive))
    {
        child->SetActive(isActive);
    }
}

void Utils::TrySetTqTextControllerColor(engine::SceneObject* root, std::string_view childName, engine::Color col)
{
    if (root == nullptr)
    {
        return;
    }
    const bool wasActive = root->IsActiveInHierarchy();
    root->SetActive(true);
    if (engine::Transform* child = root->GetTransform().Find(childName))
    {
        if (auto* text = child->GetSceneObject().GetComponent<TqTextController>())
        {
            text->SetColor(col);
        }
    }
    root->SetActive(wasActive);
}

float Utils::TimeLengthFromFrame(float frameNum, float totalFrame, float timeLength)
{
    // Frame 15 of 60 in a clip of 2 seconds gives 15 * 2 / 60 = 0.5. The total must not be 0.
    return frameNum * timeLength / totalFrame;
}

std::string Utils::getFormattedTime(float currentTime, bool includeMilli)
{
    // Parts are cut off, not rounded: 75.25 gives 1 minute, 15 seconds and 25 hundredths, shown as
    // 01:15:25, or 01:15 without the last part. Minutes do not roll over into hours, so 3600 reads
    // 60:00.
    const int whole = static_cast<int>(currentTime);
    const int minutes = whole / 60;
    const int seconds = whole % 60;
    const int hundredths = static_cast<int>(currentTime * 100.0f) % 100;
    if (includeMilli)
    {
        return engine::TextFormat::Format("{0:00}:{1:00}:{2:00}", minutes, seconds, hundredths);
    }
    return engine::TextFormat::Format("{0:00}:{1:00}", minutes, seconds);
}

engine::Texture* Utils::LoadTexture(std::string_view path)
{
    engine::Log::Info("Loading texture/Image path: " + std::string(path));
    return engine::Resources::Load<engine::Texture>(path);
}

bool Utils::IsWordProfanity(std::string_view word)
{
    // The list is read from disk on each call, so this is better asked once per entered name than
    // once per frame.
    const auto file = engine::Resources::ResolveAssetFile(PROFANITY_FILE);
    std::ifstream input;
    if (file)
    {
        input.open(*file);
    }
    if (!input)
    {
        engine::Log::Warning("Utils: the profanity list " + std::string(PROFANITY_FILE) + " cannot be read");
        // An unreadable list lets the word through, with a warning in the log.
        return false;
    }
    std::stringstream content;
    content << input.rdbuf();
    std::string list = content.str();
    // Line ends after the last entry would become part of it and keep it from matching.
    while (!list.empty() && (list.back() == '\n' || list.back() == '\r'))
    {
        list.pop_back();
    }
    // Spaces are taken out so that a listed word cannot be spread over several parts. Both sides
    // are upper-cased, which makes the comparison ignore case.
    const std::string name = engine::TextCase::ToUpperInvariant(WithoutSpaces(word));
    std::size_t start = 0;
    while (true)
    {
        const std::size_t comma = list.find(',', start);
        // At the last entry comma is npos; the count is then larger than what remains, and substr
        // stops at the end of the list.
        const std::string entry = engine::TextCase::ToUpperInvariant(list.substr(start, comma - start));
        // An entry matches anywhere in the name, so a longer harmless word that contains one is
        // refused as well.
        if (name.find(entry) != std::string::npos)
        {
            return true;
        }
        if (comma == std::string::npos)
        {
            return false;
        }
        start = comma + 1;
    }
}

bool Utils::ContainsOnlyASCIICharacter(std::string_view input)
{
    for (std::size_t offset = 0; offset < input.size();)
    {
        const auto decoded = engine::TextEncoding::DecodeAt(input, offset);
        if (decoded.codePoint > ASCII_LIMIT)
        {
            return false;
        }
        offset += decoded.length;
    }
    return true;
}

bool Utils::IsWordCharacter(char32_t aCodePoint)
{
    // ASCII is settled here by letters, digits and the underscore, as the table starts at 0x80.
    if (aCodePoint < ASCII_LIMIT)
    {
        return (aCodePoint >= U'0' && aCodePoint <= U'9') || (aCodePoint >= U'A' && aCodePoint <= U'Z') ||
               (aCodePoint >= U'a' && aCodePoint <= U'z') || aCodePoint == U'_';
    }
    for (const Range& range : NON_WORD)
    {
        // For example, 0x00E9, an accented e, lies in no range and is kept, while 0x00D7, the
        // multiplication sign, is refused.
        if (aCodePoint >= range.first && aCodePoint <= range.last)
        {
            return false;
        }
    }
    // The replacement character is in none of the ranges, so it has to be refused by name.
    return aCodePoint != engine::TextEncoding::REPLACEMENT_CHARACTER;
}

std::string Utils::JoinLines(std::string_view aText)
{
    std::string line;
    // The last code point written that is not a space.
    char32_t before = 0;
    // Set from a line break until the next character is written. The separating space is held back
    // till then, so several breaks in a row give one space and a break at the end gives none.
    bool atBreak = false;
    // Remembers that a space stood beside the break, which shows that the wrap fell between words.
    bool spacedBreak = false;
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const auto decoded = engine::TextEncoding::DecodeAt(aText, offset);
        const char32_t codePoint = decoded.codePoint;
        if (codePoint == U'\n')
        {
            // The wrap may leave the space it broke at on either side of the break.
            spacedBreak = spacedBreak || (!line.empty() && line.back() == ' ');
            // The spaces before the break are removed because the one separator is added later,
            // when the next character is known.
            while (!line.empty() && line.back() == ' ')
            {
                line.pop_back();
            }
            atBreak = true;
        }
        else if (atBreak && codePoint == U' ')
        {
            spacedBreak = true;
        }
        else
        {
            // A break between two Han or kana characters with no space beside it is closed up
            // without a gap. Between Latin words, such as snow and board on two lines, the result
            // is snow board. One unspaced character beside a Latin one still gets the space.
            const bool cutInWord = !spacedBreak && IsWrittenWithoutSpaces(before) && IsWrittenWithoutSpaces(codePoint);
            // An empty line means the break came first, so nothing needs separating.
            if (atBreak && !line.empty() && !cutInWord)
            {
                line += ' ';
            }
            atBreak = false;
            spacedBreak = false;
            line.append(aText.substr(offset, decoded.length));
            before = codePoint == U' ' ? before : codePoint;
        }
        offset += decoded.length;
    }
    return line;
}

std::string Utils::ValidateName(std::string_view name)
{
    std::string kept;
    for (std::size_t offset = 0; offset < name.size();)
    {
        const auto decoded = engine::TextEncoding::DecodeAt(name, offset);
        // Spaces and punctuation go, the underscore stays: Jo Ann! becomes JoAnn.
        if (IsWordCharacter(decoded.codePoint))
        {
            kept.append(name.substr(offset, decoded.length));
        }
        offset += decoded.length;
    }
    // The cut comes after the filtering, so removed characters do not use up the allowed length.
    // That length counts UTF-16 units, in which a character above 0xFFFF takes two.
    return engine::TextEncoding::Utf16Substring(kept, 0,
                                                static_cast<std::size_t>(SnowboardConst::MAX_PLAYER_NAME_LENGTH));
}

bool Utils::IsValidPlayerName(std::string_view name)
{
    if (name.empty())
    {
        return false;
    }
    const std::string upper = engine::TextCase::ToUpperInvariant(name);
    for (std::string_view defaultName : DEFAULT_NAMES)
    {
        // The whole name has to match: Player is refused here, while Player1 goes on to the next
        // checks.
        if (upper == defaultName)
        {
            return false;
        }
    }
    // The profanity test stands last because it reads a file; a name with foreign letters is
    // refused without it.
    return ContainsOnlyASCIICharacter(name) && !IsWordProfanity(name);
}

void Utils::LogEvent(const std::string& aEventName)
{
    TqUtils::TryLogAnalytics(aEventName);
}

void Utils::LogEventWithParameter(const std::string& aEventName, const std::string& aParameterName,
                                  const std::string& aParameterValue)
{
    TqUtils::TryLogAnalytics(aEventName, aParameterName, aParameterValue);
}

std::string Utils::GetUUID()
{
    return TqSystemInfo::deviceUniqueIdentifier();
}

engine::Vector3 Utils::ClosestPointOnLine(engine::Vector3 vA, engine::Vector3 vB, engine::Vector3 vPoint, float& tNorm)
{
    const engine::Vector3 segment = vB - vA;
    // This is the squared length, which is what the division below needs to give a fraction of the
    // segment.
    const float length = engine::Vector3::Dot(segment, segment);
    // Both ends are the same point, and dividing by 0 would make the fraction meaningless.
    if (length == 0.0f)
    {
        tNorm = 0.0f;
        return vA;
    }
    const float t = engine::Vector3::Dot(segment, vPoint - vA) / length;
    // The caller gets the fraction before it is limited to the segment. From 0 to 10 on one axis,
    // a point at 15 gives 150 / 100 = 1.5 and the returned point is vB, so a value outside 0 to 1
    // tells that the point lies past an end.
    tNorm = t;
    if (t <= 0.0f)
    {
        return vA;
    }
    if (t >= 1.0f)
    {
        return vB;
    }
    return vA + segment * t;
}

const engine::Culture& Utils::LanguageCulture()
{
    // Looked up on each call, so formatting follows a change of language.
    return engine::Culture::ForLanguage(engine::LanguageCodeName(engine::Localization::Instance().CurrentLanguage()));
}

std::string Utils::FormatN0(std::int64_t aValue)
{
    // N0 groups the digits and shows no decimals, with the separator of the language: 1500 reads
    // 1,500 in English.
    return engine::TextFormat::ToString(LanguageCulture(), aValue, "N0");
}
