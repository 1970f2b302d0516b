/*
 * Drives a real rider object through its public calls and checks its modes, tricks, landings and
 * bails by the hooks it fires. SetUp builds the rider with a journal component that writes down
 * each hook, StartInAir runs the first frame, and the tests then make requests and step the world.
 * Most changes are queued by a call and applied in the next frame, so a check made before the step
 * sees the old state. Tests that run a table of riders call Rebuild, which replaces the rider,
 * pawn and journal but keeps the world.
 */
#include "rider/SnowboardPawn.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardPhysicsDefinition.h"
#include "content/SnowboardPlayerInfo.h"
#include "framework/TqController.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerResults.h"
#include "framework/TqPlayerState.h"
#include "rider/SnowboardCharacterDresser.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Mode = eSnowboardPawnMode;
using GrabTrick = SnowboardGrabTrick;
using GrindDirection = SnowboardGrindTrick::eGrindDirection;
using Tq_GameplayFramework::TqController;
using Tq_GameplayFramework::TqPlayerInfo;

constexpr float FRAME = 0.02f;
constexpr float TOLERANCE = 1e-4f;
// Given by hand and direction instead of by type; Front and Left together make the type that the
// journal prints as Melon.
const GrabTrick MELON(GrabTrick::eGrabHand::Front, GrabTrick::eGrabDirection::Left);

template <class E>
std::string Name(E aValue)
{
    return engine::EnumName(aValue);
}

// Rounds to the nearest frame, so a quotient just under a whole number does not lose one: 0.7 s
// gives 35 frames and 2 s gives 100.
int Frames(float aSeconds)
{
    return static_cast<int>(std::lround(aSeconds / FRAME));
}

// Writes each hook it receives as "Hook(arguments)".
class PawnHookJournal : public SnowboardPawnComponent
{
    ENGINE_CLASS(PawnHookJournal)

public:
    void OnPawnReactWinLose(eWinLoseReaction aReaction) override { Note("ReactWinLose(" + Name(aReaction) + ")"); }
    void OnPawnRespawn() override { Note("Respawn"); }
    void OnPawnSwitchStance(eReorientDirection aDirection) override { Note("SwitchStance(" + Name(aDirection) + ")"); }
    void OnPawnModeChanged(Mode aPreviousMode, Mode aNewMode) override
    {
        Note("ModeChanged(" + Name(aPreviousMode) + "," + Name(aNewMode) + ")");
    }
    void OnStartGrind(SnowboardGrindTrick aTrick) override { Note("StartGrind(" + Name(aTrick.GrindType()) + ")"); }
    void OnEndGrind(SnowboardGrindTrick aTrick) override { Note("EndGrind(" + Name(aTrick.GrindType()) + ")"); }
    void OnPawnDoJump() override { Note("DoJump"); }
    void OnPawnDoGrabTrick(GrabTrick aTrick) override { Note("DoGrab(" + Name(aTrick.Type()) + ")"); }
    void OnPawnGrabTrickEngaged(GrabTrick aTrick) override { Note("GrabEngaged(" + Name(aTrick.Type()) + ")"); }
    void OnPawnGrabTrickReleased(GrabTrick aTrick) override { Note("GrabReleased(" + Name(aTrick.Type()) + ")"); }
    void OnPawnEndTryGrind(SnowboardGrindTrick aTrick) override
    {
        Note("EndTryGrind(" + Name(aTrick.GrindType()) + ")");
    }
    void OnPawnLeaveGround() override { Note("LeaveGround"); }
    void OnPawnBail() override { Note("Bail"); }
    void OnPawnLand() override { Note("Land"); }
    void OnPawnLostGrindBalance() override { Note("LostBalance"); }
    void OnPawnEjectFromGrind(eGrindEjectDirection aDirection) override { Note("Eject(" + Name(aDirection) + ")"); }

    // Compares whole entries, so a hook with arguments is found by its full text, such as
    // Eject(Left), and not by the hook's name alone.
    int Count(const std::string& aEntry) const
    {
        return static_cast<int>(std::count(entries.begin(), entries.end(), aEntry));
    }

    std::vector<std::string> entries;

private:
    void Note(const std::string& aEntry) { entries.push_back(aEntry); }
};

const engine::ClassInfo& PawnHookJournal::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<PawnHookJournal, SnowboardPawnComponent>("Tests.PawnHookJournal").Build();
    return info;
}

// Lets a controller hold a player state in these tests, which need nothing from it but the
// PlayerInfo it carries; it makes no results.
class PlayerStateProbe : public Tq_GameplayFramework::TqPlayerState
{
public:
    std::unique_ptr<Tq_GameplayFramework::TqPlayerResults> CreatePlayerResults() const override { return nullptr; }
};

