/*
 * Narrows one distance interval along the ray, axis by axis, until it is empty or all three axes
 * are done.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Mathf.h"

namespace engine
{

bool Bounds::IntersectRay(const Ray& aRay, float& aDistance) const
{
    float tMin = Mathf::NegativeInfinity();
    float tMax = Mathf::Infinity();
    Vector3 toCenter = center - aRay.Origin();
    Vector3 direction = aRay.Direction();
    for (int axis = 0; axis < 3; ++axis)
    {
        // A zero direction component gives infinite slab distances, which the comparisons handle.
        float inverse = 1.0f / direction[axis];
        float t0 = (toCenter[axis] + extents[axis]) * inverse;
        float t1 = (toCenter[axis] - extents[axis]) * inverse;
        // With a positive direction component t0 starts at the far face: centre 3, extent 1,
        // origin 0 and direction 1 give 4 and 2, swapped to 2 and 4.
        if (t0 > t1)
        {
            float swap = t0;
            t0 = t1;
            t1 = swap;
        }
        tMin = t0 > tMin ? t0 : tMin;
        tMax = t1 < tMax ? t1 : tMax;
        if (tMin > tMax || tMax < 0.0f)
        {
            return false;
        }
    }
    aDistance = tMin;
    return true;
}

} // namespace engine
