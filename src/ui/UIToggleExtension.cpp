/*
 * Swaps a toggle button between a hover and a normal look, and lets two arrow buttons step the
 * toggle on their parent. Awake finds the looks and computes the hover zone, and Start then
 * applies the captions and the first look. SetHover and SetNormal change the stored state, while
 * Update changes only what is displayed, and only while that state is Normal. DetectIdleTouch
 * records where the pointer rests so that a still pointer does not count as hovering.
 */
#include "ui/UIToggleExtension.h"

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "foundation/GameUtil.h"

ENGINE_REGISTER_CLASS(UIToggleExtension);
ENGINE_REGISTER_CLASS(ToggleButtonArrowL);
ENGINE_REGISTER_CLASS(ToggleButtonArrowR);

namespace
{

constexpr const char* UI_CAMERA = "UICamera";

// The path is relative to the owner and may name a grandchild, as in BTN_STATE/HOVER. Null means
// that the button has no such child.
engine::SceneObject* Child(const engine::Component& aOwner, std::string_view aPath)
{
    engine::Transform* found = aOwner.GetTransform().Find(aPath);
    return found != nullptr ? &found->GetSceneObject() : nullptr;
}

// The kit's hide message to every component of the look and its children.
void ShowObject(engine::SceneObject* aObject, bool aShown)
{
    if (aObject != nullptr)
    {
        // The message asks whether to hide, so the flag is inverted: showing a look sends false.
        aObject->BroadcastMessage("Hide", std::any(!aShown));
    }
}

engine::KitToggle* ParentToggle(const engine::Component& aOwner)
{
    engine::Transform* parent = aOwner.GetTransform().GetParent();
    return parent != nullptr ? parent->GetSceneObject().GetComponent<engine::KitToggle>() : nullptr;
}

// The button is given its target by method name, and both arrows pass the onClick that their
// StaticClass registers. Renaming one means changing the other.
void CallOnClick(engine::Component& aOwner, const char* aMethod)
{
    if (auto* button = aOwner.GetSceneObject().GetComponent<engine::KitButton>())
    {
        button->scriptWithMethodToInvoke = &aOwner;
        button->methodToInvoke = aMethod;
    }
}

} // namespace

const engine::ClassInfo& UIToggleExtension::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIToggleExtension, engine::Component>("UIToggleExtension")
            .Field("state", &UIToggleExtension::state)
            .Field("m_canHover", &UIToggleExtension::m_canHover)
            .Field("localizedText", &UIToggleExtension::localizedText)
            .Method("SetHover", &UIToggleExtension::SetHover)
            .Method("SetNormal", &UIToggleExtension::SetNormal)
            .Method("SetLocalizeTextByKey", &UIToggleExtension::SetLocalizeTextByKey)
            .Method("SetTextByForce", &UIToggleExtension::SetTextByForce)
            .Method("DetectIdleTouch", &UIToggleExtension::DetectIdleTouch)
            .Build();
    return info;
}

void UIToggleExtension::Awake()
{
    // Two layouts are supported: the looks sit under a BTN_STATE group or directly below the
    // button. A look that is not found stays null, which ShowObject and SetCaptions skip.
    const bool grouped = Child(*this, "BTN_STATE") != nullptr;
    hoverGO = Child(*this, grouped ? "BTN_STATE/HOVER" : "HOVER");
    normalGO = Child(*this, grouped ? "BTN_STATE/NORMAL" : "NORMAL");
    m_stateBtn = GetSceneObject().GetComponent<engine::KitToggle>();
    const engine::KitToggle* toggle = m_stateBtn.Get();
    // The zone is computed only here. Turning m_canHover on later, or moving the button, does not
    // update it.
    if (m_canHover && toggle != nullptr)
    {
        const engine::SceneObject* cameraObject = engine::SceneObject::Find(UI_CAMERA);
        const engine::Camera* camera = cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
        // For a button 200 wide and 60 high, the centre lies 100 to the right of the object's
        // position and 90 below it.
        const engine::Vector3 centre =
            GetTransform().GetPosition() +
            engine::Vector3{toggle->GetWidth() * 0.5f, toggle->GetHeight() * HOVER_DROP, 0.0f};
        m_hoverRect =
            GameUtil::CreateRectAroundUIShape(centre, toggle->GetWidth(), toggle->GetHeight(), 1.0f, 1.0f, camera);
    }
}

// An empty key leaves the labels' own text in place. Any state but Hover, including the default
// None, becomes Normal, which Update needs before it reacts to a pointer.
void UIToggleExtension::Start()
{
    if (!localizedText.empty())
    {
        SetCaptions(engine::Localization::Instance().Get(localizedText));
    }
    if (state == eButtonState::Hover)
    {
        SetHover();
    }
    else
    {
        SetNormal();
    }
}

