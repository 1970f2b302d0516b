#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflection/Reflected.h"

#include "rider/AngleSpring.h"

namespace engine
{
class Rigidbody;
} // namespace engine

class SnowboardPawn;
class SnowboardPhysicsComponent;

// Base of the five rider physics modes. A mode is a plain object owned by the physics
// component and stored with the rider template; the component keeps one active, tells
// it when it is entered and left, and calls it every frame and every physics step. On
// entry the base sets the body's angular drag, centre of mass and linear drag; its
// default physics step turns the board axis toward the direction of travel, more
// strongly the faster the rider goes.
class SnowboardPhysicsMode
{
    ENGINE_ROOT_CLASS(SnowboardPhysicsMode)

public:
    SnowboardPhysicsMode() = default;
    virtual ~SnowboardPhysicsMode() = default;
    SnowboardPhysicsMode(const SnowboardPhysicsMode&) = default;
    SnowboardPhysicsMode& operator=(const SnowboardPhysicsMode&) = default;

    virtual void OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent);
    // Sets the linear drag here; the in-air mode sets the angular drag instead.
    virtual void UpdateAngularDrag();
    virtual void OnExitMode();
    // Every frame while active.
    virtual void PhysicsModeUpdate();
    // Every physics step while active.
    virtual void PhysicsModeFixedUpdate();
    virtual engine::Vector3 GetVelocityAlignmentTargetVector() const;
    virtual float GetVelocityAlignmentIntensity() const;
    virtual engine::Vector3 GetVelocityAlignAxis() const;
    void VelocityAlignPlayer();

    // The owning component, its rider and the rider's body; valid after the first entry.
    SnowboardPhysicsComponent* Component() const { return physicsComponent; }
    SnowboardPawn* Pawn() const;
    engine::Rigidbody* Body() const;

    float angularDrag = 1.0f;
    float airDrag = 0.1f;
    engine::Vector3 centerOfMass;
    float velocityOrientationMinVelocity = 1.0f;
    float velocityOrientationMaxVelocity = 10.0f;
    AngleSpring velocityOrientationSpring{10.0f, 180.0f, 0.4f};

protected:
    // False while the rider lacks its pawn, body or leg spring. A missing leg spring is
    // logged once per mode; a missing pawn or body is reported by the entry.
    bool RiderReady() const;
    // The rider's forward axis, reversed in reversed stance.
    engine::Vector3 RidingAxis() const;
    // Keeps the leg's friction curves so that a mode that changes them can put them back.
    void SaveLegFriction(const engine::WheelCollider& aLeg);
    void RestoreLegFriction();
    // The push toward a minimum speed (N): full up to the boosted target speed plus the
    // fade range, gone aFadeRange above that.
    static float MinimumSpeedPush(float aSpeed, float aSpeedMultiplier, float aBoostFactor, float aTargetSpeed,
                                  float aFullForce, float aFadeRange);

    // Set on every entry, never cleared; the component outlives its modes' use.
    SnowboardPhysicsComponent* physicsComponent = nullptr;

private:
    engine::WheelFrictionCurve previousHorizontalFriction;
    engine::WheelFrictionCurve previousForwardFriction;
    mutable bool reportedIncompleteRider = false;
};
