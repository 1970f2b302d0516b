#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A boardercross objective: finish without missing a flag.
class SnowboardObjectiveNoOutOfBounds : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveNoOutOfBounds)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    // The end of the run decides.
    void OnGameEnd();
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }

private:
    SnowboardObjectiveBinding binding;
};
