#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitControl.h"

#include <string>
#include <vector>

namespace engine
{
class KitButton;
class KitText;
} // namespace engine

// A caption cycler: the arrow children step through a list of localisation keys.
class UIButtonExtentionMulti : public engine::Component
{
    ENGINE_CLASS(UIButtonExtentionMulti)

public:
    void Awake() override;
    void Start() override;

    void SetText(int index);
    void SetNormal();
    void SetHover();
    void OnInputChange(engine::KitPointerEvent& aEvent);
    void OnLeft(engine::KitPointerEvent& aEvent);
    void OnRight(engine::KitPointerEvent& aEvent);

    std::vector<std::string> LocalizedStrings;
    int currentIndex = 0;
    engine::Ref<engine::KitButton> button;
    engine::Ref<engine::KitButton> leftButton;
    engine::Ref<engine::KitButton> rightButton;
    engine::Ref<engine::KitText> hoverText;
    engine::Ref<engine::KitText> normalText;
};

// Calls a next or a previous method by name on a swipe across its button.
class UIButtonGestureDetection : public engine::Component
{
    ENGINE_CLASS(UIButtonGestureDetection)

public:
    static constexpr float MIN_SWIPE_DELTA = 10.0f;

    void Start() override;
    void OnInputChange(engine::KitPointerEvent& aEvent);

    engine::Ref<engine::Component> scriptTocall;
    std::string nextSwipMethod;
    std::string prevSwipMethod;
    engine::Ref<engine::KitButton> button;
};

// A custom touch rectangle plus a message sent on release. A layout or screen registers
// OnInputChange as the button's listener; the component does not.
class UIButtonTouchExtention : public engine::Component
{
    ENGINE_CLASS(UIButtonTouchExtention)

public:
    void Awake() override;
    void OnInputChange(engine::KitPointerEvent& aEvent);

    bool useChildBLCollider = false;
    engine::Ref<engine::Transform> bottomLeft;
    engine::Vector2 size;
    engine::Ref<engine::Component> scriptWithMethodToInvoke;
    std::string methodToInvoke;
    engine::Ref<engine::KitButton> button;
};
