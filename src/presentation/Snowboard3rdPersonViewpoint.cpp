/*
 * Places a chase camera behind a snowboard rider and works out its field of view. UpdateViewInfo
 * drives a frame: it picks the camera mode, advances the mode's clock, lets one of three placement
 * routines move the transform and returns the resulting pose. Collision callbacks record the time
 * of contact, which makes the following placement steer by velocity for a while. GetPosition,
 * GetOrigin and GetOffsetDirection advance smoothing state whenever they are called, so an extra
 * call changes the camera's motion. They also expect a rider, which their callers check first.
 */
#include "presentation/Snowboard3rdPersonViewpoint.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqHUD.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "presentation/CameraSmoothing.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rules/SnowboardRunHUD.h"
#include "rules/SnowboardRunScoringHUD.h"
#include "rules/SnowboardScoringComponent.h"
#include "rules/SnowboardSpeedBoostMultiplier.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

ENGINE_REGISTER_CLASS(Snowboard3rdPersonViewpoint);

namespace
{
using engine::Quaternion;
using engine::Vector3;
using Mode = Snowboard3rdPersonViewpoint::Mode;
using Tq_GameplayFramework::TqCameraViewpointInfo;
using Tq_GameplayFramework::TqPlayerState;

// A dot product above 0.5 with the vertical means the rider's forward axis lies within 60 degrees
// of straight up or straight down.
constexpr float HALFPIPE_UPRIGHT_DOT = 0.5f;
constexpr float HALFPIPE_RISE_SPEED = 5.0f;
constexpr float HALFPIPE_FALL_SPEED = -2.5f;
constexpr float STANDING_SPEED = 0.01f;
// A squared distance, equal to a move of about 0.003 units.
constexpr float UNMOVED_SQR_DISTANCE = 0.00001f;
// Surfaces whose normal is within about 32 degrees of straight up count as floor.
constexpr float FLOOR_NORMAL_DOT = 0.85f;
// At or below this value the surface faces the camera to within about 41 degrees of head-on.
constexpr float FACING_WALL_DOT = -0.75f;
constexpr float FIRST_VIEW_PROBE_RADIUS = 0.1f;
constexpr float FIRST_VIEW_WALL_GAP = 0.5f;

bool IsFollowing(Mode aMode)
{
    return aMode == Mode::Follow || aMode == Mode::FollowBoost;
}
} // namespace

