/*
 * Tests the links between controller, pawn, camera manager, player state and HUD, and how the game
 * state works through them to skip a cut-scene. MakePawn copies a pawn template under a parent
 * object, and two of the tests possess that copy and read the effects. The links are made by hand,
 * without starting a game from the rules template that LaterRun prepares.
 */
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "LaterRun.h"
#include "framework_later/TqCameraManager.h"
#include "framework_later/TqController.h"
#include "framework_later/TqGameState.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqPawn.h"
#include "framework_later/TqPawnViewpoint.h"
#include "framework_later/TqPlayerInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using namespace TqGameplay;

class SkippingHud : public TqHUD
{
    ENGINE_CLASS(SkippingHud)

public:
    // Does not call the base, so a skip has no effect here but the count.
    void SkipCinematic() override { ++skips; }
    int skips = 0;
};

const engine::ClassInfo& SkippingHud::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SkippingHud, TqHUD>("Tests.Later.SkippingHud").Build();
    return info;
}

class LaterControllerPawn : public ::testing::Test
{
protected:
    // A pawn template with one viewpoint template, under a parent object.
    TqPawn* MakePawn()
    {
        TqPawn* pawnTemplate = run.MakeTemplate<TqPawn>("Pawn");
        // The viewpoint template has to be in the list before Instantiate, as the copy already has
        // its viewpoint when MakePawn returns.
        pawnTemplate->viewpointTemplates.emplace_back(run.MakeTemplate<TqPawnViewpoint>("View"));
        return engine::Instantiate(*pawnTemplate, &parent->GetTransform());
    }

    laterrun::LaterRun run;
    // Declared after run because members are initialised in order and creating an object needs the
    // world inside run.
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
};

TEST_F(LaterControllerPawn, PossessingHandsTheViewpointsToTheCameraManager)
{
    TqPawn* pawn = MakePawn();
    ASSERT_EQ(pawn->Viewpoints().size(), 1u);
    TqPawnViewpoint* viewpoint = pawn->Viewpoints().front();
    // The viewpoint hangs beside the pawn under the shared parent, not under the pawn.
    EXPECT_EQ(viewpoint->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_EQ(viewpoint->TargetPawn(), pawn);

    auto* controller = engine::SceneObject::Create("Controller")->AddComponent<TqController>();
    auto* cameras = engine::SceneObject::Create("Cameras")->AddComponent<TqCameraManager>();
    controller->SetCameraManager(cameras);
    int possessed = 0;
    controller->SetOnPawnPosess([&possessed](TqPawn*) { ++possessed; });
    controller->Posess(pawn);
    EXPECT_EQ(cameras->ActiveViewpoint(), viewpoint);
    EXPECT_EQ(possessed, 1);
    EXPECT_TRUE(pawn->IsPosessed());

    controller->UnPosess();
    EXPECT_TRUE(cameras->Viewpoints().empty());
    EXPECT_FALSE(pawn->IsPosessed());
    int released = 0;
    // Set only after the first release, so it would count just the second UnPosess, which has no
    // pawn to release.
    controller->SetOnPawnUnposess([&released](TqPawn*) { ++released; });
    controller->UnPosess();
    EXPECT_EQ(released, 0);

    // A fresh set of viewpoints after a disable and an enable.
    const engine::ObjectId oldViewpoint = viewpoint->GetInstanceId();
    pawn->SetEnabled(false);
    // The step lets the old viewpoint be destroyed; its id was taken earlier because the pointer
    // may no longer be used.
    run.world.Step();
    pawn->SetEnabled(true);
    ASSERT_EQ(pawn->Viewpoints().size(), 1u);
    EXPECT_NE(pawn->Viewpoints().front()->GetInstanceId(), oldViewpoint);
    // One in total: the old viewpoint is gone, and the one in the template scene is not counted.
    EXPECT_EQ(engine::FindObjectsOfType<TqPawnViewpoint>().size(), 1u);
}

TEST_F(LaterControllerPawn, RemoteOrReplayPawnsFollowReceivedValues)
{
    TqPawn* pawn = MakePawn();
    auto* controller = engine::SceneObject::Create("Controller")->AddComponent<TqController>();
    auto* state = engine::SceneObject::Create("State")->AddComponent<laterrun::RunPlayerState>();
    state->PlayerInfo = std::make_shared<TqPlayerInfo>("Ghost", false, false, true);
    controller->SetPlayerState(state);
    controller->Posess(pawn);
    EXPECT_EQ(pawn->NetAuthority(), TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy);
    pawn->GetTransform().SetPosition(engine::Vector3(3, 0, 0));
    run.world.Step();
    // The local move to x = 3 is not written into the replicated position, which keeps its zero
    // value.
    EXPECT_EQ(pawn->ReplicatedPosition(), engine::Vector3());

    controller->SetHud(nullptr);
    EXPECT_EQ(controller->HUD(), nullptr);
}

// Every player loaded and one ready: the cut-scene skip reaches each HUD 0.25 s later and
// the ready flags stop being always sent; the countdown waits until nobody is in one.
TEST_F(LaterControllerPawn, GameStateSkipsTheCutsceneOnceAllHaveLoaded)
{
    auto* gameState = engine::SceneObject::Create("Game")->AddComponent<TqGameState>();
    std::vector<laterrun::RunPlayerState*> states;
    std::vector<SkippingHud*> huds;
    for (int index = 0; index < 2; ++index)
    {
        auto* state = engine::SceneObject::Create("State")->AddComponent<laterrun::RunPlayerState>();
        auto* controller = engine::SceneObject::Create("Controller")->AddComponent<TqController>();
        auto* hud = engine::SceneObject::Create("Hud")->AddComponent<SkippingHud>();
        // These links give the game state a way to each HUD: PlayerStates, then Controller, then
        // its HUD.
        controller->SetHud(hud);
        state->Controller = controller;
        state->isLoadedIntoGame = true;
        gameState->PlayerStates.emplace_back(state);
        states.push_back(state);
        huds.push_back(hud);
    }
    run.world.Step(20);
    EXPECT_FALSE(gameState->areAllPlayersReady);

    states[1]->isReadyToPlay = true;
    run.world.Step(20);
    EXPECT_TRUE(gameState->SkipGameIntro);
    // Exactly one call per HUD, although the world has run on for 20 steps.
    EXPECT_EQ(huds[0]->skips, 1);
    EXPECT_EQ(huds[1]->skips, 1);
    for (const auto& field : states[0]->NetworkFields())
    {
        EXPECT_FALSE(field.alwaysSend) << field.variableName;
    }
    // Both states still have isCinematic set, which holds this back even though the skip was sent.
    EXPECT_FALSE(gameState->AllPlayersReady);

    states[0]->isCinematic = false;
    states[1]->isCinematic = false;
    run.world.Step();
    // The test never marks states[0] ready: one ready player is enough once all have loaded and
    // none is in the cut-scene.
    EXPECT_TRUE(gameState->AllPlayersReady);
    EXPECT_FALSE(gameState->isCutsceneSkipped);
}

} // namespace
