/*
 * Defines the pointer and drag-drop messages, the listener list that delivers them, the control
 * interface and its standard implementation. A caller hands an event to OnInput, which lets the
 * control react through HandleInput and then raises the input list; value changes and drag-drop
 * reports have lists of their own. The lists share one scheme: Set replaces every listener, Add
 * appends one, Remove takes one out by owner and name. For dragging, KitControl stores the flags,
 * the drop target and the easing settings but does not move the object itself.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/ui/Easing.h"
#include "engine/ui/KitWidget.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine
{

// Incomplete types are enough here, as they are used through references, pointers and Ref;
// IKitControl must be named early because KitPointerEvent points to it.
class SceneObject;
class Transform;
class IKitControl;

// KitButton shows how the kinds pair up: PRESS and DRAG make it active, MOVE puts it in the hover
// state, and RELEASE, TAP, MOVE_OFF and RELEASE_OFF return it to normal. TAP, not RELEASE, steps a
// toggle and is a button's default trigger.
enum class KitPointerKind
{
    NO_CHANGE = 0,
    PRESS = 1,
    RELEASE = 2,
    TAP = 3,
    MOVE = 4,
    MOVE_OFF = 5,
    RELEASE_OFF = 6,
    DRAG = 7,
};
// Repeats the enumerators by hand, so a new kind has to be added to this list too.
ENGINE_ENUM(KitPointerKind, "Engine.KitPointerKind", NO_CHANGE, PRESS, RELEASE, TAP, MOVE, MOVE_OFF, RELEASE_OFF, DRAG)

enum class KitControlState
{
    NORMAL = 0,
    OVER = 1,
    ACTIVE = 2,
    DISABLED = 3,
};
ENGINE_ENUM(KitControlState, "Engine.KitControlState", NORMAL, OVER, ACTIVE, DISABLED)

// One pointer event as a control receives it. devicePos and origPos (where the press
// began) are screen pixels; MOVE is the pointer moving onto the control.
struct KitPointerEvent
{
    KitPointerKind evt = KitPointerKind::NO_CHANGE;
    Vector2 devicePos;
    Vector2 origPos;
    // The pointer in world (UI) units.
    Vector2 worldPos;
    int fingerId = 0;
    IKitControl* targetObj = nullptr;
};

enum class KitDragDropKind
{
    Dragging = 0,
    Dropped = 1,
    Cancelled = 2,
};

// For a cancelled drag, CancelDrag fills in only kind and dragObj; ptr keeps its defaults, with
// evt at NO_CHANGE.
struct KitDragDropParams
{
    KitDragDropKind kind = KitDragDropKind::Dragging;
    Ref<SceneObject> dragObj;
    KitPointerEvent ptr;
};

// Listeners of a control, identified by their owner and a name so they can be removed;
// a listener whose owner is gone is skipped. Raised over a copy, like engine events.
template <class Arg>
class KitListeners
{
public:
    // Owner and name together are the key for removal. An entry without an owner is never called,
    // because Raise tests owner as well as call.
    struct Listener
    {
        Ref<Object> owner;
        std::string name;
        std::function<void(Arg)> call;
    };

    // Adding the same owner and name twice keeps both entries, and both are called.
    void Add(Listener aListener) { m_listeners.push_back(std::move(aListener)); }
    void Remove(const Object* aOwner, const std::string& aName)
    {
        // Walks backwards so that the newest match goes and older duplicates stay: with A, B, A in
        // the list, removing A leaves A, B.
        for (auto it = m_listeners.rbegin(); it != m_listeners.rend(); ++it)
        {
            if (it->owner.Get() == aOwner && it->name == aName)
            {
                // erase needs a forward iterator, and base() of a reverse iterator points one
                // element further on. For a match at index 2, it.base() is index 3 and
                // next(it).base() is index 2, the match itself.
                m_listeners.erase(std::next(it).base());
                return;
            }
        }
    }
    void Set(Listener aListener)
    {
        m_listeners.clear();
        Add(std::move(aListener));
    }
    void Raise(Arg aArgument) const
    {
        // Thanks to the copy, a listener may add or remove listeners while it runs. One added now
        // is first called by the next Raise; one removed now is still called in this round if its
        // owner exists.
        const std::vector<Listener> listeners = m_listeners;
        for (const Listener& listener : listeners)
        {
            if (listener.owner && listener.call)
            {
                // When Arg is a reference type, the listeners all work on the same object, so an
                // edit made by one is seen by those after it.
                listener.call(aArgument);
            }
        }
    }
    // Includes entries whose owner is gone, since Raise skips those without erasing them.
    std::size_t Count() const { return m_listeners.size(); }
    // The pointer leads into the vector's storage, so it must not be kept across Add, Set or
    // Remove.
    const Listener* First() const { return m_listeners.empty() ? nullptr : &m_listeners.front(); }

private:
    std::vector<Listener> m_listeners;
};

using KitInputListener = KitListeners<KitPointerEvent&>::Listener;
using KitValueListener = KitListeners<IKitControl*>::Listener;
using KitDragDropListener = KitListeners<KitDragDropParams&>::Listener;

// What the kit's manager talks to: a control that takes pointer events and can be
// dragged. A control on a child collider forwards all of it to its parent's control.
class IKitControl
{
public:
    virtual ~IKitControl() = default;

    virtual bool GetControlIsEnabled() const = 0;
    virtual void SetControlIsEnabled(bool aValue) = 0;
    virtual bool GetDetargetOnDisable() const = 0;
    virtual void SetDetargetOnDisable(bool aValue) = 0;
    virtual IKitControl* GetControl(KitPointerEvent& aPointer) = 0;
    virtual Ref<Component> GetContainer() const = 0;
    virtual void SetContainer(Ref<Component> aContainer) = 0;
    virtual SceneObject& GetGameObject() const = 0;
    virtual Transform& GetTransformOf() const = 0;
    virtual const std::string& GetObjectName() const = 0;
    // True when the control now belongs to aContainer; false leaves the present container in
    // place.
    virtual bool RequestContainership(Ref<Component> aContainer) = 0;
    virtual bool GotFocus() = 0;
    // Taken by value, so the control and its listeners may edit the event without changing the
    // caller's copy.
    virtual void OnInput(KitPointerEvent aPointer) = 0;
    virtual void SetInputDelegate(KitInputListener aListener) = 0;
    virtual void AddInputDelegate(KitInputListener aListener) = 0;
    virtual void RemoveInputDelegate(const Object* aOwner, const std::string& aName) = 0;
    virtual void SetValueChangedDelegate(KitValueListener aListener) = 0;
    virtual void AddValueChangedDelegate(KitValueListener aListener) = 0;
    virtual void RemoveValueChangedDelegate(const Object* aOwner, const std::string& aName) = 0;
    virtual std::any GetData() const = 0;
    virtual void SetData(std::any aData) = 0;
    virtual bool GetIsDraggable() const = 0;
    virtual void SetIsDraggable(bool aValue) = 0;
    virtual int GetDropMask() const = 0;
    virtual void SetDropMask(int aMask) = 0;
    virtual bool GetIsDragging() const = 0;
    virtual void SetIsDragging(bool aValue) = 0;
    virtual Ref<SceneObject> GetDropTarget() const = 0;
    virtual void SetDropTarget(Ref<SceneObject> aTarget) = 0;
    virtual bool GetDropHandled() const = 0;
    virtual void SetDropHandled(bool aValue) = 0;
    virtual float GetDragOffset() const = 0;
    virtual void SetDragOffset(float aValue) = 0;
    virtual EaseType GetCancelDragEasing() const = 0;
    virtual void SetCancelDragEasing(EaseType aValue) = 0;
    virtual float GetCancelDragDuration() const = 0;
    virtual void SetCancelDragDuration(float aValue) = 0;
    virtual void DragUpdatePosition(KitPointerEvent aPointer) = 0;
    virtual void CancelDrag() = 0;
    virtual void OnKitDragDrop_Internal(KitDragDropParams aParams) = 0;
    virtual void AddDragDropDelegate(KitDragDropListener aListener) = 0;
    virtual void RemoveDragDropDelegate(const Object* aOwner, const std::string& aName) = 0;
    virtual void SetDragDropDelegate(KitDragDropListener aListener) = 0;
    virtual void SetDragDropInternalDelegate(KitDragDropListener aListener) = 0;
    virtual void AddDragDropInternalDelegate(KitDragDropListener aListener) = 0;
    virtual void RemoveDragDropInternalDelegate(const Object* aOwner, const std::string& aName) = 0;
    // Gives only the first internal listener, even if several were added, and null when there is
    // none.
    virtual const KitDragDropListener* GetDragDropInternalDelegate() const = 0;

    // Where the manager hit-tests the control, in world units, and how far in front it
    // is; false when it takes no touches now.
    virtual bool GetHitArea(Rect& aArea, int& aDepth) const = 0;
};

// A sprite-kit control: a widget that implements the control interface with plain state
// and calls its input listeners for every pointer event it is given.
class KitControl : public KitWidget, public IKitControl
{
    ENGINE_CLASS(KitControl)

public:
    bool GetControlIsEnabled() const override { return controlIsEnabled; }
    // Makes KitControl::OnInput drop events. It does not end a drag that is under way, and
    // GetHitArea does not test the flag itself.
    void SetControlIsEnabled(bool aValue) override { controlIsEnabled = aValue; }
    bool GetDetargetOnDisable() const override { return m_detargetOnDisable; }
    void SetDetargetOnDisable(bool aValue) override { m_detargetOnDisable = aValue; }
    IKitControl* GetControl(KitPointerEvent& /*aPointer*/) override { return this; }
    Ref<Component> GetContainer() const override { return m_container; }
    void SetContainer(Ref<Component> aContainer) override { m_container = aContainer; }
    SceneObject& GetGameObject() const override { return GetSceneObject(); }
    Transform& GetTransformOf() const override { return GetTransform(); }
    const std::string& GetObjectName() const override { return GetName(); }
    bool RequestContainership(Ref<Component> aContainer) override;
    bool GotFocus() override { return false; }
    void OnInput(KitPointerEvent aPointer) override;
    void SetInputDelegate(KitInputListener aListener) override { m_input.Set(std::move(aListener)); }
    void AddInputDelegate(KitInputListener aListener) override { m_input.Add(std::move(aListener)); }
    void RemoveInputDelegate(const Object* aOwner, const std::string& aName) override { m_input.Remove(aOwner, aName); }
    void SetValueChangedDelegate(KitValueListener aListener) override { m_valueChanged.Set(std::move(aListener)); }
    void AddValueChangedDelegate(KitValueListener aListener) override { m_valueChanged.Add(std::move(aListener)); }
    void RemoveValueChangedDelegate(const Object* aOwner, const std::string& aName) override
    {
        m_valueChanged.Remove(aOwner, aName);
    }
    // Returns a copy, which is an empty std::any when nothing was stored.
    std::any GetData() const override { return m_data; }
    void SetData(std::any aData) override { m_data = std::move(aData); }
    bool GetIsDraggable() const override { return isDraggable; }
    void SetIsDraggable(bool aValue) override { isDraggable = aValue; }
    int GetDropMask() const override { return dropMask; }
    void SetDropMask(int aMask) override { dropMask = aMask; }
    bool GetIsDragging() const override { return m_isDragging; }
    // Sets the flag without telling listeners and without looking at isDraggable;
    // DragUpdatePosition makes that check, and CancelDrag raises the event.
    void SetIsDragging(bool aValue) override { m_isDragging = aValue; }
    Ref<SceneObject> GetDropTarget() const override { return m_dropTarget; }
    void SetDropTarget(Ref<SceneObject> aTarget) override { m_dropTarget = aTarget; }
    bool GetDropHandled() const override { return m_dropHandled; }
    void SetDropHandled(bool aValue) override { m_dropHandled = aValue; }
    float GetDragOffset() const override { return dragOffset; }
    void SetDragOffset(float aValue) override { dragOffset = aValue; }
    EaseType GetCancelDragEasing() const override { return cancelDragEasing; }
    void SetCancelDragEasing(EaseType aValue) override { cancelDragEasing = aValue; }
    float GetCancelDragDuration() const override { return cancelDragDuration; }
    void SetCancelDragDuration(float aValue) override { cancelDragDuration = aValue; }
    void DragUpdatePosition(KitPointerEvent aPointer) override;
    void CancelDrag() override;
    void OnKitDragDrop_Internal(KitDragDropParams aParams) override;
    void AddDragDropDelegate(KitDragDropListener aListener) override { m_dragDrop.Add(std::move(aListener)); }
    void RemoveDragDropDelegate(const Object* aOwner, const std::string& aName) override
    {
        m_dragDrop.Remove(aOwner, aName);
    }
    void SetDragDropDelegate(KitDragDropListener aListener) override { m_dragDrop.Set(std::move(aListener)); }
    void SetDragDropInternalDelegate(KitDragDropListener aListener) override
    {
        m_dragDropInternal.Set(std::move(aListener));
    }
    void AddDragDropInternalDelegate(KitDragDropListener aListener) override
    {
        m_dragDropInternal.Add(std::move(aListener));
    }
    void RemoveDragDropInternalDelegate(const Object* aOwner, const std::string& aName) override
    {
        m_dragDropInternal.Remove(aOwner, aName);
    }
    const KitDragDropListener* GetDragDropInternalDelegate() const override { return m_dragDropInternal.First(); }
    bool GetHitArea(Rect& aArea, int& aDepth) const override;

    void OnEnable() override;
    void OnDisable() override;

    std::size_t InputDelegateCount() const { return m_input.Count(); }

    // Scales the touch area about its centre.
    Vector3 GetTouchScale() const { return m_touchScale; }
    void SetTouchScale(Vector3 aScale);
    // With the override on, touches use this rectangle (x, y of its bottom left from the
    // object's position, then width and height, in local units) instead of the widget's.
    Vector4 GetOverrideTouchRect() const { return m_overrideTouchRect; }
    void SetOverrideTouchRect(Vector4 aRect);
    bool GetUseOverrideTouchRect() const { return m_useOverrideTouchRect; }
    void SetUseOverrideTouchRect(bool aUse);
    // Touches come through a collider on a child (its own control), not this rectangle.
    bool GetUseCustomCollider() const { return m_useCustomCollider; }
    void SetUseCustomCollider(bool aUse);

    bool controlIsEnabled = true;
    bool isDraggable = false;
    int dropMask = -1;
    float dragOffset = 0.0f;
    EaseType cancelDragEasing = EaseType::EaseOutSine;
    float cancelDragDuration = 0.0f;

