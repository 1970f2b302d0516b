/*
 * Turns requests for jumps, hops, grabs, grinds, bails and respawns into state changes on the
 * rider and hook calls to its components. The methods write state fields first, then queue a mode
 * through SetPawnMode or fire a hook, so pawnMode still holds the old mode while those hooks run.
 * Grabs and grinds work in two stages: a request is only stored, and the trick counts as engaged
 * later, once an update or callback confirms it. Landing ties the parts together, since OnLand
 * re-arms the hop, ends a held grab and decides on a bail. Several grind and bail steps stop early
 * on a simulated proxy, which does not decide these outcomes itself.
 */
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "foundation/TqTimer.h"
#include "framework/TqController.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

#include <string>

namespace
{
// Balance input beyond which a jump off a rail goes to that side instead of straight up.
constexpr float EJECT_SIDE_BALANCE_INPUT = 0.5f;
// Lateral offset (m) of the grind point from the rail under which the rider is on neither side.
constexpr float GRIND_SIDE_MIN_OFFSET = 0.1f;
// IsLandingSideways folds the board onto the travel side, so its angle cannot exceed 90 degrees.
// At this limit no landing counts as sideways.
constexpr float SIDEWAYS_LIMIT_AT_LOW_SPEED_DEGREES = 90.0f;
// Seconds between retries of an end-of-run reaction while the rider is still moving.
constexpr float WIN_LOSE_RETRY_DELAY = 0.2f;
} // namespace

// Only marks the intent. CanDoJump requires this flag, so a release without a preceding prepare
// does not launch the rider from the ground.
void SnowboardPawn::PrepareJump()
{
    preparingToJump = true;
}

// On a rail the jump goes out as an eject hook and queues no mode here; elsewhere it queues InAir
// if CanDoJump agrees. preparingToJump has to be cleared last, because CanDoJump reads it.
void SnowboardPawn::ReleaseJump()
{
    if (pawnMode == eSnowboardPawnMode::Grinding)
    {
        inAirFromJump = true;
        const float balance = GetBalanceInput();
        // The comparison is strict: an input of 0.6 ejects right, -0.6 left, and exactly 0.5 still
        // goes up.
        if (balance > EJECT_SIDE_BALANCE_INPUT)
        {
            EjectFromGrind(eGrindEjectDirection::Right);
        }
        else if (balance < -EJECT_SIDE_BALANCE_INPUT)
        {
            EjectFromGrind(eGrindEjectDirection::Left);
        }
        else
        {
            EjectFromGrind(eGrindEjectDirection::Up);
        }
    }
    else if (CanDoJump())
    {
        inAirFromJump = true;
        SetPawnMode(eSnowboardPawnMode::InAir);
    }
    FlipEnabled = true;
    preparingToJump = false;
}

bool SnowboardPawn::CanDoJump() const
{
    // A pending mode change blocks the jump, so it cannot overwrite a queued mode such as Bailed
    // before that has been applied.
    return pawnMode != eSnowboardPawnMode::Bailed && !JumpDisabled && preparingToJump &&
           (IsWheelGrounded() || pawnMode == eSnowboardPawnMode::Grinding) && !IsModeChangePending();
}

void SnowboardPawn::HopForward()
{
    if (!CanDoHop())
    {
        return;
    }
    // Spends the hop. It becomes available again only when the timer started by ResetHopTimer runs
    // out.
    hopEnabled = false;
    // A hop sets both flags, so it also counts as a jump. This one sets it apart: it bars grabs in
    // TryStartGrab and the sideways bail in OnLand.
    inAirFromHopForward = true;
    inAirFromJump = true;
    SetPawnMode(eSnowboardPawnMode::InAir);
}

bool SnowboardPawn::CanDoHop() const
{
    const bool standing =
        pendingPawnMode == eSnowboardPawnMode::OnGround || pendingPawnMode == eSnowboardPawnMode::Idle;
    // With no change pending, pendingPawnMode equals pawnMode, so the standing test above
    // describes the mode the rider is really in.
    return hopEnabled && !IsModeChangePending() && standing && !JumpDisabled;
}

void SnowboardPawn::ResetHopTimer()
{
    hopEnabled = false;
    // An older timer must be stopped first, or its callback would enable the hop too early and
    // clear the handle of the new timer. With a delay of 1 s, landings at 0 s and 0.4 s allow the
    // next hop at 1.4 s, not at 1 s.
    if (hopTimer)
    {
        hopTimer.Stop();
    }
    hopTimer = SetTimer(
        hopDelay,
        [this]() {
            hopEnabled = true;
            hopTimer = nullptr;
        },
        false);
}

