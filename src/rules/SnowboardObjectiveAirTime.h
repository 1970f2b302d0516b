/*
 * Declares an objective that compares the times of the latest trick with a configured limit. The
 * limit and the kind of time are serialized settings, while the measured times are run state that
 * each trick overwrites.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on one trick's air time, or its longest grab, beyond a number of seconds.
class SnowboardObjectiveAirTime : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveAirTime)

public:
    // Selects which of the two measured times Test compares with airTime.
    enum class eObjectiveType
    {
        air = 0,
        grab = 1,
    };

    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnDisable() override;
    void OnPointsAdded(SnowboardScoringTrickRef trick);
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        // No progress is shown: a trick either beats the limit or leaves nothing to add up.
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;

    // The limit in seconds for both kinds, which a trick must exceed and not merely equal.
    float airTime = 0.0f;
    eObjectiveType objectiveType = eObjectiveType::air;
    float currentAirTime = 0.0f;
    float longestGrabTime = 0.0f;

private:
    bool Test() const;
    SnowboardObjectiveBinding binding;
};

ENGINE_ENUM(SnowboardObjectiveAirTime::eObjectiveType, "SnowboardObjectiveAirTime+eObjectiveType", air, grab)
