#pragma once

#include "framework/TqAchievement.h"

// A track objective on grind length in one trick. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardObjectiveSlide : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveSlide)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int meters = 0;
    int localizedFeet = 0;
};