const engine::ClassInfo& Snowboard3rdPersonViewpoint::StaticClass()
{
    using Self = Snowboard3rdPersonViewpoint;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, TqPawnViewpoint>("Snowboard3rdPersonViewpoint")
            .Field("originOffset", &Self::originOffset)
            .Field("originWorldYOffset", &Self::originWorldYOffset)
            .Field("airOriginWorldYOffset", &Self::airOriginWorldYOffset)
            .Field("maxAirLerpTime", &Self::maxAirLerpTime)
            .Field("followDistance", &Self::followDistance)
            .Field("firstTimeActiveOffsetMultiplicator", &Self::firstTimeActiveOffsetMultiplicator)
            .Field("airFollowDistance", &Self::airFollowDistance)
            .Field("rotationSmoothing", &Self::rotationSmoothing)
            .Field("lookTargetOffset", &Self::lookTargetOffset)
            .Field("lookTargetWorldYOffset", &Self::lookTargetWorldYOffset)
            .Field("targetVelocityMultiplier", &Self::targetVelocityMultiplier)
            .Field("targetVelocityAdditionMultiplier", &Self::targetVelocityAdditionMultiplier)
            .Field("minVelocity", &Self::minVelocity)
            .Field("m_smoothCollisionNormalMultiplicator", &Self::m_smoothCollisionNormalMultiplicator)
            .Field("m_smoothCollisionOffsetTime", &Self::m_smoothCollisionOffsetTime)
            .Field("m_smoothCollisionRadius", &Self::m_smoothCollisionRadius)
            .Field("m_smoothCollisionTargetVelocityMultiplicator", &Self::m_smoothCollisionTargetVelocityMultiplicator)
            .Field("collisionToNoCollisionSmoothTime", &Self::collisionToNoCollisionSmoothTime)
            .Field("loopStateTransitionTime", &Self::loopStateTransitionTime)
            .Field("loopStateFOV", &Self::loopStateFOV)
            .Field("collisionErrorMagnitudeReset", &Self::collisionErrorMagnitudeReset)
            .Field("collisionTimeToBecomeActive", &Self::collisionTimeToBecomeActive)
            .Field("halfpipeTimeDelayToConsiderCollision", &Self::halfpipeTimeDelayToConsiderCollision)
            .Field("m_smoothCollisionRaycastOffset", &Self::m_smoothCollisionRaycastOffset)
            .Field("depthIntensityMultiplier", &Self::depthIntensityMultiplier)
            .Field("cameraAngleUpLimit", &Self::cameraAngleUpLimit)
            .Field("cameraAngleDownLimit", &Self::cameraAngleDownLimit)
            .Field("cameraAngleSmoothTime", &Self::cameraAngleSmoothTime)
            .Field("maxFOVOffset", &Self::maxFOVOffset)
            .Field("maxFOVVelocity", &Self::maxFOVVelocity)
            .Field("maxFOVDelta", &Self::maxFOVDelta)
            .Field("endGameFollowDistance", &Self::endGameFollowDistance)
            .Field("endGameOriginYOffset", &Self::endGameOriginYOffset)
            .Field("endGameOriginXOffset", &Self::endGameOriginXOffset)
            .Field("endGameOriginZOffset", &Self::endGameOriginZOffset)
            .Field("endGameLookTargetYOffset", &Self::endGameLookTargetYOffset)
            .Field("endGameCameraSmooth", &Self::endGameCameraSmooth)
            .Field("endGameStopFollowDistance", &Self::endGameStopFollowDistance)
            .Field("endGameStopOriginYOffset", &Self::endGameStopOriginYOffset)
            .Field("endGameStopOriginXOffset", &Self::endGameStopOriginXOffset)
            .Field("endGameStopOriginZOffset", &Self::endGameStopOriginZOffset)
            .Field("endGameStopLookTargetYOffset", &Self::endGameStopLookTargetYOffset)
            .Field("endGameStopLookTargetXOffset", &Self::endGameStopLookTargetXOffset)
            .Field("endGameStopLookTargetZOffset", &Self::endGameStopLookTargetZOffset)
            .Field("endGameStopCameraSmooth", &Self::endGameStopCameraSmooth)
            .Field("maxFOVBoostVelocity", &Self::maxFOVBoostVelocity)
            .Field("maxFOVBoostOffset", &Self::maxFOVBoostOffset)
            .Field("maxFOVBoostDelta", &Self::maxFOVBoostDelta)
            .Field("boostYOffset", &Self::boostYOffset)
            .Field("boostFollowDistance", &Self::boostFollowDistance)
            .NonSerialized("currentFollowDistance", &Self::currentFollowDistance)
            .NonSerialized("realAngleLimit", &Self::realAngleLimit)
            .NonSerialized("isPositionDetermined", &Self::isPositionDetermined)
            .NonSerialized("triggerDot", &Self::triggerDot)
            .NonSerialized("isBackward", &Self::isBackward)
            .NonSerialized("previousOffsetDirection", &Self::previousOffsetDirection)
            .NonSerialized("realOriginWorldYOffset", &Self::realOriginWorldYOffset)
            .NonSerialized("realOriginWorldYOffsetVel", &Self::realOriginWorldYOffsetVel)
            .NonSerialized("realFollowDistance", &Self::realFollowDistance)
            .NonSerialized("realFollowDistanceVel", &Self::realFollowDistanceVel)
            .NonSerialized("realAngleLimitVel", &Self::realAngleLimitVel)
            .NonSerialized("m_smoothCollisionOffset", &Self::m_smoothCollisionOffset)
            .NonSerialized("m_smoothCollisionOffsetVelocity", &Self::m_smoothCollisionOffsetVelocity)
            .NonSerialized("m_lastCollisionErrorOffset", &Self::m_lastCollisionErrorOffset)
            .NonSerialized("m_lastCollisionErrorOffsetVelocity", &Self::m_lastCollisionErrorOffsetVelocity)
            .Build();
    return info;
}

// The camera's body meets only the solid level, never the rider, triggers or markers.
void Snowboard3rdPersonViewpoint::Awake()
{
    const int own = GetSceneObject().GetLayer();
    for (int layer = 0; layer < 32; ++layer)
    {
        // The setting is made between layers, not objects, so it holds for everything that shares
        // the camera's layer.
        engine::Physics::IgnoreLayerCollision(own, layer, (SOLID_LEVEL_MASK & (1 << layer)) == 0);
    }
}

