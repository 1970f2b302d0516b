/*
 * Gathers the unlock events of the separate objective and achievement classes into two lists, so
 * that a caller can treat every listed event alike in a loop. Each class owns a static event of
 * its own, and the lists hold pointers to those. Nothing is subscribed or raised here.
 */
#include "rules/SnowboardObjectiveEvents.h"

#include "rules/SnowboardAchievementFlip.h"
#include "rules/SnowboardAchievementSlide.h"
#include "rules/SnowboardAchievementTrickPoints.h"
#include "rules/SnowboardObjectiveAirTime.h"
#include "rules/SnowboardObjectiveCrossXGateWithXSecondsLeft.h"
#include "rules/SnowboardObjectiveGrab.h"
#include "rules/SnowboardObjectiveKovel.h"
#include "rules/SnowboardObjectiveLoopTheLoop.h"
#include "rules/SnowboardObjectiveMinimumScore.h"
#include "rules/SnowboardObjectiveNoBail.h"
#include "rules/SnowboardObjectiveNoOutOfBounds.h"
#include "rules/SnowboardObjectiveParTime.h"
#include "rules/SnowboardObjectiveSecretArea.h"
#include "rules/SnowboardObjectiveSecretAreaGrind.h"
#include "rules/SnowboardObjectiveSlide.h"
#include "rules/SnowboardObjectiveSnowflake.h"
#include "rules/SnowboardObjectiveTrick.h"
#include "rules/SnowboardObjectiveTrickPoints.h"
#include "rules/SnowboardObjectiveTricksLanded.h"

using Tq_GameplayFramework::TqAchievement;

// The vector is new on each call, but the pointers lead to the static events themselves, so a
// handler added through one is reached when that class raises its event. They stay valid after the
// vector is gone.
std::vector<TqAchievement::AchievementEventHandler*> SnowboardObjectiveEvents::Objectives()
{
    // The list is written by hand: an objective class that is not entered here stays unheard by
    // code that relies on it.
    return {&SnowboardObjectiveAirTime::OnObjectiveUnlocked,
            &SnowboardObjectiveGrab::OnObjectiveUnlocked,
            &SnowboardObjectiveMinimumScore::OnObjectiveUnlocked,
            &SnowboardObjectiveNoBail::OnObjectiveUnlocked,
            &SnowboardObjectiveSlide::OnObjectiveUnlocked,
            &SnowboardObjectiveTrick::OnObjectiveUnlocked,
            &SnowboardObjectiveTrickPoints::OnObjectiveUnlocked,
            &SnowboardObjectiveTricksLanded::OnObjectiveUnlocked,
            &SnowboardObjectiveCrossXGateWithXSecondsLeft::OnObjectiveUnlocked,
            &SnowboardObjectiveKovel::OnObjectiveUnlocked,
            &SnowboardObjectiveLoopTheLoop::OnObjectiveUnlocked,
            &SnowboardObjectiveNoOutOfBounds::OnObjectiveUnlocked,
            &SnowboardObjectiveParTime::OnObjectiveUnlocked,
            &SnowboardObjectiveSecretArea::OnObjectiveUnlocked,
            &SnowboardObjectiveSecretAreaGrind::OnObjectiveUnlocked,
            &SnowboardObjectiveSnowflake::OnObjectiveUnlocked};
}

std::vector<TqAchievement::AchievementEventHandler*> SnowboardObjectiveEvents::Achievements()
{
    // These classes name their event OnAchievementUnlocked, but the handler type is the same, so
    // both lists can be processed by the same code.
    return {&SnowboardAchievementFlip::OnAchievementUnlocked, &SnowboardAchievementSlide::OnAchievementUnlocked,
            &SnowboardAchievementTrickPoints::OnAchievementUnlocked};
}
