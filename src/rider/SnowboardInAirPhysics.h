#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include "foundation/TqTimer.h"
#include "rider/AngleSpring.h"
#include "rider/SnowboardPhysicsMode.h"

namespace Tq_GameplayFramework
{
class TqGame;
} // namespace Tq_GameplayFramework

// The rider in the air: spins and flips from the stick, the upright spring, flip
// straightening, the board kept along the travel without input, the halfpipe guide
// that holds a halfpipe launch at its distance from the wall, the bounce cap, and the
// boardercross minimum-speed push. Requests a respawn after too long in the air.
class SnowboardInAirPhysics : public SnowboardPhysicsMode
{
    ENGINE_CLASS(SnowboardInAirPhysics)

public:
    void OnEnterMode(SnowboardPhysicsComponent& aPhysicsComponent) override;
    // Sets the angular drag (the base sets the linear drag).
    void UpdateAngularDrag() override;
    void OnExitMode() override;
    void PhysicsModeFixedUpdate() override;
    engine::Vector3 GetVelocityAlignmentTargetVector() const override;
    float GetVelocityAlignmentIntensity() const override;
    engine::Vector3 GetVelocityAlignAxis() const override;

    bool CanFlip() const;
    bool CanSpin() const;
    engine::Vector3 GetFlipAxis() const;
    float FlipControlPercentage() const;
    engine::Vector3 FindUprightSpringTarget() const;
    // The rider's right as the velocity alignment sees it: -(target x up), normalised.
    engine::Vector3 GetRightVelocityVector() const;
    // The point of the line through aLinePointA along aLineDirection nearest to aPoint.
    static engine::Vector3 GetClosestPointOnLine(engine::Vector3 aLinePointA, engine::Vector3 aLineDirection,
                                                 engine::Vector3 aPoint);
    engine::Vector3 GetHalfpipeGuideNormal() const { return halfPipeGuideHit.normal; }
    bool BasicallyGrounded() const { return basicallyGrounded; }
    bool DoPerfectFlips() const { return doPerfectFlips; }
    float FarthestDistanceFromGround() const { return farthestDistanceFromGround; }
    // Written by the physics component's contact handling.
    void RecordBounce(float aTime, engine::Vector3 aVelocity)
    {
        bounceLastTime = aTime;
        bouceVelocity = aVelocity;
    }

    float inAirRespawnTime = 20.0f;
    AngleSpring uprightOrientationSpring{10.0f, 180.0f, 0.4f};
    AngleSpring rightVelocityOrientationSpring{10.0f, 180.0f, 0.4f};
    float endgrindSpinLock = 0.35f;
    float reorientationAngularDrag = 0.3f;
    AngleSpring idleExitOrientationSpring{20.0f, 30.0f, 0.7f};
    float maxRotationForce = 10.0f;
    float maxFlipForce = 20.0f;
    float flipEnableHeight = 4.0f;
    float halfpipeCorrectionForceScale = 20000.0f;
    float halfpipeCorrectionForceDamping = 1000.0f;
    float bounceMaxYVelocityApplyTime = 0.1f;
    engine::Vector3 bouceVelocity;
    float bounceLastTime = -engine::Mathf::MaxValue();
    float minTimeToBasicallyGrounded = 0.3f;
    float inAirVelocitySpringAngularVelocityProjection = 1000.0f;
    float minimumTargetSpeed = 15.0f;
    float minimumSpeedForceMagnitude = 100.0f;
    float minimumSpeedForceFadeRange = 2.0f;
    float doPerfectFlipsDeadzone = 0.25f;
    float maxHalfpipeCorrectionDistance = 4.0f;
    int halfpipeCorrectionRayMask = engine::Physics::DEFAULT_RAYCAST_LAYERS;

private:
    void InitHalfpipeVars();
    void DisableFriction();
    void UpdateBasicallyGrounded();
    void ApplyFlipForce();
    void ApplySpinForce();
    void UprightAlignPlayer();
    void RightVelocityAlignPlayer();
    void ApplyAntiBounce();
    void KeepDistanceFromHalfpipeGuide();
    void ApplyIdleExitOrientation();
    void ApplyMinimumSpeedForce();
    void UpdateHalfpipeGuideNormal(bool initialRaycast);
    // Casts the guide's ray from behind the centre of mass into halfPipeGuideHit.
    bool CastHalfpipeGuide(engine::Vector3 aDirection);
    // The deck and the bed are halfpipe too, but floors: their normal has no wall to hold
    // off from (its level part is the slope's fall line).
    static bool IsHalfpipeWall(const engine::RaycastHit& aHit);
    bool UsesTiltControls() const;

    Tq_Timers::TqTimerHandle respawnTimer;
    bool basicallyGrounded = false;
    float farthestDistanceFromGround = 0.0f;
    bool doPerfectFlips = true;
    // Looked up once, on the first step that finds a rules object that runs a mode.
    engine::Ref<Tq_GameplayFramework::TqGame> sGame;
    engine::RaycastHit halfPipeGuideHit;
};
