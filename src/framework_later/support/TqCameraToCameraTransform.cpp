/*
 * Moves this object, on each resize event, to where the mean position of the named objects leads
 * through Place. TryInit turns the names into handles once; Start, OnUICreated and OnUIResize all
 * call it, so objects that appear late are still found by a later call.
 */
#include "framework_later/support/TqCameraToCameraTransform.h"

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
        AddFields(engine::ClassBuilder<Self, TqFrameworkBehaviour>("TqGameplay.Support.TqCameraToCameraTransform")
                      .FullNameOnly()
                      .Field("m_cameraFromSceneObjectNames", &Self::m_cameraFromSceneObjectNames))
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
    // A filled list means the search has succeeded, and the names are not looked up again after
    // that.
    if (!m_transformHandles.empty())
    {
        return;
    }
    // Collected in a local list and moved over only when complete, so OnUIResize never averages
    // over part of the names.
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
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A bare
    // Vector3 and a list that starts with one both yield a scale; an empty list or another type
    // leaves it null, and the object stays where it is.
    const auto* list = std::any_cast<std::vector<std::any>>(&aArgument);
    const std::any* first = list ? (list->empty() ? nullptr : &list->front()) : &aArgument;
    const auto* scale = first ? std::any_cast<engine::Vector3>(first) : nullptr;
    // Without named objects there is no mean position to follow.
    if (m_transformHandles.empty() || !scale)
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
    Place(GetTransform(), sum / static_cast<float>(m_transformHandles.size()), *scale);
}

} // namespace TqGameplay::Support
