#pragma once

#include "framework/TqAchievement.h"

#include <string>

// A track objective completed once the five letters of a track are collected. Its parameters are set on its template;
// the unlock test reports locked until the run rules give it.
class SnowboardObjectiveKovel : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveKovel)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    std::string levelKey;
};
