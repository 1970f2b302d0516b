#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tq_GameplayFramework
{

// One player's result of a finished run, kept in the run's results after the run's
// scene objects are gone. The game's player state makes its own derived record.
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

} // namespace Tq_GameplayFramework
