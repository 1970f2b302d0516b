/*
 * Holds the input side of a rider between late updates and decides what reaches the pawn when.
 * Analog offers and the grab and grind presses without a direction wait in members, while jump
 * presses and grab releases go to the pawn at once and a grind release goes through a timer.
 * LateUpdate depends on its order: the lock check comes before the push, and the parked requests
 * run before the clearing because they read the trick stick. Locking and pausing both go through
 * ReleaseHeldActions.
 */
#include "rider/SnowboardController.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameModeLookup.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"

#include <cstddef>
#include <string>
#include <utility>

ENGINE_REGISTER_CLASS(SnowboardController);

namespace
{
// A stick component beyond this picks that side as the trick direction.
constexpr float TRICK_DIRECTION_THRESHOLD = 0.5f;
// Locked input brakes fully.
constexpr float LOCKED_BRAKE_INPUT = 1.0f;
} // namespace

const engine::ClassInfo& SnowboardController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardController, Tq_GameplayFramework::TqController>(
            "Tq_SnowboardGame.SnowboardController")
            .NonSerialized("steeringInput", &SnowboardController::steeringInput)
            .NonSerialized("brakeInput", &SnowboardController::brakeInput)
            .NonSerialized("speedInput", &SnowboardController::speedInput)
            .NonSerialized("spinFlipInput", &SnowboardController::spinFlipInput)
            .NonSerialized("balanceInput", &SnowboardController::balanceInput)
            .NonSerialized("horizontalTrickInput", &SnowboardController::horizontalTrickInput)
            .NonSerialized("verticalTrickInput", &SnowboardController::verticalTrickInput)
            .NonSerialized("pawnPosition", &SnowboardController::pawnPosition)
            .NonSerialized("pawnRotation", &SnowboardController::pawnRotation)
            .Field("tryGrindPersist", &SnowboardController::tryGrindPersist)
            .NonSerialized("frontGrabActive", &SnowboardController::frontGrabActive)
            .NonSerialized("rearGrabActive", &SnowboardController::rearGrabActive)
            .Build();
    return info;
}

void SnowboardController::LockInput()
{
    // LateUpdate calls this on each frame after the run has ended, so a lock already in place
    // returns early and the releases below are not sent again.
    if (isInputLocked)
    {
        return;
    }
    TqController::LockInput();
    if (SnowboardPawn* pawn = Pawn())
    {
        // Cleared before ReleaseHeldActions, so the pawn no longer counts as preparing a jump when
        // the jump release reaches it.
        pawn->preparingToJump = false;
        pawn->inAirFromJump = false;
        pawn->JumpDisabled = true;
    }
    ReleaseHeldActions();
}

// Has no early return like LockInput's: each call with a pawn clears JumpDisabled and, outside the
// Tutorial mode, hops the rider, whether or not the input was locked.
void SnowboardController::UnlockInput()
{
    TqController::UnlockInput();
    SnowboardPawn* pawn = Pawn();
    if (!pawn)
    {
        return;
    }
    pawn->JumpDisabled = false;
    // The hop sets the rider off down the slope when the countdown releases the input.
    if (!Tq_GameplayFramework::TqGameModeLookup::IsActiveGameMode(eSnowboardGameMode::Tutorial))
    {
        pawn->HopForward();
    }
}

void SnowboardController::Start()
{
    Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* mainPlayer = world ? world->GetMainPlayer() : nullptr;
    // Null when the world, the main player or the saved profile is missing, or when the profile is
    // of another type; the steering values are then left as they were.
    currentProfile = mainPlayer ? dynamic_cast<SnowboardPlayerProfile*>(mainPlayer->SavedProfile()) : nullptr;
    if (!currentProfile)
    {
        return;
    }
    // A negative level would wrap to a huge size_t, so the one upper test guards both ends of the
    // table index.
    const auto level = static_cast<std::size_t>(currentProfile->GetSensitivityLevel());
    if (level >= SnowboardConst::LEVEL_COUNT)
    {
        engine::Log::Warning("SnowboardController: sensitivity level " + std::to_string(level) +
                                 " out of range, keeping the steering values",
                             this);
        return;
    }
    SnowboardConst::STEERING_VALUE = SnowboardConst::TIGHTNESS_FACTOR[level];
    SnowboardConst::INTERP_VALUE = SnowboardConst::INTERP_FACTOR[level];
}

void SnowboardController::OnPauseGame()
{
    ReleaseHeldActions();
}

void SnowboardController::LateUpdate()
{
    SnowboardPawn* pawn = Pawn();
    // Without a pawn nothing is pushed or cleared, so gathered values and parked requests wait for
    // the next late update that has one.
    if (!pawn)
    {
        return;
    }
    if (HasPlayerFinished())
    {
        LockInput();
    }
    if (isInputLocked)
    {
        ApplyLockedInput();
    }
    PushInputToPawn(*pawn);
    InvokeQueuedRequests();
    ResetGatheredInput();
    GetPawnPosition();
}

