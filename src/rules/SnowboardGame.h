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

    bool CheckForGameWin() override;
    void BeginStartCountdownGameTimer(float aSeconds) override;
    void GameTimeOver() override;
    void ExitGame() override;
    Tq_GameplayFramework::TqSpawnInfo FindSpawnLocation(Tq_GameplayFramework::TqController* aController) override;

    // Framework event handlers, reached by name.
    void OnGameInitialize();
    void OnGameStart() override;

    eSnowboardGameMode gameMode = eSnowboardGameMode::None;

private:
    void OnCountdownEnd();
    void ApplyLevelTimeLimit();
};
