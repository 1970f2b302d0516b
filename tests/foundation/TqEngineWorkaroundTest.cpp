#include "foundation/TqEngineWorkaround.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using engine::SceneObject;

class ThrowingWorkaround : public TqEngineWorkaround
{
public:
    ThrowingWorkaround() { Apply(); }

protected:
    void PerformWorkaround() override { throw std::runtime_error("patch failed"); }
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Active; }
};

TEST(TqEngineWorkaroundTest, AnObsoleteWorkaroundOnlySaysSo)
{
    test::TestWorld world;
    TqLightProbeCrashWorkaround();
    EXPECT_TRUE(world.Logs().Contains("<color=yellow>TqEngineWorkaround</color> is obsolete."));
}

TEST(TqEngineWorkaroundTest, AThrowingPatchIsLoggedAndConstructionReturns)
{
    test::TestWorld world;
    ThrowingWorkaround();
    EXPECT_TRUE(world.Logs().Contains("<color=red>TqEngineWorkaround</color> Applying workaround ..."));
    EXPECT_TRUE(world.Logs().Contains("Workaround exception:patch failed"));
}

TEST(TqEngineWorkaroundTest, TheParticleSwitchFollowsLiveParticles)
{
    test::TestWorld world;
    SceneObject* effect = SceneObject::Create("snow");
    auto* system = effect->AddComponent<engine::ParticleSystem>();
    auto* renderer = effect->AddComponent<engine::ParticleSystemRenderer>();
    effect->AddComponent<TqNoParticlesErrorWorkaroundComponent>();
    EXPECT_FALSE(renderer->IsEnabled());
    world.Step();
    EXPECT_FALSE(renderer->IsEnabled());
    system->SetParticleCount(3);
    world.Step();
    EXPECT_TRUE(renderer->IsEnabled());
}

} // namespace
