/*
 * Declares a trick objective as two groups of fields: the goal, set from outside, and the current
 * values, overwritten as tricks come in. The flags isGrab, isFlip and isSlide choose which goal
 * fields Test reads; with none set, the goal is on spins.
 */
#pragma once

#include "framework/TqAchievement.h"
#include "rules/SnowboardObjectiveBinding.h"

#include <string>
#include <vector>

// A track objective on one kind of trick (a grab, a flip, a slide on given rails or a spin) landed a number of times.
class SnowboardObjectiveTrick : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(SnowboardObjectiveTrick)

public:
    static inline AchievementEventHandler OnObjectiveUnlocked;

    void OnDisable() override;
    void OnPointsAdded(SnowboardScoringTrickRef trick);
    static bool ContainsGrab(const std::vector<SnowboardScoringGrab>& aGrabs, SnowboardGrabTrick::eGrabType aGrabType);
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) override
    {
        return {};
    }

    // Lower bounds, not exact numbers: with flipCount 2, a triple flip passes too.
    int flipCount = 0;
    int spinCount = 0;
    int grabCount = 0;
    bool isGrab = false;
    // Takes effect just when isGrab and isFlip are both false, as those are tested first.
    bool isSlide = false;
    bool isFlip = false;
    SnowboardScoringTrick::eFlipDirection flipDirection = SnowboardScoringTrick::eFlipDirection::forward;
    std::vector<SnowboardGrindTrick::eGrindType> grind;
    SnowboardGrabTrick::eGrabType grabType = SnowboardGrabTrick::eGrabType::None;
    // Number of qualifying tricks needed; they need not come in a row.
    int completionAmount = 0;
    int currentFlipCount = 0;
    int currentSpinCount = 0;
    int currentGrabCount = 0;
    SnowboardScoringTrick::eFlipDirection currentFlipDirection = SnowboardScoringTrick::eFlipDirection::forward;
    SnowboardGrindTrick::eGrindType currentGrind = SnowboardGrindTrick::eGrindType::None;
    std::vector<SnowboardScoringGrab> currentGrabs;
    int currentCompletionAmount = 0;

private:
    bool Test();
    bool CountQualifying();
    SnowboardObjectiveBinding binding;
};
