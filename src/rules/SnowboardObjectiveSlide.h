#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on one grind of at least a length.
class SnowboardObjectiveSlide : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveSlide)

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
    std::string GetDescription(bool isPopupLocalization) const override;

    int meters = 0;
    // The same length as imperial players read it, ft.
    int localizedFeet = 0;
    float currentMeters = 0.0f;

private:
    SnowboardObjectiveBinding binding;
};
