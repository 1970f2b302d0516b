#pragma once

#include "framework/TqAchievement.h"

#include <string>

// An in-run global achievement on an exact flip count. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardAchievementFlip : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementFlip)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    int flipCount = 0;
};
