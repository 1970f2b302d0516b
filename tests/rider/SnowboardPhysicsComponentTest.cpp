/*
 * Runs the rider's physics component inside a small simulated world and checks landing, leg
 * spring, jump, grind, wall bump, bail and recovery rules. The fixture builds a tilted ground box
 * and feeds its own rail list to the grind query, and each test then builds a rider and possesses
 * it. Some tests step the whole world, while others write pawn state directly and call one physics
 * method, so that a single rule decides the outcome. Mode checks mostly read the pending mode,
 * because the physics code requests a change rather than making it. Table-driven tests share state
 * between rows, so each row has to set the fields it depends on.
 */
#include "rider/SnowboardPhysicsComponent.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/JsonUtility.h"

#include "framework/TqController.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "presentation/SnowboardCollisionCuller.h"
#include "rider/SnowboardGrindTrack.h"
#include "rider/SnowboardPawn.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::Quaternion;
using engine::Vector3;
using Mode = eSnowboardPawnMode;

namespace
{
constexpr int RIDER_LAYER = 8;
constexpr int NOT_GROUNDABLE_LAYER = 9;
// Every layer except the rider's: 1 << 8 sets bit 8 and the complement clears only that bit. The
// ground and world probes start at the rider, so without this they could report its own colliders
// as ground.
constexpr int PROBE_MASK = ~(1 << RIDER_LAYER);
constexpr float LEG_LENGTH = 1.0f;
constexpr float LEG_RADIUS = 0.4f;
constexpr float LEG_TARGET = 0.8f;
constexpr float MASS = 70.0f;
constexpr float TOLERANCE = 1e-3f;
constexpr int SETTLE_FRAMES = 50;
// Where the rider drops onto its leg: the wheel reaches 0.4 m below the rider's origin.
const Vector3 RIDE_START{0.0f, 0.3f, 0.0f};
// Far beyond the ground: nothing below.
const Vector3 OVER_THE_VOID{500.0f, 5.0f, 0.0f};

// Compares axis by axis, so a failure names the component that is off. The checks are non-fatal
// and report a line inside this helper, which is why the looping tests add a scoped trace to tell
// which case failed.
void ExpectNear(Vector3 aActual, Vector3 aExpected, float aTolerance = TOLERANCE)
{
    EXPECT_NEAR(aActual.x, aExpected.x, aTolerance);
    EXPECT_NEAR(aActual.y, aExpected.y, aTolerance);
    EXPECT_NEAR(aActual.z, aExpected.z, aTolerance);
}

// Counts the wall bumps the rider reports to its components.
class BumpRecorder : public SnowboardPawnComponent
{
    ENGINE_CLASS(BumpRecorder)

public:
    void OnPawnBumpedWall(const engine::Collision& /*aCollision*/) override { ++bumps; }

    // Keeps counting until a test sets it back to zero, so a test with several cases has to reset
    // it before each one.
    int bumps = 0;
};

const engine::ClassInfo& BumpRecorder::StaticClass()
{
    // A function-local static is built on the first call and then reused, so callers get a
    // reference to the same description each time and it stays valid after the return.
    static const engine::ClassInfo info =
        engine::ClassBuilder<BumpRecorder, SnowboardPawnComponent>("Tests.BumpRecorder").Build();
    return info;
}

// A device that always counts as available and reports the TV remote type. The grind test needs it
// because a grab blocks a grind only on that kind of device.
class FakeTvRemote : public Tq_SnowboardGame::LegacyInput::TqControllerBase
{
public:
    std::string Name() const override { return "remote"; }
    bool IsAvailable() const override { return true; }
    Tq_SnowboardGame::LegacyInput::eControllerType Type() const override
    {
        return Tq_SnowboardGame::LegacyInput::eControllerType::TVOSRemote;
    }
};

// Parts are present by default, so a case names just the one it leaves out: {.leg = false} still
// builds the body and the board.
struct RiderParts
{
    bool body = true;
    bool leg = true;
    bool board = true;
};

// A gentle slope on the Default layer, a rail list fed to the rails query, and a rider
// made as its template would make it: body, body collider, board and leg below it, pawn,
// physics and a bump recorder, possessed by a bare controller.
class SnowboardPhysicsComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda hands out the address of the fixture's own list, so a test can assign new
        // rails at any time and the next query sees them. It captures this, so it must not outlive
        // the fixture.
        SnowboardGrindTrack::SetLevelTracksSource([this]() { return &tracks; });
        // The box is 1 thick and centred at -0.5, so its top passes almost through the world
        // origin: with the 5 degree tilt the surface there lies at -0.5 + 0.5 / cos(5°), about
        // 0.002. The tilt gives the landing tests a real downhill direction.
        ground = MakeBox("Ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, Quaternion::Euler(5.0f, 0.0f, 0.0f));
        // One frame so the clock has a frame length for hand-ticked timers.
        world.Step();
    }
    // The source is static and would otherwise keep a lambda pointing at a destroyed fixture when
    // the next test starts.
    void TearDown() override { SnowboardGrindTrack::SetLevelTracksSource(nullptr); }

    engine::BoxCollider* MakeBox(const std::string& aName, Vector3 aPosition, Vector3 aSize,
                                 Quaternion aRotation = Quaternion::Identity(), int aLayer = 0,
                                 const std::string& aTag = "Untagged")
    {
        engine::SceneObject* object = engine::SceneObject::Create(aName);
        object->SetLayer(aLayer);
        object->SetTag(aTag);
        object->GetTransform().SetPositionAndRotation(aPosition, aRotation);
        engine::BoxCollider* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(aSize);
        return box;
    }

    engine::SceneObject* MakePart(const std::string& aName, Vector3 aLocalPosition)
    {
        engine::SceneObject* part = engine::SceneObject::Create(aName);
        part->SetLayer(RIDER_LAYER);
        // Needs rider to be set already, so parts can only be made from within MakeRider, after
        // the root exists. The position given is relative to the rider and is applied after
        // parenting for that reason.
        part->GetTransform().SetParent(&rider->GetTransform(), false);
        part->GetTransform().SetLocalPosition(aLocalPosition);
        return part;
    }

