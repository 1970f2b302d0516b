#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine
{

// The plane Dot(normal, p) + distance == 0; the normal is normalised on construction.
struct Plane
{
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through aPoint.
    Plane(Vector3 aNormal, Vector3 aPoint)
        : normal(aNormal.Normalized())
        , distance(-Vector3::Dot(normal, aPoint))
    {
    }
    Plane(Vector3 aNormal, float aDistance)
        : normal(aNormal.Normalized())
        , distance(aDistance)
    {
    }
    // Through three points, normal Normalize(Cross(b - a, c - a)).
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(Vector3 aNormal, Vector3 aPoint)
    {
        normal = aNormal.Normalized();
        distance = -Vector3::Dot(normal, aPoint);
    }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c)
    {
        normal = Vector3::Normalize(Vector3::Cross(b - a, c - a));
        distance = -Vector3::Dot(normal, a);
    }
    constexpr void Flip()
    {
        normal = -normal;
        distance = -distance;
    }
    constexpr Plane Flipped() const
    {
        Plane result = *this;
        result.Flip();
        return result;
    }
    constexpr void Translate(Vector3 aTranslation) { distance += Vector3::Dot(normal, aTranslation); }

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 aPoint) const { return Vector3::Dot(normal, aPoint) + distance; }
    // True on the positive side (strictly).
    constexpr bool GetSide(Vector3 aPoint) const { return GetDistanceToPoint(aPoint) > 0.0f; }
    constexpr bool SameSide(Vector3 a, Vector3 b) const
    {
        float da = GetDistanceToPoint(a);
        float db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    constexpr Vector3 ClosestPointOnPlane(Vector3 aPoint) const { return aPoint - normal * GetDistanceToPoint(aPoint); }
    // The distance along the ray to the plane in aEnter; false when the ray is parallel
    // (aEnter = 0) or the plane is behind the origin (aEnter negative then).
    bool Raycast(const Ray& aRay, float& aEnter) const;
};

} // namespace engine
