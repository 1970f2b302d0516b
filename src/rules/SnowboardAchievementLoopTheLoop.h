#pragma once

#include "framework/TqAchievement.h"

#include <string>

// A global achievement on the profile's loop-the-loop count. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardAchievementLoopTheLoop : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementLoopTheLoop)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    int cap = 0;
};
