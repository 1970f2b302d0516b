#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace engine
{

class Rigidbody;
struct ColliderState;

// Base of the shapes the physics world collides and queries. A collider builds its shape
// when woken and joins the world while enabled: as a child shape of the nearest enabled
// Rigidbody on its object or a parent, or else as static geometry. A trigger never takes
// part in the solve; it reports overlaps and is skipped by every query. Disabling removes
// the collision object without rebuilding the shape, so toggling is cheap.
class Collider : public Component
{
    ENGINE_CLASS(Collider)

public:
    Collider();
    ~Collider() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool aIsTrigger);
    // Offset of the shape in the object's local axes, m.
    Vector3 GetCenter() const { return m_center; }
    void SetCenter(Vector3 aCenter);
    // Null means the default surface (see PhysicMaterial).
    Ref<PhysicMaterial> GetMaterial() const { return m_material; }
    void SetMaterial(Ref<PhysicMaterial> aMaterial) { m_material = aMaterial; }
    // The body this collider is part of, or null for static geometry.
    Rigidbody* GetAttachedRigidbody() const;
    // World axis-aligned box around the shape; an empty box at the object before waking.
    Bounds GetBounds() const;
    bool IsInWorld() const;

protected:
    // Fills the state's shape (and the data it points into); false, after one log line,
    // when the inputs cannot make a shape. Runs when woken and after each shape change.
    virtual bool BuildShape(ColliderState& aState) const = 0;
    // Rebuilds the shape and, when the collider is in the world, puts it back in.
    void RebuildShape();

private:
    friend class PhysicsAccess;

    std::unique_ptr<ColliderState> m_state;
    Ref<PhysicMaterial> m_material;
    Vector3 m_center;
    bool m_isTrigger = false;
};

} // namespace engine
