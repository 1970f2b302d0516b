/*
 * Turns the local player's device input into rider requests, once in UpdateInput and once in
 * LateUpdate. UpdateInput reads one stick vector, shapes it by tilt ranges or by projection and
 * dead zone, and sends it through OfferShapedInput before the buttons are read. LateUpdate looks
 * for double taps in the gathered horizontal trick input, so it depends on running before the base
 * clears that input. Between frames the controller keeps the smoothed steering value, the held
 * flag and expiry timer of each side, and the stance lock.
 */
#include "rider/SnowboardPlayerController.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"

#include "content/SnowboardConst.h"
#include "foundation/TqTimer.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "input/InputAdjustments.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"

ENGINE_REGISTER_CLASS(SnowboardPlayerController);

namespace
{
using Tq_SnowboardGame::InputAdjustments;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;
using eKey = TqInput_Old::eKey;

constexpr engine::Vector2 CONTROLLER_DEADZONE = {0.2f, 0.2f};
// Each consumer of the stick has its own curve value, so steering, braking, speed, spin and
// balance can be tuned apart from each other.
constexpr float CONTROLLER_STEERING_CURVE = 2.0f;
constexpr float CONTROLLER_BRAKE_CURVE = 1.0f;
constexpr float CONTROLLER_SPEED_CURVE = 1.0f;
constexpr float CONTROLLER_SPIN_FLIP_CURVE = 0.7f;
constexpr float CONTROLLER_BALANCE_CURVE = 0.7f;
// The trick stick must pass this to count as a tap to the side...
constexpr float TAP_PRESS_THRESHOLD = 0.7f;
// ...and come back inside this to count as released.
constexpr float TAP_RELEASE_THRESHOLD = 0.5f;
// Seconds after a stance switch before the next double tap is looked for.
constexpr float STANCE_SWITCH_LOCK_TIME = 1.0f;

// 0 at aMin, full at aMax, keeping the sign of aValue.
float TiltResponse(float aValue, float aMin, float aMax)
{
    // With a range of 0.3 to 0.7, an input of 0.5 gives 0.5, -0.6 gives -0.75, and anything within
    // 0.3 of the centre gives 0. aMax must be greater than aMin, as their difference is the
    // divisor.
    return engine::Mathf::Sign(aValue) * engine::Mathf::Clamp01((engine::Mathf::Abs(aValue) - aMin) / (aMax - aMin));
}
} // namespace

const engine::ClassInfo& SnowboardPlayerController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPlayerController, SnowboardController>(
            "Tq_SnowboardGame.SnowboardPlayerController")
            .Field("stickInterpolationRate", &SnowboardPlayerController::stickInterpolationRate)
            .NonSerialized("interpolatedSteeringValue", &SnowboardPlayerController::interpolatedSteeringValue)
            .Field("doubleTabTime", &SnowboardPlayerController::doubleTabTime)
            .Field("TiltControllerGroundMin", &SnowboardPlayerController::TiltControllerGroundMin)
            .Field("TiltControllerGroundMax", &SnowboardPlayerController::TiltControllerGroundMax)
            .Field("TiltControllerAirMin", &SnowboardPlayerController::TiltControllerAirMin)
            .Field("TiltControllerAirMax", &SnowboardPlayerController::TiltControllerAirMax)
            .NonSerialized("canSwitchStance", &SnowboardPlayerController::canSwitchStance)
            .NonSerialized("wasLeft", &SnowboardPlayerController::wasLeft)
            .NonSerialized("wasRight", &SnowboardPlayerController::wasRight)
            .NonSerialized("leftCount", &SnowboardPlayerController::leftCount)
            .NonSerialized("rightCount", &SnowboardPlayerController::rightCount)
            .Property("StickSteeringInterpolationRate", &SnowboardPlayerController::StickSteeringInterpolationRate)
            .Property("ControllerDeadzone", &SnowboardPlayerController::ControllerDeadzone)
            .Property("ControllerSteeringCurve", &SnowboardPlayerController::ControllerSteeringCurve)
            .Property("ControllerBrakeCurve", &SnowboardPlayerController::ControllerBrakeCurve)
            .Property("ControllerSpeedCurve", &SnowboardPlayerController::ControllerSpeedCurve)
            .Property("ControllerSpinFlipCurve", &SnowboardPlayerController::ControllerSpinFlipCurve)
            .Property("ControllerBalanceCurve", &SnowboardPlayerController::ControllerBalanceCurve)
            .Build();
    return info;
}

