#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace Tq_GameplayFramework
{
class TqSpawnPoint;
} // namespace Tq_GameplayFramework

class SnowboardPlayerState;
class SnowboardRunScoringHUD;

// A local player's HUD as the run's rules drive it: the countdowns, fades and sounds the
// rules start and the intro hand-over they hear. The HUD itself lives above the rules and
// derives from this; the rules find it by casting the controller's HUD.
class SnowboardRunHUD
{
public:
    using SnowboardHUDEventHandler = engine::Event<SnowboardPlayerState*>;

    // Raised with the player's state when the fade after the intro has covered the screen.
    static inline SnowboardHUDEventHandler OnCinematicOver;

    virtual ~SnowboardRunHUD() = default;

    // The start countdown, stepped each frame until the rules object's start timer runs out.
    virtual engine::Routine StartCountdown() = 0;
    // Covers the screen and respawns the controller's rider under cover: at the tutorial's
    // point when isTutorial and a point is given, else at the run's respawn point.
    virtual void FadeInAndOutRespawn(bool isTutorial, Tq_GameplayFramework::TqSpawnPoint* aSpawnPoint) = 0;
    // Boardercross: the player's time allowance minus the run time so far, at least 0.
    virtual double TimeAttackTimeLeft() const = 0;
    virtual void FadeIn() = 0;
    virtual void PlayBoostSound() = 0;
    virtual void PlayMissedFlagSound() = 0;
    virtual void PlayCheckpointSound() = 0;
    virtual void ClearPointsRoller() = 0;
    // At the finish: the controls stay hidden for the rest of the run.
    virtual void HideControls() = 0;
    virtual SnowboardRunScoringHUD* ScoringHUD() const = 0;
};