    // Builds a complete rider and replaces the pointers held by the fixture. An earlier rider is
    // not destroyed here, so a test that wants only one in the world destroys it before calling
    // this again.
    void MakeRider(Vector3 aPosition, RiderParts aParts = {})
    {
        // Parts left out stay null rather than pointing into an earlier rider.
        body = nullptr;
        board = nullptr;
        leg = nullptr;
        rider = engine::SceneObject::Create("Rider");
        // The object stays inactive while components are added and fields are filled in. The
        // physics component sets up its leg when it is enabled, so it must not wake before
        // legLength, the leg and the board references are assigned.
        rider->SetActive(false);
        rider->SetLayer(RIDER_LAYER);
        rider->GetTransform().SetPosition(aPosition);
        if (aParts.body)
        {
            body = rider->AddComponent<engine::Rigidbody>();
            body->SetMass(MASS);
        }
        engine::BoxCollider* shape = rider->AddComponent<engine::BoxCollider>();
        shape->SetCenter({0.0f, 1.0f, 0.0f});
        shape->SetSize({0.4f, 1.4f, 0.4f});
        if (aParts.board)
        {
            auto* boardBox = MakePart("Board", {0.0f, 0.1f, 0.0f})->AddComponent<engine::BoxCollider>();
            boardBox->SetSize({0.25f, 0.05f, 1.4f});
            board = boardBox;
        }
        if (aParts.leg)
        {
            leg = MakePart("Leg", {0.0f, LEG_LENGTH, 0.0f})->AddComponent<engine::WheelCollider>();
            leg->radius = LEG_RADIUS;
            leg->suspensionSpring = {20000.0f, 2500.0f, LEG_TARGET};
        }
        pawn = rider->AddComponent<SnowboardPawn>();
        physics = rider->AddComponent<SnowboardPhysicsComponent>();
        physics->legLength = LEG_LENGTH;
        // For a part that was left out this wraps a null pointer, which is how the
        // incomplete-rider test gets its missing references.
        physics->legSpring = engine::Ref<engine::WheelCollider>(leg);
        physics->boardCollider = engine::Ref<engine::Collider>(board);
        physics->GroundRaycastMask = PROBE_MASK;
        physics->WorldRaycastMask = PROBE_MASK;
        physics->NotGroundable = 1 << NOT_GROUNDABLE_LAYER;
        bumps = rider->AddComponent<BumpRecorder>();
        // Activation comes after the last field is set and before possession, so the enable step
        // sees the finished template values.
        rider->SetActive(true);
        controller = engine::SceneObject::Create("Controller")->AddComponent<Tq_GameplayFramework::TqController>();
        // Possession gives the pawn a controller, and that controller's RequiresPawnRespawn flag
        // is what the recovery tests read.
        controller->Posess(pawn);
    }

    // Runs frames until the rider has landed, at most SETTLE_FRAMES.
    void RideUntilGrounded()
    {
        // The frame limit ends the loop for a rider that can never land, as on the not-groundable
        // layer, where all 50 frames run. Returning is therefore no proof of landing, and callers
        // check the mode or the wheel themselves.
        for (int frame = 0; frame < SETTLE_FRAMES && pawn->PawnMode() != Mode::OnGround; ++frame)
        {
            world.Step();
        }
    }

    // Writes the current and the pending mode together, so no change is left waiting. It bypasses
    // the pawn's request path, which is why tests that need the mode-change callback call
    // OnPawnModeChanged themselves.
    void SetMode(Mode aMode)
    {
        pawn->pawnMode = aMode;
        pawn->pendingPawnMode = aMode;
    }

    // Advances only the component's timers, without a physics step, so gravity and contacts cannot
    // alter the velocity between two checks. Each tick counts as one frame, whose length comes
    // from the step made in SetUp.
    void TickTimers(int aTicks)
    {
        for (int tick = 0; tick < aTicks; ++tick)
        {
            physics->TickTimers();
        }
    }

    test::TestWorld world;
    SnowboardGrindTrack::TrackList tracks;
    // The fixture does not own the scene objects behind these pointers. After a test destroys the
    // rider, rider and its component pointers are stale until MakeRider assigns them again.
    engine::BoxCollider* ground = nullptr;
    engine::SceneObject* rider = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::WheelCollider* leg = nullptr;
    engine::Collider* board = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
    BumpRecorder* bumps = nullptr;
    Tq_GameplayFramework::TqController* controller = nullptr;
};
} // namespace

// --- template values

TEST_F(SnowboardPhysicsComponentTest, TemplateTunesTheModesHeldByValueAndLeavesStateAlone)
{
    MakeRider(RIDE_START);
    // lowestAltitude is running state, not tuning. It gets a value different from the 9 in the
    // JSON, so a template that wrongly overwrote it would show.
    physics->lowestAltitude = 3.0f;
    // Read before loading because the JSON sets only maxTorque in this spring. The neighbouring
    // value has to survive, which shows that nested objects are merged field by field and not
    // replaced by defaults.
    const float uprightAngle = physics->groundPhysics.UprightSpring.maxTorqueAngle;
    ASSERT_TRUE(engine::JsonUtility::FromJson(R"({"legLength": 1.5,
        "groundPhysics": {"maxDownforce": 150, "UprightSpring": {"maxTorque": 7}},
        "inAirPhysics": {"inAirRespawnTime": 12}, "lowestAltitude": 9})",
                                              physics, SnowboardPhysicsComponent::StaticClass()));

    EXPECT_FLOAT_EQ(physics->legLength, 1.5f);
    EXPECT_FLOAT_EQ(physics->groundPhysics.maxDownforce, 150.0f);
    EXPECT_FLOAT_EQ(physics->groundPhysics.UprightSpring.maxTorque, 7.0f);
    EXPECT_FLOAT_EQ(physics->groundPhysics.UprightSpring.maxTorqueAngle, uprightAngle);
    EXPECT_FLOAT_EQ(physics->inAirPhysics.inAirRespawnTime, 12.0f);
    EXPECT_FLOAT_EQ(physics->lowestAltitude, 3.0f);
}

