#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include "foundation/TqTimer.h"
#include "rider/AngleSpring.h"
#include "rider/SnowboardPhysicsMode.h"

// The fallen rider: a special body material and a slippery leg, ground friction,
// roughly upright on the terrain, sliding side-, back- or front-first by the kind of
// bail. Decides when the rider may stand up and requests a respawn when it lies still
// or stays down too long.
class SnowboardBailPhysics : public SnowboardPhysicsMode
{
    ENGINE_CLASS(SnowboardBailPhysics)

public:
    void OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent) override;
    void OnExitMode() override;
    void PhysicsModeFixedUpdate() override;
    engine::Vector3 GetVelocityAlignmentTargetVector() const override;
    engine::Vector3 GetVelocityAlignAxis() const override;

    float BailTime() const { return bailTime; }
    // Freezes the body's rotation, keeping its constraints to put back.
    void LockRigidBodyRotation();
    void UnlockRigidBodyRoation();

    float bailedNotMovingSpeed = 2.0f;
    float bailedNotMovingRespawnTime = 1.0f;
    float maxTimeBailedBeforeRespawn = 8.0f;
    engine::Ref<engine::PhysicMaterial> physicsMaterialOverride;
    float minBailTime = 1.0f;
    float minExtremeBailTime = 2.5f;
    float minBailSlideTime = 3.0f;
    float legSpringStiffness = 10000.0f;
    float legspringDamping = 200.0f;
    float standupVelocity = 0.2f;
    float wheelFriction = 15.0f;
    AngleSpring uprightSpring{AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT, AngleSpring::KEEP_DEFAULT};
    float groundFriction = 10.0f;
    float brakeFriction = 15.0f;

private:
    engine::RigidbodyConstraints previousConstraints = engine::RigidbodyConstraints::None;
    void EnablePhysicsMaterial();
    void DisablePhysicsMaterial();
    void SetWheelFriction();
    void SetWheelStiffness();
    void RevertWheelStiffness();
    void Standup();
    void UpdateStandup();
    void UpdateNotMovingTimer();
    void DoUprightSpring();
    void ApplyGroundFriction();

    Tq_Timers::TqTimerHandle respawnNotMovingTimer;
    engine::Ref<engine::PhysicMaterial> previousPhysicsMaterial;
    float bailTime = 0.0f;
    engine::JointSpring oldSpring;
};
