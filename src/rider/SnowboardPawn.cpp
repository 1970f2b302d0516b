/*
 * Holds the rider's state and turns mode requests into mode changes. SetPawnMode only queues a
 * mode; a later Update commits it, and OnModeChanged then adjusts the air, grab and grind state
 * and notifies the pawn's components. The input getters filter the raw replicated inputs, and the
 * hop, spin and stance steps read those filtered values. FixedUpdate publishes the body's
 * velocities on the owner. OnEnable looks up the body and the physics component, and the rider
 * keeps running when either is absent.
 */
#include "rider/SnowboardPawn.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardPlayerInfo.h"
#include "foundation/TqTimer.h"
#include "framework/TqController.h"
#include "rider/SnowboardAnimationComponent.h"
#include "rider/SnowboardBoardDresser.h"
#include "rider/SnowboardCharacterDresser.h"
#include "rider/SnowboardFeetIK.h"
#include "rider/SnowboardPawnAudioComponent.h"
#include "rider/SnowboardPhysicsComponent.h"

#include <string>

ENGINE_REGISTER_CLASS(SnowboardPawn);

namespace
{
// A raw brake input up to this value does not brake; the rest of the range maps to 0..1.
constexpr float BRAKE_INPUT_DEAD_ZONE = 0.5f;
// Smallest filtered speed input that counts as asking for speed; the limit itself counts.
constexpr float HAS_SPEED_INPUT_MIN = 0.1f;
// Stick length (speed and steering together) that asks a standing rider to set off.
constexpr float HOP_STICK_MIN_LENGTH = 0.5f;
// Units per second at which the smoothed centre of mass follows the body's.
constexpr float CENTER_OF_MASS_FOLLOW_SPEED = 1.0f;
} // namespace

