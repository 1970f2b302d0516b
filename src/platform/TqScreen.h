#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

#include "platform/TqPluginBase.h"

namespace engine
{
class SceneObject;
}

namespace TqPlugin
{

// Watches the screen size and tells the screens once when it changes (a window resize,
// a rotation, split screen); answers size queries, the safe area (with a test override)
// and whether a normalised screen rectangle is touched.
class TqScreen : public TqPluginBase
{
    ENGINE_CLASS(TqScreen)

public:
    void Awake() override;
    void LateUpdate() override;

    // Listeners subscribe to OnScreenResize only when this is true.
    virtual bool CanScreenResize() const { return false; }

    static int Width();
    static int Height();
    static float AspectRatio();
    // The fake safe area unless it is the all-zero rectangle, else the system's.
    static engine::Rect SafeArea();
    static void SetSafeArea(const engine::Rect& aArea) { m_fakeSafeArea = aArea; }
    engine::Rect FakeSafeArea() const { return m_fakeSafeArea; }
    void SetFakeSafeArea(const engine::Rect& aArea) { m_fakeSafeArea = aArea; }
    bool IsScreenError() const { return m_isScreenError; }
    // The rectangle is in screen coordinates divided by the screen size: any touch in
    // it, or else the mouse.
    static bool IsScreenRectTouched(const engine::Rect& aRect);

    engine::Event<> OnScreenResize;

protected:
    virtual void OnScreenResizeImpl() {}

    int m_lastWidth = 0;
    int m_lastHeight = 0;
    bool m_isScreenError = false;
    static inline int m_cachedWidth = 0;
    static inline int m_cachedHeight = 0;
    static inline engine::Rect m_fakeSafeArea{};
};

class TqScreenAndroid : public TqScreen
{
    ENGINE_CLASS(TqScreenAndroid)

public:
    bool CanScreenResize() const override { return true; }
};

// The desktop window's variant: a window stretched past the ratios the layouts support
// shows a warning overlay and reports a screen error until it is brought back.
class TqScreenWindows : public TqScreen
{
    ENGINE_CLASS(TqScreenWindows)

public:
    static constexpr float c_invalidRatio = 0.8f;
    static constexpr float c_invalidHeightRatio = 2.0f;
    static constexpr const char* DEFAULT_OVERLAY_PATH = "Prefabs/ScreenOverlay_1280";

    void Awake() override;
    bool CanScreenResize() const override { return true; }
    engine::SceneObject* ScreenOverlay() const { return m_screenOverlay.Get(); }

protected:
    void OnScreenResizeImpl() override;

private:
    engine::Ref<engine::SceneObject> m_screenOverlay;
};

} // namespace TqPlugin
