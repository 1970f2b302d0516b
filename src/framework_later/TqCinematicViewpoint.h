#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqCinematicChainLink.h"
#include "foundation/TqClipCinematicViewpointOf.h"
#include "framework_later/TqCameraViewpoint.h"

namespace engine
{
class Transform;
} // namespace engine

namespace TqGameplay
{

class TqPawn;

namespace Support
{
class TqSplineFollower;
} // namespace Support

// A move played by the clip animation on the viewpoint's object, from its start
// each time the viewpoint becomes active; the view is the handle's (or the
// object's) transform.
class TqCinematicViewpoint : public TqShared::TqClipCinematicViewpointOf<TqCinematicViewpoint, TqCameraViewpoint>
{
    ENGINE_CLASS(TqCinematicViewpoint)

public:
    void OnStartView(TqCameraManager* aViewer) override;

    void EndCinematic();
};

// A move played by the spline follower on the viewpoint's object.
class TqCinematicViewpointSpline : public TqCameraViewpoint,
                                   public TqShared::TqCinematicChainLink<TqCinematicViewpointSpline>
{
    ENGINE_CLASS(TqCinematicViewpointSpline)

public:
    void OnStartView(TqCameraManager* aViewer) override;
    TqCameraViewpointInfo OnBecomeActive() override;
    TqCameraViewpointInfo UpdateViewInfo() override;

    void EndCinematic();

    engine::Ref<engine::Transform> m_transformHandle;

private:
    engine::Ref<Support::TqSplineFollower> m_spline;
};

// A physics-driven camera circling a pawn on an ellipse (radii
// m_positionOffset.x and .z, height .y) at m_spinTimeMultiplier radians a
// second, looking at it. It never ends its move by itself. The smoothed
// rotation it keeps only feeds its next smoothing step: the rotation it gives
// is the plain look at the pawn.
class TqCinematicViewpointChallenge : public TqCameraViewpoint,
                                      public TqShared::TqCinematicChainLink<TqCinematicViewpointChallenge>
{
    ENGINE_CLASS(TqCinematicViewpointChallenge)

public:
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

    engine::Ref<TqPawn> TargetPawn;
    engine::Vector3 m_positionOffset;
    float m_positionOffsetSmoothTime = 1.0f;
    engine::Vector3 m_rotationOffset;
    float m_spinTimeMultiplier = 0.5f;
    float m_smootheRotationTime = 1.0f;

private:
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
