/*
 * Implements the shared behaviour of controls: passing on input, tracking whether a drag is under
 * way, and reporting the rectangle in which touches count. The control joins the hit index while
 * it is enabled and leaves it when disabled. Setters that alter the touch rectangle finish with
 * AreaChanged, and reflection reaches those values as properties, through the same setters.
 */
#include "engine/ui/KitControl.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitHitIndex.h"

#include <cmath>

namespace engine
{

ENGINE_REGISTER_CLASS(KitControl);

const ClassInfo& KitControl::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<KitControl, KitWidget>("Engine.KitControl")
            .Field("controlIsEnabled", &KitControl::controlIsEnabled)
            .Field("isDraggable", &KitControl::isDraggable)
            .Field("dropMask", &KitControl::dropMask)
            .Field("dragOffset", &KitControl::dragOffset)
            .Field("cancelDragEasing", &KitControl::cancelDragEasing)
            .Field("cancelDragDuration", &KitControl::cancelDragDuration)
            .Property("touchScale", &KitControl::GetTouchScale, &KitControl::SetTouchScale)
            .Property("overrideTouchRect", &KitControl::GetOverrideTouchRect, &KitControl::SetOverrideTouchRect)
            .Property("useOverrideTouchRect", &KitControl::GetUseOverrideTouchRect,
                      &KitControl::SetUseOverrideTouchRect)
            .Property("useCustomCollider", &KitControl::GetUseCustomCollider, &KitControl::SetUseCustomCollider)
            .Build();
    return info;
}

bool KitControl::RequestContainership(Ref<Component> aContainer)
{
    // The first container to ask keeps the control: another one is refused, while the same one may
    // ask again. SetContainer skips this check.
    if (m_container && m_container.Get() != aContainer.Get())
    {
        return false;
    }
    m_container = aContainer;
    return true;
}

void KitControl::OnInput(KitPointerEvent aPointer)
{
    if (!controlIsEnabled)
    {
        return;
    }
    HandleInput(aPointer);
    // Listeners get the event as HandleInput left it, since both work on the same local copy.
    m_input.Raise(aPointer);
}

void KitControl::DragUpdatePosition(KitPointerEvent /*aPointer*/)
{
    if (isDraggable)
    {
        m_isDragging = true;
    }
}

void KitControl::CancelDrag()
{
    if (!m_isDragging)
    {
        return;
    }
    // Cleared before the event is raised, so a listener that calls CancelDrag again returns at
    // once instead of recursing.
    m_isDragging = false;
    KitDragDropParams params;
    params.kind = KitDragDropKind::Cancelled;
    params.dragObj = &GetSceneObject();
    m_dragDrop.Raise(params);
}

void KitControl::OnKitDragDrop_Internal(KitDragDropParams aParams)
{
    // Internal listeners come first and share aParams with the public ones, which therefore see
    // any edits.
    m_dragDropInternal.Raise(aParams);
    m_dragDrop.Raise(aParams);
}

bool KitControl::GetHitArea(Rect& aArea, int& aDepth) const
{
    if (!IsShown() || m_useCustomCollider)
    {
        return false;
    }
    Rect area = WorldRect();
    if (m_useOverrideTouchRect)
    {
        const Vector3 position = GetTransform().GetPosition();
        const Vector3 scale = GetTransform().GetLossyScale();
        const Vector4& rect = m_overrideTouchRect;
        area = Rect(position.x + rect.x * scale.x, position.y + rect.y * scale.y, rect.z * std::abs(scale.x),
                    rect.w * std::abs(scale.y));
    }
    const Vector2 centre = area.Center();
    // Grows or shrinks the area about its centre: a width of 100 with a touch scale of 1.5 becomes
    // 150, 25 more on each side.
    const float w = area.width * std::abs(m_touchScale.x);
    const float h = area.height * std::abs(m_touchScale.y);
    aArea = Rect(centre.x - w / 2.0f, centre.y - h / 2.0f, w, h);
    aDepth = GetDepth();
    return true;
}

void KitControl::OnEnable()
{
    // Must stay paired with the Leave in OnDisable.
    KitHitIndex::Join(*this, *this, true);
}

void KitControl::OnDisable()
{
    KitHitIndex::Leave(*this);
}

void KitControl::SetTouchScale(Vector3 aScale)
{
    m_touchScale = aScale;
    AreaChanged();
}

void KitControl::SetOverrideTouchRect(Vector4 aRect)
{
    m_overrideTouchRect = aRect;
    AreaChanged();
}

void KitControl::SetUseOverrideTouchRect(bool aUse)
{
    m_useOverrideTouchRect = aUse;
    AreaChanged();
}

void KitControl::SetUseCustomCollider(bool aUse)
{
    m_useCustomCollider = aUse;
    AreaChanged();
}

} // namespace engine
