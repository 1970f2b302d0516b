/*
 * Drives a kit slider from raw touch or mouse input and tells a target component about it. Update
 * first retries Initialize until the slider has its knob, then polls touches before the mouse;
 * ValueAt turns the screen x into a value, and Report calls the configured method by name. The
 * slider's own pointer events reach the same target through an input delegate. m_hasValue marks a
 * drag that has set a value and still owes a release. SliderButtonOverlay works on its own,
 * setting its parent's slider from a press.
 */
#include "ui/UISliderExtention.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"

#include "foundation/GameUtil.h"

#include <any>

ENGINE_REGISTER_CLASS(UISliderExtention);
ENGINE_REGISTER_CLASS(SliderButtonOverlay);

namespace
{
constexpr const char* INPUT_LISTENER = "UISliderExtention";
} // namespace

const engine::ClassInfo& UISliderExtention::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UISliderExtention, engine::Component>("UISliderExtention")
            .Field("m_scriptToCall", &UISliderExtention::m_scriptToCall)
            .Field("m_methodToCallOnBegan", &UISliderExtention::m_methodToCallOnBegan)
            .Field("m_methodToCallOnMove", &UISliderExtention::m_methodToCallOnMove)
            .Field("m_methodToCallOnRelease", &UISliderExtention::m_methodToCallOnRelease)
            .Method("OnSliderValue", &UISliderExtention::OnSliderValue)
            .Method("ChangeSliderValueBy", &UISliderExtention::ChangeSliderValueBy)
            .Build();
    return info;
}

void UISliderExtention::Awake()
{
    m_slider = GetSceneObject().GetComponent<engine::KitSlider>();
    const engine::SceneObject* camera = engine::SceneObject::Find(CAMERA_NAME);
    m_uiCamera = camera != nullptr ? camera->GetComponent<engine::Camera>() : nullptr;
}

void UISliderExtention::OnDestroy()
{
    // The delegate's lambda captures this component, so it must be removed before the component
    // goes. It exists only after a successful Initialize, hence the flag, and is found by the same
    // owner and name it was added with.
    if (engine::KitSlider* slider = m_slider.Get(); slider != nullptr && m_initialized)
    {
        slider->RemoveInputDelegate(this, INPUT_LISTENER);
    }
}

void UISliderExtention::Initialize()
{
    engine::KitSlider* slider = m_slider.Get();
    // Leaves m_initialized false, so Update tries again on the next frame.
    if (slider == nullptr || slider->Knob() == nullptr)
    {
        return;
    }
    const engine::Vector3 position = GetTransform().GetPosition();
    // The transform's position is taken as the slider's top left corner. At (100, 50) with a size
    // of 200 by 20, the centre is (200, 40).
    const engine::Vector3 centre{position.x + slider->GetWidth() * 0.5f, position.y - slider->GetHeight() * 0.5f,
                                 position.z};
    // The zone is measured once, here; a slider that moves or changes size later keeps its old
    // zone.
    m_touchRect = GameUtil::CreateRectAroundUIShape(centre, slider->GetWidth(), slider->GetHeight(), 1.0f,
                                                    ZONE_HEIGHT_SCALE, m_uiCamera.Get());
    slider->AddInputDelegate(
        {this, INPUT_LISTENER, [this](engine::KitPointerEvent& aPointer) { OnInputChange(aPointer); }});
    m_initialized = true;
}

void UISliderExtention::Update()
{
    if (!m_initialized)
    {
        Initialize();
        if (!m_initialized)
        {
            return;
        }
    }
    // Touches come first, and the mouse is followed only while there are none. The release branch
    // is reached when nothing is held any more, and it needs m_hasValue so that a click which
    // never touched the zone reports nothing.
    if (engine::Input::TouchCount() > 0)
    {
        FollowTouch();
    }
    else if (engine::Input::AnyKey())
    {
        FollowMouse();
    }
    else if (engine::Input::GetMouseButtonUp(0) && m_hasValue)
    {
        OnSliderValue();
    }
}

float UISliderExtention::ValueAt(float aScreenX) const
{
    const float d = aScreenX - m_touchRect.x;
    // For a zone starting at x 100 and 200 wide, a screen x of 150 gives 0.25 and 350 gives -1. A
    // zone without width also gives -1, and the check comes before the division.
    return d >= 0.0f && d <= m_touchRect.width && m_touchRect.width > 0.0f ? d / m_touchRect.width : -1.0f;
}

