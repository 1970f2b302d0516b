/*
 * Plays the part of the network for a SnowboardReplicationController: values go into the pawn's
 * replicated fields, then a table naming the changed keys goes to OnPawnReplicationUpdate. The
 * tests tell apart two corrections, a snap that moves the rider within that call and a stored
 * positionError that pulls the body during later physics updates. Possess has to run before
 * anything else in a test, and each call replaces the body, pawn and controller that the other
 * helpers use.
 */
#include "rider/SnowboardReplicationController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqNetworkHash.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerResults.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using Tq_GameplayFramework::TqNetworkTable;
using Tq_GameplayFramework::TqPlayerInfo;
using Tq_GameplayFramework::TqPlayerState;
using Tq_GameplayFramework::TqWorldInfo;

namespace
{

constexpr float TOLERANCE = 1e-4f;

class ReplicationTestPlayerState : public TqPlayerState
{
    ENGINE_CLASS(ReplicationTestPlayerState)

public:
    // Reads Score at the time of the call and hands the caller a new object to own.
    std::unique_ptr<Tq_GameplayFramework::TqPlayerResults> CreatePlayerResults() const override
    {
        return std::make_unique<Tq_GameplayFramework::TqPlayerResults>("player", false, Score);
    }
};

const engine::ClassInfo& ReplicationTestPlayerState::StaticClass()
{
    // Built on the first call and kept, so every caller gets a reference to the same class info.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ReplicationTestPlayerState, TqPlayerState>("Tests.ReplicationTestPlayerState").Build();
    return info;
}

ENGINE_REGISTER_CLASS(ReplicationTestPlayerState);

// The keys a table names; the values are already in the rider's fields.
TqNetworkTable Table(std::initializer_list<const char*> aKeys)
{
    TqNetworkTable table;
    for (const char* key : aKeys)
    {
        table.Set(key, true);
    }
    // An empty key list gives an empty table, which still counts as an update: the mode test sends
    // one so that the controller takes note of the current mode.
    return table;
}

void ExpectNear(engine::Vector3 aActual, engine::Vector3 aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, TOLERANCE);
    EXPECT_NEAR(aActual.y, aExpected.y, TOLERANCE);
    EXPECT_NEAR(aActual.z, aExpected.z, TOLERANCE);
}

// A weightless rider at the origin possessed by a replication controller, for a remote
// player or for the replay of a run.
class SnowboardReplicationControllerTest : public ::testing::Test
{
protected:
    void Possess(bool aIsRemote, bool aIsReplayGame = false)
    {
        // Earlier riders of a table test stay in the scene, so their players must live on.
        players.push_back(std::make_unique<TqPlayerInfo>("Rider", false, aIsRemote, !aIsRemote));
        // Stays valid when the vector grows, since only the owning pointers move and not the
        // players.
        TqPlayerInfo* player = players.back().get();
        if (aIsReplayGame)
        {
            engine::SceneObject* rules = engine::SceneObject::Create("Rules");
            rules->SetActive(false);
            auto* game = rules->AddComponent<SnowboardGame>();
            game->SetIsReplay(true);
            // The replay game is active before the controller is created and possesses the pawn,
            // so the controller meets a replay from its first call on.
            TqWorldInfo::Instance()->setActiveGame(game);
        }
        engine::SceneObject* rider = engine::SceneObject::Create("Rider");
        body = rider->AddComponent<engine::Rigidbody>();
        // Without gravity, sideways speed in the pull tests can come only from the controller.
        body->SetUseGravity(false);
        pawn = rider->AddComponent<SnowboardPawn>();
        auto* state = engine::SceneObject::Create("PlayerState")->AddComponent<ReplicationTestPlayerState>();
        // Linked before the state reaches the controller, which needs the player to tell a remote
        // rider from a local one.
        state->PlayerInfo = player;
        controller = engine::SceneObject::Create("Replication")->AddComponent<SnowboardReplicationController>();
        controller->SetPlayerState(state);
        controller->Posess(pawn);
    }

    // Sets the current and the pending mode alike, so that no mode switch is left outstanding.
    void SetMode(eSnowboardPawnMode aMode)
    {
        pawn->pawnMode = aMode;
        pawn->pendingPawnMode = aMode;
    }

    // A received position aDistance metres along x, with a quarter turn.
    void ReceivePositionAt(float aDistance)
    {
        pawn->SetReplicatedPosition({aDistance, 0.0f, 0.0f});
        // The table names only the position, yet a snap has to bring this rotation along as well.
        pawn->SetReplicatedRotation(QUARTER_TURN);
        controller->OnPawnReplicationUpdate(0.0f, Table({"replicatedPosition"}));
    }

