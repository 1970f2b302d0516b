#pragma once

#include "framework/TqAchievement.h"

#include <string>

// An in-run global achievement on the points of one trick. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardAchievementTrickPoints : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementTrickPoints)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int trickPoints = 0;
    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
};
