#pragma once

#include "framework/TqPlayerResults.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One player's result of a finished run: the framework's name and score plus what the
// results screen shows (tricks, times, boardercross values, pickups and unlocks).
class SnowboardPlayerResults : public Tq_GameplayFramework::TqPlayerResults
{
public:
    using TqPlayerResults::TqPlayerResults;
    SnowboardPlayerResults(std::string aName, bool aIsRemote, std::int64_t aScore, std::int64_t aBestCombo,
                           int aNumberOfTricks, int aTricksLanded, bool aHasCompletedTrack, float aLongestGrab,
                           float aLongestSlide, float aLongestAir, double aTotalTime, double aTimeLeft, float aTopSpeed,
                           float aTotalAirTime, float aTotalBoostTime, int aFlagsMissed, std::int64_t aBaseScore,
                           int aSnowflakeCount, std::int64_t aTotalPointsLost);

    // The stored score while the world object still holds the run's results, else 0.
    std::int64_t Score() const;
    std::int64_t BaseTimeAttackScore() const { return baseScore; }
    int tricksBailed() const { return numberOfTricks - tricksLanded; }
    bool HasUnlockedItem() const { return unlockedItems && !unlockedItems->empty(); }
    bool HasUnlockedObjective() const { return unlockedObjectives && !unlockedObjectives->empty(); }
    bool HasUnlockedAchievement() const { return unlockedAchievements && !unlockedAchievements->empty(); }
    int UnlockedItemCount() const { return unlockedItems ? static_cast<int>(unlockedItems->size()) : 0; }
    int UnlockedObjectiveCount() const { return unlockedObjectives ? static_cast<int>(unlockedObjectives->size()) : 0; }
    int UnlockedAchievementCount() const
    {
        return unlockedAchievements ? static_cast<int>(unlockedAchievements->size()) : 0;
    }

    std::int64_t bestCombo = 0;
    int numberOfTricks = 0;
    int tricksLanded = 0;
    float longestGrab = 0.0f;
    float longestAir = 0.0f;
    float longestSlide = 0.0f;
    double totalTime = 0.0;
    double timeLeft = 0.0;
    int flagsMissed = 0;
    float topSpeed = 0.0f;
    float totalAirTime = 0.0f;
    float totalBoostTime = 0.0f;
    std::int64_t baseScore = 0;
    int snowflakeCount = 0;
    std::int64_t totalPointsLost = 0;
    bool expWasConsumed = false;
    // Stamped by the results screen on first sight; the profile remembers the last one applied.
    std::string runId;
    // Shared with the player state that made the record, so later unlocks still show.
    std::shared_ptr<std::vector<int>> unlockedItems = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<std::string>> unlockedObjectives = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> unlockedAchievements = std::make_shared<std::vector<std::string>>();
    bool hasCompletedTrack = false;
    bool hasDisconnectedFromMultiplayerGame = false;
};