// A rider object as the template builds it, minus the physics component (whose own
// per-frame work would move the rider): a weightless body, the rider and a hook journal.
// The journal is cleared after the first frame, which has put the rider in the air.
class SnowboardPawnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rider = engine::SceneObject::Create("Rider");
        // The components are added while the object is inactive, so that body, pawn and journal
        // are all there when it is switched on. The pawn's component list then includes the
        // journal.
        rider->SetActive(false);
        body = rider->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        pawn = rider->AddComponent<SnowboardPawn>();
        journal = rider->AddComponent<PawnHookJournal>();
        rider->SetActive(true);
    }

    // A fresh rider in place of the fixture's, for a table of cases.
    void Rebuild()
    {
        // The old rider goes at once, and SetUp then fills all the pointers anew; pointers a test
        // took from the old rider must not be used after this.
        engine::DestroyImmediate(rider);
        SetUp();
    }

    void StartInAir()
    {
        world.Step();
        journal->entries.clear();
        // A rider without the physics component logs an error of its own, so the log is emptied
        // here and later counts start from zero.
        world.Logs().Clear();
    }

    void ChangeMode(Mode aMode)
    {
        // SetPawnMode just queues the mode; the step applies it and fires its hooks. A bail
        // started by that same step is itself queued, and shows in PendingPawnMode.
        pawn->SetPawnMode(aMode);
        world.Step();
    }

    void StepUntil(const std::string& aEntry, int aMaxFrames)
    {
        // The journal is checked before each step, so an entry already there costs no frame.
        // Running out of frames is not reported, so the caller has to check that the entry came.
        for (int frame = 0; frame < aMaxFrames && journal->Count(aEntry) == 0; ++frame)
        {
            world.Step();
        }
    }

    // A horizontal velocity at aDegrees from the board's axis, towards the rider's right.
    void SetTravel(float aSpeed, float aDegrees)
    {
        const engine::Transform& transform = rider->GetTransform();
        const float radians = aDegrees * engine::Mathf::Deg2Rad();
        // At 16 m/s and 60 degrees this is 8 m/s along the board and about 13.9 m/s to the right;
        // a negative angle goes to the left. The rider itself is not turned.
        body->SetVelocity((transform.Forward() * std::cos(radians) + transform.Right() * std::sin(radians)) * aSpeed);
    }

    TqController* Possess(TqPlayerInfo* aPlayer)
    {
        auto* controller = engine::SceneObject::Create("Controller")->AddComponent<TqController>();
        // Without a player the controller gets no player state at all, which is how a test asks
        // for a controller alone.
        if (aPlayer)
        {
            auto* state = engine::SceneObject::Create("PlayerState")->AddComponent<PlayerStateProbe>();
            state->PlayerInfo = aPlayer;
            controller->SetPlayerState(state);
        }
        controller->Posess(pawn);
        return controller;
    }

    // Stepping by FRAME is what lets Frames turn seconds into a number of steps.
    test::TestWorld world{FRAME};
    engine::SceneObject* rider = nullptr;
    engine::Rigidbody* body = nullptr;
    SnowboardPawn* pawn = nullptr;
    PawnHookJournal* journal = nullptr;
};

using Journal = std::vector<std::string>;

// Leaving the ground is reported before the mode change, even though the rider starts from None
// and was never on the ground. The list holds one component because the journal is the one rider
// component on the object.
TEST_F(SnowboardPawnTest, FirstUpdateLeavesTheGroundAndEntersInAir)
{
    world.Step();

    EXPECT_EQ(journal->entries, (Journal{"LeaveGround", "ModeChanged(None,InAir)"}));
    EXPECT_EQ(pawn->PawnMode(), Mode::InAir);
    EXPECT_EQ(pawn->AllComponents().size(), 1u);
}

TEST_F(SnowboardPawnTest, ReplayRecordsTheStateThatDrivesAMirroredRider)
{
    for (const char* field :
         {"pendingPawnMode", "replicatedDesiredGrabType", "replicatedCurrentGrindTrick", "replicatedCurrentGrindSide",
          "jumpSide", "bailType", "spinFlipInput", "replicatedLinearVelocity", "replicatedPosition"})
    {
        EXPECT_NE(pawn->GetReplayReplicatedFieldInfo(field), nullptr) << field;
    }
    // The mode itself is not recorded; pendingPawnMode is, and a pending mode becomes the current
    // one in the rider's update.
    EXPECT_EQ(pawn->GetReplayReplicatedFieldInfo("pawnMode"), nullptr);
}

TEST_F(SnowboardPawnTest, RiderWithoutBodyOrPhysicsNamesWhatIsMissingAndKeepsRunning)
{
    struct MissingCase
    {
        bool withBody;
        const char* missing;
    };
    // The second rider lacks the physics component as well as the body, yet logs one error that
    // names the body. The count is taken after three frames, so the message must not repeat each
    // frame.
    for (const MissingCase& c : {MissingCase{true, "SnowboardPhysicsComponent"}, MissingCase{false, "Rigidbody"}})
    {
        SCOPED_TRACE(c.missing);
        world.Logs().Clear();
        engine::SceneObject* object = engine::SceneObject::Create("Broken");
        object->SetActive(false);
        if (c.withBody)
        {
            object->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        }
        SnowboardPawn* broken = object->AddComponent<SnowboardPawn>();
        object->SetActive(true);
        world.Step(3);

        EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 1) << world.Logs().Dump();
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, c.missing), 1);
        EXPECT_EQ(broken->PawnMode(), Mode::InAir);
        EXPECT_FALSE(broken->IsMovingBackwards());
    }
}

