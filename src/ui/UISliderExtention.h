#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Camera;
class KitButton;
class KitSlider;
struct KitPointerEvent;
} // namespace engine

// Lets a kit slider follow a finger or the mouse over a touch zone as wide as the slider
// and twice as high, and reports begin, move and release to a target by method name.
class UISliderExtention : public engine::Component
{
    ENGINE_CLASS(UISliderExtention)

public:
    static constexpr float MIN_VALUE = 0.01f;
    static constexpr float MAX_VALUE = 0.99f;
    static constexpr float ZONE_HEIGHT_SCALE = 2.0f;
    static constexpr const char* CAMERA_NAME = "UICamera";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeSliderValueBy(float valueBy);
    void OnSliderValue();
    engine::KitSlider* Slider() const { return m_slider.Get(); }
    const engine::Rect& TouchRect() const { return m_touchRect; }

    engine::Ref<engine::KitSlider> m_slider;
    engine::Ref<engine::Camera> m_uiCamera;
    engine::Rect m_touchRect{0.0f, 0.0f, 1.0f, 1.0f};
    bool m_initialized = false;
    bool m_hasValue = false;
    engine::Ref<engine::Component> m_scriptToCall;
    std::string m_methodToCallOnBegan;
    std::string m_methodToCallOnMove;
    std::string m_methodToCallOnRelease;

private:
    void Initialize();
    void FollowTouch();
    void FollowMouse();
    // The slider value for a screen x inside the zone, or a negative number.
    float ValueAt(float aScreenX) const;
    void Report(const std::string& aMethod) const;
    void OnInputChange(engine::KitPointerEvent& aPointer);
};

// Sets its parent slider from the mouse's x when its overlay button is pressed.
class SliderButtonOverlay : public engine::Component
{
    ENGINE_CLASS(SliderButtonOverlay)

public:
    // The overlay's span in pixels: from 20 px, 400 px wide, less a tenth.
    static constexpr float LEFT_PIXELS = 20.0f;
    static constexpr float WIDTH_PIXELS = 400.0f;
    static constexpr float VALUE_SHIFT = 0.1f;

    void Awake() override;
    void onPress();
    static float ValueForMouseX(float aPixels);

    engine::Ref<engine::KitButton> m_Button;
    engine::Ref<engine::KitSlider> m_Slider;
};
