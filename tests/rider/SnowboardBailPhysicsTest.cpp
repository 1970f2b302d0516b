/*
 * Drives the bail mode of a fallen rider step by step and checks its effect on the body, the leg,
 * the pawn and the controller. The fixture builds the rider, gives the pawn a controller and
 * writes the ground hit by hand; a test then calls Enter, sets velocities and calls Step or
 * SlideUntil. Results are read from shared objects: recoveringFromBail on the pawn,
 * RequiresPawnRespawn on the controller and the timer list on the physics component. Enter has to
 * come before the first Step, and a loop whose cases step the mode closes each one with
 * OnExitMode.
 */
#include "rider/SnowboardBailPhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "ModeTestRider.h"
#include "foundation/TqTimer.h"
#include "framework/TqController.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
constexpr float TOLERANCE = 1e-4f;
constexpr float FAR_BELOW = 10.0f;

// A fallen rider whose pawn and physics component are switched off after set-up: the
// test plays the component's part (the world ground hit) and drives the mode by hand.
class SnowboardBailPhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The helper is a local, but the pointers copied out of it are used for the whole test, so
        // the objects behind them must outlive it.
        const ModeTestRider rider(eSnowboardPawnMode::Bailed, ModeTestRider::Shape::Trigger);
        body = rider.body;
        collider = rider.collider;
        leg = rider.leg;
        pawn = rider.pawn;
        physics = rider.physics;
        controller = SceneObject::Create("Controller")->AddComponent<Tq_GameplayFramework::TqController>();
        // The qualified name calls the base class version without virtual dispatch, so an override
        // in SnowboardPawn does not run here.
        pawn->Tq_GameplayFramework::TqPawn::OnPosess(controller);
        pawn->pawnMode = eSnowboardPawnMode::Bailed;
        pawn->brakeInput = 0.0f;
        SetGround(Vector3::Up(), FAR_BELOW);
    }

    SnowboardBailPhysics& Mode() { return physics->bailPhysics; }
    void Enter(eBailType aBailType = eBailType::Fall)
    {
        pawn->bailType = aBailType;
        pawn->recoveringFromBail = false;
        Mode().OnEnterMode(*physics);
    }
    void Step() { Mode().PhysicsModeFixedUpdate(); }
    // Steps at a constant speed until the bail has lasted aSeconds.
    void SlideUntil(float aSeconds, float aSpeed)
    {
        // The velocity is written again before each step because the mode's own friction would
        // otherwise slow the body. The tolerance keeps a bail time that rounding left just short
        // of the target, such as 1.09999 for 1.1, from costing one more step.
        while (Mode().BailTime() < aSeconds - TOLERANCE)
        {
            body->SetVelocity(Vector3::Forward() * aSpeed);
            Step();
        }
    }
    void SetGround(Vector3 aNormal, float aDistance)
    {
        pawn->WorldGroundHit.normal = aNormal;
        pawn->WorldGroundHit.distance = aDistance;
    }
    Tq_Timers::TqTimer* TimerAddedAfter(std::size_t aCount) const
    {
        // A longer list means a timer was added, and the newest is the last. An unchanged count
        // gives null, which callers assert on before they use the result.
        return physics->Timers().size() > aCount ? physics->Timers().back() : nullptr;
    }
    static void Fire(Tq_Timers::TqTimer& aTimer)
    {
        // The first tick covers the full length and the second goes one step beyond it, so the
        // timer is over whether it ends on reaching its length or on passing it.
        aTimer.ManualTick(aTimer.timerLength);
        aTimer.ManualTick(Time::FixedDeltaTime());
    }

    test::TestWorld world;
    Rigidbody* body = nullptr;
    BoxCollider* collider = nullptr;
    WheelCollider* leg = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
    Tq_GameplayFramework::TqController* controller = nullptr;
};
} // namespace

