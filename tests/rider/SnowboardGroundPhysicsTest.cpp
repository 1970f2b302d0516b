/*
 * Checks the ground mode's steering, push forces, friction, braking, idle timer and centre of mass
 * on a rider whose pawn and component are switched off. The fixture writes the ground normal,
 * altitude and inputs that those would supply, and the test calls the mode directly. A ride step
 * sets a velocity, runs the mode's fixed update and then advances the world once, so the velocity
 * read afterwards shows one step of the mode's forces. Timers move with the same frames, which is
 * why the skid and idle tests count in frames. Expected changes in speed follow from force / mass
 * * step.
 */
#include "rider/SnowboardGroundPhysics.h"

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "ModeTestRider.h"
#include "framework/TqController.h"
#include "framework/TqHUD.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rules/SnowboardScoringComponent.h"
#include "rules/SnowboardSpeedBoostMultiplier.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
constexpr float RIDER_MASS = 70.0f;
// Equal about all axes, so a torque of 10 gives 1 rad/s^2 whichever way the body is turned.
constexpr Vector3 RIDER_INERTIA{10.0f, 10.0f, 10.0f};
// Length of one world step in seconds; the force and frame arithmetic below relies on it.
constexpr float STEP = 0.02f;
constexpr float VALUE_TOLERANCE = 1e-4f;
constexpr float ANGLE_TOLERANCE = 0.5f;
// Relative; Bullet integrates in single precision.
constexpr float SPIN_TOLERANCE = 0.02f;
// Raw brake inputs: at or below half the brake does nothing, full brake is 1.
constexpr float NO_BRAKE = 0.0f;
constexpr float FULL_BRAKE = 1.0f;

// Raw brake input that reads as aBrake through the pawn.
float RawBrakeFor(float aBrake)
{
    // Undoes the pawn's scaling: brakes of 0, 0.5 and 1 need raw inputs of 0.5, 0.75 and 1. Raw 0
    // also reads as no brake.
    return 0.5f + aBrake / 2.0f;
}

// A rider with its pawn and physics component switched off, so the test alone drives the
// ground mode; no gravity and no ground, so only the mode's forces move the body.
class SnowboardGroundPhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const ModeTestRider rider(eSnowboardPawnMode::OnGround, ModeTestRider::Shape::Solid);
        body = rider.body;
        pawn = rider.pawn;
        physics = rider.physics;
        leg = rider.leg;
        body->SetMass(RIDER_MASS);
        body->SetInertiaTensor(RIDER_INERTIA);
        pawn->brakeInput = NO_BRAKE;
        // The switched-off pawn does not probe the ground, so contact normal and travel direction
        // are supplied here.
        pawn->GroundNormal = Vector3::Up();
        pawn->draggedVelocityVector = Vector3::Forward();
        physics->interpolatedGroundNormal = Vector3::Up();
        // With the lowest altitude at zero, the rider's y position is also its height above it.
        physics->lowestAltitude = 0.0f;
    }

    SnowboardGroundPhysics& Ground() { return physics->groundPhysics; }

    // Steps the physics and then the component's timers, which would stand still otherwise because
    // the component does not tick. The mode itself is not run, so this lets time pass without new
    // forces.
    void Frames(int aCount)
    {
        for (int i = 0; i < aCount; ++i)
        {
            world.Step();
            physics->TickTimers();
        }
    }

    // One physics step of the mode at the given velocity, then one frame.
    void RideStep(Vector3 aVelocity)
    {
        // Overwrites what earlier steps left, so speed does not build up when this is called in a
        // loop.
        body->SetVelocity(aVelocity);
        Ground().PhysicsModeFixedUpdate();
        Frames(1);
    }

    // Runs the frames of a landing skid and a bit more, so the skid no longer lowers friction.
    void OutlastLandSkid() { Frames(static_cast<int>(SnowboardGroundPhysics::landSkidTime / STEP) + 3); }

    // Yaw 0 faces +z and yaw 90 faces +x, which puts the board across a +z travel.
    void SetYaw(float aDegrees) { physics->GetTransform().SetRotation(Quaternion::Euler(0.0f, aDegrees, 0.0f)); }

    test::TestWorld world;
    Rigidbody* body = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
    WheelCollider* leg = nullptr;
};
} // namespace