// The placement asks for the rider a dozen times a frame.
SnowboardPawn* Snowboard3rdPersonViewpoint::TargetSnowboardPawn() const
{
    return m_targetCast(TargetPawn());
}

engine::Rigidbody* Snowboard3rdPersonViewpoint::Body() const
{
    return GetComponent<engine::Rigidbody>();
}

Vector3 Snowboard3rdPersonViewpoint::RiderVelocity() const
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    const engine::Rigidbody* body = rider ? rider->Body() : nullptr;
    // Zero also stands for a missing rider or body, so callers can use the result without a check
    // of their own.
    return body ? body->GetVelocity() : Vector3::Zero();
}

// The way from the rider to its boost goes through the HUD's searches: the scoring
// component, which lives as long as the rider, is found once and kept as a handle.
const SnowboardSpeedBoostMultiplier* Snowboard3rdPersonViewpoint::ActiveBoost() const
{
    if (!m_boostOwner.Get())
    {
        const SnowboardPawn* rider = TargetSnowboardPawn();
        const Tq_GameplayFramework::TqController* controller = rider ? rider->Controller() : nullptr;
        const auto* hud = controller ? dynamic_cast<const SnowboardRunHUD*>(controller->HUD()) : nullptr;
        const SnowboardRunScoringHUD* display = hud ? hud->ScoringHUD() : nullptr;
        // If a link in the chain is missing the handle stays empty, and the next call searches
        // again.
        m_boostOwner = display ? display->Scoring() : nullptr;
    }
    const SnowboardScoringComponent* scoring = m_boostOwner.Get();
    const SnowboardSpeedBoostMultiplier* boost = scoring ? &scoring->SpeedBoostMultiplier() : nullptr;
    // Null means that no boost is running as well as that no scoring component was found.
    return boost && boost->IsBoosting() ? boost : nullptr;
}

bool Snowboard3rdPersonViewpoint::IsReplay() const
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    return game && game->IsReplay();
}

bool Snowboard3rdPersonViewpoint::IsColliding() const
{
    // Stays true for a while after the last contact. With a contact at 10.0 and a time of 0.2 it
    // holds until 10.2, which bridges short gaps between contacts.
    return engine::Time::GameTime() <= m_lastCollisionTime + collisionTimeToBecomeActive;
}

bool Snowboard3rdPersonViewpoint::IsInHalfpipe() const
{
    return engine::Time::GameTime() <= m_lastHalfpipeAirTime + halfpipeTimeDelayToConsiderCollision;
}

void Snowboard3rdPersonViewpoint::TransitionToCameraMode(Mode aCameraMode)
{
    // UpdateCamMode asks for the current mode again in many frames. Without this return the mode's
    // clock would be set back to zero each time and timed blends would not progress.
    if (aCameraMode == activeCameraMode)
    {
        return;
    }
    activeCameraModeTime = 0.0f;
    activeCameraMode = aCameraMode;
}

