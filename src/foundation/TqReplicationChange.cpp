#include "foundation/TqReplicationChange.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace TqShared
{

namespace
{

// Change thresholds; a difference of exactly the threshold is no change.
constexpr float VECTOR_DISTANCE_THRESHOLD = 0.001f;
constexpr float FLOAT_DIFFERENCE_THRESHOLD = 0.001f;
constexpr double ROTATION_ANGLE_THRESHOLD_DEGREES = 0.5;
// For unit quaternions, angle = 4 * atan2(|a - b|, |a + b|).
constexpr double CHORD_ANGLE_FACTOR = 4.0;
constexpr double DEGREES_TO_RADIANS = 3.14159265358979323846 / 180.0;

// Whether two rotations are more than the threshold apart, from the chord between them
// (q and -q being the same rotation): the angle 4 * atan2(|a - b|, |a + b|) exceeds the
// threshold exactly when |a - b|^2 > |a + b|^2 * tan^2(threshold / 4), which needs no
// arc tangent. In double precision: a float acos near 1 resolves only about 0.002
// degrees, too coarse for a strict half-degree threshold. A zero quaternion is 180
// degrees from unit rotation, as the engine's own angle function reads it.
bool IsRotationBeyondThreshold(const engine::Quaternion& a, const engine::Quaternion& b)
{
    static const double thresholdChordRatioSqr = [] {
        const double ratio = std::tan(ROTATION_ANGLE_THRESHOLD_DEGREES * DEGREES_TO_RADIANS / CHORD_ANGLE_FACTOR);
        return ratio * ratio;
    }();
    const double sign = engine::Quaternion::Dot(a, b) < 0.0f ? -1.0 : 1.0;
    const double components[][2] = {{a.x, b.x}, {a.y, b.y}, {a.z, b.z}, {a.w, b.w}};
    double difference = 0.0;
    double sum = 0.0;
    for (const auto& [first, second] : components)
    {
        difference += (first - sign * second) * (first - sign * second);
        sum += (first + sign * second) * (first + sign * second);
    }
    return difference > sum * thresholdChordRatioSqr;
}

} // namespace

bool IsChange(const engine::Vector3& aLast, const engine::Vector3& aCurrent)
{
    return engine::Vector3::Distance(aLast, aCurrent) > VECTOR_DISTANCE_THRESHOLD;
}

bool IsChange(const engine::Vector2& aLast, const engine::Vector2& aCurrent)
{
    return engine::Vector2::Distance(aLast, aCurrent) > VECTOR_DISTANCE_THRESHOLD;
}

bool IsChange(float aLast, float aCurrent)
{
    return engine::Mathf::Abs(aLast - aCurrent) > FLOAT_DIFFERENCE_THRESHOLD;
}

bool IsChange(const engine::Quaternion& aLast, const engine::Quaternion& aCurrent)
{
    return IsRotationBeyondThreshold(aLast, aCurrent);
}

} // namespace TqShared
