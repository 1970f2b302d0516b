#pragma once

#include "framework/TqAchievement.h"

// A boardercross objective on the time left at a time gate. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardObjectiveCrossXGateWithXSecondsLeft : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveCrossXGateWithXSecondsLeft)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int GateNumber = 0;
    double TimeLeft = 0.0;
};
