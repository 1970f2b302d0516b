#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A sphere of the given radius (m, before the object's scale) around the collider's centre.
class SphereCollider final : public Collider
{
    ENGINE_CLASS(SphereCollider)

public:
    float GetRadius() const { return m_radius; }
    void SetRadius(float aRadius);

protected:
    bool BuildShape(ColliderState& aState) const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
