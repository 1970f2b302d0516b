#include "framework/TqParticleSystemHandler.h"

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqQualitySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;
using Tq_GameplayFramework::AnimationComponent::TqParticleSystemHandler;

namespace
{

struct Rig
{
    engine::ParticleSystem* effect = nullptr;
    TqParticleSystemHandler* handler = nullptr;
};

// A handler with one effect that does not play by itself, woken at the given quality, and
// a clip whose event calls Play at 0.01 s.
Rig MakeRig(eQualityLevel aEffectsQuality)
{
    TqQualitySettings::effectsQuality = aEffectsQuality;
    engine::SceneObject* object = engine::SceneObject::Create("Rider");
    object->SetActive(false);
    Rig rig;
    rig.effect = object->AddComponent<engine::ParticleSystem>();
    rig.effect->main.playOnAwake = false;
    rig.handler = object->AddComponent<TqParticleSystemHandler>();
    rig.handler->m_arParticleSystems = {rig.effect};
    auto* animation = object->AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.name = "Land";
    clip.length = 1.0f;
    clip.events.push_back({0.01f, "Play", {}, 0.0f, 0});
    animation->clips = {clip};
    animation->clip = "Land";
    object->SetActive(true);
    return rig;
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
