#pragma once

#include "engine/core/Ref.h"

#include "framework/TqHUD.h"

namespace Tq_GameplayFramework
{
class TqSpawnPoint;
}

class SnowboardScoringHUD;

// The in-run HUD of one local player. It owns the scoring display and puts a rider that
// must respawn back at the run's respawn point while the screen is covered.
class SnowboardHUD : public Tq_GameplayFramework::TqHUD
{
    ENGINE_CLASS(SnowboardHUD)

public:
    void Update() override;
    // Ends the intro: the player is ready and "OnCinematicEnd" goes out.
    void SkipCinematic() override;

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
    void ClearPointsRoller();
    bool AreControlsHidden() const { return controlsHidden; }

    engine::Ref<SnowboardScoringHUD> m_scoringHUD;

private:
    void WatchTimeAttack();
    void InitPawnColliders() const;

    bool shouldRespawn = false;
    bool controlsHidden = false;
    double frozenTimeLeft = -1.0;
    bool isRespawnTutorial = false;
    engine::Ref<Tq_GameplayFramework::TqSpawnPoint> tutorialSpawnPoint;
};