TEST_F(SnowboardGroundPhysicsTest, SteeringTorqueHoldsItsEndsAndBlendsBetween)
{
    struct Case
    {
        float speed;
        float torque;
    };
    // Defaults: 3 up to 1.3 m/s, 10 from 4 m/s.
    const Case cases[] = {{0.0f, 3.0f}, {1.3f, 3.0f}, {2.65f, 6.5f}, {4.0f, 10.0f}, {12.0f, 10.0f}};
    for (const Case& c : cases)
    {
        EXPECT_NEAR(Ground().SteeringTorque(c.speed), c.torque, VALUE_TOLERANCE) << c.speed;
    }
}

TEST_F(SnowboardGroundPhysicsTest, SteeringTurnsTheRiderAboutItsUpAxisWithTheSteeringInput)
{
    struct Case
    {
        float speed;
        float steering;
    };
    const Case cases[] = {{0.0f, 1.0f}, {6.0f, 1.0f}, {6.0f, -0.5f}};
    for (const Case& c : cases)
    {
        Ground().OnEnterMode(*physics);
        pawn->steeringInput = c.steering;
        // Spin from the previous case would otherwise add to this one.
        body->SetAngularVelocity(Vector3::Zero());
        RideStep(Vector3::Forward() * c.speed);

        // At 6 m/s with full steering this is 10 * 1 / 10 * 0.02 = 0.02 rad/s; steering of -0.5
        // gives -0.01.
        const float expected = Ground().SteeringTorque(c.speed) * c.steering / RIDER_INERTIA.y * STEP;
        EXPECT_NEAR(body->GetAngularVelocity().y, expected, Mathf::Abs(expected) * SPIN_TOLERANCE) << c.speed;
    }
}

TEST_F(SnowboardGroundPhysicsTest, MinimumSpeedForceIsFullBelowTheTargetAndGoneAtTheFadeEnd)
{
    struct Case
    {
        float speed;
        float speedMultiplier;
        float boost;
        float force;
    };
    // Defaults: target 15 m/s, fade over 2 m/s from 17 m/s, 100 N.
    const Case cases[] = {
        {5.0f, 1.0f, 1.0f, 100.0f}, {17.0f, 1.0f, 1.0f, 100.0f}, {18.0f, 1.0f, 1.0f, 50.0f}, {19.0f, 1.0f, 1.0f, 0.0f},
        {30.0f, 1.0f, 1.0f, 0.0f},  {18.0f, 1.0f, 1.5f, 150.0f}, {8.0f, 0.5f, 1.0f, 50.0f},  {10.5f, 0.5f, 1.0f, 25.0f},
    };
    // At 18 m/s half of the fade is left, so 50 N. A speed multiplier of 0.5 halves both target
    // and force: the fade then runs from 9.5 to 11.5 m/s, and 10.5 gives half of 50 N. A boost of
    // 1.5 gives 150 N at 18 m/s and not 75, because it raises the target speed as well as the
    // force.
    for (const Case& c : cases)
    {
        EXPECT_NEAR(Ground().MinimumSpeedForce(c.speed, c.speedMultiplier, c.boost), c.force, VALUE_TOLERANCE)
            << c.speed << " x" << c.speedMultiplier << " boost " << c.boost;
    }
}

