#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflection/Reflected.h"

#include "content/eStanceType.h"
#include "framework/TqPawn.h"
#include "rider/SnowboardGrabTrick.h"
#include "rider/SnowboardGrindTrick.h"
#include "rider/SnowboardPawnComponent.h"
#include "rider/eBailType.h"
#include "rider/eGrindEjectDirection.h"
#include "rider/eJumpSide.h"
#include "rider/ePawnRespawnState.h"
#include "rider/eReorientDirection.h"
#include "rider/eSnowboardPawnMode.h"
#include "rider/eWinLoseReaction.h"

#include <cstdint>
#include <vector>

namespace engine
{
class Collision;
class Rigidbody;
} // namespace engine

namespace Tq_Timers
{
class TqTimer;
}

class SnowboardAnimationComponent;
class SnowboardBoardDresser;
class SnowboardCharacterDresser;
class SnowboardFeetIK;
class SnowboardPawnAudioComponent;
class SnowboardPhysicsComponent;
class SnowboardPlayerInfo;

// The rider of a run: the pawn a controller possesses and the rider's components serve.
// It holds the rider's state (mode, stance, inputs, jump, grab, grind, balance, bail),
// applies every mode change through a queue at its next per-frame update, and tells
// its components about each change through the hooks of SnowboardPawnComponent.
// Components read and write the state fields directly; the mode changes only through
// SetPawnMode.
class SnowboardPawn : public Tq_GameplayFramework::TqPawn
{
    ENGINE_CLASS(SnowboardPawn)

public:
    static constexpr bool debugBails = false;
    static constexpr bool debugGrinds = false;

    void Update() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnPosess(Tq_GameplayFramework::TqController* aNewController) override;
    void Start() override;

    // --- mode
    eSnowboardPawnMode PawnMode() const { return pawnMode; }
    eSnowboardPawnMode PendingPawnMode() const { return pendingPawnMode; }
    void SetPendingPawnMode(eSnowboardPawnMode aMode) { pendingPawnMode = aMode; }
    bool IsModeChangePending() const { return pendingPawnMode != pawnMode; }
    // Queues a change for the next per-frame update; the last request of a frame wins.
    void SetPawnMode(eSnowboardPawnMode aNewPawnMode);
    // Asks the possessing controller's run rules for a respawn.
    void RequestRespawn();

    // --- inputs (raw values are written by the controller's late update)
    void SetSteeringInput(float aValue) { steeringInput = aValue; }
    void SetSpeedInput(float aValue) { speedInput = aValue; }
    void SetBrakeInput(float aValue) { brakeInput = aValue; }
    void SetSpinFlipInput(engine::Vector2 aValue) { spinFlipInput = aValue; }
    void SetBalanceInput(float aValue) { balanceInput = aValue; }
    float GetSteerInput() const;
    float GetSpeedInput() const;
    float GetBrakeInput() const;
    engine::Vector2 GetSpinFlipInput(bool aIgnoreFlipLocked) const;
    engine::Vector2 GetNormalizedSpinFlipInput(bool aIgnoreFlipLocked) const;
    float GetBalanceInput() const;
    bool HasSpeedInput() const;

    // --- stance
    eStanceType Stance() const { return stance; }
    bool ReversedStance() const { return reversedStance; }
    void SetReversedStance(bool aValue) { reversedStance = aValue; }
    bool Reorienting() const { return reorienting; }
    void SetReorienting(bool aValue) { reorienting = aValue; }
    bool SwitchingStance() const { return switchingStance; }
    void SetSwitchingStance(bool aValue) { switchingStance = aValue; }
    // Only in OnGround and Grinding.
    void SwitchStance(eReorientDirection aDirection);

