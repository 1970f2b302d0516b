#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"

#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

// A rider whose pawn and physics component are switched off after set-up, so a test
// drives one physics mode's steps itself; without gravity only the mode's forces (and
// what the test does) move the body.
struct ModeTestRider
{
    // A trigger shape lets walls and guide rays pass through the rider.
    enum class Shape
    {
        Solid,
        Trigger,
    };

    ModeTestRider(eSnowboardPawnMode aMode, Shape aShape)
    {
        object = engine::SceneObject::Create("Rider");
        object->SetActive(false);
        body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        collider = object->AddComponent<engine::BoxCollider>();
        collider->SetIsTrigger(aShape == Shape::Trigger);
        leg = object->AddComponent<engine::WheelCollider>();
        pawn = object->AddComponent<SnowboardPawn>();
        physics = object->AddComponent<SnowboardPhysicsComponent>();
        physics->legSpring = engine::Ref<engine::WheelCollider>(leg);
        object->SetActive(true);
        pawn->SetEnabled(false);
        physics->SetEnabled(false);
        pawn->pawnMode = aMode;
        pawn->pendingPawnMode = aMode;
    }

    engine::SceneObject* object = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::WheelCollider* leg = nullptr;
    SnowboardPawn* pawn = nullptr;
    SnowboardPhysicsComponent* physics = nullptr;
};
