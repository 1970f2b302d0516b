#pragma once

#include "foundation/TqEngineWorkaround.h"

// Removes the multiplayer parts of the menus, tutorial, tips and achievements: the
// achievements and tips once per process, the loaded main menu's and how-to-play
// screen's parts at each making. Made by the main menu, the options profile page and the
// tutorial screen; switched off in this game.
class TqMultiplayerCrashWorkaround : public TqEngineWorkaround
{
public:
    TqMultiplayerCrashWorkaround() { Apply(); }

    static inline bool s_bDidRun = false;
    // Seconds of the shop button's slide; the main menu sets its own slide-in time.
    static inline float s_fTweenDelay = 0.0f;

protected:
    void PerformWorkaround() override;
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Disabled; }
};
