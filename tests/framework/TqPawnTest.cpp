/*
 * Checks a pawn through its life: enabling makes viewpoints, possession settles its network role,
 * a world step publishes its transform, and disabling or releasing it undoes the earlier links.
 * The fixture supplies the world, a parent object and two builders, one for a pawn with its
 * viewpoint templates and one for a controller tied to a player. A possession test builds the
 * pawn, then the player, then the controller, and moves the pawn before stepping. The player's
 * remote and replay flags decide whether the step copies the transform or leaves the replicated
 * fields alone.
 */
#include "framework/TqPawn.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "ViewpointProbe.h"
#include "framework/TqController.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerResults.h"
#include "framework/TqPlayerState.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Tq_GameplayFramework;
using framework_test::MakeViewpointTemplate;
using framework_test::PawnProbe;

namespace
{

const engine::Vector3 MOVED_POSITION(1.0f, 2.0f, 3.0f);
const engine::Vector3 TURN_DEGREES(0.0f, 90.0f, 0.0f);

// Hands out no results object, so nothing exercised through this state may depend on having one.
class PlayerStateProbe : public TqPlayerState
{
public:
    std::unique_ptr<TqPlayerResults> CreatePlayerResults() const override { return nullptr; }
};

class TqPawnTest : public ::testing::Test
{
protected:
    // A pawn below a parent object, with two viewpoint templates, enabled at the end.
    PawnProbe* MakePawnUnder(engine::SceneObject& aParent)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Pawn");
        object->GetTransform().SetParent(&aParent.GetTransform());
        // The object stays inactive until both templates are added, so that enabling the pawn
        // finds the full list. Activated earlier, it could make its viewpoints from an empty or
        // partial one.
        object->SetActive(false);
        auto* pawn = object->AddComponent<PawnProbe>();
        pawn->AddViewpointTemplate(MakeViewpointTemplate("Chase"));
        pawn->AddViewpointTemplate(MakeViewpointTemplate("Side"));
        object->SetActive(true);
        return pawn;
    }

    // A controller whose player state belongs to the given player.
    TqController* MakeControllerFor(TqPlayerInfo& aPlayer)
    {
        auto* controller = engine::SceneObject::Create("Controller")->AddComponent<TqController>();
        auto* state = engine::SceneObject::Create("PlayerState")->AddComponent<PlayerStateProbe>();
        // The player is linked before the state reaches the controller, and the controller is
        // complete before it is passed to OnPosess, so the pawn can follow controller, state and
        // player to the flags.
        state->PlayerInfo = &aPlayer;
        controller->SetPlayerState(state);
        return controller;
    }

    // Declared before the game object because members are initialised in this order, and the
    // object is created inside a world that already exists.
    test::TestWorld world;
    engine::SceneObject* game = engine::SceneObject::Create("Game");
};

TEST_F(TqPawnTest, ViewpointsAreMadeInTemplateOrderAsSiblingsLookingAtThePawn)
{
    PawnProbe* pawn = MakePawnUnder(*game);

    const std::vector<TqPawnViewpoint*> views = pawn->Viewpoints();
    ASSERT_EQ(views.size(), 2u);
    // The "(Clone)" suffix shows that the pawn holds instances made from the templates, not the
    // templates themselves.
    EXPECT_EQ(views[0]->GetSceneObject().GetName(), "Chase(Clone)");
    EXPECT_EQ(views[1]->GetSceneObject().GetName(), "Side(Clone)");
    for (TqPawnViewpoint* view : views)
    {
        // The parent is the pawn's own parent, so a viewpoint does not inherit the pawn's movement
        // through the hierarchy; it knows the pawn only as its target.
        EXPECT_EQ(view->GetTransform().GetParent(), &game->GetTransform());
        EXPECT_EQ(view->TargetPawn(), pawn);
    }
}

TEST_F(TqPawnTest, DisablingDestroysTheViewpointComponentsButKeepsTheirObjects)
{
    PawnProbe* pawn = MakePawnUnder(*game);
    // Taken before disabling, because the list it comes from is empty afterwards. The reference
    // can still be asked whether the object is alive.
    const engine::Ref<engine::SceneObject> viewObject = &pawn->Viewpoints()[0]->GetSceneObject();

    pawn->SetEnabled(false);
    // The checks wait for a step, so the test does not claim that the components are gone the
    // moment SetEnabled returns.
    world.Step();

    EXPECT_TRUE(pawn->Viewpoints().empty());
    ASSERT_TRUE(viewObject.IsAlive());
    EXPECT_EQ(viewObject->GetComponent<TqPawnViewpoint>(), nullptr);
}

TEST_F(TqPawnTest, OwnerCopiesItsTransformIntoTheReplicatedFieldsEachFixedStep)
{
    PawnProbe* pawn = MakePawnUnder(*game);
    // The flags are AI, remote and replay, in that order. All false means a local human in a live
    // game, which makes the pawn the owner.
    TqPlayerInfo player("Local", false, false, false);
    pawn->OnPosess(MakeControllerFor(player));
    pawn->GetTransform().SetPositionAndRotation(MOVED_POSITION, engine::Quaternion::Euler(TURN_DEGREES));

    world.Step();

    EXPECT_EQ(pawn->NetAuthority(), TqReplicatedBehaviour::eNetworkAuthority::Owner);
    EXPECT_EQ(pawn->ReplicatedPosition(), MOVED_POSITION);
    EXPECT_EQ(pawn->ReplicatedRotation(), engine::Quaternion::Euler(TURN_DEGREES));
}

TEST_F(TqPawnTest, PawnOfAReplayOrRemotePlayerIsAProxyAndKeepsItsReplicatedFields)
{
    struct PlayerCase
    {
        bool isRemote;
        bool isReplay;
    };
    // Each case sets just one of the two flags, which shows that either one alone is enough to
    // make the pawn a proxy.
    for (const PlayerCase& c : {PlayerCase{false, true}, PlayerCase{true, false}})
    {
        SCOPED_TRACE(c.isRemote ? "remote" : "replay");
        PawnProbe* pawn = MakePawnUnder(*game);
        TqPlayerInfo player("Mirrored", false, c.isRemote, c.isReplay);
        pawn->OnPosess(MakeControllerFor(player));
        pawn->GetTransform().SetPosition(MOVED_POSITION);

        world.Step();

        EXPECT_EQ(pawn->NetAuthority(), TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy);
        // The transform was moved to (1, 2, 3) before the step, yet the replicated position is
        // still zero: a proxy must not overwrite these fields with its local transform.
        EXPECT_EQ(pawn->ReplicatedPosition(), engine::Vector3::Zero());
    }
}

TEST_F(TqPawnTest, UnposessForgetsTheController)
{
    PawnProbe* pawn = MakePawnUnder(*game);
    TqPlayerInfo player("Local", false, false, false);
    pawn->OnPosess(MakeControllerFor(player));

    pawn->OnUnposess();

    EXPECT_FALSE(pawn->IsPosessed());
    EXPECT_EQ(pawn->Controller(), nullptr);
}

} // namespace
