#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqCameraViewpoint.h"

namespace engine
{
class Animation;
class Transform;
} // namespace engine

namespace TqGameplay
{

class TqPawn;

namespace Support
{
class TqSplineFollower;
} // namespace Support

// The cinematic viewpoints play camera moves as a chain: when a move ends, each
// manager viewing it goes on to its next viewpoint, and the viewpoint marked
// last announces the end on its class's static event instead, on every late
// step while it stays shown. Ends the move of aViewpoint: hands its viewers on,
// or raises aLastEnd when it is last.
void EndCinematicChain(TqCameraViewpoint& aViewpoint, bool aIsLast, engine::Event<>& aLastEnd);

// A move played by the clip animation on the viewpoint's object, from its start
// each time the viewpoint becomes active; the view is the handle's (or the
// object's) transform.
class TqCinematicViewpoint : public TqCameraViewpoint
{
    ENGINE_CLASS(TqCinematicViewpoint)

public:
    using CinematicViewpointDelegate = engine::Event<>;

    void OnStartView(TqCameraManager* aViewer) override;
    TqCameraViewpointInfo OnBecomeActive() override;
    void OnBecomeInactive() override;
    TqCameraViewpointInfo UpdateViewInfo() override;

    void EndCinematic();
    bool IsLastCinematicViewpoint() const { return m_isLastCinematicViewpoint; }
    void SetIsLastCinematicViewpoint(bool aValue) { m_isLastCinematicViewpoint = aValue; }

    static inline CinematicViewpointDelegate OnLastCinematicViewpointEnd;

    engine::Ref<engine::Transform> m_transformHandle;

private:
    bool m_isLastCinematicViewpoint = false;
    engine::Ref<engine::Animation> m_animation;
};

// A move played by the spline follower on the viewpoint's object.
class TqCinematicViewpointSpline : public TqCameraViewpoint
{
    ENGINE_CLASS(TqCinematicViewpointSpline)

public:
    using CinematicViewpointDelegate = engine::Event<>;

    void OnStartView(TqCameraManager* aViewer) override;
    TqCameraViewpointInfo OnBecomeActive() override;
    TqCameraViewpointInfo UpdateViewInfo() override;

    void EndCinematic();
    bool IsLastCinematicViewpoint() const { return m_isLastCinematicViewpoint; }
    void SetIsLastCinematicViewpoint(bool aValue) { m_isLastCinematicViewpoint = aValue; }

    static inline CinematicViewpointDelegate OnLastCinematicViewpointEnd;

    engine::Ref<engine::Transform> m_transformHandle;

private:
    bool m_isLastCinematicViewpoint = false;
    engine::Ref<Support::TqSplineFollower> m_spline;
};

// A physics-driven camera circling a pawn on an ellipse (radii
// m_positionOffset.x and .z, height .y) at m_spinTimeMultiplier radians a
// second, looking at it. It never ends its move by itself. The smoothed
// rotation it keeps only feeds its next smoothing step: the rotation it gives
// is the plain look at the pawn.
class TqCinematicViewpointChallenge : public TqCameraViewpoint
{
    ENGINE_CLASS(TqCinematicViewpointChallenge)

public:
    using CinematicViewpointDelegate = engine::Event<>;

    // After the timers, the first pawn of the scene becomes the target while
    // there is none.
    void Update() override;
    void OnStartView(TqCameraManager* aViewer) override;
    TqCameraViewpointInfo OnBecomeActive() override;
    TqCameraViewpointInfo UpdateViewInfo() override;

    void EndCinematic();
    void ResetSmoothData();
    engine::Vector3 GetPosition();
    engine::Quaternion GetRotation();
    engine::Vector3 GetLookTargetPoint() const;
    bool IsLastCinematicViewpoint() const { return m_isLastCinematicViewpoint; }
    void SetIsLastCinematicViewpoint(bool aValue) { m_isLastCinematicViewpoint = aValue; }

    static inline CinematicViewpointDelegate OnLastCinematicViewpointEnd;

    engine::Ref<TqPawn> TargetPawn;
    engine::Vector3 m_positionOffset;
    float m_positionOffsetSmoothTime = 1.0f;
    engine::Vector3 m_rotationOffset;
    float m_spinTimeMultiplier = 0.5f;
    float m_smootheRotationTime = 1.0f;

private:
    bool m_isLastCinematicViewpoint = false;
    float m_smootheRotationTimeVelocity = 0.0f;
    float m_rotationOffsetSmoothTimeGround = 1.0f;
    float groundAirSmoothTransitionTime = 1.0f;
    engine::Quaternion m_smoothTargetRotation = engine::Quaternion::Identity();
    engine::Quaternion m_rotation = engine::Quaternion::Identity();
    engine::Vector3 m_smoothTargetPosition;
    engine::Vector3 m_smoothTargetPositionVelocity;
    engine::Vector3 m_position;
};

} // namespace TqGameplay
