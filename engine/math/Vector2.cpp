/*
 * Instantiates the shared spring step for two components here, so Vector2.h need not include the
 * template's header.
 */
#include "engine/math/Vector2.h"

#include "engine/math/SmoothDamp.h"

namespace engine
{

Vector2 Vector2::SmoothDamp(Vector2 aCurrent, Vector2 aTarget, Vector2& aVelocity, float aSmoothTime, float aDeltaTime,
                            float aMaxSpeed)
{
    return SmoothDampVector(aCurrent, aTarget, aVelocity, aSmoothTime, aDeltaTime, aMaxSpeed);
}

} // namespace engine