    // --- state read by components
    float AirTime() const { return airTime; }
    int ModeChangeRespawns() const { return modeChangeRespawns; }
    bool PreparingToJump() const { return preparingToJump; }
    bool InAirFromHopForward() const { return inAirFromHopForward; }
    bool InAirFromJump() const { return inAirFromJump; }
    bool InAirFromHalfpipe() const { return inAirFromHalfpipe; }
    bool InAirFromIdle() const { return inAirFromIdle; }
    bool InAirFromGrind() const { return inAirFromGrind; }
    eJumpSide JumpSide() const { return jumpSide; }
    bool GrabInProgress() const { return grabInProgress; }
    SnowboardGrabTrick CurrentGrabTrick() const { return currentGrabTrick; }
    SnowboardGrabTrick DesiredGrabTrick() const { return desiredGrabTrick; }
    // Also sets the replicated grab type.
    void SetDesiredGrabTrick(SnowboardGrabTrick aTrick);
    SnowboardGrabTrick TargetGrabTrick() const { return targetGrabTrick; }
    SnowboardGrindTrick CurrentGrindTrick() const { return currentGrindTrick; }
    void SetCurrentGrindTrick(SnowboardGrindTrick aTrick) { currentGrindTrick = aTrick; }
    SnowboardGrabTrick::eGrabType ReplicatedDesiredGrabType() const { return replicatedDesiredGrabType; }
    SnowboardGrindTrick::eGrindType ReplicatedCurrentGrindTrick() const { return replicatedCurrentGrindTrick; }
    SnowboardGrindTrick::eGrindSide ReplicatedCurrentGrindSide() const { return replicatedCurrentGrindSide; }
    bool RecoveringFromBail() const { return recoveringFromBail; }
    float Balance() const { return balancePosition; }
    eBailType BailType() const { return bailType; }
    ePawnRespawnState RespawnState() const { return respawnState; }
    void SetRespawnState(ePawnRespawnState aState) { respawnState = aState; }
    engine::Vector3 ReplicatedLinearVelocity() const { return replicatedLinearVelocity; }
    engine::Vector3 ReplicatedAngularVelocity() const { return replicatedAngularVelocity; }
    SnowboardPhysicsComponent* PhysicsComponent() const;
    SnowboardAnimationComponent* AnimationComponent() const;
    SnowboardPawnAudioComponent* AudioComponent() const;
    SnowboardBoardDresser* BoardDresser() const;
    SnowboardCharacterDresser* CharacterDresser() const;
    SnowboardFeetIK* FeetIK() const;
    float NoInputBailInvaunerabilityTime() const { return noInputBailInvaunerabilityTime; }
    float NoInputHalfpipeBailInvaunerabilityTime() const { return noInputHalfpipeBailInvaunerabilityTime; }
    float TimeSinceLastAxisOrGrabInput() const { return timeSinceLastSpinInput; }
    float MinAirtimeToBail() const { return minAirtimeToBail; }
    bool DebugBails() const { return debugBails; }
    bool DebugGrinds() const { return debugGrinds; }
    bool DebugGrabs() const { return debugGrabs; }
    // The body this rider moves; null only on a broken template.
    engine::Rigidbody* Body() const;
    const std::vector<engine::Ref<SnowboardPawnComponent>>& AllComponents() const { return allComponents; }

    // --- actions
    void PrepareJump();
    void ReleaseJump();
    void HopForward();
    bool CanDoJump() const;
    bool CanDoHop() const;
    void ResetHopTimer();
    void TryDoGrabTrick(SnowboardGrabTrick aGrabTrick);
    void TryReleaseGrab();
    void OnGrabTrickEngaged();
    void OnGrabTrickFullyReleased();
    void ForceReleaseGrab();
    void StartTryGrind(SnowboardGrindTrick::eGrindDirection aGrindDirection);
    void EndTryGrind();
    bool IsTryingToGrind() const;
    void EjectFromGrind(eGrindEjectDirection aDirection);
    void Bail(eBailType aBailTypeOverride);
    void OnStartRecoverFromBail();
    void OnFinishedRecoverFromBail();
    void OnRecoverFromBailInterrupted();
    void NotifyRespawn();
    void NotifyTutorialSpawn();
    void Suicide();
    void ReactWinLose(eWinLoseReaction aReaction);
    void BumpedWall(const engine::Collision& aCollision);

    // --- stat multipliers and geometry queries
    float GetSpeedMultiplier() const;
    float GetSpeedDifferenceFromMax() const;
    float GetBalanceMultiplier() const;
    float GetAirMultiplier() const;
    float GetSpinMultiplier() const;
    engine::Vector3 GetForwardVector() const;
    engine::Vector3 GetIdealForward() const;
    engine::Vector3 GetAlongSlope(engine::Vector3 aInputVector) const;
    engine::Vector3 GetSlopeVector() const;
    engine::Vector3 GetHopDirection() const;
    engine::Vector3 GetLookVector() const;
    engine::Vector3 GetSmoothedCenterOfMass() const;
    engine::Vector3 GetSmoothedGroundNormal() const;
    engine::Vector3 GetMeshCenter() const;
    bool IsMovingBackwards() const;
    bool IsReorientFinished() const;
    bool MovingUpwards() const;
    bool OnHalfpipeRecently() const;
    bool ShouldGround() const;
    bool OnSnow() const { return true; }

