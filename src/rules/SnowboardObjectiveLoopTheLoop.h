#pragma once

#include "framework/TqAchievement.h"

// A track objective completed by a loop-the-loop. The unlock test
// reports locked until the run rules give it.
class SnowboardObjectiveLoopTheLoop : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveLoopTheLoop)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
};
