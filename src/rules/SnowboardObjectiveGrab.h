#pragma once

#include "framework/TqAchievement.h"

// A track objective on grabs in one trick. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardObjectiveGrab : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveGrab)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int grabCap = 0;
    int completionAmount = 0;
};
