// The chase camera's ideal direction per mode and its field of view.
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "presentation/CameraSmoothing.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rules/SnowboardFinishTrigger.h"
#include "rules/SnowboardSpeedBoostMultiplier.h"

#include <string>

namespace
{
using engine::Mathf;
using engine::Vector3;

constexpr float RADIANS_PER_DEGREE = 0.017453292f;
constexpr float HALFPIPE_DROP_DOT = 0.75f;
constexpr float HALFPIPE_LIFT = 0.7f;
constexpr float MIN_FOV = 1.0f;
constexpr float MAX_FOV = 179.0f;

Vector3 Flat(Vector3 aVector)
{
    return Vector3(aVector.x, 0.0f, aVector.z).Normalized();
}
} // namespace

// The camera sits behind the travel heading, its elevation limited by a slowly moving
// limit: steeper above a rider going downhill than below one climbing.
Vector3 Snowboard3rdPersonViewpoint::GetIdealFollowCamOffsetDirection()
{
    return LimitedFollowDirection(RiderBackHeading().Normalized(), followDistance);
}

// As the follow direction, from a heading shifted down: closer and lower.
Vector3 Snowboard3rdPersonViewpoint::GetIdealFollowBoostCamOffsetDirection()
{
    return LimitedFollowDirection(BoostHeading(), boostFollowDistance);
}

Vector3 Snowboard3rdPersonViewpoint::BoostHeading()
{
    return RiderBackHeading().Normalized() + Vector3(0.0f, boostYOffset, 0.0f);
}

// The follow modes' direction costs a rotation the second pass of a frame does not use;
// the other modes are rare enough to be asked in full.
void Snowboard3rdPersonViewpoint::AdvanceIdealOffsetSmoothing()
{
    switch (activeCameraMode)
    {
        case Mode::Follow:
        case Mode::LoopEnd:
            AdvanceFollowLimit(RiderBackHeading().Normalized(), followDistance);
            return;
        case Mode::FollowBoost:
            AdvanceFollowLimit(BoostHeading(), boostFollowDistance);
            return;
        default:
            GetIdealOffsetDirection();
            return;
    }
}

// Against the rider's dragged velocity, or behind its board when it has none.
Vector3 Snowboard3rdPersonViewpoint::RiderBackHeading()
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    const Vector3 heading = -rider->draggedVelocityVector;
    return heading == Vector3::Zero() ? -rider->GetTransform().Forward() : heading;
}

void Snowboard3rdPersonViewpoint::AdvanceFollowLimit(Vector3 aHeading, float aFollowDistance)
{
    const float target = aHeading.y > 0.0f ? cameraAngleDownLimit : cameraAngleUpLimit;
    realAngleLimit = CameraSmoothing::SmoothDamp(realAngleLimit, target, realAngleLimitVel, cameraAngleSmoothTime,
                                                 engine::Time::DeltaTime());
    currentFollowDistance = aFollowDistance;
}

Vector3 Snowboard3rdPersonViewpoint::LimitedFollowDirection(Vector3 aHeading, float aFollowDistance)
{
    SnowboardPawn* rider = TargetSnowboardPawn();
    const Vector3 flat = Flat(aHeading);
    AdvanceFollowLimit(aHeading, aFollowDistance);
    const Vector3 result =
        Vector3::RotateTowards(flat, aHeading, realAngleLimit * RADIANS_PER_DEGREE, 0.0f).Normalized();
    const Vector3 velocity = rider->Body() ? rider->Body()->GetVelocity() : Vector3::Zero();
    if (rider->OnHalfpipeRecently() && Vector3::Dot(Vector3::Down(), velocity.Normalized()) >= HALFPIPE_DROP_DOT)
    {
        return result + Vector3(0.0f, HALFPIPE_LIFT, 0.0f);
    }
    return result;
}

// Along the pipe's axis, behind the rider's motion along it.
Vector3 Snowboard3rdPersonViewpoint::GetIdealHalfpipeOffsetDirection()
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    const SnowboardPhysicsComponent* physics = rider->PhysicsComponent();
    const Vector3 normal = physics ? physics->GetHalfpipeGuideNormal() : Vector3::Zero();
    Vector3 along = Vector3::Cross(normal, Vector3::Up());
    const Vector3 velocity = rider->Body() ? rider->Body()->GetVelocity() : Vector3::Zero();
    if (Vector3::Dot(along, velocity) > 0.0f)
    {
        along = -along;
    }
    return along.Normalized();
}

Vector3 Snowboard3rdPersonViewpoint::GetIdealHalfpipeFallingOffsetDirection()
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    const Vector3 velocity = rider->Body() ? rider->Body()->GetVelocity() : Vector3::Zero();
    return -velocity.Normalized();
}

