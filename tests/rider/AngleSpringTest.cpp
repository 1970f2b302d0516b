/*
 * Checks the spring that turns a rigid body's axis onto a target direction, from its constructor
 * defaults to the full motion. The torque tests compare one step, or one direct call, with values
 * worked out by hand, while the settling test runs the spring in a loop with the world. Each
 * physics test creates its TestWorld before calling MakeBody, and tables of cases get a new world
 * per row so no spin carries over. The last test reaches the torque curve through the reflection
 * tables instead.
 */
#include "rider/AngleSpring.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/Value.h"
#include "engine/scene/SceneObject.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace
{
// Must equal the world's step length, since the expected spin is torque over inertia times this.
constexpr float STEP = 0.02f;
// Different on each axis, so using the wrong moment would change the result; turning about z uses
// 4.
constexpr Vector3 MOMENTS{2.0f, 3.0f, 4.0f};
constexpr float ANGULAR_DRAG = 0.5f;
// Also keeps the allowed error above zero where the expected spin is 0 and a relative tolerance
// would vanish.
constexpr float TORQUE_TOLERANCE = 1e-4f;
// Bullet integrates in single precision; relative to the expected spin.
constexpr float SPIN_TOLERANCE = 1e-3f;

// With gravity off and inertia and drag fixed, the spring's torque can be predicted exactly.
Rigidbody& MakeBody()
{
    SceneObject& object = *SceneObject::Create("Body");
    object.AddComponent<BoxCollider>();
    Rigidbody& body = *object.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetInertiaTensor(MOMENTS);
    body.SetAngularDrag(ANGULAR_DRAG);
    return body;
}

// Up tilted by aDegrees toward +x: up x target points along -z, the spring's turning axis.
Vector3 TargetAt(float aDegrees)
{
    // 0 degrees gives (0, 1, 0) and 90 gives (1, 0, 0), apart from rounding; the result has unit
    // length.
    const float radians = aDegrees * Mathf::Deg2Rad();
    return {std::sin(radians), std::cos(radians), 0.0f};
}

// Degrees left between the body's own up axis and the target; 0 means aligned.
float AxisAngle(const Rigidbody& aBody, Vector3 aTarget)
{
    return Vector3::Angle(aBody.GetRotation() * Vector3::Up(), aTarget);
}
} // namespace

TEST(AngleSpring, NegativeArgumentsKeepTheDefaultsAndOthersReplaceThem)
{
    struct Case
    {
        float maxTorque, maxTorqueAngle, damping;
        float expectedTorque, expectedAngle, expectedDamping;
    };
    constexpr float K = AngleSpring::KEEP_DEFAULT;
    // Zero is a real value and must not be taken for "keep the default". The last row mixes both,
    // so each argument is decided on its own.
    const Case cases[] = {
        {K, K, K, AngleSpring::DEFAULT_MAX_TORQUE, AngleSpring::DEFAULT_MAX_TORQUE_ANGLE, AngleSpring::DEFAULT_DAMPING},
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {10.0f, 180.0f, 0.4f, 10.0f, 180.0f, 0.4f},
        {50.0f, K, 0.5f, 50.0f, AngleSpring::DEFAULT_MAX_TORQUE_ANGLE, 0.5f},
    };
    for (const Case& c : cases)
    {
        const AngleSpring spring(c.maxTorque, c.maxTorqueAngle, c.damping);
        EXPECT_EQ(spring.maxTorque, c.expectedTorque);
        EXPECT_EQ(spring.maxTorqueAngle, c.expectedAngle);
        EXPECT_EQ(spring.damping, c.expectedDamping);
    }
}

