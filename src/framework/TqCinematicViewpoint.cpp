/*
 * Supplies the class-specific steps of a clip-driven viewpoint whose main logic sits in the base
 * template. Going active first makes sure there is a transform to follow and then hands over to
 * the base, whose view info is returned unchanged. Ending the cinematic passes the inherited
 * viewers to the base's link step.
 */
#include "framework/TqCinematicViewpoint.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include "foundation/TqBaseField.h"
#include "framework/TqCameraManager.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqCinematicViewpoint);

const engine::ClassInfo& TqCinematicViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCinematicViewpoint, TqCameraViewpoint>("Tq_GameplayFramework.TqCinematicViewpoint")
            .SerializeField("m_transformHandle",
                            TqShared::BaseField<TqCinematicViewpoint>(&TqCinematicViewpoint::m_transformHandle),
                            engine::Visibility::Protected)
            .NonSerialized("m_animation", TqShared::BaseField<TqCinematicViewpoint>(&TqCinematicViewpoint::m_animation),
                           engine::Visibility::Protected)
            .NonSerialized("m_isLastCinematicViewpoint",
                           TqShared::BaseField<TqCinematicViewpoint>(&TqCinematicViewpoint::m_isLastCinematicViewpoint),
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
    // Must run before the base call, so that the handle is already set there. The fallback is
    // written to the field itself, so later activations find it set and keep it.
    if (!m_transformHandle)
    {
        m_transformHandle = &GetTransform();
    }
    return TqClipCinematicViewpointOf::OnBecomeActive();
}

void TqCinematicViewpoint::EndCinematic()
{
    EndCinematicLink(viewers);
}

} // namespace Tq_GameplayFramework
