#pragma once

#include "framework/TqAchievement.h"

// A track objective on grinding inside a secret area. The unlock test
// reports locked until the run rules give it.
class SnowboardObjectiveSecretAreaGrind : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveSecretAreaGrind)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
};