TEST_F(SnowboardPawnTest, OnlyTheLastRequestOfAFrameIsAppliedAfterOneWarning)
{
    StartInAir();

    pawn->SetPawnMode(Mode::OnGround);
    pawn->SetPawnMode(Mode::Grinding);
    world.Step();

    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(world.Logs().Contains("[OnGround] mode change already queued this frame, it will be completed next "
                                      "frame. Must wait until then to queue [Grinding] new mode change."));
    // The first request leaves no trace in the hooks. Going onto a rail also counts as landing, so
    // Land and the grab release follow the start of the grind, and the trick is None because no
    // grind was tried before.
    EXPECT_EQ(journal->entries,
              (Journal{"ModeChanged(InAir,Grinding)", "StartGrind(None)", "Land", "GrabReleased(None)"}));

    // A request for the current mode cancels a queued one and fires nothing.
    journal->entries.clear();
    pawn->SetPawnMode(Mode::OnGround);
    pawn->SetPawnMode(Mode::Grinding);
    world.Step();
    EXPECT_TRUE(journal->entries.empty());
    EXPECT_EQ(pawn->PawnMode(), Mode::Grinding);
}

// Requests are counted even when they ask for the current mode, and no frame passes between them
// here, so none can expire.
TEST_F(SnowboardPawnTest, SixteenRequestsWithinTheCountPeriodAskForARespawn)
{
    TqController* controller = Possess(nullptr);
    // Let the enable step's request run out of the count.
    world.Step(Frames(2.0f));
    ASSERT_EQ(pawn->stateChangeCount, 0);

    for (int request = 0; request < 15; ++request)
    {
        pawn->SetPawnMode(Mode::InAir);
    }
    EXPECT_FALSE(controller->RequiresPawnRespawn);

    // The sixteenth request trips the limit, tells the controller and sets the count back to 0, so
    // the request after it counts as 1.
    pawn->SetPawnMode(Mode::InAir);
    EXPECT_TRUE(controller->RequiresPawnRespawn);
    EXPECT_EQ(pawn->stateChangeCount, 0);

    pawn->SetPawnMode(Mode::InAir);
    EXPECT_EQ(pawn->stateChangeCount, 1);
}

// A request that has expired must take its timer with it. After ten old requests and one new one,
// a single timer is left, so the list does not grow over a long run.
TEST_F(SnowboardPawnTest, CountedRequestsExpireAndTheirTimersAreDropped)
{
    StartInAir();
    for (int request = 0; request < 10; ++request)
    {
        pawn->SetPawnMode(Mode::InAir);
    }
    world.Step(Frames(2.0f));
    EXPECT_EQ(pawn->stateChangeCount, 0);

    pawn->SetPawnMode(Mode::InAir);

    EXPECT_EQ(pawn->stateChangeCount, 1);
    EXPECT_EQ(pawn->statCountTimers.size(), 1u);
}

TEST_F(SnowboardPawnTest, LeavingARailFiresTheGrindEndAndClearsTheTrick)
{
    StartInAir();
    // The direction chooses the trick: Center gives the FiftyFifty that the end hook reports.
    pawn->StartTryGrind(GrindDirection::Center);
    ChangeMode(Mode::Grinding);
    journal->entries.clear();

    ChangeMode(Mode::InAir);

    // EndGrind still names the trick although the fields below are already back to none, so the
    // trick has to be handed to the hook before it is lost.
    EXPECT_EQ(journal->entries, (Journal{"LeaveGround", "ModeChanged(Grinding,InAir)", "EndGrind(FiftyFifty)"}));
    EXPECT_EQ(pawn->CurrentGrindTrick(), SnowboardGrindTrick());
    EXPECT_EQ(pawn->ReplicatedCurrentGrindTrick(), SnowboardGrindTrick::eGrindType::None);
    EXPECT_TRUE(pawn->InAirFromGrind());
}

// The release fires even though no grab was made, with None as its type, so a component must be
// ready for a release that had no start.
TEST_F(SnowboardPawnTest, EveryLandingReleasesTheGrabAfterTheLandHook)
{
    StartInAir();

    ChangeMode(Mode::OnGround);

    EXPECT_EQ(journal->entries, (Journal{"ModeChanged(InAir,OnGround)", "Land", "GrabReleased(None)"}));
    EXPECT_FALSE(pawn->InAirFromJump());
    EXPECT_EQ(pawn->AirTime(), 0.0f);
}