    // --- state (fields in declaration order; R replicated, T tuning from the template)
    bool debugGrabs = false;
    engine::Vector3 replicatedLinearVelocity;                         // R
    engine::Vector3 replicatedAngularVelocity;                        // R
    float brakeInput = 1.0f;                                          // R
    float speedInput = 0.0f;                                          // R
    float steeringInput = 0.0f;                                       // R
    engine::Vector2 spinFlipInput;                                    // R
    float balanceInput = 0.0f;                                        // R
    bool FlipEnabled = false;                                         // R, T
    eBailType bailType = eBailType::None;                             // R
    float extremeBailSpeed = 19.0f;                                   // T
    eWinLoseReaction pendingWinLoseReaction = eWinLoseReaction::None; // R
    eWinLoseReaction winLoseReaction = eWinLoseReaction::None;
    eSnowboardPawnMode pendingPawnMode = eSnowboardPawnMode::None; // R
    int stateChangeCount = 0;
    // Respawns asked for by the too-many-mode-changes rule, for reports.
    int modeChangeRespawns = 0;
    int stateChangeCountToRespawn = 15;
    float stateChangePeriodToRespawn = 1.5f;
    std::vector<Tq_Timers::TqTimerHandle> statCountTimers;
    eSnowboardPawnMode pawnMode = eSnowboardPawnMode::None;
    eStanceType stance = eStanceType::Regular;
    bool reversedStance = false;  // R
    bool reorienting = false;     // R
    bool switchingStance = false; // R
    float airTime = 0.0f;
    bool preparingToJump = false;         // R
    bool inAirFromHopForward = false;     // R
    bool inAirFromJump = false;           // R
    bool inAirFromHalfpipe = false;       // R
    eJumpSide jumpSide = eJumpSide::None; // R
    bool inAirFromIdle = false;           // R
    bool inAirFromGrind = false;          // R
    bool grabInProgress = false;
    bool animationInGrab = false;
    SnowboardGrabTrick currentGrabTrick;
    SnowboardGrabTrick::eGrabType replicatedDesiredGrabType = SnowboardGrabTrick::eGrabType::None; // R
    SnowboardGrabTrick desiredGrabTrick;
    SnowboardGrabTrick targetGrabTrick;
    SnowboardGrindTrick::eGrindType replicatedCurrentGrindTrick = SnowboardGrindTrick::eGrindType::None; // R
    SnowboardGrindTrick::eGrindSide replicatedCurrentGrindSide = SnowboardGrindTrick::eGrindSide::None;  // R
    SnowboardGrindTrick currentGrindTrick;
    bool recoveringFromBail = false;              // R
    float balancePosition = 0.0f;                 // R
    float minBalanceAcceleration = 0.2f;          // T
    float maxBalanceAcceleration = 0.2f;          // T
    float balanceForce = 0.4f;                    // T
    float balanceForceFadeInTime = 1.0f;          // T
    float minBalanceForce = 0.3f;                 // T
    float balanceInitialSpeedInputScaling = 3.0f; // T
    float StateChangeJumpDelay = 1.0f;            // T
    Tq_Timers::TqTimerHandle StateChangeJumpDelayTimer;
    float hopDelay = 1.0f;           // T
    float HopForwardMinSpeed = 2.0f; // T
    Tq_Timers::TqTimerHandle hopTimer;
    bool hopEnabled = false;
    // This frame's ground probe, written by the physics component.
    float GroundDistance = 0.0f;
    engine::Vector3 GroundNormal;
    engine::RaycastHit GroundHit;
    float PreviousGroundDistance = 0.0f;
    engine::Vector3 PreviousGroundNormal;
    engine::RaycastHit PreviousGroundHit;
    engine::RaycastHit WorldGroundHit;
    engine::RaycastHit PreviousWorldGroundhit;
    engine::Vector3 LastGroundedNormal;
    bool JumpDisabled = false;
    std::vector<engine::Ref<SnowboardPawnComponent>> allComponents;
    engine::Ref<SnowboardPhysicsComponent> physicsComponent;
    engine::Ref<SnowboardAnimationComponent> animationComponent;
    engine::Ref<SnowboardPawnAudioComponent> audioComponent;
    float lastTimeOnHalfpipe = 0.0f;
    float clampedBalanceInput = 0.0f;
    float balanceVelocity = 0.0f;
    float balanceForceMultiplier = 0.0f;
    engine::Ref<SnowboardBoardDresser> boardDresser;         // T
    engine::Ref<SnowboardCharacterDresser> characterDresser; // T
    engine::Ref<SnowboardFeetIK> feetIK;                     // T
    float backwardsThreshold = 0.1f;                         // T
    float prepareJumpSteeringMultiplier = 0.2f;              // T
    float landSideawysMinAngleSpeed = 30.0f;                 // T
    float noInputBailInvaunerabilityTime = 0.5f;             // T
    float noInputHalfpipeBailInvaunerabilityTime = 0.2f;     // T
    float timeSinceLastSpinInput = 0.0f;
    float minSpeedtoBailFromLandingSideways = 2.0f; // T
    float minLandSidewaysAngle = 25.0f;             // T
    float minAirtimeToBail = 0.5f;                  // T
    ePawnRespawnState respawnState = ePawnRespawnState::None;
    float velocityDragScale = 1.0f;
    engine::Vector3 draggedVelocityVector;
    engine::Vector3 SmoothedLocalCenterOfMass;
    engine::Vector3 smoothedGroundNormal;

private:
    // The rider stands across the board, a quarter turn from the spawn point's facing.
    static constexpr float SPAWN_TURN_DEGREES = -90.0f;

