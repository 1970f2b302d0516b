#pragma once

#include "content/RecordTemplate.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The leaderboard server's answer to a get-data request as the leaderboard screen reads
// it: {"rank": "12", "payload": [{"name": "...", "score": "9100", "date": ...,
// "char_name": ...}, ...]}. The rank and every score are JSON strings; a score holds a
// decimal 64-bit integer.
struct OnlineBoardReply
{
    // Rows beyond this are not kept: the screen shows 15.
    static constexpr std::size_t MAX_ROWS = 100;
    static constexpr int MAX_DEPTH = 16;

    // True when the whole reply was read; otherwise `failure` says why, and `rows` holds
    // the rows read before the fault, in order.
    bool ok = false;
    // The text was a JSON object: a fault, if any, lies in its members.
    bool isObject = false;
    std::string failure;
    std::string rank;
    std::vector<RecordTemplate> rows;

    // Never throws: an empty, truncated, garbled or ill-typed reply gives ok false.
    static OnlineBoardReply Parse(std::string_view aText);
};