TEST(AngleSpring, TorqueGrowsWithTheAngleUpToTheMaxTorqueAngle)
{
    constexpr float MAX_TORQUE = 20.0f;
    constexpr float MAX_ANGLE = 30.0f;
    struct Case
    {
        float degrees;
        float fraction;
    };
    // With a 30 degree limit, 15 degrees gives half the torque, and 60 gives no more than 30 does.
    // At 0 the axes are parallel and define no turning axis, so the result must be zero rather
    // than NaN.
    const Case cases[] = {{0.0f, 0.0f}, {MAX_ANGLE / 2.0f, 0.5f}, {MAX_ANGLE, 1.0f}, {2.0f * MAX_ANGLE, 1.0f}};
    for (const Case& c : cases)
    {
        test::TestWorld world;
        Rigidbody& body = MakeBody();
        // Default damping does not matter here, because the body starts at rest and damping acts
        // only on spin toward the target.
        const AngleSpring spring(MAX_TORQUE, MAX_ANGLE, AngleSpring::KEEP_DEFAULT);

        spring.AlignToNormal(body, TargetAt(c.degrees), body.GetRotation() * Vector3::Up(), 1.0f);
        world.Step();

        // Torque about -z: fraction x max torque x Iz x drag, divided by Iz over one step
        // from rest (the step's drag acts on the spin it starts with).
        const float torque = c.fraction * MAX_TORQUE * MOMENTS.z * ANGULAR_DRAG;
        // At 15 degrees the torque is 0.5 x 20 x 4 x 0.5 = 20, and 20 / 4 x 0.02 gives a spin of
        // 0.1.
        const float spin = torque / MOMENTS.z * STEP;
        const Vector3 angularVelocity = body.GetAngularVelocity();
        EXPECT_NEAR(angularVelocity.z, -spin, spin * SPIN_TOLERANCE + TORQUE_TOLERANCE) << c.degrees;
        EXPECT_NEAR(angularVelocity.x, 0.0f, TORQUE_TOLERANCE);
        EXPECT_NEAR(angularVelocity.y, 0.0f, TORQUE_TOLERANCE);
        // Aligning also sets the body's spin limit to the spring's own value.
        EXPECT_EQ(body.GetMaxAngularVelocity(), AngleSpring::ALIGN_MAX_ANGULAR_VELOCITY);
    }
}

TEST(AngleSpring, TurningTowardTheTargetFadesTheTorqueUnlessDampingIsOff)
{
    constexpr float TORQUE = 10.0f;
    struct Case
    {
        float towardSpeed;
        float damping;
        float fraction;
    };
    // The fraction is 1 - speed x damping, held between 0 and 1: 1.25 x 0.4 leaves 0.5, and 2.5 x
    // 0.4 leaves nothing. Turning away from the target does not raise it above 1, and zero or
    // negative damping switches the fade off.
    const Case cases[] = {
        {0.0f, 0.4f, 1.0f},  {1.25f, 0.4f, 0.5f}, {2.5f, 0.4f, 0.0f},
        {-1.0f, 0.4f, 1.0f}, {2.5f, 0.0f, 1.0f},  {2.5f, -1.0f, 1.0f},
    };
    const Vector3 turningAxis = Vector3::Back();
    for (const Case& c : cases)
    {
        test::TestWorld world;
        Rigidbody& body = MakeBody();
        body.SetAngularVelocity(turningAxis * c.towardSpeed);

        // Only computes the torque; the world is never stepped, so the spin stays as set above.
        const Vector3 torque =
            AngleSpring::RigidbodyRotateTowardsTorque(body, Vector3::Up(), TargetAt(45.0f), TORQUE, c.damping);

        const Vector3 expected = turningAxis * (c.fraction * TORQUE * MOMENTS.z * ANGULAR_DRAG);
        EXPECT_NEAR(torque.x, expected.x, TORQUE_TOLERANCE) << c.towardSpeed << " " << c.damping;
        EXPECT_NEAR(torque.y, expected.y, TORQUE_TOLERANCE) << c.towardSpeed << " " << c.damping;
        EXPECT_NEAR(torque.z, expected.z, TORQUE_TOLERANCE) << c.towardSpeed << " " << c.damping;
    }
}

