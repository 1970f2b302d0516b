/*
 * Converts rotations between quaternions, Euler angles, axis and angle, and basis vectors, and
 * blends between them. FromBasis and FromToRotation build a matrix and pass it to FromMatrix,
 * which normalises the result; LookRotation uses the first, or the second when its basis cannot be
 * formed. SlerpUnclamped hands close rotations to LerpUnclamped. The functions keep no state
 * between calls.
 */
#include "engine/math/Quaternion.h"

namespace engine
{

namespace
{

// m[row][col] of a rotation matrix to a quaternion (Shoemake).
Quaternion FromMatrix(const float m[3][3])
{
    Quaternion q;
    float trace = m[0][0] + m[1][1] + m[2][2];
    // For a rotation matrix the trace is 4w² - 1, so a positive trace means |w| > 0.5 and the
    // division by root below is well conditioned. Identity has trace 3, giving root 2 and w = 1.
    if (trace > 0.0f)
    {
        float root = std::sqrt(trace + 1.0f);
        q.w = 0.5f * root;
        // From here root is 1 / (4w), and each off-diagonal difference is 4w times one component,
        // for example m[2][1] - m[1][2] = 4wx.
        root = 0.5f / root;
        q.x = (m[2][1] - m[1][2]) * root;
        q.y = (m[0][2] - m[2][0]) * root;
        q.z = (m[1][0] - m[0][1]) * root;
    }
    else
    {
        // The cyclic successor keeps i, j, k in the order x, y, z, x, which the sign of w below
        // depends on.
        constexpr int kNext[3] = {1, 2, 0};
        int i = 0;
        if (m[1][1] > m[0][0])
        {
            i = 1;
        }
        // Compares with the winner of the first test, so i ends on the largest diagonal element
        // and root is taken from the largest of x, y and z.
        if (m[2][2] > m[i][i])
        {
            i = 2;
        }
        int j = kNext[i];
        int k = kNext[j];
        // A half turn about x has the diagonal 1, -1, -1: i is 0, root is sqrt(4) = 2, and x comes
        // out as 1 with w = 0.
        float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0f);
        float* components[3] = {&q.x, &q.y, &q.z};
        *components[i] = 0.5f * root;
        root = 0.5f / root;
        q.w = (m[k][j] - m[j][k]) * root;
        *components[j] = (m[j][i] + m[i][j]) * root;
        *components[k] = (m[k][i] + m[i][k]) * root;
    }
    return Quaternion::Normalize(q);
}

// The from-to rotation matrix (Moeller and Hughes) between unit vectors.
void FromToMatrix(Vector3 aFrom, Vector3 aTo, float m[3][3])
{
    // Both vectors must be unit length, because e is used as the cosine of the angle between them
    // and the cross product as the axis scaled by its sine.
    const float from[3] = {aFrom.x, aFrom.y, aFrom.z};
    const float to[3] = {aTo.x, aTo.y, aTo.z};
    Vector3 cross = Vector3::Cross(aFrom, aTo);
    const float v[3] = {cross.x, cross.y, cross.z};
    float e = Vector3::Dot(aFrom, aTo);
    float f = e < 0.0f ? -e : e;
    if (f > 1.0f - 0.000001f)
    {
        // Nearly parallel: reflect through the axis most nearly orthogonal to from.
        float x[3] = {Mathf::Abs(from[0]), Mathf::Abs(from[1]), Mathf::Abs(from[2])};
        // Picks the smallest absolute component of from. It is at most about 0.577 for a unit
        // vector, which keeps u and w below well away from zero length.
        int axis = 2;
        if (x[0] < x[1])
        {
            axis = x[0] < x[2] ? 0 : 2;
        }
        else
        {
            axis = x[1] < x[2] ? 1 : 2;
        }
        x[0] = x[1] = x[2] = 0.0f;
        x[axis] = 1.0f;
        float u[3];
        float w[3];
        for (int i = 0; i < 3; ++i)
        {
            u[i] = x[i] - from[i];
            w[i] = x[i] - to[i];
        }
        // The matrix is two reflections in a row: the one along u takes from to the chosen axis,
        // the one along w takes that axis to to. Two reflections make a proper rotation, even when
        // the vectors are opposite.
        float c1 = 2.0f / (u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        float c2 = 2.0f / (w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        float c3 = c1 * c2 * (u[0] * w[0] + u[1] * w[1] + u[2] * w[2]);
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j < 3; ++j)
            {
                m[i][j] = -c1 * u[i] * u[j] - c2 * w[i] * w[j] + c3 * w[i] * u[j];
            }
            m[i][i] += 1.0f;
        }
        return;
    }
    // e close to -1 has already gone to the branch above, so the divisor stays above zero. From +x
    // to +y: e = 0, h = 1, v = (0, 0, 1), giving m[0][1] = -1, m[1][0] = 1 and m[2][2] = 1.
    float h = 1.0f / (1.0f + e);
    float hvx = h * v[0];
    float hvz = h * v[2];
    float hvxy = hvx * v[1];
    float hvxz = hvx * v[2];
    float hvyz = hvz * v[1];
    m[0][0] = e + hvx * v[0];
    m[0][1] = hvxy - v[2];
    m[0][2] = hvxz + v[1];
    m[1][0] = hvxy + v[2];
    m[1][1] = e + h * v[1] * v[1];
    m[1][2] = hvyz - v[0];
    m[2][0] = hvxz - v[1];
    m[2][1] = hvyz + v[0];
    m[2][2] = e + hvz * v[2];
}

// The Euler read-back fold: below -0.0001 rad add a turn, above a turn minus
// 0.0001 rad take one off.
float MakePositive(float aDegrees)
{
    // About -0.0057 degrees, so tiny negative noise stays near 0: -90 becomes 270, -0.001 is kept,
    // and 359.999 becomes -0.001. One turn at most is added or removed.
    constexpr float kNegativeFlip = -0.0001f * Mathf::Rad2Deg();
    constexpr float kPositiveFlip = 360.0f + kNegativeFlip;
    if (aDegrees < kNegativeFlip)
    {
        return aDegrees + 360.0f;
    }
    if (aDegrees > kPositiveFlip)
    {
        return aDegrees - 360.0f;
    }
    return aDegrees;
}

} // namespace

