#pragma once

#include "framework/TqAchievement.h"

// A track objective on finding secret areas. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardObjectiveSecretArea : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveSecretArea)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int numberOfAreas = 1;
};