TEST_F(SnowboardPawnTest, InputGettersShapeTheRawInputs)
{
    struct InputCase
    {
        float brake, speed, steering;
        bool crouching;
        float expectedBrake, expectedSpeed, expectedSteering;
    };
    // The results match a brake that works over the upper half of its range, as (input - 0.5) * 2
    // with nothing below 0: 0.75 gives 0.5 and 0.2 gives 0. Speed is held to 0..1 and steering to
    // -1..1. Crouching turns brake and speed off and cuts full steering to 0.2.
    const InputCase cases[] = {
        {0.5f, 0.5f, 0.5f, false, 0.0f, 0.5f, 0.5f}, {0.75f, -0.5f, -2.0f, false, 0.5f, 0.0f, -1.0f},
        {1.0f, 2.0f, 0.0f, false, 1.0f, 1.0f, 0.0f}, {0.2f, 0.0f, 0.0f, false, 0.0f, 0.0f, 0.0f},
        {1.0f, 1.0f, 1.0f, true, 0.0f, 0.0f, 0.2f},
    };
    for (const InputCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "brake " << c.brake << " crouching " << c.crouching);
        pawn->SetBrakeInput(c.brake);
        pawn->SetSpeedInput(c.speed);
        pawn->SetSteeringInput(c.steering);
        pawn->preparingToJump = c.crouching;
        EXPECT_FLOAT_EQ(pawn->GetBrakeInput(), c.expectedBrake);
        EXPECT_FLOAT_EQ(pawn->GetSpeedInput(), c.expectedSpeed);
        EXPECT_FLOAT_EQ(pawn->GetSteerInput(), c.expectedSteering);
    }
    pawn->preparingToJump = false;
    // The limit of 0.1 itself still counts as speed input.
    pawn->SetSpeedInput(0.1f);
    EXPECT_TRUE(pawn->HasSpeedInput());
    pawn->SetSpeedInput(0.09f);
    EXPECT_FALSE(pawn->HasSpeedInput());
    pawn->SetBalanceInput(-3.0f);
    EXPECT_EQ(pawn->GetBalanceInput(), -1.0f);
}

TEST_F(SnowboardPawnTest, LockedFlipsDropTheFlipAxisWithoutScalingTheSpin)
{
    pawn->SetSpinFlipInput({0.3f, 0.4f});

    pawn->FlipEnabled = false;
    EXPECT_EQ(pawn->GetSpinFlipInput(false), engine::Vector2(0.3f, 0.0f));
    // The normalized getter also returns the plain 0.3 here; scaling what is left to length 1
    // would turn a light spin into a full one.
    EXPECT_EQ(pawn->GetNormalizedSpinFlipInput(false), engine::Vector2(0.3f, 0.0f));
    // Passing true lets the flip through the lock. The input is 0.5 long, so dividing by that
    // gives 0.6 and 0.8.
    EXPECT_EQ(pawn->GetNormalizedSpinFlipInput(true), engine::Vector2(0.6f, 0.8f));

    pawn->FlipEnabled = true;
    EXPECT_EQ(pawn->GetSpinFlipInput(false), engine::Vector2(0.3f, 0.4f));
    // Air that began from idle locks the flip as well, even with FlipEnabled set.
    pawn->inAirFromIdle = true;
    EXPECT_EQ(pawn->GetSpinFlipInput(false), engine::Vector2(0.3f, 0.0f));
}

TEST_F(SnowboardPawnTest, StanceFollowsIdleBackwardRidingAndSwitches)
{
    StartInAir();
    // A goofy rider stands reversed when idle, which gives the rest of the test a reversed stance
    // to start from.
    pawn->stance = eStanceType::Goofy;
    ChangeMode(Mode::Idle);
    EXPECT_TRUE(pawn->ReversedStance());

    // Riding backwards without braking turns the stance round, once.
    ChangeMode(Mode::OnGround);
    pawn->SetBrakeInput(0.0f);
    // With the stance reversed, moving along the object's forward axis counts as riding backwards.
    // The step turns the stance, the same motion then counts as forwards, and so the second step
    // leaves it alone.
    body->SetVelocity(rider->GetTransform().Forward() * 1.0f);
    world.Step();
    EXPECT_FALSE(pawn->ReversedStance());
    EXPECT_FALSE(pawn->IsMovingBackwards());
    world.Step();
    EXPECT_FALSE(pawn->ReversedStance());

    pawn->SwitchStance(eReorientDirection::Left);
    EXPECT_TRUE(pawn->ReversedStance());
    EXPECT_TRUE(pawn->Reorienting());
    EXPECT_TRUE(pawn->SwitchingStance());
    EXPECT_EQ(journal->Count("SwitchStance(Left)"), 1);

    // In the air a stance switch is refused: the stance stays as it was and no hook fires.
    ChangeMode(Mode::InAir);
    pawn->SwitchStance(eReorientDirection::Right);
    EXPECT_TRUE(pawn->ReversedStance());
    EXPECT_EQ(journal->Count("SwitchStance(Right)"), 0);
}

TEST_F(SnowboardPawnTest, MovingBackwardsNeedsMoreThanTheThreshold)
{
    // Before the first frame the rider still faces +z.
    body->SetVelocity({0.0f, 0.0f, -0.1f});
    EXPECT_FALSE(pawn->IsMovingBackwards());
    body->SetVelocity({0.0f, 0.0f, -0.11f});
    EXPECT_TRUE(pawn->IsMovingBackwards());
    pawn->SetReversedStance(true);
    EXPECT_FALSE(pawn->IsMovingBackwards());
}

