#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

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
    return engine::Mathf::SmoothDamp(aCurrent, aTarget, aVelocity, aSmoothTime, aDeltaTime, engine::Mathf::Infinity());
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
