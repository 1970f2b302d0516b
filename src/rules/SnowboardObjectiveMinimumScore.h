/*
 * Declares a score objective whose one setting is the score to reach; the score itself stays in
 * the player state, so there is no counter here to keep in step.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on the run's score, tested as each trick is banked.
class SnowboardObjectiveMinimumScore : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveMinimumScore)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnDisable() override;
    // The trick is only the signal to test again; its content is not used.
    void OnPointsAdded(SnowboardScoringTrickRef trick);
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;

    // An inclusive bound, so the default 0 is met by a score of 0.
    int minimumScore = 0;

private:
    SnowboardObjectiveBinding binding;
};