// The centre is kept between asks; it follows the mesh's moves, its box and a new mesh.
TEST_F(SnowboardPawnTest, MeshCenterFollowsTheMeshItsPoseAndItsBox)
{
    using engine::Vector3;
    const auto near = [](Vector3 aGot, Vector3 aWant) {
        return (aGot - aWant).Magnitude() < TOLERANCE
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << aGot.x << ", " << aGot.y << ", " << aGot.z;
    };
    EXPECT_TRUE(near(pawn->GetMeshCenter(), rider->GetTransform().GetPosition())) << "no mesh: the rider's place";
    auto* dresser = rider->AddComponent<SnowboardCharacterDresser>();
    pawn->characterDresser = dresser;
    const auto meshAt = [](Vector3 aPlace, Vector3 aBoxCenter) {
        engine::SceneObject* object = engine::SceneObject::Create("Mesh");
        object->GetTransform().SetPosition(aPlace);
        auto* mesh = object->AddComponent<engine::SkinnedMeshRenderer>();
        // The box centre is in the mesh's own space, so a mesh at (1, 2, 3) with a centre of (0,
        // 1, 0) is expected at (1, 3, 3).
        mesh->localBoundsCenter = aBoxCenter;
        mesh->localBoundsSize = Vector3::One();
        return mesh;
    };
    engine::SkinnedMeshRenderer* mesh = meshAt({1.0f, 2.0f, 3.0f}, {0.0f, 1.0f, 0.0f});
    dresser->characterMesh = mesh;
    EXPECT_TRUE(near(pawn->GetMeshCenter(), {1.0f, 3.0f, 3.0f}));
    // Asked again with nothing changed, so the kept value has to be as good as a fresh one.
    EXPECT_TRUE(near(pawn->GetMeshCenter(), {1.0f, 3.0f, 3.0f}));

    mesh->GetTransform().SetPosition({4.0f, 2.0f, 3.0f});
    EXPECT_TRUE(near(pawn->GetMeshCenter(), {4.0f, 3.0f, 3.0f})) << "moved";
    mesh->GetTransform().SetParent(&rider->GetTransform());
    // Just the parent moves here. A check of the mesh's local position alone would miss it, while
    // the expected centre moves from z = 3 to z = 4.
    rider->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(near(pawn->GetMeshCenter(), {4.0f, 3.0f, 4.0f})) << "moved with its parent";
    // The pose is unchanged and the box centre goes from 1 to 2, so the height becomes 2 + 2 = 4.
    mesh->localBoundsCenter = {0.0f, 2.0f, 0.0f};
    EXPECT_TRUE(near(pawn->GetMeshCenter(), {4.0f, 4.0f, 4.0f})) << "its box changed";
    dresser->characterMesh = meshAt({-1.0f, 0.0f, 0.0f}, Vector3::Zero());
    EXPECT_TRUE(near(pawn->GetMeshCenter(), {-1.0f, 0.0f, 0.0f})) << "another mesh";
}

TEST_F(SnowboardPawnTest, MultipliersComeFromTheGamePlayersStats)
{
    // A default definition supplies the expected ranges, so the test compares with the limits and
    // not with fixed numbers. A stat of 0.5 lands halfway between minimum and maximum, and a stat
    // of 0 on the minimum.
    const SnowboardPhysicsDefinition ranges;
    const auto middle = [](float aMin, float aMax) { return (aMin + aMax) * 0.5f; };

    // Without a game player every stat reads 0.5.
    EXPECT_FLOAT_EQ(pawn->GetSpeedMultiplier(), middle(ranges.SpeedMinMultiplier, ranges.SpeedMaxMultiplier));
    EXPECT_FLOAT_EQ(pawn->GetBalanceMultiplier(), middle(ranges.BalanceMinMultiplier, ranges.BalanceMaxMultiplier));
    EXPECT_FLOAT_EQ(pawn->GetAirMultiplier(), middle(ranges.AirMinMultiplier, ranges.AirMaxMultiplier));
    EXPECT_FLOAT_EQ(pawn->GetSpinMultiplier(), middle(ranges.SpinMinMultiplier, ranges.SpinMaxMultiplier));
    EXPECT_FLOAT_EQ(pawn->GetSpeedDifferenceFromMax(), 1.0f);
    // A plain TqPlayerInfo is a player but not a SnowboardPlayerInfo, so it has no stats to read
    // and gives the same result as no player.
    TqPlayerInfo otherKind("Other", false, false, false);
    Possess(&otherKind);
    EXPECT_FLOAT_EQ(pawn->GetSpeedMultiplier(), middle(ranges.SpeedMinMultiplier, ranges.SpeedMaxMultiplier));

    // A game player without a profile has every stat at 0.
    SnowboardPlayerInfo player("Player", false, false, false);
    Possess(&player);
    EXPECT_FLOAT_EQ(pawn->GetSpeedMultiplier(), ranges.SpeedMinMultiplier);
    EXPECT_FLOAT_EQ(pawn->GetBalanceMultiplier(), ranges.BalanceMinMultiplier);
    // With every stat at 0 the speed multiplier is the minimum, so the value is 2 minus minimum
    // over maximum and lies above 1 whenever the minimum is the smaller.
    EXPECT_FLOAT_EQ(pawn->GetSpeedDifferenceFromMax(), 2.0f - ranges.SpeedMinMultiplier / ranges.SpeedMaxMultiplier);
}

