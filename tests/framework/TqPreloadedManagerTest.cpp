/*
 * Marks scene objects for preloading and checks the copies the manager makes of them. During a
 * live run, adding the marker component yields a copy far away under the manager, without children
 * and without UI, text and effect components, while its animation stays. PreloadObjects then plays
 * the copy's clips, and a further call disposes of the copy. Whether copies are made depends on
 * the active game held by the world info, which LiveRun sets and clears, so the run has to exist
 * before an object is marked.
 */
#include "framework/TqPreloadedManager.h"

#include "engine/animation/Animation.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "framework/TqGame.h"
#include "framework/TqParticleSystemHandler.h"
#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::SceneObject;

// Stand-ins of the game's own kinds a copy loses; they live above this folder, which
// finds them by class name.
#define PRELOAD_STAND_IN(Name)                                                                                         \
    class Name : public engine::Component                                                                              \
    {                                                                                                                  \
        ENGINE_CLASS(Name)                                                                                             \
    };                                                                                                                 \
    ENGINE_REGISTER_CLASS(Name);                                                                                       \
    const engine::ClassInfo& Name::StaticClass()                                                                       \
    {                                                                                                                  \
        static const engine::ClassInfo info = engine::ClassBuilder<Name, engine::Component>(#Name).Build();            \
        return info;                                                                                                   \
    }

// The macro turns its argument into both the type and its registered class name, so these
// spellings must match the names the manager looks for.
PRELOAD_STAND_IN(Hider)
PRELOAD_STAND_IN(AutoShake)
PRELOAD_STAND_IN(TqTextController)

struct LiveRun
{
    Tq_GameplayFramework::TqGame* game = nullptr;

    // Makes a run live by creating a game and registering it as the active one. It needs a world,
    // so a TestWorld must be declared first.
    LiveRun()
    {
        game = SceneObject::Create("rules")->AddComponent<Tq_GameplayFramework::TqGame>();
        Tq_GameplayFramework::TqWorldInfo::Instance()->setActiveGame(game);
    }
    // Clears the active game while the world still exists, since locals are destroyed in reverse
    // order of declaration.
    ~LiveRun() { Tq_GameplayFramework::TqWorldInfo::Instance()->setActiveGame(nullptr); }
};

TEST(TqPreloadedManagerTest, MarkedObjectsOfALiveRunGetAStrippedFarCopy)
{
    test::TestWorld world;
    LiveRun run;
    SceneObject* pickup = SceneObject::Create("pickup");
    // A child gives the copy something to lose: the child count checked further down would be zero
    // anyway without it.
    SceneObject::Create("glow")->GetTransform().SetParent(&pickup->GetTransform());
    engine::Animation* animation = pickup->AddComponent<engine::Animation>();
    animation->AddClip({"spin", 1.0f, engine::WrapMode::Default, {}});
    animation->AddClip({"bob", 1.0f, engine::WrapMode::Default, {}});
    // The marker goes on last, so that the copy is taken from an object that already has its child
    // and both clips.
    pickup->AddComponent<TqPreloadedObject>();

    TqPreloadedManager* manager = TqPreloadedManager::GetInstance();
    // No step has run since the marker was added, so the copy is made as part of adding it.
    ASSERT_EQ(manager->PreloadedObjects().size(), 1u);
    SceneObject* copy = manager->PreloadedObjects()[0].Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "preloaded_pickup");
    EXPECT_EQ(copy->GetTransform().GetParent(), &manager->GetTransform());
    // Far beyond any position a camera would show, so the copy can play its clips unseen.
    EXPECT_GT(copy->GetTransform().GetPosition().x, 1e36f);
    // The child count is read only after a step, as the removal of children need not be complete
    // before it.
    world.Step();
    EXPECT_EQ(copy->GetTransform().GetChildCount(), 0u);

    // The first call plays the clips in the order they were added, "spin" and then "bob", which
    // leaves "bob" as the current clip. It also empties the list, although the copy itself is
    // still there to be read.
    manager->PreloadObjects();
    EXPECT_EQ(copy->GetComponent<engine::Animation>()->clip, "bob") << "each clip played in turn";
    EXPECT_TRUE(manager->PreloadedObjects().empty());
    // With the list already empty, this call and the step after it are what remove the copy, so a
    // preload takes two calls to finish.
    manager->PreloadObjects();
    world.Step();
    EXPECT_EQ(engine::SceneObject::Find("preloaded_pickup"), nullptr);
}

TEST(TqPreloadedManagerTest, TheCopyLosesItsUiTextAndEffectParts)
{
    using Tq_GameplayFramework::AnimationComponent::TqParticleSystemHandler;
    test::TestWorld world;
    LiveRun run;
    SceneObject* banner = SceneObject::Create("banner");
    banner->AddComponent<Hider>();
    banner->AddComponent<AutoShake>();
    banner->AddComponent<engine::KitButton>();
    banner->AddComponent<engine::KitTextMesh>();
    banner->AddComponent<engine::KitText>();
    banner->AddComponent<TqTextController>();
    banner->AddComponent<TqParticleSystemHandler>();
    // The one component here that the copy must keep. The pointer is held so that the last check
    // can tell that the source still has this same instance and was not given another.
    engine::Animation* animation = banner->AddComponent<engine::Animation>();
    banner->AddComponent<TqPreloadedObject>();

    ASSERT_EQ(TqPreloadedManager::GetInstance()->PreloadedObjects().size(), 1u);
    SceneObject* copy = TqPreloadedManager::GetInstance()->PreloadedObjects()[0].Get();
    ASSERT_NE(copy, nullptr);
    // Unlike the children in the test above, the components must be gone without waiting for a
    // step, so none of them gets a frame in which to act on the copy.
    EXPECT_EQ(copy->GetComponent<Hider>(), nullptr);
    EXPECT_EQ(copy->GetComponent<AutoShake>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::KitButton>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::KitText>(), nullptr);
    EXPECT_EQ(copy->GetComponent<TqTextController>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::KitTextMesh>(), nullptr);
    EXPECT_EQ(copy->GetComponent<TqParticleSystemHandler>(), nullptr);
    EXPECT_NE(copy->GetComponent<engine::Animation>(), nullptr) << "the clips are what the copy is for";
    EXPECT_NE(banner->GetComponent<Hider>(), nullptr) << "the source keeps its parts";
    EXPECT_NE(banner->GetComponent<engine::KitText>(), nullptr);
    EXPECT_EQ(banner->GetComponent<engine::Animation>(), animation);
}

TEST(TqPreloadedManagerTest, NoCopiesInAReplayOrOutsideARun)
{
    test::TestWorld world;
    // Marked while no game is active, so no copy may be made, and none may be added later when the
    // run below starts.
    SceneObject::Create("idle")->AddComponent<TqPreloadedObject>();
    {
        LiveRun run;
        // The replay flag is set before the object is marked, because a copy would be made at the
        // moment of marking.
        run.game->SetIsReplay(true);
        SceneObject::Create("replayed")->AddComponent<TqPreloadedObject>();
    }
    // Read after the inner scope has ended, so one check covers both objects: the one marked
    // outside a run and the one marked in a replay.
    EXPECT_TRUE(TqPreloadedManager::GetInstance()->PreloadedObjects().empty());
}

} // namespace
