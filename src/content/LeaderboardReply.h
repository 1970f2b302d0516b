#pragma once

#include "content/RecordTemplate.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The leaderboard server's JSON answer: {"rank": N, "entries": [{"name", "score", "date",
// "char_name"}, ...]}; a post-data answer may carry no entries.
struct LeaderboardReply
{
    static constexpr std::size_t MAX_ENTRIES = 100;

    // The player's place on the board; 0 when the server gave none.
    std::int64_t rank = 0;
    std::vector<RecordTemplate> entries;

    // Nothing (logged) for an empty, truncated or malformed reply. At most MAX_ENTRIES
    // rows are kept.
    static std::optional<LeaderboardReply> Parse(std::string_view aText);
};
