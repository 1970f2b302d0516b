#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include "framework/TqGame.h"
#include "framework/eSnowboardGameMode.h"

#include <cstdint>
#include <string>

class SnowboardPawn;
class SnowboardPlayerProfile;
class SnowboardPlayerState;
class SnowboardRunTrickList;

// The game's rules class: every game mode's rules object is one (or derives from one).
// It extends the framework's run with the track's objectives, the intro's viewpoints,
// the countdown that unlocks input, the finish line and the time-out, the win reaction,
// the experience a score is worth, the exit into the replay and the video recording of it.
class SnowboardGame : public Tq_GameplayFramework::TqGame
{
    ENGINE_CLASS(SnowboardGame)

public:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool aFocused) override;
    void Start() override;
    // Respawns the riders whose controllers asked for it, then the base step.
    void Update() override;

    void SetupPlayer(Tq_GameplayFramework::TqPlayerInfo* aPlayerInfo) override;
    bool CheckForGameWin() override;
    // Spawns the riders with their input locked for the intro and countdown, and asks
    // for each rider's first respawn, which stands it at its spawn point in Idle.
    void StartGame() override;
    void EndGame() override;
    void BeginStartCountdownGameTimer(float aSeconds) override;
    void GameTimeOver() override;
    // Takes the run's results and starts the replay; a trick still in the air after the
    // finish is waited for first, so the results hold every point the HUD showed.
    void ExitGame() override;
    void StartReplay() override;
    void EndReplay() override;
    void PauseGame() override;
    void ResumeGame() override;
    Tq_GameplayFramework::TqSpawnInfo FindSpawnLocation(Tq_GameplayFramework::TqController* aController) override;
    // The spawn point nearest the controller's last rider position (the first of equals),
    // starting from the first initial point.
    Tq_GameplayFramework::TqSpawnInfo FindRespawnPoint(const Tq_GameplayFramework::TqController* aController) const;

    // The finish line reports a rider; the run ends on the next frame.
    void PawnReachedFinish(SnowboardPawn* aPawn);
    // Every local player without a finish scores 0 and is timed out.
    void GameplayTimeOver();
    // Experience for a run score, with and without the completion base.
    std::int64_t GetLevelGain(std::int64_t aPlayerScore) const;
    std::int64_t GetLevelGainWithoutBase(std::int64_t aPlayerScore) const;
    // The main player's saved profile when it is the game's profile.
    static SnowboardPlayerProfile* currentProfile();

    // Framework event handlers, reached by name.
    void OnGameInitialize();
    void OnGameStart() override;
    void OnGameEnd();
    // The HUD's fade after the intro has covered the screen for this player.
    virtual void OnCutsceneOver(SnowboardPlayerState* aPlayerState);
    // The one-time trick list was closed.
    void OnTrickListDone();

    // The engine's multi-touch input: on while the run plays, off while it is paused.
    static void EnableMultiTouch();
    static void DisableMultiTouch();
    // Asks for a rider for every controller that has none.
    void SpawnDeadPawns();
    std::string GetCameraTransformString() const { return {}; }
    SnowboardRunTrickList* TricklistHandler() const;

    // Whether the world's active rules object is a game of this kind running that mode;
    // any other rules object, or none, runs no mode of the game.
    static bool IsActiveGameMode(eSnowboardGameMode aMode);
    // The world's active rules object when it is a game of this kind, else null.
    static SnowboardGame* Active();

    eSnowboardGameMode gameMode = eSnowboardGameMode::None;
    std::int32_t completionExpGain = 0;
    float completionExpGainMinRatio = 0.1f;
    float completionExpGainMaxRatio = 0.075f;
    float maxPointsForEXP = 0.0f;
    // Longest wait (seconds) at the exit for a trick still open after the finish.
    float lastTrickWaitSeconds = 0.0f;

private:
    void InitializeGame();
    void RemoveLoadingScreens() const;
    void ShowTrickListOnce();
    void CloseTrickList();
    void RegisterCinematicViewpoints() const;
    void UnregisterCinematicViewpoints() const;
    void StartCountdowns();
    void StartParseProfiling() const;
    static void StopParseProfiling();
    static bool MayRecordVideo();
    // Replays and multiplayer runs show no blob shadows.
    void RemoveBlobShadows();
    void RespawnPawns();
    void OnCountdownEnd();
    void ApplyLevelTimeLimit();
    void PrepareTutorial();
    void CreateObjectives(Tq_GameplayFramework::TqPlayerInfo& aPlayerInfo);
    void ReportMissingParts(const Tq_GameplayFramework::TqController& aController,
                            const Tq_GameplayFramework::TqPlayerInfo& aPlayerInfo) const;
    void SingleplayerWinAnimationCheck();
    void MultiplayerWinAnimationCheck();
    void BoardercrossRaceWinAnimationCheck();
    bool IsTrickInPlayAfterFinish() const;
    engine::Routine ExitAfterLastTrick();

    // The one-time trick list while it shows.
    engine::Ref<engine::Component> tricklistHandler;
    bool m_lastTrickAwaited = false;
};
