#pragma once

#include "framework/TqAchievement.h"

// A boardercross objective on finishing within a par time (seconds). Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardObjectiveParTime : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveParTime)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int parTime = 0;
};
