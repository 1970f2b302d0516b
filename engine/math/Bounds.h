#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine
{

// Axis-aligned box by centre and extents (half the size). Contains and Intersects include
// the faces.
struct Bounds
{
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 aCenter, Vector3 aSize)
        : center(aCenter)
        , extents(aSize * 0.5f)
    {
    }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 aSize) { extents = aSize * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMin(Vector3 aMin) { SetMinMax(aMin, Max()); }
    constexpr void SetMax(Vector3 aMax) { SetMinMax(Min(), aMax); }
    constexpr void SetMinMax(Vector3 aMin, Vector3 aMax)
    {
        extents = (aMax - aMin) * 0.5f;
        center = aMin + extents;
    }

    // Grows to include the point or box.
    constexpr void Encapsulate(Vector3 aPoint) { SetMinMax(Vector3::Min(Min(), aPoint), Vector3::Max(Max(), aPoint)); }
    constexpr void Encapsulate(const Bounds& aBounds)
    {
        Encapsulate(aBounds.center - aBounds.extents);
        Encapsulate(aBounds.center + aBounds.extents);
    }
    // Grows the size (not the extents) by the amount on each axis.
    constexpr void Expand(float aAmount)
    {
        aAmount *= 0.5f;
        extents += Vector3(aAmount, aAmount, aAmount);
    }
    constexpr void Expand(Vector3 aAmount) { extents += aAmount * 0.5f; }

    constexpr bool Contains(Vector3 aPoint) const
    {
        Vector3 min = Min();
        Vector3 max = Max();
        return aPoint.x >= min.x && aPoint.x <= max.x && aPoint.y >= min.y && aPoint.y <= max.y && aPoint.z >= min.z &&
               aPoint.z <= max.z;
    }
    constexpr bool Intersects(const Bounds& aOther) const
    {
        Vector3 min = Min();
        Vector3 max = Max();
        Vector3 otherMin = aOther.Min();
        Vector3 otherMax = aOther.Max();
        return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
               min.z <= otherMax.z && max.z >= otherMin.z;
    }
    // The point of the box nearest aPoint (aPoint itself when inside).
    constexpr Vector3 ClosestPoint(Vector3 aPoint) const { return Vector3::Min(Vector3::Max(aPoint, Min()), Max()); }
    // Squared distance from the box to aPoint (0 inside).
    constexpr float SqrDistance(Vector3 aPoint) const { return (aPoint - ClosestPoint(aPoint)).SqrMagnitude(); }

    // Slab test: the entry distance along the ray in aDistance (negative when the origin is
    // inside the box), false when the ray misses or the box is behind it.
    bool IntersectRay(const Ray& aRay, float& aDistance) const;
    bool IntersectRay(const Ray& aRay) const
    {
        float distance = 0.0f;
        return IntersectRay(aRay, distance);
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b)
    {
        return a.center == b.center && a.extents == b.extents;
    }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

} // namespace engine
