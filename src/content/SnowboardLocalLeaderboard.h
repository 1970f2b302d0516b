#pragma once

#include "content/RecordTemplate.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The device's own boards in the plain stored settings: one per track, one of best combos
// and one of career totals. Rows are only ever appended; a board's count key C holds the
// number of rows and row i is stored under C + "_" + i + field name. A count key below 0
// or above MAX_BOARD_ROWS is damaged: logged, and read as 0 or MAX_BOARD_ROWS rows; a
// full board adds no row.
class SnowboardLocalLeaderboard
{
public:
    static constexpr const char* KEY_LOCAL_SCORE_COUNTER = "KEY_LOCAL_SCORE_COUNTER";
    // Far more runs than a device plays; bounds what a damaged count key makes a read walk.
    static constexpr int MAX_BOARD_ROWS = 100'000;
    static inline bool SESSION_HAS_NEW_SCORE = false;

    static void SaveLocalScore(const std::string& name, const std::string& levelID, std::int64_t totalScore,
                               const std::string& charName);
    static void SaveLocalCombo(const std::string& name, std::int64_t totalScore, const std::string& charName);
    static void SaveLocalCareerScore(const std::string& name, std::int64_t totalScore);

    // Every row of the board, highest score first.
    static std::vector<RecordTemplate> GetLocalScore(const std::string& levelID);
    static std::vector<RecordTemplate> GetLocalCombo();
    static std::vector<RecordTemplate> GetLocalCareer();
    // 15 rows of the widest values the leaderboard screen must fit.
    static std::vector<RecordTemplate> GetFakeScore(const std::string& levelID);

    // The count keys of the three kinds of board.
    static std::string ScoreCounterKey(std::string_view levelID);
    static std::string ComboCounterKey();
    static std::string CareerCounterKey();

    // A signed 64-bit value as its decimal text; a stored text that is not one reads as
    // the default (logged).
    static void SetLong(const std::string& key, std::int64_t value);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
};
