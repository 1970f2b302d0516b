#pragma once

#include "engine/core/CastCache.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"

#include "framework/TqPawnViewpoint.h"

#include <cstdint>
#include <limits>
#include <optional>

class SnowboardPawn;
class SnowboardScoringComponent;
class SnowboardSpeedBoostMultiplier;

namespace engine
{
class Rigidbody;
}

// The chase camera through which a run is seen: one of the rider's viewpoints. Each
// viewed frame it picks one of its modes from the rider's state, widens its field of view
// with speed, places itself on a sphere around an origin above the rider (the mode gives
// the direction and the distance, everything smoothed), pushes itself sideways away from
// walls a sphere probe finds and, after a contact, is driven by velocity as the physical
// body it is. The directions and the field of view are in
// Snowboard3rdPersonViewpointDirections.cpp.
class Snowboard3rdPersonViewpoint : public Tq_GameplayFramework::TqPawnViewpoint
{
    ENGINE_CLASS(Snowboard3rdPersonViewpoint)

public:
    enum class eSnowboard3rdPersonCameraMode : std::int32_t
    {
        None = 0,
        Follow = 1,
        Halfpipe = 2,
        HalfpipeFalling = 3,
        EndgameBrake = 4,
        EndgameStop = 5,
        FollowBoost = 6,
        Loop = 7,
        LoopEnd = 8,
    };
    using Mode = eSnowboard3rdPersonCameraMode;

    // The probe's solid level: layers 0 and 9.
    static constexpr int SOLID_LEVEL_MASK = 513;

    void Awake() override;
    Tq_GameplayFramework::TqCameraViewpointInfo OnBecomeActive() override;
    void OnBecomeInactive() override {}
    Tq_GameplayFramework::TqCameraViewpointInfo UpdateViewInfo() override;
    void OnCollisionEnter(const engine::Collision& aCollision) override;
    void OnCollisionStay(const engine::Collision& aCollision) override;

    SnowboardPawn* TargetSnowboardPawn() const;
    void HardResetViewpoint();
    void TransitionToCameraMode(Mode aCameraMode);
    void OnCameraModeTransitionComplete() {}
    bool IsColliding() const;
    bool IsInHalfpipe() const;
    Mode ActiveCameraMode() const { return activeCameraMode; }
    float ActiveCameraModeTime() const { return activeCameraModeTime; }
    float LastFOV() const { return lastFOV; }

    // Placement; each call advances its own smoothing by one frame time.
    engine::Vector3 GetOrigin();
    engine::Vector3 GetOffsetDirection();
    engine::Vector3 GetIdealOffsetDirection();
    // What GetIdealOffsetDirection advances and sets, without the direction.
    void AdvanceIdealOffsetSmoothing();
    engine::Vector3 GetModeOffsetDirection(Mode aCameraMode);
    engine::Vector3 GetPosition();
    engine::Vector3 GetLookTargetPoint();
    engine::Quaternion GetRotation(engine::Vector3 aPosition);
    engine::Vector3 GetSmoothCollisionOffset(engine::Vector3 aPosition);
    void UpdateCamMode();

    // The mode directions and the field of view.
    engine::Vector3 GetIdealFollowCamOffsetDirection();
    engine::Vector3 GetIdealFollowBoostCamOffsetDirection();
    engine::Vector3 RiderBackHeading();
    engine::Vector3 BoostHeading();
    // The follow modes' direction from a heading: elevation limited, the mode's distance
    // kept, lifted while the rider drops into a halfpipe.
    engine::Vector3 LimitedFollowDirection(engine::Vector3 aHeading, float aFollowDistance);
    // The follow direction's state: its elevation limit smoothed, its distance taken.
    void AdvanceFollowLimit(engine::Vector3 aHeading, float aFollowDistance);
    engine::Vector3 GetIdealHalfpipeOffsetDirection();
    engine::Vector3 GetIdealHalfpipeFallingOffsetDirection();
    engine::Vector3 GetIdealEndgameBrakeOffsetDirection();
    engine::Vector3 GetIdealEndgameStopOffsetDirection();
    float GetFOV();

