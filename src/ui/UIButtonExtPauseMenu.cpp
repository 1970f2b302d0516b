/*
 * Runs buttons that cycle through named child objects, each with a HOVER and a NORMAL look that is
 * shown or hidden by "Hide" messages. Names passed to AddState fill a list whose order gives each
 * state its index. MakeCurrent picks an entry, SetNormal or SetHover shows one of its looks, and
 * SendIndex reports the index to a target by method name. Pointer events come in through the
 * delegate added by ListenToButton and move the shared state between Normal and Hover, which
 * decides whether a release counts.
 */
#include "ui/UIButtonExtPauseMenu.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"

#include <cmath>

ENGINE_REGISTER_CLASS(UIButtonStateLooks);
ENGINE_REGISTER_CLASS(UIButtonExtPauseMenu);
ENGINE_REGISTER_CLASS(UIButtonGesture);

namespace
{

// The message argument means hidden, so it carries the reverse of aShown. A null object is
// skipped, which lets callers pass a ChildOf result straight in.
void ShowSubtree(engine::SceneObject* aObject, bool aShown)
{
    if (aObject != nullptr)
    {
        aObject->BroadcastMessage("Hide", std::any(!aShown));
    }
}

engine::SceneObject* ChildOf(const engine::SceneObject* aObject, std::string_view aName)
{
    if (aObject == nullptr)
    {
        return nullptr;
    }
    engine::Transform* found = aObject->GetTransform().Find(aName);
    return found != nullptr ? &found->GetSceneObject() : nullptr;
}

} // namespace

const engine::ClassInfo& UIButtonStateLooks::StaticClass()
{
    // m_stateList and m_currentState are not registered as fields; Register and MakeCurrent fill
    // them at run time.
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIButtonStateLooks, engine::Component>("UIButtonStateLooks")
            .Field("scriptTocall", &UIButtonStateLooks::scriptTocall)
            .Field("methodTocall", &UIButtonStateLooks::methodTocall)
            .Field("m_currentIndex", &UIButtonStateLooks::m_currentIndex)
            .Method("SetNormal", &UIButtonStateLooks::SetNormal)
            .Method("SetHover", &UIButtonStateLooks::SetHover)
            .Build();
    return info;
}

const engine::ClassInfo& UIButtonExtPauseMenu::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIButtonExtPauseMenu, UIButtonStateLooks>("UIButtonExtPauseMenu")
            .Field("touchEnable", &UIButtonExtPauseMenu::touchEnable)
            .Method("NextItem", &UIButtonExtPauseMenu::NextItem)
            .Method("SetToggleState", &UIButtonExtPauseMenu::SetToggleState)
            .Build();
    return info;
}

const engine::ClassInfo& UIButtonGesture::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UIButtonGesture, UIButtonStateLooks>("UIButtonGesture")
                                              .Method("NextItem", &UIButtonGesture::NextItem)
                                              .Method("PrevItem", &UIButtonGesture::PrevItem)
                                              .Method("SetToggleState", &UIButtonGesture::SetToggleState)
                                              .Build();
    return info;
}

void UIButtonStateLooks::SetNormal()
{
    engine::SceneObject* current = m_currentState.Get();
    // With no current state child, state keeps its value. A button still at None then ignores
    // presses, because the handlers go to Hover only from Normal.
    if (current == nullptr)
    {
        return;
    }
    state = eButtonState::Normal;
    ShowSubtree(ChildOf(current, "HOVER"), false);
    ShowSubtree(ChildOf(current, "NORMAL"), true);
}

void UIButtonStateLooks::SetHover()
{
    state = eButtonState::Hover;
    engine::SceneObject* current = m_currentState.Get();
    ShowSubtree(ChildOf(current, "NORMAL"), false);
    ShowSubtree(ChildOf(current, "HOVER"), true);
}

bool UIButtonStateLooks::IsRegistered(const std::string& aName) const
{
    for (const auto& [name, child] : m_stateList)
    {
        if (name == aName)
        {
            return true;
        }
    }
    return false;
}

