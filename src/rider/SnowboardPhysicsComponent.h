#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include "rider/GrindTrackPoint.h"
#include "rider/SnowboardBailPhysics.h"
#include "rider/SnowboardGrindingPhysics.h"
#include "rider/SnowboardGroundPhysics.h"
#include "rider/SnowboardIdlePhysics.h"
#include "rider/SnowboardInAirPhysics.h"
#include "rider/SnowboardPawnComponent.h"

namespace engine
{
class Collision;
class Rigidbody;
class WheelCollider;
} // namespace engine

// The rider's rigid-body behaviour. Holds the five physics modes and keeps the one that
// matches the rider's mode active. Every frame it probes the ground, decides landing
// and leaving the ground, guards against leaving the level's collision and checks for
// a grind start; every physics step it finds the closest rail point, smooths the ground
// normal, runs the active mode and drives the leg: a wheel collider hung below the
// rider whose spring target and stiffness make the rider crouch, stand and absorb
// landings. It also answers the rider's jumps, ejects, stance switches, landings and
// bail recoveries with impulses, and reacts to contacts.
class SnowboardPhysicsComponent : public SnowboardPawnComponent
{
    ENGINE_CLASS(SnowboardPhysicsComponent)

public:
    void Update() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& aCollision) override;

    void OnPawnRespawn() override;
    void OnPawnSwitchStance(eReorientDirection aDirection) override;
    void OnPawnModeChanged(eSnowboardPawnMode aPreviousPhysicsMode, eSnowboardPawnMode aNewPhysicsMode) override;
    void OnPawnDoJump() override;
    void OnPawnLand() override;
    void OnPawnFinishRecoverFromBail() override;
    void OnPawnEjectFromGrind(eGrindEjectDirection aDirection) override;

    // --- read-only properties and queries
    float LegLength() const { return legLength; }
    engine::Vector3 LegOrigin() const;
    float IdleVelocity() const { return idleVelocity; }
    float IdleDelay() const { return idleDelay; }
    engine::WheelCollider* LegSpring() const;
    float GrindTryEngageDistance() const { return grindTryEngageDistance; }
    float LowestAltitude() const { return lowestAltitude; }
    float GetCrouchedTargetLegExtension() const { return crouchedLegTargetExtension; }
    engine::Vector3 InterpolatedGroundNormal() const { return interpolatedGroundNormal; }
    const GrindTrackPoint& ClosestGrindTrackPoint() const { return closestGrindTrackPoint; }
    float DistanceAboveLowestAltitude() const;
    // The rider's probe results, which this component writes.
    float GroundDistance() const;
    engine::Vector3 GroundNormal() const;
    const engine::RaycastHit& GroundHit() const;
    const engine::RaycastHit& WorldGroundHit() const;
    eSnowboardPawnMode PawnMode() const;
    bool IsWheelGrounded() const;
    bool IsGroundable(const engine::Collider* aCollider) const;
    float GetLegExtensionPercent() const;
    float GetBoardAngleDotForward() const;
    engine::Vector3 GetVelocityVectorAlongSurface() const;
    engine::Vector3 GetVelocityVectorAlongSurfaceNormal() const;
    float GetVelocityTowardsSurfaceNormal() const;
    float GetAccelerationTowardsSurfaceNormal() const;
    bool MovingDownward() const;
    bool MovingTowardsGround() const;
    engine::Vector3 GetLocalGrindPoint() const;
    engine::Vector3 GetWorldGrindPoint() const;
    bool AboveGrindRail() const;
    bool OnLoop() const;
    engine::Vector3 LoopOrigin() const;
    engine::Vector3 GetHalfpipeGuideNormal() const { return inAirPhysics.GetHalfpipeGuideNormal(); }
    bool isClockwise() const { return spinDirection >= 0.0f; }
    engine::Vector3 GetValidCenterOfMass(engine::Vector3 v3CenterOfMass) const;
    engine::Rigidbody* Body() const;
    // The rider object's own collider (the body shape, not the board).
    engine::Collider* RiderCollider() const;
    SnowboardPhysicsMode* ActivePhysicsMode() const { return activePhysicsMode; }

    // --- steps (public for the modes and tests)
    void UpdateGroundHitInfo();
    void CheckOutOfBounds();
    void UpdatePhysics();
    void UpdateInterpolatedGroundNormal();
    void CheckForGrindEngage();
    void SetLegExtensionTarget(float aTargetExtension);
    void InitializeLegSpring();
    void UpdateBoardCollider();
    void AddJumpImpulse();

    // --- tuning (stored with the template) and state, in declaration order
    engine::Vector3 minValidCenterOfMass{0.0f, 0.0f, 0.0f};
    engine::Vector3 maxValidCenterOfMass{0.0f, 1.0f, 0.0f};
    float legLength = 1.0f;
    engine::Vector3 initialInertiaTensor;
    engine::Quaternion initialInertiaTensorRotation;
    engine::Ref<engine::Collider> boardCollider;
    float standingLegTargetExtension = 0.8f;
    float crouchedLegTargetExtension = 0.4f;
    float standingLegTargetExtensionGrinding = 0.8f;
    float crouchedLegTargetExtensionGrinding = 0.4f;
    float bailedLegTargetExtension = 0.68f;
    float legTargetExtensionTime = 0.25f;
    float legTargetExtension = 0.5f;
    float legTargetExtensionVelocity = 0.0f;
    float legSpringSpringTime = 0.25f;
    float legSpringSpringOnGround = 20000.0f;
    float legSpringSpringInAir = 5000.0f;
    float legSpringSpring = 0.5f;
    float legSpringSpringVelocity = 0.0f;
    float maxJumpImpulse = 300.0f;
    float minJumpImpulse = 100.0f;
    float hopJumpImpulse = 300.0f;
    float grindEjectSideImpulse = 400.0f;
    float grindEjectJumpUpImpulse = 350.0f;
    float grindEjectJumpSideImpulse = 450.0f;
    float grindEjectVerticalRatio = 0.5f;
    float maxJumpRotationalImpulse = 200.0f;
    float landBoostMinVelocity = 300.0f;
    float switchStanceTorqueImpulse = 200.0f;
    float landBoostMaxDistanceAboveLowestAltitude = 10.0f;
    float bounceCollisionEnterMinYImpulse = 250.0f;
    float GroundNormalInterpolationDamping = 10.0f;
    float idleVelocity = 1.0f;
    float idleDelay = 0.2f;
    engine::Ref<engine::WheelCollider> legSpring;
    float grindAutoEngageDistance = 0.2f;
    float grindRailAllowableVerticalDistance = 0.2f;
    float grindTryEngageDistance = 5.0f;
    engine::Vector3 lastVelocity;
    engine::Vector3 currentVelocity;
    engine::Vector3 acceleration;
    float spinDirection = 0.0f;
    float lowestAltitude = engine::Mathf::MaxValue();
    int NotGroundable = 0;
    int GroundRaycastMask = engine::Physics::DEFAULT_RAYCAST_LAYERS;
    int WorldRaycastMask = engine::Physics::DEFAULT_RAYCAST_LAYERS;
    SnowboardGrindingPhysics grindingPhysics;
    SnowboardInAirPhysics inAirPhysics;
    SnowboardGroundPhysics groundPhysics;
    SnowboardIdlePhysics idlePhysics;
    SnowboardBailPhysics bailPhysics;
    float jumpRegroundDelay = 0.01f;
    float regrindDelay = 0.2f;
    bool canRegroundFromJump = true;
    bool canRegrind = true;
    engine::Vector3 interpolatedGroundNormal;
    engine::Vector3 IdleFacing;
    GrindTrackPoint closestGrindTrackPoint;
    eReorientDirection ReorientDirection = eReorientDirection::Left;
    engine::Vector3 ReorientTargetVector;

