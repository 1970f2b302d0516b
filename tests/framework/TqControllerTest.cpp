/*
 * Checks how a controller links and unlinks its pawn, camera manager and HUD. Possessing a pawn
 * hands its viewpoints to the camera manager, if there is one, and raises an event. Releasing
 * raises its event first and undoes the links afterwards, and leaving the game releases the pawn
 * and lets go of the manager and HUD. The fixture builds pawns with a chosen number of viewpoints,
 * and the two lists record the pawns that the events report.
 */
#include "framework/TqController.h"

#include "engine/scene/SceneObject.h"

#include "ViewpointProbe.h"
#include "framework/TqCameraManager.h"
#include "framework/TqHUD.h"
#include "framework/TqNetworkHash.h"
#include "framework/TqPawn.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tq_GameplayFramework;
using framework_test::MakeViewpointTemplate;
using framework_test::PawnProbe;

namespace
{

// Follows the pawn's replication updates by counting them.
class CountingController : public TqController
{
public:
    void OnPawnReplicationUpdate(float /*aTravelTime*/, const TqNetworkTable& /*aUpdatedVars*/) override { ++updates; }

    int updates = 0;
};

class TqControllerTest : public ::testing::Test
{
protected:
    PawnProbe* MakePawn(int aViewpointCount)
    {
        engine::SceneObject* object = engine::SceneObject::Create("Pawn");
        // The object stays inactive until all templates are added, so that the pawn does not start
        // up with an incomplete list. A count of 0 gives a pawn without viewpoints, for tests that
        // do not look at the camera.
        object->SetActive(false);
        auto* pawn = object->AddComponent<PawnProbe>();
        for (int i = 0; i < aViewpointCount; ++i)
        {
            pawn->AddViewpointTemplate(MakeViewpointTemplate("View" + std::to_string(i)));
        }
        object->SetActive(true);
        return pawn;
    }

    TqCameraManager* MakeManager() { return engine::SceneObject::Create("Camera")->AddComponent<TqCameraManager>(); }

