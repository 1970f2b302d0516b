#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <glm/vec3.hpp>

#include <cmath>
#include <stdexcept>

namespace engine
{

// 3D vector in the engine's left-handed world: x right, y up, z forward.
// == is squared distance below 1e-10 (so a != b is exactly !(a == b)); normalising a vector
// not longer than 1e-5 gives zero; angles are in degrees. Converts implicitly to and from
// Vector2 (z dropped / z = 0).
struct Vector3
{
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float aX, float aY, float aZ)
        : x(aX)
        , y(aY)
        , z(aZ)
    {
    }
    constexpr Vector3(float aX, float aY)
        : x(aX)
        , y(aY)
    {
    }
    constexpr Vector3(Vector2 v)
        : x(v.x)
        , y(v.y)
    {
    }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 PositiveInfinity() { return {Mathf::Infinity(), Mathf::Infinity(), Mathf::Infinity()}; }
    static constexpr Vector3 NegativeInfinity()
    {
        return {Mathf::NegativeInfinity(), Mathf::NegativeInfinity(), Mathf::NegativeInfinity()};
    }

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
            default:
                throw std::out_of_range("Invalid Vector3 index");
        }
    }
    float operator[](int aIndex) const { return const_cast<Vector3&>(*this)[aIndex]; }

    void Set(float aX, float aY, float aZ)
    {
        x = aX;
        y = aY;
        z = aZ;
    }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Scale(Vector3 aScale)
    {
        x *= aScale.x;
        y *= aScale.y;
        z *= aScale.z;
    }

    static float Magnitude(Vector3 v) { return v.Magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.SqrMagnitude(); }
    // Zero when the length is not above 1e-5.
    static Vector3 Normalize(Vector3 v)
    {
        float magnitude = v.Magnitude();
        return magnitude > kEpsilon ? Vector3(v.x / magnitude, v.y / magnitude, v.z / magnitude) : Zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The plain component formula: Cross(Up, Forward) == Right.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector3 aFrom, Vector3 aTo)
    {
        float denominator = std::sqrt(aFrom.SqrMagnitude() * aTo.SqrMagnitude());
        if (denominator < kEpsilonNormalSqrt)
        {
            return 0.0f;
        }
        float dot = Mathf::Clamp(Dot(aFrom, aTo) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg();
    }
    // Angle() with the sign of Dot(axis, Cross(from, to)) (Sign(0) = +1).
    static float SignedAngle(Vector3 aFrom, Vector3 aTo, Vector3 aAxis)
    {
        return Angle(aFrom, aTo) * Mathf::Sign(Dot(aAxis, Cross(aFrom, aTo)));
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Turns the direction of a toward b by the fraction t of the angle between them and
    // blends the lengths linearly; t is clamped to 0..1.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    // Moves by at most aMaxDistanceDelta, never past the target.
    static Vector3 MoveTowards(Vector3 aCurrent, Vector3 aTarget, float aMaxDistanceDelta)
    {
        float toX = aTarget.x - aCurrent.x;
        float toY = aTarget.y - aCurrent.y;
        float toZ = aTarget.z - aCurrent.z;
        float sqrDistance = toX * toX + toY * toY + toZ * toZ;
        if (sqrDistance == 0.0f || (aMaxDistanceDelta >= 0.0f && sqrDistance <= aMaxDistanceDelta * aMaxDistanceDelta))
        {
            return aTarget;
        }
        float distance = std::sqrt(sqrDistance);
        return {aCurrent.x + toX / distance * aMaxDistanceDelta, aCurrent.y + toY / distance * aMaxDistanceDelta,
                aCurrent.z + toZ / distance * aMaxDistanceDelta};
    }
    // Turns the direction by at most aMaxRadiansDelta (radians) and moves
    // the length by at most aMaxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 aCurrent, Vector3 aTarget, float aMaxRadiansDelta, float aMaxMagnitudeDelta);
    // The smoothing law of Mathf::SmoothDamp, with the change limited by its length. The argument
    // order is (..., smoothTime, deltaTime, maxSpeed), with the speed limit last.
    static Vector3 SmoothDamp(Vector3 aCurrent, Vector3 aTarget, Vector3& aVelocity, float aSmoothTime,
                              float aDeltaTime, float aMaxSpeed = Mathf::Infinity());
    // Keeps only the part along aOnNormal (zero for a zero normal).
    static constexpr Vector3 Project(Vector3 v, Vector3 aOnNormal)
    {
        float sqrMagnitude = Dot(aOnNormal, aOnNormal);
        if (sqrMagnitude < Mathf::Epsilon())
        {
            return Zero();
        }
        float dot = Dot(v, aOnNormal);
        return {aOnNormal.x * dot / sqrMagnitude, aOnNormal.y * dot / sqrMagnitude, aOnNormal.z * dot / sqrMagnitude};
    }
    // Removes the part along aPlaneNormal (unchanged for a zero normal).
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 aPlaneNormal)
    {
        float sqrMagnitude = Dot(aPlaneNormal, aPlaneNormal);
        if (sqrMagnitude < Mathf::Epsilon())
        {
            return v;
        }
        float dot = Dot(v, aPlaneNormal);
        return {v.x - aPlaneNormal.x * dot / sqrMagnitude, v.y - aPlaneNormal.y * dot / sqrMagnitude,
                v.z - aPlaneNormal.z * dot / sqrMagnitude};
    }
    static constexpr Vector3 Reflect(Vector3 aDirection, Vector3 aNormal)
    {
        float factor = -2.0f * Dot(aNormal, aDirection);
        return {factor * aNormal.x + aDirection.x, factor * aNormal.y + aDirection.y,
                factor * aNormal.z + aDirection.z};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(Vector3 v, float aMaxLength)
    {
        float sqrMagnitude = v.SqrMagnitude();
        if (sqrMagnitude > aMaxLength * aMaxLength)
        {
            float magnitude = std::sqrt(sqrMagnitude);
            return {v.x / magnitude * aMaxLength, v.y / magnitude * aMaxLength, v.z / magnitude * aMaxLength};
        }
        return v;
    }
    // Normalises aNormal (Right() if zero) and makes aTangent normalised and orthogonal to it.
    static void OrthoNormalize(Vector3& aNormal, Vector3& aTangent);
    // A unit vector orthogonal to the unit vector n.
    static Vector3 OrthoNormalVector(Vector3 n);

    constexpr glm::vec3 ToGlm() const { return {x, y, z}; }
    static constexpr Vector3 FromGlm(const glm::vec3& v) { return {v.x, v.y, v.z}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    // Approximate: squared distance below 1e-10.
    friend constexpr bool operator==(Vector3 a, Vector3 b)
    {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

} // namespace engine
