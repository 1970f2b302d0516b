/*
 * Registers the component with its particle fields and, in Awake, tells the base whether the
 * effects quality of the device is low.
 */
#include "framework_later/TqParticleSystemHandler.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqQualitySettings.h"

namespace TqGameplay::AnimationComponent
{

ENGINE_REGISTER_CLASS(TqParticleSystemHandler);

const engine::ClassInfo& TqParticleSystemHandler::StaticClass()
{
    // The helper adds the particle fields to a builder made for this class, so they are registered
    // under this type. The result is built on the first call and reused.
    static const engine::ClassInfo info = DescribeParticleFields<TqParticleSystemHandler>(
                                              engine::ClassBuilder<TqParticleSystemHandler, engine::Component>(
                                                  "TqGameplay.AnimationComponent.TqParticleSystemHandler")
                                                  .FullNameOnly())
                                              .Build();
    return info;
}

void TqParticleSystemHandler::Awake()
{
    // Low and any level ordered below it give true.
    SwitchOffWhenEffectsLow(TqQualitySettings::EffectsQuality() <= eQualityLevel::Low);
}

} // namespace TqGameplay::AnimationComponent
