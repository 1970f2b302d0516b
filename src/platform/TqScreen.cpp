/*
 * Compares the engine's screen size with the remembered one in each LateUpdate and turns a
 * difference into a hook call followed by an event. The desktop variant uses the hook to test the
 * aspect ratio and to switch a warning overlay. The size, safe-area and touch queries are static
 * and read the engine directly, apart from a fake safe area shared by all instances.
 */
#include "platform/TqScreen.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TqPlugin
{

ENGINE_REGISTER_CLASS(TqScreen);
ENGINE_REGISTER_CLASS(TqScreenAndroid);
ENGINE_REGISTER_CLASS(TqScreenWindows);

namespace
{

// Pixel 960 on a 1920 wide screen becomes 0.5. A zero width or height yields 0 for that axis
// instead of a division by zero.
engine::Vector2 Normalised(engine::Vector2 aPixels)
{
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    return {width > 0.0f ? aPixels.x / width : 0.0f, height > 0.0f ? aPixels.y / height : 0.0f};
}

} // namespace

const engine::ClassInfo& TqScreen::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqScreen, TqPluginBase>("TqPlugin.TqScreen").Build();
    return info;
}

const engine::ClassInfo& TqScreenAndroid::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqScreenAndroid, TqScreen>("TqPlugin.TqScreenAndroid").Build();
    return info;
}

const engine::ClassInfo& TqScreenWindows::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqScreenWindows, TqScreen>("TqPlugin.TqScreenWindows").Build();
    return info;
}

void TqScreen::Awake()
{
    TqPluginBase::Awake();
    // The start-up size is no change.
    m_lastWidth = Width();
    m_lastHeight = Height();
}

void TqScreen::LateUpdate()
{
    // Both sides are compared before anything is reported, so a rotation that changes width and
    // height together raises one event, not two.
    bool changed = false;
    if (Height() != m_lastHeight)
    {
        m_lastHeight = Height();
        changed = true;
    }
    if (Width() != m_lastWidth)
    {
        m_lastWidth = Width();
        changed = true;
    }
    if (!changed)
    {
        return;
    }
    // The hook runs before the listeners, so IsScreenError already fits the new size when they
    // ask.
    OnScreenResizeImpl();
    OnScreenResize.Raise();
}

int TqScreen::Width()
{
    return engine::Screen::Width();
}

int TqScreen::Height()
{
    return engine::Screen::Height();
}

float TqScreen::AspectRatio()
{
    return Height() != 0 ? static_cast<float>(Width()) / static_cast<float>(Height()) : 0.0f;
}

engine::Rect TqScreen::SafeArea()
{
    return m_fakeSafeArea != engine::Rect() ? m_fakeSafeArea : engine::Screen::SafeArea();
}

bool TqScreen::IsScreenRectTouched(const engine::Rect& aRect)
{
    for (const engine::Touch& touch : engine::Input::Touches())
    {
        if (aRect.Contains(Normalised(touch.position)))
        {
            return true;
        }
    }
    const engine::Vector3 mouse = engine::Input::MousePosition();
    return aRect.Contains(Normalised({mouse.x, mouse.y}));
}

void TqScreenWindows::Awake()
{
    TqScreen::Awake();
    if (engine::SceneObject* overlay = engine::Resources::LoadTemplate(DEFAULT_OVERLAY_PATH))
    {
        m_screenOverlay = engine::Instantiate(*overlay);
        m_screenOverlay->GetTransform().SetParent(&GetTransform(), false);
    }
    else
    {
        engine::Log::Warning(std::string("TqScreenWindows: no overlay at ") + DEFAULT_OVERLAY_PATH, this);
    }
    // The base Awake stored the start-up size as already seen, so LateUpdate would not report it.
    // This call makes the first check, after the overlay exists to be switched.
    OnScreenResizeImpl();
}

void TqScreenWindows::OnScreenResizeImpl()
{
    const float ratio = AspectRatio();
    engine::Log::Info("Screen ratio: " + std::to_string(ratio), this);
    // 1920x1080 gives about 1.78 and passes; 2560x1080 gives about 2.37 and 600x800 gives 0.75,
    // both errors. Exactly 0.8 or 2.0 still passes, while a zero height gives ratio 0 and counts
    // as an error.
    m_isScreenError = ratio < c_invalidRatio || ratio > c_invalidHeightRatio;
    if (engine::SceneObject* overlay = m_screenOverlay.Get())
    {
        overlay->SetActive(m_isScreenError);
    }
}

} // namespace TqPlugin
