/*
 * Declares an objective that listens for a loop event and remembers it in one flag until
 * IsUnlocked records the unlock.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A track objective on riding a loop-the-loop.
class SnowboardObjectiveLoopTheLoop : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveLoopTheLoop)

public:
    // Shared by all instances of this class, so a listener subscribes once for the class and not
    // per objective.
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnEnable() override;
    void OnDisable() override;
    void OnLoopTheLoop();
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;

    // Set by OnLoopTheLoop and not cleared by this class.
    bool didLoopTheLoop = false;

private:
    SnowboardObjectiveBinding binding;
};