const engine::ClassInfo& SnowboardPawn::StaticClass()
{
    using Self = SnowboardPawn;
    constexpr engine::Visibility PUBLIC = engine::Visibility::Public;
    constexpr bool UNRELIABLE = false;
    constexpr float EVERY_UPDATE = 1.0f;
    // pendingPawnMode is replicated but pawnMode is not, so a copy that receives the request
    // commits it in its own Update and runs its own OnModeChanged. pendingWinLoseReaction and
    // winLoseReaction are paired in the same way.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, Tq_GameplayFramework::TqPawn>("Tq_SnowboardGame.SnowboardPawn")
            .Field("debugGrabs", &Self::debugGrabs)
            .Replicated("replicatedLinearVelocity", &Self::replicatedLinearVelocity, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("replicatedAngularVelocity", &Self::replicatedAngularVelocity, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("brakeInput", &Self::brakeInput, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("speedInput", &Self::speedInput, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("steeringInput", &Self::steeringInput, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("spinFlipInput", &Self::spinFlipInput, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("balanceInput", &Self::balanceInput, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("FlipEnabled", &Self::FlipEnabled, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("bailType", &Self::bailType, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Field("extremeBailSpeed", &Self::extremeBailSpeed)
            .Replicated("pendingWinLoseReaction", &Self::pendingWinLoseReaction, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .NonSerialized("winLoseReaction", &Self::winLoseReaction)
            .Replicated("pendingPawnMode", &Self::pendingPawnMode, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .NonSerialized("stateChangeCount", &Self::stateChangeCount)
            .NonSerialized("stateChangeCountToRespawn", &Self::stateChangeCountToRespawn)
            .NonSerialized("stateChangePeriodToRespawn", &Self::stateChangePeriodToRespawn)
            .NonSerialized("pawnMode", &Self::pawnMode)
            .NonSerialized("stance", &Self::stance)
            .Replicated("reversedStance", &Self::reversedStance, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("reorienting", &Self::reorienting, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("switchingStance", &Self::switchingStance, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .NonSerialized("airTime", &Self::airTime)
            .Replicated("preparingToJump", &Self::preparingToJump, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("inAirFromHopForward", &Self::inAirFromHopForward, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("inAirFromJump", &Self::inAirFromJump, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("inAirFromHalfpipe", &Self::inAirFromHalfpipe, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("jumpSide", &Self::jumpSide, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("inAirFromIdle", &Self::inAirFromIdle, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("inAirFromGrind", &Self::inAirFromGrind, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .NonSerialized("grabInProgress", &Self::grabInProgress)
            .NonSerialized("animationInGrab", &Self::animationInGrab)
            .NonSerialized("currentGrabTrick", &Self::currentGrabTrick)
            .Replicated("replicatedDesiredGrabType", &Self::replicatedDesiredGrabType, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .NonSerialized("desiredGrabTrick", &Self::desiredGrabTrick)
            .NonSerialized("targetGrabTrick", &Self::targetGrabTrick)
            .Replicated("replicatedCurrentGrindTrick", &Self::replicatedCurrentGrindTrick, PUBLIC, UNRELIABLE,
                        EVERY_UPDATE)
            .Replicated("replicatedCurrentGrindSide", &Self::replicatedCurrentGrindSide, PUBLIC, UNRELIABLE,
                        EVERY_UPDATE)
            .NonSerialized("currentGrindTrick", &Self::currentGrindTrick)
            .Replicated("recoveringFromBail", &Self::recoveringFromBail, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Replicated("balancePosition", &Self::balancePosition, PUBLIC, UNRELIABLE, EVERY_UPDATE)
            .Field("minBalanceAcceleration", &Self::minBalanceAcceleration)
            .Field("maxBalanceAcceleration", &Self::maxBalanceAcceleration)
            .Field("balanceForce", &Self::balanceForce)
            .Field("balanceForceFadeInTime", &Self::balanceForceFadeInTime)
            .Field("minBalanceForce", &Self::minBalanceForce)
            .Field("balanceInitialSpeedInputScaling", &Self::balanceInitialSpeedInputScaling)
            .Field("StateChangeJumpDelay", &Self::StateChangeJumpDelay)
            .Field("hopDelay", &Self::hopDelay)
            .Field("HopForwardMinSpeed", &Self::HopForwardMinSpeed)
            .NonSerialized("hopEnabled", &Self::hopEnabled)
            .NonSerialized("GroundDistance", &Self::GroundDistance)
            .NonSerialized("GroundNormal", &Self::GroundNormal)
            .NonSerialized("PreviousGroundDistance", &Self::PreviousGroundDistance)
            .NonSerialized("PreviousGroundNormal", &Self::PreviousGroundNormal)
            .NonSerialized("LastGroundedNormal", &Self::LastGroundedNormal)
            .NonSerialized("JumpDisabled", &Self::JumpDisabled)
            .NonSerialized("allComponents", &Self::allComponents)
            .NonSerialized("physicsComponent", &Self::physicsComponent)
            .NonSerialized("animationComponent", &Self::animationComponent)
            .NonSerialized("audioComponent", &Self::audioComponent)
            .NonSerialized("lastTimeOnHalfpipe", &Self::lastTimeOnHalfpipe)
            .NonSerialized("clampedBalanceInput", &Self::clampedBalanceInput)
            .NonSerialized("balanceVelocity", &Self::balanceVelocity)
            .NonSerialized("balanceForceMultiplier", &Self::balanceForceMultiplier)
            .Field("boardDresser", &Self::boardDresser)
            .Field("characterDresser", &Self::characterDresser)
            .Field("feetIK", &Self::feetIK)
            .Field("backwardsThreshold", &Self::backwardsThreshold)
            .Field("prepareJumpSteeringMultiplier", &Self::prepareJumpSteeringMultiplier)
            .Field("landSideawysMinAngleSpeed", &Self::landSideawysMinAngleSpeed)
            .Field("noInputBailInvaunerabilityTime", &Self::noInputBailInvaunerabilityTime)
            .Field("noInputHalfpipeBailInvaunerabilityTime", &Self::noInputHalfpipeBailInvaunerabilityTime)
            .NonSerialized("timeSinceLastSpinInput", &Self::timeSinceLastSpinInput)
            .Field("minSpeedtoBailFromLandingSideways", &Self::minSpeedtoBailFromLandingSideways)
            .Field("minLandSidewaysAngle", &Self::minLandSidewaysAngle)
            .Field("minAirtimeToBail", &Self::minAirtimeToBail)
            .NonSerialized("respawnState", &Self::respawnState)
            .NonSerialized("velocityDragScale", &Self::velocityDragScale)
            .NonSerialized("draggedVelocityVector", &Self::draggedVelocityVector)
            .NonSerialized("SmoothedLocalCenterOfMass", &Self::SmoothedLocalCenterOfMass)
            .NonSerialized("smoothedGroundNormal", &Self::smoothedGroundNormal)
            .Build();
    return info;
}

// The queued mode is committed before the other steps, so they work with the new mode. A mode that
// one of them requests waits for a later call.
void SnowboardPawn::Update()
{
    TqFrameworkBehaviour::Update();
    if (IsModeChangePending())
    {
        // The old mode is saved because OnModeChanged needs both sides of the change and pawnMode
        // is overwritten before it runs.
        const eSnowboardPawnMode previousMode = pawnMode;
        pawnMode = pendingPawnMode;
        OnModeChanged(previousMode, pawnMode);
    }
    // Comparing values, instead of firing where the reaction is requested, lets a replicated
    // change reach the components too. Requesting the value already held fires nothing.
    if (pendingWinLoseReaction != winLoseReaction)
    {
        winLoseReaction = pendingWinLoseReaction;
        Fire(&SnowboardPawnComponent::OnPawnReactWinLose, winLoseReaction);
    }
    UpdateGrabTricks();
    UpdateDraggedVelocity();
    const engine::Collider* previousGround = PreviousGroundHit.GetCollider();
    if (previousGround && previousGround->CompareTag("collision_halfpipe"))
    {
        // The time keeps its last value once the halfpipe contact ends, so later code can tell how
        // long ago the rider was on one.
        lastTimeOnHalfpipe = engine::Time::GameTime();
    }
    if (recoveringFromBail && pawnMode == eSnowboardPawnMode::Bailed && !IsWheelGrounded())
    {
        // This only queues the change: pawnMode stays Bailed for the rest of this call, so the air
        // time below does not start yet.
        SetPawnMode(eSnowboardPawnMode::InAir);
    }
    TryHopForward();
    if (pawnMode == eSnowboardPawnMode::InAir)
    {
        // OnModeChanged zeroed the counter earlier in the same call when the air mode was just
        // entered, so the first frame already counts: with frames of 0.02 s it reads 0.02 after
        // the first Update in the air.
        airTime += engine::Time::DeltaTime();
        UpdateJumpSide();
    }
    UpdateSpinInputTime();
    UpdateStance();
    // SwitchStance raises both flags, so both drop together. UpdateStance has already run, so its
    // backwards check is released from the next frame on.
    if (IsReorientFinished())
    {
        reorienting = false;
        switchingStance = false;
    }
    UpdateSmoothedCenterOfMass();
    UpdateGrindBalance();
}

void SnowboardPawn::OnEnable()
{
    TqPawn::OnEnable();
    // Queued before the components are collected, which is fine because the hooks fire when Update
    // commits the mode, and the list is filled by then.
    SetPawnMode(eSnowboardPawnMode::InAir);
    physicsComponent = GetComponent<SnowboardPhysicsComponent>();
    FindPresentationComponents();
    // Without the clear, enabling the pawn a second time would list its components twice.
    allComponents.clear();
    for (SnowboardPawnComponent* component : GetComponents<SnowboardPawnComponent>())
    {
        allComponents.emplace_back(component);
    }
    m_body = GetComponent<engine::Rigidbody>();

    // Collects the missing names so that one message covers both cases: with neither present it
    // reads "Rigidbody and SnowboardPhysicsComponent".
    std::string missing;
    if (!m_body)
    {
        missing = "Rigidbody";
    }
    if (!physicsComponent)
    {
        missing += missing.empty() ? "SnowboardPhysicsComponent" : " and SnowboardPhysicsComponent";
    }
    if (!missing.empty())
    {
        engine::Log::Error("SnowboardPawn on '" + GetSceneObject().GetName() + "' has no " + missing +
                               "; the rider runs without them (wheel never grounded, body read as still).",
                           this);
    }
}

void SnowboardPawn::FixedUpdate()
{
    TqPawn::FixedUpdate();
    // With unit normals, the normalised sum lies halfway between the two, so each fixed step
    // halves the remaining angle: a ground normal 20 degrees away is 10 away after one step and 5
    // after two.
    smoothedGroundNormal = engine::Vector3::Normalize(smoothedGroundNormal + GroundNormal);
    const engine::Rigidbody* body = Body();
    // The owner's body is the source of these values. Another copy writing its own body's motion
    // here would overwrite what it received.
    if (body && NetAuthority() == eNetworkAuthority::Owner)
    {
        replicatedAngularVelocity = body->GetAngularVelocity();
        replicatedLinearVelocity = body->GetVelocity();
    }
}

void SnowboardPawn::OnPosess(Tq_GameplayFramework::TqController* aNewController)
{
    TqPawn::OnPosess(aNewController);
    SnowboardPlayerInfo* playerInfo = GetSnowboardPlayerInfo();
    // Without a snowboard player info the stance keeps its value and nothing is dressed.
    if (!playerInfo)
    {
        return;
    }
    // Start derives reversedStance from this value, and UpdateStance does so again whenever the
    // rider is idle.
    stance = playerInfo->CurrentStance();
    Dress(*playerInfo);
}

void SnowboardPawn::Start()
{
    reversedStance = stance == eStanceType::Goofy;
    // The turn is about the rider's own up axis and must come before the next line, which takes
    // the turned right vector as the first dragged direction.
    GetTransform().Rotate(engine::Vector3::Up(), SPAWN_TURN_DEGREES, engine::Space::Self);
    draggedVelocityVector = GetAlongSlope(GetTransform().Right());
}

// One request is held at a time: a later one replaces an earlier one that is still waiting. Each
// call is counted towards the respawn limit, even one that asks for the mode already held.
void SnowboardPawn::SetPawnMode(eSnowboardPawnMode aNewPawnMode)
{
    if (IsModeChangePending())
    {
        engine::Log::Warning("[" + engine::EnumName(pendingPawnMode) +
                                 "] mode change already queued this frame, it will be completed next frame. Must "
                                 "wait until then to queue [" +
                                 engine::EnumName(aNewPawnMode) + "] new mode change.",
                             this);
    }
    pendingPawnMode = aNewPawnMode;
    CountModeRequest();
}

// A rider flickering between modes is stuck; too many requests in a short time respawn it.
void SnowboardPawn::CountModeRequest()
{
    // Finished count timers are dropped here so that the list stays as short as the
    // requests still being counted.
    std::erase_if(statCountTimers, [](const Tq_Timers::TqTimerHandle& aTimer) { return aTimer.IsFinished(); });
    // The count goes up now and down again when this request's timer ends, so it holds the number
    // of requests made within the last stateChangePeriodToRespawn. With a limit of 5, the sixth
    // request inside one period respawns the rider.
    ++stateChangeCount;
    statCountTimers.push_back(SetTimer(
        stateChangePeriodToRespawn, [this]() { --stateChangeCount; }, false));
    if (stateChangeCount <= stateChangeCountToRespawn)
    {
        return;
    }
    // The running timers must stop before the count is zeroed: each would still subtract one later
    // and push it below zero.
    for (auto timer = statCountTimers.rbegin(); timer != statCountTimers.rend(); ++timer)
    {
        timer->Stop();
    }
    statCountTimers.clear();
    stateChangeCount = 0;
    ++modeChangeRespawns;
    RequestRespawn();
}

// Only raises a flag on the controller, so the pawn is not replaced inside this call. A pawn
// without a controller requests nothing.
void SnowboardPawn::RequestRespawn()
{
    if (Tq_GameplayFramework::TqController* owner = Controller())
    {
        owner->RequiresPawnRespawn = true;
    }
}

// Runs after pawnMode holds the new mode, and its order matters. The flags for a new air phase are
// set before the components hear of the change; the end of a grind and the landing are handled
// while the trick and the flags still describe the phase that ended; only then is that state
// cleared.
void SnowboardPawn::OnModeChanged(eSnowboardPawnMode aPreviousMode, eSnowboardPawnMode aNewMode)
{
    JumpDisabled = true;
    // A timer left from an earlier change would lift the jump lock too soon. With a delay of 0.2 s
    // and changes at 0 and 0.15 s, the lock would end at 0.2 instead of 0.35.
    if (StateChangeJumpDelayTimer)
    {
        StateChangeJumpDelayTimer.Stop();
    }
    StateChangeJumpDelayTimer = SetTimer(
        StateChangeJumpDelay, [this]() { JumpDisabled = false; }, false);
    if (aNewMode == eSnowboardPawnMode::InAir)
    {
        FireAirborneHooks(aPreviousMode);
    }
    // The starting balance speed opposes the held input: an input of 0.8 with a scaling of 0.5
    // gives -0.4. It is set on every mode change, before the components are told.
    balanceVelocity = -(GetBalanceInput() * balanceInitialSpeedInputScaling);
    Fire(&SnowboardPawnComponent::OnPawnModeChanged, aPreviousMode, aNewMode);
    if (aPreviousMode == eSnowboardPawnMode::Grinding)
    {
        // The trick is still the one just ridden, because it is replaced by an empty one further
        // down.
        Fire(&SnowboardPawnComponent::OnEndGrind, currentGrindTrick);
    }
    else if (aNewMode == eSnowboardPawnMode::Grinding)
    {
        Fire(&SnowboardPawnComponent::OnStartGrind, currentGrindTrick);
    }
    // These flags drop before OnLand runs, so the landing code already sees no grab in progress.
    if (aNewMode != eSnowboardPawnMode::InAir)
    {
        grabInProgress = false;
        animationInGrab = false;
        if (aNewMode == eSnowboardPawnMode::Idle)
        {
            ResetHopTimer();
        }
    }
    if (aPreviousMode == eSnowboardPawnMode::InAir)
    {
        // The landing judges the air phase that just ended, so it runs before the flags clear.
        OnLand();
        inAirFromGrind = false;
        inAirFromHopForward = false;
        inAirFromJump = false;
        inAirFromHalfpipe = false;
        inAirFromIdle = false;
        jumpSide = eJumpSide::None;
    }
    // Zeroed after OnLand, so the landing can still read how long the air phase lasted.
    airTime = 0.0f;
    if (aPreviousMode == eSnowboardPawnMode::Grinding)
    {
        SetCurrentGrindTrickAndReplicate(SnowboardGrindTrick());
    }
    if (aPreviousMode == eSnowboardPawnMode::InAir)
    {
        ForceReleaseGrab();
    }
}

// Records where the air phase came from, then fires one hook: the jump hook if inAirFromJump was
// already set and the rider did not leave a rail, otherwise the leave-ground hook. The flags come
// first so that components can read them inside the hook.
void SnowboardPawn::FireAirborneHooks(eSnowboardPawnMode aPreviousMode)
{
    // Upward movement is required, so a rider dropping down from a halfpipe is not marked as
    // launched. This flag does not depend on the previous mode and can be set together with the
    // idle or grind flag.
    if (OnHalfpipeRecently() && MovingUpwards())
    {
        inAirFromHalfpipe = true;
    }
    if (aPreviousMode == eSnowboardPawnMode::Idle)
    {
        inAirFromIdle = true;
    }
    else if (aPreviousMode == eSnowboardPawnMode::Grinding)
    {
        // Leaving a rail never fires the jump hook: the eject already pushed the rider off.
        inAirFromGrind = true;
        Fire(&SnowboardPawnComponent::OnPawnLeaveGround);
        return;
    }
    if (inAirFromJump)
    {
        Fire(&SnowboardPawnComponent::OnPawnDoJump);
    }
    else
    {
        Fire(&SnowboardPawnComponent::OnPawnLeaveGround);
    }
}

float SnowboardPawn::GetSteerInput() const
{
    const float steering = engine::Mathf::Clamp(steeringInput, -1.0f, 1.0f);
    // The multiplier applies after the clamp: a raw 1.4 becomes 1, and a multiplier of 0.5 then
    // gives 0.5.
    return preparingToJump ? steering * prepareJumpSteeringMultiplier : steering;
}

// Reads as zero while a jump is being prepared, which also makes HasSpeedInput false and leaves
// TryHopForward with the steering alone.
float SnowboardPawn::GetSpeedInput() const
{
    return preparingToJump ? 0.0f : engine::Mathf::Clamp01(speedInput);
}

float SnowboardPawn::GetBrakeInput() const
{
    if (preparingToJump)
    {
        return 0.0f;
    }
    // Raw 0.5 gives 0, 0.75 gives 0.5 and 1 gives 1. A light press of 0.3 would give -0.4 and is
    // clamped to 0, so callers that compare the result with zero treat it as no braking.
    return engine::Mathf::Clamp01((brakeInput - BRAKE_INPUT_DEAD_ZONE) / (1.0f - BRAKE_INPUT_DEAD_ZONE));
}

// While flips are locked the flip part reads as zero and the spin part passes unchanged; passing
// true skips the lock.
engine::Vector2 SnowboardPawn::GetSpinFlipInput(bool aIgnoreFlipLocked) const
{
    if (aIgnoreFlipLocked || FlipsAllowed())
    {
        return spinFlipInput;
    }
    return {spinFlipInput.x, 0.0f};
}

engine::Vector2 SnowboardPawn::GetNormalizedSpinFlipInput(bool aIgnoreFlipLocked) const
{
    if (aIgnoreFlipLocked || FlipsAllowed())
    {
        return spinFlipInput.Normalized();
    }
    // The locked case keeps the stick's strength instead of normalising it: an input of (0.3, 0.4)
    // gives (0.6, 0.8) with flips allowed and (0.3, 0) without.
    return {spinFlipInput.x, 0.0f};
}

float SnowboardPawn::GetBalanceInput() const
{
    return engine::Mathf::Clamp(balanceInput, -1.0f, 1.0f);
}

bool SnowboardPawn::HasSpeedInput() const
{
    return GetSpeedInput() >= HAS_SPEED_INPUT_MIN;
}

// An air phase begun from standing or by a hop forward allows no flips. OnModeChanged clears both
// flags when the rider leaves the air, so the lock ends with that phase.
bool SnowboardPawn::FlipsAllowed() const
{
    return FlipEnabled && !inAirFromIdle && !inAirFromHopForward;
}

// Ignored unless the rider is on the ground or grinding. Raising reorienting keeps UpdateStance
// from flipping the stance again until Update finds the turn finished.
void SnowboardPawn::SwitchStance(eReorientDirection aDirection)
{
    if (pawnMode != eSnowboardPawnMode::OnGround && pawnMode != eSnowboardPawnMode::Grinding)
    {
        return;
    }
    reorienting = true;
    switchingStance = true;
    reversedStance = !reversedStance;
    Fire(&SnowboardPawnComponent::OnPawnSwitchStance, aDirection);
}

// Idle always faces the natural way; riding backwards turns the stance instead of braking.
void SnowboardPawn::UpdateStance()
{
    if (pawnMode == eSnowboardPawnMode::Idle)
    {
        reversedStance = stance == eStanceType::Goofy;
        return;
    }
    if (pawnMode == eSnowboardPawnMode::InAir || pawnMode == eSnowboardPawnMode::Bailed)
    {
        return;
    }
    // Only the stance flag flips here: unlike SwitchStance, this starts no reorientation and fires
    // no hook. A braking rider keeps the stance.
    if (!reorienting && IsMovingBackwards() && GetBrakeInput() == 0.0f)
    {
        reversedStance = !reversedStance;
    }
}

void SnowboardPawn::TryHopForward()
{
    // Uses the filtered inputs, so speed and steering add up: 0.4 on both has a length of about
    // 0.57 and passes, though neither would alone.
    const engine::Vector2 stick(GetSpeedInput(), GetSteerInput());
    if (stick.Magnitude() > HOP_STICK_MIN_LENGTH && GetBrakeInput() == 0.0f &&
        BodyVelocity().Magnitude() < HopForwardMinSpeed)
    {
        HopForward();
    }
}

void SnowboardPawn::UpdateSpinInputTime()
{
    // Time is added before the test, so a frame with input ends at exactly zero. The reading
    // respects the flip lock, so a purely vertical stick does not count while flips are locked.
    timeSinceLastSpinInput += engine::Time::DeltaTime();
    if (GetSpinFlipInput(false) != engine::Vector2::Zero())
    {
        timeSinceLastSpinInput = 0.0f;
    }
}

// Follows at a constant rate without overshooting: a frame of 0.02 s moves the point by at most
// 0.02 units. Without a body it stays where it was.
void SnowboardPawn::UpdateSmoothedCenterOfMass()
{
    if (const engine::Rigidbody* body = Body())
    {
        SmoothedLocalCenterOfMass =
            engine::Vector3::MoveTowards(SmoothedLocalCenterOfMass, body->GetCenterOfMass(),
                                         engine::Time::DeltaTime() * CENTER_OF_MASS_FOLLOW_SPEED);
    }
}

// The full trick stays local and only its type is replicated, so the two must be set together;
// writing desiredGrabTrick alone would not reach other machines.
void SnowboardPawn::SetDesiredGrabTrick(SnowboardGrabTrick aTrick)
{
    desiredGrabTrick = aTrick;
    replicatedDesiredGrabType = aTrick.Type();
}

SnowboardPhysicsComponent* SnowboardPawn::PhysicsComponent() const
{
    return physicsComponent.Get();
}

engine::Rigidbody* SnowboardPawn::Body() const
{
    return m_body.Get();
}

// A missing physics component reads as not grounded, so Update sends a recovering bailed rider to
// the air mode.
bool SnowboardPawn::IsWheelGrounded() const
{
    const SnowboardPhysicsComponent* physics = PhysicsComponent();
    return physics && physics->IsWheelGrounded();
}

// A missing body reads as standing still, which TryHopForward takes as zero speed.
engine::Vector3 SnowboardPawn::BodyVelocity() const
{
    const engine::Rigidbody* body = Body();
    return body ? body->GetVelocity() : engine::Vector3::Zero();
}

bool SnowboardPawn::IsSimulatedProxy() const
{
    return NetAuthority() == eNetworkAuthority::SimulatedProxy;
}

// Null without a controller, when the controller has no player info, or when that info is of
// another type, so callers must test the result as OnPosess does.
SnowboardPlayerInfo* SnowboardPawn::GetSnowboardPlayerInfo() const
{
    const Tq_GameplayFramework::TqController* owner = Controller();
    return owner ? dynamic_cast<SnowboardPlayerInfo*>(owner->PlayerInfo()) : nullptr;
}
