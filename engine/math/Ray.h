#pragma once

#include "engine/math/Vector3.h"

namespace engine
{

// A half-line: the direction is always kept normalised (zero stays zero).
class Ray
{
public:
    constexpr Ray() = default;
    Ray(Vector3 aOrigin, Vector3 aDirection)
        : m_origin(aOrigin)
        , m_direction(aDirection.Normalized())
    {
    }

    constexpr Vector3 Origin() const { return m_origin; }
    constexpr Vector3 Direction() const { return m_direction; }
    constexpr void SetOrigin(Vector3 aOrigin) { m_origin = aOrigin; }
    void SetDirection(Vector3 aDirection) { m_direction = aDirection.Normalized(); }

    // origin + direction * distance.
    constexpr Vector3 GetPoint(float aDistance) const { return m_origin + m_direction * aDistance; }

private:
    Vector3 m_origin;
    Vector3 m_direction;
};

} // namespace engine
