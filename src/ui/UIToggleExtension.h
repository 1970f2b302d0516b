#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "ui/UIButtonExtention.h"

#include <string>

namespace engine
{
class KitToggle;
class SceneObject;
} // namespace engine

// Gives a kit toggle button a hover look with localised captions. The options screen
// sets the look as the pad's focus moves; with hovering on, a pointer over the button
// shows the hover look without changing the toggle's state.
class UIToggleExtension : public engine::Component
{
    ENGINE_CLASS(UIToggleExtension)

public:
    // The hover zone sits this many button heights below the object.
    static constexpr float HOVER_DROP = -1.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetHover();
    void SetNormal();
    void SetLocalizeTextByKey(std::string textKey);
    void SetTextByForce(std::string text);
    void DetectIdleTouch();

    eButtonState state = eButtonState::None;
    bool m_canHover = false;
    std::string localizedText;
    engine::Ref<engine::SceneObject> hoverGO;
    engine::Ref<engine::SceneObject> normalGO;
    engine::Ref<engine::KitToggle> m_stateBtn;
    engine::Rect m_hoverRect;
    engine::Vector2 m_idlePosition2;
    engine::Vector3 m_idlePosition3;

private:
    void ShowLook(bool aHover);
    bool IsHovered() const;
    void SetCaptions(const std::string& aText);
};

// Steps the multi-state toggle on its parent backwards, skipping its disabled entry.
class ToggleButtonArrowL : public engine::Component
{
    ENGINE_CLASS(ToggleButtonArrowL)

public:
    void Start() override;
    void onClick();

    engine::Ref<engine::KitToggle> m_ToggleButton;
};

// Steps the multi-state toggle on its parent forwards.
class ToggleButtonArrowR : public engine::Component
{
    ENGINE_CLASS(ToggleButtonArrowR)

public:
    void Start() override;
    void onClick();

    engine::Ref<engine::KitToggle> m_ToggleButton;
};
