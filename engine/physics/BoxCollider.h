#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A box of the given size (m, before the object's scale) around the collider's centre.
class BoxCollider final : public Collider
{
    ENGINE_CLASS(BoxCollider)

public:
    Vector3 GetSize() const { return m_size; }
    void SetSize(Vector3 aSize);

protected:
    bool BuildShape(ColliderState& aState) const override;

private:
    Vector3 m_size = Vector3::One();
};

} // namespace engine