void UIButtonStateLooks::Register(const std::string& aName)
{
    engine::SceneObject* child = ChildOf(&GetSceneObject(), aName);
    if (child == nullptr)
    {
        engine::Log::Warning(GetName() + ": no state child \"" + aName + "\"", this);
    }
    // A missing child is stored as a null entry, so the names after it keep the index that matches
    // their order of registration.
    m_stateList.emplace_back(aName, child);
}

bool UIButtonStateLooks::MakeCurrent(int aIndex)
{
    // An empty list gives no warning, since Awake, Start and OnEnable select a state even when
    // none has been added.
    if (m_stateList.empty())
    {
        return false;
    }
    if (aIndex < 0 || aIndex >= StateCount())
    {
        engine::Log::Warning(GetName() + ": no state " + std::to_string(aIndex), this);
        return false;
    }
    m_currentIndex = aIndex;
    // The old subtree has to be hidden before m_currentState is replaced, or the reference to it
    // is gone. The new state is not shown here; SetNormal or SetHover must follow.
    ShowSubtree(m_currentState.Get(), false);
    m_currentState = m_stateList[static_cast<std::size_t>(aIndex)].second;
    return true;
}

void UIButtonStateLooks::SendIndex() const
{
    if (const engine::Component* target = scriptTocall.Get(); target != nullptr && !methodTocall.empty())
    {
        // The argument travels as an int inside std::any, so the receiving method has to expect an
        // int.
        target->SendMessage(methodTocall, std::any(m_currentIndex));
    }
}

void UIButtonStateLooks::HideAllButSelf() const
{
    GetSceneObject().BroadcastMessage("Hide", std::any(true));
    // This message goes to the object alone and must come after the broadcast, so that the object
    // itself ends up shown while its children stay hidden.
    GetSceneObject().SendMessage("Hide", std::any(false));
}

bool UIButtonStateLooks::IsThisButton(const engine::KitPointerEvent& aEvent) const
{
    const engine::KitButton* own = button.Get();
    // Both sides are compared as IKitControl pointers. The null check keeps a missing button from
    // matching an event that has no target.
    return own != nullptr && aEvent.targetObj == static_cast<const engine::IKitControl*>(own);
}

void UIButtonStateLooks::ListenToButton()
{
    button = GetComponent<engine::KitButton>();
    if (engine::KitButton* own = button.Get())
    {
        // The lambda calls the virtual OnInputChange, so the handler of the derived class runs.
        // Without a KitButton no pointer input arrives.
        own->AddInputDelegate(
            {this, "OnInputChange", [this](engine::KitPointerEvent& aEvent) { OnInputChange(aEvent); }});
    }
}

void UIButtonExtPauseMenu::Awake()
{
    ListenToButton();
    // Hiding comes before SetToggleState, which would otherwise have its freshly shown NORMAL look
    // hidden again.
    HideAllButSelf();
    SetToggleState(m_currentIndex);
}

void UIButtonExtPauseMenu::OnEnable()
{
    SetNormal();
}

void UIButtonExtPauseMenu::AddState(const std::string& name)
{
    Register(name);
}

void UIButtonExtPauseMenu::SetToggleState(int index)
{
    if (MakeCurrent(index))
    {
        SetNormal();
    }
    if (engine::KitButton* own = button.Get())
    {
        // Custom collider use is switched off on each call, even when the index was refused.
        own->SetUseCustomCollider(false);
    }
}

void UIButtonExtPauseMenu::SetCurrentIndex(int index)
{
    // MakeCurrent stores nothing while the list is empty, so this assignment keeps the wanted
    // index until states exist.
    m_currentIndex = index;
    SetToggleState(index);
}

void UIButtonExtPauseMenu::NextItem()
{
    if (!m_stateList.empty())
    {
        // Wraps at the end: with 3 states, index 2 gives (2 + 1) % 3 = 0. The check avoids a
        // modulo by zero.
        m_currentIndex = (m_currentIndex + 1) % StateCount();
    }
    SetToggleState(m_currentIndex);
    SendIndex();
}