private:
    static constexpr float groundProbeDistance = 500.0f;
    // The board collider comes back this long after a mode change (when not grinding).
    static constexpr float boardColliderRestoreDelay = 0.4f;
    // An eject's push waits for the grinding mode to let go of the body first.
    static constexpr float ejectPushDelay = 0.001f;
    static constexpr float railJumpBalanceThreshold = 0.2f;
    static constexpr float hopUpShare = 0.7f;
    static constexpr float minUprightDotForGrind = 0.5f;
    static constexpr float awayFromRailDot = 0.1f;
    static constexpr float maxWallUpDot = 0.5f;
    static constexpr float minReorientSpeed = 0.5f;
    // Returns to the course within one culler block after which the rider is respawned
    // instead: it keeps finding the edge, so the edge is no place to leave it.
    static constexpr int maxReturnsPerBlock = 10;

    SnowboardPhysicsMode* ModeFor(eSnowboardPawnMode aMode);
    void ChooseLegTarget();
    void UpdateVelocityBookkeeping();
    void RecordInertia();
    // Logs once what the rider lacks; the steps then skip what needs it.
    void ReportMissingParts() const;
    // The modes drive the body through the leg; without both they stay off.
    bool CanRunModes() const;
    // False while the body holds a non-finite position or velocity: the velocities are
    // zeroed and a respawn requested, with one warning per bad spell.
    bool GuardBodyState();
    void ReturnToPreviousWorldGroundHit(bool aDropVerticalVelocity);
    bool ShouldLand() const;
    bool CanEngageGrind() const;
    engine::Vector3 Position() const;
    engine::Vector3 Velocity() const;
    engine::Vector3 Up() const;
    float FixedStep() const;
    float SmoothingTime(float aTime) const;
    void StartJumpRegroundDelay();
    engine::Vector3 JumpDirection() const;
    engine::Vector3 JumpKick() const;
    engine::Vector3 EjectPush(eGrindEjectDirection aDirection) const;
    bool IsWallBump(const engine::Collision& aCollision) const;

    SnowboardPhysicsMode* activePhysicsMode = nullptr;
    engine::Ref<engine::Rigidbody> m_body;
    engine::Ref<engine::Collider> m_riderCollider;
    // Until the world probe has hit once there is no safe point to return the rider to.
    bool m_worldGroundHitFound = false;
    int m_returnsThisBlock = 0;
    bool m_badBodyStateReported = false;
};
