/*
 * Checks a body's motion and mass properties against values worked out by hand or by formula. Most
 * tests place a box high above the origin, switch gravity off where it would disturb the measure,
 * apply one input and compare the velocity or pose after a known number of steps. Some read the
 * result without stepping, which shows that the call takes effect at once. Expected values use the
 * step length given below, so they hold only while the world steps by that amount.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "PhysicsScene.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace
{
constexpr float GRAVITY = 9.81f;
constexpr float STEP = 0.02f;
// Bullet's friction solve and contact slop against the analytic slide, relative.
constexpr float SLIDE_TOLERANCE = 0.03f;
constexpr float VELOCITY_TOLERANCE = 1e-4f;

// Gives the change in angular velocity that an impulse torque causes: the torque is turned into
// the frame of the principal axes, divided there by the moment of each axis, and turned back. The
// moments must not be zero.
Vector3 Rotated(Quaternion aRotation, Vector3 aLocalMoments, Vector3 aTorque)
{
    const Vector3 local = Quaternion::Inverse(aRotation) * aTorque;
    const Vector3 scaled{local.x / aLocalMoments.x, local.y / aLocalMoments.y, local.z / aLocalMoments.z};
    return aRotation * scaled;
}

void ExpectNear(Vector3 aActual, Vector3 aExpected, float aTolerance)
{
    EXPECT_NEAR(aActual.x, aExpected.x, aTolerance);
    EXPECT_NEAR(aActual.y, aExpected.y, aTolerance);
    EXPECT_NEAR(aActual.z, aExpected.z, aTolerance);
}
} // namespace

TEST(Rigidbody, SlidesDownAFrictionalSlopeAtTheAnalyticAcceleration)
{
    // The slope is steep enough to slide: tan 30 degrees is about 0.58, well above the friction of
    // 0.2.
    constexpr float ANGLE = 30.0f;
    constexpr float FRICTION = 0.2f;
    test::TestWorld world;
    PhysicMaterial material;
    material.dynamicFriction = FRICTION;
    material.staticFriction = FRICTION;
    const Quaternion slope = Quaternion::Euler(0.0f, 0.0f, ANGLE);
    const Vector3 normal = slope * Vector3::Up();
    SceneObject& ground = test::MakeStaticBox(Vector3::Zero(), {60.0f, 1.0f, 10.0f}, slope);
    ground.GetComponent<BoxCollider>()->SetMaterial(&material);
    // Half the ground's thickness plus half the box's is 0.5 + 0.5 = 1 along the normal, so the
    // faces start in contact and no drop disturbs the slide.
    Rigidbody& box = test::MakeDynamicBox(normal * 1.0f, Vector3::One(), 1.0f);
    box.GetTransform().SetRotation(slope);
    box.GetComponent<BoxCollider>()->SetMaterial(&material);
    const Vector3 downhill = Vector3::ProjectOnPlane(Vector3::Down(), normal).Normalized();

    // The first steps let the contact settle. Only the gain in speed after them is measured, so
    // whatever happened at the start cancels out.
    world.Step(10);
    const float earlySpeed = Vector3::Dot(box.GetVelocity(), downhill);
    world.Step(50);
    const float lateSpeed = Vector3::Dot(box.GetVelocity(), downhill);

    const float theta = ANGLE * Mathf::Deg2Rad();
    // Gravity along the slope less friction: 9.81 * (0.5 - 0.2 * 0.866) is about 3.21 m/s^2.
    const float expected = GRAVITY * (std::sin(theta) - FRICTION * std::cos(theta));
    EXPECT_NEAR((lateSpeed - earlySpeed) / (50 * STEP), expected, expected * SLIDE_TOLERANCE);
}

TEST(Rigidbody, DragScalesVelocitiesByTheStepLaw)
{
    constexpr float DRAG = 2.0f;
    constexpr float ANGULAR_DRAG = 1.0f;
    constexpr int STEPS = 10;
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 50.0f, 0.0f}, Vector3::One(), 1.0f);
    body.SetUseGravity(false);
    body.SetDrag(DRAG);
    body.SetAngularDrag(ANGULAR_DRAG);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    body.SetAngularVelocity({0.0f, 3.0f, 0.0f});

    world.Step(STEPS);

    // Each step multiplies the velocity by 1 - drag * step and not by an exponential. For the
    // linear part that is 0.96 ten times over, which takes 10 to about 6.65; the spin goes from 3
    // to about 2.45 by 0.98.
    EXPECT_NEAR(body.GetVelocity().x, 10.0f * std::pow(1.0f - DRAG * STEP, STEPS), VELOCITY_TOLERANCE);
    EXPECT_NEAR(body.GetAngularVelocity().y, 3.0f * std::pow(1.0f - ANGULAR_DRAG * STEP, STEPS), VELOCITY_TOLERANCE);
}

TEST(Rigidbody, DragAboveOneOverTheStepStopsTheBody)
{
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 50.0f, 0.0f}, Vector3::One(), 1.0f);
    body.SetUseGravity(false);
    // The drag is 60, so the factor would be 1 - 60 * 0.02 = -0.2 and the body would fly back at 2
    // m/s. It has to be held at zero, which stops the body exactly.
    body.SetDrag(1.0f / STEP + 10.0f);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    world.Step();
    EXPECT_EQ(body.GetVelocity(), Vector3::Zero());
}

TEST(Rigidbody, ForceModesChangeVelocityAsDefined)
{
    constexpr float MASS = 4.0f;
    const Vector3 input{8.0f, 0.0f, 0.0f};
    struct ModeCase
    {
        ForceMode mode;
        float expectedSpeed;
    };
    // With 4 kg and an input of 8, the speeds are 2, 8, 0.04 and 0.16. The first and third divide
    // by the mass; the last two act over one step and are scaled by its length.
    const ModeCase cases[] = {
        {ForceMode::Impulse, 8.0f / MASS},
        {ForceMode::VelocityChange, 8.0f},
        {ForceMode::Force, 8.0f / MASS * STEP},
        {ForceMode::Acceleration, 8.0f * STEP},
    };
    for (const ModeCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new world for each mode keeps one mode's velocity out of the next.
        test::TestWorld world;
        Rigidbody& body = test::MakeDynamicBox({0.0f, 50.0f, 0.0f}, Vector3::One(), MASS);
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        body.AddForce(input, c.mode);
        world.Step();
        EXPECT_NEAR(body.GetVelocity().x, c.expectedSpeed, VELOCITY_TOLERANCE);
    }
}

TEST(Rigidbody, TorqueDividesByTheSetWorldInertia)
{
    const Vector3 moments{2.0f, 5.0f, 8.0f};
    const Quaternion tensorRotation = Quaternion::AngleAxis(30.0f, Vector3(1.0f, 1.0f, 0.0f).Normalized());
    const Quaternion bodyRotation = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 torque{1.0f, -2.0f, 3.0f};
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 50.0f, 0.0f}, Vector3::One(), 1.0f);
    body.GetTransform().SetRotation(bodyRotation);
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    // The cap is lifted far above the spin this torque can give, so that it cannot cut the result.
    body.SetMaxAngularVelocity(1000.0f);
    body.SetInertiaTensor(moments);
    body.SetInertiaTensorRotation(tensorRotation);

    body.AddTorque(torque, ForceMode::Impulse);

    // The tensor's rotation is relative to the body, so the product takes the principal axes to
    // world space; swapping the two would give other axes. The velocity is read without a step
    // because an impulse acts at once.
    ExpectNear(body.GetAngularVelocity(), Rotated(bodyRotation * tensorRotation, moments, torque), VELOCITY_TOLERANCE);
    EXPECT_EQ(body.GetInertiaTensor(), moments);
}

TEST(Rigidbody, MaxAngularVelocityCapsTheSpin)
{
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 50.0f, 0.0f}, Vector3::One(), 1.0f);
    body.SetUseGravity(false);
    // Asks for 100 rad/s at once while the cap is left at its default, which is what the body must
    // end up with.
    body.AddTorque({0.0f, 100.0f, 0.0f}, ForceMode::VelocityChange);
    world.Step();
    EXPECT_NEAR(body.GetAngularVelocity().Magnitude(), Rigidbody::DEFAULT_MAX_ANGULAR_VELOCITY, VELOCITY_TOLERANCE);
}

TEST(Rigidbody, CentreOfMassDefaultsToTheColliderCentreAndCanBeSet)
{
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 50.0f, 0.0f}, Vector3::One(), 1.0f);
    body.GetComponent<BoxCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    // The collider's new centre shows without a step, so it is worked out from the colliders and
    // not kept from creation.
    EXPECT_EQ(body.GetCenterOfMass(), Vector3(0.0f, 1.0f, 0.0f));
    body.SetCenterOfMass({0.5f, 0.0f, 0.0f});
    // Once set by hand the value replaces the collider's centre: the y offset of 1 is gone, and
    // (0.5, 0, 0) is added to the body's place.
    EXPECT_EQ(body.GetWorldCenterOfMass(), Vector3(0.5f, 50.0f, 0.0f));
}

TEST(Rigidbody, MassPropertiesSetByHandGiveWayToTheCurrentCollidersWhenReset)
{
    test::TestWorld world;
    const Vector3 place{0.0f, 50.0f, 0.0f};
    Rigidbody& body = test::MakeDynamicBox(place, Vector3::One(), 1.0f);
    body.SetCenterOfMass({0.5f, 0.0f, 0.0f});
    body.SetInertiaTensor({2.0f, 2.0f, 2.0f});
    body.SetInertiaTensorRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    // The body's shape and mass change while every value is set by hand.
    body.GetComponent<BoxCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    body.GetComponent<BoxCollider>()->SetSize({1.0f, 2.0f, 3.0f});
    body.SetMass(3.0f);
    // A second body is given the final shape and mass and never has a value set by hand, so it
    // shows what the reset must arrive at. Both stand in the same place, which does no harm as the
    // world is never stepped.
    Rigidbody& fresh = test::MakeDynamicBox(place, {1.0f, 2.0f, 3.0f}, 3.0f);
    fresh.GetComponent<BoxCollider>()->SetCenter({0.0f, 1.0f, 0.0f});

    // The reset must use the colliders and mass as they are now. Going back to values saved before
    // the overrides would give the unit cube's.
    body.ResetCenterOfMass();
    EXPECT_EQ(body.GetCenterOfMass(), fresh.GetCenterOfMass());
    body.ResetInertiaTensor();
    EXPECT_EQ(body.GetInertiaTensor(), fresh.GetInertiaTensor());
    EXPECT_EQ(body.GetInertiaTensorRotation(), fresh.GetInertiaTensorRotation());
}

TEST(Rigidbody, TransformWriteTeleportsAndKeepsVelocity)
{
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 50.0f, 0.0f}, Vector3::One(), 1.0f);
    body.SetUseGravity(false);
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    body.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    world.Step();
    // The body starts from the written place and still moves on in the same step: 100 + 1 * 0.02 =
    // 100.02.
    EXPECT_NEAR(body.GetPosition().x, 100.0f + STEP, VELOCITY_TOLERANCE);
    EXPECT_NEAR(body.GetVelocity().x, 1.0f, VELOCITY_TOLERANCE);
}

TEST(Rigidbody, FrozenAxesDoNotMove)
{
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 50.0f, 0.0f}, Vector3::One(), 1.0f);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The force acts 1 m to the side of the centre and 1 m above it, so it would spin a free body
    // about x and y. With rotation frozen only the push along z remains. Gravity stays on, so the
    // frozen y is tested as well.
    body.AddForceAtPosition({0.0f, 0.0f, 10.0f}, {1.0f, 51.0f, 0.0f}, ForceMode::Impulse);
    world.Step(5);
    EXPECT_FLOAT_EQ(body.GetPosition().y, 50.0f);
    EXPECT_EQ(body.GetAngularVelocity(), Vector3::Zero());
    EXPECT_GT(body.GetVelocity().z, 0.0f);
}

TEST(Rigidbody, KinematicBodyFollowsMovePositionAndIgnoresGravity)
{
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 5.0f, 0.0f}, Vector3::One(), 1.0f);
    body.SetIsKinematic(true);
    body.MovePosition({1.0f, 5.0f, 0.0f});
    world.Step();
    EXPECT_EQ(body.GetPosition(), Vector3(1.0f, 5.0f, 0.0f));
    // Further steps must neither repeat the move nor let the body drop.
    world.Step(5);
    EXPECT_EQ(body.GetPosition(), Vector3(1.0f, 5.0f, 0.0f));
}

TEST(Rigidbody, BadInputsLogAndKeepTheirDefaults)
{
    test::TestWorld world;
    Rigidbody& body = test::MakeDynamicBox({0.0f, 5.0f, 0.0f}, Vector3::One(), 2.0f);
    // A rejected mass leaves the 2 kg given at creation, and each bad call logs one error of its
    // own.
    body.SetMass(-1.0f);
    body.AddForce({NAN, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(body.GetMass(), 2.0f);
    EXPECT_EQ(world.Logs().Count(LogType::Error, "Rigidbody: mass"), 1);
    EXPECT_EQ(world.Logs().Count(LogType::Error, "Rigidbody: force"), 1);
    EXPECT_EQ(body.GetVelocity(), Vector3::Zero());
}

TEST(Rigidbody, IdenticalRunsGiveIdenticalState)
{
    // Each run builds its own world and copies the numbers out before that world ends, since the
    // body pointers are of no use after it.
    const auto run = []() {
        test::TestWorld world;
        test::MakeStaticBox(Vector3::Zero(), {40.0f, 1.0f, 40.0f}, Quaternion::Euler(5.0f, 0.0f, 10.0f));
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 5; ++i)
        {
            // Offsets and masses differ from body to body, and the ground is tilted, so the boxes
            // tumble and collide rather than stack neatly.
            bodies.push_back(&test::MakeDynamicBox({0.3f * i, 2.0f + 1.1f * i, 0.2f * i}, Vector3::One(), 1.0f + i));
            bodies.back()->AddTorque({0.5f * i, 1.0f, 0.0f}, ForceMode::Impulse);
        }
        world.Step(150);
        std::vector<float> state;
        for (const Rigidbody* body : bodies)
        {
            for (Vector3 v : {body->GetPosition(), body->GetVelocity(), body->GetAngularVelocity()})
            {
                state.insert(state.end(), {v.x, v.y, v.z});
            }
        }
        return state;
    };
    // Compares 5 bodies with 9 floats each exactly, because a tolerance would hide a small drift
    // between runs. A NaN in the state fails as well, since it is not equal to itself.
    EXPECT_EQ(run(), run());
}
