#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqTimer.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqSpawnInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

namespace TqGameplay
{

class TqCameraManager;
class TqController;
class TqGameState;
class TqHUD;
class TqPawn;
class TqPlayerInfo;
class TqPlayerState;
class TqSpawnPoint;

// The rules object of one run, the base of every game mode. The world object makes it
// from a template when the run's scene has loaded. It sets up a controller and a player
// state per player (and a camera manager and HUD per local human), spawns pawns at spawn
// points, keeps the time limit, pauses, ends the run, stores its results and starts the
// replay. What it instantiates becomes its child and dies with it.
class TqGame : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqGame)

public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Start() override;

    virtual void SetupPlayers();
    virtual void SetupPlayer(const std::shared_ptr<TqPlayerInfo>& aPlayerInfo);
    virtual bool CheckForGameWin() { return false; }
    virtual void BeginStartCountdownGameTimer(float /*aSeconds*/) {}
    virtual void StartGame();
    virtual void EndGame();
    virtual void ExitGame();
    virtual void StartReplay();
    virtual void EndReplay();
    virtual void PauseGame();
    virtual void ResumeGame();
    virtual void SetGameExit();
    virtual void GameTimeOver() {}
    virtual void OnGameStart() {}
    virtual void ClearRespawnTimers();
    // False while no match is in progress or the game is exiting; one spawn is queued.
    virtual bool RequestPawn(TqController* aController);
    virtual void QueuePawnSpawn(TqController* aController);
    virtual TqPawn* SpawnPawn(TqController* aController);
    // A copy of the template at the place, made a child of this object; none for none.
    virtual engine::Component* GameInstantiate(const engine::Component* aOriginal, const engine::Vector3& aPosition,
                                               const engine::Quaternion& aRotation);
    virtual TqSpawnInfo FindSpawnLocation(TqController* aController);
    virtual void SpawnAtLocation(TqController* aController, TqSpawnPoint* aLocation);

    // Cuts the last "(Clone)" and what follows; with an owner, puts its id and a space first.
    static void CleanSceneObjectName(engine::SceneObject& aGameObject, const TqPlayerInfo* aPlayerOwner);
    void GameLog(const std::string& aMessage) const;
    void DropPlayer(TqPlayerState* aPlayer);
    TqController* GetControllerForPlayer(const TqPlayerState* aPlayer) const;
    void UpdateTimeRemaining();

    const std::string& GameModeName() const { return gameModeName; }
    float ExitGameDelay() const { return exitGameDelay; }
    float TimeLimit() const { return timeLimit; }
    const Tq_Timers::TqTimerHandle& StartGameTimer() const { return startGameTimer; }
    const Tq_Timers::TqTimerHandle& GameTimeLimitTimer() const { return gameTimeLimit; }
    TqGameState* GameState() const;
    std::vector<TqController*> Controllers() const;
    bool IsTimeUnlimited() const { return isTimeUnlimited; }
    bool IsGameInitialized() const { return isGameInitialized; }
    bool IsBlackDiamondMode() const { return isBlackDiamondMode; }
    void SetIsBlackDiamondMode(bool aValue) { isBlackDiamondMode = aValue; }
    bool IsReplay() const { return isReplay; }
    void SetIsReplay(bool aValue) { isReplay = aValue; }
    bool IsPrivateMatch() const { return isPrivateMatch; }
    void SetIsPrivateMatch(bool aValue) { isPrivateMatch = aValue; }
    bool IsMultiplayerGame() const { return isMultiplayerGame; }
    void SetIsMultiplayerGame(bool aValue) { isMultiplayerGame = aValue; }

    engine::Ref<TqHUD> hudTemplate;
    engine::Ref<TqHUD> replayHudTemplate;
    engine::Ref<TqCameraManager> cameraManagerTemplate;
    engine::Ref<TqPawn> pawnTemplate;
    engine::Ref<TqController> playerControllerTemplate;
    engine::Ref<TqController> aiControllerTemplate;
    engine::Ref<TqController> replicationControllerTemplate;
    engine::Ref<TqPlayerState> playerStateTemplate;
    std::string gameModeName = "Default";
    float startGameDelay = 1.0f;
    float exitGameDelay = 1.0f;
    bool automaticRespawn = true;
    float respawnDelay = 1.0f;
    bool destroyPawnOnPlayerLeave = true;
    int maxPlayers = 2;
    // Minutes; 0 or less means no limit.
    float timeLimit = 10.0f;
    bool pausable = true;
    bool isBlackDiamondMode = false;
    bool isReplay = false;
    bool isPrivateMatch = false;
    bool isMultiplayerGame = false;

protected:
    template <class T>
    T* GameInstantiate(const engine::Ref<T>& aOriginal, const engine::Vector3& aPosition = {},
                       const engine::Quaternion& aRotation = {})
    {
        return dynamic_cast<T*>(GameInstantiate(aOriginal.Get(), aPosition, aRotation));
    }

    Tq_Timers::TqTimerHandle startGameTimer;
    std::vector<Tq_Timers::TqTimerHandle> respawnTimers;
    Tq_Timers::TqTimerHandle gameTimeLimit;
    // Kept after it finished or was stopped, so the game state goes on reading its time.
    std::shared_ptr<Tq_Timers::TqTimer> m_keptTimeLimit;
    engine::Ref<TqGameState> gameState;
    std::vector<engine::Ref<TqController>> controllers;
    bool isTimeUnlimited = false;
    bool isGameInitialized = false;

private:
    void DoSpawnPawn(TqController* aController);
    void SetupLocalHuman(TqController& aController, const TqPlayerInfo& aPlayerInfo);
    void SpawnPawnsForAll();
    TqPlayerState* FindPlayerStateOf(const TqPlayerInfo* aPlayerInfo) const;
    void LogWithReplayFlag(const std::string& aMessage) const;
};

} // namespace TqGameplay
