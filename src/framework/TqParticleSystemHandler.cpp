#include "framework/TqParticleSystemHandler.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqQualitySettings.h"

namespace Tq_GameplayFramework::AnimationComponent
{

ENGINE_REGISTER_CLASS(TqParticleSystemHandler);

const engine::ClassInfo& TqParticleSystemHandler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqParticleSystemHandler, engine::Component>(
            "Tq_GameplayFramework.AnimationComponent.TqParticleSystemHandler")
            .Field("m_arParticleSystems", &TqParticleSystemHandler::m_arParticleSystems)
            .Method("Play", &TqParticleSystemHandler::Play)
            .Build();
    return info;
}

void TqParticleSystemHandler::Awake()
{
    if (TqQualitySettings::effectsQuality <= eQualityLevel::Low)
    {
        m_arParticleSystems.clear();
        SetEnabled(false);
    }
}

void TqParticleSystemHandler::Play()
{
    for (const engine::Ref<engine::ParticleSystem>& system : m_arParticleSystems)
    {
        if (engine::ParticleSystem* particles = system.Get())
        {
            particles->Play();
        }
    }
}

} // namespace Tq_GameplayFramework::AnimationComponent
