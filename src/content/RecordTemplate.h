#pragma once

#include <cstdint>
#include <string>

// One leaderboard row, as both leaderboards (local and online) hand it to the screen.
struct RecordTemplate
{
    std::string name;
    std::int64_t score = 0;
    std::string date;
    // The rider's leaderboard key; empty for career rows.
    std::string char_name;
};

// Orders rows highest score first.
struct RecordListSorter
{
    // -1 when the first row scores higher, 1 when lower, 0 when equal.
    static int Compare(const RecordTemplate& x, const RecordTemplate& y)
    {
        return x.score > y.score ? -1 : (x.score < y.score ? 1 : 0);
    }
    bool operator()(const RecordTemplate& x, const RecordTemplate& y) const { return Compare(x, y) < 0; }
};
