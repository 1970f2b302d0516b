#pragma once

#include "engine/core/Ref.h"

#include "framework/TqReplicatedBehaviour.h"

#include <vector>

namespace Tq_GameplayFramework
{

class TqPawn;
class TqPlayerState;

// The replicated state of one run, on the rules object's scene object: the run's flags
// and times. On the authority it also leads from the scene load to the countdown: once
// every player state is loaded and one is ready, it has every HUD skip its intro
// cinematic, and once no player is in a cinematic any more it asks the rules object to
// begin the countdown.
class TqGameState : public TqReplicatedBehaviour
{
    ENGINE_CLASS(TqGameState)

public:
    // Minus three hours in seconds: the time has not been set yet.
    static constexpr float INVALID_GAME_TIME = -10800.0f;

    void Update() override;
    void OnDisable() override;
    void OnEnable() override;
    // Finds the replicated fields and takes the authority: a proxy on a network client,
    // the owner everywhere else.
    void Awake() override;
    virtual void OnPawnReplicationUpdate(float aTravelTime, const TqNetworkTable& aUpdatedVars);

    float ElapsedGameMinutes() const;
    float TimeRemainingMinutes() const;
    // Every HUD of a player state skips its cinematic; the player stops sending its
    // readiness in every message.
    void SkipCinematicAllPlayers();

    std::vector<engine::Ref<TqPlayerState>> PlayerStates;
    std::vector<engine::Ref<TqPawn>> Pawns;
    float StartGameCountdownTimerSeconds = 3.0f;
    bool MatchInProgress = false;
    bool WaitingToStart = true;
    bool GameOver = false;
    bool GameExiting = false;
    bool GamePaused = false;
    bool AllPlayersReady = false;
    bool GameStartUnlock = false;
    bool SkipGameIntro = false;
    double ElapsedGameTime = 0.0;
    double TimeRemaining = INVALID_GAME_TIME;
    bool TimeRunOut = false;
    // Length of the pre-start countdown, seconds.
    float StartCountdownTimer = 4.0f;

protected:
    // The ready test has passed (once per run).
    bool areAllPlayersReady = false;
    // The cinematic skip is ordered and the countdown not yet begun.
    bool isCutsceneSkipped = false;

private:
    void CheckPlayersReady();
    void BeginCountdownWhenCinematicsEnd();
    bool AreAllPlayersLoaded() const;
    bool HasReadyPlayer() const;
    bool IsAnyPlayerInCinematic() const;
    bool IsNetworkClient() const;
    void OnCountdownReplicated(float aTravelTime);
    void UnlockAllInput() const;
    void TimeOutLocalPlayers() const;
};

} // namespace Tq_GameplayFramework