    engine::Vector3 Position() const { return pawn->GetTransform().GetPosition(); }

    static inline const engine::Quaternion QUARTER_TURN = engine::Quaternion::Euler({0.0f, 90.0f, 0.0f});

    test::TestWorld world;
    std::vector<std::unique_ptr<TqPlayerInfo>> players;
    engine::Rigidbody* body = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardReplicationController* controller = nullptr;
};

} // namespace

TEST_F(SnowboardReplicationControllerTest, ReplaySnapsEveryPositionAndTakesTheRecordedVelocity)
{
    Possess(false, true);
    pawn->replicatedLinearVelocity = {0.0f, 0.0f, 12.0f};
    pawn->SetReplicatedPosition({0.5f, 0.0f, 0.0f});
    // Half a metre is far below the 3 m at which a live remote rider is snapped, so the move shows
    // that a replay ignores the distance.
    controller->OnPawnReplicationUpdate(0.0f, Table({"replicatedLinearVelocity", "replicatedPosition"}));

    ExpectNear(Position(), {0.5f, 0.0f, 0.0f});
    ExpectNear(body->GetVelocity(), {0.0f, 0.0f, 12.0f});
    // A replay rider is never pulled, only snapped.
    world.Step();
    EXPECT_NEAR(body->GetVelocity().x, 0.0f, TOLERANCE);
}

TEST_F(SnowboardReplicationControllerTest, RemoteRiderIsSnappedFromTheMaximumErrorOn)
{
    // The limit itself counts as too far: 2.9 m is kept as an error, while 3.0 m already snaps and
    // leaves no error.
    struct ErrorCase
    {
        float distance;
        bool snapped;
    };
    for (const ErrorCase& c : {ErrorCase{2.9f, false}, ErrorCase{3.0f, true}, ErrorCase{7.0f, true}})
    {
        SCOPED_TRACE(c.distance);
        // A new rider at the origin for each case, so an earlier snap cannot shorten the next
        // distance.
        Possess(true);
        ReceivePositionAt(c.distance);
        if (c.snapped)
        {
            ExpectNear(Position(), {c.distance, 0.0f, 0.0f});
            // The dot product of equal rotations is 1; a rider left unturned would give about
            // 0.71.
            EXPECT_GT(engine::Quaternion::Dot(pawn->GetTransform().GetRotation(), QUARTER_TURN), 1.0f - TOLERANCE);
            ExpectNear(controller->positionError, engine::Vector3::Zero());
        }
        else
        {
            ExpectNear(Position(), engine::Vector3::Zero());
            ExpectNear(controller->positionError, {c.distance, 0.0f, 0.0f});
        }
    }
}

TEST_F(SnowboardReplicationControllerTest, RemoteRiderIsSnappedOnEnteringAGrindOrTheIdleStand)
{
    // Entering means that the mode differs from the one at the last update. Grinding after an
    // update already in Grinding is no entry, so the rider stays at 0; without that update it
    // lands at 0.5. Entering OnGround does not snap.
    struct ModeCase
    {
        eSnowboardPawnMode mode;
        bool alreadyInModeAtLastUpdate;
        bool snapped;
    };
    const ModeCase cases[] = {{eSnowboardPawnMode::Grinding, false, true},
                              {eSnowboardPawnMode::Grinding, true, false},
                              {eSnowboardPawnMode::Idle, false, true},
                              {eSnowboardPawnMode::Idle, true, false},
                              {eSnowboardPawnMode::OnGround, false, false}};
    for (const ModeCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.alreadyInModeAtLastUpdate);
        Possess(true);
        if (c.alreadyInModeAtLastUpdate)
        {
            SetMode(c.mode);
            controller->OnPawnReplicationUpdate(0.0f, Table({}));
        }
        SetMode(c.mode);
        // Well under the 3 m limit, so only the mode change can cause a snap.
        ReceivePositionAt(0.5f);
        EXPECT_NEAR(Position().x, c.snapped ? 0.5f : 0.0f, TOLERANCE);
    }
}

TEST_F(SnowboardReplicationControllerTest, ATableWithoutPositionKeepsTheErrorAndTheRiderIsPulledByIt)
{
    Possess(true);
    SetMode(eSnowboardPawnMode::OnGround);
    ReceivePositionAt(1.0f);
    pawn->SetReplicatedRotation(engine::Quaternion::Identity());
    controller->OnPawnReplicationUpdate(0.0f, Table({"replicatedRotation"}));
    ExpectNear(controller->positionError, {1.0f, 0.0f, 0.0f});

    // The pull needs a moving rider. The speed is along z and the error along x, so any x velocity
    // comes from the pull.
    body->SetVelocity({0.0f, 0.0f, 10.0f});
    world.Step();
    EXPECT_GT(body->GetVelocity().x, 0.0f);
    // The pull does not shrink the error; only the next position does.
    ExpectNear(controller->positionError, {1.0f, 0.0f, 0.0f});
}