// A state machine that makes at most one transition per call. The order of the tests is their
// priority, and several branches return even without a transition, which keeps the later tests
// from ending that mode early.
void Snowboard3rdPersonViewpoint::UpdateCamMode()
{
    SnowboardPawn* rider = TargetSnowboardPawn();
    if (!rider)
    {
        return;
    }
    const SnowboardPhysicsComponent* physics = rider->PhysicsComponent();
    const bool replay = IsReplay();
    const bool onLoop = physics && physics->OnLoop();
    const Tq_GameplayFramework::TqController* controller = rider->Controller();
    const TqPlayerState* state = controller ? controller->PlayerState() : nullptr;
    const bool finished = state && state->PlayerFinishState() != TqPlayerState::eFinishState::NONE;
    const Vector3 velocity = RiderVelocity();
    const float speed = velocity.Magnitude();
    const bool grounded = rider->PawnMode() == eSnowboardPawnMode::OnGround;
    // Chooses between the two following modes by whether a boost is running right now.
    const auto followChoice = [this] { TransitionToCameraMode(ActiveBoost() ? Mode::FollowBoost : Mode::Follow); };
    // The tests below work on the mode the frame began with.
    const Mode mode = activeCameraMode;

    if (mode != Mode::Loop && onLoop && !replay)
    {
        TransitionToCameraMode(Mode::Loop);
        return;
    }
    if (mode == Mode::Loop)
    {
        if (!onLoop && !replay)
        {
            TransitionToCameraMode(Mode::LoopEnd);
        }
        // Returns while the rider is still on the loop, so neither landing nor finishing the run
        // can break off the loop view.
        return;
    }
    if (mode == Mode::LoopEnd && !replay)
    {
        // With a transition time of 0.5 the ratio reaches 1 after half a second. The way out is
        // through Follow; a running boost is picked up by the next call.
        if (activeCameraModeTime / loopStateTransitionTime >= 1.0f)
        {
            TransitionToCameraMode(Mode::Follow);
        }
        return;
    }
    if (IsFollowing(mode) && rider->InAirFromHalfpipe())
    {
        const Vector3 forward = rider->GetTransform().Forward();
        // A jump from the halfpipe changes the view only if the rider points steeply up or down
        // and is rising fast. A lower hop keeps the following view, and the return below holds it
        // there until the jump is over.
        if (std::abs(Vector3::Dot(forward, Vector3::Up())) > HALFPIPE_UPRIGHT_DOT && velocity.y > HALFPIPE_RISE_SPEED)
        {
            TransitionToCameraMode(Mode::Halfpipe);
        }
        return;
    }
    if (mode == Mode::HalfpipeFalling && grounded)
    {
        followChoice();
        return;
    }
    if (mode == Mode::Halfpipe)
    {
        // The limits for entering and leaving lie apart, so the view does not flicker at the top
        // of a jump. Entered at a rise of 6, it holds through 0 and turns to HalfpipeFalling at
        // -3. From there only a landing leads back to following, unless a loop begins.
        if (velocity.y < HALFPIPE_FALL_SPEED)
        {
            TransitionToCameraMode(Mode::HalfpipeFalling);
        }
        else if (grounded)
        {
            followChoice();
        }
        return;
    }
    const bool braking = mode == Mode::Follow || mode == Mode::Halfpipe || mode == Mode::HalfpipeFalling;
    // After the finish a rider who still moves gets the braking view. FollowBoost is accepted here
    // but not in the test for standing still below, so a boosted view does not jump straight to
    // EndgameStop.
    if ((braking || mode == Mode::FollowBoost) && finished && speed > STANDING_SPEED)
    {
        TransitionToCameraMode(Mode::EndgameBrake);
        return;
    }
    if ((braking || mode == Mode::EndgameBrake) && finished && speed <= STANDING_SPEED && !isBackward)
    {
        const engine::Camera* main = engine::Camera::Main();
        const Vector3 cameraForward = main ? main->GetTransform().Forward() : GetTransform().Forward();
        if (Vector3::Dot(rider->GetTransform().Right(), cameraForward) >= 0.0f)
        {
            GetIdealEndgameStopOffsetDirection();
        }
        TransitionToCameraMode(Mode::EndgameStop);
        return;
    }
    if (IsFollowing(mode))
    {
        // Repeated each frame that gets this far, so a boost that starts or ends swaps Follow and
        // FollowBoost.
        followChoice();
    }
}

TqCameraViewpointInfo Snowboard3rdPersonViewpoint::UpdateViewInfo()
{
    SnowboardPawn* rider = TargetSnowboardPawn();
    if (!rider)
    {
        // Without a rider the last known view is returned unchanged.
        return CurrentViewpointInfo;
    }
    // The mode has to be settled first, because the placement and the offset direction below
    // depend on it.
    UpdateCamMode();
    // While the game is paused the field of view keeps its last value.
    if (engine::Time::TimeScale() > 0.0f)
    {
        lastFOV = GetFOV();
    }
    if (rider->InAirFromHalfpipe())
    {
        m_lastHalfpipeAirTime = engine::Time::GameTime();
    }
    // Advanced after the mode was chosen, so a mode that began in this frame is placed with one
    // frame's time and not with zero.
    activeCameraModeTime += engine::Time::DeltaTime();
    engine::Rigidbody* body = Body();
    if (activeCameraMode == Mode::Loop)
    {
        PlaceInLoop(body);
    }
    else if (activeCameraMode == Mode::LoopEnd)
    {
        PlaceAfterLoop(body);
    }
    else
    {
        PlaceFollowing(body);
    }
    const engine::Transform& transform = GetTransform();
    return TqCameraViewpointInfo(transform.GetPosition(), transform.GetRotation(), lastFOV);
}

