#include "foundation/TqEngineWorkaround.h"

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "foundation/TqPreloadedManager.h"
#include "framework/TqGame.h"
#include "framework/TqWorldInfo.h"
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

TEST(TqEngineWorkaroundTest, TheMultiplayerWorkaroundOnlySaysItIsSkipped)
{
    test::TestWorld world;
    SceneObject* button = SceneObject::Create("MULTIPLAYER");
    TqMultiplayerCrashWorkaround();
    EXPECT_TRUE(world.Logs().Contains("<color=green>TqEngineWorkaround</color> Skipping workaround ..."));
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_FALSE(TqMultiplayerCrashWorkaround::s_bDidRun);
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

struct LiveRun
{
    Tq_GameplayFramework::TqGame* game = nullptr;

    LiveRun()
    {
        game = SceneObject::Create("rules")->AddComponent<Tq_GameplayFramework::TqGame>();
        Tq_GameplayFramework::TqWorldInfo::Instance()->setActiveGame(game);
    }
    ~LiveRun() { Tq_GameplayFramework::TqWorldInfo::Instance()->setActiveGame(nullptr); }
};

TEST(TqPreloadedManagerTest, MarkedObjectsOfALiveRunGetAStrippedFarCopy)
{
    test::TestWorld world;
    LiveRun run;
    SceneObject* pickup = SceneObject::Create("pickup");
    SceneObject::Create("glow")->GetTransform().SetParent(&pickup->GetTransform());
    engine::Animation* animation = pickup->AddComponent<engine::Animation>();
    animation->AddClip({"spin", 1.0f, engine::WrapMode::Default, {}});
    animation->AddClip({"bob", 1.0f, engine::WrapMode::Default, {}});
    pickup->AddComponent<TqPreloadedObject>();

    TqPreloadedManager* manager = TqPreloadedManager::GetInstance();
    ASSERT_EQ(manager->PreloadedObjects().size(), 1u);
    SceneObject* copy = manager->PreloadedObjects()[0].Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "preloaded_pickup");
    EXPECT_EQ(copy->GetTransform().GetParent(), &manager->GetTransform());
    EXPECT_GT(copy->GetTransform().GetPosition().x, 1e36f);
    world.Step();
    EXPECT_EQ(copy->GetTransform().GetChildCount(), 0u);

    manager->PreloadObjects();
    EXPECT_EQ(copy->GetComponent<engine::Animation>()->clip, "bob") << "each clip played in turn";
    EXPECT_TRUE(manager->PreloadedObjects().empty());
    manager->PreloadObjects();
    world.Step();
    EXPECT_EQ(engine::SceneObject::Find("preloaded_pickup"), nullptr);
}

TEST(TqPreloadedManagerTest, NoCopiesInAReplayOrOutsideARun)
{
    test::TestWorld world;
    SceneObject::Create("idle")->AddComponent<TqPreloadedObject>();
    {
        LiveRun run;
        run.game->SetIsReplay(true);
        SceneObject::Create("replayed")->AddComponent<TqPreloadedObject>();
    }
    EXPECT_TRUE(TqPreloadedManager::GetInstance()->PreloadedObjects().empty());
}

} // namespace
