#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitControl.h"

#include "ui/UIButtonExtention.h"

#include <string>
#include <utility>
#include <vector>

namespace engine
{
class KitButton;
class SceneObject;
} // namespace engine

// What the multi-state toggles share: named state children registered in order, each
// with a hover and a normal look, and the index reported to a target by name.
class UIButtonStateLooks : public engine::Component
{
    ENGINE_CLASS(UIButtonStateLooks)

public:
    void SetNormal();
    void SetHover();
    int StateCount() const { return static_cast<int>(m_stateList.size()); }
    int GetCurrentIndex() const { return m_currentIndex; }
    eButtonState GetState() const { return state; }

    engine::Ref<engine::Component> scriptTocall;
    std::string methodTocall;
    std::vector<std::pair<std::string, engine::Ref<engine::SceneObject>>> m_stateList;
    engine::Ref<engine::SceneObject> m_currentState;
    int m_currentIndex = 0;
    eButtonState state = eButtonState::None;
    engine::Ref<engine::KitButton> button;

protected:
    bool IsRegistered(const std::string& aName) const;
    void Register(const std::string& aName);
    // Hides the old state's subtree and makes the i-th state current; false without states.
    bool MakeCurrent(int aIndex);
    void SendIndex() const;
    void HideAllButSelf() const;
    bool IsThisButton(const engine::KitPointerEvent& aEvent) const;
    void ListenToButton();
    virtual void OnInputChange(engine::KitPointerEvent& /*aEvent*/) {}
};

// The pause menu's multi-state toggle: a tap while hovered steps to the next state.
class UIButtonExtPauseMenu : public UIButtonStateLooks
{
    ENGINE_CLASS(UIButtonExtPauseMenu)

public:
    void Awake() override;
    void OnEnable() override;

    // Each name once; the caller does not register a name twice.
    void AddState(const std::string& name);
    void SetToggleState(int index);
    void SetCurrentIndex(int index);
    void NextItem();
    void OnInputChange(engine::KitPointerEvent& aEvent) override;

    bool touchEnable = true;
};

// The same toggle, stepped also by a horizontal swipe and by arrow buttons.
class UIButtonGesture : public UIButtonStateLooks
{
    ENGINE_CLASS(UIButtonGesture)

public:
    static constexpr float MIN_SWIPE_DELTA = 10.0f;

    void Start() override;
    void OnEnable() override;

    // A known name is ignored.
    void AddState(const std::string& name);
    void SetToggleState(int index);
    void SetCurrentIndex(int index) { m_currentIndex = index; }
    void NextItem();
    void PrevItem();
    void OnInputChange(engine::KitPointerEvent& aEvent) override;

    engine::KitPointerKind lastEvent = engine::KitPointerKind::NO_CHANGE;
};
