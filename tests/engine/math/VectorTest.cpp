/*
 * Checks the vector types, above all Vector3, against results worked out by hand. Inputs that
 * would divide by zero, such as zero vectors, zero normals and opposite directions, sit beside the
 * plain cases, because callers rely on getting a usable vector back and not NaN. The stepping
 * functions are also driven past their targets to show that they stop there. Near compares within
 * a tolerance, while == has a fixed tolerance of its own that one test pins down.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

TEST(Vector3, NormaliseIsZeroSafe)
{
    struct Case
    {
        Vector3 value;
        Vector3 expected;
    };
    // The limit is on length: 2e-5 still becomes a unit vector, while 1e-5 and anything shorter
    // becomes zero. The row of three 1e-6 parts has a length of about 1.7e-6 and so falls below
    // it.
    const Case cases[] = {
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},     {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{1e-5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, // not longer than 1e-5
        {{1e-6f, -1e-6f, 1e-6f}, {0.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        Vector3 normalized = c.value.Normalized();
        EXPECT_TRUE(Near(normalized, c.expected));
        EXPECT_FALSE(std::isnan(normalized.x));
        // Normalize changes the vector itself and has to follow the same limit as Normalized,
        // which returns a new one.
        Vector3 inPlace = c.value;
        inPlace.Normalize();
        EXPECT_TRUE(Near(inPlace, c.expected));
    }
    EXPECT_EQ(Vector2(1e-6f, 0.0f).Normalized().x, 0.0f);
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1e-6f).Normalized().w, 0.0f);
}

TEST(Vector3, EqualityIsSquaredDistanceBelowOneEMinusTen)
{
    Vector3 a(1.0f, 2.0f, 3.0f);
    // A difference of 1e-6 squares to 1e-12, below the limit of 1e-10; a difference of 1e-4
    // squares to 1e-8 and counts as unequal.
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_FALSE(a != Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_FALSE(a == Vector3(1.0f, 2.0f, 3.0001f));
    EXPECT_TRUE(a != -a);
    EXPECT_TRUE(Vector3::Zero() == -Vector3::Zero());
    EXPECT_TRUE(Vector2(1.0f, 1.0f) != Vector2(1.0f, 1.0001f));
    EXPECT_TRUE(Vector4(1.0f, 1.0f, 1.0f, 1.0f) == Vector4(1.0f, 1.0f, 1.0f, 1.000001f));
}

TEST(Vector3, AxesAreLeftHanded)
{
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Left(), -Vector3::Right());
    EXPECT_EQ(Vector3::Back(), -Vector3::Forward());
}

TEST(Vector3, AngleAndSignedAngle)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
        float angle;
        float signedAboutUp;
    };
    // A positive sign is the turn from forward to right seen about up, the same way as a positive
    // yaw. A half turn has no side and reads as +180. Lengths do not matter, and a zero vector on
    // either side gives 0.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90.0f, 90.0f},
        {Vector3::Forward(), Vector3::Left(), 90.0f, -90.0f},
        {Vector3::Forward(), {1.0f, 0.0f, 1.0f}, 45.0f, 45.0f},
        {Vector3::Forward(), Vector3::Back(), 180.0f, 180.0f},
        {Vector3::Forward() * 5.0f, Vector3::Forward() * 0.1f, 0.0f, 0.0f},
        {Vector3::Zero(), Vector3::Right(), 0.0f, 0.0f},
        {Vector3::Right(), Vector3::Zero(), 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAboutUp, 1e-3f);
    }
    EXPECT_NEAR(Vector2::Angle({1.0f, 0.0f}, {0.0f, 1.0f}), 90.0f, 1e-4f);
    // In two dimensions a turn from x towards y is positive, so x to minus y is -90.
    EXPECT_NEAR(Vector2::SignedAngle({1.0f, 0.0f}, {0.0f, -1.0f}), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle({0.0f, 0.0f}, {0.0f, 1.0f}), 0.0f);
}

TEST(Vector3, LerpAndSlerpClampT)
{
    Vector3 a(2.0f, 0.0f, 0.0f);
    Vector3 b(0.0f, 0.0f, 4.0f);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2.0f), b));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1.0f), a));
    // At t = 2 the line from a goes on past b by its full length: 2 - 2 * 2 = -2 in x and 2 * 4 =
    // 8 in z.
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.0f), {-2.0f, 0.0f, 8.0f}));

    // Direction turns by t of the angle, length blends linearly: halfway is 45 degrees, length 3.
    float half = 3.0f / std::sqrt(2.0f);
    EXPECT_TRUE(Near(Vector3::Slerp(a, b, 0.5f), {half, 0.0f, half}));
    EXPECT_TRUE(Near(Vector3::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(Near(Vector3::Slerp(a, b, -1.0f), a));
    // Unclamped at 2: a quarter turn past b, length 6.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(a, b, 2.0f), {-6.0f, 0.0f, 0.0f}, 1e-4f));
    // Opposite directions turn about some perpendicular axis.
    Vector3 opposite = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
    // The choice of axis is left open, so the test asks only for what holds for any of them: the
    // length stays 1 and the halfway vector is square to the start.
    EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::Right()), 0.0f, 1e-5f);
}

TEST(Vector3, MoveAndRotateTowardsNeverOvershoot)
{
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), {10.0f, 0.0f, 0.0f}, 3.0f), {3.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), {10.0f, 0.0f, 0.0f}, 30.0f), {10.0f, 0.0f, 0.0f}));

    float pi = engine::Mathf::PI();
    // The angle limit is in radians, unlike the degrees that Angle returns. Both limits act at
    // once: the direction turns 45 of the 90 degrees, and the length goes from 2 to 3, short of
    // the target's 4.
    Vector3 turned = Vector3::RotateTowards(Vector3::Forward() * 2.0f, Vector3::Right() * 4.0f, pi / 4.0f, 1.0f);
    float side = 3.0f / std::sqrt(2.0f);
    EXPECT_TRUE(Near(turned, {side, 0.0f, side}));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 4.0f, 10.0f, 10.0f),
                     Vector3::Right() * 4.0f));
}

TEST(Vector3, ProjectionReflectionAndScale)
{
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(Near(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), {0.0f, 2.0f, 0.0f}));
    // Projecting divides by the squared length of the second vector, so a zero one needs its own
    // answer: nothing for Project, and for ProjectOnPlane the vector unchanged.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::Zero()), Vector3::Zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0.0f, 5.0f, 0.0f}), {1.0f, 0.0f, 3.0f}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::Zero()), v));
    EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::Up()), {1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::Scale(v, {2.0f, 0.5f, -1.0f}), {2.0f, 1.0f, -3.0f}));
    // The length of 5 is cut to 2.5, so each component is halved and the direction stays.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 2.5f), {1.5f, 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 1.0f, 1.0f}, {1.0f, 4.0f, 5.0f}), 5.0f);
    EXPECT_TRUE(Near(Vector3::Min(v, {0.0f, 5.0f, 3.0f}), {0.0f, 2.0f, 3.0f}));
}

TEST(Vector3, SmoothDampFollowsTheFormulaPerAxis)
{
    // The factor is 1 / (1 + x + 0.48 x^2 + 0.235 x^3) with x = 2 / S * dt = 0.2, which is 1 /
    // 1.22108.
    const double e = 1.0 / 1.22108; // S = 1, dt = 0.1 (see MathfTest)
    Vector3 velocity;
    Vector3 result = Vector3::SmoothDamp(Vector3::Zero(), {10.0f, 0.0f, -10.0f}, velocity, 1.0f, 0.1f);
    // Starting at rest 10 away, the step gives 10 - 12 * e, about 0.173, and a speed of 4 * e,
    // about 3.28. The y axis is already at its target and must stay at 0.
    float along = static_cast<float>(10.0 - 12.0 * e);
    float speed = static_cast<float>(4.0 * e);
    EXPECT_TRUE(Near(result, {along, 0.0f, -along}));
    EXPECT_TRUE(Near(velocity, {speed, 0.0f, -speed}));

    // A speed of 50 would carry the value to about 14, past the target 0.1 away. The result is
    // held at 10 and the speed is cleared, so the next step does not set off again.
    velocity = {50.0f, 0.0f, 0.0f};
    EXPECT_TRUE(
        Near(Vector3::SmoothDamp({9.9f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, velocity, 1.0f, 0.1f), {10.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(velocity, Vector3::Zero()));
}

TEST(Vector3, ConvertsToAndFromVector2AndGlm)
{
    // The plain initialisation compiles only if the conversion is implicit. Going up fills the new
    // component with 0, and going down drops z.
    Vector3 fromTwo = Vector2(1.0f, 2.0f);
    EXPECT_TRUE(Near(fromTwo, {1.0f, 2.0f, 0.0f}));
    Vector2 fromThree = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThree.x, 1.0f);
    EXPECT_EQ(fromThree.y, 2.0f);
    Vector4 fromThreeToFour = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThreeToFour.w, 0.0f);
    glm::vec3 g = Vector3(1.0f, 2.0f, 3.0f).ToGlm();
    EXPECT_EQ(Vector3::FromGlm(g), Vector3(1.0f, 2.0f, 3.0f));
    Vector3 indexed(4.0f, 5.0f, 6.0f);
    indexed[1] = 7.0f;
    EXPECT_EQ(indexed.y, 7.0f);
    // Index 3 is one past z and must throw; the write through indexed[1] shows that a valid index
    // returns a reference.
    EXPECT_THROW(indexed[3], std::out_of_range);
}