// When reading is not allowed, nothing is offered and the smoothed steering value stays where it
// was. Otherwise the buttons are read the same way for tilt devices and sticks.
void SnowboardPlayerController::UpdateInput()
{
    TqInput_Old* input = TqInput_Old::Instance();
    if (!input || !ShouldReadInput())
    {
        return;
    }
    const engine::Vector2 stick = ReadStick(*input);
    if (UsesTiltDevice(*input))
    {
        const engine::Vector2 tilt = GetTiltInput(stick, IsPawnGrounded());
        // Tilt steering skips the smoothing and the steering curve; the other outputs still pass
        // through their curves in OfferShapedInput.
        OfferShapedInput(tilt, tilt.x * SnowboardConst::ACCEL_VALUE);
    }
    else
    {
        // The projection comes first, so the dead zone is cut from the projected values and not
        // from the raw stick.
        const engine::Vector2 shaped =
            InputAdjustments::AxialDeadzone(InputAdjustments::ProjectCircularToSquare(stick), ControllerDeadzone());
        OfferShapedInput(shaped, GetStickSteering(shaped.x));
    }
    ReadButtons(*input);
}

void SnowboardPlayerController::LateUpdate()
{
    // Before the base resets the gathered trick input of this frame.
    UpdateStanceSwitch();
    SnowboardController::LateUpdate();
}

float SnowboardPlayerController::StickSteeringInterpolationRate() const
{
    return stickInterpolationRate * SnowboardConst::INTERP_VALUE;
}

// This getter and the curve getters below wrap the file's constants so that StaticClass can
// register them as properties.
engine::Vector2 SnowboardPlayerController::ControllerDeadzone() const
{
    return CONTROLLER_DEADZONE;
}

float SnowboardPlayerController::ControllerSteeringCurve() const
{
    return CONTROLLER_STEERING_CURVE;
}

float SnowboardPlayerController::ControllerBrakeCurve() const
{
    return CONTROLLER_BRAKE_CURVE;
}

float SnowboardPlayerController::ControllerSpeedCurve() const
{
    return CONTROLLER_SPEED_CURVE;
}

float SnowboardPlayerController::ControllerSpinFlipCurve() const
{
    return CONTROLLER_SPIN_FLIP_CURVE;
}

float SnowboardPlayerController::ControllerBalanceCurve() const
{
    return CONTROLLER_BALANCE_CURVE;
}

engine::Vector2 SnowboardPlayerController::GetTiltInput(engine::Vector2 aTilt, bool aIsGrounded) const
{
    if (!aIsGrounded)
    {
        return {TiltResponse(aTilt.x, TiltControllerAirMin.x, TiltControllerAirMax.x),
                TiltResponse(aTilt.y, TiltControllerAirMin.y, TiltControllerAirMax.y)};
    }
    // Forward and backward have separate ranges, so leaning back takes a much larger tilt. With
    // the defaults, y = 0.15 gives 0.5, while y = -0.15 gives 0 and y = -0.625 gives -0.5.
    const float forward = aTilt.y >= 0.0f ? TiltResponse(aTilt.y, TiltControllerGroundMin.y, TiltControllerGroundMax.y)
                                          : TiltResponse(aTilt.y, TiltControllerGroundMin.z, TiltControllerGroundMax.z);
    return {TiltResponse(aTilt.x, TiltControllerGroundMin.x, TiltControllerGroundMax.x), forward};
}