    // Tuning (the rider's template sets it).
    engine::Vector3 originOffset = engine::Vector3(0.0f, 1.0f, 0.0f);
    float originWorldYOffset = 1.71f;
    float airOriginWorldYOffset = 1.71f;
    float maxAirLerpTime = 3.0f;
    float followDistance = 5.0f;
    float firstTimeActiveOffsetMultiplicator = 1.0f;
    float airFollowDistance = 2.2f;
    float rotationSmoothing = 0.2f;
    engine::Vector3 lookTargetOffset;
    float lookTargetWorldYOffset = -0.93f;
    float targetVelocityMultiplier = 1.0f;
    float targetVelocityAdditionMultiplier = 1.0f;
    float minVelocity = 1.0f;
    float m_smoothCollisionNormalMultiplicator = 1.0f;
    float m_smoothCollisionOffsetTime = 1.0f;
    float m_smoothCollisionRadius = 1.0f;
    float m_smoothCollisionTargetVelocityMultiplicator = 20.0f;
    float collisionToNoCollisionSmoothTime = 10.0f;
    float loopStateTransitionTime = 2.0f;
    float loopStateFOV = 30.0f;
    float collisionErrorMagnitudeReset = 2.0f;
    float collisionTimeToBecomeActive = 1.0f;
    float halfpipeTimeDelayToConsiderCollision = 1.0f;
    engine::Vector3 m_smoothCollisionRaycastOffset;
    float depthIntensityMultiplier = 1.0f;

    float cameraAngleUpLimit = 30.0f;
    float cameraAngleDownLimit = 60.0f;
    float cameraAngleSmoothTime = 3.0f;
    float maxFOVOffset = 30.0f;
    float maxFOVVelocity = 30.0f;
    float maxFOVDelta = 0.1f;
    float endGameFollowDistance = 5.0f;
    float endGameOriginYOffset = 1.8f;
    float endGameOriginXOffset = 1.8f;
    float endGameOriginZOffset = 1.8f;
    float endGameLookTargetYOffset = -0.65f;
    float endGameCameraSmooth = 0.5f;
    float endGameStopFollowDistance = 5.0f;
    float endGameStopOriginYOffset = 1.8f;
    float endGameStopOriginXOffset = 1.8f;
    float endGameStopOriginZOffset = 1.8f;
    float endGameStopLookTargetYOffset = -0.65f;
    float endGameStopLookTargetXOffset = -0.65f;
    float endGameStopLookTargetZOffset = -0.65f;
    float endGameStopCameraSmooth = 0.5f;
    float maxFOVBoostVelocity = 30.0f;
    float maxFOVBoostOffset = 30.0f;
    float maxFOVBoostDelta = 0.1f;
    float boostYOffset = -0.2f;
    float boostFollowDistance = 2.6f;

    // State.
    float realOriginWorldYOffset = 0.0f;
    float realOriginWorldYOffsetVel = 0.0f;
    float currentFollowDistance = 0.0f;
    float realFollowDistance = 0.0f;
    float realFollowDistanceVel = 0.0f;
    float realAngleLimit = 40.0f;
    float realAngleLimitVel = 0.0f;
    engine::Vector3 previousOffsetDirection;
    engine::Vector3 m_smoothCollisionOffset;
    engine::Vector3 m_smoothCollisionOffsetVelocity;
    engine::Vector3 m_lastCollisionErrorOffset;
    engine::Vector3 m_lastCollisionErrorOffsetVelocity;
    bool isPositionDetermined = false;
    float triggerDot = 0.0f;
    bool isBackward = false;

private:
    // Whether a speed boost runs, and its multiplier when it does.
    const SnowboardSpeedBoostMultiplier* ActiveBoost() const;
    bool IsReplay() const;
    engine::Rigidbody* Body() const;
    engine::Vector3 RiderVelocity() const;
    void PlaceInLoop(engine::Rigidbody* aBody);
    void PlaceAfterLoop(engine::Rigidbody* aBody);
    void PlaceFollowing(engine::Rigidbody* aBody);
    // The place before a wall between the rider and the first view, if there is one.
    std::optional<engine::Vector3> KeepOutOfWallsAtFirstView();

    Mode activeCameraMode = Mode::Follow;
    float activeCameraModeTime = 0.0f;
    float lastFOV = 0.0f;
    bool didActivateOnce = false;
    float m_lastHalfpipeAirTime = std::numeric_limits<float>::lowest();
    float m_lastCollisionTime = std::numeric_limits<float>::lowest();
    engine::Vector3 lastPosition;
    engine::Vector3 m_direction;
    mutable engine::Ref<SnowboardScoringComponent> m_boostOwner;
    CastCache<SnowboardPawn> m_targetCast;
    // The target place of the last ordinary placement.
    engine::Vector3 lastTargetPlace;
};

ENGINE_ENUM(Snowboard3rdPersonViewpoint::eSnowboard3rdPersonCameraMode, "eSnowboard3rdPersonCameraMode", None, Follow,
            Halfpipe, HalfpipeFalling, EndgameBrake, EndgameStop, FollowBoost, Loop, LoopEnd)
