/*
 * Enters a SnowboardPhysicsMode by hand on a test rider and checks what reaches the rigidbody or
 * the log. The tests set the mode's tunables or the rider's motion, call OnEnterMode, then read
 * the result directly or after a fixed update. Entry comes first because it gives the mode the
 * component it works on.
 */
#include "rider/SnowboardPhysicsMode.h"

#include "engine/core/Log.h"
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
// Equal on the three axes, so a torque changes the spin about its own axis only.
constexpr Vector3 RIDER_INERTIA{10.0f, 10.0f, 10.0f};
constexpr float VALUE_TOLERANCE = 1e-5f;
// Any spin below this counts as none.
constexpr float NO_SPIN = 1e-6f;

// A rider whose pawn and physics component are switched off, so the test alone drives
// the mode; no gravity and no ground.
class SnowboardPhysicsModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const ModeTestRider rider(eSnowboardPawnMode::OnGround, ModeTestRider::Shape::Solid);
        body = rider.body;
        pawn = rider.pawn;
        physics = rider.physics;
        body->SetInertiaTensor(RIDER_INERTIA);
    }

    test::TestWorld world;
    SnowboardPhysicsMode mode;
    Rigidbody* body = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
};
} // namespace

TEST_F(SnowboardPhysicsModeTest, EntrySetsTheBodysDragsAndCentreOfMass)
{
    mode.angularDrag = 2.0f;
    mode.airDrag = 0.3f;
    mode.centerOfMass = {0.0f, 0.4f, 0.1f};
    mode.OnEnterMode(*physics);
    EXPECT_EQ(mode.Component(), physics);
    EXPECT_FLOAT_EQ(body->GetAngularDrag(), 2.0f);
    EXPECT_FLOAT_EQ(body->GetDrag(), 0.3f);
    EXPECT_TRUE(body->GetCenterOfMass() == mode.centerOfMass);
}

TEST_F(SnowboardPhysicsModeTest, EntryWithoutARiderLogsAndLeavesTheBodyAlone)
{
    SceneObject& object = *SceneObject::Create("Loose");
    Rigidbody& looseBody = *object.AddComponent<Rigidbody>();
    SnowboardPhysicsComponent& loose = *object.AddComponent<SnowboardPhysicsComponent>();
    const float drag = looseBody.GetDrag();
    // One above the body's own drag, so an entry that copied it anyway would fail the last check.
    mode.airDrag = drag + 1.0f;
    world.Logs().Clear();

    mode.OnEnterMode(loose);
    mode.PhysicsModeFixedUpdate();
    // One error for both calls: the fixed update after a failed entry must stay silent too.
    EXPECT_EQ(world.Logs().Count(LogType::Error, "SnowboardPhysicsMode"), 1);
    EXPECT_FLOAT_EQ(looseBody.GetDrag(), drag);
}

TEST_F(SnowboardPhysicsModeTest, VelocityAlignmentIntensityRisesFromTheMinimumToTheMaximumSpeed)
{
    // Between the limits the rise is linear: 5.5 m/s gives (5.5 - 1) / (10 - 1) = 0.5. Outside
    // them it is clamped, so 0 m/s gives 0 and 25 m/s gives 1.
    struct Case
    {
        float speed;
        float intensity;
    };
    // Defaults: from 1 m/s to 10 m/s.
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {5.5f, 0.5f}, {10.0f, 1.0f}, {25.0f, 1.0f}};
    mode.OnEnterMode(*physics);
    for (const Case& c : cases)
    {
        body->SetVelocity({0.0f, 0.0f, c.speed});
        EXPECT_NEAR(mode.GetVelocityAlignmentIntensity(), c.intensity, VALUE_TOLERANCE) << c.speed;
    }
}

TEST_F(SnowboardPhysicsModeTest, VelocityAlignmentTurnsTheRidingAxisTowardTheTravel)
{
    struct Case
    {
        float speed;
        bool reversed;
        // Sign of the spin about world up: +1 turns +z toward +x.
        float spinSign;
    };
    // The rider faces +z and travels along +x. Regular stance turns +z toward +x; reversed stance
    // rides on -z, so the short way round is the opposite spin. At 0.5 m/s the intensity is 0 and
    // nothing turns.
    const Case cases[] = {{5.0f, false, 1.0f}, {5.0f, true, -1.0f}, {0.5f, false, 0.0f}};
    mode.OnEnterMode(*physics);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.speed << (c.reversed ? " reversed" : " regular"));
        // The cases share one rider, so rotation and spin left by the previous case must go first.
        physics->GetTransform().SetRotation(Quaternion::Identity());
        body->SetAngularVelocity(Vector3::Zero());
        body->SetVelocity(Vector3::Right() * c.speed);
        pawn->reversedStance = c.reversed;

        mode.PhysicsModeFixedUpdate();
        world.Step();
        const float spin = body->GetAngularVelocity().y;
        if (c.spinSign == 0.0f)
        {
            EXPECT_NEAR(spin, 0.0f, NO_SPIN);
        }
        else
        {
            EXPECT_GT(spin * c.spinSign, NO_SPIN);
        }
    }
}
