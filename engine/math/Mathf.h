#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine
{

// Scalar maths with exact rules. Transcendental functions run in double and
// round to float once. Angles are in degrees
// except for the raw trigonometric functions, which take radians.
struct Mathf
{
    static constexpr float PI() { return 3.14159274f; }
    static constexpr float Deg2Rad() { return PI() * 2.0f / 360.0f; }
    static constexpr float Rad2Deg() { return 1.0f / Deg2Rad(); }
    // The smallest positive float (a denormal), the engine's epsilon.
    static constexpr float Epsilon() { return std::numeric_limits<float>::denorm_min(); }
    static constexpr float Infinity() { return std::numeric_limits<float>::infinity(); }
    static constexpr float NegativeInfinity() { return -std::numeric_limits<float>::infinity(); }
    // float.MaxValue and float.MinValue (the most negative finite float).
    static constexpr float MaxValue() { return std::numeric_limits<float>::max(); }
    static constexpr float MinValue() { return std::numeric_limits<float>::lowest(); }

    // Clears the sign bit (-0 gives +0, NaN stays NaN).
    static constexpr float Abs(float aValue)
    {
        return std::bit_cast<float>(std::bit_cast<std::uint32_t>(aValue) & 0x7FFFFFFFu);
    }
    // int.MinValue stays int.MinValue (never overflows).
    static constexpr int Abs(int aValue)
    {
        return aValue < 0 ? static_cast<int>(0u - static_cast<std::uint32_t>(aValue)) : aValue;
    }
    // 1 for zero and positive values, -1 otherwise.
    static constexpr float Sign(float aValue) { return aValue >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // The params forms: an empty list gives 0.
    static constexpr float Min(std::initializer_list<float> aValues)
    {
        if (aValues.size() == 0)
        {
            return 0.0f;
        }
        float result = *aValues.begin();
        for (float value : aValues)
        {
            result = value < result ? value : result;
        }
        return result;
    }
    static constexpr float Max(std::initializer_list<float> aValues)
    {
        if (aValues.size() == 0)
        {
            return 0.0f;
        }
        float result = *aValues.begin();
        for (float value : aValues)
        {
            result = value > result ? value : result;
        }
        return result;
    }

    static constexpr float Clamp(float aValue, float aMin, float aMax)
    {
        return aValue < aMin ? aMin : (aValue > aMax ? aMax : aValue);
    }
    static constexpr int Clamp(int aValue, int aMin, int aMax)
    {
        return aValue < aMin ? aMin : (aValue > aMax ? aMax : aValue);
    }
    static constexpr float Clamp01(float aValue) { return aValue < 0.0f ? 0.0f : (aValue > 1.0f ? 1.0f : aValue); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float aValue)
    {
        return a != b ? Clamp01((aValue - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t)
    {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f)
        {
            delta -= 360.0f;
        }
        return a + delta * Clamp01(t);
    }
    // The shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float aCurrent, float aTarget)
    {
        float delta = Repeat(aTarget - aCurrent, 360.0f);
        if (delta > 180.0f)
        {
            delta -= 360.0f;
        }
        return delta;
    }
    static constexpr float MoveTowards(float aCurrent, float aTarget, float aMaxDelta)
    {
        if (Abs(aTarget - aCurrent) <= aMaxDelta)
        {
            return aTarget;
        }
        return aCurrent + Sign(aTarget - aCurrent) * aMaxDelta;
    }
    static float MoveTowardsAngle(float aCurrent, float aTarget, float aMaxDelta)
    {
        float deltaAngle = DeltaAngle(aCurrent, aTarget);
        if (-aMaxDelta < deltaAngle && deltaAngle < aMaxDelta)
        {
            return aTarget;
        }
        return MoveTowards(aCurrent, aCurrent + deltaAngle, aMaxDelta);
    }
    // Critically damped smoothing: w = 2/S, x = w*dt,
    // e = 1/(1 + x + 0.48x^2 + 0.235x^3); the change is limited to maxSpeed*S and the result
    // never passes the target (then the velocity is 0). S is at least 0.0001.
    static float SmoothDamp(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aDeltaTime,
                            float aMaxSpeed = Infinity());
    static float SmoothDampAngle(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aDeltaTime,
                                 float aMaxSpeed = Infinity());
    static constexpr float SmoothStep(float aFrom, float aTo, float t)
    {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return aTo * t + aFrom * (1.0f - t);
    }
    // t wrapped into [0, length].
    static float Repeat(float t, float aLength) { return Clamp(t - std::floor(t / aLength) * aLength, 0.0f, aLength); }
    static float PingPong(float t, float aLength)
    {
        t = Repeat(t, aLength * 2.0f);
        return aLength - Abs(t - aLength);
    }
    // abs(b - a) < max(1e-6 * max(|a|, |b|), Epsilon * 8).
    static constexpr bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon() * 8.0f);
    }

    // Round half to even (banker's rounding), as the game's runtime rounds; keeps the sign of zero.
    static double RoundHalfEven(double aValue)
    {
        double floor = std::floor(aValue);
        double fraction = aValue - floor;
        double result = floor;
        if (fraction > 0.5)
        {
            result = floor + 1.0;
        }
        else if (!(fraction < 0.5))
        {
            // An exact half (or a non-finite value, which passes through unchanged).
            result = 2.0 * std::round(aValue * 0.5);
        }
        return result == 0.0 ? std::copysign(0.0, aValue) : result;
    }
    static float Round(float aValue) { return static_cast<float>(RoundHalfEven(aValue)); }
    static int RoundToInt(float aValue) { return ToInt(RoundHalfEven(aValue)); }
    static float Floor(float aValue) { return std::floor(aValue); }
    static int FloorToInt(float aValue) { return ToInt(std::floor(static_cast<double>(aValue))); }
    static float Ceil(float aValue) { return std::ceil(aValue); }
    static int CeilToInt(float aValue) { return ToInt(std::ceil(static_cast<double>(aValue))); }
    // The integer conversion of an integral double: NaN and out-of-range values give
    // int.MinValue, as the x86 conversion the game was written for (never undefined behaviour).
    static constexpr int ToInt(double aValue)
    {
        if (!(aValue >= -2147483648.0 && aValue < 2147483648.0))
        {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(aValue);
    }

    // The power of two nearest to the value; a tie goes up (3 -> 4). 0 gives 0.
    static constexpr int ClosestPowerOfTwo(int aValue)
    {
        int next = NextPowerOfTwo(aValue);
        int previous = static_cast<int>(static_cast<std::uint32_t>(next) >> 1);
        return aValue - previous < next - aValue ? previous : next;
    }
    // The smallest power of two at or above the value (on the 32-bit unsigned pattern); 0 gives 0.
    static constexpr int NextPowerOfTwo(int aValue)
    {
        std::uint32_t v = static_cast<std::uint32_t>(aValue) - 1u;
        v |= v >> 16;
        v |= v >> 8;
        v |= v >> 4;
        v |= v >> 2;
        v |= v >> 1;
        return static_cast<int>(v + 1u);
    }
    // True for powers of two, and for 0.
    static constexpr bool IsPowerOfTwo(int aValue)
    {
        std::uint32_t v = static_cast<std::uint32_t>(aValue);
        return (v & (v - 1u)) == 0u;
    }

    static float Pow(float aValue, float aPower) { return F(std::pow(D(aValue), D(aPower))); }
    static float Sqrt(float aValue) { return std::sqrt(aValue); }
    static float Exp(float aPower) { return F(std::exp(D(aPower))); }
    static float Log(float aValue) { return F(std::log(D(aValue))); }
    static float Log(float aValue, float aBase)
    {
        // Special cases of a logarithm to another base.
        if (std::isnan(aValue) || std::isnan(aBase))
        {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (aBase == 1.0f || (aValue != 1.0f && (aBase == 0.0f || std::isinf(aBase))))
        {
            return std::numeric_limits<float>::quiet_NaN();
        }
        return F(std::log(D(aValue)) / std::log(D(aBase)));
    }
    static float Log10(float aValue) { return F(std::log10(D(aValue))); }
    static float Sin(float aRadians) { return F(std::sin(D(aRadians))); }
    static float Cos(float aRadians) { return F(std::cos(D(aRadians))); }
    static float Tan(float aRadians) { return F(std::tan(D(aRadians))); }
    static float Asin(float aValue) { return F(std::asin(D(aValue))); }
    static float Acos(float aValue) { return F(std::acos(D(aValue))); }
    static float Atan(float aValue) { return F(std::atan(D(aValue))); }
    static float Atan2(float aY, float aX) { return F(std::atan2(D(aY), D(aX))); }

private:
    static constexpr double D(float aValue) { return static_cast<double>(aValue); }
    static constexpr float F(double aValue) { return static_cast<float>(aValue); }
};

} // namespace engine
