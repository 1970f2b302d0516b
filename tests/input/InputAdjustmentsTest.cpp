/*
 * Checks the pure functions that shape stick input, each against small tables of hand-worked
 * values. They keep no state, so the order of rows and tests does not matter. The deadzone and
 * curve functions come in forms for a single value, for separate axes and for a vector's length,
 * and the tables pin the same formula in those forms.
 */
#include "input/InputAdjustments.h"

#include <gtest/gtest.h>

using Tq_SnowboardGame::InputAdjustments;

namespace
{

// Wide enough for expected values written with five decimals.
constexpr float TOLERANCE = 1e-4f;

// Compares the components one by one, so a failure tells which axis is off.
void ExpectNear(engine::Vector2 aActual, engine::Vector2 aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, TOLERANCE);
    EXPECT_NEAR(aActual.y, aExpected.y, TOLERANCE);
}

struct VectorCase
{
    engine::Vector2 value;
    engine::Vector2 expected;
};

} // namespace

// The two rows whose |x| + |y| is 1.2 are stretched by the same factor, about 1.1647. 0.6 becomes
// 0.69883 and 0.3 becomes 0.34941, while 0.9 would reach 1.048 and is held at 1. The input (-3,
// -3) is first shortened to the unit diagonal and so lands on the corner.
TEST(InputAdjustments, ProjectCircularToSquareStretchesOnlyBeyondTheDiamond)
{
    const VectorCase cases[] = {
        {{0.3f, 0.4f}, {0.3f, 0.4f}},             // |x| + |y| <= 1: unchanged
        {{0.5f, -0.5f}, {0.5f, -0.5f}},           // on the diamond's edge
        {{0.7071068f, 0.7071068f}, {1.0f, 1.0f}}, // the unit diagonal reaches the corner
        {{0.6f, 0.6f}, {0.69883f, 0.69883f}},
        {{0.9f, 0.3f}, {1.0f, 0.34941f}},
        {{2.0f, 0.0f}, {1.0f, 0.0f}}, // clamped to length 1 first
        {{-3.0f, -3.0f}, {-1.0f, -1.0f}},
    };
    for (const VectorCase& c : cases)
    {
        // Failures are reported inside ExpectNear, and the trace adds which row was being checked.
        SCOPED_TRACE(testing::Message() << c.value.x << ", " << c.value.y);
        ExpectNear(InputAdjustments::ProjectCircularToSquare(c.value), c.expected);
    }
}

// An axis becomes (|v| - d) / (1 - d) with its sign kept. For x, (0.6 - 0.2) / 0.8 = 0.5; for y,
// (0.75 - 0.5) / 0.5 = 0.5, made negative again. A value exactly on the deadzone gives 0, and full
// deflection still gives 1.
TEST(InputAdjustments, AxialDeadzoneCutsAndRescalesEachAxisOnItsOwn)
{
    const engine::Vector2 deadzone(0.2f, 0.5f);
    const VectorCase cases[] = {
        {{0.1f, -0.4f}, {0.0f, 0.0f}},
        {{0.2f, 0.5f}, {0.0f, 0.0f}},
        {{0.6f, -0.75f}, {0.5f, -0.5f}},
        {{-1.0f, 1.0f}, {-1.0f, 1.0f}},
    };
    for (const VectorCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value.x << ", " << c.value.y);
        ExpectNear(InputAdjustments::AxialDeadzone(c.value, deadzone), c.expected);
    }
}

// The power applies to the magnitude and the sign is put back, so -0.5 with power 2 gives -0.25.
// Raising a negative number directly to 0.7 would give no real result.
TEST(InputAdjustments, CurveKeepsTheSignOfTheValue)
{
    struct CurveCase
    {
        float value;
        float power;
        float expected;
    };
    const CurveCase cases[] = {
        {0.5f, 2.0f, 0.25f}, {-0.5f, 2.0f, -0.25f}, {-0.5f, 1.0f, -0.5f},
        {0.25f, 0.5f, 0.5f}, {0.0f, 0.7f, 0.0f},    {-1.0f, 0.7f, -1.0f},
    };
    for (const CurveCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " ^ " << c.power);
        EXPECT_NEAR(InputAdjustments::Curve(c.value, c.power), c.expected, TOLERANCE);
    }
}

// The vector (-0.3, 0.4) has length 0.5. Squared that is 0.25, so both components are halved. A
// length of 1 is unchanged by any power, and the zero vector, which has no direction to keep, must
// stay zero.
TEST(InputAdjustments, RadialCurveShapesTheLengthAndKeepsTheDirection)
{
    ExpectNear(InputAdjustments::RadialCurve({0.6f, 0.8f}, 0.7f), {0.6f, 0.8f});
    ExpectNear(InputAdjustments::RadialCurve({-0.3f, 0.4f}, 2.0f), {-0.15f, 0.2f});
    ExpectNear(InputAdjustments::RadialCurve({0.0f, 0.0f}, 0.7f), {0.0f, 0.0f});
}

TEST(InputAdjustments, DeadzonesAndCurvesFollowTheirFormulas)
{
    struct Case
    {
        float value;
        float parameter;
        float expected;
    };
    const Case deadzones[] = {{0.2f, 0.2f, 0.0f}, {0.6f, 0.2f, 0.5f}, {-1.0f, 0.2f, -1.0f}, {0.1f, 0.2f, 0.0f}};
    for (const Case& c : deadzones)
    {
        SCOPED_TRACE(testing::Message() << "deadzone " << c.value << " with " << c.parameter);
        EXPECT_NEAR(InputAdjustments::Deadzone(c.value, c.parameter), c.expected, TOLERANCE);
    }
    const Case curves[] = {{-0.5f, 2.0f, -0.25f}, {0.0f, 2.0f, 0.0f}, {0.25f, 0.5f, 0.5f}};
    for (const Case& c : curves)
    {
        SCOPED_TRACE(testing::Message() << "curve " << c.value << " with " << c.parameter);
        EXPECT_NEAR(InputAdjustments::Curve(c.value, c.parameter), c.expected, TOLERANCE);
    }
    // The length counts here: (0.1, 0.1) is about 0.141 long and falls inside 0.2, while 0.6
    // becomes (0.6 - 0.2) / 0.8 = 0.5.
    ExpectNear(InputAdjustments::RadialDeadzone({0.1f, 0.1f}, 0.2f), {0.0f, 0.0f});
    ExpectNear(InputAdjustments::RadialDeadzone({0.0f, 0.0f}, 0.2f), {0.0f, 0.0f});
    ExpectNear(InputAdjustments::RadialDeadzone({0.0f, -0.6f}, 0.2f), {0.0f, -0.5f});
    // Takes one power per axis: x is squared, y keeps its value.
    ExpectNear(InputAdjustments::AxialCurve({-0.5f, 0.5f}, 2.0f, 1.0f), {-0.25f, 0.5f});
}
