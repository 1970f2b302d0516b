#pragma once

#include "framework/TqAchievement.h"

// A track objective on the points of one trick, or of several in a row. Its parameters are set on its template; the
// unlock test reports locked until the run rules give it.
class SnowboardObjectiveTrickPoints : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveTrickPoints)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int trickPoints = 0;
    int consecutiveTimes = 0;
};
