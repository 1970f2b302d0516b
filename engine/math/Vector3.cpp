/*
 * Implements the vector operations that turn directions, build orthogonal axes or smooth motion.
 * Slerp and RotateTowards treat length and direction separately: they blend or step the length,
 * rotate a unit vector about an axis, then multiply the two. Both handle nearly parallel and
 * nearly opposite inputs before using a cross product, because the cross product has no usable
 * direction there.
 */
#include "engine/math/Vector3.h"

#include "engine/math/SmoothDamp.h"

namespace engine
{

namespace
{

// Rotation of v about the unit axis by aRadians (Rodrigues), the axis-angle matrix.
Vector3 RotateAboutAxis(Vector3 v, Vector3 aAxis, float aRadians)
{
    // The axis must have unit length, or the matrix would scale the vector as well as turn it. A
    // quarter turn about z takes (1, 0, 0) to (0, 1, 0).
    float s = Mathf::Sin(aRadians);
    float c = Mathf::Cos(aRadians);
    float oneMinusC = 1.0f - c;
    float xx = aAxis.x * aAxis.x;
    float yy = aAxis.y * aAxis.y;
    float zz = aAxis.z * aAxis.z;
    float xy = aAxis.x * aAxis.y;
    float yz = aAxis.y * aAxis.z;
    float zx = aAxis.z * aAxis.x;
    float xs = aAxis.x * s;
    float ys = aAxis.y * s;
    float zs = aAxis.z * s;
    return {(oneMinusC * xx + c) * v.x + (oneMinusC * xy - zs) * v.y + (oneMinusC * zx + ys) * v.z,
            (oneMinusC * xy + zs) * v.x + (oneMinusC * yy + c) * v.y + (oneMinusC * yz - xs) * v.z,
            (oneMinusC * zx - ys) * v.x + (oneMinusC * yz + xs) * v.y + (oneMinusC * zz + c) * v.z};
}

// Steps in either direction without passing aTo: with a limit of 1, 2 towards 5 gives 3 and 5
// towards 2 gives 4.
float ClampedMove(float aFrom, float aTo, float aMaxDelta)
{
    float delta = aTo - aFrom;
    return delta > 0.0f ? aFrom + Mathf::Min(delta, aMaxDelta) : aFrom - Mathf::Min(-delta, aMaxDelta);
}

} // namespace

Vector3 Vector3::OrthoNormalVector(Vector3 n)
{
    constexpr float kOneOverSqrt2 = 0.707106781186547524f;
    // The branch keeps the divisor away from zero: for a unit n, the two squares summed in the
    // chosen plane come to about one half or more. (0, 0, 1) gives (0, -1, 0).
    if (Mathf::Abs(n.z) > kOneOverSqrt2)
    {
        // In the y-z plane.
        float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    // In the x-y plane.
    float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

void Vector3::OrthoNormalize(Vector3& aNormal, Vector3& aTangent)
{
    float magnitude = aNormal.Magnitude();
    aNormal = magnitude > kEpsilon ? aNormal / magnitude : Right();
    // Needs the normal already at unit length. Normal (0, 1, 0) and tangent (1, 1, 0) leave (1, 0,
    // 0); a tangent parallel to the normal leaves almost nothing, hence the fallback below.
    aTangent -= Dot(aNormal, aTangent) * aNormal;
    magnitude = aTangent.Magnitude();
    aTangent = magnitude < kEpsilon ? OrthoNormalVector(aNormal) : aTangent / magnitude;
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t)
{
    float aMagnitude = a.Magnitude();
    float bMagnitude = b.Magnitude();
    if (aMagnitude < kEpsilon || bMagnitude < kEpsilon)
    {
        return LerpUnclamped(a, b, t);
    }
    float magnitude = Mathf::LerpUnclamped(aMagnitude, bMagnitude, t);
    float dot = Dot(a, b) / (aMagnitude * bMagnitude);
    // This also catches a quotient rounded above 1, so the arc cosine below stays within its
    // domain.
    if (dot > 1.0f - kEpsilon)
    {
        // Same direction.
        return LerpUnclamped(a, b, t);
    }
    Vector3 aUnit = a / aMagnitude;
    if (dot < -1.0f + kEpsilon)
    {
        // Opposite directions: turn about any axis orthogonal to a.
        return RotateAboutAxis(aUnit, OrthoNormalVector(aUnit), Mathf::PI() * t) * magnitude;
    }
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the axis is z, the turn 45 degrees and the length 3,
    // giving about (2.12, 2.12, 0).
    Vector3 axis = Normalize(Cross(a, b));
    return RotateAboutAxis(aUnit, axis, Mathf::Acos(dot) * t) * magnitude;
}

Vector3 Vector3::RotateTowards(Vector3 aCurrent, Vector3 aTarget, float aMaxRadiansDelta, float aMaxMagnitudeDelta)
{
    float currentMagnitude = aCurrent.Magnitude();
    float targetMagnitude = aTarget.Magnitude();
    if (currentMagnitude > kEpsilon && targetMagnitude > kEpsilon)
    {
        Vector3 currentUnit = aCurrent / currentMagnitude;
        Vector3 targetUnit = aTarget / targetMagnitude;
        float dot = Dot(currentUnit, targetUnit);
        if (dot > 1.0f - kEpsilon)
        {
            // The directions already agree, so only the length limit matters.
            return MoveTowards(aCurrent, aTarget, aMaxMagnitudeDelta);
        }
        float magnitude = ClampedMove(currentMagnitude, targetMagnitude, aMaxMagnitudeDelta);
        if (dot < -1.0f + kEpsilon)
        {
            return RotateAboutAxis(currentUnit, OrthoNormalVector(currentUnit), aMaxRadiansDelta) * magnitude;
        }
        float angle = Mathf::Acos(dot);
        Vector3 axis = Normalize(Cross(currentUnit, targetUnit));
        // Capping at the remaining angle stops the turn on the target direction instead of passing
        // it.
        return RotateAboutAxis(currentUnit, axis, Mathf::Min(aMaxRadiansDelta, angle)) * magnitude;
    }
    // A vector of almost no length has no direction to turn, so this case moves in a straight
    // line.
    return MoveTowards(aCurrent, aTarget, aMaxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 aCurrent, Vector3 aTarget, Vector3& aVelocity, float aSmoothTime, float aDeltaTime,
                            float aMaxSpeed)
{
    return SmoothDampVector(aCurrent, aTarget, aVelocity, aSmoothTime, aDeltaTime, aMaxSpeed);
}

} // namespace engine
