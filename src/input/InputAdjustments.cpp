/*
 * Shapes stick values by arithmetic alone, with no stored state, so a caller can chain the steps
 * in the order it wants. The axial versions treat x and y apart, which can turn the direction; the
 * radial ones change the length and keep it.
 */
#include "input/InputAdjustments.h"

#include "engine/math/Mathf.h"

namespace Tq_SnowboardGame
{

namespace
{
// The square's corner factor 1 / sqrt(2), reached when |x| + |y| grows to sqrt(2).
constexpr float CORNER_FACTOR = 0.7071068f;
// sqrt(2) - 1: how far |x| + |y| can grow past 1 on the unit circle.
constexpr float CORNER_REACH = 0.41421366f;
} // namespace

float InputAdjustments::Deadzone(float aValue, float aDeadzone)
{
    // Taking the sign off first makes both directions shrink alike: -0.6 with a dead zone of 0.2
    // gives -(0.4 / 0.8) = -0.5. aDeadzone must stay below 1, or the divisor reaches 0.
    return engine::Mathf::Sign(aValue) * engine::Mathf::Clamp01(engine::Mathf::Abs(aValue) - aDeadzone) /
           (1.0f - aDeadzone);
}

engine::Vector2 InputAdjustments::RadialDeadzone(engine::Vector2 aValue, float aDeadzone)
{
    return aValue.Normalized() * (engine::Mathf::Clamp01(aValue.Magnitude() - aDeadzone) / (1.0f - aDeadzone));
}

engine::Vector2 InputAdjustments::AxialCurve(engine::Vector2 aValue, float aCurvePowerX, float aCurvePowerY)
{
    return {Curve(aValue.x, aCurvePowerX), Curve(aValue.y, aCurvePowerY)};
}

engine::Vector2 InputAdjustments::ProjectCircularToSquare(engine::Vector2 aValue)
{
    const engine::Vector2 clamped = engine::Vector2::ClampMagnitude(aValue, 1.0f);
    const float sum = engine::Mathf::Abs(clamped.x) + engine::Mathf::Abs(clamped.y);
    // For (0.6, 0.8) the sum is 1.4, t about 0.966 and factor about 0.717; x becomes 0.84 and y
    // 1.12, which the final clamp brings back to 1.
    const float t = engine::Mathf::Clamp01((sum - 1.0f) / CORNER_REACH);
    const float factor = engine::Mathf::LerpUnclamped(1.0f, CORNER_FACTOR, t);
    return {engine::Mathf::Clamp(clamped.x / factor, -1.0f, 1.0f),
            engine::Mathf::Clamp(clamped.y / factor, -1.0f, 1.0f)};
}

engine::Vector2 InputAdjustments::AxialDeadzone(engine::Vector2 aValue, engine::Vector2 aDeadzoneSize)
{
    return {Deadzone(aValue.x, aDeadzoneSize.x), Deadzone(aValue.y, aDeadzoneSize.y)};
}

float InputAdjustments::Curve(float aValue, float aCurvePower)
{
    // The power is taken of the absolute value because a negative base with a fractional power has
    // no real result; -0.5 with power 2 gives -0.25.
    return engine::Mathf::Sign(aValue) * engine::Mathf::Pow(engine::Mathf::Abs(aValue), aCurvePower);
}

engine::Vector2 InputAdjustments::RadialCurve(engine::Vector2 aValue, float aCurvePower)
{
    return aValue.Normalized() * engine::Mathf::Pow(aValue.Magnitude(), aCurvePower);
}

} // namespace Tq_SnowboardGame
