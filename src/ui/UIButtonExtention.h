#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class KitButton;
class KitText;
class SceneObject;
class Transform;
} // namespace engine

enum class eButtonState
{
    Normal = 0,
    Hover = 1,
    None = 2,
};
ENGINE_ENUM(eButtonState, "eButtonState", Normal, Hover, None)

// A kit button with a hover look and a normal look, both captioned from one key.
class UIButtonExtention : public engine::Component
{
    ENGINE_CLASS(UIButtonExtention)

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetNormal();
    void SetHover();
    void UpdateLocalizedText();
    void SetLocalizeTextByKey(std::string key);
    void SetTextByForce(std::string text);
    eButtonState GetButtonControlStateToButtonState() const;

    // The touch area of a kit button: a custom collider, else the rectangle from
    // `bottomLeft` of `size` when `bottomLeft` is set.
    static void SetUpTouchArea(engine::KitButton& aButton, bool aUseChildCollider, const engine::Transform* aBottomLeft,
                               engine::Vector2 aSize);

    std::string localizedText;
    bool useChildBLCollider = false;
    engine::Ref<engine::Transform> bottomLeft;
    engine::Vector2 size;
    engine::Ref<engine::KitButton> button;
    engine::Ref<engine::SceneObject> hoverGO;
    engine::Ref<engine::SceneObject> normalGO;
    eButtonState state = eButtonState::None;

private:
    void OnSpriteResized();
    void UpdateLooks();
    void SetCaption(const std::string& aText);
};
