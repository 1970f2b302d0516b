#pragma once

#include "framework/TqAchievement.h"

#include <string>

// A global achievement on the profile's total grind metres. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardAchievementGrindForXMetersTotal : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementGrindForXMetersTotal)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    int cap = 0;
};
