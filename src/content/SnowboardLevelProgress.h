#pragma once

#include "engine/reflection/Reflected.h"

#include <cstdint>
#include <string>

// The saved progress of one track inside the profile: best score, the five letter
// pickups (K, O, V, E, L at indexes 0 to 4), five objective flags nothing uses any more,
// and whether the next track's unlock by this track's objectives was announced.
class SnowboardLevelProgress
{
    ENGINE_RECORD(SnowboardLevelProgress)

public:
    static constexpr int FLAG_COUNT = 5;
    static constexpr std::int64_t NO_HIGH_SCORE = -1;

    SnowboardLevelProgress() = default;
    explicit SnowboardLevelProgress(std::string aID);

    bool IsItemUnlocked(int index) const;
    bool IsAchievementUnlocked(int index) const;
    int GetUnlockedItemCount() const;
    int GetUnlockedAchievementCount() const;

    // An index outside 0 to 4 changes nothing.
    void SetItemUnlocked(int index, bool isUnlocked);
    void SetAchievementUnlocked(int index, bool isUnlocked);

    std::string ID;
    std::int64_t highScore = NO_HIGH_SCORE;
    bool item1 = false;
    bool item2 = false;
    bool item3 = false;
    bool item4 = false;
    bool item5 = false;
    bool achievement1 = false;
    bool achievement2 = false;
    bool achievement3 = false;
    bool achievement4 = false;
    bool achievement5 = false;
    bool hasCheckedNextLevelConditions = false;
};
