/*
 * Holds three separate components that react to pointer events on a kit button. The first cycles a
 * caption through a list of localisation keys and swaps a hover and a normal label. The second
 * turns a long enough swipe into a call to a next or previous method by name. The third sets the
 * button's touch area and sends a message on release. The first two add their own input delegates
 * in Start, after which the work is driven by events.
 */
#include "ui/UIButtonExtentionMulti.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "ui/UIButtonExtention.h"

ENGINE_REGISTER_CLASS(UIButtonExtentionMulti);
ENGINE_REGISTER_CLASS(UIButtonGestureDetection);
ENGINE_REGISTER_CLASS(UIButtonTouchExtention);

namespace
{

// Gives null both when the child is missing and when it lacks the component, so one null check by
// the caller covers both cases.
template <class T>
T* ChildComponent(const engine::Component& aOwner, std::string_view aName)
{
    engine::Transform* found = aOwner.GetTransform().Find(aName);
    return found != nullptr ? found->GetSceneObject().GetComponent<T>() : nullptr;
}

// RELEASE and TAP both count as the end of a touch; RELEASE_OFF does not.
bool IsRelease(engine::KitPointerKind aKind)
{
    return aKind == engine::KitPointerKind::RELEASE || aKind == engine::KitPointerKind::TAP;
}

} // namespace

const engine::ClassInfo& UIButtonExtentionMulti::StaticClass()
{
    // The button and label references are not registered as fields, because Awake looks them up
    // among the object and its children.
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIButtonExtentionMulti, engine::Component>("UIButtonExtentionMulti")
            .Field("LocalizedStrings", &UIButtonExtentionMulti::LocalizedStrings)
            .Field("currentIndex", &UIButtonExtentionMulti::currentIndex)
            .Method("SetText", &UIButtonExtentionMulti::SetText)
            .Method("SetNormal", &UIButtonExtentionMulti::SetNormal)
            .Method("SetHover", &UIButtonExtentionMulti::SetHover)
            .Build();
    return info;
}

const engine::ClassInfo& UIButtonGestureDetection::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIButtonGestureDetection, engine::Component>("UIButtonGestureDetection")
            .Field("scriptTocall", &UIButtonGestureDetection::scriptTocall)
            .Field("nextSwipMethod", &UIButtonGestureDetection::nextSwipMethod)
            .Field("prevSwipMethod", &UIButtonGestureDetection::prevSwipMethod)
            .Build();
    return info;
}

const engine::ClassInfo& UIButtonTouchExtention::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIButtonTouchExtention, engine::Component>("UIButtonTouchExtention")
            .Field("useChildBLCollider", &UIButtonTouchExtention::useChildBLCollider)
            .Field("bottomLeft", &UIButtonTouchExtention::bottomLeft)
            .Field("size", &UIButtonTouchExtention::size)
            .Field("scriptWithMethodToInvoke", &UIButtonTouchExtention::scriptWithMethodToInvoke)
            .Field("methodToInvoke", &UIButtonTouchExtention::methodToInvoke)
            .Build();
    return info;
}

void UIButtonExtentionMulti::Awake()
{
    button = GetComponent<engine::KitButton>();
    hoverText = ChildComponent<engine::KitText>(*this, "HOVER");
    normalText = ChildComponent<engine::KitText>(*this, "NORMAL");
    leftButton = ChildComponent<engine::KitButton>(*this, "UILeftButton");
    rightButton = ChildComponent<engine::KitButton>(*this, "UIRightButton");
    // Has to follow the label lookups, since SetNormal acts on hoverText and normalText and skips
    // null ones.
    SetNormal();
}

void UIButtonExtentionMulti::Start()
{
    if (!LocalizedStrings.empty())
    {
        SetText(0);
    }
    // Adds one handler to one button under the given delegate name. A missing arrow is skipped, so
    // the caption can still be stepped by tapping the main button.
    auto listen = [this](engine::KitButton* aButton, const char* aName,
                         void (UIButtonExtentionMulti::*aHandler)(engine::KitPointerEvent&)) {
        if (aButton != nullptr)
        {
            aButton->AddInputDelegate(
                {this, aName, [this, aHandler](engine::KitPointerEvent& aEvent) { (this->*aHandler)(aEvent); }});
        }
    };
    listen(button.Get(), "OnInputChange", &UIButtonExtentionMulti::OnInputChange);
    listen(leftButton.Get(), "OnLeft", &UIButtonExtentionMulti::OnLeft);
    listen(rightButton.Get(), "OnRight", &UIButtonExtentionMulti::OnRight);
}

void UIButtonExtentionMulti::SetText(int index)
{
    // An index out of range leaves the labels unchanged. The method does not store the index;
    // OnLeft and OnRight update currentIndex themselves.
    if (index < 0 || index >= static_cast<int>(LocalizedStrings.size()))
    {
        return;
    }
    // The key is looked up once and both labels get the result, so hover and normal show the same
    // caption.
    const std::string text = engine::Localization::Instance().Get(LocalizedStrings[static_cast<std::size_t>(index)]);
    for (const auto& label : {hoverText, normalText})
    {
        if (engine::KitText* own = label.Get())
        {
            own->SetText(text);
        }
    }
}

