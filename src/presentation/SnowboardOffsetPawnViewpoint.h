#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include "framework/TqPawnViewpoint.h"

#include <cstdint>

class SnowboardPawn;

// A rider-bound view that keeps a fixed world offset from the rider and turns smoothly
// toward it; a physical body moved by velocity. It hands the view on when it touches the
// level, when a wall hides the rider, or in a game mode it is not meant for.
class SnowboardOffsetPawnViewpoint : public Tq_GameplayFramework::TqPawnViewpoint
{
    ENGINE_CLASS(SnowboardOffsetPawnViewpoint)

public:
    // Freestyle 1, BigAir 2, Halfpipe 4, Boardercross 8.
    using eSnowboardGameModeBits = std::int32_t;

    void Awake() override;
    bool CanBecomeActive() override;
    Tq_GameplayFramework::TqCameraViewpointInfo OnBecomeActive() override;
    void OnBecomeInactive() override;
    Tq_GameplayFramework::TqCameraViewpointInfo UpdateViewInfo() override;
    void OnCollisionEnter(const engine::Collision& aCollision) override;
    void OnCollisionStay(const engine::Collision& aCollision) override;

    SnowboardPawn* TargetSnowboardPawn() const;
    void ResetSmoothData();
    engine::Vector3 GetLookTargetPoint() const;
    engine::Vector3 GetPosition();
    engine::Quaternion GetRotation();
    bool IsBehindWall() const;
    bool IsAvailableForGameMode() const;
    void TryEmergencyExit();

    float m_howMuchAirTimeBeforeItIsAir = 0.5f;
    float m_positionOffsetSmoothTime = 1.0f;
    float positionVelocityMultiplicator = 0.0f;
    engine::Vector3 m_positionOffset;
    float m_rotationOffsetSmoothTimeGround = 1.0f;
    float m_rotationOffsetSmoothTimeAir = 0.5f;
    float rotationVelocityMultiplicator = 0.0f;
    engine::Vector3 m_rotationOffset;
    float groundAirSmoothTransitionTime = 1.0f;
    float m_rotationVelocityMaxOffset = 0.0f;
    float targetVelocityMultiplier = 0.75f;
    float minVelocity = 1.0f;
    eSnowboardGameModeBits enabledGameModes = 7;

private:
    bool IsGrounded() const;
    void SetBodyDriven(bool aDriven);
    engine::Vector3 RiderVelocity() const;

    float m_smootheRotationTime = 1.0f;
    float m_smootheRotationTimeVelocity = 0.0f;
    engine::Vector3 m_smoothTargetPosition;
    engine::Vector3 m_smoothTargetPositionVelocity;
    engine::Quaternion m_smoothTargetRotation = engine::Quaternion::Identity();
    engine::Vector3 m_position;
    engine::Quaternion m_rotation = engine::Quaternion::Identity();
};