TEST_F(SnowboardGroundPhysicsTest, SpeedBoostComesOnlyFromTheScoringDisplayOfTheRidersHud)
{
    Ground().OnEnterMode(*physics);
    // Every link from the pawn to the boost can be absent, and each absence must give the neutral
    // factor 1. The test adds the links one at a time, starting with no controller.
    EXPECT_EQ(SnowboardGroundPhysics::SpeedBoostFactor(pawn), 1.0f);

    auto& controller = *SceneObject::Create("Controller")->AddComponent<Tq_GameplayFramework::TqController>();
    controller.Posess(pawn);
    auto& otherHud = *SceneObject::Create("OtherHud")->AddComponent<Tq_GameplayFramework::TqHUD>();
    // A HUD of another type has no scoring display to ask.
    controller.SetHud(&otherHud);
    EXPECT_EQ(SnowboardGroundPhysics::SpeedBoostFactor(pawn), 1.0f);

    SceneObject& hudObject = *SceneObject::Create("Hud");
    auto& hud = *hudObject.AddComponent<SnowboardHUD>();
    controller.SetHud(&hud);
    // The right HUD type, but its scoring display is not set yet.
    EXPECT_EQ(SnowboardGroundPhysics::SpeedBoostFactor(pawn), 1.0f);
    auto& scoring = *hudObject.AddComponent<SnowboardScoringHUD>();
    hud.m_scoringHUD = Ref<SnowboardScoringHUD>(&scoring);
    // The display is there, but the rider has no scoring component yet.
    EXPECT_EQ(SnowboardGroundPhysics::SpeedBoostFactor(pawn), 1.0f);

    SnowboardSpeedBoostMultiplier& boost =
        pawn->GetSceneObject().AddComponent<SnowboardScoringComponent>()->SpeedBoostMultiplier();
    boost.CurrentSpeedBoostMultiplier = 25.0f;
    // A multiplier without time left on its timer does not count.
    EXPECT_EQ(SnowboardGroundPhysics::SpeedBoostFactor(pawn), 1.0f);
    boost.m_speedPointTimer = 2.0f;
    // The multiplier is a percentage: 1 + 25 / 100.
    EXPECT_FLOAT_EQ(SnowboardGroundPhysics::SpeedBoostFactor(pawn), 1.25f);
}

TEST_F(SnowboardGroundPhysicsTest, PushForcesStopHighAboveTheLowestAltitudeExceptOnALoop)
{
    SceneObject& loop = *SceneObject::Create("Loop");
    loop.SetTag("collision_loop");
    // Far from the rider, so the two never touch; the mode learns of the loop through the ground
    // hit alone.
    loop.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    BoxCollider* loopCollider = loop.AddComponent<BoxCollider>();

    struct Case
    {
        float height;
        bool onLoop;
        bool pushed;
    };
    // Default cut height: 10 m above the lowest altitude.
    const Case cases[] = {{0.0f, false, true}, {9.5f, false, true}, {11.0f, false, false}, {11.0f, true, true}};
    // The speed-input force alone, at full input from rest.
    const float leastPush = Ground().speedmodeMinForce / RIDER_MASS * STEP;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.height);
        SCOPED_TRACE(c.onLoop);
        physics->GetTransform().SetPosition({0.0f, c.height, 0.0f});
        // The empty reference also clears a loop left over from an earlier case.
        pawn->GroundHit.collider = c.onLoop ? Ref<Collider>(loopCollider) : Ref<Collider>();
        pawn->speedInput = 1.0f;
        Ground().OnEnterMode(*physics);

        // The cut is checked as a decision here and through its effect on the velocity below.
        EXPECT_EQ(Ground().ShouldCutExtraForces(), !c.pushed);
        RideStep(Vector3::Zero());
        if (c.pushed)
        {
            EXPECT_GT(body->GetVelocity().z, leastPush);
        }
        else
        {
            EXPECT_NEAR(body->GetVelocity().z, 0.0f, VALUE_TOLERANCE);
        }
    }
}