protected:
    // The control's own reaction, before its listeners hear of the event.
    virtual void HandleInput(KitPointerEvent& /*aPointer*/) {}
    // Derived classes call this after storing the new value, so listeners that read the control
    // back see the change. They receive the interface pointer and have to cast it if they need the
    // concrete type.
    void RaiseValueChanged() { m_valueChanged.Raise(this); }

private:
    KitListeners<KitPointerEvent&> m_input;
    KitListeners<IKitControl*> m_valueChanged;
    KitListeners<KitDragDropParams&> m_dragDrop;
    // Raised ahead of m_dragDrop by OnKitDragDrop_Internal; CancelDrag does not raise it.
    KitListeners<KitDragDropParams&> m_dragDropInternal;
    // Claimed by the first container that asks, and open to a new claim once that object is gone.
    Ref<Component> m_container;
    std::any m_data;
    Ref<SceneObject> m_dropTarget;
    // Only x and y count, and GetHitArea takes their absolute values, so -1 gives the same area as
    // 1.
    Vector3 m_touchScale{1.0f, 1.0f, 1.0f};
    // x and y are the offset, z the width and w the height. For an object at (100, 50) with scale
    // 2, the rectangle (-10, -10, 20, 20) starts at (80, 30) and is 40 by 40.
    Vector4 m_overrideTouchRect;
    bool m_useOverrideTouchRect = false;
    // Takes precedence over the override rectangle: GetHitArea returns false before looking at it.
    bool m_useCustomCollider = false;
    bool m_detargetOnDisable = false;
    // Separate from isDraggable, which only permits a drag; this says that one is under way.
    bool m_isDragging = false;
    bool m_dropHandled = false;
};

} // namespace engine
