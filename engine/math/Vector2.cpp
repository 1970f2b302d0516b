#include "engine/math/Vector2.h"

namespace engine
{

Vector2 Vector2::SmoothDamp(Vector2 aCurrent, Vector2 aTarget, Vector2& aVelocity, float aSmoothTime, float aDeltaTime,
                            float aMaxSpeed)
{
    float smoothTime = Mathf::Max(0.0001f, aSmoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * aDeltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector2 change = aCurrent - aTarget;
    Vector2 originalTo = aTarget;

    float maxChange = aMaxSpeed * smoothTime;
    float sqrMagnitude = change.SqrMagnitude();
    if (sqrMagnitude > maxChange * maxChange)
    {
        change = change / std::sqrt(sqrMagnitude) * maxChange;
    }
    Vector2 target = aCurrent - change;

    Vector2 temp = (aVelocity + omega * change) * aDeltaTime;
    aVelocity = (aVelocity - omega * temp) * e;
    Vector2 output = target + (change + temp) * e;

    if (Dot(originalTo - aCurrent, output - originalTo) > 0.0f)
    {
        output = originalTo;
        aVelocity = Zero();
    }
    return output;
}

} // namespace engine