TEST_F(SnowboardGroundPhysicsTest, SidewaysFrictionCarvesWithSpeedInputSkidsWithBrakeAndDropsWhileTurning)
{
    struct Case
    {
        float speedInput;
        float brake;
        bool reorienting;
        bool landSkid;
        float stiffness;
    };
    // Defaults: 1.5, x2 carving, x0.3 skidding, 0.1 while re-orienting or in the landing skid.
    const Case cases[] = {
        {0.0f, 0.0f, false, false, 1.5f},    {1.0f, 0.0f, false, false, 3.0f}, {0.0f, 1.0f, false, false, 0.45f},
        {0.0f, 0.25f, false, false, 0.975f}, {1.0f, 0.5f, false, false, 1.5f}, {1.0f, 0.0f, true, false, 0.1f},
        {1.0f, 0.0f, false, true, 0.1f},
    };
    // A marker value: the update may change stiffness but has to leave the rest of the curve
    // alone.
    leg->sidewaysFriction.extremumSlip = 0.25f;
    // A brake of 0.25 already goes half the way from x1 to x0.3, giving 1.5 * 0.65 = 0.975. Full
    // speed input against half brake comes back to the plain 1.5. Turning and the landing skid
    // replace the value outright, so carving does not double the 0.1.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.speedInput << " " << c.brake << " " << c.reorienting << " " << c.landSkid);
        Ground().OnEnterMode(*physics);
        if (!c.landSkid)
        {
            // Entering the mode starts the skid, which would hide the other effects until it runs
            // out.
            OutlastLandSkid();
        }
        // Stops here if the skid is not in the intended state, as the stiffness would then say
        // nothing about the case.
        ASSERT_EQ(Ground().LandSkidRunning(), c.landSkid);
        pawn->speedInput = c.speedInput;
        pawn->brakeInput = RawBrakeFor(c.brake);
        pawn->reorienting = c.reorienting;

        Ground().UpdateHorizontalFriction();
        EXPECT_NEAR(leg->sidewaysFriction.stiffness, c.stiffness, VALUE_TOLERANCE);
        EXPECT_EQ(leg->sidewaysFriction.extremumSlip, 0.25f);
        Ground().OnExitMode();
    }
}

TEST_F(SnowboardGroundPhysicsTest, LandSkidTimerIsKeptOnAQuickReentry)
{
    // The frame counts give 0.36 s in total and 0.16 s after re-entry. With the margins below they
    // fit a skid time above 0.20 s and under 0.34 s, so changing that time may mean changing these
    // counts.
    constexpr int FRAMES_BEFORE_REENTRY = 10;
    constexpr int FRAMES_AFTER_REENTRY = 8;
    // Past the first skid's end, well within a fresh one.
    static_assert((FRAMES_BEFORE_REENTRY + FRAMES_AFTER_REENTRY) * STEP > SnowboardGroundPhysics::landSkidTime + STEP);
    static_assert(FRAMES_AFTER_REENTRY * STEP < SnowboardGroundPhysics::landSkidTime - 2 * STEP);

    Ground().OnEnterMode(*physics);
    EXPECT_TRUE(Ground().LandSkidRunning());
    Frames(FRAMES_BEFORE_REENTRY);
    Ground().OnExitMode();
    // Leaving the mode does not stop the skid timer.
    EXPECT_TRUE(Ground().LandSkidRunning());
    Ground().OnEnterMode(*physics);
    Frames(FRAMES_AFTER_REENTRY);
    // A timer restarted on re-entry would still be running after these 8 frames, so the first one
    // must have been kept.
    EXPECT_FALSE(Ground().LandSkidRunning());

    Ground().OnExitMode();
    Ground().OnEnterMode(*physics);
    // Once the old timer has run out, entering starts a new one.
    EXPECT_TRUE(Ground().LandSkidRunning());
}

