#pragma once

#include "engine/core/Event.h"
#include "engine/ui/KitControl.h"

namespace engine
{

// A push button: its control state follows the pointer (over, active while pressed,
// normal again when released or left) unless it is disabled; on a tap it calls
// `methodToInvoke` by name on `scriptWithMethodToInvoke`. Every state change raises
// SpriteResized (the sprite takes the state's size).
class KitButton : public KitControl
{
    ENGINE_CLASS(KitButton)

public:
    KitControlState GetControlState() const { return controlState; }
    void SetControlState(KitControlState aState);
    void OnInput(KitPointerEvent aPointer) override;

    Event<> SpriteResized;
    // Raised for every click the button acts on, after its method was called.
    static inline Event<KitButton&> Clicked;

    KitControlState controlState = KitControlState::NORMAL;
    Ref<Component> scriptWithMethodToInvoke;
    std::string methodToInvoke;
    KitPointerKind whenToInvoke = KitPointerKind::TAP;

protected:
    void HandleInput(KitPointerEvent& aPointer) override;
    void Click();
};

// A button with named states ("ON", "OFF", ...); a tap steps to the next state. The last
// state is the disabled look and is never reached by stepping.
class KitToggle : public KitButton
{
    ENGINE_CLASS(KitToggle)

public:
    int StateNum() const { return static_cast<int>(states.size()); }
    int GetStateIndex() const { return stateIndex; }
    const std::string& StateName() const;
    void SetToggleState(int aIndex);
    // Unknown names are ignored with a log line.
    void SetToggleState(const std::string& aName);
    int ToggleState();
    bool HasState(const std::string& aName) const;
    // The look shown, which a hover can change without touching the logical state; it
    // follows every state change.
    int GetDisplayedState() const { return displayedIndex; }
    void SetDisplayedState(int aIndex) { displayedIndex = aIndex; }

    std::vector<std::string> states{"ON", "OFF", "DISABLED"};
    int stateIndex = 0;
    int displayedIndex = 0;

protected:
    void HandleInput(KitPointerEvent& aPointer) override;
};

// A horizontal slider with a value in [0, 1] set by pressing or dragging along it; its
// knob is the child named "<name> - Knob".
class KitSlider : public KitControl
{
    ENGINE_CLASS(KitSlider)

public:
    float GetValue() const { return value; }
    void SetValue(float aValue);
    SceneObject* Knob() const;

    float value = 0.0f;
    float defaultValue = 0.0f;

protected:
    void HandleInput(KitPointerEvent& aPointer) override;
};

} // namespace engine
