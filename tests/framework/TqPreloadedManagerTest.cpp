#include "framework/TqPreloadedManager.h"

#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqGame.h"
#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::SceneObject;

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
