/*
 * Steers a physical camera body after the rider. Activation snaps the smoothed state to the rider,
 * and from then on UpdateViewInfo computes a smoothed goal pose and gives the body a velocity
 * toward it. GetPosition has to run before GetRotation, which looks from the m_position just
 * written. The view handed back is the body's real pose, not the goal. Contact, a wall in between
 * or an unsuitable game mode leads to TryEmergencyExit, which moves the viewers on.
 */
#include "presentation/SnowboardOffsetPawnViewpoint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "framework/TqWorldInfo.h"
#include "presentation/CameraSmoothing.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"

#include <vector>

ENGINE_REGISTER_CLASS(SnowboardOffsetPawnViewpoint);

namespace
{
using engine::Quaternion;
using engine::Vector3;

// The probe is a swept sphere, so a wall edge within 0.1 of the line to the camera already counts
// as blocking.
constexpr float WALL_PROBE_RADIUS = 0.1f;
} // namespace

// The function static is built on the first call and shared afterwards. The running smoothing
// state is not among the fields.
const engine::ClassInfo& SnowboardOffsetPawnViewpoint::StaticClass()
{
    using Self = SnowboardOffsetPawnViewpoint;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, TqPawnViewpoint>("SnowboardOffsetPawnViewpoint")
            .Field("m_howMuchAirTimeBeforeItIsAir", &Self::m_howMuchAirTimeBeforeItIsAir)
            .Field("m_positionOffsetSmoothTime", &Self::m_positionOffsetSmoothTime)
            .Field("positionVelocityMultiplicator", &Self::positionVelocityMultiplicator)
            .Field("m_positionOffset", &Self::m_positionOffset)
            .Field("m_rotationOffsetSmoothTimeGround", &Self::m_rotationOffsetSmoothTimeGround)
            .Field("m_rotationOffsetSmoothTimeAir", &Self::m_rotationOffsetSmoothTimeAir)
            .Field("rotationVelocityMultiplicator", &Self::rotationVelocityMultiplicator)
            .Field("m_rotationOffset", &Self::m_rotationOffset)
            .Field("groundAirSmoothTransitionTime", &Self::groundAirSmoothTransitionTime)
            .Field("m_rotationVelocityMaxOffset", &Self::m_rotationVelocityMaxOffset)
            .Field("targetVelocityMultiplier", &Self::targetVelocityMultiplier)
            .Field("minVelocity", &Self::minVelocity)
            .Field("enabledGameModes", &Self::enabledGameModes)
            .Build();
    return info;
}

// Like the chase camera, the body meets only the solid level. While nobody views it, it
// rests as a kinematic body, which costs the physics nothing.
void SnowboardOffsetPawnViewpoint::Awake()
{
    const int own = GetSceneObject().GetLayer();
    for (int layer = 0; layer < 32; ++layer)
    {
        // True means ignore, so a layer whose bit is clear is ignored. A mask of 5 (bits 0 and 2)
        // would leave layers 0 and 2 colliding and drop the other 30. The setting belongs to the
        // layer pair, so it covers everything on this object's layer.
        engine::Physics::IgnoreLayerCollision(own, layer,
                                              (Snowboard3rdPersonViewpoint::SOLID_LEVEL_MASK & (1 << layer)) == 0);
    }
    SetBodyDriven(false);
}

void SnowboardOffsetPawnViewpoint::OnBecomeInactive()
{
    SetBodyDriven(false);
}

// The velocity set in UpdateViewInfo moves the body only while it is not kinematic.
void SnowboardOffsetPawnViewpoint::SetBodyDriven(bool aDriven)
{
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
    {
        body->SetIsKinematic(!aDriven);
    }
}

SnowboardPawn* SnowboardOffsetPawnViewpoint::TargetSnowboardPawn() const
{
    return dynamic_cast<SnowboardPawn*>(TargetPawn());
}

