#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class RectTransform;
class SceneObject;
class UIText;
} // namespace engine

namespace Pk::UI::Utils
{

// Fills the engine-UI text on its object from a key and follows language changes while
// enabled.
class UIAutoLocalize : public engine::Component
{
    ENGINE_CLASS(UIAutoLocalize)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { m_isAppQuitting = true; }

    const std::string& Key() const { return m_key; }
    void SetKey(std::string aKey);
    void UpdateText();

    std::string m_key;
    bool m_isAppQuitting = false;
    engine::Ref<engine::UIText> m_text;
};

// Placement helpers for engine-UI elements.
class UIUtils
{
public:
    // At most this many siblings go in one KillSiblings.
    static constexpr int MAX_KILL_PASSES = 501;

    static engine::SceneObject* DuplicateUIElement(engine::SceneObject& aElement);
    static void PlaceUISibling(engine::SceneObject& aElement, const engine::SceneObject& aSibling);
    static void KillSiblings(engine::SceneObject& aElement);
    static void FillParent(engine::RectTransform& aRectTransform, engine::Vector2 aAnchorMin,
                           engine::Vector2 aAnchorMax);
};

} // namespace Pk::UI::Utils