// To the side the camera already looks from, with the origin drifting to the side of the
// finish line the camera came from.
Vector3 Snowboard3rdPersonViewpoint::GetIdealEndgameBrakeOffsetDirection()
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    const engine::Camera* main = engine::Camera::Main();
    const engine::Transform& view = main ? main->GetTransform() : GetTransform();
    if (const SnowboardFinishTrigger* finish = SnowboardFinishTrigger::GetInstance(); finish && !isPositionDetermined)
    {
        const engine::Transform& line = finish->GetTransform();
        const Vector3 toCamera = (view.GetPosition() - line.GetPosition()).Normalized();
        triggerDot = Vector3::Dot(Vector3(toCamera.x, 0.0f, toCamera.z), line.Right());
        engine::Log::Info("Snowboard3rdPersonViewpoint: finish side " + std::to_string(triggerDot));
        isPositionDetermined = true;
    }
    const Vector3 right = rider->GetTransform().Right();
    const float side = Vector3::Dot(right, view.Forward());
    const Vector3 sideVector = side >= 0.0f ? -right : right;
    const float t = endGameCameraSmooth * engine::Time::DeltaTime();
    if (side >= 0.0f)
    {
        isBackward = false;
        const float z = triggerDot < 0.0f ? endGameOriginZOffset : -endGameOriginZOffset;
        originOffset = Vector3::Lerp(originOffset, Vector3(endGameOriginXOffset, endGameOriginYOffset, z), t);
        lookTargetOffset = Vector3::Lerp(lookTargetOffset,
                                         Vector3(lookTargetOffset.x, endGameLookTargetYOffset, lookTargetOffset.z), t);
    }
    else
    {
        isBackward = true;
        originOffset = Vector3::Lerp(
            originOffset, Vector3(endGameStopOriginXOffset, endGameStopOriginYOffset, endGameStopOriginZOffset), t);
        lookTargetOffset = Vector3::Lerp(
            lookTargetOffset,
            Vector3(endGameStopLookTargetXOffset, endGameStopLookTargetYOffset, endGameStopLookTargetZOffset), t);
    }
    currentFollowDistance = endGameFollowDistance;
    return Flat(sideVector);
}

// At the standing rider's right, looking at it.
Vector3 Snowboard3rdPersonViewpoint::GetIdealEndgameStopOffsetDirection()
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    if (!isBackward)
    {
        originOffset = Vector3(endGameStopOriginXOffset, endGameStopOriginYOffset, endGameStopOriginZOffset);
        lookTargetOffset = Vector3::Lerp(
            lookTargetOffset,
            Vector3(endGameStopLookTargetXOffset, endGameStopLookTargetYOffset, endGameStopLookTargetZOffset),
            endGameStopCameraSmooth * engine::Time::DeltaTime());
    }
    currentFollowDistance = endGameStopFollowDistance;
    return Flat(rider->GetTransform().Right());
}

// Wider with speed (quadratic, more under a boost), narrower in a loop; outside the loop
// modes it moves by a limited step per frame.
float Snowboard3rdPersonViewpoint::GetFOV()
{
    const float t = activeCameraModeTime / loopStateTransitionTime;
    if (activeCameraMode == Mode::LoopEnd)
    {
        return Mathf::Clamp(Mathf::Lerp(loopStateFOV, baseFieldOfView, t), MIN_FOV, MAX_FOV);
    }
    if (activeCameraMode == Mode::Loop)
    {
        return Mathf::Clamp(Mathf::Lerp(baseFieldOfView, loopStateFOV, t), MIN_FOV, MAX_FOV);
    }
    const SnowboardPawn* rider = TargetSnowboardPawn();
    const float speedSquared = rider && rider->Body() ? rider->Body()->GetVelocity().SqrMagnitude() : 0.0f;
    if (const SnowboardSpeedBoostMultiplier* boost = ActiveBoost())
    {
        const float blend =
            Mathf::Clamp01(speedSquared * boost->SpeedBoostMultiplier() / (maxFOVBoostVelocity * maxFOVBoostVelocity));
        const float target =
            Mathf::Clamp(Mathf::Lerp(baseFieldOfView, baseFieldOfView + maxFOVBoostOffset, blend), MIN_FOV, MAX_FOV);
        return lastFOV + Mathf::Clamp(target - lastFOV, -maxFOVBoostDelta, maxFOVBoostDelta);
    }
    const float blend = Mathf::Clamp01(speedSquared / (maxFOVVelocity * maxFOVVelocity));
    const float target =
        Mathf::Clamp(Mathf::Lerp(baseFieldOfView, baseFieldOfView + maxFOVOffset, blend), MIN_FOV, MAX_FOV);
    return lastFOV + Mathf::Clamp(target - lastFOV, -maxFOVDelta, maxFOVDelta);
}
