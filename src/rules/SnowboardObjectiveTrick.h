#pragma once

#include "framework/TqAchievement.h"

// A track objective on one kind of trick landed a number of times. Its parameters are set on its template; the unlock
// test reports locked until the run rules give it.
class SnowboardObjectiveTrick : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveTrick)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;

    int flipCount = 0;
    int spinCount = 0;
    int grabCount = 0;
    bool isGrab = false;
    bool isSlide = false;
    bool isFlip = false;
    int completionAmount = 0;
};
