#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on tricks with at least a number of grabs, landed a number of times.
class SnowboardObjectiveGrab : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveGrab)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnDisable() override;
    void OnPointsAdded(SnowboardScoringTrickRef trick);
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }

    int grabCap = 0;
    int completionAmount = 0;
    int grabCount = 0;
    int currentCompletionAmount = 0;

private:
    bool Test();
    SnowboardObjectiveBinding binding;
};