// Leaves state alone, so Update can show a passing hover without it being taken for a focus set by
// SetHover.
void UIToggleExtension::ShowLook(bool aHover)
{
    ShowObject(hoverGO.Get(), aHover);
    ShowObject(normalGO.Get(), !aHover);
}

void UIToggleExtension::SetHover()
{
    state = eButtonState::Hover;
    ShowLook(true);
}

void UIToggleExtension::SetNormal()
{
    state = eButtonState::Normal;
    ShowLook(false);
}

// The idle positions are compared exactly. If the mouse was recorded at (300, 200), it is ignored
// there but counts again at (301, 200), provided that is inside the zone.
bool UIToggleExtension::IsHovered() const
{
    const engine::Vector3 mouse = engine::Input::MousePosition();
    if (m_hoverRect.Contains({mouse.x, mouse.y}) && mouse != m_idlePosition3)
    {
        return true;
    }
    for (const engine::Touch& touch : engine::Input::Touches())
    {
        if (m_hoverRect.Contains(touch.position) && touch.position != m_idlePosition2)
        {
            return true;
        }
    }
    return false;
}

void UIToggleExtension::Update()
{
    // While state is Hover the look belongs to whoever called SetHover, and pointer tracking must
    // not overwrite it.
    if (!m_canHover || state != eButtonState::Normal)
    {
        return;
    }
    const bool hovered = IsHovered();
    // Once the pointer has really hovered, the recorded rest positions are dropped, so returning
    // to the same spot counts again.
    if (hovered)
    {
        m_idlePosition2 = {};
        m_idlePosition3 = {};
    }
    ShowLook(hovered);
    if (engine::KitToggle* toggle = m_stateBtn.Get())
    {
        toggle->SetDisplayedState(hovered ? 1 : 0);
    }
}

// The mouse position is recorded wherever it is, but of the touches only the first inside the
// zone. With none inside, the earlier touch position stays.
void UIToggleExtension::DetectIdleTouch()
{
    m_idlePosition3 = engine::Input::MousePosition();
    for (const engine::Touch& touch : engine::Input::Touches())
    {
        if (m_hoverRect.Contains(touch.position))
        {
            m_idlePosition2 = touch.position;
            break;
        }
    }
}

void UIToggleExtension::SetLocalizeTextByKey(std::string textKey)
{
    if (textKey.empty())
    {
        return;
    }
    // The key is kept, so if this runs before Start, Start looks up the same text again and does
    // not replace it with another.
    localizedText = std::move(textKey);
    SetCaptions(engine::Localization::Instance().Get(localizedText));
}

// Leaves localizedText unchanged, so a text forced before Start is replaced there when a key is
// set.
void UIToggleExtension::SetTextByForce(std::string text)
{
    SetCaptions(text);
}

void UIToggleExtension::SetCaptions(const std::string& aText)
{
    // Both looks get the text, so the caption does not change when they swap.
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

const engine::ClassInfo& ToggleButtonArrowL::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ToggleButtonArrowL, engine::Component>("ToggleButtonArrowL")
            .Method("onClick", &ToggleButtonArrowL::onClick)
            .Build();
    return info;
}

// The toggle is expected on the direct parent. Without one the reference stays null and clicks do
// nothing.
void ToggleButtonArrowL::Start()
{
    CallOnClick(*this, "onClick");
    m_ToggleButton = ParentToggle(*this);
}

void ToggleButtonArrowL::onClick()
{
    engine::KitToggle* toggle = m_ToggleButton.Get();
    // With fewer than two entries, StateNum() - 2 below would be negative.
    if (toggle == nullptr || toggle->StateNum() < 2)
    {
        return;
    }
    // The last entry is the disabled look, so backwards from the first is the one before it.
    const int previous = toggle->GetStateIndex() - 1;
    // With four entries, 3 is the disabled one: from 2 this goes to 1, and from 0 it wraps to 2.
    toggle->SetToggleState(previous < 0 ? toggle->StateNum() - 2 : previous);
}

const engine::ClassInfo& ToggleButtonArrowR::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ToggleButtonArrowR, engine::Component>("ToggleButtonArrowR")
            .Method("onClick", &ToggleButtonArrowR::onClick)
            .Build();
    return info;
}

void ToggleButtonArrowR::Start()
{
    CallOnClick(*this, "onClick");
    m_ToggleButton = ParentToggle(*this);
}

// Unlike the left arrow, this one computes no index and leaves the choice of the next entry to the
// toggle.
void ToggleButtonArrowR::onClick()
{
    if (engine::KitToggle* toggle = m_ToggleButton.Get())
    {
        toggle->ToggleState();
    }
}
