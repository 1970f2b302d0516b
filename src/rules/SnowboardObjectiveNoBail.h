/*
 * Declares an objective that gathers one fact during the run, whether a bail happened, and judges
 * it at the end.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on finishing the run without one bail.
class SnowboardObjectiveNoBail : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveNoBail)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnDisable() override;
    // Does not run the unlock test, since a bail can only rule the objective out.
    void OnPawnBail(SnowboardScoringTrickRef trick);
    // The end of the run decides.
    void OnGameEnd();
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;

    // False until the first bail; once true, the unlock test of this instance fails.
    bool didPlayerBail = false;

private:
    SnowboardObjectiveBinding binding;
};
