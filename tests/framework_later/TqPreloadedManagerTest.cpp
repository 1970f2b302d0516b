/*
 * Checks when the manager makes far-away copies of marked objects and what those copies keep. A
 * copy is made as the mark component is added, provided a game is active and is not a replay. The
 * manager lists its copies, and preloading again during a replay gives them up.
 */
#include "framework_later/TqPreloadedManager.h"

#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitTextMesh.h"

#include "LaterRun.h"
#include "framework_later/TqGame.h"
#include "framework_later/TqParticleSystemHandler.h"
#include "framework_later/TqWorldInfo.h"

#include <gtest/gtest.h>

namespace
{

using namespace TqGameplay;

// A marked object with one child; the mark is added last, as a scene load would wake it.
engine::SceneObject* MakeMarked(const char* aName)
{
    engine::SceneObject* object = engine::SceneObject::Create(aName);
    engine::SceneObject::Create("child")->GetTransform().SetParent(&object->GetTransform());
    object->AddComponent<TqPreloadedObject>();
    return object;
}

TEST(LaterPreloadedManager, ClonesMarkedObjectsOnlyDuringALiveRun)
{
    laterrun::LaterRun run;
    MakeMarked("Before");
    EXPECT_EQ(engine::FindObjectOfType<TqPreloadedManager>()->PreloadedObjects().size(), 0u);

    TqGame* game = engine::Instantiate(*run.rulesTemplate);
    TqWorldInfo::Instance()->setActiveGame(game);
    MakeMarked("Crowd");
    // Two objects of one name give two copies; equal names are not merged.
    MakeMarked("Crowd");
    TqPreloadedManager* manager = TqPreloadedManager::GetInstance();
    ASSERT_EQ(manager->PreloadedObjects().size(), 2u);
    engine::SceneObject* clone = manager->PreloadedObjects().front().Get();
    EXPECT_EQ(clone->GetName(), "preloaded_Crowd");
    EXPECT_EQ(clone->GetTransform().GetPosition(), TqPreloadedManager::c_v3VeryFarPosition);
    // The copy's children are gone once the step has run, so they are counted after it.
    run.world.Step();
    EXPECT_EQ(clone->GetTransform().GetChildCount(), 0u);

    game->SetIsReplay(true);
    MakeMarked("Replay");
    EXPECT_EQ(manager->PreloadedObjects().size(), 2u);

    // With the replay flag still set, preloading again drops both copies and makes no new ones;
    // the step lets their destruction take effect.
    manager->PreloadObjects();
    run.world.Step();
    EXPECT_TRUE(manager->PreloadedObjects().empty());
    EXPECT_EQ(engine::SceneObject::Find("preloaded_Crowd"), nullptr);
}

// A copy loses its text mesh and its particle handler, and keeps its other parts.
TEST(LaterPreloadedManager, ACopyLosesItsTextMeshAndParticleHandler)
{
    laterrun::LaterRun run;
    TqWorldInfo::Instance()->setActiveGame(engine::Instantiate(*run.rulesTemplate));
    engine::SceneObject* marked = engine::SceneObject::Create("Sign");
    marked->AddComponent<engine::KitTextMesh>();
    marked->AddComponent<AnimationComponent::TqParticleSystemHandler>();
    // Adding the mark makes the copy at once, so the other parts have to be on the object by now.
    marked->AddComponent<TqPreloadedObject>();

    engine::SceneObject* copy = TqPreloadedManager::GetInstance()->PreloadedObjects().at(0).Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<engine::KitTextMesh>(), nullptr);
    EXPECT_EQ(copy->GetComponent<AnimationComponent::TqParticleSystemHandler>(), nullptr);
    // The copy carries the mark too, yet it is not copied in turn: in the test above, two marked
    // objects gave just two entries.
    EXPECT_NE(copy->GetComponent<TqPreloadedObject>(), nullptr);
    EXPECT_NE(marked->GetComponent<AnimationComponent::TqParticleSystemHandler>(), nullptr);
}

} // namespace