bool SnowboardPlayerController::ShouldReadInput() const
{
    if (HasPlayerFinished() || isInputLocked)
    {
        return false;
    }
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    // A missing world, game or state counts as not paused, so input is still read then.
    return !(state && state->GamePaused);
}

// Keys add a full step to the analogue axes, so both can be used together. Opposite keys cancel
// out, and an axis at 0.5 with Action2 held gives 1.5, so the result can exceed 1.
engine::Vector2 SnowboardPlayerController::ReadStick(const TqInput_Old& aInput)
{
    engine::Vector2 stick(aInput.GetAxis(TqInput_Old::eAxis::Axis0), aInput.GetAxis(TqInput_Old::eAxis::Axis1));
    if (aInput.GetKey(eKey::Action0))
    {
        stick.x -= 1.0f;
    }
    if (aInput.GetKey(eKey::Action2))
    {
        stick.x += 1.0f;
    }
    if (aInput.GetKey(eKey::Action1))
    {
        stick.y += 1.0f;
    }
    if (aInput.GetKey(eKey::Action3))
    {
        stick.y -= 1.0f;
    }
    return stick;
}

bool SnowboardPlayerController::UsesTiltDevice(const TqInput_Old& aInput)
{
    const Tq_SnowboardGame::LegacyInput::TqControllerBase* device = aInput.GetActiveSlotController();
    // With no active device this is false, so the keys take the stick path.
    return device && device->UsesTiltControls();
}

bool SnowboardPlayerController::IsPawnGrounded() const
{
    const SnowboardPawn* pawn = Pawn();
    const SnowboardPhysicsComponent* physics = pawn ? pawn->PhysicsComponent() : nullptr;
    // A missing pawn or physics component counts as airborne, which selects the air tilt ranges.
    return physics && physics->IsWheelGrounded();
}

float SnowboardPlayerController::GetStickSteering(float aStickX)
{
    // Phone tilt steers while no game pad is in use; the stick still gives the rest.
    if (SnowboardConst::STERRING_TYPE == SteeringSystem::TILT && !TqInput_Old::AnyActiveController())
    {
        return engine::Input::Acceleration().x * SnowboardConst::ACCEL_VALUE;
    }
    // The value moves toward the curved stick by a limited amount per frame, so steering builds up
    // and dies away gradually. At a rate of 6 and a frame of 0.02 s it moves by at most 0.12. The
    // tilt branch above neither uses nor changes it.
    interpolatedSteeringValue = engine::Mathf::MoveTowards(
        interpolatedSteeringValue, InputAdjustments::Curve(aStickX, ControllerSteeringCurve()),
        StickSteeringInterpolationRate() * engine::Time::DeltaTime());
    return interpolatedSteeringValue;
}

void SnowboardPlayerController::OfferShapedInput(engine::Vector2 aValue, float aSteering)
{
    // Pulling back brakes and pushing forward speeds up; the rider ignores the negative parts.
    SetPawnSteeringInput(aSteering);
    // The same axis feeds brake and speed with opposite signs, so at most one of the two inputs is
    // positive.
    SetPawnBrakeInput(InputAdjustments::Curve(-aValue.y, ControllerBrakeCurve()));
    SetPawnSpeedInput(InputAdjustments::Curve(aValue.y, ControllerSpeedCurve()));
    SetPawnSpinFlipInput(InputAdjustments::RadialCurve(aValue, ControllerSpinFlipCurve()));
    SetPawnBalanceInput(InputAdjustments::Curve(aValue.x, ControllerBalanceCurve()));
    // The trick inputs take the shaped value with no curve applied.
    SetPawnHorizontalTrickInput(aValue.x);
    SetPawnVerticalTrickInput(aValue.y);
}

