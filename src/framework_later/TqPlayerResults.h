#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace TqGameplay
{

// One player's result of a finished run, kept in the run's results.
class TqPlayerResults
{
public:
    TqPlayerResults(std::string aName, bool aIsRemote, std::int64_t aScore)
        : name(std::move(aName))
        , isRemote(aIsRemote)
        , score(aScore)
    {
    }
    virtual ~TqPlayerResults() = default;

    std::string name;
    bool isRemote = false;
    std::int64_t score = 0;
};

} // namespace TqGameplay
