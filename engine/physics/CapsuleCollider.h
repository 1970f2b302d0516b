#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A capsule along one local axis (0 x, 1 y, 2 z): total height end to end and radius, m.
// A height below two radii gives a sphere.
class CapsuleCollider final : public Collider
{
    ENGINE_CLASS(CapsuleCollider)

public:
    float GetRadius() const { return m_radius; }
    void SetRadius(float aRadius);
    float GetHeight() const { return m_height; }
    void SetHeight(float aHeight);
    int GetDirection() const { return m_direction; }
    void SetDirection(int aDirection);

protected:
    bool BuildShape(ColliderState& aState) const override;

private:
    void Changed();

    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace engine
