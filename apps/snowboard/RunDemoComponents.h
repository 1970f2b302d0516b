#pragma once

#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqHUD.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerState.h"

// Stand-ins for the rider, the player state and the HUD on the test track, so the
// framework's whole run (start description, countdown, time limit, replay, exit scene)
// can be followed headless before the real game classes exist.

// Slides forward down the test slope once its controller's input is unlocked. Its
// distance is replicated, so the replay shows the same run from the recording.
class DemoPawn : public Tq_GameplayFramework::TqPawn
{
    ENGINE_CLASS(DemoPawn)

public:
    void FixedUpdate() override;
    void OnPosess(Tq_GameplayFramework::TqController* aNewController) override;

    float speed = 8.0f;

private:
    void OnReplayData(float aTravelTime, const Tq_GameplayFramework::TqNetworkTable& aTable);
    void ReportMilestone();

    float distance = 0.0f;
    int m_reported = 0;
};

class DemoPlayerState : public Tq_GameplayFramework::TqPlayerState
{
    ENGINE_CLASS(DemoPlayerState)

public:
    void Start() override;
    std::unique_ptr<Tq_GameplayFramework::TqPlayerResults> CreatePlayerResults() const override;
};

// Plays a short intro "fly-by" of introSeconds, then reports its player ready.
class DemoHUD : public Tq_GameplayFramework::TqHUD
{
    ENGINE_CLASS(DemoHUD)

public:
    void Update() override;
    void SkipCinematic() override;

    float introSeconds = 1.0f;

private:
    float m_age = 0.0f;
};

// Prints each stage of the run with its frame and game time.
class DemoRunReporter : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(DemoRunReporter)

public:
    void Update() override;

    void OnGameInitialize() { Report("OnGameInitialize"); }
    void OnGameStart() { Report("OnGameStart"); }
    void OnGameEnd() { Report("OnGameEnd: the run is over"); }
    void OnGameExit() { Report("OnGameExit"); }
    void OnReplayEnd() { Report("OnReplayEnd: the replay has finished"); }

private:
    void Report(const std::string& aText) const;
    void WatchCountdown();
    void WatchClock();

    bool m_countdownSeen = false;
    bool m_unlockSeen = false;
    int m_lastWholeSeconds = -1;
};

// Sits in the exit scene: prints the stored results and ends the session.
class DemoExitReporter : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(DemoExitReporter)

public:
    void Start() override;
};

// Prints a line with the frame and game time, as every stage of the run is reported.
void PrintStage(const std::string& aText);