TEST(AngleSpring, NoIntensityLeavesTheBodyUntouched)
{
    test::TestWorld world;
    Rigidbody& body = MakeBody();
    const AngleSpring spring(AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT);

    // The target is 90 degrees away, so only the zero intensity can explain a body that stays
    // still.
    spring.AlignToNormal(body, TargetAt(90.0f), Vector3::Up(), 0.0f);
    world.Step();

    // The spin limit must stay at its default too, so zero intensity has to be handled before the
    // limit is changed.
    EXPECT_EQ(body.GetMaxAngularVelocity(), Rigidbody::DEFAULT_MAX_ANGULAR_VELOCITY);
    EXPECT_EQ(body.GetAngularVelocity(), Vector3::Zero());
}

TEST(AngleSpring, TurnsABodyOntoTheTargetAndSettles)
{
    constexpr float START_ANGLE = 90.0f;
    constexpr int EARLY_STEPS = 10;
    constexpr int SETTLE_STEPS = 500;
    constexpr float SETTLED_ANGLE = 0.5f;
    constexpr float SETTLED_SPIN = 0.01f;
    test::TestWorld world;
    Rigidbody& body = MakeBody();
    body.SetAngularDrag(1.0f);
    const AngleSpring spring(AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT);
    const Vector3 target = TargetAt(START_ANGLE);
    const auto run = [&](int aSteps) {
        for (int i = 0; i < aSteps; ++i)
        {
            // The up axis is taken again before each step, because the torque depends on the angle
            // still left.
            spring.AlignToNormal(body, target, body.GetRotation() * Vector3::Up(), 1.0f);
            world.Step();
        }
    };

    // After 0.2 s the body need only have moved the right way; a further 10 s must bring it to
    // rest.
    run(EARLY_STEPS);
    EXPECT_LT(AxisAngle(body, target), START_ANGLE);
    run(SETTLE_STEPS);

    EXPECT_LT(AxisAngle(body, target), SETTLED_ANGLE);
    // A small angle alone could be a body swinging past the target, so the spin must have died
    // down as well.
    EXPECT_LT(body.GetAngularVelocity().Magnitude(), SETTLED_SPIN);
}

TEST(AngleSpringFieldsTest, TheTorqueCurveIsSetThroughTheFieldTablesAsKeys)
{
    const ClassInfo& fields = AngleSpring::StaticClass();
    const FieldInfo* curveField = fields.FindField("forceVsMaxAngleCurve");
    ASSERT_NE(curveField, nullptr);
    AngleSpring spring(AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT);
    // An eased curve, as a template writes it; the second key leaves its tangents out.
    const Value::List keys{
        Value(Value::Record{
            {"time", Value(0.0)}, {"value", Value(0.0)}, {"inTangent", Value(0.0)}, {"outTangent", Value(0.0)}}),
        Value(Value::Record{{"time", Value(1.0)}, {"value", Value(0.5)}})};
    ASSERT_TRUE(fields.SetValue(&spring, *curveField, Value(Value::Record{{"keys", Value(keys)}})));
    // Two keys mean the list replaced the curve's earlier keys instead of adding to them.
    ASSERT_EQ(spring.forceVsMaxAngleCurve.Length(), 2);
    EXPECT_FLOAT_EQ(spring.forceVsMaxAngleCurve.Evaluate(1.0f), 0.5f);
    EXPECT_EQ(spring.forceVsMaxAngleCurve[1].inTangent, 0.0f);

    // Read back as it was written.
    const Value written = fields.GetValue(&spring, *curveField);
    // Starts from the default curve, so a match can only come from the written value.
    AngleSpring copy(AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT);
    ASSERT_TRUE(fields.SetValue(&copy, *curveField, written));
    // Halfway between the keys the result depends on the tangents, so they must survive the round
    // trip too.
    EXPECT_FLOAT_EQ(copy.forceVsMaxAngleCurve.Evaluate(0.5f), spring.forceVsMaxAngleCurve.Evaluate(0.5f));
}
