/*
 * Declares an objective that compares the last crossed gate and its remaining time with two
 * serialized settings. The measured pair is run state, replaced at every crossing.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>

// A boardercross objective: cross a given time gate with at least some seconds left.
class SnowboardObjectiveCrossXGateWithXSecondsLeft : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveCrossXGateWithXSecondsLeft)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnDisable() override;
    void BoardercrossTimegateController_OnGateCrossed(int aGateNumber, double aSecondsLeft);
    void OnTrickCompleted();
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }
    std::string GetDescription(bool isPopupLocalization) const override;

    int GateNumber = 0;
    // The fewest seconds that may remain at the gate; exactly this many is enough.
    double TimeLeft = 0.0;
    int currentGateCrossed = 0;
    // Belongs to currentGateCrossed: the two are written together and tested together.
    double currentTimeLeft = 0.0;

private:
    engine::EventToken gateToken{};
    // True while gateToken stands for a live subscription; it prevents both double adding and
    // needless removal.
    bool listensToGates = false;
    SnowboardObjectiveBinding binding;
};