// --- enable step and bad templates

TEST_F(SnowboardPhysicsComponentTest, EnableSetsUpTheLegAndRecordsTheWholeBodysInertia)
{
    // The leg is checked straight after activation, before any frame has run, so these values must
    // come from the enable step. The inertia is checked only after a step, once the board's
    // collider has joined the body.
    MakeRider(RIDE_START);
    EXPECT_FLOAT_EQ(leg->suspensionDistance, LEG_LENGTH);
    EXPECT_FLOAT_EQ(physics->legTargetExtension, physics->standingLegTargetExtension);
    EXPECT_FLOAT_EQ(physics->legSpringSpring, physics->legSpringSpringOnGround);
    world.Step();
    // The board, woken after the rider's own components, counts too.
    ExpectNear(physics->initialInertiaTensor, body->GetInertiaTensor());
}

// Leaves out one required part at a time. The component must log a single error naming that part,
// and must then survive both normal frames and the pawn callbacks that would use it.
TEST_F(SnowboardPhysicsComponentTest, IncompleteRiderLogsOnceAndKeepsRunning)
{
    struct Case
    {
        RiderParts parts;
        const char* named;
    };
    const Case cases[] = {
        {{.leg = false}, "leg spring"},
        {{.board = false}, "board collider"},
        {{.body = false}, "rigid body"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.named);
        world.Logs().Clear();
        MakeRider(RIDE_START, c.parts);
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "SnowboardPhysicsComponent"), 1) << world.Logs().Dump();
        EXPECT_TRUE(world.Logs().Contains(c.named));

        world.Step(10);
        // The callbacks are called directly because a rider without a leg or body may never reach
        // these events by itself. The steps that follow let timers started here run out, so
        // delayed work meets the missing part as well.
        physics->OnPawnDoJump();
        physics->OnPawnEjectFromGrind(eGrindEjectDirection::Left);
        physics->OnPawnSwitchStance(eReorientDirection::Right);
        physics->OnPawnLand();
        physics->OnPawnFinishRecoverFromBail();
        physics->OnPawnModeChanged(Mode::InAir, Mode::Grinding);
        physics->OnPawnModeChanged(Mode::Grinding, Mode::OnGround);
        world.Step(30);
        // The count is still one after 40 frames and all the callbacks, so the error is not
        // repeated per frame or per call.
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "SnowboardPhysicsComponent"), 1);
        engine::DestroyImmediate(rider);
    }
}

TEST_F(SnowboardPhysicsComponentTest, NonFiniteVelocityZeroesTheBodyAndRequestsARespawn)
{
    MakeRider(OVER_THE_VOID);
    body->AddForce({0.0f, engine::Mathf::MaxValue(), 0.0f}, engine::ForceMode::VelocityChange);
    // Guards the premise: if the huge push still left a finite velocity, the rest of the test
    // would prove nothing.
    ASSERT_FALSE(std::isfinite(body->GetVelocity().y));
    world.Logs().Clear();

    physics->FixedUpdate();
    // The second call runs on a body already zeroed by the first, so the warning count of one
    // shows that the recovery is not repeated.
    physics->FixedUpdate();

    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "non-finite"), 1) << world.Logs().Dump();
    ExpectNear(body->GetVelocity(), Vector3::Zero());
    ExpectNear(body->GetAngularVelocity(), Vector3::Zero());
    EXPECT_TRUE(controller->RequiresPawnRespawn);
}

// --- grounded test, landing and leaving the ground

TEST_F(SnowboardPhysicsComponentTest, RiderLandsOnlyOnGroundableGround)
{
    for (const bool groundable : {true, false})
    {
        SCOPED_TRACE(groundable);
        // Only the layer changes between the two passes. The wheel rests on the box and the probe
        // hits it both times, but IsWheelGrounded and the landing also depend on the NotGroundable
        // mask.
        ground->GetSceneObject().SetLayer(groundable ? 0 : NOT_GROUNDABLE_LAYER);
        MakeRider(RIDE_START);
        RideUntilGrounded();

        EXPECT_TRUE(leg->IsGrounded());
        EXPECT_EQ(physics->GroundHit().GetCollider(), ground);
        EXPECT_EQ(physics->IsWheelGrounded(), groundable);
        EXPECT_EQ(pawn->PawnMode() == Mode::OnGround, groundable);

        // On the ground over a surface that is no ground, the next frame leaves it.
        SetMode(Mode::OnGround);
        physics->UpdatePhysics();
        EXPECT_EQ(pawn->PendingPawnMode(), groundable ? Mode::OnGround : Mode::InAir);
        engine::DestroyImmediate(rider);
    }
}

