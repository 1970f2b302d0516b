#pragma once

#include "foundation/TqEngineWorkaround.h"

// Removes the multiplayer parts of the menus, tips and achievements. Made by the main
// menu, the options profile page and the tutorial screen; switched off in this game.
class TqMultiplayerCrashWorkaround : public TqEngineWorkaround
{
public:
    TqMultiplayerCrashWorkaround() { Apply(); }

    static inline bool s_bDidRun = false;
    static inline float s_fTweenDelay = 0.0f;

protected:
    void PerformWorkaround() override;
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Disabled; }
};
