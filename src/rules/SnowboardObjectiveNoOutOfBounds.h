#pragma once

#include "framework/TqAchievement.h"

// A boardercross objective completed by finishing without a missed flag. The unlock test
// reports locked until the run rules give it.
class SnowboardObjectiveNoOutOfBounds : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveNoOutOfBounds)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
};