// Lands the rider once for real, so that the wheel has contact, then puts it back in the air by
// hand for each case. Whether it lands again then depends on the case's flags and air time alone.
TEST_F(SnowboardPhysicsComponentTest, LandingWaitsForTheRegroundDelayAndTheGrabAirTime)
{
    MakeRider(RIDE_START);
    RideUntilGrounded();
    ASSERT_TRUE(physics->IsWheelGrounded());

    struct Case
    {
        const char* name;
        bool fromJump;
        bool canReground;
        bool grab;
        float airTime;
        bool approaching;
        bool lands;
    };
    const Case cases[] = {
        {"plain touch-down", false, true, false, 0.1f, true, true},
        {"ground not coming nearer", false, true, false, 0.1f, false, false},
        {"right after a jump", true, false, false, 0.1f, true, false},
        {"jump delay over", true, true, false, 0.1f, true, true},
        {"not from a jump ignores the delay", false, false, false, 0.1f, true, true},
        {"grab before minAirtimeToBail", false, true, true, 0.3f, true, false},
        {"grab after minAirtimeToBail", false, true, true, 0.6f, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetMode(Mode::InAir);
        pawn->inAirFromJump = c.fromJump;
        physics->canRegroundFromJump = c.canReground;
        pawn->targetGrabTrick =
            c.grab ? SnowboardGrabTrick(SnowboardGrabTrick::eGrabType::Melon) : SnowboardGrabTrick();
        pawn->airTime = c.airTime;
        pawn->minAirtimeToBail = 0.5f;
        // Approach is judged by comparing the new ground distance with the previous one. A
        // previous value of MaxValue makes any measured distance smaller, so the ground is coming
        // nearer, while 0 makes it look as if the rider is moving away. This must be set before
        // UpdateGroundHitInfo takes the new reading.
        pawn->GroundDistance = c.approaching ? engine::Mathf::MaxValue() : 0.0f;
        physics->UpdateGroundHitInfo();

        physics->UpdatePhysics();
        EXPECT_EQ(pawn->PendingPawnMode(), c.lands ? Mode::OnGround : Mode::InAir);
    }
}

// A miss must overwrite every ground value with its empty form. The distance becomes MaxValue and
// not 0, since 0 would read as touching the ground.
TEST_F(SnowboardPhysicsComponentTest, GroundProbeMissLeavesNoGround)
{
    MakeRider(OVER_THE_VOID);
    physics->UpdateGroundHitInfo();
    EXPECT_EQ(physics->GroundDistance(), engine::Mathf::MaxValue());
    ExpectNear(physics->GroundNormal(), Vector3::Zero());
    EXPECT_EQ(physics->GroundHit().GetCollider(), nullptr);
    EXPECT_FLOAT_EQ(physics->GetLegExtensionPercent(), 0.0f);
    EXPECT_FALSE(physics->IsWheelGrounded());
}

// --- out-of-bounds recovery

TEST_F(SnowboardPhysicsComponentTest, LeavingTheWorldReturnsToTheLastPointWithCollisionBelow)
{
    MakeRider({0.0f, 3.0f, 0.0f});
    // The first check runs above the ground to record a world hit, which becomes the point to
    // return to. Without it there would be nowhere to go back to.
    physics->CheckOutOfBounds();
    ASSERT_EQ(physics->WorldGroundHit().GetCollider(), ground);
    const Vector3 lastSafePoint = physics->WorldGroundHit().point;
    world.Logs().Clear();

    // Heading off the edge and along it: the part that carried the rider off goes, so
    // the next step does not carry it off again; the rest of the velocity stays.
    const Vector3 away = Vector3::ProjectOnPlane(OVER_THE_VOID - lastSafePoint, Vector3::Up()).Normalized();
    const Vector3 along = Vector3::Cross(away, Vector3::Up());
    const Vector3 velocity = away * 4.0f + along * 2.0f + Vector3::Down() * 5.0f;
    rider->GetTransform().SetPosition(OVER_THE_VOID);
    body->SetVelocity(velocity);
    physics->CheckOutOfBounds();
    EXPECT_TRUE(SnowboardCollisionCuller::IsBlocked());
    EXPECT_EQ(world.Logs().Count("SnowboardCollisionCuller::Block"), 1);
    ExpectNear(rider->GetTransform().GetPosition(), lastSafePoint);
    // Of the three parts, the 4 m/s heading away is removed, while the 2 m/s along the edge and
    // the 5 m/s fall are kept on this first return.
    ExpectNear(body->GetVelocity(), along * 2.0f + Vector3::Down() * 5.0f);

    // Still blocked: back again, now without the fall.
    rider->GetTransform().SetPosition(OVER_THE_VOID);
    physics->CheckOutOfBounds();
    ExpectNear(rider->GetTransform().GetPosition(), lastSafePoint);
    ExpectNear(body->GetVelocity(), along * 2.0f);
    EXPECT_EQ(world.Logs().Count("SnowboardCollisionCuller::Block"), 1);
    EXPECT_FALSE(controller->RequiresPawnRespawn);

    // A rider that keeps finding the edge within one block is respawned instead.
    for (int i = 0; i < 10; ++i)
    {
        rider->GetTransform().SetPosition(OVER_THE_VOID);
        physics->CheckOutOfBounds();
    }
    EXPECT_TRUE(controller->RequiresPawnRespawn);

    // Converts the block duration into 0.02 s frames. The cast rounds down, so one extra frame is
    // added to get past the end of the block.
    world.Step(static_cast<int>(SnowboardCollisionCuller::blockDuration / 0.02f) + 1);
    EXPECT_FALSE(SnowboardCollisionCuller::IsBlocked());
}

// A rider that has never had a world hit cannot be put back, so it asks for a respawn instead. If
// a respawn is already under way, it must not ask a second time.
TEST_F(SnowboardPhysicsComponentTest, NoReturnWithoutAnEarlierWorldHitOrWhileRespawning)
{
    for (const bool respawning : {false, true})
    {
        SCOPED_TRACE(respawning);
        MakeRider(OVER_THE_VOID);
        pawn->respawnState = respawning ? ePawnRespawnState::Respawning : ePawnRespawnState::None;
        controller->RequiresPawnRespawn = false;

        physics->CheckOutOfBounds();
        // Never sent to the world origin, which is where the empty hit points.
        ExpectNear(rider->GetTransform().GetPosition(), OVER_THE_VOID);
        EXPECT_FALSE(SnowboardCollisionCuller::IsBlocked());
        EXPECT_EQ(controller->RequiresPawnRespawn, !respawning);
        engine::DestroyImmediate(rider);
    }
}

// --- modes and the board collider

TEST_F(SnowboardPhysicsComponentTest, ModeChangeActivatesTheMatchingMode)
{
    MakeRider(OVER_THE_VOID);
    struct Case
    {
        Mode mode;
        // The modes are members held by value, so their addresses identify them, and null stands
        // for a pawn mode with no physics of its own.
        const SnowboardPhysicsMode* active;
    };
    const Case cases[] = {
        {Mode::InAir, &physics->inAirPhysics},
        {Mode::OnGround, &physics->groundPhysics},
        {Mode::Idle, &physics->idlePhysics},
        {Mode::Grinding, &physics->grindingPhysics},
        {Mode::Bailed, &physics->bailPhysics},
        {Mode::None, nullptr},
        {Mode::Noclip, nullptr},
    };
    Mode previous = pawn->PawnMode();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SetMode(c.mode);
        physics->OnPawnModeChanged(previous, c.mode);
        EXPECT_EQ(physics->ActivePhysicsMode(), c.active);
        // Carries the mode forward so that each callback receives the transition that really
        // preceded it, and the mode being left can be shut down properly.
        previous = c.mode;
    }
}

