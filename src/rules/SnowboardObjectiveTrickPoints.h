#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <cstdint>
#include <string>

// A track objective on one trick worth a number of points, or a number of such tricks in a row.
class SnowboardObjectiveTrickPoints : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveTrickPoints)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnDisable() override;
    void OnPointsAdded(SnowboardScoringTrickRef trick);
    void OnTrickCompleted();
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;

    int trickPoints = 0;
    // 0: one trick; n: n qualifying tricks in a row.
    int consecutiveTimes = 0;
    std::int64_t currentTrickPoints = 0;
    int currentConsecutiveTimes = 0;

private:
    bool Test();
    SnowboardObjectiveBinding binding;
};
