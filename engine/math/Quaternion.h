#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <glm/ext/quaternion_float.hpp>

#include <array>
#include <stdexcept>

namespace engine
{

// Rotation quaternion (x, y, z, w) in the engine's left-handed world, angles in degrees.
// A default-constructed quaternion is all zero; the scene treats that as identity
// (IsZero()). Forward of a rotation q is q * Vector3::Forward().
// Euler angles: applied about z, then x, then y (q = qy * qx * qz); read back each in
// [0, 360) except that, an angle within 0.0001 rad below 0 (or below 360)
// comes back as that small negative number rather than near 360.
struct Quaternion
{
    // Two rotations are equal when their dot product is above 1 - kEpsilon.
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float aX, float aY, float aZ, float aW)
        : x(aX)
        , y(aY)
        , z(aZ)
        , w(aW)
    {
    }

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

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
                throw std::out_of_range("Invalid Quaternion index");
        }
    }
    float operator[](int aIndex) const { return const_cast<Quaternion&>(*this)[aIndex]; }

    void Set(float aX, float aY, float aZ, float aW)
    {
        x = aX;
        y = aY;
        z = aZ;
        w = aW;
    }
    // All four components exactly zero (an unset rotation).
    constexpr bool IsZero() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 0.0f; }

    // Rotation about z, then x, then y, in degrees.
    static Quaternion Euler(float aX, float aY, float aZ);
    static Quaternion Euler(Vector3 aEuler) { return Euler(aEuler.x, aEuler.y, aEuler.z); }
    // The Euler angles in degrees, each in [0, 360) (see the note above).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 aEuler) { *this = Euler(aEuler); }
    // Rotation of aDegrees about aAxis (need not be unit length); identity for a zero axis.
    static Quaternion AngleAxis(float aDegrees, Vector3 aAxis);
    // The angle in degrees (0..360) and the unit axis; Right() for a null rotation.
    void ToAngleAxis(float& aDegrees, Vector3& aAxis) const;
    // +z along aForward, +y along aUp orthogonalised; identity for a zero forward, and the
    // shortest turn from +z when aUp is parallel to aForward.
    static Quaternion LookRotation(Vector3 aForward, Vector3 aUp = Vector3::Up());
    void SetLookRotation(Vector3 aForward, Vector3 aUp = Vector3::Up()) { *this = LookRotation(aForward, aUp); }
    static Quaternion FromToRotation(Vector3 aFrom, Vector3 aTo);
    void SetFromToRotation(Vector3 aFrom, Vector3 aTo) { *this = FromToRotation(aFrom, aTo); }
    // The rotation whose matrix has these columns (an orthonormal basis).
    static Quaternion FromBasis(Vector3 aXAxis, Vector3 aYAxis, Vector3 aZAxis);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations (0 when they compare equal).
    static float Angle(Quaternion a, Quaternion b)
    {
        float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
        return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg();
    }
    // The conjugate (the inverse of a unit rotation).
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear blend along the shorter arc.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns by at most aMaxDegreesDelta.
    static Quaternion RotateTowards(Quaternion aFrom, Quaternion aTo, float aMaxDegreesDelta)
    {
        float angle = Angle(aFrom, aTo);
        if (angle == 0.0f)
        {
            return aTo;
        }
        return SlerpUnclamped(aFrom, aTo, Mathf::Min(1.0f, aMaxDegreesDelta / angle));
    }
    // Unit length; identity when the length is below Mathf::Epsilon().
    static Quaternion Normalize(Quaternion q)
    {
        float magnitude = std::sqrt(Dot(q, q));
        if (magnitude < Mathf::Epsilon())
        {
            return Identity();
        }
        return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
    }
    void Normalize() { *this = Normalize(*this); }
    Quaternion Normalized() const { return Normalize(*this); }

    // glm stores x, y, z, w too, but its constructor takes w first.
    glm::quat ToGlm() const { return glm::quat(w, x, y, z); }
    static Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

    // Composition: (a * b) * v == a * (b * v).
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
    // The rotation as a 3x3 matrix, [row][column] (q is assumed unit length).
    using Matrix3 = std::array<std::array<float, 3>, 3>;
    constexpr Matrix3 ToMatrix3() const
    {
        const float x2 = x * 2.0f;
        const float y2 = y * 2.0f;
        const float z2 = z * 2.0f;
        const float xx = x * x2;
        const float yy = y * y2;
        const float zz = z * z2;
        const float xy = x * y2;
        const float xz = x * z2;
        const float yz = y * z2;
        const float wx = w * x2;
        const float wy = w * y2;
        const float wz = w * z2;
        return {{{1.0f - (yy + zz), xy - wz, xz + wy},
                 {xy + wz, 1.0f - (xx + zz), yz - wx},
                 {xz - wy, yz + wx, 1.0f - (xx + yy)}}};
    }
    // Rotates a point (q is assumed unit length).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v)
    {
        const Matrix3 r = q.ToMatrix3();
        return {r[0][0] * v.x + r[0][1] * v.y + r[0][2] * v.z, r[1][0] * v.x + r[1][1] * v.y + r[1][2] * v.z,
                r[2][0] * v.x + r[2][1] * v.y + r[2][2] * v.z};
    }
    // Approximate, by Dot(a, b) > 1 - 1e-6: q and -q (the same rotation) compare unequal, as
    // use Angle() == 0 to compare rotations.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

} // namespace engine
