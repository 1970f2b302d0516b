/*
 * Provides a two-float value type whose operations take and return copies, apart from the few
 * members that change the object in place. Static functions hold most of the formulas, and members
 * such as Normalized() forward to them. Lengths are compared squared where possible, and a root is
 * taken only when the real length is needed. Small thresholds guard normalising and angles against
 * dividing by a length near zero; the plain division operators have no such guard. SmoothDamp is
 * the one function defined outside the header.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <glm/vec2.hpp>

#include <cmath>
#include <stdexcept>

namespace engine
{

// 2D vector with the engine's rules: == is squared distance below 1e-10, normalising a
// vector not longer than 1e-5 gives zero. Converts implicitly to and from Vector3 (Vector3.h).
struct Vector2
{
    static constexpr float kEpsilon = 0.00001f;
    // Cutoff for the product of two lengths in Angle(), not for a single length, hence far smaller
    // than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float aX, float aY)
        : x(aX)
        , y(aY)
    {
    }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity(), Mathf::Infinity()}; }
    static constexpr Vector2 NegativeInfinity() { return {Mathf::NegativeInfinity(), Mathf::NegativeInfinity()}; }

    float& operator[](int aIndex)
    {
        switch (aIndex)
        {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw std::out_of_range("Invalid Vector2 index");
        }
    }
    // Reuses the switch and range check of the non-const overload; returning by value means the
    // caller cannot write to a const vector through it.
    float operator[](int aIndex) const { return const_cast<Vector2&>(*this)[aIndex]; }

    void Set(float aX, float aY)
    {
        x = aX;
        y = aY;
    }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Scale(Vector2 aScale)
    {
        x *= aScale.x;
        y *= aScale.y;
    }

    static float Magnitude(Vector2 v) { return v.Magnitude(); }
    static constexpr float SqrMagnitude(Vector2 v) { return v.SqrMagnitude(); }
    static Vector2 Normalize(Vector2 v)
    {
        float magnitude = v.Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A length of exactly kEpsilon still gives zero,
        // so callers may get a result that is not of unit length.
        return magnitude > kEpsilon ? Vector2(v.x / magnitude, v.y / magnitude) : Zero();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector2 aFrom, Vector2 aTo)
    {
        // One root of the multiplied squares equals the product of both lengths, which saves a
        // second root.
        float denominator = std::sqrt(aFrom.SqrMagnitude() * aTo.SqrMagnitude());
        if (denominator < kEpsilonNormalSqrt)
        {
            return 0.0f;
        }
        // Rounding can push the quotient slightly past 1 for parallel vectors, which lies outside
        // the domain of the arc cosine.
        float dot = Mathf::Clamp(Dot(aFrom, aTo) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg();
    }
    // Positive when turning from aFrom to aTo is counter-clockwise (x toward y).
    static float SignedAngle(Vector2 aFrom, Vector2 aTo)
    {
        // The 2D cross product supplies the sign: Right() to Up() gives 1 and so +90, while Up()
        // to Right() gives -1 and so -90.
        return Angle(aFrom, aTo) * Mathf::Sign(aFrom.x * aTo.y - aFrom.y * aTo.x);
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0..1 extrapolates: from 10 to 20 with t = 1.5 a component becomes 25, where Lerp
    // stops at 20.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 aCurrent, Vector2 aTarget, float aMaxDistanceDelta)
    {
        float toX = aTarget.x - aCurrent.x;
        float toY = aTarget.y - aCurrent.y;
        float sqrDistance = toX * toX + toY * toY;
        // The zero test comes first to keep the division below away from a zero distance. The sign
        // test is needed because squaring loses it: a delta of -5 at distance 3 would otherwise
        // pass as 9 <= 25 and jump to the target. A negative delta instead moves away from the
        // target.
        if (sqrDistance == 0.0f || (aMaxDistanceDelta >= 0.0f && sqrDistance <= aMaxDistanceDelta * aMaxDistanceDelta))
        {
            return aTarget;
        }
        float distance = std::sqrt(sqrDistance);
        return {aCurrent.x + toX / distance * aMaxDistanceDelta, aCurrent.y + toY / distance * aMaxDistanceDelta};
    }
    // aVelocity is both input and output, so the caller keeps it between steps and passes the same
    // variable again. With the default infinite speed the change is not shortened.
    static Vector2 SmoothDamp(Vector2 aCurrent, Vector2 aTarget, Vector2& aVelocity, float aSmoothTime,
                              float aDeltaTime, float aMaxSpeed = Mathf::Infinity());
    static constexpr Vector2 Reflect(Vector2 aDirection, Vector2 aNormal)
    {
        // aNormal must have unit length, as its length enters twice. Direction (1, -1) with normal
        // (0, 1) gives factor 2 and result (1, 1); normal (0, 2) would give (1, 7).
        float factor = -2.0f * Dot(aNormal, aDirection);
        return {factor * aNormal.x + aDirection.x, factor * aNormal.y + aDirection.y};
    }
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 aDirection) { return {-aDirection.y, aDirection.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 v, float aMaxLength)
    {
        float sqrMagnitude = v.SqrMagnitude();
        // Vectors within the limit come back unchanged without a root being taken. (3, 4) limited
        // to 2 compares 25 > 4 and becomes (1.2, 1.6).
        if (sqrMagnitude > aMaxLength * aMaxLength)
        {
            float magnitude = std::sqrt(sqrMagnitude);
            return {v.x / magnitude * aMaxLength, v.y / magnitude * aMaxLength};
        }
        return v;
    }

    constexpr glm::vec2 ToGlm() const { return {x, y}; }
    static constexpr Vector2 FromGlm(const glm::vec2& v) { return {v.x, v.y}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Component-wise, for Vector2 * Vector2 and Vector2 / Vector2.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    // Approximate: squared distance below 1e-10.
    friend constexpr bool operator==(Vector2 a, Vector2 b)
    {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        // Nearness does not carry over: x values 0 and 0.000008 are equal, as are 0.000008 and
        // 0.000016, yet 0 and 0.000016 are not. This makes == unsuitable as a key comparison for
        // hashing.
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

} // namespace engine