void Snowboard3rdPersonViewpoint::PlaceInLoop(engine::Rigidbody* aBody)
{
    if (aBody)
    {
        // The pose is written straight to the transform here, so the body must not be moved by
        // contacts or leftover velocity.
        aBody->SetIsKinematic(true);
    }
    const SnowboardPawn* rider = TargetSnowboardPawn();
    const SnowboardPhysicsComponent* physics = rider->PhysicsComponent();
    engine::Transform& transform = GetTransform();
    const Vector3 origin = physics ? physics->LoopOrigin() : transform.GetPosition();
    // The frame time serves as the share of the way, so at 60 frames a second the camera covers
    // about 1.7 percent of the remaining distance per frame and drifts gently towards the loop's
    // origin.
    const Vector3 position = Vector3::Lerp(transform.GetPosition(), origin, engine::Time::DeltaTime());
    const Quaternion look =
        CameraSmoothing::LookOr(rider->GetTransform().GetPosition() - position, transform.GetRotation());
    // The share grows with the time spent in the mode, so the camera turns slowly at first and
    // looks straight at the rider once the transition time has passed.
    const Quaternion rotation =
        Quaternion::Lerp(transform.GetRotation(), look, activeCameraModeTime / loopStateTransitionTime);
    transform.SetPositionAndRotation(position, rotation);
}

void Snowboard3rdPersonViewpoint::PlaceAfterLoop(engine::Rigidbody* aBody)
{
    if (aBody)
    {
        aBody->SetIsKinematic(true);
    }
    engine::Transform& transform = GetTransform();
    // The blend starts from the camera's present pose each frame, so a share of 0.5 covers half of
    // what is left. The mode is tested before its clock advances, so the last frame of LoopEnd is
    // placed with a share of 1 or more and meets the following view.
    const float t = activeCameraModeTime / loopStateTransitionTime;
    const Vector3 position = Vector3::Lerp(transform.GetPosition(), GetPosition(), t);
    const Quaternion rotation = Quaternion::Lerp(transform.GetRotation(), GetRotation(GetPosition()), t);
    transform.SetPositionAndRotation(position, rotation);
}

void Snowboard3rdPersonViewpoint::PlaceFollowing(engine::Rigidbody* aBody)
{
    if (aBody)
    {
        // Undoes the kinematic state set by the loop placements, so that contacts with the level
        // act on the camera again.
        aBody->SetIsKinematic(false);
    }
    // Evaluated once and reused, since a second call would advance the smoothing again.
    const Vector3 target = GetPosition();
    const Quaternion rotation = GetRotation(target);
    const Vector3 probe = GetSmoothCollisionOffset(target);
    engine::Transform& transform = GetTransform();
    Vector3 side = transform.Right();
    // The probe only decides between left and right; its full length is then applied along that
    // side, so walls push the camera sideways and not towards or away from the rider. With a right
    // axis of (-1, 0, 0) and a probe of (0.6, 0, 0.8) the dot product is -0.6, the side flips to
    // (1, 0, 0) and the wanted offset is (1, 0, 0).
    if (Vector3::Dot(probe, side) < 0.0f)
    {
        side = -side;
    }
    const float dt = engine::Time::DeltaTime();
    m_smoothCollisionOffset =
        CameraSmoothing::SmoothDamp(m_smoothCollisionOffset, side * probe.Magnitude(), m_smoothCollisionOffsetVelocity,
                                    m_smoothCollisionOffsetTime, dt);
    const Vector3 place = target + m_smoothCollisionOffset;
    // OnBecomeActive needs this place to work out how far a wall keeps the camera from it.
    lastTargetPlace = place;
    const Vector3 current = transform.GetPosition();
    const Vector3 riderVelocity = RiderVelocity();
    // During a contact the camera is steered by velocity, so the physics can hold it at the wall
    // instead of having it set inside. If it falls too far behind, the direct placement below
    // takes over.
    if (aBody && IsColliding() && (place - current).Magnitude() <= collisionErrorMagnitudeReset)
    {
        // The minimum keeps the camera closing in when the rider is slow. With a minimum of 2, a
        // speed of 10 and a multiplier of 0.5 the gain is 5, so a gap of 0.4 gives a speed of 2
        // before the rider's share is added.
        const float gain = std::max(minVelocity, riderVelocity.Magnitude() * targetVelocityMultiplier);
        aBody->SetVelocity((place - current) * gain + riderVelocity * targetVelocityAdditionMultiplier);
        aBody->MoveRotation(rotation);
        // Remembers the gap to the wanted place. When the contact ends, place plus this offset is
        // where the camera was, so it slides home from there without a jump.
        m_lastCollisionErrorOffset = current - place;
        return;
    }
    m_lastCollisionErrorOffset =
        CameraSmoothing::SmoothDamp(m_lastCollisionErrorOffset, Vector3::Zero(), m_lastCollisionErrorOffsetVelocity,
                                    collisionToNoCollisionSmoothTime, dt);
    const Vector3 placed = place + m_lastCollisionErrorOffset;
    if (aBody)
    {
        aBody->MovePosition(placed);
        aBody->MoveRotation(rotation);
    }
    // The body's move is not enough, because UpdateViewInfo reads the pose from the transform
    // right after this.
    transform.SetPositionAndRotation(placed, rotation);
}

