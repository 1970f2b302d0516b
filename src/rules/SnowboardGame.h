#pragma once

#include "content/eSnowboardGameMode.h"
#include "framework/TqGame.h"

// The game's rules class: every game mode's rules object is one (or derives from one).
// It extends the framework's run with the countdown that unlocks input, the time-limit
// end, the win test on the players' finish states, and the exit into the replay.
class SnowboardGame : public Tq_GameplayFramework::TqGame
{
    ENGINE_CLASS(SnowboardGame)

public:
    void Start() override;
    // Respawns the riders whose controllers asked for it, then the base step.
    void Update() override;

    bool CheckForGameWin() override;
    // Spawns the riders with their input locked for the intro and countdown, and asks
    // for each rider's first respawn, which stands it at its spawn point in Idle.
    void StartGame() override;
    void BeginStartCountdownGameTimer(float aSeconds) override;
    void GameTimeOver() override;
    void ExitGame() override;
    Tq_GameplayFramework::TqSpawnInfo FindSpawnLocation(Tq_GameplayFramework::TqController* aController) override;
    // The spawn point nearest the controller's last rider position (the first of equals),
    // starting from the first initial point.
    Tq_GameplayFramework::TqSpawnInfo FindRespawnPoint(const Tq_GameplayFramework::TqController* aController) const;

    // Framework event handlers, reached by name.
    void OnGameInitialize();
    void OnGameStart() override;

    // Whether the world's active rules object is a game of this kind running that mode;
    // any other rules object, or none, runs no mode of the game.
    static bool IsActiveGameMode(eSnowboardGameMode aMode);

    eSnowboardGameMode gameMode = eSnowboardGameMode::None;

private:
    void RespawnPawns();
    void OnCountdownEnd();
    void ApplyLevelTimeLimit();
};
