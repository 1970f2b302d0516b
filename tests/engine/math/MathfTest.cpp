/*
 * Pins the float helpers to exact results where rounding, ties, overflow or wrap-around leave room
 * for choice. Plain EXPECT_EQ demands the exact value, and the looser macros appear where float
 * arithmetic may differ in the last digits. SmoothDamp is checked against values worked out by
 * hand, with the velocity passed in and updated by each call.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Mathf;

TEST(Mathf, ConstantsAreTheCSharpEngineValues)
{
    EXPECT_EQ(Mathf::PI(), 3.14159274f);
    EXPECT_EQ(Mathf::Deg2Rad(), 0.0174532924f);
    EXPECT_EQ(Mathf::Rad2Deg(), 57.2957802f);
    EXPECT_EQ(Mathf::Epsilon(), 1.401298e-45f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity()));
    // The most negative finite float, not the smallest positive one.
    EXPECT_EQ(Mathf::MinValue(), -std::numeric_limits<float>::max());
}

TEST(Mathf, SignOfZeroIsPlusOne)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it takes the plus branch as well.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(2.5f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(Mathf, RoundIsHalfToEven)
{
    struct Case
    {
        float value;
        float expected;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2. The last two rows catch rounding
    // done by adding 0.5 in float and taking the floor: 0.49999997 would become 1, and 8388609,
    // too large for a float to hold a fraction, would become 8388610.
    const Case cases[] = {{0.5f, 0.0f},
                          {1.5f, 2.0f},
                          {2.5f, 2.0f},
                          {3.5f, 4.0f},
                          {-0.5f, -0.0f},
                          {-1.5f, -2.0f},
                          {-2.5f, -2.0f},
                          {2.49f, 2.0f},
                          {2.51f, 3.0f},
                          {-2.51f, -3.0f},
                          {7.0f, 7.0f},
                          {0.49999997f, 0.0f},
                          {8388609.0f, 8388609.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::Round(c.value), c.expected);
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.expected));
    }
    // EXPECT_EQ treats -0 and 0 as equal, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));
    // The quotients are 2.5, 1.5 and 0.5, all of them ties: 2.5 goes down to 2, 1.5 up to 2 and
    // 0.5 down to 0.
    EXPECT_EQ(Mathf::RoundHalfEven(450.0 / 180.0), 2.0);
    EXPECT_EQ(Mathf::RoundHalfEven(270.0 / 180.0), 2.0);
    EXPECT_EQ(Mathf::RoundHalfEven(90.0 / 180.0), 0.0);
}

TEST(Mathf, ToIntConversionsNeverOverflow)
{
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    // A plain cast of a value outside the int range, or of NaN, is undefined in C++; these calls
    // must give the lowest int instead.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), std::numeric_limits<int>::min());
}

TEST(Mathf, PowersOfTwo)
{
    struct Case
    {
        int value;
        int closest;
        int next;
        bool isPower;
    };
    // A value halfway between two powers goes up: 3 -> 4, 6 -> 8, 12 -> 16. 700 is 188 above 512
    // and 324 below 1024, so 512 is closest. Zero counts as a power of two and maps to itself.
    const Case cases[] = {{0, 0, 0, true},     {1, 1, 1, true},         {2, 2, 2, true},         {3, 4, 4, false},
                          {5, 4, 8, false},    {6, 8, 8, false},        {7, 8, 8, false},        {11, 8, 16, false},
                          {12, 16, 16, false}, {700, 512, 1024, false}, {1024, 1024, 1024, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
    }
}

TEST(Mathf, ApproximatelyIsRelativeWithATinyFloor)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The allowed gap grows with the values: 0.5 passes at a million, while 0.00001 fails at 1.
    // Next to zero only the tiny floor is left, so 1e-7 is already different.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
}

TEST(Mathf, ClampLerpAndInverseLerp)
{
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends leave no range to divide by; the result is 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.2f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    // An empty list gives 0 instead of failing.
    EXPECT_EQ(Mathf::Max({}), 0.0f);
}

TEST(Mathf, AnglesWrapTheShortWay)
{
    // 350 - 10 = 340 is more than half a turn, so 360 comes off: -20. A difference of exactly half
    // a turn is reported as +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
    // Half of the 20 degree way is added to 350, and the sum is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 50 covers the 20 degrees left, so the target comes back as given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    // Repeat brings -1 up by one length to 2; PingPong turns back at 3, so 4 gives 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
}

TEST(Mathf, SmoothDampFollowsTheFormula)
{
    // S = 1, dt = 0.1: w = 2, x = 0.2, e = 1 / (1 + 0.2 + 0.48*0.04 + 0.235*0.008) = 1 / 1.22108.
    const double e = 1.0 / 1.22108;
    // The caller keeps the velocity between calls, and SmoothDamp reads and rewrites it. Each case
    // below sets it anew so that the earlier one has no influence.
    float velocity = 0.0f;
    // c = -10, tmp = (0 + 2 * -10) * 0.1 = -2, v = (0 - 2 * -2) * e, result = 10 + (-10 - 2) * e.
    float result = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 0.1f);
    EXPECT_NEAR(result, 10.0 - 12.0 * e, 1e-5);
    EXPECT_NEAR(velocity, 4.0 * e, 1e-5);

    // maxSpeed 2 limits the change to 2: c = -2, tmp = -0.4, v = 0.8e, result = 2 - 2.4e.
    velocity = 0.0f;
    result = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 0.1f, 2.0f);
    EXPECT_NEAR(result, 2.0 - 2.4 * e, 1e-5);
    EXPECT_NEAR(velocity, 0.8 * e, 1e-5);

    // A fast approach would pass the target: it stops there with zero velocity.
    velocity = 50.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10.0f, velocity, 1.0f, 0.1f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    // The angle form goes the short way round: from 350 toward 10 means upward.
    velocity = 0.0f;
    float angle = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 1.0f, 0.1f);
    // The angle is not wrapped, so moving upward from 350 stays above 350.
    EXPECT_GT(angle, 350.0f);
    EXPECT_GT(velocity, 0.0f);
}
