#pragma once

#include "framework/TqAchievement.h"

// A track objective completed by a run without a bail. The unlock test
// reports locked until the run rules give it.
class SnowboardObjectiveNoBail : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveNoBail)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
};
