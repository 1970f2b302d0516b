#pragma once

#include "framework/TqAchievement.h"

#include <vector>

// The unlock events of every objective class and of the in-run achievements, for those
// that announce them (the HUD, the ride's report).
struct SnowboardObjectiveEvents
{
    static std::vector<Tq_GameplayFramework::TqAchievement::AchievementEventHandler*> Objectives();
    static std::vector<Tq_GameplayFramework::TqAchievement::AchievementEventHandler*> Achievements();
};
