/*
 * Declares an objective that compares a target with a running count of finds, fed from Update and
 * not from an event.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on finding a number of the track's secret areas.
class SnowboardObjectiveSecretArea : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveSecretArea)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void Update() override;
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }

    // At the default 1, the first find is enough.
    int numberOfAreas = 1;
    // Raised only by Update, and registered as NonSerialized, unlike the target.
    int numberOfAreasFound = 0;

private:
    SnowboardObjectiveBinding binding;
};
