#include "framework/TqCinematicViewpoint.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqCinematicViewpoint);

TqCinematicViewpoint::CinematicViewpointDelegate TqCinematicViewpoint::OnLastCinematicViewpointEnd;

const engine::ClassInfo& TqCinematicViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCinematicViewpoint, TqCameraViewpoint>("Tq_GameplayFramework.TqCinematicViewpoint")
            .SerializeField("m_transformHandle", &TqCinematicViewpoint::m_transformHandle,
                            engine::Visibility::Protected)
            .NonSerialized("m_animation", &TqCinematicViewpoint::m_animation, engine::Visibility::Protected)
            .NonSerialized("m_isLastCinematicViewpoint", &TqCinematicViewpoint::m_isLastCinematicViewpoint,
                           engine::Visibility::Protected)
            .Build();
    return info;
}

void TqCinematicViewpoint::OnStartView(TqCameraManager* /*aViewer*/)
{
    engine::Log::Info("started viewing " + GetSceneObject().GetName(), this);
}

TqCameraViewpointInfo TqCinematicViewpoint::OnBecomeActive()
{
    if (!m_transformHandle)
    {
        m_transformHandle = &GetTransform();
    }
    m_animation = GetComponent<engine::Animation>();
    if (engine::Animation* animation = m_animation.Get())
    {
        animation->Rewind();
        animation->Play();
    }
    return UpdateViewInfo();
}

void TqCinematicViewpoint::OnBecomeInactive()
{
    if (engine::Animation* animation = m_animation.Get())
    {
        animation->Stop();
    }
}

TqCameraViewpointInfo TqCinematicViewpoint::UpdateViewInfo()
{
    if (!IsClipPlaying())
    {
        EndCinematic();
    }
    const engine::Transform* handle = m_transformHandle ? m_transformHandle.Get() : &GetTransform();
    return TqCameraViewpointInfo(handle->GetPosition(), handle->GetRotation(), baseFieldOfView);
}

void TqCinematicViewpoint::EndCinematic()
{
    if (m_isLastCinematicViewpoint)
    {
        if (OnLastCinematicViewpointEnd.HasListeners())
        {
            OnLastCinematicViewpointEnd.Raise();
        }
        return;
    }
    // Moving a viewer on ends this viewpoint's view and changes the list.
    const std::vector<engine::Ref<TqCameraManager>> current = viewers;
    for (const engine::Ref<TqCameraManager>& viewer : current)
    {
        if (TqCameraManager* manager = viewer.Get())
        {
            manager->GoToNextViewpoint();
        }
    }
}

// A viewpoint without a clip has nothing to show and ends at once.
bool TqCinematicViewpoint::IsClipPlaying() const
{
    const engine::Animation* animation = m_animation.Get();
    return animation && animation->IsPlaying();
}

} // namespace Tq_GameplayFramework
