#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine
{

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One contact of a collision, seen from the receiving side.
struct ContactPoint
{
    Vector3 point;
    // Points from the other collider towards the receiver.
    Vector3 normal;
    // Negative while the two shapes overlap, m.
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What a collision callback receives about the other side of a touching pair. Built by
// the physics world after each step; the references read as empty once their targets
// are destroyed.
class Collision
{
public:
    Collider* GetCollider() const;
    Rigidbody* GetRigidbody() const;
    // The object of the other collider (null once it is destroyed).
    SceneObject* GetGameObject() const;
    Transform* GetTransform() const;

    // Velocity of the receiver minus that of the other side, taken before the step, m/s.
    Vector3 relativeVelocity;
    // Total impulse the step applied to the receiver at these contacts, N·s.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
};

} // namespace engine
