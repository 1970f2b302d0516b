#include "framework_later/TqParticleSystemHandler.h"

#include "framework_later/TqQualitySettings.h"
#include "support/ParticleRig.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using TqGameplay::eQualityLevel;
using TqGameplay::TqQualitySettings;
using TqGameplay::AnimationComponent::TqParticleSystemHandler;

class LaterParticleSystemHandler : public ::testing::Test
{
protected:
    void TearDown() override { TqQualitySettings::table.effectsQuality = eQualityLevel::Low; }

    test::TestWorld world;
};

} // namespace

// Med or higher keeps the effects: the animation event plays them. Low or lower forgets
// them and switches the handler off, so the event plays nothing.
TEST_F(LaterParticleSystemHandler, PlaysOnTheAnimationEventOnlyAboveLowEffectsQuality)
{
    struct Case
    {
        eQualityLevel effects;
        bool plays;
    };
    for (const Case& each : {Case{eQualityLevel::Min, false}, Case{eQualityLevel::Low, false},
                             Case{eQualityLevel::Med, true}, Case{eQualityLevel::Ultra, true}})
    {
        SCOPED_TRACE(static_cast<int>(each.effects));
        TqQualitySettings::table.effectsQuality = each.effects;
        const test::ParticleRig<TqParticleSystemHandler> rig;
        EXPECT_EQ(rig.handler->IsEnabled(), each.plays);
        EXPECT_EQ(rig.handler->m_arParticleSystems.empty(), !each.plays);
        world.Step();
        EXPECT_EQ(rig.effect->IsPlaying(), each.plays);
    }
}
