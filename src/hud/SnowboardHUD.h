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

    engine::Ref<SnowboardScoringHUD> m_scoringHUD;

private:
    bool shouldRespawn = false;
    bool isRespawnTutorial = false;
    engine::Ref<Tq_GameplayFramework::TqSpawnPoint> tutorialSpawnPoint;
};