TEST_F(SnowboardPawnTest, SlopeVectorIsTheFallLineUnlessTheGroundIsNearlyFlat)
{
    pawn->draggedVelocityVector = {0.6f, 0.3f, 0.0f};

    // A tilt of about 11 degrees still counts as nearly flat. The result lies in the ground plane
    // and is shorter than 0.9, which rules out the unit-length fall line that the steep case
    // returns.
    pawn->GroundNormal = engine::Vector3(0.2f, 1.0f, 0.0f).Normalized();
    const engine::Vector3 flat = pawn->GetSlopeVector();
    EXPECT_NEAR(engine::Vector3::Dot(flat, pawn->GroundNormal), 0.0f, TOLERANCE);
    EXPECT_LT(flat.Magnitude(), 1.0f - 0.1f);

    // A normal leaning 45 degrees towards +x has its fall line going down and towards +x, so x and
    // y are both about 0.707 in size and y is negative. The dragged velocity plays no part.
    pawn->GroundNormal = engine::Vector3(1.0f, 1.0f, 0.0f).Normalized();
    const engine::Vector3 steep = pawn->GetSlopeVector();
    const float half = std::sqrt(0.5f);
    EXPECT_NEAR(steep.x, half, TOLERANCE);
    EXPECT_NEAR(steep.y, -half, TOLERANCE);
    EXPECT_NEAR(steep.z, 0.0f, TOLERANCE);
}

TEST_F(SnowboardPawnTest, GrabRunsThroughStartHoldReleaseAndEnd)
{
    StartInAir();
    pawn->TryDoGrabTrick(MELON);
    world.Step();
    EXPECT_EQ(journal->entries, (Journal{"DoGrab(Melon)"}));
    EXPECT_EQ(pawn->ReplicatedDesiredGrabType(), GrabTrick::eGrabType::Melon);

    // Let go before the hold pose: the grab is released once the pose is reached.
    pawn->TryReleaseGrab();
    world.Step();
    EXPECT_EQ(pawn->TargetGrabTrick(), MELON);
    pawn->OnGrabTrickEngaged();
    EXPECT_EQ(pawn->CurrentGrabTrick(), MELON);
    world.Step();
    EXPECT_EQ(journal->entries, (Journal{"DoGrab(Melon)", "GrabEngaged(Melon)", "GrabReleased(Melon)"}));
    EXPECT_EQ(pawn->CurrentGrabTrick(), GrabTrick());
    // GrabReleased is not the end of the grab. It stays in progress until
    // OnGrabTrickFullyReleased, and a new one cannot start before that.
    EXPECT_TRUE(pawn->GrabInProgress());

    // The next grab waits for the end of the last one; a held grab stays held.
    journal->entries.clear();
    // This request is kept while the old grab ends, so the new grab starts after the full release
    // without being asked for again.
    pawn->TryDoGrabTrick(MELON);
    world.Step();
    EXPECT_TRUE(journal->entries.empty());
    pawn->OnGrabTrickFullyReleased();
    world.Step();
    pawn->OnGrabTrickEngaged();
    world.Step(3);
    EXPECT_EQ(journal->entries, (Journal{"DoGrab(Melon)", "GrabEngaged(Melon)"}));
}

TEST_F(SnowboardPawnTest, GrabEngagedOutOfTheAirChangesNothing)
{
    StartInAir();
    pawn->debugGrabs = true;
    ChangeMode(Mode::OnGround);

    // The call arrives after the landing, so it is answered with an error in the log and no
    // engaged hook.
    pawn->OnGrabTrickEngaged();

    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Grab trick started while not in air"), 1);
    EXPECT_EQ(journal->Count("GrabEngaged(None)"), 0);
}

// Takes the conditions one at a time. After 0.8 s the delay has not run out; half a second later
// the rider is still idle because it moves at 2.5 m/s; once it stands still, two frames are enough
// for the hop.
TEST_F(SnowboardPawnTest, HopNeedsTheDelayAPushedStickAndAStandstill)
{
    StartInAir();
    ChangeMode(Mode::Idle);
    pawn->SetSpeedInput(1.0f);
    pawn->SetBrakeInput(0.0f);
    world.Step(Frames(0.8f));
    EXPECT_EQ(pawn->PawnMode(), Mode::Idle);

    body->SetVelocity({0.0f, 0.0f, 2.5f});
    world.Step(Frames(0.5f));
    EXPECT_EQ(pawn->PawnMode(), Mode::Idle);

    body->SetVelocity(engine::Vector3::Zero());
    world.Step(2);
    EXPECT_EQ(pawn->PawnMode(), Mode::InAir);
    EXPECT_TRUE(pawn->InAirFromHopForward());
    EXPECT_EQ(journal->Count("DoJump"), 1);

    // No grab in an air phase that began with a hop.
    pawn->TryDoGrabTrick(MELON);
    world.Step();
    EXPECT_EQ(journal->Count("DoGrab(Melon)"), 0);
}

struct LandingCase
{
    // One row is a whole air phase: how long it lasts, what the rider did in it, the velocity at
    // touchdown, and the mode, bail count and bail kind expected afterwards.
    const char* name;
    float airSeconds;
    bool grab;
    float speed;
    float angleDegrees;
    bool recentSpinInput;
    bool fromHop;
    Mode landingMode;
    int bails;
    eBailType kind;
};

