#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqHashtable.h"

#include <functional>

namespace TqGameplay
{

class TqCameraManager;
class TqHUD;
class TqPawn;
class TqPlayerInfo;
class TqPlayerState;

// One player in a run: possesses one pawn at a time, owns the player's camera manager
// and HUD, holds the player state and the input-lock and spawn flags. The rules object
// makes one per player; its enable step runs before the player state is set.
class TqController : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqController)

public:
    using PawnDelegate = std::function<void(TqPawn* pawn)>;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    virtual void UpdateInput() {}
    virtual void BindInput() {}
    virtual void UnbindInput() {}
    virtual void Posess(TqPawn* aPawn);
    virtual void OnPawnReplicationUpdate(float aTravelTime, const TqHashtable& aUpdatedVars);
    virtual void UnPosess();
    virtual void LockInput() { isInputLocked = true; }
    virtual void UnlockInput() { isInputLocked = false; }

    // Releases the pawn, then destroys the camera manager and the HUD.
    void OnLeaveGame();
    void SetCameraManager(TqCameraManager* aCameraManager);
    void SetPlayerState(TqPlayerState* aPlayer);
    // Tells a HUD (not a null one) that this is its controller.
    void SetHud(TqHUD* aHud);
    void OnQueuePawn() { isPawnQueued = true; }

    TqPlayerState* PlayerState() const;
    TqPlayerInfo* PlayerInfo() const;
    TqPawn* Pawn() const;
    bool IsPawnQueued() const { return isPawnQueued; }
    TqHUD* HUD() const;
    TqCameraManager* CameraManager() const;
    bool IsInputLocked() const { return isInputLocked; }
    const PawnDelegate& OnPawnPosess() const { return onPawnPosess; }
    void SetOnPawnPosess(PawnDelegate aDelegate) { onPawnPosess = std::move(aDelegate); }
    const PawnDelegate& OnPawnUnposess() const { return onPawnUnposess; }
    void SetOnPawnUnposess(PawnDelegate aDelegate) { onPawnUnposess = std::move(aDelegate); }

    bool HadInitialSpawn = false;
    bool RequiresPawnRespawn = false;
    bool isSpawningInTutorial = true;
    bool isInTutorial = false;
    bool isInputLocked = false;

private:
    PawnDelegate onPawnPosess;
    PawnDelegate onPawnUnposess;
    engine::Ref<TqPlayerState> playerState;
    engine::Ref<TqPawn> pawn;
    bool isPawnQueued = false;
    engine::Ref<TqHUD> hud;
    engine::Ref<TqCameraManager> cameraManager;
    engine::EventToken m_replicationToken;
};

} // namespace TqGameplay