TEST_F(SnowboardBailPhysicsTest, BailSwapsMaterialAndLegAndExitPutsThemBack)
{
    PhysicMaterial own;
    PhysicMaterial bailed;
    collider->SetMaterial(&own);
    Mode().physicsMaterialOverride = &bailed;
    leg->sidewaysFriction = {0.2f, 1.0f, 0.5f, 0.75f, 1.5f};
    leg->forwardFriction = {0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    // Copied by value before the bail, so the change to the live spring further down cannot alter
    // the number compared with at the end.
    const JointSpring spring = leg->suspensionSpring;

    Enter();
    EXPECT_EQ(collider->GetMaterial().Get(), &bailed);
    for (const WheelFrictionCurve& curve : {leg->sidewaysFriction, leg->forwardFriction})
    {
        EXPECT_EQ(curve.extremumSlip, 1.0f);
        EXPECT_EQ(curve.extremumValue, 1.0f);
        EXPECT_EQ(curve.asymptoteSlip, 1.0f);
        EXPECT_EQ(curve.asymptoteValue, 2.0f);
        EXPECT_EQ(curve.stiffness, Mode().wheelFriction);
    }
    // Disturb the spring and the recovery flag while the rider is down, so the checks after the
    // exit show a real restore and reset, not values that were never touched.
    leg->suspensionSpring.spring = spring.spring * 2.0f;
    pawn->recoveringFromBail = true;

    Mode().OnExitMode();
    EXPECT_EQ(collider->GetMaterial().Get(), &own);
    EXPECT_EQ(leg->sidewaysFriction.stiffness, 1.5f);
    EXPECT_EQ(leg->sidewaysFriction.extremumSlip, 0.2f);
    EXPECT_EQ(leg->forwardFriction.asymptoteValue, 0.5f);
    EXPECT_EQ(leg->suspensionSpring.spring, spring.spring);
    EXPECT_FALSE(pawn->recoveringFromBail);
}

TEST_F(SnowboardBailPhysicsTest, StandsUpOnlyWhenRestingUprightOrSlidingNearTheGround)
{
    struct Case
    {
        eBailType bailType;
        float speed;
        Vector3 groundNormal;
        float groundDistance;
        float seconds;
        bool standsUp;
    };
    // The rows come in pairs around a time limit: a resting Fall stands up between 0.9 and 1.1 s,
    // a resting Extreme between 2.4 and 2.6 s, a SlideForward near the ground between 2.9 and 3.1
    // s. The two rows without a partner stay down, one for its sideways ground normal and one for
    // moving with the ground 2.0 away.
    const Case cases[] = {
        {eBailType::Fall, 0.0f, Vector3::Up(), FAR_BELOW, 0.9f, false},
        {eBailType::Fall, 0.0f, Vector3::Up(), FAR_BELOW, 1.1f, true},
        {eBailType::Fall, 0.0f, Vector3::Right(), FAR_BELOW, 2.0f, false},
        {eBailType::Extreme, 0.0f, Vector3::Up(), FAR_BELOW, 2.4f, false},
        {eBailType::Extreme, 0.0f, Vector3::Up(), FAR_BELOW, 2.6f, true},
        {eBailType::SlideForward, 1.0f, Vector3::Up(), 1.0f, 2.9f, false},
        {eBailType::SlideForward, 1.0f, Vector3::Up(), 1.0f, 3.1f, true},
        {eBailType::Fall, 1.0f, Vector3::Up(), 2.0f, 3.1f, false},
    };
    for (const Case& c : cases)
    {
        SetGround(c.groundNormal, c.groundDistance);
        // The cases share one rider, so the recovery flag left by a case that stood up has to be
        // cleared here before the next one is judged.
        Enter(c.bailType);
        SlideUntil(c.seconds, c.speed);
        EXPECT_EQ(pawn->recoveringFromBail, c.standsUp)
            << static_cast<int>(c.bailType) << " " << c.speed << " " << c.seconds;
        Mode().OnExitMode();
    }
}

TEST_F(SnowboardBailPhysicsTest, LyingStillRequestsARespawnUnlessTheRiderMovesAgain)
{
    Enter();
    // A sideways normal keeps the resting rider from standing up, which would end the wait for the
    // respawn.
    SetGround(Vector3::Right(), FAR_BELOW);
    body->SetVelocity(Vector3::Zero());
    Step();
    Tq_Timers::TqTimer* still = TimerAddedAfter(0);
    ASSERT_NE(still, nullptr);
    EXPECT_NEAR(still->timerLength, Mode().bailedNotMovingRespawnTime, TOLERANCE);
    Fire(*still);
    EXPECT_TRUE(controller->RequiresPawnRespawn);

    // The fired timer stays until the rider moves: no second one starts meanwhile.
    std::size_t count = physics->Timers().size();
    Step();
    EXPECT_EQ(physics->Timers().size(), count);

    controller->RequiresPawnRespawn = false;
    body->SetVelocity(Vector3::Forward() * 3.0f);
    Step();
    body->SetVelocity(Vector3::Zero());
    Step();
    Tq_Timers::TqTimer* again = TimerAddedAfter(count);
    ASSERT_NE(again, nullptr);
    body->SetVelocity(Vector3::Forward() * 3.0f);
    Step();
    // The rider moved before this timer ran out, so running it past its length must no longer
    // request a respawn. The pointer is still used here, so the timer has to stay alive after the
    // move.
    Fire(*again);
    EXPECT_FALSE(controller->RequiresPawnRespawn);
}

TEST_F(SnowboardBailPhysicsTest, StayingDownTooLongRequestsARespawnEveryStep)
{
    Enter();
    // Moving at 3.0 keeps the lying-still timer out of play, so a request can be put down to the
    // total time alone.
    SlideUntil(Mode().maxTimeBailedBeforeRespawn - 0.1f, 3.0f);
    EXPECT_FALSE(controller->RequiresPawnRespawn);
    SlideUntil(Mode().maxTimeBailedBeforeRespawn + 0.02f, 3.0f);
    EXPECT_TRUE(controller->RequiresPawnRespawn);
    controller->RequiresPawnRespawn = false;
    Step();
    EXPECT_TRUE(controller->RequiresPawnRespawn);
}

TEST_F(SnowboardBailPhysicsTest, GroundFrictionSlowsOnlyTheHorizontalSpeed)
{
    struct Case
    {
        float rawBrake;
        float deceleration;
    };
    // The brake raises the deceleration from 10 to 25. With a step of 0.02 s, a speed of 10 would
    // drop to 9.8 without it and to 9.5 with it, while the leg's brake torque is the same in both
    // cases.
    const Case cases[] = {{0.0f, 10.0f}, {1.0f, 25.0f}};
    for (const Case& c : cases)
    {
        Enter();
        pawn->brakeInput = c.rawBrake;
        body->SetVelocity({10.0f, -3.0f, 0.0f});
        Step();
        const Vector3 velocity = body->GetVelocity();
        EXPECT_NEAR(velocity.x, 10.0f - c.deceleration * Time::FixedDeltaTime(), TOLERANCE) << c.rawBrake;
        EXPECT_NEAR(velocity.y, -3.0f, TOLERANCE);
        EXPECT_EQ(leg->brakeTorque, 10000.0f);
        Mode().OnExitMode();
    }
}

TEST_F(SnowboardBailPhysicsTest, FallenRiderSlidesSideBackOrFrontFirstByBailType)
{
    struct Case
    {
        eBailType bailType;
        bool reversed;
        bool recovering;
        Vector3 axis;
    };
    // The third and last rows share a bail type, yet the axis turns from Left to Back once the
    // stance is reversed and the rider is recovering.
    const Case cases[] = {
        {eBailType::Fall, false, false, Vector3::Right()},
        {eBailType::SlideForward, false, false, Vector3::Right()},
        {eBailType::SlideBackward, false, false, Vector3::Left()},
        {eBailType::Extreme, true, false, Vector3::Back()},
        {eBailType::SlideBackward, true, true, Vector3::Back()},
    };
    Enter();
    for (const Case& c : cases)
    {
        pawn->bailType = c.bailType;
        pawn->reversedStance = c.reversed;
        pawn->recoveringFromBail = c.recovering;
        EXPECT_NEAR(Vector3::Distance(Mode().GetVelocityAlignAxis(), c.axis), 0.0f, TOLERANCE)
            << static_cast<int>(c.bailType);
    }
}

TEST_F(SnowboardBailPhysicsTest, LockingTheRotationKeepsTheConstraintsToPutBack)
{
    Enter();
    // Set after Enter, so the lock has to save the constraints it finds when it is called. It
    // replaces them instead of adding to them, which is why the check below expects FreezeRotation
    // alone.
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
    Mode().LockRigidBodyRotation();
    EXPECT_EQ(body->GetConstraints(), engine::RigidbodyConstraints::FreezeRotation);
    Mode().UnlockRigidBodyRoation();
    EXPECT_EQ(body->GetConstraints(), engine::RigidbodyConstraints::FreezePositionY);
}
