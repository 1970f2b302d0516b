/*
 * Declares an objective that holds a time in whole seconds and a reference to the game whose mode
 * picks the time limit.
 */
#pragma once

#include "engine/core/Ref.h"

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// The name is enough for this header; the .cpp includes the full type for its cast and for reading
// the mode.
class SnowboardGame;

// A track objective on finishing within a par time.
class SnowboardObjectiveParTime : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveParTime)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    // The end of the run decides.
    void OnGameEnd();
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;

    // Seconds.
    int parTime = 0;

private:
    // Set in SetOwnerAfterInstantiation and possibly empty, so test it before use as IsUnlocked
    // does.
    engine::Ref<SnowboardGame> sGame;
    SnowboardObjectiveBinding binding;
};
