/*
 * Provides a four-float value type in which w is treated like the other three components in
 * lengths, dot products, comparison and blending. No perspective division takes place anywhere,
 * including the conversions to smaller vectors, which simply drop components. Static functions and
 * free operators do the arithmetic, and the in-place members assign their result back to the
 * object. Everything is defined inline.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <glm/vec4.hpp>

#include <cmath>
#include <stdexcept>

namespace engine
{

// 4D vector with the engine's rules (== by squared distance below 1e-10). Converts
// implicitly to and from Vector3 and Vector2 (missing components are 0).
struct Vector4
{
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float aX, float aY, float aZ, float aW)
        : x(aX)
        , y(aY)
        , z(aZ)
        , w(aW)
    {
    }
    // w keeps its member default of 0, as does z in the two-argument form; a caller wanting w = 1
    // must pass all four values.
    constexpr Vector4(float aX, float aY, float aZ)
        : x(aX)
        , y(aY)
        , z(aZ)
    {
    }
    constexpr Vector4(float aX, float aY)
        : x(aX)
        , y(aY)
    {
    }
    // Being implicit, this lets a Vector3 be passed where a Vector4 is expected, with w = 0.
    constexpr Vector4(Vector3 v)
        : x(v.x)
        , y(v.y)
        , z(v.z)
    {
    }
    constexpr Vector4(Vector2 v)
        : x(v.x)
        , y(v.y)
    {
    }
    // Drops w without dividing by it, so (1, 2, 3, 4) converted to Vector3 and back returns as (1,
    // 2, 3, 0).
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 PositiveInfinity()
    {
        return {Mathf::Infinity(), Mathf::Infinity(), Mathf::Infinity(), Mathf::Infinity()};
    }
    static constexpr Vector4 NegativeInfinity()
    {
        return {Mathf::NegativeInfinity(), Mathf::NegativeInfinity(), Mathf::NegativeInfinity(),
                Mathf::NegativeInfinity()};
    }

    // Returns a reference, so v[3] = 1 writes w. An index outside 0..3 throws instead of reading
    // past the fields.
    float& operator[](int aIndex)
    {
        switch (aIndex)
        {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Invalid Vector4 index");
        }
    }
    // The cast only borrows the lookup above; the value is copied out, so a const vector is not
    // changed.
    float operator[](int aIndex) const { return const_cast<Vector4&>(*this)[aIndex]; }

    void Set(float aX, float aY, float aZ, float aW)
    {
        x = aX;
        y = aY;
        z = aZ;
        w = aW;
    }
    // w counts towards the length: (0, 0, 3, 4) has length 5.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // The two-argument static overload is chosen by its parameters, so this does not call itself.
    void Scale(Vector4 aScale) { *this = Scale(*this, aScale); }

    static float Magnitude(Vector4 v) { return v.Magnitude(); }
    static constexpr float SqrMagnitude(Vector4 v) { return v.SqrMagnitude(); }
    static Vector4 Normalize(Vector4 v)
    {
        float magnitude = v.Magnitude();
        // The test precedes the division, so a zero vector yields zero, not NaN. Since w is
        // divided too, (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8).
        return magnitude > kEpsilon ? v / magnitude : Zero();
    }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t is used as given, so values outside 0..1 run past a or b; Lerp clamps t before calling
    // this.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 aCurrent, Vector4 aTarget, float aMaxDistanceDelta)
    {
        Vector4 to = aTarget - aCurrent;
        float sqrDistance = to.SqrMagnitude();
        // Within reach, the exact target is returned, so repeated calls arrive without rounding
        // drift. The sign test keeps a negative delta from passing once squared, and the zero test
        // protects the division below.
        if (sqrDistance == 0.0f || (aMaxDistanceDelta >= 0.0f && sqrDistance <= aMaxDistanceDelta * aMaxDistanceDelta))
        {
            return aTarget;
        }
        // Scales the unit direction by the step: from the origin towards (0, 0, 0, 10) with a
        // delta of 4 gives (0, 0, 0, 4). A negative delta steps backwards.
        return aCurrent + to / std::sqrt(sqrDistance) * aMaxDistanceDelta;
    }
    // Dividing by Dot(b, b) cancels the length of b, which therefore need not be 1 but must not be
    // zero. (3, 4, 0, 0) onto (2, 0, 0, 0) gives 6 / 4 = 1.5 and so (3, 0, 0, 0).
    static constexpr Vector4 Project(Vector4 a, Vector4 b) { return b * (Dot(a, b) / Dot(b, b)); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Works per component, so the result may equal neither input: (1, 5, 0, 0) and (3, 2, 0, 0)
    // give (1, 2, 0, 0).
    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    constexpr glm::vec4 ToGlm() const { return {x, y, z, w}; }
    static constexpr Vector4 FromGlm(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    // Takes b by value, so v += v reads an unchanged copy and doubles the vector.
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    // Approximate: squared distance below 1e-10.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < kEpsilon * kEpsilon; }
    // Defined as the negation of ==, so two vectors within the tolerance are not reported as
    // different.
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

} // namespace engine
