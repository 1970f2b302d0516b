#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
class Texture2D;
} // namespace engine

// Shared static helpers: searches and switches over an object's hierarchy, analytics
// forwarding to the plugin registry, a cache of single-colour textures, the debug layout
// box of GUI passes, time-span texts and small conversions. Name comparisons are exact. Main thread only.
class TqUtils
{
public:
    // A signed span in ticks of 100 ns; whole seconds and minutes convert to it exactly.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    enum class eLayoutBoxPosition
    {
        left_of_screen = 0,
        right_of_screen = 1,
    };

    struct GeneratedTexture
    {
        int m_width = 0;
        int m_height = 0;
        engine::Color m_color;
        // Owned by the cache for the life of the process.
        engine::Texture2D* m_texture = nullptr;
    };

    // The first of the parent and its descendants, depth first with the parent first,
    // whose name matches; inactive objects (and what lies below them) only when asked.
    static engine::SceneObject* FindChildByName(engine::SceneObject* parentGO, const std::string& childName,
                                                bool includeInactive = false);
    // Finds as above and, when found, sets it active or inactive.
    static engine::SceneObject* TrySetChildActive(engine::SceneObject* parentGO, const std::string& childName,
                                                  bool isActive, bool includeInactive = false);
    // The children (or all descendants) are collected before anything changes.
    static void SetAllImmediateChildActive(engine::SceneObject* parentGO, bool isActive, bool includeInactive = false);
    static void SetAllChildActive(engine::SceneObject* parentGO, bool isActive, bool includeInactive = false);
    // Descendants, depth first, active or not.
    static std::vector<engine::SceneObject*> GetChildrenWithKeyword(engine::SceneObject* aParent,
                                                                    const std::string& aKeyword);
    static std::vector<engine::SceneObject*> GetAllSubObjects(engine::SceneObject* aParent);
    // Whether aParent is among aChild's ancestors (aChild itself does not count).
    static bool IsParentOfChild(const engine::SceneObject* aParent, const engine::SceneObject* aChild);
    // An instance of the template at aPath under aParent, with the template's local pose;
    // none (and an error line) when there is no such template.
    static engine::SceneObject* LoadResourceWithParent(const std::string& aPath, engine::SceneObject* aParent);
    // Instantiates the template far from the scene and destroys it at the end of the
    // frame, so that its assets are loaded ahead of use.
    static void PrewarmParticleTemplate(const std::string& aTemplateResourcePath);

    // Each sends through the registry's analytics plugin when both exist, else nothing.
    // The platform defines them (platform/TqUtilsAnalytics.cpp), so that this folder
    // names no platform header; only callers, which link the platform services, need them.
    static void TryLogAnalytics(const std::string& aEventName);
    static void TryLogAnalytics(const std::string& aEventName, const std::string& aParameterName,
                                std::int32_t aParameterValue);
    static void TryLogAnalytics(const std::string& aEventName, const std::string& aParameterName,
                                std::int64_t aParameterValue);
    static void TryLogAnalytics(const std::string& aEventName, const std::string& aParameterName,
                                double aParameterValue);
    static void TryLogAnalytics(const std::string& aEventName, const std::string& aParameterName,
                                const std::string& aParameterValue);

    // The cached texture of that size and colour, made and applied on first request.
    static engine::Texture2D* MakeTex(int width, int height, engine::Color col);

    // A debug box for a GUI pass: half the screen wide, aBoxHeight of its height tall and
    // vertically centred, on the left or right half; inside, a dark group and a scroll
    // view whose position is kept under ID. Close it with EndLayoutBox.
    static void BeginLayoutBox(const std::string& ID, eLayoutBoxPosition aPosition, float boxHeight = 0.5f);
    static void EndLayoutBox();
    // Scroll position of each debug box, by its ID.
    static std::map<std::string, engine::Vector2>& ScrollPositions();

    // Editor aid: the rectangle's outline at z 0, then, at a quarter of the current gizmo
    // colour's alpha (left so), a 6 × 6 grid inside it.
    static void DrawGizmoBox(float left, float right, float top, float bottom);

    static void DumpException(const std::exception& ex);
    static void WriteExceptionInfo(const std::exception& ex);
    // Method tracing is compiled out of this build; the calls stay so callers need not change.
    static void LogCurrentMethod(const std::string& /*aMessage*/ = {}) {}
    static void LogPreviousMethod(const std::string& /*aMessage*/ = {}, int /*aDepth*/ = 1) {}
    static void LogCallStack(const std::string& /*aMessage*/ = {}) {}

    // Localised texts of the current language; hours, minutes and seconds as two digits.
    static std::string GetShortFormatTimeSpan(TimeSpan aTimeSpan);
    static std::string GetFormatTimeSpan(TimeSpan aTimeSpan);
    // Days, hours and minutes that are not zero; seconds are never shown.
    static std::string GetLongFormatTimeSpan(TimeSpan aTimeSpan);

    // |aPercent| x 100 rounded half to even, clamped to 0..100.
    static int FloatPercentToIntPercent(float aPercent);
    static engine::Color GetRandomColor();
    // Critically damped smoothing of red, green and blue over this frame's time step,
    // with aVel's x, y, z as their velocities and aMaxSpeed as the smoothing time in
    // seconds; the result is opaque.
    static engine::Color SmoothDampColor(engine::Color aCurrentColor, engine::Color aTargetColor, engine::Vector3& aVel,
                                         float aMaxSpeed);

private:
    static std::vector<GeneratedTexture>& GeneratedTextures();
};
