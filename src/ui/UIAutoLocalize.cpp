/*
 * Shows the localized text for a key on a UI text and renews it when the language changes. The
 * component finds its text in Awake, listens while it is enabled, and looks the key up again on
 * each update. The helpers after it copy, place, clear and stretch UI elements, and share no state
 * with it.
 */
#include "ui/UIAutoLocalize.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

#include "ui/UILanguage.h"

namespace Pk::UI::Utils
{

ENGINE_REGISTER_CLASS(UIAutoLocalize);

const engine::ClassInfo& UIAutoLocalize::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIAutoLocalize, engine::Component>("Pk.UI.Utils.UIAutoLocalize")
            .Field("m_key", &UIAutoLocalize::m_key)
            .Method("UpdateText", &UIAutoLocalize::UpdateText)
            .Build();
    return info;
}

void UIAutoLocalize::Awake()
{
    m_text = GetSceneObject().GetComponent<engine::UIText>();
}

void UIAutoLocalize::OnEnable()
{
    UILanguage::OnLanguageChange.Add(this, &UIAutoLocalize::UpdateText);
    // A language change during the time the component was disabled was not heard, so the text is
    // looked up again here.
    UpdateText();
}

void UIAutoLocalize::OnDisable()
{
    if (!m_isAppQuitting)
    {
        UILanguage::OnLanguageChange.Remove(this, &UIAutoLocalize::UpdateText);
    }
}

// Works before Awake too: the key is stored, UpdateText finds no text to write to, and OnEnable
// shows it later.
void UIAutoLocalize::SetKey(std::string aKey)
{
    m_key = std::move(aKey);
    UpdateText();
}

void UIAutoLocalize::UpdateText()
{
    if (engine::UIText* text = m_text.Get())
    {
        text->SetText(engine::Localization::Instance().Get(m_key));
    }
}

engine::SceneObject* UIUtils::DuplicateUIElement(engine::SceneObject& aElement)
{
    engine::SceneObject* copy = engine::Instantiate(aElement);
    PlaceUISibling(*copy, aElement);
    return copy;
}

// Resets the local transform, so the element lands at the shared parent's origin and not at the
// sibling's own position. It also activates the element, which matters for a copy of an inactive
// template.
void UIUtils::PlaceUISibling(engine::SceneObject& aElement, const engine::SceneObject& aSibling)
{
    aElement.SetActive(true);
    engine::Transform& transform = aElement.GetTransform();
    transform.SetParent(aSibling.GetTransform().GetParent(), false);
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalPosition(engine::Vector3{});
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

// Destroys one sibling per pass and starts the scan again, because a removal shifts the child
// indices. Four children take three passes. The pass limit bounds the loop, so siblings beyond it
// would remain.
void UIUtils::KillSiblings(engine::SceneObject& aElement)
{
    engine::Transform* parent = aElement.GetTransform().GetParent();
    if (parent == nullptr)
    {
        return;
    }
    for (int pass = 0; pass < MAX_KILL_PASSES && parent->GetChildCount() >= 2; ++pass)
    {
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
        {
            engine::Transform* child = parent->GetChild(i);
            if (&child->GetSceneObject() != &aElement)
            {
                engine::DestroyImmediate(&child->GetSceneObject());
                break;
            }
        }
    }
}

// With zero position and size offsets the rectangle is exactly the area between the anchors: (0,
// 0) to (1, 1) covers the parent, (0, 0) to (0.5, 1) its left half.
void UIUtils::FillParent(engine::RectTransform& aRectTransform, engine::Vector2 aAnchorMin, engine::Vector2 aAnchorMax)
{
    aRectTransform.anchorMin = aAnchorMin;
    aRectTransform.anchorMax = aAnchorMax;
    aRectTransform.anchoredPosition = engine::Vector2{};
    aRectTransform.sizeDelta = engine::Vector2{};
}

} // namespace Pk::UI::Utils