    // Members are initialised in the order of declaration. The world has to come before the
    // controller, whose initialiser already creates a scene object.
    test::TestWorld world;
    CountingController* controller = engine::SceneObject::Create("Controller")->AddComponent<CountingController>();
    std::vector<TqPawn*> posessed;
    std::vector<TqPawn*> released;
};

TEST_F(TqControllerTest, PosessHandsThePawnsViewpointsToTheCameraManagerAndRaisesTheEvent)
{
    TqCameraManager* manager = MakeManager();
    // The manager must be known before the pawn is possessed, because the viewpoints are handed
    // over during Posess.
    controller->SetCameraManager(manager);
    PawnProbe* pawn = MakePawn(2);
    controller->OnPawnPosess().Add([this](TqPawn* aPawn) { posessed.push_back(aPawn); });

    controller->Posess(pawn);

    // The manager holds the pawn's own viewpoints, not the templates, so they are fetched from the
    // pawn. They keep their order, and the first becomes the active one.
    const std::vector<TqPawnViewpoint*> views = pawn->Viewpoints();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(manager->GetViewpointIndex(views[0]), 0);
    EXPECT_EQ(manager->GetViewpointIndex(views[1]), 1);
    EXPECT_EQ(manager->GetActiveViewpoint(), views[0]);
    EXPECT_EQ(controller->Pawn(), pawn);
    EXPECT_EQ(pawn->Controller(), controller);
    EXPECT_EQ(posessed, std::vector<TqPawn*>{pawn});
}

TEST_F(TqControllerTest, PosessWithoutCameraManagerStillRaisesTheEvent)
{
    PawnProbe* pawn = MakePawn(1);
    controller->OnPawnPosess().Add([this](TqPawn* aPawn) { posessed.push_back(aPawn); });

    controller->Posess(pawn);

    EXPECT_EQ(posessed, std::vector<TqPawn*>{pawn});
    // The link to the pawn must be made as well, even though nobody takes its viewpoints.
    EXPECT_TRUE(pawn->IsPosessed());
}

TEST_F(TqControllerTest, PosessClearsTheQueuedSpawn)
{
    controller->OnQueuePawn();

    controller->Posess(MakePawn(0));

    EXPECT_FALSE(controller->IsPawnQueued());
}

TEST_F(TqControllerTest, UnPosessRaisesTheEventWhileStillPossessingThenTakesTheViewpointsBack)
{
    TqCameraManager* manager = MakeManager();
    controller->SetCameraManager(manager);
    PawnProbe* pawn = MakePawn(2);
    controller->Posess(pawn);
    bool possessedDuringEvent = false;
    controller->OnPawnUnposess().Add([&](TqPawn* aPawn) {
        released.push_back(aPawn);
        // The link is checked inside the listener because it is gone once UnPosess returns.
        // Listeners can rely on the pawn still knowing its controller.
        possessedDuringEvent = aPawn->Controller() == controller;
    });

    controller->UnPosess();

    EXPECT_EQ(released, std::vector<TqPawn*>{pawn});
    EXPECT_TRUE(possessedDuringEvent);
    for (TqPawnViewpoint* view : pawn->Viewpoints())
    {
        // The manager answers -1 for a viewpoint that is not in its list.
        EXPECT_EQ(manager->GetViewpointIndex(view), -1);
    }
    EXPECT_EQ(controller->Pawn(), nullptr);
    EXPECT_FALSE(pawn->IsPosessed());
}

TEST_F(TqControllerTest, UnPosessWithoutPawnRaisesNothing)
{
    controller->OnPawnUnposess().Add([this](TqPawn* aPawn) { released.push_back(aPawn); });

    controller->UnPosess();

    // An event raised with a null pawn would leave one entry here, so an empty list shows that it
    // was not raised at all.
    EXPECT_TRUE(released.empty());
}

TEST_F(TqControllerTest, FollowsThePawnsReplicationUpdatesOnlyWhilePossessing)
{
    PawnProbe* pawn = MakePawn(0);
    const TqNetworkTable table;

    controller->Posess(pawn);
    // The event is raised once while possessing and once after the release, and only the first may
    // be counted. The time of zero and the empty table do not matter, as the listener ignores
    // both.
    pawn->OnReplicationDataUpdated.Raise(0.0f, table);
    controller->UnPosess();
    pawn->OnReplicationDataUpdated.Raise(0.0f, table);

    EXPECT_EQ(controller->updates, 1);
}

TEST_F(TqControllerTest, SetHudLinksTheHudAndTellsItsListeners)
{
    auto* hud = engine::SceneObject::Create("HUD")->AddComponent<TqHUD>();
    std::vector<TqController*> told;
    // The listener is in place before SetHud, because the HUD reports the change during that call.
    hud->OnControllerChanged.Add([&told](TqController* aController) { told.push_back(aController); });

    controller->SetHud(hud);

    EXPECT_EQ(controller->HUD(), hud);
    EXPECT_EQ(hud->Controller(), controller);
    EXPECT_EQ(told, std::vector<TqController*>{controller});
}

TEST_F(TqControllerTest, SetHudWithNoneStoresNone)
{
    // A HUD is linked first, so that null has something to replace.
    controller->SetHud(engine::SceneObject::Create("HUD")->AddComponent<TqHUD>());

    controller->SetHud(nullptr);

    EXPECT_EQ(controller->HUD(), nullptr);
}

TEST_F(TqControllerTest, PlayerInfoIsNoneWithoutPlayerState)
{
    // A controller without player state answers null, so callers have to check the result.
    EXPECT_EQ(controller->PlayerInfo(), nullptr);
}

TEST_F(TqControllerTest, LeavingTheGameReleasesThePawnAndDestroysCameraManagerAndHud)
{
    TqCameraManager* manager = MakeManager();
    auto* hud = engine::SceneObject::Create("HUD")->AddComponent<TqHUD>();
    controller->SetCameraManager(manager);
    controller->SetHud(hud);
    PawnProbe* pawn = MakePawn(1);
    controller->Posess(pawn);

    controller->OnLeaveGame();
    // A step runs before the checks, so the destruction has a frame to take effect. The accessors
    // must then answer null and not hand out the destroyed objects.
    world.Step();

    EXPECT_FALSE(pawn->IsPosessed());
    EXPECT_EQ(controller->CameraManager(), nullptr);
    EXPECT_EQ(controller->HUD(), nullptr);
}

} // namespace