TEST_F(SnowboardPhysicsComponentTest, BoardColliderIsOffWhileGrindingAndBackAfterTheDelay)
{
    MakeRider(OVER_THE_VOID);
    constexpr int TICKS_BEFORE_RESTORE = 15; // 0.3 s of 0.02 s ticks
    constexpr int TICKS_PAST_RESTORE = 10;

    SetMode(Mode::Grinding);
    physics->OnPawnModeChanged(Mode::InAir, Mode::Grinding);
    EXPECT_FALSE(board->IsEnabled());
    // 25 ticks are 0.5 s, longer than the restore delay, yet the board stays off. The delay must
    // therefore start on leaving the grind and not on entering it.
    TickTimers(TICKS_BEFORE_RESTORE + TICKS_PAST_RESTORE);
    EXPECT_FALSE(board->IsEnabled());

    SetMode(Mode::InAir);
    physics->OnPawnModeChanged(Mode::Grinding, Mode::InAir);
    EXPECT_FALSE(board->IsEnabled());
    // 15 ticks after leaving are 0.3 s and the board is still off; 10 more bring it to 0.5 s and
    // it must be on. The restore thus has to fall between these two times.
    TickTimers(TICKS_BEFORE_RESTORE);
    EXPECT_FALSE(board->IsEnabled());
    TickTimers(TICKS_PAST_RESTORE);
    EXPECT_TRUE(board->IsEnabled());
    ExpectNear(body->GetInertiaTensor(), physics->initialInertiaTensor);
}

// --- leg spring

TEST_F(SnowboardPhysicsComponentTest, LegTargetIsClampedAndReachedWithinAFewSteps)
{
    MakeRider(OVER_THE_VOID);
    constexpr int STEPS = 10;
    // The leg is not reset between the targets. 1.5 clamps to 1 and -0.5 clamps to 0, so the
    // second pass has to cover the full travel from 1 to 0 within its ten calls.
    for (const float target : {1.5f, -0.5f})
    {
        SCOPED_TRACE(target);
        for (int step = 0; step < STEPS; ++step)
        {
            physics->SetLegExtensionTarget(target);
        }
        const float clamped = engine::Mathf::Clamp01(target);
        EXPECT_NEAR(leg->suspensionSpring.targetPosition, clamped, TOLERANCE);
        EXPECT_NEAR(leg->suspensionSpring.spring, physics->legSpringSpringInAir, 1.0f);
        EXPECT_FLOAT_EQ(leg->suspensionSpring.damper, 2500.0f);
    }
}

// --- jumps, ejects and stance switches

TEST_F(SnowboardPhysicsComponentTest, JumpImpulseGrowsWithLegCompression)
{
    MakeRider(OVER_THE_VOID);
    // Set explicitly so that the hop case has a known figure: 250 * 0.7 = 175 upward. Unlike the
    // other cases, the hop is not scaled by the air multiplier.
    physics->hopJumpImpulse = 250.0f;
    const float air = pawn->GetAirMultiplier();
    struct Case
    {
        const char* name;
        float groundDistance;
        bool fromGrind;
        bool hop;
        float upImpulse;
    };
    // Before the air multiplier, the impulse rises from 100 at a ground distance of 1.0 to 300 at
    // 0.6. At 0.8 the leg is halfway, giving 200, and at 0.3 it is held at 300. A jump out of a
    // grind gets the full 300 even with the leg extended.
    const Case cases[] = {
        {"leg fully extended", LEG_LENGTH, false, false, 100.0f * air},
        {"half the crouch", 0.8f, false, false, 200.0f * air},
        {"crouched", 0.6f, false, false, 300.0f * air},
        {"beyond the crouch", 0.3f, false, false, 300.0f * air},
        {"out of a grind", LEG_LENGTH, true, false, 300.0f * air},
        // A hop goes 0.7 up and along the dragged velocity, here none.
        {"hop forward", LEG_LENGTH, false, true, 250.0f * 0.7f},
    };
    SetMode(Mode::InAir);
    pawn->draggedVelocityVector = Vector3::Zero();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pawn->GroundDistance = c.groundDistance;
        pawn->inAirFromGrind = c.fromGrind;
        pawn->inAirFromHopForward = c.hop;
        body->SetVelocity(Vector3::Zero());
        physics->AddJumpImpulse();
        // An impulse divided by mass is a change of velocity, so multiplying the velocity by the
        // mass gives the impulse back. This works because the body was stopped just before and no
        // step runs in between.
        ExpectNear(body->GetVelocity() * MASS, {0.0f, c.upImpulse, 0.0f}, 0.01f);
    }
}

