#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include "framework/TqHUD.h"

namespace Tq_GameplayFramework
{
class TqAchievement;
class TqSpawnPoint;
} // namespace Tq_GameplayFramework

class SnowboardPlayerState;
class SnowboardScoringHUD;

// The in-run HUD of one local player. It owns the scoring display and puts a rider that
// must respawn back at the run's respawn point while the screen is covered.
class SnowboardHUD : public Tq_GameplayFramework::TqHUD
{
    ENGINE_CLASS(SnowboardHUD)

public:
    using SnowboardHUDEventHandler = engine::Event<SnowboardPlayerState*>;

    void Update() override;
    // Objective and in-run achievement unlocks become scoring messages while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Hands the intro over to the run: the player is ready, the fade covers the screen
    // (at once, headless), OnCinematicOver goes out, and "OnCinematicEnd" to everyone.
    void SkipCinematic() override;
    // The fade has covered the screen.
    void OnFadInDone();
    // The start countdown "3", "2", "1", "GO!" on the centre messages, stepped each frame
    // until the rules object's start timer runs out.
    engine::Routine StartCountdown();

    // Covers the screen and respawns the controller's rider under cover: at the tutorial's
    // point when isTutorial and a point is given, else at the run's respawn point.
    void FadeInAndOutRespawn(bool isTutorial, Tq_GameplayFramework::TqSpawnPoint* aSpawnPoint);
    // The fade's callbacks.
    void PrepareForRespawn();
    // False while the rider waits for its first update; the respawn is tried again next frame.
    bool RespawnPawn();

    // Boardercross: the player's time allowance minus the run time so far, at least 0,
    // frozen once the player has finished.
    double TimeAttackTimeLeft() const;
    // Headless there are no touch controls, fades or sounds to show; the calls are kept
    // so the rules reach the HUD where the screens will.
    void HideControls() { controlsHidden = true; }
    void FadeIn() {}
    void PlayBoostSound() {}
    void PlayMissedFlagSound() {}
    void PlayCheckpointSound() {}
    void ClearPointsRoller();
    bool AreControlsHidden() const { return controlsHidden; }

    engine::Ref<SnowboardScoringHUD> m_scoringHUD;

    // Raised with the player's state when the fade after the intro has covered the screen.
    static inline SnowboardHUDEventHandler OnCinematicOver;

private:
    void WatchTimeAttack();
    void HideCinematicBars();
    // Boardercross: the camera's boost streaks show while the rider's speed boost runs.
    void DriveBoostEffect();
    void AnnounceUnlock(const char* aTitleKey, const Tq_GameplayFramework::TqAchievement* aAchievement);
    void InitPawnColliders() const;

    bool isFading = false;
    bool shouldRespawn = false;
    bool controlsHidden = false;
    double frozenTimeLeft = -1.0;
    bool isRespawnTutorial = false;
    engine::Ref<Tq_GameplayFramework::TqSpawnPoint> tutorialSpawnPoint;
};