void SnowboardPawn::UpdateJumpSide()
{
    const SnowboardPhysicsComponent* physics = PhysicsComponent();
    if (!physics)
    {
        // Without a physics component there is no spin to read, and jumpSide keeps its former
        // value.
        return;
    }
    // A goofy rider riding normally is reversed, so the same spin is the other side for it.
    const bool spinsNegative = physics->spinDirection < 0.0f;
    // The sides swap with the stance: a negative spin is Frontside when not reversed and Backside
    // when reversed. A spin of zero is treated like a positive one, giving Backside when not
    // reversed.
    jumpSide = spinsNegative != reversedStance ? eJumpSide::Frontside : eJumpSide::Backside;
}

void SnowboardPawn::TryDoGrabTrick(SnowboardGrabTrick aGrabTrick)
{
    if (debugGrabs)
    {
        engine::Log::Info("Trying to do grab " + engine::EnumName(aGrabTrick.Type()), this);
    }
    // Stores the wish and nothing more. UpdateGrabTricks acts on it once the conditions in
    // TryStartGrab hold, so a grab may be requested before the rider is in the air.
    SetDesiredGrabTrick(aGrabTrick);
}

void SnowboardPawn::TryReleaseGrab()
{
    if (debugGrabs)
    {
        engine::Log::Info("Try release grab", this);
    }
    SetDesiredGrabTrick(SnowboardGrabTrick());
}

void SnowboardPawn::UpdateGrabTricks()
{
    TryStartGrab();
    TryReleaseHeldGrab();
}

// No grab after a hop or from a standstill: those air phases are too short to land one.
void SnowboardPawn::TryStartGrab()
{
    using eGrabType = SnowboardGrabTrick::eGrabType;
    // grabInProgress and animationInGrab stay set after a release until OnGrabTrickFullyReleased
    // clears them, which keeps a new grab from starting while the old one is still being let go.
    if (desiredGrabTrick.Type() == eGrabType::None || currentGrabTrick.Type() != eGrabType::None || grabInProgress ||
        animationInGrab || pawnMode != eSnowboardPawnMode::InAir || inAirFromHopForward || inAirFromIdle)
    {
        return;
    }
    if (debugGrabs)
    {
        engine::Log::Info("Found Grab start", this);
    }
    // The target is fixed here, so a later change of the desired trick does not alter the grab
    // under way. currentGrabTrick stays empty until OnGrabTrickEngaged copies the target into it.
    targetGrabTrick = desiredGrabTrick;
    grabInProgress = true;
    Fire(&SnowboardPawnComponent::OnPawnDoGrabTrick, desiredGrabTrick);
}

// A grab let go before its hold pose is released as soon as the pose is reached.
void SnowboardPawn::TryReleaseHeldGrab()
{
    using eGrabType = SnowboardGrabTrick::eGrabType;
    if (targetGrabTrick.Type() == eGrabType::None)
    {
        return;
    }
    // The grab is held as long as the desired type matches the engaged one. Asking for a different
    // type therefore releases it just as letting go does.
    if (desiredGrabTrick.Type() != eGrabType::None && desiredGrabTrick.Type() == currentGrabTrick.Type())
    {
        return;
    }
    // Before the hold pose is reached animationInGrab is false. The target is kept, so the check
    // runs again on later updates.
    if (!animationInGrab || !grabInProgress)
    {
        return;
    }
    if (debugGrabs)
    {
        engine::Log::Info("Found Grab released", this);
    }
    ReleaseGrab();
}

void SnowboardPawn::ReleaseGrab()
{
    if (debugGrabs)
    {
        engine::Log::Info("Do Release Grab", this);
    }
    // The hook comes before the clearing, so components can still learn which trick is being
    // released. The two progress flags are left alone and wait for OnGrabTrickFullyReleased.
    Fire(&SnowboardPawnComponent::OnPawnGrabTrickReleased, targetGrabTrick);
    currentGrabTrick = SnowboardGrabTrick();
    targetGrabTrick = SnowboardGrabTrick();
}