SnowboardPawn* SnowboardController::Pawn() const
{
    // Names the base class because this method hides the base's Pawn(); unqualified, it would call
    // itself without end.
    return m_pawn(TqController::Pawn());
}

void SnowboardController::SetPawnSteeringInput(float aValue)
{
    OfferMagnitude(steeringInput, aValue);
}

void SnowboardController::SetPawnBrakeInput(float aValue)
{
    OfferMagnitude(brakeInput, aValue);
}

void SnowboardController::SetPawnSpeedInput(float aValue)
{
    OfferMagnitude(speedInput, aValue);
}

void SnowboardController::SetPawnBalanceInput(float aValue)
{
    OfferMagnitude(balanceInput, aValue);
}

void SnowboardController::SetPawnHorizontalTrickInput(float aValue)
{
    OfferMagnitude(horizontalTrickInput, aValue);
}

void SnowboardController::SetPawnVerticalTrickInput(float aValue)
{
    OfferMagnitude(verticalTrickInput, aValue);
}

void SnowboardController::SetPawnSpinFlipInput(engine::Vector2 aValue)
{
    // Compares whole vectors, so both axes come from the same offer. With (0.6, 0) gathered, an
    // offer of (0.3, 0.4) has length 0.5 and is dropped, although its y is larger.
    if (aValue.Magnitude() > spinFlipInput.Magnitude())
    {
        spinFlipInput = aValue;
    }
}

void SnowboardController::TriggerPawnPrepareJump()
{
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->PrepareJump();
    }
}

void SnowboardController::TriggerPawnReleaseJump()
{
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->ReleaseJump();
    }
}

void SnowboardController::TriggerPawnFrontGrab()
{
    // One slot serves both hands: a rear press later in the same frame replaces this request, and
    // the late update runs the last one.
    GrabTrickToInvoke = [this](SnowboardGrabTrick::eGrabDirection aDirection) { TriggerPawnFrontGrab(aDirection); };
}

void SnowboardController::TriggerPawnRearGrab()
{
    GrabTrickToInvoke = [this](SnowboardGrabTrick::eGrabDirection aDirection) { TriggerPawnRearGrab(aDirection); };
}

void SnowboardController::TriggerPawnFrontGrab(SnowboardGrabTrick::eGrabDirection aDirection)
{
    StartGrab(SnowboardGrabTrick::eGrabHand::Front, aDirection, frontGrabActive);
}

void SnowboardController::TriggerPawnRearGrab(SnowboardGrabTrick::eGrabDirection aDirection)
{
    StartGrab(SnowboardGrabTrick::eGrabHand::Rear, aDirection, rearGrabActive);
}

void SnowboardController::TriggerReleasePawnFrontGrab()
{
    ReleaseGrab(frontGrabActive);
}

void SnowboardController::TriggerReleasePawnRearGrab()
{
    ReleaseGrab(rearGrabActive);
}

void SnowboardController::StartGrab(SnowboardGrabTrick::eGrabHand aHand, SnowboardGrabTrick::eGrabDirection aDirection,
                                    bool& aHandActive)
{
    SnowboardPawn* pawn = Pawn();
    // Tests both flags, not just aHandActive, which refers to one of them. With the front hand
    // holding, a rear press leaves rearGrabActive false, so letting go of the rear button later
    // does not end the front grab.
    if (!pawn || frontGrabActive || rearGrabActive)
    {
        return;
    }
    aHandActive = true;
    pawn->TryDoGrabTrick(SnowboardGrabTrick(aHand, aDirection));
}

void SnowboardController::ReleaseGrab(bool& aHandActive)
{
    if (!aHandActive)
    {
        return;
    }
    // Cleared before the pawn is looked up, so a grab whose pawn has gone does not block the next
    // one.
    aHandActive = false;
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->TryReleaseGrab();
    }
}

void SnowboardController::TriggerPawnStartTryGrind()
{
    GrindTrickToInvoke = [this](SnowboardGrindTrick::eGrindDirection aDirection) {
        TriggerPawnStartTryGrind(aDirection);
    };
}

void SnowboardController::TriggerPawnStartTryGrind(SnowboardGrindTrick::eGrindDirection aDirection)
{
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->StartTryGrind(aDirection);
    }
    // With tryGrindPersist at 0.5, a release at 1.0 s would end the try at 1.5 s; a new press at
    // 1.2 s stops that timer, so the renewed try is not cut short.
    if (tryGrindClearTimer)
    {
        tryGrindClearTimer.Stop();
        tryGrindClearTimer = nullptr;
    }
}

void SnowboardController::TriggerPawnEndTryGrind()
{
    tryGrindClearTimer = SetTimer(
        tryGrindPersist, [this] { DoPawnEndTryGrind(); }, false);
}

void SnowboardController::DoPawnEndTryGrind()
{
    // Looks the pawn up when the timer fires, not when it was set, since the pawn may have changed
    // or gone in between.
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->EndTryGrind();
    }
}

void SnowboardController::TriggerPawnKill()
{
    if (SnowboardPawn* pawn = Pawn())
    {
        pawn->Suicide();
    }
}

