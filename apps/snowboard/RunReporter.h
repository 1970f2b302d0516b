#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"
#include "rules/SnowboardScoringComponent.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

class SnowboardPlayerState;

// Prints the run as its player follows it: how the intro was left, the countdown, the clock, every banked trick
// by name with its points, special tricks, combos, boosts and lost tricks, the finish or
// the time-out, and the results block. Lives on the ride's persistent watcher object and
// follows the live run only (not its replay).
class RunReporter : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(RunReporter)

public:
    struct Results
    {
        bool present = false;
        std::int64_t score = 0;
        std::int64_t bestTrick = 0;
        std::string bestTrickName;
        float totalAir = 0.0f;
        int tricksLanded = 0;
        int bails = 0;
        std::int64_t pointsLost = 0;
        bool completed = false;
        double timeLeft = 0.0;
        int flagsMissed = 0;
        std::int64_t experience = 0;
        int objectivesMet = 0;
        int objectiveCount = 0;
    };

    void Update() override;
    // After every update of the frame, when the frame's taps and keys are still known.
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Framework event "OnGameExit": prints the results block.
    void OnGameExit();

    void SetOutput(std::ostream* aOut) { m_out = aOut; }
    const Results& GetResults() const { return m_results; }
    // One line with the run's results, for a list of tracks.
    std::string ResultsLine(const std::string& aScene) const;

    // The name a player reads for a trick: flips, side, spin and grab, or the grind.
    static std::string TrickName(const SnowboardScoringTrick& aTrick);
    static std::string Points(std::int64_t aPoints);

private:
    void Bind();
    void WatchIntro();
    void WatchCountdown();
    void WatchClock();
    void WatchEnd();
    void PrintResults();
    void PrintObjectives(const SnowboardPlayerState& aPlayer, std::ostream& aOut);
    void Say(const std::string& aText) const;

    void OnTrickConsumed(SnowboardScoringTrickRef aTrick);
    void OnSpecialTrick(SnowboardScoringTrickRef aTrick, SnowboardScoringActiveSpecialTrick aSpecial);
    void OnPointsLost(std::int64_t aPoints);

    std::ostream* m_out = nullptr;
    engine::Ref<SnowboardScoringComponent> m_scoring;
    Results m_results;
    std::size_t m_countdownShown = 0;
    int m_lastClockStep = -1;
    int m_lastCombo = 1;
    bool m_boosting = false;
    bool m_finishSeen = false;
    // The game time the run was first seen at, the fly-by's end and the intro line said.
    double m_runSeenAt = -1.0;
    bool m_flyByEnded = false;
    bool m_introSaid = false;
    bool m_over = false;
    std::int64_t m_bestPoints = 0;
};
