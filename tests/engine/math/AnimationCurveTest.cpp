#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, HoldsEndValuesOutsideTheKeys)
{
    AnimationCurve linear = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    struct Case
    {
        float time;
        float value;
    };
    const Case cases[] = {{-100.0f, 10.0f}, {1.0f, 10.0f}, {1.5f, 12.5f}, {2.0f, 15.0f},
                          {3.0f, 20.0f},    {3.5f, 20.0f}, {1e9f, 20.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(linear.Evaluate(c.time), c.value, 1e-5f);
    }
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(2.0f, 7.0f)}.Evaluate(-3.0f), 7.0f);
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 4.0f).Evaluate(0.3f), 4.0f);
}

TEST(AnimationCurve, CubicHermiteBetweenKeys)
{
    // Flat ends: only h01 = -2t^3 + 3t^2 weighs in: 0.5 at t = 0.5, 0.15625 at t = 0.25.
    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);

    // Keys (0, 0, out 2) and (2, 1, in 0); at time 1: t = 0.5, m0 = 2 * 2 = 4, m1 = 0;
    // h00 = 0.5, h10 = 0.125, h11 = -0.125, h01 = 0.5: 0.5*0 + 0.125*4 + 0 + 0.5*1 = 1.
    AnimationCurve curve{Keyframe(2.0f, 1.0f, 0.0f, 0.0f), Keyframe(0.0f, 0.0f, 0.0f, 2.0f)};
    EXPECT_EQ(curve.keys.front().time, 0.0f); // sorted on construction
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);

    // An infinite tangent is a step: the left key's value holds.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f, inf, 0.0f)};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRefusesDuplicateTimes)
{
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 3.0f), 1);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 0.5f * 3.0f + 0.5f * -1.0f); // average of the neighbouring slopes
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(-1.0f, 0.0f)), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(5.0f, 1.0f)), 2);
    EXPECT_EQ(curve.keys.back().time, 5.0f);
}
