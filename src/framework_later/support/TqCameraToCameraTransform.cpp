#include "framework_later/support/TqCameraToCameraTransform.h"

#include "engine/math/Ray.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TqGameplay::Support
{

const engine::ClassInfo& TqCameraToCameraTransform::StaticClass()
{
    using Self = TqCameraToCameraTransform;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, TqFrameworkBehaviour>("TqGameplay.Support.TqCameraToCameraTransform")
            .FullNameOnly()
            .Field("m_cameraFromSceneObjectNames", &Self::m_cameraFromSceneObjectNames)
            .Field("m_cameraFrom", &Self::m_cameraFrom)
            .Field("m_cameraTo", &Self::m_cameraTo)
            .Field("m_distanceFromTo", &Self::m_distanceFromTo)
            .Field("m_overrideYPosition", &Self::m_overrideYPosition)
            .Field("m_adjustScale", &Self::m_adjustScale)
            .Field("m_defaultScale", &Self::m_defaultScale)
            .Method("OnUICreated", &Self::OnUICreated)
            .Method("OnUIResize", &Self::OnUIResize)
            .Build();
    return info;
}

void TqCameraToCameraTransform::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
}

void TqCameraToCameraTransform::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
}

void TqCameraToCameraTransform::Start()
{
    TryInit();
}

void TqCameraToCameraTransform::OnUICreated()
{
    TryInit();
}

void TqCameraToCameraTransform::TryInit()
{
    if (!m_transformHandles.empty())
    {
        return;
    }
    std::vector<engine::Ref<engine::Transform>> handles;
    for (const std::string& name : m_cameraFromSceneObjectNames)
    {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        if (!object)
        {
            return;
        }
        handles.emplace_back(&object->GetTransform());
    }
    m_transformHandles = std::move(handles);
}

void TqCameraToCameraTransform::OnUIResize(const std::any& aArgument)
{
    TryInit();
    const engine::Camera* from = m_cameraFrom.Get();
    const engine::Camera* to = m_cameraTo.Get();
    const auto* list = std::any_cast<std::vector<std::any>>(&aArgument);
    const std::any* first = list ? (list->empty() ? nullptr : &list->front()) : &aArgument;
    const auto* scale = first ? std::any_cast<engine::Vector3>(first) : nullptr;
    // Without named objects there is no mean position to follow.
    if (m_transformHandles.empty() || !from || !to || !scale)
    {
        return;
    }
    engine::Vector3 sum;
    for (const engine::Ref<engine::Transform>& handle : m_transformHandles)
    {
        if (const engine::Transform* transform = handle.Get())
        {
            sum = sum + transform->GetPosition();
        }
    }
    const engine::Vector3 mean = sum / static_cast<float>(m_transformHandles.size()) * scale->x;
    const engine::Ray ray = to->ScreenPointToRay(from->WorldToScreenPoint(mean));
    const engine::Vector3 target = ray.Origin() + ray.Direction() * m_distanceFromTo;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(m_overrideYPosition ? target
                                              : engine::Vector3(target.x, transform.GetPosition().y, target.z));
    const bool rescale = m_adjustScale && scale->x != 0.0f && scale->y != 0.0f && scale->z != 0.0f;
    transform.SetLocalScale(
        rescale ? engine::Vector3(m_defaultScale / scale->x, m_defaultScale / scale->y, m_defaultScale / scale->z)
                : engine::Vector3(m_defaultScale, m_defaultScale, m_defaultScale));
}

} // namespace TqGameplay::Support
