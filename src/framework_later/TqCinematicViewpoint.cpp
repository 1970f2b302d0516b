/*
 * Supplies three kinds of cinematic camera: one played by a clip, one moved along a spline and one
 * circling a pawn. Each is a viewpoint whose view is read from a transform, and each ends by
 * passing its current viewers to EndCinematicLink. The spline camera checks its follower at every
 * update and ends by itself. The circling camera keeps smoothing state between frames, which is
 * reset when it finds a pawn, and steers its rigidbody instead of writing the transform.
 */
#include "framework_later/TqCinematicViewpoint.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "foundation/TqBaseField.h"
#include "framework_later/TqCameraManager.h"
#include "framework_later/TqPawn.h"
#include "framework_later/support/TqSplineFollower.h"

#include <cmath>

namespace TqGameplay
{

namespace
{

void LogStartedViewing(const engine::Component& aViewpoint)
{
    engine::Log::Info("started viewing " + aViewpoint.GetSceneObject().GetName());
}

// An unset handle falls back to the owner's own transform, so a view can be given in either case.
const engine::Transform& HandleOf(const engine::Ref<engine::Transform>& aHandle, const engine::Component& aOwner)
{
    const engine::Transform* handle = aHandle.Get();
    return handle ? *handle : aOwner.GetTransform();
}

} // namespace

const engine::ClassInfo& TqCinematicViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCinematicViewpoint, TqCameraViewpoint>("TqGameplay.TqCinematicViewpoint")
            .FullNameOnly()
            .Field("m_transformHandle",
                   TqShared::BaseField<TqCinematicViewpoint>(&TqCinematicViewpoint::m_transformHandle))
            .Build();
    return info;
}

void TqCinematicViewpoint::OnStartView(TqCameraManager* /*aViewer*/)
{
    LogStartedViewing(*this);
}

void TqCinematicViewpoint::EndCinematic()
{
    EndCinematicLink(Viewers());
}

const engine::ClassInfo& TqCinematicViewpointSpline::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCinematicViewpointSpline, TqCameraViewpoint>("TqGameplay.TqCinematicViewpointSpline")
            .FullNameOnly()
            .Field("m_transformHandle", &TqCinematicViewpointSpline::m_transformHandle)
            .Build();
    return info;
}

void TqCinematicViewpointSpline::OnStartView(TqCameraManager* aViewer)
{
    LogStartedViewing(*this);
    TqCameraViewpoint::OnStartView(aViewer);
}

TqCameraViewpointInfo TqCinematicViewpointSpline::OnBecomeActive()
{
    // Looked up again at each activation. Following must start before UpdateViewInfo runs, since
    // that ends the cinematic when the follower is not playing.
    m_spline = GetComponent<Support::TqSplineFollower>();
    if (Support::TqSplineFollower* spline = m_spline.Get())
    {
        spline->StartFollowing();
    }
    return UpdateViewInfo();
}

TqCameraViewpointInfo TqCinematicViewpointSpline::UpdateViewInfo()
{
    const Support::TqSplineFollower* spline = m_spline.Get();
    // A missing follower counts as a finished one. The view is still returned after the end,
    // because the caller stores the result whatever happened here.
    if (!spline || !spline->IsPlaying())
    {
        EndCinematic();
    }
    return ViewOf(HandleOf(m_transformHandle, *this));
}

void TqCinematicViewpointSpline::EndCinematic()
{
    EndCinematicLink(Viewers());
}

const engine::ClassInfo& TqCinematicViewpointChallenge::StaticClass()
{
    using Self = TqCinematicViewpointChallenge;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, TqCameraViewpoint>("TqGameplay.TqCinematicViewpointChallenge")
            .FullNameOnly()
            .Field("TargetPawn", &Self::TargetPawn)
            .Field("m_positionOffset", &Self::m_positionOffset)
            .Field("m_positionOffsetSmoothTime", &Self::m_positionOffsetSmoothTime)
            .Field("m_rotationOffset", &Self::m_rotationOffset)
            .Field("m_spinTimeMultiplier", &Self::m_spinTimeMultiplier)
            .Field("m_smootheRotationTime", &Self::m_smootheRotationTime)
            .Build();
    return info;
}

void TqCinematicViewpointChallenge::Update()
{
    TqCameraViewpoint::Update();
    if (TargetPawn.Get())
    {
        return;
    }
    TargetPawn = engine::FindObjectOfType<TqPawn>();
    if (TargetPawn.Get())
    {
        // Only a newly found pawn resets the smoothing; the camera then starts at its offset from
        // the pawn instead of drifting there from its old place.
        ResetSmoothData();
    }
}

