/*
 * Declares an objective with a target count and a running count, both 0 by default, tied to a
 * player profile through a private binding; its progress string is always empty.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on collecting a number of snowflakes in one run.
class SnowboardObjectiveSnowflake : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveSnowflake)

public:
    // Static, so one event serves all objectives of this class rather than one each.
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnEnable() override;
    void OnDisable() override;
    void OnSnowflakePickedUp();
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;

    int pickupAmount = 0;
    int currentPickupAmount = 0;

private:
    SnowboardObjectiveBinding binding;
};
