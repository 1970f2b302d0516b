/*
 * Passes control calls made on a child object through to the control on its parent, so that a
 * child widget can act as an extra touch area. While enabled, the component sits in the hit index,
 * and GetHitArea answers with the child's own widget rectangle and depth. Pointer events, drag
 * state, listeners and data then travel through GetParentObject. The class keeps no control state
 * itself: without a parent control, setters do nothing and getters return a neutral value such as
 * false, 0 or null.
 */
#include "ui/UIChildCollider.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitHitIndex.h"
#include "engine/ui/KitWidget.h"

#include <utility>

ENGINE_REGISTER_CLASS(UIChildCollider);

// The class record is built on the first call and shared by later ones, because a function-local
// static is initialised once.
const engine::ClassInfo& UIChildCollider::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<UIChildCollider, engine::Component>("UIChildCollider").Build();
    return info;
}

// Looks one level up only: a control on a grandparent is not found. The result is not cached, so
// moving the child under another control redirects the next call with no further step.
engine::IKitControl* UIChildCollider::GetParentObject() const
{
    const engine::Transform* parent = GetTransform().GetParent();
    engine::IKitControl* control =
        parent != nullptr ? parent->GetSceneObject().GetComponent<engine::IKitControl>() : nullptr;
    // The flag is not cleared here, so a misplaced collider does not fill the log even though
    // hit-tests and forwarded calls keep coming back to this point.
    if (control == nullptr && !m_reportedMissing)
    {
        m_reportedMissing = true;
        engine::Log::Error("UIChildCollider " + GetName() + ": the parent object has no kit control", this);
    }
    return control;
}

void UIChildCollider::OnInput(engine::KitPointerEvent aPointer)
{
    engine::Log::Info("OJTNOPATNPOANT", this);
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->OnInput(aPointer);
    }
}

void UIChildCollider::OnKitDragDrop_Internal(engine::KitDragDropParams aParams)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->OnKitDragDrop_Internal(aParams);
    }
}

// The outputs are written only on success, so a caller must not read aArea or aDepth after false.
bool UIChildCollider::GetHitArea(engine::Rect& aArea, int& aDepth) const
{
    const auto* widget = GetComponent<engine::KitWidget>();
    // The parent lookup comes last because it can log an error: a hidden or disabled collider is
    // turned away before it gets that far. A collider with no parent control takes no hits, since
    // there would be nothing to forward them to.
    if (widget == nullptr || !widget->IsShown() || !IsActiveAndEnabled() || GetParentObject() == nullptr)
    {
        return false;
    }
    // Rectangle and depth both come from the child's widget, so this touch area may be larger than
    // the parent's or lie at another depth.
    aArea = widget->WorldRect();
    aDepth = widget->GetDepth();
    return true;
}

// Its area follows another component and the parent's control, so the index tries it on
// every hit-test.
void UIChildCollider::OnEnable()
{
    engine::KitHitIndex::Join(*this, *this, false);
}

void UIChildCollider::OnDisable()
{
    // Undoes the Join made in OnEnable, so a disabled collider is no longer offered for hit-tests.
    engine::KitHitIndex::Leave(*this);
}

// False covers two cases: the parent's control is disabled, or there is no parent control.
bool UIChildCollider::GetControlIsEnabled() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetControlIsEnabled() : false;
}

// Switches the parent's control and not just this touch area, so other colliders under the same
// parent are affected as well.
void UIChildCollider::SetControlIsEnabled(bool aValue)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetControlIsEnabled(aValue);
    }
}

bool UIChildCollider::GetDetargetOnDisable() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetDetargetOnDisable() : false;
}

void UIChildCollider::SetDetargetOnDisable(bool aValue)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetDetargetOnDisable(aValue);
    }
}

// aPointer is passed on by reference, so changes the parent makes to the event are seen by the
// caller.
engine::IKitControl* UIChildCollider::GetControl(engine::KitPointerEvent& aPointer)
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetControl(aPointer) : nullptr;
}

engine::Ref<engine::Component> UIChildCollider::GetContainer() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetContainer() : engine::Ref<engine::Component>{};
}

void UIChildCollider::SetContainer(engine::Ref<engine::Component> aContainer)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetContainer(aContainer);
    }
}

bool UIChildCollider::RequestContainership(engine::Ref<engine::Component> aContainer)
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->RequestContainership(aContainer) : false;
}

bool UIChildCollider::GotFocus()
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GotFocus() : false;
}

// The listener is moved into the parent's control; if there is none, it is destroyed when the call
// ends. Nothing is kept here for a later parent.
void UIChildCollider::SetInputDelegate(engine::KitInputListener aListener)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetInputDelegate(std::move(aListener));
    }
}

void UIChildCollider::AddInputDelegate(engine::KitInputListener aListener)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->AddInputDelegate(std::move(aListener));
    }
}