Quaternion Quaternion::Euler(float aX, float aY, float aZ)
{
    // q = qy * qx * qz: z applied first, then x, then y.
    float halfX = aX * Mathf::Deg2Rad() * 0.5f;
    float halfY = aY * Mathf::Deg2Rad() * 0.5f;
    float halfZ = aZ * Mathf::Deg2Rad() * 0.5f;
    float cx = Mathf::Cos(halfX);
    float sx = Mathf::Sin(halfX);
    float cy = Mathf::Cos(halfY);
    float sy = Mathf::Sin(halfY);
    float cz = Mathf::Cos(halfZ);
    float sz = Mathf::Sin(halfZ);
    // The product of the three single-axis quaternions written out. Euler(90, 0, 0) leaves just sx
    // and cx, giving (0.7071, 0, 0, 0.7071).
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::EulerAngles() const
{
    // R = Ry * Rx * Rz: m12 = -sin(x); m02 / m22 give y, m10 / m11 give z.
    float m12 = 2.0f * (y * z - w * x);
    float ex;
    float ey;
    float ez;
    // Within roughly 0.11 degrees of x = +-90, cos(x) is nearly 0. It is a factor of all four
    // elements used for y and z, so their arctangents would be mostly noise.
    constexpr float kGimbalCutoff = 1.0f - 2.0f * 0.000001f;
    if (Mathf::Abs(m12) < kGimbalCutoff)
    {
        ex = Mathf::Asin(-m12);
        // Both arguments carry the factor cos(x), which is positive in this branch and cancels in
        // the arctangent.
        ey = Mathf::Atan2(2.0f * (x * z + w * y), w * w + z * z - x * x - y * y);
        ez = Mathf::Atan2(2.0f * (x * y + w * z), w * w + y * y - x * x - z * z);
    }
    else
    {
        // x at +-90 degrees: only y -+ z is known; z is taken as 0.
        float m01 = 2.0f * (x * y - w * z);
        float m00 = 1.0f - 2.0f * (y * y + z * z);
        // At x = +90 the first row yields y - z, at -90 it yields y + z: Euler(90, 30, 10) reads
        // back as (90, 20, 0), and Euler(-90, 30, 10) as (270, 40, 0), up to rounding.
        if (m12 < 0.0f)
        {
            ex = Mathf::PI() * 0.5f;
            ey = Mathf::Atan2(m01, m00);
        }
        else
        {
            ex = -Mathf::PI() * 0.5f;
            ey = Mathf::Atan2(-m01, m00);
        }
        ez = 0.0f;
    }
    return {MakePositive(ex * Mathf::Rad2Deg()), MakePositive(ey * Mathf::Rad2Deg()),
            MakePositive(ez * Mathf::Rad2Deg())};
}

Quaternion Quaternion::AngleAxis(float aDegrees, Vector3 aAxis)
{
    float magnitude = aAxis.Magnitude();
    // Written as a negated test so that a NaN length also ends in identity.
    if (!(magnitude > 0.000001f))
    {
        return Identity();
    }
    float half = aDegrees * Mathf::Deg2Rad() * 0.5f;
    // Dividing the sine by the length normalises the axis in the same step.
    float s = Mathf::Sin(half) / magnitude;
    return {aAxis.x * s, aAxis.y * s, aAxis.z * s, Mathf::Cos(half)};
}

void Quaternion::ToAngleAxis(float& aDegrees, Vector3& aAxis) const
{
    Quaternion q = Normalize(*this);
    // Rounding can leave w slightly beyond 1 in size, outside the domain of the arccosine.
    float qw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    float radians = 2.0f * Mathf::Acos(qw);
    aDegrees = radians * Mathf::Rad2Deg();
    // At a zero angle the vector part vanishes and gives no direction, so a fixed axis is returned
    // before the division by the sine.
    if (Mathf::Abs(radians) <= 0.000001f)
    {
        aAxis = Vector3::Right();
        return;
    }
    float divisor = 1.0f / std::sqrt(1.0f - qw * qw);
    aAxis = {q.x * divisor, q.y * divisor, q.z * divisor};
}

Quaternion Quaternion::FromBasis(Vector3 aXAxis, Vector3 aYAxis, Vector3 aZAxis)
{
    const float m[3][3] = {
        {aXAxis.x, aYAxis.x, aZAxis.x}, {aXAxis.y, aYAxis.y, aZAxis.y}, {aXAxis.z, aYAxis.z, aZAxis.z}};
    return FromMatrix(m);
}

Quaternion Quaternion::FromToRotation(Vector3 aFrom, Vector3 aTo)
{
    float m[3][3];
    // Normalising first meets the unit-length requirement of FromToMatrix; the lengths of the
    // inputs do not affect the turn.
    FromToMatrix(Vector3::Normalize(aFrom), Vector3::Normalize(aTo), m);
    return FromMatrix(m);
}

Quaternion Quaternion::LookRotation(Vector3 aForward, Vector3 aUp)
{
    float forwardMagnitude = aForward.Magnitude();
    if (forwardMagnitude < Vector3::kEpsilon)
    {
        return Identity();
    }
    Vector3 zAxis = aForward / forwardMagnitude;
    // The operand order fixes the handedness: up (0, 1, 0) with forward (0, 0, 1) gives (1, 0, 0),
    // so the default pose maps to identity. Swapping them would mirror the basis.
    Vector3 xAxis = Vector3::Cross(aUp, zAxis);
    float xMagnitude = xAxis.Magnitude();
    if (xMagnitude >= Vector3::kEpsilon)
    {
        xAxis /= xMagnitude;
        Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
        if (Mathf::Abs(yAxis.SqrMagnitude() - 1.0f) <= 0.000001f)
        {
            return FromBasis(xAxis, yAxis, zAxis);
        }
    }
    // The up hint is parallel to forward (or zero): the shortest turn from +z.
    return FromToRotation(Vector3::Forward(), zAxis);
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float dot = Dot(a, b);
    if (dot < 0.0f)
    {
        // Take the shorter way round.
        dot = -dot;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // Under 0.95 the sine of the angle is above 0.31, so its inverse stays small. With dot = 0 and
    // t = 0.5 both weights are sin(45) / sin(90) = 0.7071.
    if (dot < 0.95f)
    {
        float angle = Mathf::Acos(dot);
        float inverseSin = 1.0f / Mathf::Sin(angle);
        float sinT = Mathf::Sin(angle * t);
        float sinOneMinusT = Mathf::Sin(angle * (1.0f - t));
        return {(a.x * sinOneMinusT + b.x * sinT) * inverseSin, (a.y * sinOneMinusT + b.y * sinT) * inverseSin,
                (a.z * sinOneMinusT + b.z * sinT) * inverseSin, (a.w * sinOneMinusT + b.w * sinT) * inverseSin};
    }
    // Small angles: normalised linear blend.
    return LerpUnclamped(a, b, t);
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // q and -q are the same rotation, so flipping b picks the shorter arc. The test is needed for
    // direct callers; SlerpUnclamped has already flipped b.
    if (Dot(a, b) < 0.0f)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Normalize({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)});
}

} // namespace engine