TEST_F(SnowboardGroundPhysicsTest, ExitRestoresTheDragSetOnEntry)
{
    // Set before entering, since entry is what puts this drag on the body.
    Ground().airDrag = 0.3f;
    Ground().OnEnterMode(*physics);
    pawn->speedInput = 1.0f;
    RideStep(Vector3::Zero());
    // Without a changed drag during the ride, the final check would pass even if the exit restored
    // nothing.
    ASSERT_NE(body->GetDrag(), 0.3f);
    Ground().OnExitMode();
    EXPECT_FLOAT_EQ(body->GetDrag(), 0.3f);
}

TEST_F(SnowboardGroundPhysicsTest, PreparingAJumpPushesFullyWithLowDragAndNoBrake)
{
    // Slow and pressing into the ground with the board across its travel: the automatic
    // brake would take about half the capped friction force off the speed.
    const Vector3 velocity{0.0f, -1.0f, 0.5f};
    // Half of 1000 N on 70 kg for 0.02 s is about 0.14 m/s; the last check allows a tenth of that.
    const float brakedLoss = 0.5f * Ground().maxBrakeFrictionForce / RIDER_MASS * STEP;
    Ground().OnEnterMode(*physics);
    // No speed input is given in this test, so the full push has to come from the jump
    // preparation.
    pawn->preparingToJump = true;
    SetYaw(90.0f);
    RideStep(velocity);

    const float multiplier = pawn->GetSpeedMultiplier();
    // At a speed multiplier of 1 the bracket is 1 and the low drag applies unchanged; another
    // multiplier scales it through the bracket.
    const float expectedDrag = Ground().airDrag * Ground().speedModeDragMultiplier *
                               ((1.0f - multiplier) / Ground().statFrictionModDownscale + 1.0f);
    EXPECT_NEAR(body->GetDrag(), expectedDrag, VALUE_TOLERANCE);
    // Full speed-input force along the riding axis, now +x; no braking against +z.
    EXPECT_GT(body->GetVelocity().x, Ground().speedmodeMinForce / RIDER_MASS * STEP);
    EXPECT_LT(velocity.z - body->GetVelocity().z, brakedLoss * 0.1f);
}

TEST_F(SnowboardGroundPhysicsTest, BrakeFrictionActsOnlyWithTheBoardAcrossItsTravel)
{
    // Pressing into flat ground at 5 m/s: the friction reaches its 1000 N cap.
    const Vector3 velocity{0.0f, -1.0f, 5.0f};
    // 1000 / 70 * 0.02 is about 0.29 m/s. A braking board must lose over 0.9 of it and a board
    // along its travel under 0.1, which leaves room for the small forces besides the brake.
    const float cappedLoss = Ground().maxBrakeFrictionForce / RIDER_MASS * STEP;
    struct Case
    {
        float yaw;
        bool brakes;
    };
    const Case cases[] = {{0.0f, false}, {90.0f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.yaw);
        Ground().OnEnterMode(*physics);
        SetYaw(c.yaw);
        pawn->brakeInput = FULL_BRAKE;
        RideStep(velocity);

        // Positive when the step slowed the rider along +z.
        const float loss = velocity.z - body->GetVelocity().z;
        if (c.brakes)
        {
            EXPECT_GT(loss, cappedLoss * 0.9f);
        }
        else
        {
            EXPECT_LT(loss, cappedLoss * 0.1f);
        }
    }
}

TEST_F(SnowboardGroundPhysicsTest, BrakeAboveHalfTurnsTheAlignmentTargetAcrossTheTravel)
{
    struct Case
    {
        float brake;
        float degreesFromTravel;
    };
    // The turn starts above half brake and reaches 90 degrees at full: 0.75 gives (0.75 - 0.5) * 2
    // * 90 = 45.
    const Case cases[] = {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.75f, 45.0f}, {1.0f, 90.0f}};
    Ground().OnEnterMode(*physics);
    body->SetVelocity(Vector3::Forward() * 5.0f);
    for (const Case& c : cases)
    {
        pawn->brakeInput = RawBrakeFor(c.brake);
        const Vector3 target = Ground().GetVelocityAlignmentTargetVector();
        // The angle has no sign, so this accepts a turn to either side; the next test settles
        // which side is right.
        EXPECT_NEAR(Vector3::Angle(target, Vector3::Forward()), c.degreesFromTravel, ANGLE_TOLERANCE) << c.brake;
    }
}

