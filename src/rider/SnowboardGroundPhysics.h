#pragma once

#include "engine/math/Vector3.h"

#include "foundation/TqTimer.h"
#include "rider/AngleSpring.h"
#include "rider/SnowboardPhysicsMode.h"

// The rider riding on the snow: carving and skidding through the leg's sideways
// friction, steering torque, bank and brake lean, the upright and stance-switch
// springs, the minimum-speed and speed-input pushes, brake friction, air drag from the
// inputs and the speed stat, and downforce. Sends a rider braking to a stop to Idle.
class SnowboardGroundPhysics : public SnowboardPhysicsMode
{
    ENGINE_CLASS(SnowboardGroundPhysics)

public:
    static constexpr float minGroundDistanceForCenterOfMassUpdate = 1.0f;
    static constexpr float landSkidTime = 0.3f;

    void OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent) override;
    void OnExitMode() override;
    void PhysicsModeUpdate() override;
    void PhysicsModeFixedUpdate() override;
    engine::Vector3 GetVelocityAlignmentTargetVector() const override;
    float GetVelocityAlignmentIntensity() const override;

    // Also called by the physics component at a stance switch.
    void UpdateHorizontalFriction();
    // The boardercross speed boost of the rider's scoring display, or 1. Static: the
    // in-air mode asks it too, before this mode was ever entered.
    static float SpeedBoostFactor(const SnowboardPawn* aPawn);
    bool ShouldCutExtraForces() const;
    // minRotationTorque up to minRotationTorqueVelocity, rising linearly to
    // maxRotationTorque at maxRotationTorqueVelocity.
    float SteeringTorque(float aSpeed) const;
    // The push toward the minimum speed (N), full below the boosted target speed and
    // fading out over minimumSpeedForceFadeRange above it.
    float MinimumSpeedForce(float aSpeed, float aSpeedMultiplier, float aBoostFactor) const;
    bool LandSkidRunning() const { return landSkidTimer != nullptr; }
    bool IdleTimerSet() const { return IdleTimer != nullptr; }

    float loopForwardBoostForce = 100.0f;
    float maxRotationTorque = 10.0f;
    float minRotationTorque = 3.0f;
    float maxRotationTorqueVelocity = 4.0f;
    float minRotationTorqueVelocity = 1.3f;
    float statFrictionModDownscale = 1.5f;
    float maxDownforce = 200.0f;
    float maxDownforceVelocity = 30.0f;
    float minimumTargetSpeed = 15.0f;
    float minimumSpeedForceMagnitude = 100.0f;
    float minimumSpeedForceFadeRange = 2.0f;
    float speedmodeMinForce = 150.0f;
    float speedmodeMaxForce = 500.0f;
    float speedModeMaxForceSpeed = 20.0f;
    float speedModeDragMultiplier = 0.7f;
    float maxSlowbrakeVelocity = 0.0f;
    float minSlowbrakeVelocity = 1.0f;
    float brakeDragMultiplier = 3.0f;
    float brakeFrictionCoefficient = 2.0f;
    float maxBrakeFrictionForce = 1000.0f;
    float brakeTurnAlignmentMultiplier = 3.0f;
    float snowboardHorizontalFriction = 1.5f;
    float carveHorizontalFrictionModifier = 2.0f;
    float skidHorizontalFrictionModifier = 0.3f;
    float stanceSwitchHorizontalFriction = 0.1f;
    AngleSpring stanceSwitchSpring{50.0f, 20.0f, 0.01f};
    AngleSpring UprightSpring{50.0f, 180.0f, 0.5f};
    float MaxSteeringBankAngle = 10.0f;
    float MaxSteeringBankSpeed = 0.1f;
    float MaxBrakeLeanAngle = 20.0f;
    float MaxBrakeLeanSpeed = 0.1f;
    float distanceAboveLowestAltitudeToCutForces = 10.0f;

private:
    // The rider's player has finished or run out of time.
    static bool RunIsOver(const SnowboardPawn& aPawn);
    void UpdateCenterOfMass();
    // The physics step's parts take the rider and its body found once at the step's start.
    void ApplySteeringTorque(engine::Rigidbody& aBody, const SnowboardPawn& aPawn);
    void AlignTowardsGroundNormal(engine::Rigidbody& aBody, const SnowboardPawn& aPawn);
    void DoStanceSwitchSpring(engine::Rigidbody& aBody, const SnowboardPawn& aPawn);
    void ApplyMinimumSpeedForce(engine::Rigidbody& aBody, const SnowboardPawn& aPawn, bool aCutForces,
                                float aSpeedMultiplier);
    void ApplyExtraBoostForce(engine::Rigidbody& aBody, const SnowboardPawn& aPawn, bool aCutForces);
    void ApplyBrakeFriction(engine::Rigidbody& aBody, const SnowboardPawn& aPawn);
    void UpdateAirDrag(engine::Rigidbody& aBody, const SnowboardPawn& aPawn, float aSpeedMultiplier);
    void ApplyDownforce(engine::Rigidbody& aBody);
    void UpdateIdleCheck(const engine::Rigidbody& aBody, const SnowboardPawn& aPawn);
    void LandSkidFinished();
    void SetPawnIdle();
    // The automatic brake of a rider without speed input, 0..1.
    float SlowBrakeInput(float aSpeed) const;

    Tq_Timers::TqTimerHandle landSkidTimer;
    engine::Vector3 previousVelocity;
    float previousDrag = 0.0f;
    Tq_Timers::TqTimerHandle IdleTimer;
};