void SnowboardPawn::OnGrabTrickEngaged()
{
    // The rider may have left the air between the start of the grab and this call; the grab is
    // then not marked as engaged.
    if (pawnMode != eSnowboardPawnMode::InAir)
    {
        if (debugGrabs)
        {
            engine::Log::Error("Grab trick started while not in air", this);
        }
        return;
    }
    if (debugGrabs)
    {
        engine::Log::Info("Grab engaged", this);
    }
    animationInGrab = true;
    currentGrabTrick = targetGrabTrick;
    Fire(&SnowboardPawnComponent::OnPawnGrabTrickEngaged, currentGrabTrick);
}

void SnowboardPawn::OnGrabTrickFullyReleased()
{
    if (debugGrabs)
    {
        engine::Log::Info("Grab fully released", this);
    }
    grabInProgress = false;
    animationInGrab = false;
}

void SnowboardPawn::ForceReleaseGrab()
{
    if (debugGrabs)
    {
        engine::Log::Info("Forcing grab release", this);
    }
    // The desired trick is cleared first, otherwise TryStartGrab could begin the same grab again
    // while the rider is still in the air. The last call resets the progress flags at once instead
    // of waiting for the release to finish.
    SetDesiredGrabTrick(SnowboardGrabTrick());
    ReleaseGrab();
    OnGrabTrickFullyReleased();
}

void SnowboardPawn::StartTryGrind(SnowboardGrindTrick::eGrindDirection aGrindDirection)
{
    if (pawnMode != eSnowboardPawnMode::InAir && pawnMode != eSnowboardPawnMode::OnGround)
    {
        return;
    }
    engine::Vector3 offsetFromRail;
    if (const SnowboardPhysicsComponent* physics = PhysicsComponent())
    {
        offsetFromRail = physics->GetWorldGrindPoint() - physics->closestGrindTrackPoint.Position;
    }
    // Positive when the grind point lies to the rider's left of the rail. An offset of 0.25 m
    // gives Frontside, -0.25 m Backside, and 0.05 m None.
    const float leftOffset = engine::Vector3::Dot(-GetTransform().Right(), offsetFromRail);
    SnowboardGrindTrick::eGrindSide side = SnowboardGrindTrick::eGrindSide::None;
    if (leftOffset > GRIND_SIDE_MIN_OFFSET)
    {
        side = SnowboardGrindTrick::eGrindSide::Frontside;
    }
    else if (leftOffset < -GRIND_SIDE_MIN_OFFSET)
    {
        side = SnowboardGrindTrick::eGrindSide::Backside;
    }
    SetCurrentGrindTrickAndReplicate(SnowboardGrindTrick(aGrindDirection, side));
    Fire(&SnowboardPawnComponent::OnPawnStartTryGrind, currentGrindTrick);
}

void SnowboardPawn::EndTryGrind()
{
    // Once the rider is on the rail the trick must survive the end of the attempt, so nothing is
    // cleared.
    if (pawnMode == eSnowboardPawnMode::Grinding)
    {
        return;
    }
    for (const engine::Ref<SnowboardPawnComponent>& entry : allComponents)
    {
        SnowboardPawnComponent* component = entry.Get();
        if (!component)
        {
            engine::Log::Error("NULL COMPONENT!", this);
            continue;
        }
        component->OnPawnEndTryGrind(currentGrindTrick);
    }
    // Cleared after the loop, because the components are handed currentGrindTrick by the calls
    // above.
    SetCurrentGrindTrickAndReplicate(SnowboardGrindTrick());
}

void SnowboardPawn::SetCurrentGrindTrickAndReplicate(SnowboardGrindTrick aTrick)
{
    currentGrindTrick = aTrick;
    replicatedCurrentGrindTrick = aTrick.GrindType();
    replicatedCurrentGrindSide = aTrick.Side;
}

bool SnowboardPawn::IsTryingToGrind() const
{
    return currentGrindTrick.GrindType() != SnowboardGrindTrick::eGrindType::None;
}

