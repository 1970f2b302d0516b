#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqSpawnInfo.h"

#include <string>
#include <vector>

namespace Tq_Timers
{
class TqTimer;
}

namespace Tq_GameplayFramework
{

class TqCameraManager;
class TqController;
class TqGameState;
class TqHUD;
class TqPawn;
class TqPlayerInfo;
class TqPlayerState;

// The rules object of one run: instantiated by the world object from a template after a
// track scene has loaded, it sets up every player's controller, player state, camera
// manager and HUD, spawns pawns, keeps the time limit, pauses and resumes, ends the run,
// stores its results, starts the replay and finally leaves for the exit scene. Nearly
// every step is virtual: the game's rules class extends them. Everything it creates
// hangs below its transform and goes with it.
class TqGame : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqGame)

public:
    void Update() override;
    void OnDisable() override;
    void OnEnable() override;
    void Start() override;

    virtual void SetupPlayers();
    virtual void SetupPlayer(TqPlayerInfo* aPlayerInfo);
    virtual bool CheckForGameWin();
    virtual void BeginStartCountdownGameTimer(float aSeconds);
    virtual void StartGame();
    virtual void EndGame();
    virtual void ExitGame();
    virtual void StartReplay();
    virtual void EndReplay();
    virtual void PauseGame();
    virtual void ResumeGame();
    virtual void SetGameExit();
    virtual void GameTimeOver();
    virtual void OnGameStart();
    virtual void ClearRespawnTimers();
    virtual bool RequestPawn(TqController* aController);
    virtual void QueuePawnSpawn(TqController* aController);
    virtual TqPawn* SpawnPawn(TqController* aController);
    virtual engine::Component* GameInstantiate(const engine::Component& aOriginal,
                                               const engine::Vector3& aPosition = engine::Vector3::Zero(),
                                               const engine::Quaternion& aRotation = engine::Quaternion());
    virtual TqSpawnInfo FindSpawnLocation(TqController* aController);
    virtual void SpawnAtLocation(TqController* aController, const TqSpawnInfo& aLocation);

    float ExitGameDelay() const { return exitGameDelay; }
    float TimeLimit() const { return timeLimit; }
    Tq_Timers::TqTimerHandle StartGameTimer() const { return startGameTimer; }
    TqGameState* GameState() const;
    std::vector<TqController*> Controllers() const;
    bool IsTimeUnlimited() const { return isTimeUnlimited; }
    bool IsGameInitialized() const { return isGameInitialized; }
    bool IsReplay() const { return isReplay; }
    void SetIsReplay(bool aValue) { isReplay = aValue; }
    bool IsPrivateMatch() const { return isPrivateMatch; }
    void SetIsPrivateMatch(bool aValue) { isPrivateMatch = aValue; }
    bool IsMultiplayerGame() const { return isMultiplayerGame; }
    void SetIsMultiplayerGame(bool aValue) { isMultiplayerGame = aValue; }
    const std::string& SceneToLoadOnQuit() const { return sceneToLoadOnQuit; }
    void SetSceneToLoadOnExit(const std::string& aSceneName) { sceneToLoadOnExit = aSceneName; }
    const std::string& GetSceneToLoadOnExit() const { return sceneToLoadOnExit; }
    void SetSceneToLoadOnQuit(const std::string& aSceneName) { sceneToLoadOnQuit = aSceneName; }
    const std::string& GetSceneToLoadOnQuit() const { return sceneToLoadOnQuit; }

    // Logs "Game: " + the message, with the rules object as context.
    void GameLog(const std::string& aMessage) const;
    // Cuts the name at its last "(Clone)"; with an owner, prefixes the owner's temporary id.
    static void CleanSceneObjectName(engine::SceneObject& aObject, const TqPlayerInfo* aOwner = nullptr);
    TqController* GetControllerForPlayer(const TqPlayerState* aPlayer) const;
    void DropPlayer(TqPlayerState* aPlayer);
    void DoSpawnPawn(TqController* aController);
    void UpdateTimeRemaining();

protected:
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
    float timeLimit = 10.0f;
    bool pausable = true;

public:
    bool isReplay = false;
    bool isPrivateMatch = false;
    bool isMultiplayerGame = false;

protected:
    std::string sceneToLoadOnExit;
    std::string sceneToLoadOnQuit;
    Tq_Timers::TqTimerHandle startGameTimer;
    std::vector<Tq_Timers::TqTimerHandle> respawnTimers;
    Tq_Timers::TqTimerHandle gameTimeLimit;
    engine::Ref<TqGameState> gameState;
    std::vector<engine::Ref<TqController>> controllers;
    bool isTimeUnlimited = false;
    bool isGameInitialized = false;

private:
    TqController* InstantiateController(const TqPlayerInfo& aPlayerInfo);
    void SetupLocalViews(TqController& aController, const TqPlayerInfo& aPlayerInfo);
    bool IsQueued(const TqController* aController) const;
    void QuitApplication();

    std::vector<engine::Ref<TqController>> m_queuedControllers;
};

} // namespace Tq_GameplayFramework
