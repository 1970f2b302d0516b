#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

// The cameras' shared smoothing: a critically damped approach with no speed limit that
// never overshoots and stands still while the frame time is zero (a paused game).
namespace CameraSmoothing
{

inline float SmoothDamp(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aDeltaTime)
{
    if (aDeltaTime <= 0.0f)
    {
        return aCurrent;
    }
    const float omega = 2.0f / std::max(0.0001f, aSmoothTime);
    const float x = omega * aDeltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = aCurrent - aTarget;
    const float temp = (aVelocity + omega * change) * aDeltaTime;
    aVelocity = (aVelocity - omega * temp) * e;
    float result = aTarget + (change + temp) * e;
    if ((aTarget - aCurrent > 0.0f) == (result > aTarget))
    {
        result = aTarget;
        aVelocity = 0.0f;
    }
    return result;
}

inline engine::Vector3 SmoothDamp(engine::Vector3 aCurrent, engine::Vector3 aTarget, engine::Vector3& aVelocity,
                                  float aSmoothTime, float aDeltaTime)
{
    return {SmoothDamp(aCurrent.x, aTarget.x, aVelocity.x, aSmoothTime, aDeltaTime),
            SmoothDamp(aCurrent.y, aTarget.y, aVelocity.y, aSmoothTime, aDeltaTime),
            SmoothDamp(aCurrent.z, aTarget.z, aVelocity.z, aSmoothTime, aDeltaTime)};
}

// A look rotation along the direction, or the fallback where the direction has no length
// (the look target on the camera itself), so a degenerate view never reaches a transform.
inline engine::Quaternion LookOr(engine::Vector3 aDirection, engine::Quaternion aFallback)
{
    return aDirection.SqrMagnitude() < 1e-12f ? aFallback : engine::Quaternion::LookRotation(aDirection);
}

} // namespace CameraSmoothing
