/*
 * Declares a type that is both a scene component and an IKitControl, which is why code holding an
 * IKitControl pointer can treat a child touch area like the real control. Its single field serves
 * error reporting; values read or written through the forwarding overrides live in the parent's
 * control. OnEnable and OnDisable bracket the time in which GetHitArea takes part in hit-testing.
 */
#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/KitControl.h"

// Lets a control take touches through a child: the child's own widget is the touch area
// and every control member forwards to the control on the parent object, looked up on
// each call. The child keeps its own object, transform and name.
class UIChildCollider : public engine::Component, public engine::IKitControl
{
    ENGINE_CLASS(UIChildCollider)

public:
    // The parent object's control, or null (a layout error, logged once).
    engine::IKitControl* GetParentObject() const;

    // Getters fall back to a fixed value when no parent control exists, so false here does not
    // prove that a parent answered.
    bool GetControlIsEnabled() const override;
    void SetControlIsEnabled(bool aValue) override;
    bool GetDetargetOnDisable() const override;
    void SetDetargetOnDisable(bool aValue) override;
    engine::IKitControl* GetControl(engine::KitPointerEvent& aPointer) override;
    engine::Ref<engine::Component> GetContainer() const override;
    void SetContainer(engine::Ref<engine::Component> aContainer) override;
    // This and the next two overrides do not forward, so they answer even when no parent control
    // exists.
    engine::SceneObject& GetGameObject() const override { return GetSceneObject(); }
    engine::Transform& GetTransformOf() const override { return GetTransform(); }
    const std::string& GetObjectName() const override { return GetName(); }
    bool RequestContainership(engine::Ref<engine::Component> aContainer) override;
    bool GotFocus() override;
    void OnInput(engine::KitPointerEvent aPointer) override;
    // Taken by value so that the implementation can move it into the parent's control.
    void SetInputDelegate(engine::KitInputListener aListener) override;
    void AddInputDelegate(engine::KitInputListener aListener) override;
    void RemoveInputDelegate(const engine::Object* aOwner, const std::string& aName) override;
    void SetValueChangedDelegate(engine::KitValueListener aListener) override;
    void AddValueChangedDelegate(engine::KitValueListener aListener) override;
    void RemoveValueChangedDelegate(const engine::Object* aOwner, const std::string& aName) override;
    std::any GetData() const override;
    void SetData(std::any aData) override;
    bool GetIsDraggable() const override;
    void SetIsDraggable(bool aValue) override;
    int GetDropMask() const override;
    void SetDropMask(int aMask) override;
    bool GetIsDragging() const override;
    void SetIsDragging(bool aValue) override;
    engine::Ref<engine::SceneObject> GetDropTarget() const override;
    void SetDropTarget(engine::Ref<engine::SceneObject> aTarget) override;
    bool GetDropHandled() const override;
    void SetDropHandled(bool aValue) override;
    float GetDragOffset() const override;
    void SetDragOffset(float aValue) override;
    engine::EaseType GetCancelDragEasing() const override;
    void SetCancelDragEasing(engine::EaseType aValue) override;
    float GetCancelDragDuration() const override;
    void SetCancelDragDuration(float aValue) override;
    void DragUpdatePosition(engine::KitPointerEvent aPointer) override;
    void CancelDrag() override;
    void OnKitDragDrop_Internal(engine::KitDragDropParams aParams) override;
    void AddDragDropDelegate(engine::KitDragDropListener aListener) override;
    void RemoveDragDropDelegate(const engine::Object* aOwner, const std::string& aName) override;
    void SetDragDropDelegate(engine::KitDragDropListener aListener) override;
    void SetDragDropInternalDelegate(engine::KitDragDropListener aListener) override;
    void AddDragDropInternalDelegate(engine::KitDragDropListener aListener) override;
    void RemoveDragDropInternalDelegate(const engine::Object* aOwner, const std::string& aName) override;
    // Null when there is no parent control, so callers must test it.
    const engine::KitDragDropListener* GetDragDropInternalDelegate() const override;
    bool GetHitArea(engine::Rect& aArea, int& aDepth) const override;

    // A subclass that overrides one of these has to call this version, or the hit index gets a
    // Join without its Leave.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Mutable so that const getters can set it through GetParentObject. It belongs to the
    // component and not to the parent: once set, moving the child to a second parent without a
    // control logs nothing more.
    mutable bool m_reportedMissing = false;
};
