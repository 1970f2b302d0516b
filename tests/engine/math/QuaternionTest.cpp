/*
 * Checks the engine's quaternion against rotations worked out by hand, in a left-handed world with
 * y up and z forward. Many checks rotate a known vector and compare the result within a tolerance,
 * because q and its negation stand for the same turn and their components can differ while the
 * rotation is right. Angles are in degrees. Rows of cases run through one loop with a trace, so
 * that a failure names its row.
 */
#include "engine/math/Quaternion.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

TEST(Quaternion, RotatesVectorsInALeftHandedWorld)
{
    struct Case
    {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The rows are quarter and half turns, so the expected axis can be read off by hand. For {90,
    // 0, 90} applied to right, the roll comes first and takes right to up, then the pitch takes up
    // to forward. With the pitch first, right would stay put and then roll to up.
    const Case cases[] = {
        {{0.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Right()}, // yaw right
        {{0.0f, 90.0f, 0.0f}, Vector3::Right(), Vector3::Back()},
        {{0.0f, -90.0f, 0.0f}, Vector3::Forward(), Vector3::Left()},
        {{90.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Down()}, // pitch down
        {{0.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Up()},     // roll
        // Z first, then X, then Y.
        {{90.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Forward()},
        {{0.0f, 90.0f, 90.0f}, Vector3::Up(), Vector3::Forward()},
        {{90.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
        {{0.0f, 180.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, {-1.0f, 2.0f, -3.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.input);
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
    // The axis has length 3, so a result of plain right shows that AngleAxis uses the axis's
    // direction and not its length.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90.0f, {0.0f, 3.0f, 0.0f}) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::Identity() * Vector3(1.0f, 2.0f, 3.0f), {1.0f, 2.0f, 3.0f}));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360)
{
    struct Case
    {
        Vector3 input;
        Vector3 expected;
    };
    // The angles read back need not be the ones put in, only an equal rotation. An x of 100 reads
    // as 80 with y and z turned half round. At x = 90, y and z turn about the same line, so {90,
    // 30, 20} can only give back 30 - 20 = 10, which goes into y.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
        {{10.0f, -20.0f, 30.0f}, {10.0f, 340.0f, 30.0f}},
        {{-30.0f, 0.0f, 0.0f}, {330.0f, 0.0f, 0.0f}},
        {{0.0f, 400.0f, 0.0f}, {0.0f, 40.0f, 0.0f}},
        {{0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, 270.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}}, // x folds back into -90..90
        {{-720.0f, 725.0f, 1080.0f}, {0.0f, 5.0f, 0.0f}},
        {{89.0f, 30.0f, 10.0f}, {89.0f, 30.0f, 10.0f}},
        {{90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}}, // gimbal: z reads 0
        {{270.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}}, // gimbal: only y - z is known
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input);
        Quaternion q = Quaternion::Euler(c.input);
        Vector3 euler = q.EulerAngles();
        EXPECT_TRUE(Near(euler, c.expected, 0.02f)) << euler;
        for (float angle : {euler.x, euler.y, euler.z})
        {
            // A tiny negative value passes, since rounding can leave an angle that should be 0
            // just under it, but 360 itself must not appear.
            EXPECT_GT(angle, -0.006f);
            EXPECT_LT(angle, 360.0f);
        }
        // Covers the rows whose angles change: 100, 0, 0 and 80, 180, 180 must still build one
        // rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(euler), q));
    }
    // A default quaternion is all zeros, not identity, so SetEulerAngles has to fill in the
    // components by itself.
    Quaternion q;
    q.SetEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Right()));
}

TEST(Quaternion, LookRotationPutsForwardOnZAndUpInThePlane)
{
    struct Case
    {
        Vector3 forward;
        Vector3 up;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Up()},       {Vector3::Right(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up()},          {{1.0f, 1.0f, 1.0f}, Vector3::Up()},
        {{0.0f, -3.0f, 0.5f}, Vector3::Up()},      {Vector3::Forward(), Vector3::Right()},
        {{2.0f, 0.0f, -1.0f}, {0.3f, 1.0f, 0.2f}}, {{-1.0f, 0.2f, 0.1f}, Vector3::Down()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.forward << " up " << c.up);
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
        Vector3 up = q * Vector3::Up();
        // In the plane of forward and the hint, on the hint's side.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.up, c.forward).Normalized()), 0.0f, 1e-5f);
        // The zero dot product before this would also hold for an up vector pointing the opposite
        // way, which the positive one rules out.
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
        EXPECT_TRUE(Near(q * Vector3::Right(), Vector3::Cross(c.up, c.forward).Normalized()));
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
    // The engine's sign for a half turn.
    Quaternion back = Quaternion::LookRotation(Vector3::Back());
    // (0, 1, 0, 0) and (0, -1, 0, 0) are the same half turn, so the components are compared
    // directly to pin the sign.
    EXPECT_NEAR(back.y, 1.0f, 1e-6f);
    EXPECT_NEAR(back.w, 0.0f, 1e-6f);
    // Zero forward gives identity; a hint parallel to forward still looks along forward.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(Quaternion, FromToRotationAngleAxisAndInverse)
{
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Forward(), Vector3::Right()));
    // Opposite vectors leave the turning axis open, so just the end point is checked. The target's
    // length of 2 must not scale the result.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down() * 2.0f) * Vector3::Up(), Vector3::Down()));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Up(), Vector3::Up()), Quaternion::Identity()));

    Vector3 axis(1.0f, 1.0f, 0.0f);
    // The axis goes in with length sqrt(2) and must come back with length 1, about (0.707, 0.707,
    // 0).
    Quaternion q = Quaternion::AngleAxis(30.0f, axis);
    float angle = 0.0f;
    Vector3 readAxis;
    q.ToAngleAxis(angle, readAxis);
    EXPECT_NEAR(angle, 30.0f, 1e-3f);
    EXPECT_TRUE(Near(readAxis, axis.Normalized()));
    // A turn of 0 degrees has no axis of its own, so the angle alone is checked.
    Quaternion::Identity().ToAngleAxis(angle, readAxis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());

    Quaternion r = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(r * Quaternion::Inverse(r), Quaternion::Identity());
    Vector3 p(1.0f, -2.0f, 0.5f);
    EXPECT_TRUE(Near(Quaternion::Inverse(r) * (r * p), p));
    // A product applies its right operand first: a * b pitches by b and then yaws by a.
    Quaternion a = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    Quaternion b = Quaternion::Euler(40.0f, 0.0f, 0.0f);
    EXPECT_TRUE(Near((a * b) * p, a * (b * p)));
}

TEST(Quaternion, AngleAndEquality)
{
    Quaternion q = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
    // The two have a dot product of -1. Angle looks at the rotation and gives 0, while == looks at
    // the stored components and calls them different.
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_TRUE(q != negated); //: == is Dot > 1 - 1e-6
    // The dot product of two unit quaternions is the cosine of half the angle between them. For
    // 0.05 degrees it is about 1 - 1e-7, which counts as equal; for 0.5 degrees it is about 1 -
    // 9.5e-6, which does not. The limit lies near 0.16 degrees.
    EXPECT_TRUE(q == Quaternion::Euler(0.0f, 90.05f, 0.0f));
    EXPECT_TRUE(q != Quaternion::Euler(0.0f, 90.5f, 0.0f));
    EXPECT_GT(Quaternion::Angle(q, Quaternion::Euler(0.0f, 90.5f, 0.0f)), 0.49f);
    EXPECT_TRUE(Quaternion().IsZero());
    EXPECT_FALSE(Quaternion::Identity().IsZero());
    // Dividing by a length of zero would give NaN, so a zero quaternion normalises to identity.
    EXPECT_EQ(Quaternion::Normalize(Quaternion()), Quaternion::Identity());
    EXPECT_NEAR(Quaternion::Normalize({0.0f, 2.0f, 0.0f, 0.0f}).y, 1.0f, 1e-6f);
}

TEST(Quaternion, SlerpLerpAndRotateTowards)
{
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, -1.0f), from));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 1.5f), Quaternion::Euler(0.0f, 135.0f, 0.0f)));
    // Exactly halfway, a normalised blend of the components gives the same rotation as an even
    // turn, so Lerp can share Slerp's expected value. At t = 0.25 such a blend would fall slightly
    // short of 22.5 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 3.0f), to));
    // Takes the short way even when the target is stored negated.
    Quaternion negated(-to.x, -to.y, -to.z, -to.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 300.0f), to));
}

TEST(Quaternion, MatchesGlm)
{
    Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    glm::quat g = q.ToGlm();
    // glm's quaternion constructor takes w first, so a mixed-up component order would show in x
    // and w.
    EXPECT_EQ(g.x, q.x);
    EXPECT_EQ(g.w, q.w);
    glm::vec3 rotated = g * glm::vec3(1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(Near(Vector3::FromGlm(rotated), q * Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_EQ(Quaternion::FromGlm(g), q);
}
