/*
 * Takes a run's figures in through one constructor, which hands the name, remote flag and score to
 * the base class, and answers the score only while the world object still has previous game
 * results.
 */
#include "rules/SnowboardPlayerResults.h"

#include "framework/TqWorldInfo.h"

#include <utility>

// The parameters run grab, slide, air while the fields run grab, air, slide, and all three are
// floats, so arguments swapped in a call still compile. Fields without a parameter, such as the
// unlock lists, keep their header defaults.
SnowboardPlayerResults::SnowboardPlayerResults(std::string aName, bool aIsRemote, std::int64_t aScore,
                                               std::int64_t aBestCombo, int aNumberOfTricks, int aTricksLanded,
                                               bool aHasCompletedTrack, float aLongestGrab, float aLongestSlide,
                                               float aLongestAir, double aTotalTime, double aTimeLeft, float aTopSpeed,
                                               float aTotalAirTime, float aTotalBoostTime, int aFlagsMissed,
                                               std::int64_t aBaseScore, int aSnowflakeCount,
                                               std::int64_t aTotalPointsLost)
    : TqPlayerResults(std::move(aName), aIsRemote, aScore)
    , bestCombo(aBestCombo)
    , numberOfTricks(aNumberOfTricks)
    , tricksLanded(aTricksLanded)
    , longestGrab(aLongestGrab)
    , longestAir(aLongestAir)
    , longestSlide(aLongestSlide)
    , totalTime(aTotalTime)
    , timeLeft(aTimeLeft)
    , flagsMissed(aFlagsMissed)
    , topSpeed(aTopSpeed)
    , totalAirTime(aTotalAirTime)
    , totalBoostTime(aTotalBoostTime)
    , baseScore(aBaseScore)
    , snowflakeCount(aSnowflakeCount)
    , totalPointsLost(aTotalPointsLost)
    , hasCompletedTrack(aHasCompletedTrack)
{
}

std::int64_t SnowboardPlayerResults::Score() const
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    return world && world->PreviousGameResults() ? score : 0;
}