void UISliderExtention::FollowTouch()
{
    const engine::Touch touch = engine::Input::GetTouch(0);
    engine::KitSlider* slider = m_slider.Get();
    if (m_touchRect.Contains(touch.position))
    {
        if (const float value = ValueAt(touch.position.x); value >= 0.0f)
        {
            slider->SetValue(value);
            m_hasValue = true;
        }
        if (touch.phase == engine::TouchPhase::Began)
        {
            Report(m_methodToCallOnBegan);
        }
        else if (touch.phase == engine::TouchPhase::Moved)
        {
            Report(m_methodToCallOnMove);
        }
    }
    // Tested outside the zone check on purpose: a finger that slid off the zone and lifts there
    // must still end its drag. The slider keeps the last value set inside.
    const bool over = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    if (over && m_hasValue)
    {
        OnSliderValue();
    }
}

void UISliderExtention::FollowMouse()
{
    engine::KitSlider* slider = m_slider.Get();
    const engine::Vector3 mouse = engine::Input::MousePosition();
    if (engine::Input::GetMouseButton(0) && m_touchRect.Contains(engine::Vector2{mouse.x, mouse.y}))
    {
        if (const float value = ValueAt(mouse.x); value >= 0.0f)
        {
            slider->defaultValue = value;
            slider->SetValue(value);
            m_hasValue = true;
        }
        if (m_hasValue)
        {
            Report(m_methodToCallOnMove);
        }
    }
    // A press inside the zone has already set m_hasValue above in this same frame, so it passes
    // the check at once.
    if (engine::Input::GetMouseButtonDown(0) && m_hasValue)
    {
        Report(m_methodToCallOnBegan);
    }
}

void UISliderExtention::Report(const std::string& aMethod) const
{
    engine::Component* target = m_scriptToCall.Get();
    const engine::KitSlider* slider = m_slider.Get();
    if (target == nullptr || aMethod.empty() || slider == nullptr)
    {
        return;
    }
    // The value is read from the slider at the time of the call, so callers must set the slider
    // before they report.
    const std::any value(slider->GetValue());
    engine::CallMethod(*target, aMethod, &value);
}

void UISliderExtention::OnSliderValue()
{
    // Cleared first, so the drag already counts as finished when the target's release method runs.
    m_hasValue = false;
    Report(m_methodToCallOnRelease);
    const engine::KitSlider* slider = m_slider.Get();
    engine::Log::Info("OnSliderValue.Value -> " +
                          engine::TextFormat::Format("{0}", slider != nullptr ? slider->GetValue() : 0.0f),
                      this);
}

void UISliderExtention::ChangeSliderValueBy(float valueBy)
{
    if (engine::KitSlider* slider = m_slider.Get())
    {
        // Steps stop short of the ends: 0.95 plus 0.1 gives 0.99, not 1. Dragging is not limited
        // this way and can reach 0 and 1.
        slider->SetValue(std::clamp(slider->GetValue() + valueBy, MIN_VALUE, MAX_VALUE));
    }
    // Each step counts as a complete change, so the release method is called straight away.
    OnSliderValue();
}

void UISliderExtention::OnInputChange(engine::KitPointerEvent& aPointer)
{
    if (aPointer.evt == engine::KitPointerKind::PRESS)
    {
        Report(m_methodToCallOnBegan);
    }
    else if (aPointer.evt == engine::KitPointerKind::RELEASE || aPointer.evt == engine::KitPointerKind::TAP)
    {
        // With the mouse, clearing the flag here keeps the button-up branch in Update from
        // reporting the same release again.
        m_hasValue = false;
        Report(m_methodToCallOnRelease);
    }
}

const engine::ClassInfo& SliderButtonOverlay::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SliderButtonOverlay, engine::Component>("SliderButtonOverlay")
            .Method("onPress", &SliderButtonOverlay::onPress)
            .Build();
    return info;
}

void SliderButtonOverlay::Awake()
{
    m_Button = GetSceneObject().GetComponent<engine::KitButton>();
    engine::Transform* parent = GetTransform().GetParent();
    // Only the direct parent is searched; a slider further up is not found, and onPress then does
    // nothing.
    m_Slider = parent != nullptr ? parent->GetSceneObject().GetComponent<engine::KitSlider>() : nullptr;
}

float SliderButtonOverlay::ValueForMouseX(float aPixels)
{
    // At 220 pixels this is 200 / 400 - 0.1 = 0.4. Everything up to 60 pixels gives 0, and from
    // 460 pixels on the value stays at 1. The numbers are absolute screen pixels and do not scale
    // with the resolution.
    return engine::Mathf::Clamp01((aPixels - LEFT_PIXELS) / WIDTH_PIXELS - VALUE_SHIFT);
}

void SliderButtonOverlay::onPress()
{
    if (engine::KitSlider* slider = m_Slider.Get())
    {
        slider->SetValue(ValueForMouseX(engine::Input::MousePosition().x));
    }
}
