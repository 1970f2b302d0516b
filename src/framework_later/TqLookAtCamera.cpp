/*
 * Turns the object toward a camera just before it is drawn, changing its own transform in place.
 * The main camera is looked up whenever m_camera is empty and then kept there for later calls.
 * Facing is applied first, then the optional flattening to yaw, then the optional x mirror.
 */
#include "framework_later/TqLookAtCamera.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace TqGameplay
{

namespace
{

// Zero counts as positive, so the result is -1 or 1 and two signs can be compared with ==.
float Sign(float aValue)
{
    return aValue < 0.0f ? -1.0f : 1.0f;
}

} // namespace

const engine::ClassInfo& TqLookAtCamera::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqLookAtCamera, engine::Component>("TqGameplay.TqLookAtCamera")
            .Field("m_horizontalAlign", &TqLookAtCamera::m_horizontalAlign)
            .Field("m_adjustToXScale", &TqLookAtCamera::m_adjustToXScale)
            .Field("m_camera", &TqLookAtCamera::m_camera)
            .Build();
    return info;
}

void TqLookAtCamera::OnWillRenderObject()
{
    if (!m_camera.Get())
    {
        m_camera = engine::Camera::Main();
    }
    const engine::Camera* camera = m_camera.Get();
    if (!camera)
    {
        return;
    }
    engine::Transform& transform = GetTransform();
    transform.SetForward((camera->GetTransform().GetPosition() - transform.GetPosition()).Normalized());
    if (m_horizontalAlign)
    {
        transform.SetLocalEulerAngles(engine::Vector3(0.0f, transform.GetLocalEulerAngles().y, 0.0f));
    }
    const engine::Transform* parent = transform.GetParent();
    if (m_adjustToXScale && parent)
    {
        engine::Vector3 scale = transform.GetLocalScale();
        const float parentSign = Sign(parent->GetLocalScale().x);
        // The two signs are kept opposite: with parent x -1 and own x -1, own x becomes 1. On the
        // next call the signs differ, so the scale is left alone.
        if (Sign(scale.x) == parentSign)
        {
            scale.x = -parentSign;
            transform.SetLocalScale(scale);
        }
    }
}

} // namespace TqGameplay
