/*
 * Checks the idle mode of the rider's physics by calling its enter, step and exit methods in order
 * on a rider whose own components are switched off. Entry changes the leg's friction and stores
 * the facing, a step freezes the body or sends the pawn into the air, and exit has to put friction
 * and constraints back. The world is stepped only where the body has to move.
 */
#include "rider/SnowboardIdlePhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "ModeTestRider.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
constexpr float VALUE_TOLERANCE = 1e-5f;
constexpr float POSITION_TOLERANCE = 1e-4f;

// Exact comparison is intended: a restored curve must hold the very values it had before entry.
bool SameCurve(const WheelFrictionCurve& a, const WheelFrictionCurve& b)
{
    return a.extremumSlip == b.extremumSlip && a.extremumValue == b.extremumValue &&
           a.asymptoteSlip == b.asymptoteSlip && a.asymptoteValue == b.asymptoteValue && a.stiffness == b.stiffness;
}

// A standing rider whose pawn and physics component are switched off, so the test alone
// drives the idle mode; no gravity and no ground.
class SnowboardIdlePhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The helper object is local to this method; the tests keep only the pointers copied from
        // it.
        const ModeTestRider rider(eSnowboardPawnMode::Idle, ModeTestRider::Shape::Solid);
        body = rider.body;
        pawn = rider.pawn;
        physics = rider.physics;
        leg = rider.leg;
        // The friction must be in place before a test enters the mode, since exit is checked
        // against these curves.
        leg->sidewaysFriction = sideways;
        leg->forwardFriction = forward;
    }

    SnowboardIdlePhysics& Idle() { return physics->idlePhysics; }

    // The two curves differ in nearly every value, so restoring one in place of the other would
    // fail the check.
    const WheelFrictionCurve sideways{0.2f, 1.0f, 0.5f, 0.75f, 1.5f};
    const WheelFrictionCurve forward{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    test::TestWorld world;
    Rigidbody* body = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
    WheelCollider* leg = nullptr;
};
} // namespace

TEST_F(SnowboardIdlePhysicsTest, EntryGripsTheLegAndKeepsTheFacingAndExitUndoesEverything)
{
    const Vector3 heading{0.6f, 0.0f, 0.8f};
    pawn->draggedVelocityVector = heading;
    Idle().OnEnterMode(*physics);
    EXPECT_TRUE(physics->IdleFacing == heading);
    for (const WheelFrictionCurve* curve : {&leg->sidewaysFriction, &leg->forwardFriction})
    {
        EXPECT_EQ(curve->stiffness, Idle().wheelFriction);
    }
    // Only the stiffness is replaced on entry; the rest of the curve stays as it was.
    EXPECT_EQ(leg->sidewaysFriction.extremumSlip, sideways.extremumSlip);
    EXPECT_EQ(leg->forwardFriction.asymptoteSlip, forward.asymptoteSlip);

    Idle().PhysicsModeFixedUpdate();
    // The step has frozen x and z, and this adds a rotation lock the step did not set. Exit must
    // clear that too, down to None.
    body->SetConstraints(body->GetConstraints() | RigidbodyConstraints::FreezeRotation);
    Idle().OnExitMode();
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::None);
    EXPECT_TRUE(SameCurve(leg->sidewaysFriction, sideways));
    EXPECT_TRUE(SameCurve(leg->forwardFriction, forward));
}

TEST_F(SnowboardIdlePhysicsTest, StepPinsTheRiderHorizontallyAndStopsItsVerticalSpin)
{
    const Vector3 start{2.0f, 1.0f, -3.0f};
    physics->GetTransform().SetPosition(start);
    Idle().OnEnterMode(*physics);
    body->SetVelocity({1.0f, 0.5f, -1.0f});
    body->SetAngularVelocity({0.3f, 2.0f, -0.3f});

    Idle().PhysicsModeFixedUpdate();
    const Vector3 spin = body->GetAngularVelocity();
    EXPECT_NEAR(spin.x, 0.3f, VALUE_TOLERANCE);
    // Only the spin about the vertical is stopped; the tilting spin about x and z goes on.
    EXPECT_EQ(spin.y, 0.0f);
    EXPECT_NEAR(spin.z, -0.3f, VALUE_TOLERANCE);
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
    EXPECT_EQ(leg->brakeTorque, 10000.0f);

    // As on a slope: a push along the ground moves it only vertically.
    for (int i = 0; i < 5; ++i)
    {
        // The sideways 50s must be swallowed by the frozen axes while the 10 upward gets through.
        // Without gravity even that small push lifts the body.
        body->AddForce({50.0f, 10.0f, 50.0f});
        Idle().PhysicsModeFixedUpdate();
        world.Step();
    }
    const Vector3 position = physics->GetTransform().GetPosition();
    EXPECT_NEAR(position.x, start.x, POSITION_TOLERANCE);
    EXPECT_NEAR(position.z, start.z, POSITION_TOLERANCE);
    EXPECT_GT(position.y, start.y);
}

TEST_F(SnowboardIdlePhysicsTest, FasterThanTheBreakIdleVelocityGoesIntoTheAirAtTheFirstStep)
{
    struct Case
    {
        float speed;
        bool leaves;
    };
    // Default: 3 m/s.
    const Case cases[] = {{2.5f, false}, {3.5f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.speed);
        // A case that left idle has InAir pending, so the value is set back before each run.
        pawn->pendingPawnMode = eSnowboardPawnMode::Idle;
        Idle().OnEnterMode(*physics);
        body->SetVelocity({0.0f, 0.0f, c.speed});
        Idle().PhysicsModeFixedUpdate();
        EXPECT_EQ(pawn->PendingPawnMode(), c.leaves ? eSnowboardPawnMode::InAir : eSnowboardPawnMode::Idle);
        // When the pawn leaves, the step must not freeze the position, or the speed that carried
        // it out of idle would be lost. Staying in idle must freeze it.
        EXPECT_EQ(body->GetConstraints() == RigidbodyConstraints::None, c.leaves);
        Idle().OnExitMode();
    }
}
