#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

class SnowboardSecretAreaController;

namespace Tq_GameplayFramework
{
class TqAchievement;
}

// Prints what the rider meets on the course as a player reads it: time gates with their
// seconds, missed flags, letters, snowflakes, loops and secret areas, each objective and
// in-run achievement as it unlocks, and at the end the congratulation popups of the
// achievements the run queued. Lives on the ride's watcher beside the run reporter and
// follows the live run only.
class CourseReporter : public Tq_GameplayFramework::TqFrameworkBehaviour
{
    ENGINE_CLASS(CourseReporter)

public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetOutput(std::ostream* aOut) { m_out = aOut; }

private:
    void OnGateCrossed(int aGateNumber, double aSecondsLeft);
    void OnLetter(int aIndex);
    void OnSnowflake();
    void OnLoop();
    void OnUnlocked(const char* aWhat, Tq_GameplayFramework::TqAchievement* aAchievement, int aExpValue);
    void WatchFlagsAndAreas();
    void Say(const std::string& aText) const;

    std::ostream* m_out = nullptr;
    bool m_over = false;
    int m_flagsMissed = 0;
    int m_snowflakes = 0;
    std::set<const void*> m_areasFound;
    // The loaded track's secret areas, found once per run rather than every frame.
    std::vector<engine::Ref<SnowboardSecretAreaController>> m_areas;
    const void* m_areasOfGame = nullptr;
};