// The boost raises only the speed along the slope. A landing at 2 m/s comes out at 10, one at 12
// is left alone, and the part of the velocity pointing into the ground is unchanged either way.
TEST_F(SnowboardPhysicsComponentTest, LandingBoostTopsTheAlongSlopeSpeedUpToTheTemplatesValue)
{
    constexpr float BOOST = 10.0f;
    struct Case
    {
        const char* name;
        float alongSpeed; // m/s down the slope (negative: up it)
        bool fromJump;
        float aboveLowest; // m
        bool boosted;
    };
    const Case cases[] = {
        {"slow landing from a jump", 2.0f, true, 0.0f, true},
        {"already faster than the boost", 12.0f, true, 0.0f, false},
        {"far above the lowest point", 2.0f, true, 20.0f, false},
        {"air without a jump or hop", 2.0f, false, 0.0f, false},
        // As the rule stands, the boost follows the dragged heading even up the slope (a rider
        // landing while travelling uphill is sped up the way it travels).
        {"heading up the slope", -2.0f, true, 0.0f, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        MakeRider(RIDE_START);
        RideUntilGrounded();
        ASSERT_EQ(pawn->PawnMode(), Mode::OnGround);
        physics->landBoostMinVelocity = BOOST;
        const Vector3 normal = pawn->GroundNormal;
        const Vector3 down = Vector3::ProjectOnPlane(Vector3::Down(), normal).Normalized();
        // A small speed into the ground, as a real landing would have. It lets the test tell a
        // boost along the slope from one that rescales the whole velocity.
        const Vector3 into = -normal * 1.5f;
        body->SetVelocity(down * test.alongSpeed + into);
        pawn->draggedVelocityVector = (down * test.alongSpeed).Normalized();
        // Set after the rider has already settled, because OnPawnLand is called by hand below and
        // reads the flags and altitude as they are at that moment.
        pawn->inAirFromJump = test.fromJump;
        // Placed relative to the rider's present height, so the case's figure is exactly how far
        // above the lowest point it lands: 0 allows the boost, 20 rules it out.
        physics->lowestAltitude = rider->GetTransform().GetPosition().y - test.aboveLowest;

        physics->OnPawnLand();

        const Vector3 after = body->GetVelocity();
        const Vector3 alongAfter = Vector3::ProjectOnPlane(after, normal);
        EXPECT_NEAR(Vector3::Dot(after, normal), Vector3::Dot(into, normal), TOLERANCE)
            << "the part along the ground normal is kept";
        if (test.boosted)
        {
            EXPECT_NEAR(alongAfter.Magnitude(), BOOST, TOLERANCE);
            EXPECT_GT(Vector3::Dot(alongAfter.Normalized(), pawn->draggedVelocityVector), 0.99f)
                << "along the dragged heading";
        }
        else
        {
            ExpectNear(after, down * test.alongSpeed + into);
        }
    }
}

// Without this hold the wheel, still close to the ground in the first frames, could land the rider
// again straight after take-off. The hold must be over within two ticks.
TEST_F(SnowboardPhysicsComponentTest, JumpHoldsOffTheGroundForTheRegroundDelay)
{
    MakeRider(OVER_THE_VOID);
    physics->OnPawnDoJump();
    EXPECT_FALSE(physics->canRegroundFromJump);
    TickTimers(2);
    EXPECT_TRUE(physics->canRegroundFromJump);
}

// The mode request and the regrind lock take effect at once, but the push itself is delayed. The
// sideways direction is swapped for a reversed stance, so Left pushes to the rider's right.
TEST_F(SnowboardPhysicsComponentTest, EjectPushesOffTheRailOneTickLater)
{
    MakeRider(OVER_THE_VOID);
    const Vector3 right = rider->GetTransform().Right();
    struct Case
    {
        eGrindEjectDirection direction;
        bool reversed;
        Vector3 side;
    };
    const Case cases[] = {
        {eGrindEjectDirection::Left, false, -right},        {eGrindEjectDirection::Left, true, right},
        {eGrindEjectDirection::Right, false, right},        {eGrindEjectDirection::Right, true, -right},
        {eGrindEjectDirection::Up, false, Vector3::Zero()},
    };
    for (const Case& c : cases)
    {
        // Packs both case fields into one number: the last digit is the reversed flag and the
        // digits before it are the direction.
        SCOPED_TRACE(static_cast<int>(c.direction) * 10 + c.reversed);
        SetMode(Mode::Grinding);
        pawn->reversedStance = c.reversed;
        pawn->inAirFromJump = false;
        pawn->inAirFromGrind = false;
        physics->canRegroundFromJump = true;
        body->SetVelocity(Vector3::Zero());

        physics->OnPawnEjectFromGrind(c.direction);
        EXPECT_EQ(pawn->PendingPawnMode(), Mode::InAir);
        EXPECT_TRUE(pawn->inAirFromGrind);
        EXPECT_FALSE(physics->canRegrind);
        // Only an upward eject counts as a jump and so holds off landing. A sideways eject leaves
        // the flag as it was set above.
        EXPECT_EQ(physics->canRegroundFromJump, c.direction != eGrindEjectDirection::Up);
        TickTimers(1);
        ExpectNear(body->GetVelocity(), Vector3::Zero());
        TickTimers(1);
        // A sideways eject turns the side direction towards up by grindEjectVerticalRatio before
        // scaling it, while an upward eject has its own impulse and no sideways part.
        const Vector3 expected = c.direction == eGrindEjectDirection::Up
                                     ? Vector3::Up() * physics->grindEjectJumpUpImpulse
                                     : Vector3::Slerp(c.side, Vector3::Up(), physics->grindEjectVerticalRatio) *
                                           physics->grindEjectSideImpulse;
        ExpectNear(body->GetVelocity() * MASS, expected, 0.01f);
        // Rounds the delay down to whole ticks and adds one. The two ticks already spent on the
        // push count as well, so the lock is certain to have run out.
        TickTimers(static_cast<int>(physics->regrindDelay / 0.02f) + 1);
        EXPECT_TRUE(physics->canRegrind);
    }
}

TEST_F(SnowboardPhysicsComponentTest, StanceSwitchTurnsAboutUpTowardItsDirection)
{
    MakeRider(OVER_THE_VOID);
    // Position is frozen so that the switch can only show up as rotation.
    body->SetConstraints(engine::RigidbodyConstraints::FreezePosition);
    for (const eReorientDirection direction : {eReorientDirection::Left, eReorientDirection::Right})
    {
        SCOPED_TRACE(static_cast<int>(direction));
        body->SetAngularVelocity(Vector3::Zero());
        physics->OnPawnSwitchStance(direction);
        EXPECT_EQ(physics->ReorientDirection, direction);
        // Takes the spin about the rider's own up axis, where a positive value means a turn to the
        // right.
        const float spin = Vector3::Dot(body->GetAngularVelocity(), rider->GetTransform().Up());
        EXPECT_EQ(spin > 0.0f, direction == eReorientDirection::Right);
    }
}

// --- grind engage

TEST_F(SnowboardPhysicsComponentTest, GrindStartsOnlyWhenEveryConditionHolds)
{
    MakeRider(OVER_THE_VOID);
    // Kept far below so that it never touches the rider. Only its tag matters, when a case names
    // it as the collider under the rider.
    engine::BoxCollider* grindBox =
        MakeBox("GrindBox", {0.0f, -20.0f, 0.0f}, Vector3::One(), Quaternion::Identity(), 0, "collision_grind");
    auto* input = Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance();
    ASSERT_NE(input, nullptr);
    auto remote = std::make_unique<FakeTvRemote>();
    remote->SetJoystickSlot(1);
    // Ownership moves to the input object, so the local pointer is empty from here on. Cases pick
    // the device by slot, 1 for the remote and 0 otherwise.
    input->AddController(std::move(remote));

    // The defaults describe a grind that should start, and each case changes only what it is
    // about. A refusal can then be traced to that one condition.
    struct Case
    {
        const char* name;
        bool engages;
        Mode mode = Mode::InAir;
        Vector3 railOffset{0.0f, -1.0f, 0.0f};
        float tiltDegrees = 0.0f;
        bool pending = false;
        bool halfpipe = false;
        bool grindTrick = true;
        bool tvRemote = false;
        bool grab = false;
        bool canRegrind = true;
        bool railEndsHere = false;
        bool movingAway = false;
        bool onGrindCollider = false;
    };
    // Some rows come in pairs that bracket a limit: a tilt of 50 degrees passes and 70 does not.
    // In the air a rail 1.0 below is in reach and one 5.5 below is not, while on the ground 1.0 is
    // already too far and 0.1 is close enough. A grind collider below lifts the refusals for
    // moving away and for a rail above.
    const Case cases[] = {
        {"in reach in the air", true},
        {.name = "mode change pending", .engages = false, .pending = true},
        {.name = "tilted 50 degrees", .engages = true, .tiltDegrees = 50.0f},
        {.name = "tilted 70 degrees", .engages = false, .tiltDegrees = 70.0f},
        {.name = "already grinding", .engages = false, .mode = Mode::Grinding},
        {.name = "out of a halfpipe", .engages = false, .halfpipe = true},
        {.name = "no grind try", .engages = false, .grindTrick = false},
        {.name = "grab on a TV remote", .engages = false, .tvRemote = true, .grab = true},
        {.name = "TV remote without grab", .engages = true, .tvRemote = true},
        {.name = "grab on another device", .engages = true, .grab = true},
        {.name = "regrind delay", .engages = false, .canRegrind = false},
        {.name = "rail end", .engages = false, .railEndsHere = true},
        {.name = "moving away from the rail", .engages = false, .movingAway = true},
        {.name = "moving away over a grind collider", .engages = true, .movingAway = true, .onGrindCollider = true},
        {.name = "too far in the air", .engages = false, .railOffset = {0.0f, -5.5f, 0.0f}},
        {.name = "rail above the grind point", .engages = false, .railOffset = {0.0f, 0.3f, 0.0f}},
        {.name = "rail above over a grind collider",
         .engages = true,
         .railOffset = {0.0f, 0.3f, 0.0f},
         .onGrindCollider = true},
        {.name = "on the ground, too far", .engages = false, .mode = Mode::OnGround},
        {.name = "on the ground, close", .engages = true, .mode = Mode::OnGround, .railOffset = {0.1f, 0.0f, 0.0f}},
        {.name = "idle", .engages = false, .mode = Mode::Idle, .railOffset = {0.1f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rider->GetTransform().SetPositionAndRotation(OVER_THE_VOID, Quaternion::Euler(0.0f, 0.0f, c.tiltDegrees));
        SetMode(c.mode);
        // Replaces the pending mode that SetMode has just written, so this line has to come after
        // it.
        pawn->pendingPawnMode = c.pending ? Mode::Bailed : c.mode;
        pawn->inAirFromHalfpipe = c.halfpipe;
        pawn->currentGrindTrick = c.grindTrick ? SnowboardGrindTrick(SnowboardGrindTrick::eGrindType::BoardSlide,
                                                                     SnowboardGrindTrick::eGrindSide::Frontside)
                                               : SnowboardGrindTrick();
        pawn->currentGrabTrick =
            c.grab ? SnowboardGrabTrick(SnowboardGrabTrick::eGrabType::Melon) : SnowboardGrabTrick();
        input->SetInputSlot(c.tvRemote ? 1 : 0);
        physics->canRegrind = c.canRegrind;
        physics->canRegroundFromJump = true;
        pawn->WorldGroundHit = {};
        pawn->WorldGroundHit.collider = engine::Ref<engine::Collider>(c.onGrindCollider ? grindBox : ground);

        // Read after the rider has been posed, and the rail is laid out from it, so the offset is
        // exact at any tilt. The default offset puts the rail 1.0 below this point.
        const Vector3 grindPoint = physics->GetWorldGrindPoint();
        const Vector3 railPoint = grindPoint + c.railOffset;
        const Vector3 along{0.0f, 0.0f, 10.0f};
        // Normally the rail runs 10 to either side, so the closest point is in the middle. For the
        // rail-end case the first point is railPoint itself, which makes the closest point an end
        // of the track.
        tracks = {SnowboardGrindTrack({c.railEndsHere ? railPoint : railPoint - along, railPoint + along})};
        // Found by hand because no physics step runs here to refresh it. It must follow the new
        // track list, or the check would use the previous case's rail.
        physics->closestGrindTrackPoint = SnowboardGrindTrack::FindClosestPointAlongTrack(grindPoint);
        ASSERT_TRUE(physics->closestGrindTrackPoint.IsValid);
        // Points from the rail towards the grind point: with the rail 1.0 below, this is 2 m/s
        // straight up. Otherwise the body is at rest, which does not count as moving away.
        body->SetVelocity(c.movingAway ? (grindPoint - railPoint).Normalized() * 2.0f : Vector3::Zero());

        // Every mode request counts, so a repeated Grinding request would show too.
        const int requestsBefore = pawn->stateChangeCount;
        // For the pending case this is Bailed, and a refused grind has to leave that earlier
        // request standing.
        const Mode pendingBefore = pawn->PendingPawnMode();
        physics->CheckForGrindEngage();
        EXPECT_EQ(pawn->stateChangeCount - requestsBefore, c.engages ? 1 : 0);
        EXPECT_EQ(pawn->PendingPawnMode(), c.engages ? Mode::Grinding : pendingBefore);
    }
}

// The rail runs parallel to Z, 1.0 to the side of the grind point, so the nearest place on it is
// its middle and not one of its two end points.
TEST_F(SnowboardPhysicsComponentTest, PhysicsStepFindsTheClosestRailPoint)
{
    MakeRider(OVER_THE_VOID);
    const Vector3 grindPoint = physics->GetWorldGrindPoint();
    tracks = {SnowboardGrindTrack({grindPoint + Vector3(1.0f, 0.0f, -10.0f), grindPoint + Vector3(1.0f, 0.0f, 10.0f)})};
    physics->FixedUpdate();
    ASSERT_TRUE(physics->closestGrindTrackPoint.IsValid);
    ExpectNear(physics->closestGrindTrackPoint.Position, grindPoint + Vector3(1.0f, 0.0f, 0.0f));
}

// --- contacts

TEST_F(SnowboardPhysicsComponentTest, OnlySteepTaggedSurfacesAreWallBumps)
{
    MakeRider(RIDE_START);
    RideUntilGrounded();
    ASSERT_TRUE(physics->IsWheelGrounded());
    SetMode(Mode::OnGround);
    const Vector3 slope45 = Vector3(1.0f, 1.0f, 0.0f).Normalized();
    struct Case
    {
        const char* name;
        const char* tag;
        std::vector<Vector3> normals;
        bool bumps;
    };
    const Case cases[] = {
        {"vertical wall", "collision_wall", {Vector3::Right()}, true},
        {"vertical blocker", "collision_blocker", {Vector3::Right()}, true},
        {"tree", "collision_tree", {-Vector3::Right()}, true},
        {"45 degree wall", "collision_wall", {slope45}, false},
        {"untagged vertical", "Untagged", {Vector3::Right()}, false},
        {"no contact points", "collision_wall", {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::BoxCollider* wall =
            MakeBox("Wall", {10.0f, 1.0f, 0.0f}, Vector3::One(), Quaternion::Identity(), 0, c.tag);
        engine::Collision contact;
        contact.collider = engine::Ref<engine::Collider>(wall);
        for (const Vector3& normal : c.normals)
        {
            engine::ContactPoint point;
            point.normal = normal;
            contact.contacts.push_back(point);
        }
        bumps->bumps = 0;
        physics->OnCollisionEnter(contact);
        EXPECT_EQ(bumps->bumps, c.bumps ? 1 : 0);
        engine::DestroyImmediate(&wall->GetSceneObject());
    }
}

// A hard touch in the air counts as a bail only when the player was spinning shortly before, the
// air time was long enough and the surface can be ground.
TEST_F(SnowboardPhysicsComponentTest, AirborneImpactBailsOnlyWithRecentSpinInput)
{
    MakeRider(OVER_THE_VOID);
    engine::BoxCollider* notGround =
        MakeBox("Fence", {10.0f, 1.0f, 0.0f}, Vector3::One(), Quaternion::Identity(), NOT_GROUNDABLE_LAYER);
    struct Case
    {
        const char* name;
        bool halfpipe;
        float sinceInput;
        float airTime;
        bool groundable;
        bool bails;
    };
    const Case cases[] = {
        {"recent spin input", false, 0.1f, 1.0f, true, true},
        {"no input for the grace time", false, 0.5f, 1.0f, true, false},
        {"short air", false, 0.1f, 0.4f, true, false},
        {"not ground", false, 0.1f, 1.0f, false, false},
        {"halfpipe, recent input", true, 0.1f, 1.0f, true, true},
        {"halfpipe grace is shorter", true, 0.3f, 1.0f, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetMode(Mode::InAir);
        pawn->inAirFromHalfpipe = c.halfpipe;
        pawn->timeSinceLastSpinInput = c.sinceInput;
        pawn->airTime = c.airTime;
        pawn->minAirtimeToBail = 0.5f;
        pawn->noInputBailInvaunerabilityTime = 0.5f;
        pawn->noInputHalfpipeBailInvaunerabilityTime = 0.2f;
        engine::Collision contact;
        contact.collider = engine::Ref<engine::Collider>(c.groundable ? ground : notGround);
        physics->OnCollisionEnter(contact);
        EXPECT_EQ(pawn->PendingPawnMode() == Mode::Bailed, c.bails);
    }
}
