/*
 * Checks that 4x4 transforms agree with the same steps done by position, rotation and scale, and
 * that their storage matches glm. Points go through a matrix and back through its inverse, and the
 * parts are read out again.
 */
#include "engine/math/Matrix4x4.h"

#include "MathTestUtil.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

TEST(Matrix4x4, TRSAndItsInverseRoundTripAPoint)
{
    Vector3 position(1.0f, 2.0f, 3.0f);
    Quaternion rotation = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    Vector3 scale(2.0f, 3.0f, 4.0f);
    Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);

    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, -1.0f, 0.5f}, {-7.0f, 3.0f, 12.0f}};
    for (Vector3 p : points)
    {
        SCOPED_TRACE(p);
        Vector3 world = m.MultiplyPoint3x4(p);
        // The expected point is scaled first, then rotated, then moved.
        EXPECT_TRUE(Near(world, position + rotation * Vector3::Scale(p, scale), 1e-4f));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), world, 1e-4f));
        EXPECT_TRUE(Near(m.Inverse().MultiplyPoint(world), p, 1e-4f));
        // A vector is a direction, so the translation is left out.
        EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(p, scale), 1e-4f));
    }
    EXPECT_EQ(m * m.Inverse(), Matrix4x4::Identity());
    EXPECT_TRUE(Near(m.GetPosition(), position));
    EXPECT_TRUE(Near(m.LossyScale(), scale, 1e-5f));
    EXPECT_TRUE(SameRotation(m.Rotation(), rotation));
    // A mirrored matrix does not tell which axis was flipped, since another rotation can explain
    // it equally well; here the sign must come back on x.
    EXPECT_TRUE(Near(Matrix4x4::TRS(position, rotation, {-2.0f, 3.0f, 4.0f}).LossyScale(), {-2.0f, 3.0f, 4.0f}));
}

TEST(Matrix4x4, LayoutIsGlmColumnMajorAndRowColAccess)
{
    Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(t.m(0, 3), 1.0f);
    // Columns are stored one after another, so row 0 of column 3 is element 3 * 4 + 0 = 12.
    EXPECT_EQ(t.data[12], 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(t.GetRow(1), Vector4(0.0f, 1.0f, 0.0f, 2.0f));
    glm::mat4 g = glm::translate(glm::mat4(1.0f), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Matrix4x4::FromGlm(g), t);
    // glm takes the column first: [3][1] is the y translation.
    EXPECT_EQ(t.ToGlm()[3][1], 2.0f);
    EXPECT_TRUE(t.Transpose().GetRow(3) == Vector4(1.0f, 2.0f, 3.0f, 1.0f));

    Matrix4x4 a = Matrix4x4::TRS({1.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::One());
    Matrix4x4 b = Matrix4x4::Scale({2.0f, 2.0f, 2.0f});
    Vector3 p(0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    // The right-hand matrix acts first: (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0),
    // then moved to (3, 0, 0).
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), {3.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
    // A zero scale flattens an axis and cannot be undone; the inverse is then the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).Inverse(), Matrix4x4::Zero());
}