Vector3 SnowboardOffsetPawnViewpoint::RiderVelocity() const
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    // Zero without a rider or body, which leaves the smoothing formulas at their base values.
    return rider && rider->Body() ? rider->Body()->GetVelocity() : Vector3::Zero();
}

bool SnowboardOffsetPawnViewpoint::IsGrounded() const
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    // A hop shorter than the threshold still counts as ground: at the default 0.5, an air time of
    // 0.3 changes nothing. Without a rider the answer is false, so the air values apply.
    return rider && rider->AirTime() < m_howMuchAirTimeBeforeItIsAir;
}

Vector3 SnowboardOffsetPawnViewpoint::GetLookTargetPoint() const
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    if (!rider)
    {
        return GetTransform().GetPosition();
    }
    Vector3 lead;
    if (m_rotationVelocityMaxOffset != 0.0f)
    {
        // The clamp comes before the height is dropped, so steep motion gives a shorter lead. With
        // a limit of 2.5, a velocity of (3, 4, 0) becomes (1.5, 2, 0) and then a lead of (1.5, 0,
        // 0).
        lead = Vector3::ClampMagnitude(RiderVelocity(), m_rotationVelocityMaxOffset);
        lead.y = 0.0f;
    }
    return (IsGrounded() ? rider->GetMeshCenter() : rider->GetSmoothedCenterOfMass()) + lead;
}

Vector3 SnowboardOffsetPawnViewpoint::GetPosition()
{
    // A positive multiplier makes the camera lag more at speed: base 1.0, multiplier 0.1 and speed
    // 20 give a smooth time of 3.0.
    const float smoothTime = m_positionOffsetSmoothTime + RiderVelocity().Magnitude() * positionVelocityMultiplicator;
    // Each call advances the smoothing by one DeltaTime, so call this once a frame.
    m_smoothTargetPosition =
        CameraSmoothing::SmoothDamp(m_smoothTargetPosition, GetLookTargetPoint() + m_positionOffset,
                                    m_smoothTargetPositionVelocity, smoothTime, engine::Time::DeltaTime());
    m_position = m_smoothTargetPosition;
    return m_position;
}

// Turns at a rate of the fixed step, whatever the frame time.
Quaternion SnowboardOffsetPawnViewpoint::GetRotation()
{
    // These values act as turn rates, not times: a larger one turns the camera faster. The damping
    // below keeps the rate from jumping at take-off and landing.
    const float rate = IsGrounded() ? m_rotationOffsetSmoothTimeGround : m_rotationOffsetSmoothTimeAir;
    m_smootheRotationTime = CameraSmoothing::SmoothDamp(m_smootheRotationTime, rate, m_smootheRotationTimeVelocity,
                                                        groundAirSmoothTransitionTime, engine::Time::DeltaTime());
    const Quaternion look = CameraSmoothing::LookOr(GetLookTargetPoint() - m_position, m_smoothTargetRotation);
    // This is the share of the remaining angle covered per call: a fixed step of 0.02 and a rate
    // of 1.0 turn it by 2 percent.
    const float turn = engine::Time::FixedDeltaTime() *
                       (m_smootheRotationTime + RiderVelocity().Magnitude() * rotationVelocityMultiplicator);
    m_smoothTargetRotation = Quaternion::Slerp(m_smoothTargetRotation, look, turn);
    // The offset goes into the result only. Stored in m_smoothTargetRotation, it would be added
    // again on every call.
    m_rotation = Quaternion::Euler(m_smoothTargetRotation.EulerAngles() + m_rotationOffset);
    return m_rotation;
}

Tq_GameplayFramework::TqCameraViewpointInfo SnowboardOffsetPawnViewpoint::UpdateViewInfo()
{
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    engine::Transform& transform = GetTransform();
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
    {
        // A gain on the gap, with minVelocity as its floor. At the default 0.75, speed 20 gives
        // gain 15, so a gap of 0.2 closes at 3 per second; speed 1 gives 0.75, raised to 1.0.
        const float gain = std::max(minVelocity, RiderVelocity().Magnitude() * targetVelocityMultiplier);
        body->SetVelocity((position - transform.GetPosition()) * gain);
        body->MoveRotation(rotation);
    }
    return Tq_GameplayFramework::TqCameraViewpointInfo(transform.GetPosition(), transform.GetRotation(),
                                                       baseFieldOfView);
}

