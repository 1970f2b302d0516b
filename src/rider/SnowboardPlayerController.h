#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "rider/SnowboardController.h"

namespace Tq_SnowboardGame::LegacyInput
{
class TqInput_Old;
}

// The local player's controller: each frame it reads the game pad, keyboard or remote
// through the input singleton, shapes the stick (square, dead zone, curves, smoothed
// steering, or tilt ranges) and offers the results; in its late update a double tap of
// the trick stick to one side switches the rider's stance.
class SnowboardPlayerController : public SnowboardController
{
    ENGINE_CLASS(SnowboardPlayerController)

public:
    void UpdateInput() override;
    void BindInput() override {}
    void UnbindInput() override {}
    void LateUpdate() override;

    // Steering smoothing per second, scaled by the player's sensitivity.
    float StickSteeringInterpolationRate() const;
    engine::Vector2 ControllerDeadzone() const;
    float ControllerSteeringCurve() const;
    float ControllerBrakeCurve() const;
    float ControllerSpeedCurve() const;
    float ControllerSpinFlipCurve() const;
    float ControllerBalanceCurve() const;
    // A tilting device's axes mapped through the tilt ranges: on the ground x steers,
    // y >= 0 speeds up and y < 0 brakes; in the air x spins and y flips.
    engine::Vector2 GetTiltInput(engine::Vector2 aTilt, bool aIsGrounded) const;

    float stickInterpolationRate = 6.0f;
    float interpolatedSteeringValue = 0.0f;
    // Seconds within which the second tap of a double tap must begin.
    float doubleTabTime = 0.2f;
    // Tilt where the response starts and where it is full: x steering, y forward, z backward.
    engine::Vector3 TiltControllerGroundMin = {0.3f, 0.1f, 0.55f};
    engine::Vector3 TiltControllerGroundMax = {0.7f, 0.2f, 0.7f};
    // In the air: x spin, y flip.
    engine::Vector2 TiltControllerAirMin = {0.5f, 0.5f};
    engine::Vector2 TiltControllerAirMax = {0.6f, 0.6f};
    // Cleared for a second after each stance switch.
    bool canSwitchStance = true;
    bool wasLeft = false;
    bool wasRight = false;
    Tq_Timers::TqTimerHandle LeftExpiryTimer;
    Tq_Timers::TqTimerHandle RightExpiryTimer;
    int leftCount = 0;
    int rightCount = 0;

private:
    bool ShouldReadInput() const;
    static engine::Vector2 ReadStick(const Tq_SnowboardGame::LegacyInput::TqInput_Old& aInput);
    static bool UsesTiltDevice(const Tq_SnowboardGame::LegacyInput::TqInput_Old& aInput);
    bool IsPawnGrounded() const;
    float GetStickSteering(float aStickX);
    void OfferShapedInput(engine::Vector2 aValue, float aSteering);
    void ReadButtons(const Tq_SnowboardGame::LegacyInput::TqInput_Old& aInput);

    void UpdateStanceSwitch();
    // One side of the double tap; aSide is -1 for left and +1 for right.
    bool DetectDoubleTap(float aSide, bool& aWasHeld, Tq_Timers::TqTimerHandle& aOwnTimer,
                         Tq_Timers::TqTimerHandle& aOtherTimer, int& aCount);
    static void StopAndForget(Tq_Timers::TqTimerHandle& aTimer);
    void LockStanceSwitch();
};
