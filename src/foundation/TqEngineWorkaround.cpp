/*
 * Patches a running scene at the moment a workaround object is constructed. The subclass
 * constructor calls Apply, which asks the subclass for its state and runs its patch only when that
 * is Active. Two patches change or destroy what they find and are done; the particle one attaches
 * a component that goes on switching its renderer from LateUpdate. The pass is not repeated for
 * objects created later.
 */
#include "foundation/TqEngineWorkaround.h"

#include "engine/audio/AudioReverbZone.h"
#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <exception>

ENGINE_REGISTER_CLASS(TqNoParticlesErrorWorkaroundComponent);

namespace
{

void SetRendererOn(engine::Component& aComponent, bool aOn)
{
    if (auto* renderer = aComponent.GetSceneObject().GetComponent<engine::ParticleSystemRenderer>())
    {
        renderer->SetEnabled(aOn);
    }
}

} // namespace

void TqEngineWorkaround::Apply()
{
    try
    {
        // This virtual call reaches the subclass because Apply runs in the body of its
        // constructor; from the base constructor it would hit a pure virtual.
        switch (GetEngineWorkaroundState())
        {
            case eWorkaroundState::Active:
                engine::Log::Info("<color=red>TqEngineWorkaround</color> Applying workaround ...");
                PerformWorkaround();
                break;
            case eWorkaroundState::Disabled:
                engine::Log::Info("<color=green>TqEngineWorkaround</color> Skipping workaround ...");
                break;
            case eWorkaroundState::Obsolete:
                engine::Log::Info("<color=yellow>TqEngineWorkaround</color> is obsolete. Please remove this workaround "
                                  "or change the engine version check if it is still needed.");
                break;
        }
    }
    catch (const std::exception& error)
    {
        // Objects patched before the throw stay patched, and an exception not derived from
        // std::exception still leaves Apply.
        engine::Log::Error(std::string("Workaround exception:") + error.what());
    }
}

void TqNoParticlesErrorWorkaround::PerformWorkaround()
{
    for (engine::ParticleSystemRenderer* renderer : engine::FindObjectsOfType<engine::ParticleSystemRenderer>())
    {
        engine::SceneObject& object = renderer->GetSceneObject();
        // Keeps a second pass from adding another switch to the same object.
        if (object.GetComponent<TqNoParticlesErrorWorkaroundComponent>() == nullptr)
        {
            object.AddComponent<TqNoParticlesErrorWorkaroundComponent>();
        }
    }
}

void TqTVOSReverbZoneWorkaround::PerformWorkaround()
{
    for (engine::AudioReverbZone* zone : engine::FindObjectsOfType<engine::AudioReverbZone>())
    {
        // The name is read first, as the whole scene object goes with the zone, its other
        // components included.
        engine::Log::Info("Destroying reverb zone:" + zone->GetSceneObject().GetName());
        engine::DestroyImmediate(&zone->GetSceneObject());
    }
}

void TqLightProbeCrashWorkaround::PerformWorkaround()
{
    for (engine::SkinnedMeshRenderer* renderer : engine::FindObjectsOfType<engine::SkinnedMeshRenderer>())
    {
        renderer->useLightProbes = false;
    }
}

const engine::ClassInfo& TqNoParticlesErrorWorkaroundComponent::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqNoParticlesErrorWorkaroundComponent, engine::Component>(
            "TqNoParticlesErrorWorkaroundComponent")
            .Build();
    return info;
}

void TqNoParticlesErrorWorkaroundComponent::Awake()
{
    // Off until the first LateUpdate has a particle count to go by.
    SetRendererOn(*this, false);
}

void TqNoParticlesErrorWorkaroundComponent::LateUpdate()
{
    const auto* system = GetSceneObject().GetComponent<engine::ParticleSystem>();
    // A missing particle system counts as empty, so the renderer stays off.
    SetRendererOn(*this, system != nullptr && system->GetParticleCount() > 0);
}
