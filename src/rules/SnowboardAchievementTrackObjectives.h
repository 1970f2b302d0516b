/*
 * Pairs a target number of objectives with the owner's profile, while the count itself is worked
 * out from whichever profile is passed in.
 */
#pragma once

#include "framework/TqAchievement.h"

#include <optional>
#include <string>
#include <vector>

class SnowboardPlayerProfile;

// A career achievement on the number of track objectives completed.
class SnowboardAchievementTrackObjectives : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementTrackObjectives)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    SnowboardPlayerProfile* profile = nullptr;
    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    int cap = 0;
    // Working state for the career step: true once a recorded achievement has gone through the
    // report, so that later queries skip it.
    bool didAchievementCheck = false;

private:
    std::optional<double> Counter(const SnowboardPlayerProfile& aProfile) const;
};
