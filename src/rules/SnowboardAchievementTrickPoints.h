#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <cstdint>
#include <string>

class SnowboardPlayerProfile;

// An in-run achievement on one trick worth a number of points, in the game modes it names.
class SnowboardAchievementTrickPoints : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardAchievementTrickPoints)

public:
    // Freestyle, big air and halfpipe.
    static constexpr std::int32_t DEFAULT_GAME_MODES = 7;

    static inline AchievementEventHandler OnAchievementUnlocked;

    void OnDisable() override;
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    void OnPointsAdded(SnowboardScoringTrickRef trick);
    void OnTrickCompleted();

    int trickPoints = 0;
    std::string gameCenterID;
    std::string googlePlayID;
    std::string gameCircleID;
    // One bit per eSnowboardGameMode.
    std::int32_t enabledGameModes = DEFAULT_GAME_MODES;
    SnowboardPlayerProfile* profile = nullptr;
    std::int64_t currentTrickPoints = 0;

private:
    bool Test() const;
    std::string Tag() const;

    SnowboardObjectiveBinding binding;
};
