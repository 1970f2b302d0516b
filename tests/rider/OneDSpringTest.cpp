/*
 * Checks a damped one-dimensional spring that moves a position toward a target, with a cap on each
 * step's movement. One test follows two updates by hand, and the other runs many updates until the
 * spring settles.
 */
#include "rider/OneDSpring.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr float STIFFNESS = 10.0f;
constexpr float DAMPING = 2.0f;
constexpr float MASS = 0.5f;
constexpr float DT = 0.1f;
constexpr float TARGET = 1.0f;
constexpr float VALUE_TOLERANCE = 1e-5f;
} // namespace

TEST(OneDSpring, TwoStepsMatchTheHandComputedValues)
{
    // v1 = (10 x 1) / 0.5 x 0.1 = 2, x1 = 0.2; v2 = 2 + (10 x 0.8 - 2 x 2) / 0.5 x 0.1 = 2.8.
    struct Case
    {
        float maxDelta;
        float position1, position2;
    };
    // Both caps let the first step of 0.2 through. Uncapped, the second adds 2.8 x 0.1 to reach
    // 0.48; capped, it adds 0.25.
    const Case cases[] = {
        {1.0f, 0.2f, 0.48f},
        // The second step of 0.28 is capped; the velocity is not.
        {0.25f, 0.2f, 0.45f},
    };
    for (const Case& c : cases)
    {
        OneDSpring spring(STIFFNESS, DAMPING, MASS, 0.0f, 0.0f, c.maxDelta);
        spring.UpdateSpring(TARGET, DT);
        EXPECT_NEAR(spring.velocity, 2.0f, VALUE_TOLERANCE);
        EXPECT_NEAR(spring.position, c.position1, VALUE_TOLERANCE);
        spring.UpdateSpring(TARGET, DT);
        EXPECT_NEAR(spring.velocity, 2.8f, VALUE_TOLERANCE);
        EXPECT_NEAR(spring.position, c.position2, VALUE_TOLERANCE);
    }
}

TEST(OneDSpring, ConvergesToItsTargetWithoutExceedingTheMaxStep)
{
    // Critically damped: damping = 2 sqrt(stiffness x mass).
    constexpr float CRITICAL_STIFFNESS = 100.0f;
    constexpr float CRITICAL_DAMPING = 20.0f;
    constexpr float UNIT_MASS = 1.0f;
    // Covering a distance of 1 takes at least 100 updates, so 1000 leave ample time to settle.
    constexpr float MAX_DELTA = 0.01f;
    constexpr float STEP = 0.02f;
    constexpr int UPDATES = 1000;
    constexpr float SETTLED = 1e-3f;
    OneDSpring spring(CRITICAL_STIFFNESS, CRITICAL_DAMPING, UNIT_MASS, 0.0f, 0.0f, MAX_DELTA);
    for (int i = 0; i < UPDATES; ++i)
    {
        const float before = spring.position;
        spring.UpdateSpring(TARGET, STEP);
        // The tolerance allows for rounding when two positions are subtracted.
        ASSERT_LE(std::fabs(spring.position - before), MAX_DELTA + VALUE_TOLERANCE) << i;
    }
    EXPECT_NEAR(spring.position, TARGET, SETTLED);
    // The velocity itself is not capped, so it must fade as the target nears.
    EXPECT_NEAR(spring.velocity, 0.0f, SETTLED);
}
