/*
 * Drives the grinding mode by hand and reads back the body's velocity, the leg's state and the
 * pawn's pending mode. Each test places a rail point relative to the rider, enters the mode at a
 * chosen speed and then runs single fixed updates. The rail point must be in place before a step,
 * because the switched-off component does not refresh it. Tests that loop over cases leave the
 * mode at the end of each one, which gives back the leg and takes out the velocity correction. The
 * world is never advanced, so velocity changes come from the test and the mode alone.
 */
#include "rider/SnowboardGrindingPhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"

#include "ModeTestRider.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
constexpr float TOLERANCE = 1e-3f;
const Vector3 RAIL = Vector3::Forward();

// A grinding rider whose pawn and physics component are switched off after set-up: the
// test plays the component's part (the rail point) and drives the mode's steps by hand.
class SnowboardGrindingPhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const ModeTestRider rider(eSnowboardPawnMode::Grinding, ModeTestRider::Shape::Trigger);
        body = rider.body;
        leg = rider.leg;
        pawn = rider.pawn;
        physics = rider.physics;
        SetTrying(true);
    }

    // A reference to the component's own mode, so the steps work on the state that the component
    // holds.
    SnowboardGrindingPhysics& Mode() { return physics->grindingPhysics; }
    void SetTrying(bool aTrying)
    {
        // A default trick stands for a rider who is not trying to grind.
        pawn->SetCurrentGrindTrick(aTrying ? SnowboardGrindTrick(SnowboardGrindTrick::eGrindType::FiftyFifty,
                                                                 SnowboardGrindTrick::eGrindSide::Frontside)
                                           : SnowboardGrindTrick());
    }
    // The rail point aOffset away from the rider's grind point.
    void PlaceRail(Vector3 aOffset, Vector3 aDirection = RAIL, bool aAtEnd = false)
    {
        // The offset counts from where the grind point is now, so the rail has to be placed again
        // if the rider is moved.
        physics->closestGrindTrackPoint =
            GrindTrackPoint(physics->GetWorldGrindPoint() + aOffset, aDirection.Normalized(), aAtEnd, nullptr);
    }
    void Enter(float aSpeed)
    {
        // The velocity has to be set first, because entering the mode records the speed that the
        // rail then holds.
        body->SetVelocity(RAIL * aSpeed);
        Mode().OnEnterMode(*physics);
    }
    void Step() { Mode().PhysicsModeFixedUpdate(); }
    // The mode leaves by requesting another one, so the pending mode shows its decision.
    bool StillGrinding() const { return pawn->PendingPawnMode() == eSnowboardPawnMode::Grinding; }

    test::TestWorld world;
    Rigidbody* body = nullptr;
    WheelCollider* leg = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
};
} // namespace

TEST_F(SnowboardGrindingPhysicsTest, RailSpeedNeverFallsBelowTheFloorOrTheEntrySpeed)
{
    struct Case
    {
        float entrySpeed;
        float railSpeed;
    };
    // The floor is 8 m/s: entering at 5 is raised to 8, while entering at 12 stays at 12.
    const Case cases[] = {{5.0f, 8.0f}, {12.0f, 12.0f}};
    for (const Case& c : cases)
    {
        // With no offset there is no sideways correction to add to the measured speed.
        PlaceRail(Vector3::Zero());
        Enter(c.entrySpeed);
        EXPECT_FALSE(leg->IsEnabled());
        Step();
        EXPECT_NEAR(body->GetVelocity().Magnitude(), c.railSpeed, TOLERANCE) << c.entrySpeed;
        // Slowing to 3 m/s shows that the step restores the held speed and does not take over the
        // current one.
        body->SetVelocity(RAIL * 3.0f);
        Step();
        EXPECT_NEAR(body->GetVelocity().Magnitude(), c.railSpeed, TOLERANCE) << c.entrySpeed;
        Mode().OnExitMode();
        EXPECT_TRUE(leg->IsEnabled());
    }
}