// Hides one label and shows the other through Hide, whose argument true means hidden. Each label
// is checked on its own, so a button with just one still works.
void UIButtonExtentionMulti::SetNormal()
{
    if (engine::KitText* hover = hoverText.Get())
    {
        hover->Hide(true);
    }
    if (engine::KitText* normal = normalText.Get())
    {
        normal->Hide(false);
    }
}

void UIButtonExtentionMulti::SetHover()
{
    if (engine::KitText* hover = hoverText.Get())
    {
        hover->Hide(false);
    }
    if (engine::KitText* normal = normalText.Get())
    {
        normal->Hide(true);
    }
}

void UIButtonExtentionMulti::OnRight(engine::KitPointerEvent& aEvent)
{
    if (aEvent.evt != engine::KitPointerKind::TAP || LocalizedStrings.empty())
    {
        return;
    }
    // Wraps forward: with 3 keys, index 2 gives 2 + 1 >= 3 and so 0, while index 0 gives 1.
    currentIndex = currentIndex + 1 >= static_cast<int>(LocalizedStrings.size()) ? 0 : currentIndex + 1;
    SetText(currentIndex);
}

void UIButtonExtentionMulti::OnLeft(engine::KitPointerEvent& aEvent)
{
    // The empty check is needed because the wrap below would turn index 0 into -1 for an empty
    // list.
    if (aEvent.evt != engine::KitPointerKind::TAP || LocalizedStrings.empty())
    {
        return;
    }
    // Wraps backward: with 3 keys, index 0 gives 0 - 1 < 0 and so 3 - 1 = 2, while index 2 gives
    // 1.
    currentIndex = currentIndex - 1 < 0 ? static_cast<int>(LocalizedStrings.size()) - 1 : currentIndex - 1;
    SetText(currentIndex);
}

void UIButtonExtentionMulti::OnInputChange(engine::KitPointerEvent& aEvent)
{
    using Kind = engine::KitPointerKind;
    if (aEvent.evt == Kind::TAP)
    {
        // A tap on the main button acts like the right arrow. The event is passed on as it is
        // because OnRight checks for TAP itself.
        OnRight(aEvent);
    }
    // The reference is tested first, so a missing button never matches an event without a target.
    const bool ownTarget = button && aEvent.targetObj == static_cast<engine::IKitControl*>(button.Get());
    // NO_CHANGE keeps the hover look only if the event targets this button. Kinds not listed, such
    // as RELEASE, DRAG and MOVE_OFF, go back to normal.
    if (aEvent.evt == Kind::PRESS || aEvent.evt == Kind::TAP || aEvent.evt == Kind::MOVE ||
        (aEvent.evt == Kind::NO_CHANGE && ownTarget))
    {
        SetHover();
    }
    else
    {
        SetNormal();
    }
}

void UIButtonGestureDetection::Start()
{
    button = GetComponent<engine::KitButton>();
    if (engine::KitButton* own = button.Get())
    {
        // The delegate is added only if the object has a KitButton; without one the component
        // stays idle.
        own->AddInputDelegate(
            {this, "OnInputChange", [this](engine::KitPointerEvent& aEvent) { OnInputChange(aEvent); }});
    }
}

void UIButtonGestureDetection::OnInputChange(engine::KitPointerEvent& aEvent)
{
    // The swipe is judged once, at the end of the touch, from the whole distance between origPos
    // and devicePos.
    if (!IsRelease(aEvent.evt))
    {
        return;
    }
    const engine::Vector2 delta = aEvent.devicePos - aEvent.origPos;
    // A length of exactly MIN_SWIPE_DELTA is still too short. A delta of (6, 8) has length 10 and
    // is ignored; (9, 12) has length 15 and counts.
    if (delta.Magnitude() <= MIN_SWIPE_DELTA)
    {
        return;
    }
    // Length uses both axes but direction uses x alone: (-30, 5) means previous, and (0, 40) means
    // next.
    const bool next = delta.x >= 0.0f;
    if (engine::Component* target = scriptTocall.Get())
    {
        target->Invoke(next ? nextSwipMethod : prevSwipMethod, 0.0f);
    }
    // Logged for each accepted swipe, even when there is no target to call.
    engine::Log::Info(next ? "Next!" : "Prev!", this);
}

void UIButtonTouchExtention::Awake()
{
    button = GetComponent<engine::KitButton>();
    if (engine::KitButton* own = button.Get())
    {
        // Uses the static helper of UIButtonExtention, so both components follow the same rule:
        // custom collider first, then the rectangle from bottomLeft.
        UIButtonExtention::SetUpTouchArea(*own, useChildBLCollider, bottomLeft.Get(), size);
    }
}

void UIButtonTouchExtention::OnInputChange(engine::KitPointerEvent& aEvent)
{
    // Runs before the filter, so the log shows the numeric kind of every event, not just releases.
    engine::Log::Info("UIButtonTouchExtention: " + std::to_string(static_cast<int>(aEvent.evt)), this);
    if (!IsRelease(aEvent.evt))
    {
        return;
    }
    // Needs both a target and a method name. The message has no argument, so the receiver learns
    // nothing about the event.
    if (const engine::Component* target = scriptWithMethodToInvoke.Get(); target != nullptr && !methodToInvoke.empty())
    {
        target->SendMessage(methodToInvoke);
    }
}