void TqCinematicViewpointChallenge::OnStartView(TqCameraManager* aViewer)
{
    LogStartedViewing(*this);
    TqCameraViewpoint::OnStartView(aViewer);
}

TqCameraViewpointInfo TqCinematicViewpointChallenge::OnBecomeActive()
{
    return UpdateViewInfo();
}

TqCameraViewpointInfo TqCinematicViewpointChallenge::UpdateViewInfo()
{
    engine::Transform& transform = GetTransform();
    // Without a target the body is left alone and the view is simply where the object stands.
    if (TargetPawn.Get())
    {
        const engine::Vector3 position = GetPosition();
        const engine::Quaternion rotation = GetRotation();
        // The computed position and rotation reach the view only through the body, as the view is
        // read from the transform. An object without a Rigidbody therefore does not follow the
        // pawn.
        if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        {
            // Covers the remaining distance in one second.
            body->SetVelocity(position - transform.GetPosition());
            body->MoveRotation(rotation);
        }
    }
    return ViewOf(transform);
}

void TqCinematicViewpointChallenge::EndCinematic()
{
    EndCinematicLink(Viewers());
}

// Puts the camera straight at the pawn's position plus the offset. With an offset of (0, 3, -4)
// the look direction is (0, -3, 4). The rotation offset is added here in Euler angles and is not
// used by GetRotation.
void TqCinematicViewpointChallenge::ResetSmoothData()
{
    const engine::Vector3 target = GetLookTargetPoint();
    m_smoothTargetPosition = target + m_positionOffset;
    m_position = m_smoothTargetPosition;
    m_smoothTargetRotation = engine::Quaternion::LookRotation(target - m_position);
    m_rotation = engine::Quaternion::Euler(m_smoothTargetRotation.EulerAngles() + m_rotationOffset);
    // Replaces the value set through the reflected field, which therefore lasts only until the
    // first reset.
    m_smootheRotationTime = m_rotationOffsetSmoothTimeGround;
    GetTransform().SetPositionAndRotation(m_position, m_rotation);
}

// Each call advances the smoothing by one frame's time, so an extra call in a frame moves the
// camera further along.
engine::Vector3 TqCinematicViewpointChallenge::GetPosition()
{
    // At a multiplier of 0.5 a full circle takes 2 pi / 0.5, about 12.6 seconds. With an offset of
    // (3, 2, 5), angle 0 gives (0, 2, 5) and a quarter turn gives (3, 2, 0).
    const float angle = engine::Time::GameTime() * m_spinTimeMultiplier;
    const engine::Vector3 orbit(std::sin(angle) * m_positionOffset.x, m_positionOffset.y,
                                std::cos(angle) * m_positionOffset.z);
    m_smoothTargetPosition = engine::Vector3::SmoothDamp(m_smoothTargetPosition, GetLookTargetPoint() + orbit,
                                                         m_smoothTargetPositionVelocity, m_positionOffsetSmoothTime,
                                                         engine::Time::DeltaTime());
    m_position = m_smoothTargetPosition;
    return m_position;
}

engine::Quaternion TqCinematicViewpointChallenge::GetRotation()
{
    m_smootheRotationTime = engine::Mathf::SmoothDamp(m_smootheRotationTime, m_rotationOffsetSmoothTimeGround,
                                                      m_smootheRotationTimeVelocity, groundAirSmoothTransitionTime,
                                                      engine::Time::DeltaTime());
    // Aims from where the object really is, not from the smoothed m_position it is still
    // travelling to.
    const engine::Quaternion look =
        engine::Quaternion::LookRotation(GetLookTargetPoint() - GetTransform().GetPosition());
    // The weight is the smoothing time multiplied by the fixed step: a time of 1 and a step of
    // 0.02 close a fiftieth of the gap per call.
    m_smoothTargetRotation =
        engine::Quaternion::Slerp(m_smoothTargetRotation, look, m_smootheRotationTime * engine::Time::FixedDeltaTime());
    m_rotation = look;
    return m_rotation;
}

// Without a pawn this is the camera's own position, which would leave GetRotation a zero look
// direction; the target check in UpdateViewInfo keeps that from happening.
engine::Vector3 TqCinematicViewpointChallenge::GetLookTargetPoint() const
{
    const TqPawn* pawn = TargetPawn.Get();
    return pawn ? pawn->ReplicatedPosition() : GetTransform().GetPosition();
}

} // namespace TqGameplay