TEST_F(SnowboardReplicationControllerTest, NoPullForASmallErrorOrAStandingRider)
{
    // Each case fails one condition and meets the other: 0.2 m is too small an error even at 10
    // m/s, and 1 m is large enough but the rider stands still.
    struct PullCase
    {
        float error;
        float speed;
    };
    for (const PullCase& c : {PullCase{0.2f, 10.0f}, PullCase{1.0f, 0.0f}})
    {
        SCOPED_TRACE(testing::Message() << c.error << " m at " << c.speed << " m/s");
        Possess(true);
        // Strong enough that any pull would show.
        controller->positionErrorMultiplicator = 1e6f;
        SetMode(eSnowboardPawnMode::OnGround);
        ReceivePositionAt(c.error);
        body->SetVelocity({0.0f, 0.0f, c.speed});
        world.Step();
        EXPECT_NEAR(body->GetVelocity().x, 0.0f, TOLERANCE);
    }
}

TEST_F(SnowboardReplicationControllerTest, PullClampsTheRidersSpeed)
{
    Possess(true);
    SetMode(eSnowboardPawnMode::OnGround);
    ReceivePositionAt(1.0f);
    body->SetVelocity({0.0f, 0.0f, 55.0f});
    // Called directly instead of through a world step, so the speed is read straight after the
    // controller's own update.
    controller->FixedUpdate();
    EXPECT_NEAR(body->GetVelocity().Magnitude(), controller->maxVelocityMagnitude, TOLERANCE);
}

TEST_F(SnowboardReplicationControllerTest, SpinIsTakenOnlyAfterASecondInTheAir)
{
    // The limit is inclusive: 0.9 s leaves the spin at 0, exactly 1.0 s takes the received 3.
    for (float airTime : {0.9f, 1.0f})
    {
        SCOPED_TRACE(airTime);
        Possess(false);
        pawn->airTime = airTime;
        pawn->replicatedAngularVelocity = {0.0f, 3.0f, 0.0f};
        controller->OnPawnReplicationUpdate(0.0f, Table({"replicatedAngularVelocity"}));
        EXPECT_NEAR(body->GetAngularVelocity().y, airTime >= 1.0f ? 3.0f : 0.0f, TOLERANCE);
    }
}

TEST_F(SnowboardReplicationControllerTest, ReceivedGrabAndGrindBecomeTheRidersTricks)
{
    Possess(true);
    pawn->replicatedDesiredGrabType = SnowboardGrabTrick::eGrabType::Indy;
    pawn->replicatedCurrentGrindTrick = SnowboardGrindTrick::eGrindType::BoardSlide;
    pawn->replicatedCurrentGrindSide = SnowboardGrindTrick::eGrindSide::Backside;
    pawn->SetReplicatedPosition({0.5f, 0.0f, 0.0f});
    // Neither the grind side nor the position is named here; both have to be taken over along with
    // the grind trick.
    controller->OnPawnReplicationUpdate(0.0f, Table({"replicatedDesiredGrabType", "replicatedCurrentGrindTrick"}));

    EXPECT_EQ(pawn->DesiredGrabTrick().Type(), SnowboardGrabTrick::eGrabType::Indy);
    EXPECT_EQ(pawn->CurrentGrindTrick().GrindType(), SnowboardGrindTrick::eGrindType::BoardSlide);
    EXPECT_EQ(pawn->CurrentGrindTrick().Side, SnowboardGrindTrick::eGrindSide::Backside);
    // A grind update places the rider on the received pose.
    ExpectNear(Position(), {0.5f, 0.0f, 0.0f});
}

TEST_F(SnowboardReplicationControllerTest, LiveRemoteRiderStandsIdleShortlyAfterPossessionButNotInAReplay)
{
    // The live rider goes first because Possess sets a replay game but does not remove one, so a
    // live rider created afterwards in the same test would still find it active.
    for (bool replay : {false, true})
    {
        SCOPED_TRACE(replay);
        Possess(!replay, replay);
        world.Step(15);
        // Expects Idle for the live rider and any other mode for the replay rider.
        EXPECT_EQ(pawn->PawnMode() == eSnowboardPawnMode::Idle, !replay);
    }
}
