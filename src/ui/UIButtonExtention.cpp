/*
 * Switches a button between its HOVER and NORMAL children by activating one and deactivating the
 * other, and writes the same caption to both. Awake finds the button and the two children, then
 * sets the caption and touch area. After that SetNormal, SetHover or the button's SpriteResized
 * signal changes state, and UpdateLooks applies it. The caption comes from a localisation key or
 * from plain text, and setting plain text drops the key.
 */
#include "ui/UIButtonExtention.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

ENGINE_REGISTER_CLASS(UIButtonExtention);

namespace
{

engine::SceneObject* Child(const engine::Component& aOwner, std::string_view aPath)
{
    engine::Transform* found = aOwner.GetTransform().Find(aPath);
    return found != nullptr ? &found->GetSceneObject() : nullptr;
}

} // namespace

const engine::ClassInfo& UIButtonExtention::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIButtonExtention, engine::Component>("UIButtonExtention")
            .Field("localizedText", &UIButtonExtention::localizedText)
            .Field("useChildBLCollider", &UIButtonExtention::useChildBLCollider)
            .Field("bottomLeft", &UIButtonExtention::bottomLeft)
            .Field("size", &UIButtonExtention::size)
            .NonSerialized("state", &UIButtonExtention::state)
            .Method("SetNormal", &UIButtonExtention::SetNormal)
            .Method("SetHover", &UIButtonExtention::SetHover)
            .Method("UpdateLocalizedText", &UIButtonExtention::UpdateLocalizedText)
            .Method("SetLocalizeTextByKey", &UIButtonExtention::SetLocalizeTextByKey)
            .Method("SetTextByForce", &UIButtonExtention::SetTextByForce)
            .Build();
    return info;
}

void UIButtonExtention::SetUpTouchArea(engine::KitButton& aButton, bool aUseChildCollider,
                                       const engine::Transform* aBottomLeft, engine::Vector2 aSize)
{
    // The custom collider wins, and aBottomLeft and aSize are then ignored. With neither a
    // collider nor a corner the button is left as it was.
    if (aUseChildCollider)
    {
        aButton.SetUseCustomCollider(true);
        return;
    }
    if (aBottomLeft != nullptr)
    {
        const engine::Vector3 corner = aBottomLeft->GetLocalPosition();
        // The corner is a local position and the size extends from it: corner (-20, -10) with size
        // (40, 20) gives the rectangle {-20, -10, 40, 20}.
        aButton.SetOverrideTouchRect({corner.x, corner.y, aSize.x, aSize.y});
        aButton.SetUseOverrideTouchRect(true);
    }
}

void UIButtonExtention::Awake()
{
    button = GetComponent<engine::KitButton>();
    if (engine::KitButton* own = button.Get())
    {
        // OnDestroy removes this subscription with the same object and method pair; keep the two
        // in step.
        own->SpriteResized.Add(this, &UIButtonExtention::OnSpriteResized);
    }
    // Both looks are taken from the same level: under BTN_STATE if that child exists, otherwise
    // directly under this object.
    const bool grouped = Child(*this, "BTN_STATE") != nullptr;
    hoverGO = Child(*this, grouped ? "BTN_STATE/HOVER" : "HOVER");
    normalGO = Child(*this, grouped ? "BTN_STATE/NORMAL" : "NORMAL");
    // Must run after the looks are found, because SetCaption reaches the labels through them.
    UpdateLocalizedText();
    if (engine::KitButton* own = button.Get())
    {
        SetUpTouchArea(*own, useChildBLCollider, bottomLeft.Get(), size);
    }
}

void UIButtonExtention::Start()
{
    // Only None is replaced, so a state chosen before Start is kept.
    if (state == eButtonState::None)
    {
        state = eButtonState::Normal;
    }
    UpdateLooks();
}

void UIButtonExtention::OnEnable()
{
    // Waits until both looks are known; a button lacking one of them gets its first state in Start
    // or from a later state change.
    if (hoverGO && normalGO && state == eButtonState::None)
    {
        state = eButtonState::Normal;
    }
    UpdateLooks();
}

void UIButtonExtention::OnDestroy()
{
    if (engine::KitButton* own = button.Get())
    {
        own->SpriteResized.Remove(this, &UIButtonExtention::OnSpriteResized);
    }
}

void UIButtonExtention::SetNormal()
{
    state = eButtonState::Normal;
    UpdateLooks();
}

void UIButtonExtention::SetHover()
{
    state = eButtonState::Hover;
    UpdateLooks();
}

// Each look is active only for its own state, so None turns both off. A missing look is skipped.
void UIButtonExtention::UpdateLooks()
{
    if (engine::SceneObject* hover = hoverGO.Get())
    {
        hover->SetActive(state == eButtonState::Hover);
    }
    if (engine::SceneObject* normal = normalGO.Get())
    {
        normal->SetActive(state == eButtonState::Normal);
    }
}

// OVER and ACTIVE map to Hover. Everything else, including a missing button, maps to Normal, so
// the result is never None.
eButtonState UIButtonExtention::GetButtonControlStateToButtonState() const
{
    const engine::KitButton* own = button.Get();
    if (own != nullptr && (own->GetControlState() == engine::KitControlState::OVER ||
                           own->GetControlState() == engine::KitControlState::ACTIVE))
    {
        return eButtonState::Hover;
    }
    return eButtonState::Normal;
}

void UIButtonExtention::OnSpriteResized()
{
    // The signal serves as a cue to read the control state again. Looks are touched only on a real
    // change, and a state of None always counts as one.
    const eButtonState mapped = GetButtonControlStateToButtonState();
    if (mapped != state)
    {
        state = mapped;
        UpdateLooks();
    }
}

void UIButtonExtention::SetCaption(const std::string& aText)
{
    // Both looks get the text, including the one now inactive, so switching looks needs no new
    // caption.
    for (const auto& look : {hoverGO, normalGO})
    {
        if (const engine::SceneObject* object = look.Get())
        {
            if (auto* label = object->GetComponentInChildren<engine::KitText>(true))
            {
                label->SetText(aText);
            }
        }
    }
}

void UIButtonExtention::UpdateLocalizedText()
{
    // An empty key leaves the labels alone, which preserves text set by SetTextByForce.
    if (!localizedText.empty())
    {
        SetCaption(engine::Localization::Instance().Get(localizedText));
    }
}

void UIButtonExtention::SetLocalizeTextByKey(std::string key)
{
    // An empty key is ignored, and the previous key and caption stay.
    if (key.empty())
    {
        return;
    }
    localizedText = std::move(key);
    SetCaption(engine::Localization::Instance().Get(localizedText));
}

void UIButtonExtention::SetTextByForce(std::string text)
{
    // The key is cleared so that a later UpdateLocalizedText does not overwrite this text.
    localizedText.clear();
    SetCaption(text);
}