TEST_F(SnowboardPawnTest, LandingBailsOnAGrabOrASidewaysLandingAfterTrickInput)
{
    // The sideways limit gets tighter with speed: at 16 m/s 55 degrees is ridden out and 60 bails,
    // at 30 m/s 23 is ridden out and 27 bails. Sliding to the right gives SlideForward and to the
    // left SlideBackward. When a grab and a sideways landing meet, there is one bail and the
    // grab's Fall is kept.
    const LandingCase cases[] = {
        {"short air with grab", 0.4f, true, 10.0f, 0.0f, true, false, Mode::OnGround, 0, eBailType::None},
        {"grab still on", 0.7f, true, 10.0f, 0.0f, false, false, Mode::OnGround, 1, eBailType::Fall},
        {"grab and sideways bail once", 0.7f, true, 16.0f, 60.0f, true, false, Mode::OnGround, 1, eBailType::Fall},
        {"onto a rail", 0.7f, true, 16.0f, 60.0f, true, false, Mode::Grinding, 0, eBailType::None},
        {"already bailed in the air", 0.7f, true, 16.0f, 60.0f, true, false, Mode::Bailed, 0, eBailType::None},
        {"sideways at 16 m/s", 0.7f, false, 16.0f, 60.0f, true, false, Mode::OnGround, 1, eBailType::SlideForward},
        {"sliding the other way", 0.7f, false, 16.0f, -60.0f, true, false, Mode::OnGround, 1, eBailType::SlideBackward},
        {"inside the 16 m/s limit", 0.7f, false, 16.0f, 55.0f, true, false, Mode::OnGround, 0, eBailType::None},
        {"sideways at 30 m/s", 0.7f, false, 30.0f, 27.0f, true, false, Mode::OnGround, 1, eBailType::SlideForward},
        {"inside the 30 m/s limit", 0.7f, false, 30.0f, 23.0f, true, false, Mode::OnGround, 0, eBailType::None},
        {"too slow to bail", 0.7f, false, 1.9f, 89.0f, true, false, Mode::OnGround, 0, eBailType::None},
        {"no trick input", 0.7f, false, 16.0f, 60.0f, false, false, Mode::OnGround, 0, eBailType::None},
        {"hop", 0.7f, false, 16.0f, 60.0f, true, true, Mode::OnGround, 0, eBailType::None},
    };
    for (const LandingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rebuild();
        StartInAir();
        pawn->SetSpinFlipInput({c.recentSpinInput ? 1.0f : 0.0f, 0.0f});
        if (c.grab)
        {
            // The grab is started but not engaged, so a grab that is still on its way to the pose
            // is enough for a bail.
            pawn->TryDoGrabTrick(MELON);
        }
        // Set by hand because this rider did not hop; the row shows that a hop is let off a
        // sideways landing that would bail otherwise.
        pawn->inAirFromHopForward = c.fromHop;
        // One frame is held back because ChangeMode steps once itself: 34 steps and that one make
        // the 35 frames of 0.7 s.
        world.Step(Frames(c.airSeconds) - 1);
        SetTravel(c.speed, c.angleDegrees);

        ChangeMode(c.landingMode);

        EXPECT_EQ(journal->Count("Bail"), c.bails);
        // The bail is decided while the landing is being applied, so Bailed is waiting as the next
        // mode when this step ends.
        EXPECT_EQ(pawn->PendingPawnMode(), c.bails > 0 ? Mode::Bailed : c.landingMode);
        EXPECT_EQ(pawn->BailType(), c.kind);
    }
}

// None leaves the choice to the speed, with a limit between 19.0 and 19.5 m/s. Bail fires its hook
// and queues the mode in the call itself, so no step is needed, and a second call fires the hook
// again.
TEST_F(SnowboardPawnTest, UnforcedBailIsExtremeOnlyAboveTheSpeedLimit)
{
    StartInAir();
    body->SetVelocity({19.0f, 0.0f, 0.0f});
    pawn->Bail(eBailType::None);
    EXPECT_EQ(pawn->BailType(), eBailType::Fall);

    body->SetVelocity({19.5f, 0.0f, 0.0f});
    pawn->Bail(eBailType::None);
    EXPECT_EQ(pawn->BailType(), eBailType::Extreme);
    EXPECT_EQ(journal->Count("Bail"), 2);
    EXPECT_EQ(pawn->PendingPawnMode(), Mode::Bailed);
}