Vector3 Snowboard3rdPersonViewpoint::GetOrigin()
{
    SnowboardPawn* rider = TargetSnowboardPawn();
    const float dt = engine::Time::DeltaTime();
    // The height offset eases towards its air value during a jump and back in half the time on the
    // ground. With a maxAirLerpTime of 1 that is a smoothing time of 1 going up and 0.5 after
    // landing.
    if (rider->AirTime() > 0.0f)
    {
        realOriginWorldYOffset = CameraSmoothing::SmoothDamp(realOriginWorldYOffset, airOriginWorldYOffset,
                                                             realOriginWorldYOffsetVel, maxAirLerpTime, dt);
    }
    else
    {
        realOriginWorldYOffset = CameraSmoothing::SmoothDamp(realOriginWorldYOffset, originWorldYOffset,
                                                             realOriginWorldYOffsetVel, maxAirLerpTime * 0.5f, dt);
    }
    // The first offset turns with the rider, while the height is added along the world's up axis,
    // so a flip does not swing that part below the rider.
    return rider->GetMeshCenter() + rider->GetTransform().GetRotation() * originOffset +
           Vector3::Up() * realOriginWorldYOffset;
}

Vector3 Snowboard3rdPersonViewpoint::GetIdealOffsetDirection()
{
    return GetModeOffsetDirection(activeCameraMode);
}

Vector3 Snowboard3rdPersonViewpoint::GetModeOffsetDirection(Mode aCameraMode)
{
    switch (aCameraMode)
    {
        case Mode::Follow:
        case Mode::LoopEnd:
            // LoopEnd shares the following direction because it blends into that view.
            return GetIdealFollowCamOffsetDirection();
        case Mode::Halfpipe:
            return GetIdealHalfpipeOffsetDirection();
        case Mode::HalfpipeFalling:
            return GetIdealHalfpipeFallingOffsetDirection();
        case Mode::EndgameBrake:
            return GetIdealEndgameBrakeOffsetDirection();
        case Mode::EndgameStop:
            return GetIdealEndgameStopOffsetDirection();
        case Mode::FollowBoost:
            return GetIdealFollowBoostCamOffsetDirection();
        case Mode::None:
        case Mode::Loop:
            break;
    }
    // None and Loop have no direction of their own; in Loop the place comes from the loop's
    // origin.
    return Vector3::Zero();
}

Vector3 Snowboard3rdPersonViewpoint::GetOffsetDirection()
{
    const Vector3 ideal = GetIdealOffsetDirection();
    if (activeCameraMode != Mode::EndgameStop)
    {
        // The share per call is the frame time over rotationSmoothing: 0.02 over 0.2 turns the
        // direction a tenth of the way to the ideal one.
        previousOffsetDirection =
            Vector3::Slerp(previousOffsetDirection, ideal, engine::Time::DeltaTime() / rotationSmoothing);
    }
    else
    {
        // The stop view takes its direction directly, and storing it lets a later mode blend on
        // from there.
        previousOffsetDirection = ideal;
    }
    return previousOffsetDirection;
}

Vector3 Snowboard3rdPersonViewpoint::GetPosition()
{
    const Vector3 direction = GetOffsetDirection();
    const float dt = engine::Time::DeltaTime();
    if (TargetSnowboardPawn()->AirTime() > 0.0f)
    {
        // Works like the height in GetOrigin: the distance eases to its air value in a jump and
        // returns in half the time.
        realFollowDistance = CameraSmoothing::SmoothDamp(realFollowDistance, airFollowDistance, realFollowDistanceVel,
                                                         maxAirLerpTime, dt);
    }
    else
    {
        realFollowDistance = CameraSmoothing::SmoothDamp(realFollowDistance, currentFollowDistance,
                                                         realFollowDistanceVel, maxAirLerpTime * 0.5f, dt);
    }
    return GetOrigin() + direction * realFollowDistance;
}

