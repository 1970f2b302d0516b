#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

// Makes aObject a kinematic trigger that gravity leaves alone, as the effects that ride
// along with the camera are: its own rigidbody and collider where it has them, else a
// new rigidbody and the collider aMakeCollider adds.
template <class MakeCollider>
void MakeKinematicTrigger(engine::SceneObject& aObject, MakeCollider aMakeCollider)
{
    auto* body = aObject.GetComponent<engine::Rigidbody>();
    if (body == nullptr)
    {
        body = aObject.AddComponent<engine::Rigidbody>();
    }
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    engine::Collider* collider = aObject.GetComponent<engine::Collider>();
    if (collider == nullptr)
    {
        collider = aMakeCollider();
    }
    collider->SetIsTrigger(true);
}