TEST_F(SnowboardPawnTest, BalanceDriftsAwayFromTheCentreUntilTheRiderIsEjected)
{
    struct BalanceCase
    {
        float input;
        const char* eject;
    };
    for (const BalanceCase& c : {BalanceCase{0.0f, "Eject(Left)"}, BalanceCase{1.0f, "Eject(Right)"}})
    {
        SCOPED_TRACE(c.eject);
        Rebuild();
        StartInAir();
        ChangeMode(Mode::Grinding);
        pawn->SetBalanceInput(c.input);
        world.Step();
        // An input of 0 is raised to the least push, towards the positive side here. The balance
        // still falls below 0 and ends in an eject to the left, while a full push carries the
        // rider off to the right.
        EXPECT_EQ(pawn->clampedBalanceInput, c.input == 0.0f ? pawn->minBalanceForce : 1.0f);
        EXPECT_EQ(pawn->Balance() < 0.0f, c.input == 0.0f);

        // The wait is held to ten seconds, or 500 frames; the search below fails the test if the
        // balance was not lost by then.
        StepUntil("LostBalance", Frames(10.0f));

        ASSERT_GE(journal->entries.size(), 2u);
        const auto lost = std::find(journal->entries.begin(), journal->entries.end(), "LostBalance");
        ASSERT_NE(lost, journal->entries.end());
        // Checked before the entry after it is read, since LostBalance could be the last one. The
        // eject has to follow it directly.
        ASSERT_NE(lost + 1, journal->entries.end());
        EXPECT_EQ(*(lost + 1), c.eject);
    }
    // With the input let go the last push goes on at its least strength.
    pawn->SetBalanceInput(-0.5f);
    world.Step();
    pawn->SetBalanceInput(0.0f);
    world.Step();
    EXPECT_EQ(pawn->clampedBalanceInput, -pawn->minBalanceForce);

    ChangeMode(Mode::InAir);
    EXPECT_EQ(pawn->Balance(), 0.0f);
}

TEST_F(SnowboardPawnTest, ReleasingTheJumpOnARailEjectsByTheBalanceInput)
{
    StartInAir();
    ChangeMode(Mode::Grinding);
    struct EjectCase
    {
        float balance;
        const char* eject;
    };
    // A balance of 0.6 to either side ejects that way, while 0.4 is too weak for a side and ejects
    // upwards. No frame is stepped between the rows, so the rider is still in Grinding for each.
    for (const EjectCase& c :
         {EjectCase{0.6f, "Eject(Right)"}, EjectCase{-0.6f, "Eject(Left)"}, EjectCase{0.4f, "Eject(Up)"}})
    {
        SCOPED_TRACE(c.eject);
        journal->entries.clear();
        pawn->SetBalanceInput(c.balance);
        pawn->PrepareJump();

        // Within the jump delay after the grind began, and still it ejects.
        pawn->ReleaseJump();

        // The eject takes the place of the ordinary jump: no DoJump is written, though the rider
        // counts as in the air from a jump.
        EXPECT_EQ(journal->entries, (Journal{c.eject}));
        EXPECT_TRUE(pawn->InAirFromJump());
        EXPECT_TRUE(pawn->FlipEnabled);
        EXPECT_FALSE(pawn->PreparingToJump());
    }
}

TEST_F(SnowboardPawnTest, EndOfRunReactionWaitsUntilTheRiderIsIdle)
{
    StartInAir();
    pawn->ReactWinLose(eWinLoseReaction::WinGood);
    world.Step(Frames(0.5f));
    // The field stays None while the request waits, so it cannot be used to tell whether a
    // reaction has been asked for.
    EXPECT_EQ(pawn->pendingWinLoseReaction, eWinLoseReaction::None);

    ChangeMode(Mode::Idle);
    world.Step(Frames(0.5f));

    EXPECT_EQ(pawn->pendingWinLoseReaction, eWinLoseReaction::WinGood);
    // The half second is 25 frames, so a count of one also shows that the reaction is not repeated
    // every frame.
    EXPECT_EQ(journal->Count("ReactWinLose(WinGood)"), 1);
}

TEST_F(SnowboardPawnTest, EndTryGrindSkipsADestroyedComponentWithAnError)
{
    auto* second = rider->AddComponent<PawnHookJournal>();
    // Switching the object off and on makes the pawn gather its components again, so the second
    // journal joins the list after the first.
    rider->SetActive(false);
    rider->SetActive(true);
    StartInAir();
    pawn->StartTryGrind(GrindDirection::Up);
    // StartInAir uses the first journal, so it is destroyed after that call, and the pointer must
    // not be used from here on. Its place in the list comes before the second, which still gets
    // the hook.
    engine::DestroyImmediate(journal);

    pawn->EndTryGrind();

    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "NULL COMPONENT!"), 1);
    EXPECT_EQ(second->Count("EndTryGrind(NoseSlide)"), 1);
    EXPECT_FALSE(pawn->IsTryingToGrind());
}

TEST_F(SnowboardPawnTest, RespawnTurnsTheRiderAndStartsItIdle)
{
    StartInAir();
    // A copy taken before the turn, since the transform will give the new facing afterwards.
    const engine::Vector3 forwardBefore = rider->GetTransform().Forward();

    pawn->NotifyRespawn();
    world.Step();

    // A quarter turn: the old facing is now the rider's right or left.
    EXPECT_NEAR(std::abs(engine::Vector3::Dot(rider->GetTransform().Right(), forwardBefore)), 1.0f, TOLERANCE);
    EXPECT_EQ(pawn->draggedVelocityVector, rider->GetTransform().Right());
    EXPECT_EQ(pawn->PawnMode(), Mode::Idle);
    EXPECT_EQ(journal->Count("Respawn"), 1);
}

} // namespace
