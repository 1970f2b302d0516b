#pragma once

#include "engine/core/CastCache.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "framework/TqController.h"
#include "rider/SnowboardGrabTrick.h"
#include "rider/SnowboardGrindTrick.h"

#include <functional>

namespace Tq_Timers
{
class TqTimer;
}

class SnowboardPawn;
class SnowboardPlayerProfile;

// The one way input reaches a rider. During a frame any number of sources (the game
// pad, the HUD's touch stick and buttons) offer analog values and press or release
// buttons; for each analog input the strongest offer of the frame wins. The late update
// pushes the gathered values into the rider, carries out the queued grab and grind
// requests with the trick direction of the gathered stick, and starts the next frame
// from zero. Made from the rules object's controller template for each player.
class SnowboardController : public Tq_GameplayFramework::TqController
{
    ENGINE_CLASS(SnowboardController)

public:
    using GrabRequest = std::function<void(SnowboardGrabTrick::eGrabDirection)>;
    using GrindRequest = std::function<void(SnowboardGrindTrick::eGrindDirection)>;

    void LockInput() override;
    void UnlockInput() override;
    // Takes the main player's steering sensitivity into the constants table.
    void Start() override;
    virtual void OnPauseGame();
    void LateUpdate() override;

    // The possessed pawn when it is a rider, else null.
    SnowboardPawn* Pawn() const;
    // The rider's body pose at the end of the last late update.
    engine::Vector3 PawnPosition() const { return pawnPosition; }
    engine::Quaternion PawnRotation() const { return pawnRotation; }

    // Offers: each replaces this frame's value only when its magnitude is strictly greater.
    void SetPawnSteeringInput(float aValue);
    void SetPawnBrakeInput(float aValue);
    void SetPawnSpeedInput(float aValue);
    void SetPawnBalanceInput(float aValue);
    void SetPawnHorizontalTrickInput(float aValue);
    void SetPawnVerticalTrickInput(float aValue);
    void SetPawnSpinFlipInput(engine::Vector2 aValue);

    void TriggerPawnPrepareJump();
    void TriggerPawnReleaseJump();
    // Queue the grab for the late update, which picks its direction from the trick stick.
    void TriggerPawnFrontGrab();
    void TriggerPawnRearGrab();
    // Only the first hand held gets its grab; the other is ignored until it is released.
    void TriggerPawnFrontGrab(SnowboardGrabTrick::eGrabDirection aDirection);
    void TriggerPawnRearGrab(SnowboardGrabTrick::eGrabDirection aDirection);
    void TriggerReleasePawnFrontGrab();
    void TriggerReleasePawnRearGrab();
    // Queues the grind try for the late update.
    void TriggerPawnStartTryGrind();
    // Starts or renews the try and cancels the latest pending end.
    void TriggerPawnStartTryGrind(SnowboardGrindTrick::eGrindDirection aDirection);
    // The try outlives the button by tryGrindPersist seconds.
    void TriggerPawnEndTryGrind();
    void DoPawnEndTryGrind();
    void TriggerPawnKill();
    void TriggerPawnRespawn();

    // A diagonal counts as vertical.
    static SnowboardGrabTrick::eGrabDirection GetGrabDirection(float aX, float aY);
    static SnowboardGrindTrick::eGrindDirection GetGrindDirection(float aX, float aY);
    void GetPawnPosition();

    // This frame's gathered inputs.
    float steeringInput = 0.0f;
    float brakeInput = 0.0f;
    float speedInput = 0.0f;
    engine::Vector2 spinFlipInput;
    float balanceInput = 0.0f;
    float horizontalTrickInput = 0.0f;
    float verticalTrickInput = 0.0f;
    engine::Vector3 pawnPosition;
    engine::Quaternion pawnRotation;
    // Seconds a grind try lasts after the grind button is released.
    float tryGrindPersist = 0.5f;
    // The latest pending end of the grind try; earlier ones still fire.
    Tq_Timers::TqTimerHandle tryGrindClearTimer;
    bool frontGrabActive = false;
    bool rearGrabActive = false;
    GrabRequest GrabTrickToInvoke;
    GrindRequest GrindTrickToInvoke;
    // Not owned: the main player's info keeps it for the whole process.
    SnowboardPlayerProfile* currentProfile = nullptr;

protected:
    // The player state reports a finished run or a run out of time.
    bool HasPlayerFinished() const;

private:
    void ApplyLockedInput();
    void PushInputToPawn(SnowboardPawn& aPawn) const;
    void InvokeQueuedRequests();
    void ResetGatheredInput();
    void ReleaseHeldActions();
    // A grab starts only while neither hand holds one.
    void StartGrab(SnowboardGrabTrick::eGrabHand aHand, SnowboardGrabTrick::eGrabDirection aDirection,
                   bool& aHandActive);
    void ReleaseGrab(bool& aHandActive);
    static void OfferMagnitude(float& aGathered, float aValue);

    mutable CastCache<SnowboardPawn> m_pawn;
};
