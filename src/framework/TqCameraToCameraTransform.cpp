/*
 * Averages the positions of a named group of UI objects and passes that point to Place, with this
 * object's transform and the UI's scale. Start, OnUICreated and OnUIResize all go through TryInit,
 * which repeats the lookup until one attempt finds every name and then keeps the handles. Only
 * OnUIResize places the object, and only once the lookup has succeeded.
 */
#include "framework/TqCameraToCameraTransform.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitWidget.h"

ENGINE_REGISTER_CLASS(Tq_GameplayFramework::Support::TqCameraToCameraTransform);

namespace Tq_GameplayFramework::Support
{

const engine::ClassInfo& TqCameraToCameraTransform::StaticClass()
{
    using Self = TqCameraToCameraTransform;
    static const engine::ClassInfo info =
        AddFields(
            engine::ClassBuilder<Self, TqFrameworkBehaviour>("Tq_GameplayFramework.Support.TqCameraToCameraTransform")
                .Field("m_cameraFromGameobjectNames", &Self::m_cameraFromGameobjectNames))
            .Method("OnUICreated", &Self::OnUICreated)
            .Method("OnUIResize", &Self::OnUIResize)
            .Build();
    return info;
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
    if (m_isFound)
    {
        return;
    }
    m_transformHandles.clear();
    for (const std::string& name : m_cameraFromGameobjectNames)
    {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        if (object == nullptr)
        {
            m_transformHandles.clear();
            return;
        }
        m_transformHandles.emplace_back(&object->GetTransform());
    }
    // Set only after every name was found, so later calls do not search again. An empty name list
    // also gets here, with no handles.
    m_isFound = true;
}

void TqCameraToCameraTransform::OnUIResize(const FrameworkEventArgs& aArgument)
{
    TryInit();
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so such an event is ignored.
    const engine::Vector3* scale = aArgument.empty() ? nullptr : std::any_cast<engine::Vector3>(&aArgument.front());
    // The test for no handles also keeps the divisor below from being zero.
    if (!m_isFound || m_transformHandles.empty() || scale == nullptr)
    {
        return;
    }
    engine::Vector3 centre = engine::Vector3::Zero();
    for (const engine::Ref<engine::Transform>& handle : m_transformHandles)
    {
        if (const engine::Transform* transform = handle.Get())
        {
            // A sprite is seen around its rectangle's middle, wherever its pivot puts the object.
            const auto* sprite = transform->GetSceneObject().GetComponent<engine::KitSprite>();
            centre = centre + (sprite != nullptr ? sprite->CenterPoint() : transform->GetPosition());
        }
    }
    Place(GetTransform(), centre / static_cast<float>(m_transformHandles.size()), *scale);
}

} // namespace Tq_GameplayFramework::Support
