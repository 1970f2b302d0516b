#pragma once

#include <cstdint>
#include <string>

// One message for the scoring display's queue: its text, its type (which later messages
// may clear it), the points it shows and how it appears.
struct SnowboardScoringMessage
{
    static constexpr int TIMEGATE_PASSED = 3;
    static constexpr int MISSED_FLAG = 4;
    static constexpr int OBJECTIVE = 7;
    static constexpr int POP_AND_SHAKE = 1;
    static constexpr int POP = 3;

    std::string text;
    int type = 0;
    std::int64_t points = 0;
    int effect = 0;
};

// One message for the boardercross time display: the seconds a gate gave.
struct SnowboardTimegateMessage
{
    static constexpr int TIMEGATE_PASSED = 0;

    std::string text;
    int type = 0;
    double secondsGained = 0.0;
    int effect = 0;
};
