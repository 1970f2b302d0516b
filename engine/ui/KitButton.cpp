/*
 * Runs the push button, the toggle and the slider on top of KitControl. A pointer event enters
 * through OnInput; the base class hands it to the virtual HandleInput, then to the input
 * listeners, and only after both does a button decide whether the event is also a click. A toggle
 * clicked by a tap has therefore already stepped to its new state when its method is called by
 * name. Toggles and sliders announce new values through RaiseValueChanged.
 */
#include "engine/ui/KitButton.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/MethodCall.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine
{

ENGINE_REGISTER_CLASS(KitButton);
ENGINE_REGISTER_CLASS(KitToggle);
ENGINE_REGISTER_CLASS(KitSlider);

const ClassInfo& KitButton::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitButton, KitControl>("Engine.KitButton")
                                      .Field("controlState", &KitButton::controlState)
                                      .Field("scriptWithMethodToInvoke", &KitButton::scriptWithMethodToInvoke)
                                      .Field("methodToInvoke", &KitButton::methodToInvoke)
                                      .Field("whenToInvoke", &KitButton::whenToInvoke)
                                      .Build();
    return info;
}

const ClassInfo& KitToggle::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitToggle, KitButton>("Engine.KitToggle")
                                      .Field("states", &KitToggle::states)
                                      .Field("stateIndex", &KitToggle::stateIndex)
                                      .Build();
    return info;
}

const ClassInfo& KitSlider::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitSlider, KitControl>("Engine.KitSlider")
                                      .Field("value", &KitSlider::value)
                                      .Field("defaultValue", &KitSlider::defaultValue)
                                      .Build();
    return info;
}

void KitButton::SetControlState(KitControlState aState)
{
    // Setting the same state again raises nothing, so a stream of DRAG events on a held button
    // gives one SpriteResized, not one per event.
    if (controlState == aState)
    {
        return;
    }
    controlState = aState;
    SpriteResized.Raise();
}

void KitButton::OnInput(KitPointerEvent aPointer)
{
    // A disabled button stops before the base class, because HandleInput would overwrite DISABLED
    // with a pointer state.
    if (controlState == KitControlState::DISABLED)
    {
        if (aPointer.evt == KitPointerKind::PRESS)
        {
            Log::Info("Button " + GetName() + " is disabled; the press is ignored", this);
        }
        return;
    }
    KitControl::OnInput(aPointer);
    // Tested again because a listener may have disabled the button during the call above. The base
    // class got its own copy of the event, so a listener that edits evt does not affect this test.
    if (aPointer.evt == whenToInvoke && controlIsEnabled && controlState != KitControlState::DISABLED)
    {
        Click();
    }
}

void KitButton::HandleInput(KitPointerEvent& aPointer)
{
    switch (aPointer.evt)
    {
        case KitPointerKind::PRESS:
        case KitPointerKind::DRAG:
            SetControlState(KitControlState::ACTIVE);
            break;
        case KitPointerKind::MOVE:
            SetControlState(KitControlState::OVER);
            break;
        case KitPointerKind::RELEASE:
        case KitPointerKind::TAP:
        case KitPointerKind::MOVE_OFF:
        case KitPointerKind::RELEASE_OFF:
            SetControlState(KitControlState::NORMAL);
            break;
        case KitPointerKind::NO_CHANGE:
            break;
    }
}

void KitButton::Click()
{
    if (Component* target = scriptWithMethodToInvoke.Get(); target != nullptr && !methodToInvoke.empty())
    {
        CallMethod(*target, methodToInvoke, nullptr);
    }
    // Raised even when there was no method to call. The event is static, so its listeners hear
    // from all buttons and tell them apart by the argument.
    Clicked.Raise(*this);
}

const std::string& KitToggle::StateName() const
{
    // Static because the returned reference has to outlive the call.
    static const std::string none;
    return stateIndex >= 0 && stateIndex < StateNum() ? states[static_cast<std::size_t>(stateIndex)] : none;
}

bool KitToggle::HasState(const std::string& aName) const
{
    return std::find(states.begin(), states.end(), aName) != states.end();
}

void KitToggle::SetToggleState(int aIndex)
{
    if (aIndex < 0 || aIndex >= StateNum())
    {
        Log::Warning("Toggle " + GetName() + " has no state " + std::to_string(aIndex), this);
        return;
    }
    stateIndex = aIndex;
    // A state change also replaces any look set through SetDisplayedState.
    displayedIndex = aIndex;
    SpriteResized.Raise();
}

void KitToggle::SetToggleState(const std::string& aName)
{
    const auto found = std::find(states.begin(), states.end(), aName);
    if (found == states.end())
    {
        Log::Warning("Toggle " + GetName() + " has no state \"" + aName + "\"", this);
        return;
    }
    SetToggleState(static_cast<int>(found - states.begin()));
}

int KitToggle::ToggleState()
{
    // The last entry is the disabled look, so stepping cycles through the others.
    const int usable = std::max(1, StateNum() - 1);
    // With three states usable is 2, so the index goes 0, 1, 0; from the disabled entry, 2, it
    // goes to (2 + 1) % 2 = 1. A single state stays at 0, yet the value listeners are still told.
    SetToggleState((stateIndex + 1) % usable);
    RaiseValueChanged();
    return stateIndex;
}

void KitToggle::HandleInput(KitPointerEvent& aPointer)
{
    KitButton::HandleInput(aPointer);
    if (aPointer.evt == KitPointerKind::TAP && StateNum() > 0)
    {
        ToggleState();
    }
}

void KitSlider::SetValue(float aValue)
{
    const float clamped = std::clamp(aValue, 0.0f, 1.0f);
    // Compared after clamping, so dragging on past an end, say to 1.3 when value is already 1,
    // moves nothing and tells no listener.
    if (clamped == value)
    {
        return;
    }
    value = clamped;
    if (SceneObject* knob = Knob())
    {
        const Rect area = WorldRect();
        Vector3 position = knob->GetTransform().GetPosition();
        position.x = area.x + area.width * value;
        knob->GetTransform().SetPosition(position);
    }
    RaiseValueChanged();
}

SceneObject* KitSlider::Knob() const
{
    Transform* knob = GetTransform().Find(GetName() + " - Knob");
    return knob != nullptr ? &knob->GetSceneObject() : nullptr;
}

void KitSlider::HandleInput(KitPointerEvent& aPointer)
{
    if (aPointer.evt != KitPointerKind::PRESS && aPointer.evt != KitPointerKind::DRAG)
    {
        return;
    }
    const Rect area = WorldRect();
    if (area.width > 0.0f)
    {
        // With an area that starts at x 100 and is 200 wide, a pointer at 150 gives 0.25, and
        // SetValue places the knob at 100 + 200 * 0.25 = 150.
        SetValue((aPointer.worldPos.x - area.x) / area.width);
    }
}

} // namespace engine
