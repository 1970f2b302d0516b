/*
 * Runs a wheel's suspension, ground contact and friction in a stepped physics world, then checks
 * the friction curve on its own. The world tests share one rig, a box body whose single wheel
 * carries it over flat ground, and each creates its TestWorld before building that rig. Expected
 * heights and forces are worked out from the constants below, so changing one moves the
 * expectations with it.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "PhysicsScene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
constexpr float GRAVITY = 9.81f;
constexpr float MASS = 70.0f;
constexpr float SPRING = 20000.0f;
constexpr float DAMPER = 2500.0f;
constexpr float TRAVEL = 1.0f;
constexpr float TARGET = 0.5f;
constexpr float RADIUS = 0.3f;
// Far smaller than the sag of about 0.034, so a suspension that rested at the bare target would
// fail.
constexpr float EXTENSION_TOLERANCE = 0.005f;
constexpr float CURVE_TOLERANCE = 1e-6f;

struct Rider
{
    Rigidbody* body;
    WheelCollider* wheel;
};

// A box body on flat ground held up only by its wheel, which hangs at the body's origin.
Rider MakeRider(float aHeight)
{
    // The ground box is 1 high and centred at -0.5, which puts its top at y = 0. Body heights can
    // then be read directly as distances from the ground.
    test::MakeStaticBox({0.0f, -0.5f, 0.0f}, {50.0f, 1.0f, 50.0f});
    Rigidbody& body = test::MakeDynamicBox({0.0f, aHeight, 0.0f}, {0.4f, 0.4f, 0.4f}, MASS);
    // One wheel under the origin cannot keep the box upright, so rotation is frozen.
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    SceneObject& leg = *SceneObject::Create("Leg");
    leg.GetTransform().SetParent(&body.GetTransform(), false);
    WheelCollider& wheel = *leg.AddComponent<WheelCollider>();
    wheel.radius = RADIUS;
    wheel.suspensionDistance = TRAVEL;
    wheel.suspensionSpring = {SPRING, DAMPER, TARGET};
    return {&body, &wheel};
}
} // namespace

TEST(WheelCollider, SuspensionHoldsTheBodyAtTargetExtensionLessTheSag)
{
    test::TestWorld world;
    // Starts at 0.3 + 0.5 + 0.1 = 0.9, a little above rest, and has 150 steps for the damper to
    // settle it.
    const Rider rider = MakeRider(RADIUS + TARGET * TRAVEL + 0.1f);
    world.Step(150);

    WheelHit hit;
    ASSERT_TRUE(rider.wheel->GetGroundHit(hit));
    const float extension = rider.body->GetPosition().y - RADIUS;
    // At rest the spring carries the weight: 70 * 9.81 / 20000 is about 0.034, so the extension
    // ends near 0.466.
    const float sag = MASS * GRAVITY / SPRING;
    EXPECT_NEAR(extension, TARGET * TRAVEL - sag, EXTENSION_TOLERANCE);
    EXPECT_NEAR(hit.force, MASS * GRAVITY, MASS * GRAVITY * 0.01f);
    EXPECT_EQ(hit.normal, Vector3::Up());
}

TEST(WheelCollider, GroundedOnlyWhileTheGroundIsWithinTravelAndRadius)
{
    test::TestWorld world;
    // The wheel reaches radius plus travel, 1.3, below the body's origin; at 1.25 the ground is
    // just inside that.
    const Rider rider = MakeRider(RADIUS + TRAVEL - 0.05f);
    world.Step();
    EXPECT_TRUE(rider.wheel->IsGrounded());

    rider.body->SetPosition({0.0f, RADIUS + TRAVEL + 1.0f, 0.0f});
    world.Step();
    WheelHit hit;
    EXPECT_FALSE(rider.wheel->IsGrounded());
    EXPECT_FALSE(rider.wheel->GetGroundHit(hit));
    EXPECT_EQ(hit.collider.Get(), nullptr);

    // The body goes back to a height where the ground is well within reach, so only the disabled
    // wheel can explain the missing contact.
    rider.wheel->SetEnabled(false);
    rider.body->SetPosition({0.0f, RADIUS, 0.0f});
    world.Step();
    EXPECT_FALSE(rider.wheel->IsGrounded());
}

TEST(WheelCollider, SidewaysFrictionStopsSideSlipAndBrakeStopsRolling)
{
    test::TestWorld world;
    const Rider rider = MakeRider(RADIUS + TARGET * TRAVEL);
    // High stiffness gives the tyre ample grip, so that 20 steps are enough to stop a slip of 3
    // units per second.
    rider.wheel->sidewaysFriction.stiffness = 50.0f;
    rider.wheel->forwardFriction.stiffness = 50.0f;
    world.Step(20);
    rider.body->SetVelocity({3.0f, 0.0f, 0.0f});
    world.Step(20);
    EXPECT_NEAR(rider.body->GetVelocity().x, 0.0f, 0.05f);

    rider.body->SetVelocity({0.0f, 0.0f, 3.0f});
    world.Step(20);
    // Without brake torque the wheel rolls freely and keeps its speed, despite the strong forward
    // friction. The drop to zero below is then due to the brake.
    EXPECT_NEAR(rider.body->GetVelocity().z, 3.0f, 0.05f);
    rider.wheel->brakeTorque = 10000.0f;
    world.Step(20);
    EXPECT_NEAR(rider.body->GetVelocity().z, 0.0f, 0.05f);
}

TEST(WheelFrictionCurve, PassesThroughItsPointsAndHoldsTheAsymptote)
{
    const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    struct Point
    {
        float slip;
        float value;
    };
    // Slip 0.2 lies halfway to the peak yet gives 0.75 rather than 0.5, so the rise is curved, not
    // straight. Slip 0.6 is halfway down from 1.0 to 0.5. Negative slip gives 0, and beyond 0.8
    // the value stays at 0.5.
    const Point points[] = {{0.0f, 0.0f},  {-1.0f, 0.0f}, {0.2f, 0.75f}, {0.4f, 1.0f},
                            {0.6f, 0.75f}, {0.8f, 0.5f},  {5.0f, 0.5f}};
    for (const Point& p : points)
    {
        SCOPED_TRACE(p.slip);
        EXPECT_NEAR(curve.Evaluate(p.slip), p.value, CURVE_TOLERANCE);
    }
}
