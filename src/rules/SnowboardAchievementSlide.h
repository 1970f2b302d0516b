/*
 * Keeps a target grind length and the length of the last trick's grind, which the trick handler
 * writes and the private test reads. The progress string is empty, as a grind counts only by
 * itself.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <cstdint>
#include <string>

class SnowboardPlayerProfile;

// An in-run achievement on one grind of at least a length.
class SnowboardAchievementSlide : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementSlide)

public:
    // Shared by all objects of this class; listeners tell them apart by the achievement they are
    // given.
    static inline AchievementEventHandler OnAchievementUnlocked;

    void OnDisable() override;
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;
    void OnPointsAdded(SnowboardScoringTrickRef trick);

    SnowboardPlayerProfile* profile = nullptr;
    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    int meters = 0;
    // In metres, after the distance factor is applied.
    float currentMeters = 0.0f;

private:
    bool Test() const;
    std::string Tag() const;

    SnowboardObjectiveBinding binding;
};