void SnowboardPlayerController::ReadButtons(const TqInput_Old& aInput)
{
    // Held buttons queue their request every frame, which keeps a held grind try alive.
    if (aInput.GetKey(eKey::Action4))
    {
        TriggerPawnPrepareJump();
    }
    else if (aInput.GetKeyUp(eKey::Action4))
    {
        TriggerPawnReleaseJump();
    }
    if (aInput.GetKey(eKey::Action7))
    {
        TriggerPawnFrontGrab();
    }
    else if (aInput.GetKeyUp(eKey::Action7))
    {
        TriggerReleasePawnFrontGrab();
    }
    if (aInput.GetKey(eKey::Action5))
    {
        TriggerPawnRearGrab();
    }
    else if (aInput.GetKeyUp(eKey::Action5))
    {
        TriggerReleasePawnRearGrab();
    }
    if (aInput.GetKey(eKey::Action6))
    {
        TriggerPawnStartTryGrind();
    }
    else if (aInput.GetKeyUp(eKey::Action6))
    {
        TriggerPawnEndTryGrind();
    }
}

void SnowboardPlayerController::UpdateStanceSwitch()
{
    SnowboardPawn* pawn = Pawn();
    if (!pawn || !canSwitchStance)
    {
        return;
    }
    // Both sides are checked before either result is used, so each held flag is updated in every
    // unlocked frame. The flags stand still during the lock, so a stick kept over since the switch
    // is not a new tap when the lock ends.
    const bool left = DetectDoubleTap(-1.0f, wasLeft, LeftExpiryTimer, RightExpiryTimer, leftCount);
    const bool right = DetectDoubleTap(1.0f, wasRight, RightExpiryTimer, LeftExpiryTimer, rightCount);
    if (left)
    {
        pawn->SwitchStance(eReorientDirection::Left);
        LockStanceSwitch();
    }
    if (right)
    {
        pawn->SwitchStance(eReorientDirection::Right);
        LockStanceSwitch();
    }
}

bool SnowboardPlayerController::DetectDoubleTap(float aSide, bool& aWasHeld, Tq_Timers::TqTimerHandle& aOwnTimer,
                                                Tq_Timers::TqTimerHandle& aOtherTimer, int& aCount)
{
    // Harder to enter than to leave, so a stick resting near the edge does not flicker.
    const float threshold = aWasHeld ? TAP_RELEASE_THRESHOLD : TAP_PRESS_THRESHOLD;
    const bool isHeld = horizontalTrickInput * aSide > threshold;
    bool isDoubleTap = false;
    if (isHeld && !aWasHeld)
    {
        // A tap to one side cancels the wait on the other, so right, left, right in quick order is
        // three first taps and no double tap.
        StopAndForget(aOtherTimer);
        if (aOwnTimer)
        {
            StopAndForget(aOwnTimer);
            aCount = 0;
            isDoubleTap = true;
        }
        else
        {
            // The callback clears the handle through a reference after this call has returned, so
            // aOwnTimer must be a member and not a local. Once cleared, the next tap counts as a
            // first one again.
            aOwnTimer = SetTimer(
                doubleTabTime, [&aOwnTimer] { aOwnTimer = nullptr; }, false);
        }
    }
    aWasHeld = isHeld;
    return isDoubleTap;
}

void SnowboardPlayerController::StopAndForget(Tq_Timers::TqTimerHandle& aTimer)
{
    if (aTimer)
    {
        aTimer.Stop();
        // Clearing matters as much as stopping, because DetectDoubleTap takes a set handle for a
        // pending first tap.
        aTimer = nullptr;
    }
}

void SnowboardPlayerController::LockStanceSwitch()
{
    // UpdateStanceSwitch returns early while this is false; within this file only the timer below
    // sets it back.
    canSwitchStance = false;
    SetTimer(
        STANCE_SWITCH_LOCK_TIME, [this] { canSwitchStance = true; }, false);
}