void UIButtonExtPauseMenu::OnInputChange(engine::KitPointerEvent& aEvent)
{
    if (!touchEnable)
    {
        return;
    }
    using Kind = engine::KitPointerKind;
    switch (aEvent.evt)
    {
        case Kind::PRESS:
        case Kind::MOVE:
        case Kind::DRAG:
            if (state == eButtonState::Normal)
            {
                SetHover();
            }
            break;
        case Kind::RELEASE:
        case Kind::TAP:
            // A successful step ends in SetNormal, so a TAP right after a RELEASE finds Normal and
            // does not step twice.
            if (state == eButtonState::Hover)
            {
                NextItem();
            }
            break;
        case Kind::MOVE_OFF:
        case Kind::RELEASE_OFF:
            if (IsThisButton(aEvent) && state == eButtonState::Hover)
            {
                SetNormal();
            }
            break;
        case Kind::NO_CHANGE:
            break;
    }
}

void UIButtonGesture::Start()
{
    ListenToButton();
    HideAllButSelf();
    const std::pair<const char*, const char*> arrows[] = {{"UILeftButton", "PrevItem"}, {"UIRightButton", "NextItem"}};
    for (const auto& [childName, method] : arrows)
    {
        engine::SceneObject* child = ChildOf(&GetSceneObject(), childName);
        auto* arrow = child != nullptr ? child->GetComponent<engine::KitButton>() : nullptr;
        if (arrow != nullptr)
        {
            arrow->scriptWithMethodToInvoke = this;
            arrow->methodToInvoke = method;
            // HideAllButSelf has hidden the arrows as well, so each one that has a KitButton is
            // shown again. The method strings match the names registered in StaticClass.
            ShowSubtree(child, true);
        }
    }
    SetToggleState(m_currentIndex);
    SetNormal();
}

void UIButtonGesture::OnEnable()
{
    SetToggleState(m_currentIndex);
    SetNormal();
}

void UIButtonGesture::AddState(const std::string& name)
{
    // A second entry with the same name would add an extra stop to the cycle and shift later
    // indexes.
    if (!IsRegistered(name))
    {
        Register(name);
    }
}

void UIButtonGesture::SetToggleState(int index)
{
    // Selects without showing a look; Start, OnEnable and the release branch of OnInputChange call
    // SetNormal afterwards.
    MakeCurrent(index);
}

void UIButtonGesture::NextItem()
{
    if (!m_stateList.empty())
    {
        m_currentIndex = (m_currentIndex + 1) % StateCount();
    }
    SetToggleState(m_currentIndex);
    SendIndex();
}

void UIButtonGesture::PrevItem()
{
    if (!m_stateList.empty())
    {
        // StateCount is added first because % keeps the sign of a negative number in C++. With 3
        // states, index 0 gives (3 + 0 - 1) % 3 = 2.
        m_currentIndex = (StateCount() + m_currentIndex - 1) % StateCount();
    }
    SetToggleState(m_currentIndex);
    SendIndex();
}

void UIButtonGesture::OnInputChange(engine::KitPointerEvent& aEvent)
{
    using Kind = engine::KitPointerKind;
    switch (aEvent.evt)
    {
        case Kind::PRESS:
        case Kind::MOVE:
        case Kind::DRAG:
            lastEvent = aEvent.evt;
            if (state == eButtonState::Normal)
            {
                SetHover();
            }
            break;
        case Kind::RELEASE:
        case Kind::TAP:
            // A release steps only if the last recorded event was a PRESS or DRAG, or none was
            // recorded yet; after a plain MOVE it does not.
            if (state == eButtonState::Hover &&
                (lastEvent == Kind::NO_CHANGE || lastEvent == Kind::PRESS || lastEvent == Kind::DRAG))
            {
                const engine::Vector2 delta = aEvent.devicePos - aEvent.origPos;
                // Only a leftward move longer than MIN_SWIPE_DELTA goes back. A delta of (-30, 0)
                // calls PrevItem, while (30, 0) and a short (-6, 0) both call NextItem.
                if (delta.Magnitude() > MIN_SWIPE_DELTA && delta.x < 0.0f)
                {
                    PrevItem();
                }
                else
                {
                    NextItem();
                }
            }
            // Shows the state just selected, and also drops the hover look when the release did
            // not step.
            SetNormal();
            break;
        case Kind::MOVE_OFF:
        case Kind::RELEASE_OFF:
            if (IsThisButton(aEvent) && state == eButtonState::Hover)
            {
                SetNormal();
            }
            break;
        case Kind::NO_CHANGE:
            break;
    }
}