// The rider drifts away from the centre of the rail; the player's input pushes back.
void SnowboardPawn::UpdateGrindBalance()
{
    if (IsSimulatedProxy())
    {
        return;
    }
    if (pawnMode != eSnowboardPawnMode::Grinding)
    {
        // Resetting outside a grind makes each new one start centred, at rest and with the fade-in
        // at zero.
        balancePosition = 0.0f;
        balanceVelocity = 0.0f;
        balanceForceMultiplier = 0.0f;
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const float drift =
        engine::Mathf::Lerp(minBalanceAcceleration, maxBalanceAcceleration, engine::Mathf::Abs(balancePosition));
    // A rider exactly at the centre drifts to the negative side, so balance never rests there by
    // itself.
    balanceVelocity += balancePosition > 0.0f ? drift * dt : -drift * dt;

    const float input = GetBalanceInput() / (1.0f - minBalanceForce);
    // Without input the last push goes on at its least strength.
    const float force = input != 0.0f ? input + minBalanceForce * engine::Mathf::Sign(input)
                                      : minBalanceForce * engine::Mathf::Sign(clampedBalanceInput);
    clampedBalanceInput = engine::Mathf::Clamp(force, -1.0f, 1.0f);

    if (balanceForceMultiplier < 1.0f)
    {
        // Fades in the movement at the start of a grind. It scales only the position step below,
        // while balanceVelocity builds up at full rate from the first frame.
        balanceForceMultiplier += dt / balanceForceFadeInTime;
    }
    else
    {
        balanceForceMultiplier = 1.0f;
    }
    balanceVelocity += clampedBalanceInput * balanceForce * dt;
    balancePosition += balanceVelocity * GetBalanceMultiplier() * dt * balanceForceMultiplier;
    if (engine::Mathf::Abs(balancePosition) > 1.0f)
    {
        OnLostGrindBalance();
    }
}

void SnowboardPawn::OnLostGrindBalance()
{
    if (IsSimulatedProxy())
    {
        return;
    }
    Fire(&SnowboardPawnComponent::OnPawnLostGrindBalance);
    EjectFromGrind(balancePosition < 0.0f ? eGrindEjectDirection::Left : eGrindEjectDirection::Right);
}

void SnowboardPawn::EjectFromGrind(eGrindEjectDirection aDirection)
{
    if (IsSimulatedProxy())
    {
        return;
    }
    // Only announces the eject; the mode is not changed here.
    Fire(&SnowboardPawnComponent::OnPawnEjectFromGrind, aDirection);
}

// One landing bails at most once: a grab still on is reason enough, and a second bail
// would only queue Bailed again and tell the components twice.
void SnowboardPawn::OnLand()
{
    // Runs for each landing, before the bail checks, so even a short air phase restarts the hop
    // delay.
    ResetHopTimer();
    Fire(&SnowboardPawnComponent::OnPawnLand);
    // An air phase that ended in a bail (a contact in the air) is not bailed again by
    // its landing.
    if (airTime <= minAirtimeToBail || pendingPawnMode == eSnowboardPawnMode::Grinding ||
        pawnMode == eSnowboardPawnMode::Bailed)
    {
        return;
    }
    if (targetGrabTrick.Type() != SnowboardGrabTrick::eGrabType::None)
    {
        // Releasing before the bail lets components hear the end of the grab first and leaves no
        // target behind. Passing None lets Bail choose the kind by speed.
        ForceReleaseGrab();
        Bail(eBailType::None);
        return;
    }
    // Only a recent spin can fail sideways: with a window of 0.5 s, input 0.3 s ago can lead to a
    // bail, input 0.7 s ago cannot.
    if (timeSinceLastSpinInput < noInputBailInvaunerabilityTime && IsLandingSideways() && !inAirFromHopForward)
    {
        Bail(DetermineBailType());
    }
}

// The allowed angle between board and travel shrinks with speed: any angle at walking
// pace, minLandSidewaysAngle at landSideawysMinAngleSpeed and above.
bool SnowboardPawn::IsLandingSideways() const
{
    const engine::Vector3 velocity = BodyVelocity();
    const engine::Vector2 travel(velocity.x, velocity.z);
    const float speed = travel.Magnitude();
    if (speed < minSpeedtoBailFromLandingSideways)
    {
        return false;
    }
    const engine::Vector2 travelDirection = travel.Normalized();
    const engine::Vector3 forward = GetTransform().Forward();
    engine::Vector2 board(forward.x, forward.z);
    // Riding tail first is as good as nose first, so the board direction is flipped to the side of
    // travel. A board at 170 degrees to the travel counts as 10.
    if (engine::Vector2::Dot(board, travelDirection) < 0.0f)
    {
        board = -board;
    }
    const float angle = engine::Vector2::Angle(travelDirection, board);
    // Runs from 0 at the lower speed to 1 at the upper one. With 2 and 30, a speed of 16 gives -14
    // / -28 = 0.5 and a limit of 57.5 degrees.
    const float t =
        (minSpeedtoBailFromLandingSideways - speed) / (minSpeedtoBailFromLandingSideways - landSideawysMinAngleSpeed);
    const float limit = engine::Mathf::Lerp(SIDEWAYS_LIMIT_AT_LOW_SPEED_DEGREES, minLandSidewaysAngle, t);
    return limit < angle;
}

eBailType SnowboardPawn::DetermineBailType() const
{
    const bool slidesRight = engine::Vector3::Dot(BodyVelocity(), GetTransform().Right()) > 0.0f;
    return slidesRight ? eBailType::SlideForward : eBailType::SlideBackward;
}

void SnowboardPawn::Bail(eBailType aBailTypeOverride)
{
    eBailType kind = aBailTypeOverride;
    if (kind == eBailType::None)
    {
        // Speed decides only when the caller gave no kind. With a threshold of 19, a speed of 20
        // is Extreme and exactly 19 is Fall.
        kind = SurfaceVelocity().Magnitude() > extremeBailSpeed ? eBailType::Extreme : eBailType::Fall;
    }
    // Written before the mode request and the hook, so components reacting to the bail can read
    // its kind. A simulated proxy also gets the kind and the hook, but queues no mode.
    bailType = kind;
    if (!IsSimulatedProxy())
    {
        SetPawnMode(eSnowboardPawnMode::Bailed);
    }
    Fire(&SnowboardPawnComponent::OnPawnBail);
}

void SnowboardPawn::OnStartRecoverFromBail()
{
    if (pawnMode != eSnowboardPawnMode::Bailed)
    {
        return;
    }
    recoveringFromBail = true;
    Fire(&SnowboardPawnComponent::OnPawnStartRecoverFromBail);
}

void SnowboardPawn::OnFinishedRecoverFromBail()
{
    if (pawnMode != eSnowboardPawnMode::Bailed)
    {
        return;
    }
    // The change is queued, so the guard above and the hook below still see Bailed in pawnMode.
    SetPawnMode(eSnowboardPawnMode::OnGround);
    recoveringFromBail = false;
    Fire(&SnowboardPawnComponent::OnPawnFinishRecoverFromBail);
}

void SnowboardPawn::OnRecoverFromBailInterrupted()
{
    if (pawnMode != eSnowboardPawnMode::Bailed)
    {
        return;
    }
    recoveringFromBail = false;
    Fire(&SnowboardPawnComponent::OnPawnRecoverFromBailInterrupted);
}

void SnowboardPawn::NotifyRespawn()
{
    // The turn must come first, since the start direction and IdleFacing are both taken from
    // Right() afterwards.
    GetTransform().Rotate(engine::Vector3::Up(), SPAWN_TURN_DEGREES, engine::Space::Self);
    draggedVelocityVector = GetAlongSlope(GetTransform().Right());
    if (SnowboardPhysicsComponent* physics = PhysicsComponent())
    {
        physics->IdleFacing = draggedVelocityVector;
    }
    SetPawnMode(eSnowboardPawnMode::Idle);
    Fire(&SnowboardPawnComponent::OnPawnRespawn);
}

// Unlike NotifyRespawn, this keeps the current rotation and leaves IdleFacing untouched.
void SnowboardPawn::NotifyTutorialSpawn()
{
    draggedVelocityVector = GetAlongSlope(GetTransform().Right());
    SetPawnMode(eSnowboardPawnMode::Idle);
    Fire(&SnowboardPawnComponent::OnPawnRespawn);
}

void SnowboardPawn::Suicide()
{
    // The controller lets go before the object is destroyed, so it gives up the pawn while that
    // still exists.
    if (Tq_GameplayFramework::TqController* owner = Controller())
    {
        owner->UnPosess();
    }
    engine::Destroy(&GetSceneObject());
}

void SnowboardPawn::ReactWinLose(eWinLoseReaction aReaction)
{
    // The reaction waits for Idle by calling itself again after each delay, and
    // pendingWinLoseReaction stays unchanged until then.
    if (pawnMode != eSnowboardPawnMode::Idle)
    {
        SetTimer(
            WIN_LOSE_RETRY_DELAY, [this, aReaction]() { ReactWinLose(aReaction); }, false);
        return;
    }
    pendingWinLoseReaction = aReaction;
}

void SnowboardPawn::BumpedWall(const engine::Collision& aCollision)
{
    Fire(&SnowboardPawnComponent::OnPawnBumpedWall, aCollision);
}