TEST_F(SnowboardGrindingPhysicsTest, OnlyAnEngagedRiderKeepsGrindingOnceTheTryEnds)
{
    struct Case
    {
        float distance;
        bool trying;
        bool grinding;
    };
    // At 0.1 m the rider is engaged and stays on without trying. At 1 m it stays just as long as
    // it tries, and at 6 m trying no longer helps.
    const Case cases[] = {{0.1f, false, true}, {1.0f, true, true}, {1.0f, false, false}, {6.0f, true, false}};
    for (const Case& c : cases)
    {
        // A case that ended the grind leaves another mode pending, which would spoil the next
        // case.
        pawn->pendingPawnMode = eSnowboardPawnMode::Grinding;
        SetTrying(true);
        PlaceRail(Vector3::Right() * c.distance);
        Enter(10.0f);
        // The first step runs while still trying, so that a close rider can engage before the try
        // ends.
        Step();
        SetTrying(c.trying);
        Step();
        EXPECT_EQ(StillGrinding(), c.grinding) << c.distance << " " << c.trying;
        Mode().OnExitMode();
    }
}

TEST_F(SnowboardGrindingPhysicsTest, RailEndEndsTheGrindBeforeTheVelocityChanges)
{
    PlaceRail(Vector3::Right() * 0.1f, RAIL, true);
    // At 5 m/s and 0.1 m off the rail, an ordinary step would change both speed and direction, so
    // an untouched velocity proves the early exit.
    Enter(5.0f);
    Step();
    EXPECT_FALSE(StillGrinding());
    EXPECT_NEAR(Vector3::Distance(body->GetVelocity(), RAIL * 5.0f), 0.0f, TOLERANCE);
}

TEST_F(SnowboardGrindingPhysicsTest, OffsetCorrectionIsReplacedEachStepAndRemovedOnExit)
{
    constexpr float SPEED = 10.0f;
    PlaceRail(Vector3::Right() * 0.1f);
    Enter(SPEED);
    Step();
    const Vector3 corrected = body->GetVelocity();
    EXPECT_GT(corrected.x, 0.0f);
    // If each step added its correction to the last one, the sideways speed would keep growing
    // over these steps.
    for (int i = 0; i < 5; ++i)
    {
        Step();
    }
    EXPECT_NEAR(Vector3::Distance(body->GetVelocity(), corrected), 0.0f, TOLERANCE);
    Mode().OnExitMode();
    EXPECT_NEAR(Vector3::Distance(body->GetVelocity(), RAIL * SPEED), 0.0f, TOLERANCE);
}

TEST_F(SnowboardGrindingPhysicsTest, BalanceLeansFromRailUpTowardTheSide)
{
    struct Case
    {
        Vector3 rail;
        float balance;
        float leanDegrees;
    };
    const Vector3 downhill = Vector3(0.0f, -0.5f, 1.0f).Normalized();
    // Full balance leans 27 degrees and half balance 13.5. The -1 row must directly follow the +1
    // row, since its side is compared with the previous one.
    const Case cases[] = {
        {downhill, 0.0f, 0.0f}, {downhill, 1.0f, 27.0f}, {downhill, -1.0f, 27.0f},
        {RAIL, 0.0f, 0.0f},     {RAIL, 0.5f, 13.5f},
    };
    Vector3 previousSide;
    for (const Case& c : cases)
    {
        PlaceRail(Vector3::Zero(), c.rail);
        Enter(10.0f);
        pawn->balancePosition = c.balance;
        // Perpendicular to the rail in its vertical plane, pointing up (world up on a level rail).
        const Vector3 railUp = (Vector3::Up() - c.rail * Vector3::Dot(c.rail, Vector3::Up())).Normalized();
        const Vector3 target = Mode().GetUprightSpringTarget().Normalized();
        EXPECT_NEAR(Vector3::Angle(target, railUp), c.leanDegrees, 0.01f) << c.balance;
        // The lean tips about the rail, so the target has no part along it, even downhill.
        EXPECT_NEAR(Vector3::Dot(target, c.rail), 0.0f, TOLERANCE);
        const Vector3 side = target - railUp;
        if (c.balance < 0.0f)
        {
            // Leans of 27 degrees to opposite sides give (1 - cos 27)^2 - sin^2 27, about -0.19,
            // while equal leans would give a positive product.
            EXPECT_LT(Vector3::Dot(side, previousSide), 0.0f);
        }
        previousSide = side;
        Mode().OnExitMode();
    }
}
