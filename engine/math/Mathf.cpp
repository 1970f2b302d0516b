/*
 * Eases a value toward a target, with the velocity carried between calls by the caller.
 */
#include "engine/math/Mathf.h"

namespace engine
{

float Mathf::SmoothDamp(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aDeltaTime,
                        float aMaxSpeed)
{
    float smoothTime = Max(0.0001f, aSmoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * aDeltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = aCurrent - aTarget;
    float originalTo = aTarget;

    float maxChange = aMaxSpeed * smoothTime;
    // Limiting the gap limits the speed: maximum speed 10 and time 0.5 allow a gap of 5. The step
    // then aims at a nearer target, while originalTo keeps the real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    float target = aCurrent - change;

    float temp = (aVelocity + omega * change) * aDeltaTime;
    aVelocity = (aVelocity - omega * temp) * e;
    float output = target + (change + temp) * e;

    // Never pass the target.
    if ((originalTo - aCurrent > 0.0f) == (output > originalTo))
    {
        output = originalTo;
        aVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aDeltaTime,
                             float aMaxSpeed)
{
    // Retargets along the shorter way round: 350 to 10 becomes 350 to 370, so results can pass
    // 360.
    return SmoothDamp(aCurrent, aCurrent + DeltaAngle(aCurrent, aTarget), aVelocity, aSmoothTime, aDeltaTime,
                      aMaxSpeed);
}

} // namespace engine