void SnowboardOffsetPawnViewpoint::ResetSmoothData()
{
    const Vector3 target = GetLookTargetPoint();
    m_smoothTargetPosition = target + m_positionOffset;
    m_position = m_smoothTargetPosition;
    m_smoothTargetPositionVelocity = Vector3::Zero();
    // The goal is the target plus the offset, so the view looks along the reversed offset: (0, 3,
    // -6) looks along (0, -3, 6).
    m_smoothTargetRotation = CameraSmoothing::LookOr(target - m_position, Quaternion::Identity());
    m_rotation = Quaternion::Euler(m_smoothTargetRotation.EulerAngles() + m_rotationOffset);
    m_smootheRotationTime = IsGrounded() ? m_rotationOffsetSmoothTimeGround : m_rotationOffsetSmoothTimeAir;
    // Places the camera directly, without a sweep, so callers test IsBehindWall afterwards.
    GetTransform().SetPositionAndRotation(m_position, m_rotation);
}

bool SnowboardOffsetPawnViewpoint::IsBehindWall() const
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    if (!rider)
    {
        return false;
    }
    const Vector3 toCamera = GetTransform().GetPosition() - rider->GetSmoothedCenterOfMass();
    const float distance = toCamera.Magnitude();
    // The distance test also guards the division that makes the direction.
    return distance > 0.0f &&
           engine::Physics::SphereCast(rider->GetMeshCenter(), WALL_PROBE_RADIUS, toCamera / distance, distance,
                                       Snowboard3rdPersonViewpoint::SOLID_LEVEL_MASK);
}

bool SnowboardOffsetPawnViewpoint::IsAvailableForGameMode() const
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const auto* game = world ? dynamic_cast<const SnowboardGame*>(world->ActiveGame()) : nullptr;
    const int mode = game ? static_cast<int>(game->gameMode) : -1;
    // The range test keeps the shift valid and turns the -1 for no game into false. Mode 3 tests
    // bit value 8, which the default 7 lacks.
    return mode >= 0 && mode < 32 && (enabledGameModes & (1 << mode)) != 0;
}

bool SnowboardOffsetPawnViewpoint::CanBecomeActive()
{
    // Asking already moves the camera, because IsBehindWall measures from the transform. The game
    // mode is checked only in OnBecomeActive.
    ResetSmoothData();
    return !IsBehindWall();
}

Tq_GameplayFramework::TqCameraViewpointInfo SnowboardOffsetPawnViewpoint::OnBecomeActive()
{
    SetBodyDriven(true);
    ResetSmoothData();
    if (!IsAvailableForGameMode() || IsBehindWall())
    {
        TryEmergencyExit();
    }
    return UpdateViewInfo();
}

void SnowboardOffsetPawnViewpoint::TryEmergencyExit()
{
    // Works on a copy, since switching a manager to another viewpoint can change viewers during
    // the loop.
    const std::vector<engine::Ref<Tq_GameplayFramework::TqCameraManager>> current = viewers;
    for (const engine::Ref<Tq_GameplayFramework::TqCameraManager>& viewer : current)
    {
        if (Tq_GameplayFramework::TqCameraManager* manager = viewer.Get())
        {
            manager->GoToNextViewpoint();
        }
    }
}

void SnowboardOffsetPawnViewpoint::OnCollisionEnter(const engine::Collision&)
{
    TryEmergencyExit();
}

void SnowboardOffsetPawnViewpoint::OnCollisionStay(const engine::Collision&)
{
    // Enter is reported once per contact; this repeats the attempt for as long as the touch lasts.
    TryEmergencyExit();
}