Vector3 Snowboard3rdPersonViewpoint::GetLookTargetPoint()
{
    const Quaternion riderRotation = TargetSnowboardPawn()->GetTransform().GetRotation();
    return GetOrigin() + riderRotation * lookTargetOffset + Vector3::Up() * lookTargetWorldYOffset;
}

Quaternion Snowboard3rdPersonViewpoint::GetRotation(Vector3 aPosition)
{
    const Vector3 target = GetLookTargetPoint();
    AdvanceIdealOffsetSmoothing();
    // The smoothing of the ideal offset is stepped here, so the placements that use this method
    // must call it once a frame.
    return CameraSmoothing::LookOr(target - aPosition, GetTransform().GetRotation());
}

Vector3 Snowboard3rdPersonViewpoint::GetSmoothCollisionOffset(Vector3 aPosition)
{
    // The last position is not updated on this path, so slow movement adds up until it is large
    // enough to probe. Steps of 0.002 are skipped once; the second makes 0.004, whose square of
    // 0.000016 passes the limit.
    if ((aPosition - lastPosition).SqrMagnitude() < UNMOVED_SQR_DISTANCE)
    {
        return Vector3::Zero();
    }
    m_direction = (aPosition - lastPosition).Normalized();
    const Vector3 velocity = RiderVelocity();
    // The probe reaches further the faster the rider moves over the ground; falling or rising does
    // not lengthen it.
    const float length =
        Vector3(velocity.x, 0.0f, velocity.z).Magnitude() * m_smoothCollisionTargetVelocityMultiplicator;
    Vector3 sum;
    const Vector3 start = aPosition + m_smoothCollisionRaycastOffset;
    // Only hits ahead of the start count. The nearest-hit cast, which skips those the
    // sphere starts in, says whether there is any for less than the all-hits cast and
    // its overlap test; in most frames there is none.
    if (length > 0.0f &&
        engine::Physics::SphereCast(start, m_smoothCollisionRadius, m_direction, length, SOLID_LEVEL_MASK))
    {
        const Vector3 forward = GetTransform().Forward();
        for (const engine::RaycastHit& hit :
             engine::Physics::SphereCastAll(start, m_smoothCollisionRadius, m_direction, length, SOLID_LEVEL_MASK))
        {
            if (hit.distance <= 0.0f)
            {
                continue;
            }
            // Rates a hit from 0 at the far end to 1 close by. With a radius of 0.4 and a length
            // of 5, a hit at 2.2 gives 1 - (2.2 - 0.2) / 5 = 0.6. Nearer than half the radius the
            // value would exceed 1 and is clamped. The length cannot be zero here, as the test
            // above requires it to be positive.
            const float depth = engine::Mathf::Clamp01(1.0f - (hit.distance - 0.5f * m_smoothCollisionRadius) / length);
            // Floors and walls met nearly head-on are left out, so what remains are mostly
            // surfaces beside the path.
            if (Vector3::Dot(hit.normal, Vector3::Up()) < FLOOR_NORMAL_DOT &&
                Vector3::Dot(hit.normal, forward) > FACING_WALL_DOT)
            {
                // Hits add up, so several walls on one side push harder and walls facing each
                // other cancel out.
                sum += hit.normal * (m_smoothCollisionNormalMultiplicator + depth * depthIntensityMultiplier);
            }
        }
    }
    lastPosition = aPosition;
    // Dropping the height keeps a sloping wall from lifting or lowering the camera.
    return Vector3(sum.x, 0.0f, sum.z);
}

