/*
 * Solves Dot(normal, origin + t * direction) + distance = 0 for t, testing for parallel before
 * dividing; t = 0 counts as a miss.
 */
#include "engine/math/Plane.h"

namespace engine
{

bool Plane::Raycast(const Ray& aRay, float& aEnter) const
{
    float directionDot = Vector3::Dot(aRay.Direction(), normal);
    float originDot = -Vector3::Dot(aRay.Origin(), normal) - distance;
    if (Mathf::Approximately(directionDot, 0.0f))
    {
        aEnter = 0.0f;
        return false;
    }
    aEnter = originDot / directionDot;
    return aEnter > 0.0f;
}

} // namespace engine
