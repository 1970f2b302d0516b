#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

namespace Tq_GameplayFramework
{

class TqCameraManager;
class TqHUD;
class TqNetworkTable;
class TqPawn;
class TqPlayerInfo;
class TqPlayerState;

// The player's will: possesses one pawn at a time, holds the player's state, HUD and
// camera manager, locks and unlocks input and follows the pawn's replication updates.
// Made by the rules object for each player and kept below it for the run; the game's
// player, AI, network and replay controllers derive from it.
class TqController : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqController)

public:
    using PawnDelegate = engine::Event<TqPawn*>;

    void Update() override;
    void OnDisable() override;
    void OnEnable() override;
    virtual void UpdateInput();
    virtual void BindInput();
    virtual void UnbindInput();
    // Takes the pawn, hands its viewpoints to the camera manager and follows its
    // replication updates; a new possession replaces the pawn without releasing it.
    virtual void Posess(TqPawn* aPawn);
    virtual void OnPawnReplicationUpdate(float aTravelTime, const TqNetworkTable& aUpdatedVars);
    virtual void UnPosess();
    virtual void LockInput();
    virtual void UnlockInput();

    TqPlayerState* PlayerState() const;
    // The player state's player, or none without a player state.
    TqPlayerInfo* PlayerInfo() const;
    TqPawn* Pawn() const;
    bool IsPawnQueued() const { return isPawnQueued; }
    TqHUD* HUD() const;
    TqCameraManager* CameraManager() const;
    bool IsInputLocked() const { return isInputLocked; }
    PawnDelegate& OnPawnPosess() { return onPawnPosess; }
    PawnDelegate& OnPawnUnposess() { return onPawnUnposess; }

    void SetPlayerState(TqPlayerState* aPlayer);
    void SetCameraManager(TqCameraManager* aCameraManager);
    // Also tells the HUD that this controller is now its controller.
    void SetHud(TqHUD* aHud);
    void OnQueuePawn() { isPawnQueued = true; }
    // Releases the pawn and destroys the camera manager and the HUD.
    void OnLeaveGame();

    bool isPawnQueued = false;
    bool HadInitialSpawn = false;
    bool RequiresPawnRespawn = false;
    bool isSpawningInTutorial = true;
    bool isInTutorial = false;

protected:
    PawnDelegate onPawnPosess;
    PawnDelegate onPawnUnposess;
    engine::Ref<TqPlayerState> playerState;
    engine::Ref<TqPawn> pawn;
    engine::Ref<TqHUD> hud;
    engine::Ref<TqCameraManager> cameraManager;
    bool isInputLocked = false;

private:
    void AddPawnViewpoints(TqPawn& aPawn) const;
    void RemovePawnViewpoints(TqPawn& aPawn) const;
};

} // namespace Tq_GameplayFramework
