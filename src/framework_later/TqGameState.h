#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqReplicatedBehaviour.h"

#include <vector>

namespace TqGameplay
{

class TqPawn;
class TqPlayerState;

// The replicated state of one run, on the rules object's scene object: its player states,
// phase flags and clocks. The owner waits for every player to load and one to be ready,
// skips the opening cut-scene for all, and starts the countdown once nobody is in one.
class TqGameState : public TqReplicatedBehaviour
{
    ENGINE_CLASS(TqGameState)

public:
    static constexpr float INVALID_GAME_TIME = -10800.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Tells each player's HUD to skip its cinematic and stops always sending the
    // player's ready and loaded flags. Called by name.
    void SkipCinematicAllPlayers();
    // Runs after received values were written into the fields.
    virtual void OnPawnReplicationUpdate(float aTravelTime, const TqHashtable& aUpdatedVars);

    float ElapsedGameMinutes() const { return static_cast<float>(ElapsedGameTime / 60.0); }
    float TimeRemainingMinutes() const { return static_cast<float>(TimeRemaining / 60.0); }

    std::vector<engine::Ref<TqPlayerState>> PlayerStates;
    std::vector<engine::Ref<TqPawn>> Pawns;
    bool areAllPlayersReady = false;
    bool isCutsceneSkipped = false;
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
    float StartCountdownTimer = 4.0f;

private:
    void CheckAllPlayersReady();
    void CheckCutsceneLeft();

    engine::EventToken m_replicationToken;
};

} // namespace TqGameplay