void SnowboardController::TriggerPawnRespawn()
{
    if (Pawn())
    {
        RequiresPawnRespawn = true;
    }
}

SnowboardGrabTrick::eGrabDirection SnowboardController::GetGrabDirection(float aX, float aY)
{
    using eGrabDirection = SnowboardGrabTrick::eGrabDirection;
    // Shares the grind's reading of the stick, so both tricks split it the same way; Center falls
    // to the default and becomes None.
    switch (GetGrindDirection(aX, aY))
    {
        case SnowboardGrindTrick::eGrindDirection::Up:
            return eGrabDirection::Up;
        case SnowboardGrindTrick::eGrindDirection::Down:
            return eGrabDirection::Down;
        case SnowboardGrindTrick::eGrindDirection::Right:
            return eGrabDirection::Right;
        case SnowboardGrindTrick::eGrindDirection::Left:
            return eGrabDirection::Left;
        default:
            return eGrabDirection::None;
    }
}

SnowboardGrindTrick::eGrindDirection SnowboardController::GetGrindDirection(float aX, float aY)
{
    using eGrindDirection = SnowboardGrindTrick::eGrindDirection;
    // The vertical axis is tested first and the limits are exclusive: (0.9, 0.6) gives Up, (0.9,
    // 0.5) gives Right and (0.5, 0.5) gives Center.
    if (aY > TRICK_DIRECTION_THRESHOLD)
    {
        return eGrindDirection::Up;
    }
    if (aY < -TRICK_DIRECTION_THRESHOLD)
    {
        return eGrindDirection::Down;
    }
    if (aX > TRICK_DIRECTION_THRESHOLD)
    {
        return eGrindDirection::Right;
    }
    if (aX < -TRICK_DIRECTION_THRESHOLD)
    {
        return eGrindDirection::Left;
    }
    return eGrindDirection::Center;
}

void SnowboardController::GetPawnPosition()
{
    const SnowboardPawn* pawn = Pawn();
    if (!pawn)
    {
        return;
    }
    // Prefers the body's pose and falls back to the transform when the pawn has no body. With no
    // pawn the last recorded pose is kept.
    if (const engine::Rigidbody* body = pawn->Body())
    {
        pawnPosition = body->GetPosition();
        pawnRotation = body->GetRotation();
        return;
    }
    const engine::Transform& transform = pawn->GetTransform();
    pawnPosition = transform.GetPosition();
    pawnRotation = transform.GetRotation();
}

bool SnowboardController::HasPlayerFinished() const
{
    const Tq_GameplayFramework::TqPlayerState* state = PlayerState();
    return state && state->PlayerFinishState() != Tq_GameplayFramework::TqPlayerState::eFinishState::NONE;
}

void SnowboardController::ApplyLockedInput()
{
    // Has to come before the brake is set, as it zeroes brakeInput along with the rest of this
    // frame's offers.
    ResetGatheredInput();
    brakeInput = LOCKED_BRAKE_INPUT;
}

void SnowboardController::PushInputToPawn(SnowboardPawn& aPawn) const
{
    // Zeros are sent as well, so an input that got no offer returns to neutral. The trick stick is
    // not sent; it picks the direction in InvokeQueuedRequests.
    aPawn.SetSteeringInput(steeringInput);
    aPawn.SetSpeedInput(speedInput);
    aPawn.SetBrakeInput(brakeInput);
    aPawn.SetSpinFlipInput(spinFlipInput);
    aPawn.SetBalanceInput(balanceInput);
}

void SnowboardController::InvokeQueuedRequests()
{
    if (GrabTrickToInvoke)
    {
        // Emptied before the call, so the request runs once and one queued during the call is kept
        // for the next late update.
        const GrabRequest grab = std::exchange(GrabTrickToInvoke, nullptr);
        grab(GetGrabDirection(horizontalTrickInput, verticalTrickInput));
    }
    if (GrindTrickToInvoke)
    {
        const GrindRequest grind = std::exchange(GrindTrickToInvoke, nullptr);
        grind(GetGrindDirection(horizontalTrickInput, verticalTrickInput));
    }
}

void SnowboardController::ResetGatheredInput()
{
    steeringInput = 0.0f;
    brakeInput = 0.0f;
    speedInput = 0.0f;
    balanceInput = 0.0f;
    horizontalTrickInput = 0.0f;
    verticalTrickInput = 0.0f;
    spinFlipInput = engine::Vector2::Zero();
}

void SnowboardController::ReleaseHeldActions()
{
    // In a grind the jump release ejects the rider.
    TriggerPawnReleaseJump();
    TriggerPawnEndTryGrind();
    TriggerReleasePawnFrontGrab();
    TriggerReleasePawnRearGrab();
}

void SnowboardController::OfferMagnitude(float& aGathered, float aValue)
{
    // Compares sizes but stores the signed value: with 0.4 gathered, -0.7 replaces it, and a later
    // 0.7 does not, as a tie keeps the first.
    if (engine::Mathf::Abs(aValue) > engine::Mathf::Abs(aGathered))
    {
        aGathered = aValue;
    }
}