TqCameraViewpointInfo Snowboard3rdPersonViewpoint::OnBecomeActive()
{
    SnowboardPawn* rider = TargetSnowboardPawn();
    if (!rider)
    {
        return CurrentViewpointInfo;
    }
    lastFOV = baseFieldOfView;
    // The smoothed values are seeded before they are used, so the view does not ease in from where
    // it stood when it was last active.
    realOriginWorldYOffset = originWorldYOffset;
    previousOffsetDirection = GetIdealOffsetDirection();
    if (!didActivateOnce)
    {
        // Scales only the starting direction of a first view; outside EndgameStop,
        // GetOffsetDirection then draws it back to the ideal one.
        previousOffsetDirection *= firstTimeActiveOffsetMultiplicator;
    }
    const Vector3 direction = GetOffsetDirection();
    realFollowDistance = followDistance;
    const Vector3 place = GetOrigin() + direction * followDistance;
    GetTransform().SetPositionAndRotation(place, rider->GetTransform().GetRotation());
    // Needs the transform set above, and must come before the flag is raised, since only a first
    // view is checked for walls.
    const std::optional<Vector3> beforeWall = didActivateOnce ? std::nullopt : KeepOutOfWallsAtFirstView();
    didActivateOnce = true;
    TqCameraViewpointInfo view = UpdateViewInfo();
    // The two loop placements do not set lastTargetPlace, so the correction would have nothing
    // valid to measure from.
    if (beforeWall && activeCameraMode != Mode::Loop && activeCameraMode != Mode::LoopEnd)
    {
        // The placement would put the camera straight back behind the wall; it keeps the
        // place before it and slides home as it does after a contact.
        m_lastCollisionErrorOffset = *beforeWall - lastTargetPlace;
        GetTransform().SetPosition(*beforeWall);
        if (engine::Rigidbody* body = Body())
        {
            body->MovePosition(*beforeWall);
        }
        // The view was built before the correction, so its position has to be replaced as well.
        view.Position = *beforeWall;
    }
    return view;
}

std::optional<Vector3> Snowboard3rdPersonViewpoint::KeepOutOfWallsAtFirstView()
{
    const SnowboardPawn* rider = TargetSnowboardPawn();
    engine::Transform& transform = GetTransform();
    const Vector3 toCamera = transform.GetPosition() - rider->GetSmoothedCenterOfMass();
    engine::RaycastHit hit;
    // The length test comes first because a camera exactly at the centre of mass gives no
    // direction to cast along.
    if (toCamera.Magnitude() > 0.0f &&
        engine::Physics::SphereCast(rider->GetMeshCenter(), FIRST_VIEW_PROBE_RADIUS, toCamera.Normalized(), hit,
                                    toCamera.Magnitude(), SOLID_LEVEL_MASK))
    {
        char point[96];
        std::snprintf(point, sizeof point, "(%.2f, %.2f, %.2f)", hit.point.x, hit.point.y, hit.point.z);
        engine::Log::Info(std::string("Snowboard3rdPersonViewpoint: wall at first view, hit point ") + point);
        // Steps back from the hit towards the rider. With a direction of (0, 0, -1) and a hit at z
        // = -4 the camera stands at z = -3.5.
        const Vector3 beforeWall = hit.point - toCamera.Normalized() * FIRST_VIEW_WALL_GAP;
        transform.SetPosition(beforeWall);
        return beforeWall;
    }
    return std::nullopt;
}

void Snowboard3rdPersonViewpoint::HardResetViewpoint()
{
    // Clearing the flag makes OnBecomeActive treat this as a first view again, with the scaled
    // starting offset and the wall check.
    didActivateOnce = false;
    if (const SnowboardPawn* rider = TargetSnowboardPawn())
    {
        GetTransform().SetPositionAndRotation(rider->GetTransform().GetPosition(), rider->GetTransform().GetRotation());
    }
    CurrentViewpointInfo = OnBecomeActive();
}

void Snowboard3rdPersonViewpoint::OnCollisionEnter(const engine::Collision&)
{
    // Recorded before the early return, so the contact counts even when there is no body or rider
    // to steer by.
    m_lastCollisionTime = engine::Time::GameTime();
    engine::Rigidbody* body = Body();
    if (!body || !TargetSnowboardPawn())
    {
        return;
    }
    const float gain = std::max(minVelocity, RiderVelocity().Magnitude() * targetVelocityMultiplier);
    // Steers towards the wanted place at once instead of waiting for the next placement.
    // GetPosition advances the smoothing here too.
    body->SetVelocity((GetPosition() - GetTransform().GetPosition()) * gain);
}

void Snowboard3rdPersonViewpoint::OnCollisionStay(const engine::Collision&)
{
    // Renewing the time keeps IsColliding true through a long contact; the steering itself is left
    // to PlaceFollowing.
    m_lastCollisionTime = engine::Time::GameTime();
}
