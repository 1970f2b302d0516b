/*
 * A set of helpers for scene trees, resource templates, debug drawing, time texts and colours. The
 * functions that search or switch whole subtrees share CollectTree, which fills a list before the
 * caller acts on it, so changes of active state cannot disturb the walk. The time texts split a
 * span with PartsOf and build their output from the parts. Two static stores outlast a call:
 * scroll positions by box ID, and generated textures by size and colour. BeginLayoutBox uses both
 * and must be paired with EndLayoutBox.
 */
#include "foundation/TqUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/ImmediateGui.h"

#include "foundation/TqSerializableBase.h"

#include <algorithm>

namespace
{

// Far from any scene content, so a prewarmed copy is never seen.
const engine::Vector3 PREWARM_POSITION = {0.0f, 50000.0f, 0.0f};
// The debug box's background: a wide strip of translucent black.
constexpr int LAYOUT_BOX_TEXTURE_WIDTH = 600;
constexpr int LAYOUT_BOX_TEXTURE_HEIGHT = 1;
constexpr float LAYOUT_BOX_ALPHA = 0.7f;
constexpr float HALF = 0.5f;
// Six cells need five inner lines in each direction, which is why the grid loops start at 1 and
// stop before this value.
constexpr int GIZMO_GRID_CELLS = 6;
constexpr float GIZMO_GRID_ALPHA = 0.25f;
constexpr float PERCENT_SCALE = 100.0f;
constexpr int MAX_PERCENT = 100;
constexpr int TWO_DIGITS = 2;

constexpr const char* SHORT_FORMAT_HMS = "timespan_short_format_hms";
constexpr const char* SHORT_FORMAT_MS = "timespan_short_format_ms";
constexpr const char* SHORT_FORMAT_S = "timespan_short_format_s";
constexpr const char* NEGATIVE_SHORT_TEXT = "0m 00s";
constexpr const char* NEGATIVE_TEXT = "0:00";
constexpr const char* DAYS_HMS_FORMAT = "{3} {0:D2}:{1:D2}:{2:D2}";
constexpr const char* HMS_FORMAT = "{0:D2}:{1:D2}:{2:D2}";
constexpr const char* MS_FORMAT = "{0:D2}:{1:D2}";
constexpr const char* DAY_FORMAT = "cloud_conflict_total_time_played_D";
constexpr const char* DAYS_FORMAT = "cloud_conflict_total_time_played_Ds";
constexpr const char* HOUR_FORMAT = "cloud_conflict_total_time_played_H";
constexpr const char* HOURS_FORMAT = "cloud_conflict_total_time_played_Hs";
constexpr const char* MINUTE_FORMAT = "cloud_conflict_total_time_played_M";
constexpr const char* MINUTES_FORMAT = "cloud_conflict_total_time_played_Ms";

using Ticks = TqUtils::TimeSpan;

// Whole components of a span, each truncated towards zero.
struct SpanParts
{
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Each unit is counted over the whole span and then reduced by the next larger one: 90061 seconds
// give 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 90061 % 60 = 1 second. For -61 seconds,
// minutes and seconds are both -1.
SpanParts PartsOf(Ticks aSpan)
{
    using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;
    constexpr std::int64_t HOURS_PER_DAY = 24;
    constexpr std::int64_t SIXTY = 60;
    return {std::chrono::duration_cast<Days>(aSpan).count(),
            std::chrono::duration_cast<std::chrono::hours>(aSpan).count() % HOURS_PER_DAY,
            std::chrono::duration_cast<std::chrono::minutes>(aSpan).count() % SIXTY,
            std::chrono::duration_cast<std::chrono::seconds>(aSpan).count() % SIXTY};
}

// At least two digits, then cut to the first two characters.
std::string TwoChars(std::int64_t aValue)
{
    std::string text = std::to_string(aValue);
    if (text.size() < TWO_DIGITS)
    {
        text.insert(0, TWO_DIGITS - text.size(), '0');
    }
    return text.substr(0, TWO_DIGITS);
}

std::string Localized(const char* aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

// The singular format for exactly one, the plural one otherwise.
std::string CountText(std::int64_t aCount, const char* aOne, const char* aMany)
{
    return engine::TextFormat::Format(Localized(aCount == 1 ? aOne : aMany), aCount);
}

// Copies the direct children into a list, so the caller's loop does not depend on the live child
// order.
std::vector<engine::SceneObject*> ChildrenOf(const engine::SceneObject& aParent)
{
    std::vector<engine::SceneObject*> children;
    const engine::Transform& transform = aParent.GetTransform();
    for (std::size_t i = 0; i < transform.GetChildCount(); ++i)
    {
        children.push_back(&transform.GetChild(i)->GetSceneObject());
    }
    return children;
}

// Judges by the state in the hierarchy, so an object that is itself switched on still counts as
// inactive below an inactive parent.
bool IsVisited(const engine::SceneObject& aObject, bool aIncludeInactive)
{
    return aIncludeInactive || aObject.IsActiveInHierarchy();
}

// Depth first, the object first; an object left out takes its subtree with it.
void CollectTree(engine::SceneObject& aObject, bool aIncludeInactive, std::vector<engine::SceneObject*>& aOut)
{
    if (!IsVisited(aObject, aIncludeInactive))
    {
        return;
    }
    aOut.push_back(&aObject);
    for (engine::SceneObject* child : ChildrenOf(aObject))
    {
        CollectTree(*child, aIncludeInactive, aOut);
    }
}

std::vector<engine::SceneObject*> Descendants(engine::SceneObject& aParent, bool aIncludeInactive)
{
    std::vector<engine::SceneObject*> tree;
    CollectTree(aParent, aIncludeInactive, tree);
    // CollectTree puts the start object first, so dropping that entry leaves the descendants. The
    // list is empty when the start object was itself left out as inactive.
    if (!tree.empty())
    {
        tree.erase(tree.begin());
    }
    return tree;
}

} // namespace

// The search starts with parentGO itself, so the parent is returned when its own name matches.
// Among several matches the first in depth-first order wins; null means no parent or no match.
engine::SceneObject* TqUtils::FindChildByName(engine::SceneObject* parentGO, const std::string& childName,
                                              bool includeInactive)
{
    if (parentGO == nullptr)
    {
        return nullptr;
    }
    std::vector<engine::SceneObject*> tree;
    CollectTree(*parentGO, includeInactive, tree);
    const auto found = std::find_if(
        tree.begin(), tree.end(), [&](const engine::SceneObject* aObject) { return aObject->GetName() == childName; });
    return found != tree.end() ? *found : nullptr;
}

// Without includeInactive a child that is already off is not found and so cannot be switched on.
// The child is returned so that the caller can tell a miss, which gives null.
engine::SceneObject* TqUtils::TrySetChildActive(engine::SceneObject* parentGO, const std::string& childName,
                                                bool isActive, bool includeInactive)
{
    engine::SceneObject* child = FindChildByName(parentGO, childName, includeInactive);
    if (child != nullptr)
    {
        child->SetActive(isActive);
    }
    return child;
}

void TqUtils::SetAllImmediateChildActive(engine::SceneObject* parentGO, bool isActive, bool includeInactive)
{
    if (parentGO == nullptr || !IsVisited(*parentGO, includeInactive))
    {
        return;
    }
    std::vector<engine::SceneObject*> children = ChildrenOf(*parentGO);
    // The filter runs over all children before the first SetActive, so each is judged by its state
    // on entry.
    std::erase_if(children, [&](const engine::SceneObject* aChild) { return !IsVisited(*aChild, includeInactive); });
    for (engine::SceneObject* child : children)
    {
        child->SetActive(isActive);
    }
}

// Sets each descendant's own state, not just that of the direct children; the parent keeps its
// state. The list is complete before the first change, so switching off an object does not hide
// its children from the loop: with A holding B, false reaches both.
void TqUtils::SetAllChildActive(engine::SceneObject* parentGO, bool isActive, bool includeInactive)
{
    if (parentGO == nullptr)
    {
        return;
    }
    for (engine::SceneObject* descendant : Descendants(*parentGO, includeInactive))
    {
        descendant->SetActive(isActive);
    }
}

// The keyword is a case-sensitive part of the name, and inactive objects are searched too. An
// empty keyword matches every descendant, and a null parent gives an empty list.
std::vector<engine::SceneObject*> TqUtils::GetChildrenWithKeyword(engine::SceneObject* aParent,
                                                                  const std::string& aKeyword)
{
    std::vector<engine::SceneObject*> matching = GetAllSubObjects(aParent);
    std::erase_if(matching, [&](const engine::SceneObject* aObject) {
        return aObject->GetName().find(aKeyword) == std::string::npos;
    });
    return matching;
}

std::vector<engine::SceneObject*> TqUtils::GetAllSubObjects(engine::SceneObject* aParent)
{
    return aParent != nullptr ? Descendants(*aParent, true) : std::vector<engine::SceneObject*>{};
}

// Walks up from the parent of aChild, so any ancestor counts, not just the direct parent, and an
// object is not its own parent.
bool TqUtils::IsParentOfChild(const engine::SceneObject* aParent, const engine::SceneObject* aChild)
{
    if (aParent == nullptr || aChild == nullptr)
    {
        return false;
    }
    for (const engine::Transform* at = aChild->GetTransform().GetParent(); at != nullptr; at = at->GetParent())
    {
        if (&at->GetSceneObject() == aParent)
        {
            return true;
        }
    }
    return false;
}

engine::SceneObject* TqUtils::LoadResourceWithParent(const std::string& aPath, engine::SceneObject* aParent)
{
    engine::Log::Info("LoadResourceWithParent:" + (aParent != nullptr ? aParent->ToString() : std::string("null")));
    const engine::SceneObject* original = engine::Resources::LoadTemplate(aPath);
    if (original == nullptr)
    {
        engine::Log::Error("Invalid path for resource:" + aPath);
        return nullptr;
    }
    engine::Transform* parent = aParent != nullptr ? &aParent->GetTransform() : nullptr;
    engine::SceneObject* copy = engine::Instantiate(*original, parent, false);
    if (copy == nullptr)
    {
        return nullptr;
    }
    // The template's local pose is written again after parenting, so the copy has the same offset,
    // rotation and scale relative to aParent, wherever that parent stands.
    const engine::Transform& pose = original->GetTransform();
    engine::Transform& transform = copy->GetTransform();
    transform.SetLocalPosition(pose.GetLocalPosition());
    transform.SetLocalRotation(pose.GetLocalRotation());
    transform.SetLocalScale(pose.GetLocalScale());
    return copy;
}

void TqUtils::PrewarmParticleTemplate(const std::string& aTemplateResourcePath)
{
    const engine::SceneObject* original = engine::Resources::LoadTemplate(aTemplateResourcePath);
    if (original == nullptr)
    {
        engine::Log::Error("Invalid path for resource:" + aTemplateResourcePath);
        return;
    }
    engine::SceneObject* copy = engine::Instantiate(*original, PREWARM_POSITION, engine::Quaternion::Identity());
    if (copy != nullptr)
    {
        // The copy only loads its assets; it must not be heard.
        for (engine::AudioSource* source : copy->GetComponentsInChildren<engine::AudioSource>(true))
        {
            source->volume = 0.0f;
        }
        engine::Destroy(copy);
    }
}

std::map<std::string, engine::Vector2>& TqUtils::ScrollPositions()
{
    // Lives for the whole run, so a box keeps its scroll position between frames while its ID
    // stays the same; two boxes with one ID share a position.
    static std::map<std::string, engine::Vector2> positions;
    return positions;
}

// Opens an area, a vertical group and a scroll view, which EndLayoutBox closes in reverse order.
// boxHeight is a share of the screen height: on a 1000 by 800 screen, 0.5 gives a box 500 wide and
// 400 high; the side positions start at y = 200, with x = 0 on the left and x = 500 on the right.
void TqUtils::BeginLayoutBox(const std::string& ID, eLayoutBoxPosition aPosition, float boxHeight)
{
    const auto screenWidth = static_cast<float>(engine::Screen::Width());
    const auto screenHeight = static_cast<float>(engine::Screen::Height());
    const float height = screenHeight * boxHeight;
    engine::Rect area(0.0f, (screenHeight - height) * HALF, screenWidth * HALF, height);
    switch (aPosition)
    {
        case eLayoutBoxPosition::left_of_screen:
            break;
        case eLayoutBoxPosition::right_of_screen:
            area.x = screenWidth * HALF;
            break;
        default:
            area.y = -height * HALF;
            break;
    }
    engine::ImmediateGui::BeginArea(area);
    engine::ImmediateGui::BeginVertical(MakeTex(LAYOUT_BOX_TEXTURE_WIDTH, LAYOUT_BOX_TEXTURE_HEIGHT,
                                                engine::Color(0.0f, 0.0f, 0.0f, LAYOUT_BOX_ALPHA)));
    engine::Vector2& scroll = ScrollPositions()[ID];
    scroll = engine::ImmediateGui::BeginScrollView(scroll);
}

void TqUtils::DrawGizmoBox(float left, float right, float top, float bottom)
{
    using engine::Gizmos;
    using engine::Vector3;
    Gizmos::DrawLine(Vector3(left, top, 0.0f), Vector3(right, top, 0.0f));
    Gizmos::DrawLine(Vector3(left, bottom, 0.0f), Vector3(right, bottom, 0.0f));
    Gizmos::DrawLine(Vector3(left, top, 0.0f), Vector3(left, bottom, 0.0f));
    Gizmos::DrawLine(Vector3(right, top, 0.0f), Vector3(right, bottom, 0.0f));
    engine::Color faint = Gizmos::GetColor();
    // Only the alpha changes, so the grid keeps the outline's colour; the gizmo colour stays faint
    // after the call.
    faint.a = GIZMO_GRID_ALPHA;
    Gizmos::SetColor(faint);
    for (int line = 1; line < GIZMO_GRID_CELLS; ++line)
    {
        const float share = static_cast<float>(line) / static_cast<float>(GIZMO_GRID_CELLS);
        // With left 0 and right 6 the lines fall at x = 1, 2, 3, 4 and 5.
        const float x = left + (right - left) * share;
        Gizmos::DrawLine(Vector3(x, top, 0.0f), Vector3(x, bottom, 0.0f));
    }
    for (int line = 1; line < GIZMO_GRID_CELLS; ++line)
    {
        const float share = static_cast<float>(line) / static_cast<float>(GIZMO_GRID_CELLS);
        const float y = top + (bottom - top) * share;
        Gizmos::DrawLine(Vector3(left, y, 0.0f), Vector3(right, y, 0.0f));
    }
}

void TqUtils::EndLayoutBox()
{
    engine::ImmediateGui::EndScrollView();
    engine::ImmediateGui::EndVertical();
    engine::ImmediateGui::EndArea();
}

// Returns one shared texture per size and colour. Immediate GUI code runs again every frame, and
// without the cache each call would create and fill another texture. Callers must not delete or
// repaint the result, since later calls get the same pointer.
engine::Texture2D* TqUtils::MakeTex(int width, int height, engine::Color col)
{
    std::vector<GeneratedTexture>& cache = GeneratedTextures();
    const auto cached = std::find_if(cache.begin(), cache.end(), [&](const GeneratedTexture& aEntry) {
        return aEntry.m_width == width && aEntry.m_height == height && aEntry.m_color == col;
    });
    if (cached != cache.end())
    {
        return cached->m_texture;
    }
    auto* texture = new engine::Texture2D(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            texture->SetPixel(x, y, col);
        }
    }
    texture->Apply();
    cache.push_back({width, height, col, texture});
    return texture;
}

void TqUtils::DumpException(const std::exception& ex)
{
    TqSerializableBase::DumpException(ex);
}

void TqUtils::WriteExceptionInfo(const std::exception& ex)
{
    TqSerializableBase::WriteExceptionInfo(ex);
}

// Days are folded into hours, so 1 day 2 hours shows 26 hours. Below one hour the sign decides: a
// negative span gives the fixed text, a positive one minutes and seconds even under a minute, and
// exactly zero the seconds-only format.
std::string TqUtils::GetShortFormatTimeSpan(TimeSpan aTimeSpan)
{
    constexpr std::int64_t HOURS_PER_DAY = 24;
    const SpanParts parts = PartsOf(aTimeSpan);
    const std::int64_t totalHours = parts.days * HOURS_PER_DAY + parts.hours;
    if (totalHours > 0)
    {
        return engine::TextFormat::Format(Localized(SHORT_FORMAT_HMS), TwoChars(totalHours), TwoChars(parts.minutes),
                                          TwoChars(parts.seconds));
    }
    if (aTimeSpan < TimeSpan::zero())
    {
        return NEGATIVE_SHORT_TEXT;
    }
    if (aTimeSpan > TimeSpan::zero())
    {
        return engine::TextFormat::Format(Localized(SHORT_FORMAT_MS), TwoChars(parts.minutes), TwoChars(parts.seconds));
    }
    return engine::TextFormat::Format(Localized(SHORT_FORMAT_S), TwoChars(parts.seconds));
}

// Days get their own text, hours appear only when there are some, and shorter spans show minutes
// and seconds: 65 seconds give 01:05. Negative spans get past the first two checks because none of
// their parts is above zero.
std::string TqUtils::GetFormatTimeSpan(TimeSpan aTimeSpan)
{
    const SpanParts parts = PartsOf(aTimeSpan);
    if (parts.days > 0)
    {
        return engine::TextFormat::Format(DAYS_HMS_FORMAT, TwoChars(parts.hours), TwoChars(parts.minutes),
                                          TwoChars(parts.seconds), CountText(parts.days, DAY_FORMAT, DAYS_FORMAT));
    }
    if (parts.hours > 0)
    {
        return engine::TextFormat::Format(HMS_FORMAT, TwoChars(parts.hours), TwoChars(parts.minutes),
                                          TwoChars(parts.seconds));
    }
    if (aTimeSpan < TimeSpan::zero())
    {
        return NEGATIVE_TEXT;
    }
    return engine::TextFormat::Format(MS_FORMAT, TwoChars(parts.minutes), TwoChars(parts.seconds));
}

// Joins the day, hour and minute texts whose count is at least 1 and leaves seconds out, so 1 day
// and 5 minutes has no hour text. Spans under a minute and negative ones give an empty string.
std::string TqUtils::GetLongFormatTimeSpan(TimeSpan aTimeSpan)
{
    const SpanParts parts = PartsOf(aTimeSpan);
    std::string text;
    const auto append = [&text](std::int64_t aCount, const char* aOne, const char* aMany) {
        if (aCount >= 1)
        {
            text += CountText(aCount, aOne, aMany) + " ";
        }
    };
    append(parts.days, DAY_FORMAT, DAYS_FORMAT);
    append(parts.hours, HOUR_FORMAT, HOURS_FORMAT);
    append(parts.minutes, MINUTE_FORMAT, MINUTES_FORMAT);
    // Each piece ends in a space, so the text is trimmed before it is returned.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
    {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int TqUtils::FloatPercentToIntPercent(float aPercent)
{
    const int percent = engine::Mathf::RoundToInt(engine::Mathf::Abs(aPercent * PERCENT_SCALE));
    return engine::Mathf::Clamp(percent, 0, MAX_PERCENT);
}

engine::Color TqUtils::GetRandomColor()
{
    engine::Random& random = engine::Random::Global();
    const float red = random.Range(0.0f, 1.0f);
    const float green = random.Range(0.0f, 1.0f);
    const float blue = random.Range(0.0f, 1.0f);
    return {red, green, blue};
}

// Moves each colour channel separately, with aVel holding the channel speeds: x for red, y for
// green, z for blue. The caller must keep aVel between calls and pass it again, or the motion
// loses its speed at each step. Alpha is not carried over from either colour.
engine::Color TqUtils::SmoothDampColor(engine::Color aCurrentColor, engine::Color aTargetColor, engine::Vector3& aVel,
                                       float aMaxSpeed)
{
    const float deltaTime = engine::Time::DeltaTime();
    const float red = engine::Mathf::SmoothDamp(aCurrentColor.r, aTargetColor.r, aVel.x, aMaxSpeed, deltaTime);
    const float green = engine::Mathf::SmoothDamp(aCurrentColor.g, aTargetColor.g, aVel.y, aMaxSpeed, deltaTime);
    const float blue = engine::Mathf::SmoothDamp(aCurrentColor.b, aTargetColor.b, aVel.z, aMaxSpeed, deltaTime);
    return {red, green, blue};
}

std::vector<TqUtils::GeneratedTexture>& TqUtils::GeneratedTextures()
{
    // Never destroyed: the textures outlive every engine, and freeing them at exit could
    // run after the object table they are registered in.
    static auto* textures = new std::vector<GeneratedTexture>();
    return *textures;
}
