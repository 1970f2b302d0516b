#pragma once

#include "framework/TqAchievement.h"

// A track objective completed when the run's score reaches minimumScore (points); tracks grade the win reaction against
// it. Its parameters are set on its template; the unlock test reports locked until the run rules give it.
class SnowboardObjectiveMinimumScore : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveMinimumScore)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int minimumScore = 0;
};