    // The steps of a mode change and of the actions, in SnowboardPawnActions.cpp and
    // SnowboardPawnQueries.cpp where they are long.
    void OnModeChanged(eSnowboardPawnMode aPreviousMode, eSnowboardPawnMode aNewMode);
    void FireAirborneHooks(eSnowboardPawnMode aPreviousMode);
    void CountModeRequest();
    void OnLand();
    bool IsLandingSideways() const;
    eBailType DetermineBailType() const;
    void UpdateGrabTricks();
    void TryStartGrab();
    void TryReleaseHeldGrab();
    // Ends the started grab: the hook, then target and current cleared.
    void ReleaseGrab();
    // The grind trick together with the replicated type and side that mirror it.
    void SetCurrentGrindTrickAndReplicate(SnowboardGrindTrick aTrick);
    void TryHopForward();
    void UpdateSpinInputTime();
    void UpdateSmoothedCenterOfMass();
    void UpdateJumpSide();
    void UpdateStance();
    void UpdateGrindBalance();
    void OnLostGrindBalance();
    void UpdateDraggedVelocity();
    bool IsSimulatedProxy() const;
    // The possessing controller's player, when it is the game's player.
    SnowboardPlayerInfo* GetSnowboardPlayerInfo() const;
    void Dress(SnowboardPlayerInfo& aPlayerInfo);
    // Keeps the first animation and audio component of the rider object.
    void FindPresentationComponents();
    // Without a physics component the wheel never counts as grounded.
    bool IsWheelGrounded() const;
    // Zero without a body.
    engine::Vector3 BodyVelocity() const;
    engine::Vector3 SurfaceVelocity() const;
    bool FlipsAllowed() const;
    // lerp(aMin, aMax, stat), with stat 0.5 when the controller has no game player.
    float StatMultiplier(float aMin, float aMax, float (SnowboardPlayerInfo::*aStat)()) const;

    template <class... Params, class... Args>
    void Fire(void (SnowboardPawnComponent::*aHook)(Params...), const Args&... aArgs) const
    {
        SnowboardPawnComponent::FireHook(allComponents, aHook, aArgs...);
    }

    engine::Ref<engine::Rigidbody> m_body;
    // The mesh centre is asked for several times a frame; it is kept with the mesh, its
    // pose version and its local box that it was worked out from.
    struct MeshCenterCache
    {
        engine::ObjectId mesh;
        std::uint64_t poseVersion = 0;
        engine::Bounds localBounds;
        engine::Vector3 center;
    };
    mutable MeshCenterCache m_meshCenter;
};
