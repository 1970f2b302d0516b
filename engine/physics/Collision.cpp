/*
 * Resolves a collision's references at each call; the object and transform are reached through the
 * collider, so both are null once that reference is empty, whatever the body's state.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine
{

Collider* Collision::GetCollider() const
{
    return collider.Get();
}

Rigidbody* Collision::GetRigidbody() const
{
    return rigidbody.Get();
}

SceneObject* Collision::GetGameObject() const
{
    const Collider* other = collider.Get();
    return other ? &other->GetSceneObject() : nullptr;
}

Transform* Collision::GetTransform() const
{
    const Collider* other = collider.Get();
    return other ? &other->GetTransform() : nullptr;
}

} // namespace engine
