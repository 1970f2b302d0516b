#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on the five letters K, O, V, E, L of a track, collected over any number of runs.
class SnowboardObjectiveKovel : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveKovel)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnEnable() override;
    void OnDisable() override;
    void OnItemPickedUp(int aIndex);
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }

    std::string levelKey;

private:
    SnowboardObjectiveBinding binding;
};