// The listener is sought on the current parent. If the child was moved after AddInputDelegate, the
// removal goes to the new parent and not to the one that was given the listener.
void UIChildCollider::RemoveInputDelegate(const engine::Object* aOwner, const std::string& aName)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->RemoveInputDelegate(aOwner, aName);
    }
}

void UIChildCollider::SetValueChangedDelegate(engine::KitValueListener aListener)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetValueChangedDelegate(std::move(aListener));
    }
}

void UIChildCollider::AddValueChangedDelegate(engine::KitValueListener aListener)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->AddValueChangedDelegate(std::move(aListener));
    }
}

void UIChildCollider::RemoveValueChangedDelegate(const engine::Object* aOwner, const std::string& aName)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->RemoveValueChangedDelegate(aOwner, aName);
    }
}

// Without a parent the result is an empty std::any. Test has_value() first, because std::any_cast
// to a value type throws std::bad_any_cast on an empty one.
std::any UIChildCollider::GetData() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetData() : std::any{};
}

void UIChildCollider::SetData(std::any aData)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetData(std::move(aData));
    }
}

bool UIChildCollider::GetIsDraggable() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetIsDraggable() : false;
}

void UIChildCollider::SetIsDraggable(bool aValue)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetIsDraggable(aValue);
    }
}

int UIChildCollider::GetDropMask() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetDropMask() : 0;
}

void UIChildCollider::SetDropMask(int aMask)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetDropMask(aMask);
    }
}

bool UIChildCollider::GetIsDragging() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetIsDragging() : false;
}

void UIChildCollider::SetIsDragging(bool aValue)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetIsDragging(aValue);
    }
}

engine::Ref<engine::SceneObject> UIChildCollider::GetDropTarget() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetDropTarget() : engine::Ref<engine::SceneObject>{};
}

void UIChildCollider::SetDropTarget(engine::Ref<engine::SceneObject> aTarget)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetDropTarget(aTarget);
    }
}

bool UIChildCollider::GetDropHandled() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetDropHandled() : false;
}

void UIChildCollider::SetDropHandled(bool aValue)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetDropHandled(aValue);
    }
}

float UIChildCollider::GetDragOffset() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetDragOffset() : 0.0f;
}

void UIChildCollider::SetDragOffset(float aValue)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetDragOffset(aValue);
    }
}

// Without a parent control this gives Linear and GetCancelDragDuration gives 0, so together they
// describe an ease that takes no time.
engine::EaseType UIChildCollider::GetCancelDragEasing() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetCancelDragEasing() : engine::EaseType::Linear;
}

void UIChildCollider::SetCancelDragEasing(engine::EaseType aValue)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetCancelDragEasing(aValue);
    }
}

float UIChildCollider::GetCancelDragDuration() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetCancelDragDuration() : 0.0f;
}

void UIChildCollider::SetCancelDragDuration(float aValue)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetCancelDragDuration(aValue);
    }
}

// What moves is up to the parent's control; this function does not touch the child's own
// transform.
void UIChildCollider::DragUpdatePosition(engine::KitPointerEvent aPointer)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->DragUpdatePosition(aPointer);
    }
}

void UIChildCollider::CancelDrag()
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->CancelDrag();
    }
}

void UIChildCollider::AddDragDropDelegate(engine::KitDragDropListener aListener)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->AddDragDropDelegate(std::move(aListener));
    }
}

void UIChildCollider::RemoveDragDropDelegate(const engine::Object* aOwner, const std::string& aName)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->RemoveDragDropDelegate(aOwner, aName);
    }
}

void UIChildCollider::SetDragDropDelegate(engine::KitDragDropListener aListener)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetDragDropDelegate(std::move(aListener));
    }
}

// Goes to a different parent call than SetDragDropDelegate, so a listener set here has to be
// removed with RemoveDragDropInternalDelegate.
void UIChildCollider::SetDragDropInternalDelegate(engine::KitDragDropListener aListener)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->SetDragDropInternalDelegate(std::move(aListener));
    }
}

void UIChildCollider::AddDragDropInternalDelegate(engine::KitDragDropListener aListener)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->AddDragDropInternalDelegate(std::move(aListener));
    }
}

void UIChildCollider::RemoveDragDropInternalDelegate(const engine::Object* aOwner, const std::string& aName)
{
    if (engine::IKitControl* parent = GetParentObject())
    {
        parent->RemoveDragDropInternalDelegate(aOwner, aName);
    }
}

// The pointer comes straight from the parent's control, as this class holds no listener of its
// own. Fetch it again after moving the child, since a new parent gives its own answer.
const engine::KitDragDropListener* UIChildCollider::GetDragDropInternalDelegate() const
{
    engine::IKitControl* parent = GetParentObject();
    return parent != nullptr ? parent->GetDragDropInternalDelegate() : nullptr;
}
