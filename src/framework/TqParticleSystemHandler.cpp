/*
 * Registers the handler for animation events and decides once, on waking, whether it stays active
 * at the current effects quality.
 */
#include "framework/TqParticleSystemHandler.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqQualitySettings.h"

namespace Tq_GameplayFramework::AnimationComponent
{

ENGINE_REGISTER_CLASS(TqParticleSystemHandler);

const engine::ClassInfo& TqParticleSystemHandler::StaticClass()
{
    // The field list comes from a shared template, so it is not repeated here.
    static const engine::ClassInfo info = DescribeParticleFields<TqParticleSystemHandler>(
                                              engine::ClassBuilder<TqParticleSystemHandler, engine::Component>(
                                                  "Tq_GameplayFramework.AnimationComponent.TqParticleSystemHandler"))
                                              .Build();
    return info;
}

void TqParticleSystemHandler::Awake()
{
    // Quality is read at this moment only; a later change does not reach a handler already awake.
    SwitchOffWhenEffectsLow(TqQualitySettings::effectsQuality <= eQualityLevel::Low);
}

} // namespace Tq_GameplayFramework::AnimationComponent
