/*
 * Holds the flips an achievement asks for next to those of the last trick seen, so that a trick
 * event and a plain unlock query go through the same private test. The progress string is empty,
 * as no partial progress is kept between tricks.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <cstdint>
#include <string>

class SnowboardPlayerProfile;

// An in-run achievement on one trick with exactly a number of flips in one direction.
class SnowboardAchievementFlip : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementFlip)

public:
    // Static, so one event serves all objects of this class; the achievement passed to listeners
    // tells which one unlocked.
    static inline AchievementEventHandler OnAchievementUnlocked;

    void OnDisable() override;
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    void OnPointsAdded(SnowboardScoringTrickRef trick);

    SnowboardPlayerProfile* profile = nullptr;
    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    int flipCount = 0;
    SnowboardScoringTrick::eFlipDirection flipDirection = SnowboardScoringTrick::eFlipDirection::forward;
    int currentFlipCount = 0;
    SnowboardScoringTrick::eFlipDirection currentFlipDirection = SnowboardScoringTrick::eFlipDirection::forward;

private:
    bool Test() const;
    std::string Tag() const;

    SnowboardObjectiveBinding binding;
};