TEST_F(SnowboardGroundPhysicsTest, FullBrakeTurnsTheBoardTheWayItsRidingAxisPoints)
{
    Ground().OnEnterMode(*physics);
    body->SetVelocity(Vector3::Forward() * 5.0f);
    pawn->brakeInput = FULL_BRAKE;
    for (const float yaw : {30.0f, -30.0f})
    {
        for (const bool reversed : {false, true})
        {
            SCOPED_TRACE(testing::Message() << yaw << (reversed ? " reversed" : " regular"));
            SetYaw(yaw);
            pawn->reversedStance = reversed;
            // At yaw 30 this is about (0.5, 0, 0.87). In regular stance the target must therefore
            // be +x, while the reversed axis points to -x and asks for the opposite side.
            const Vector3 forward = physics->GetTransform().Forward();
            const Vector3 ridingAxis = reversed ? -forward : forward;

            const Vector3 target = Ground().GetVelocityAlignmentTargetVector();
            // Full brake leaves no part of the target along the travel.
            EXPECT_NEAR(Vector3::Dot(target, Vector3::Forward()), 0.0f, VALUE_TOLERANCE);
            EXPECT_GT(Vector3::Dot(target, ridingAxis), 0.0f);
        }
    }
}

TEST_F(SnowboardGroundPhysicsTest, IdleStartsOnlyBrakingSlowlyNearTheLowestAltitude)
{
    struct Case
    {
        float brake;
        float speed;
        float height;
        bool starts;
    };
    // Defaults: idle speed 1 m/s, cut height 10 m.
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, true},  {0.5f, 0.5f, 9.0f, true},   {0.0f, 0.0f, 0.0f, false},
        {1.0f, 1.5f, 0.0f, false}, {1.0f, 0.0f, 11.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.brake << " " << c.speed << " " << c.height);
        // A timer started by an earlier row would still count as set, so every row gets a mode
        // without one.
        SnowboardGroundPhysics fresh;
        physics->groundPhysics = fresh;
        physics->GetTransform().SetPosition({0.0f, c.height, 0.0f});
        pawn->brakeInput = RawBrakeFor(c.brake);
        Ground().OnEnterMode(*physics);
        RideStep(Vector3::Forward() * c.speed);
        EXPECT_EQ(Ground().IdleTimerSet(), c.starts);
    }
}

TEST_F(SnowboardGroundPhysicsTest, BrakingToAStopGoesIdleAfterTheDelayEvenWithTheBrakeReleased)
{
    // The idle delay in whole frames, one per ride step.
    const int delayFrames = Mathf::RoundToInt(physics->idleDelay / STEP);
    Ground().OnEnterMode(*physics);
    pawn->brakeInput = FULL_BRAKE;
    RideStep(Vector3::Zero());
    ASSERT_TRUE(Ground().IdleTimerSet());

    // Braking is needed to start the timer but not to keep it running.
    pawn->brakeInput = NO_BRAKE;
    // Half the delay passes here and a full one in the second loop, so the two checks lie well
    // before and well after the moment it fires.
    for (int i = 0; i < delayFrames / 2; ++i)
    {
        RideStep(Vector3::Zero());
    }
    EXPECT_EQ(pawn->PendingPawnMode(), eSnowboardPawnMode::OnGround);
    for (int i = 0; i < delayFrames; ++i)
    {
        RideStep(Vector3::Zero());
    }
    EXPECT_EQ(pawn->PendingPawnMode(), eSnowboardPawnMode::Idle);
}

