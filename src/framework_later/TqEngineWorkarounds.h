#pragma once

#include "foundation/TqEngineWorkaround.h"

namespace TqGameplay
{

// The later framework's engine workarounds. The decision and its log lines, and the
// three patches both frameworks know, are the foundation's; the two below are this
// copy's own.
using ::TqEngineWorkaround;
using ::TqLightProbeCrashWorkaround;
using ::TqNoParticlesErrorWorkaround;
using ::TqNoParticlesErrorWorkaroundComponent;
using ::TqTVOSReverbZoneWorkaround;

// Refreshes the UI canvases and scroll views whose viewport went missing. This engine
// has neither, so the patch finds nothing to refresh.
class TqViewportMissingWorkaround : public TqEngineWorkaround
{
public:
    TqViewportMissingWorkaround() { Apply(); }

protected:
    void PerformWorkaround() override {}
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Active; }
};

// Notes that the multiplayer crash patch ran; switched off.
class TqMultiplayerCrashWorkaround : public TqEngineWorkaround
{
public:
    TqMultiplayerCrashWorkaround() { Apply(); }

    static inline bool s_bDidRun = false;
    static inline float s_fTweenDelay = 0.0f;

protected:
    void PerformWorkaround() override { s_bDidRun = true; }
    eWorkaroundState GetEngineWorkaroundState() override { return eWorkaroundState::Disabled; }
};

} // namespace TqGameplay
