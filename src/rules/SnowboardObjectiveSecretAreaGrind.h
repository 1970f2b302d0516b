/*
 * Declares an objective with two conditions that reach it by different ways, a scoring event and a
 * polled flag, and that must hold together.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on finding a secret area and grinding in the same run.
class SnowboardObjectiveSecretAreaGrind : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveSecretAreaGrind)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnDisable() override;
    void Update() override;
    void OnTrickUpdate(SnowboardScoringTrickRef trick);
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }

    // The shared flag as of the last Update, not a lasting memory of the find.
    bool secretAreaFound = false;
    // Stays set once a grind was seen, even after that grind ends.
    bool isGrinding = false;

private:
    SnowboardObjectiveBinding binding;
};