TEST_F(SnowboardGroundPhysicsTest, OnlySpeedingUpCancelsTheIdleTimerAndAFiredOneBlocksTheNext)
{
    // A few frames more than the delay, so rounding cannot leave the timer just short of firing.
    const int pastDelay = Mathf::RoundToInt(physics->idleDelay / STEP) + 3;
    const Vector3 aboveIdleSpeed = Vector3::Forward() * (physics->idleVelocity + 0.5f);
    Ground().OnEnterMode(*physics);
    pawn->brakeInput = FULL_BRAKE;

    RideStep(Vector3::Zero());
    RideStep(aboveIdleSpeed);
    EXPECT_FALSE(Ground().IdleTimerSet());
    // Time passes without running the mode, so a timer that was not really cancelled would show up
    // as a change to Idle.
    Frames(pastDelay);
    EXPECT_EQ(pawn->PendingPawnMode(), eSnowboardPawnMode::OnGround);

    RideStep(Vector3::Zero());
    Frames(pastDelay);
    ASSERT_EQ(pawn->PendingPawnMode(), eSnowboardPawnMode::Idle);

    // Back on the ground from Idle, still braking at rest: the fired timer stays and none starts.
    pawn->pendingPawnMode = eSnowboardPawnMode::OnGround;
    // The rider leaves and enters again as on a real mode change, which must not clear the fired
    // timer.
    Ground().OnExitMode();
    Ground().OnEnterMode(*physics);
    for (int i = 0; i < pastDelay; ++i)
    {
        RideStep(Vector3::Zero());
    }
    // A fired timer still counts as set, and that is what keeps a braking rider at rest from being
    // sent to Idle again.
    EXPECT_TRUE(Ground().IdleTimerSet());
    EXPECT_EQ(pawn->PendingPawnMode(), eSnowboardPawnMode::OnGround);

    // Going above the idle speed clears even a fired timer, after which slow braking may start a
    // new one.
    RideStep(aboveIdleSpeed);
    EXPECT_FALSE(Ground().IdleTimerSet());
    RideStep(Vector3::Zero());
    EXPECT_TRUE(Ground().IdleTimerSet());
}

TEST_F(SnowboardGroundPhysicsTest, CentreOfMassFollowsANearGroundContactInsideTheValidBox)
{
    // Away from the origin, so a contact point used in world space without conversion would give a
    // wrong centre.
    const Vector3 riderPosition{5.0f, 2.0f, 3.0f};
    const Vector3 startCentre{0.0f, 0.5f, 0.0f};
    struct Case
    {
        Vector3 contact;
        float distance;
        Vector3 centre;
    };
    // The valid box runs from (0, 0, 0) to (0, 1, 0) by default; a zero point is no contact.
    const Case cases[] = {
        {riderPosition + Vector3(0.0f, 0.3f, 0.2f), 0.5f, {0.0f, 0.3f, 0.0f}},
        {riderPosition + Vector3(0.4f, -0.2f, 0.0f), 1.0f, {0.0f, 0.0f, 0.0f}},
        {riderPosition + Vector3(0.0f, 0.3f, 0.0f), 1.5f, startCentre},
        {Vector3::Zero(), 0.5f, startCentre},
    };
    physics->GetTransform().SetPosition(riderPosition);
    Ground().OnEnterMode(*physics);
    // The contact is made relative to the rider and then clamped to the box: (0, 0.3, 0.2) loses
    // its z, and (0.4, -0.2, 0) ends at zero. A distance of 1 still counts as near and 1.5 does
    // not.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.contact.x);
        // Put back for each case, so that the rows expecting no change do not inherit the centre
        // of the row before.
        body->SetCenterOfMass(startCentre);
        pawn->GroundHit.point = c.contact;
        pawn->GroundHit.distance = c.distance;
        // The centre follows in the mode's per-frame update, not in the fixed update that the ride
        // steps use.
        Ground().PhysicsModeUpdate();
        EXPECT_TRUE(body->GetCenterOfMass() == c.centre);
    }
}
