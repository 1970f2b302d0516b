#pragma once

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine
{

// The critically damped spring step behind every SmoothDamp: the change towards the
// target limited to aMaxSpeed * smoothTime in length, and never past the target. One
// body for the vector types; Mathf::SmoothDamp is the scalar form of the same step.
template <class V>
V SmoothDampVector(V aCurrent, V aTarget, V& aVelocity, float aSmoothTime, float aDeltaTime, float aMaxSpeed)
{
    const float smoothTime = Mathf::Max(0.0001f, aSmoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * aDeltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    V change = aCurrent - aTarget;
    const V originalTo = aTarget;
    const float maxChange = aMaxSpeed * smoothTime;
    const float sqrMagnitude = change.SqrMagnitude();
    if (sqrMagnitude > maxChange * maxChange)
    {
        change = change / std::sqrt(sqrMagnitude) * maxChange;
    }
    const V target = aCurrent - change;

    const V temp = (aVelocity + omega * change) * aDeltaTime;
    aVelocity = (aVelocity - omega * temp) * e;
    V output = target + (change + temp) * e;

    if (V::Dot(originalTo - aCurrent, output - originalTo) > 0.0f)
    {
        output = originalTo;
        aVelocity = V::Zero();
    }
    return output;
}

} // namespace engine
