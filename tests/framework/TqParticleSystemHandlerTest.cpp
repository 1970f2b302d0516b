/*
 * Builds a particle rig under a chosen effects quality and checks whether its handler stays
 * enabled and whether the rig's effect plays once the world has stepped. The quality is a static
 * field shared by the whole program, so it is written before the rig is made and put back to Low
 * after each test.
 */
#include "framework/TqParticleSystemHandler.h"

#include "framework/TqQualitySettings.h"
#include "support/ParticleRig.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;
using Tq_GameplayFramework::AnimationComponent::TqParticleSystemHandler;

namespace
{

using Rig = test::ParticleRig<TqParticleSystemHandler>;

Rig MakeRig(eQualityLevel aEffectsQuality)
{
    // Has to come before the rig: the tests read IsEnabled straight after construction, with no
    // step in between, so the handler has already decided by then.
    TqQualitySettings::effectsQuality = aEffectsQuality;
    return Rig();
}

class TqParticleSystemHandlerTest : public ::testing::Test
{
protected:
    void TearDown() override { TqQualitySettings::effectsQuality = eQualityLevel::Low; }

    test::TestWorld world;
};

} // namespace

TEST_F(TqParticleSystemHandlerTest, AnimationEventPlaysTheEffects)
{
    const Rig rig = MakeRig(eQualityLevel::Med);
    EXPECT_TRUE(rig.handler->IsEnabled());
    world.Step();
    EXPECT_TRUE(rig.effect->IsPlaying());
}

TEST_F(TqParticleSystemHandlerTest, LowEffectsQualityForgetsTheEffectsAndDisables)
{
    for (eQualityLevel level : {eQualityLevel::Low, eQualityLevel::Min})
    {
        const Rig rig = MakeRig(level);
        EXPECT_FALSE(rig.handler->IsEnabled());
        EXPECT_TRUE(rig.handler->m_arParticleSystems.empty());
        world.Step();
        EXPECT_FALSE(rig.effect->IsPlaying());
    }
}
