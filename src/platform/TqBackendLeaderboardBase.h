/*
 * Declares the contract for a leaderboard back end and the records it exchanges. A deriving class
 * implements posting a score and fetching a board, and both answer through a callback instead of a
 * return value. A fetched board carries its entries, each with its own set of win counters.
 */
#pragma once

#include "platform/TqPluginBase.h"
#include "platform/TqTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace TqPlugin::TqBackend
{

// The base of an online leaderboard back end; no server is chosen, so nothing derives
// from it.
class TqBackendLeaderboardBase : public TqPluginBase
{
    ENGINE_CLASS(TqBackendLeaderboardBase)

public:
    struct LeaderboardEntryData
    {
        std::int32_t wins0 = 0;
        std::int32_t wins1 = 0;
        std::int32_t wins2 = 0;
        std::int32_t wins3 = 0;
        std::int32_t wins4 = 0;
        std::int32_t wins5 = 0;
        std::int32_t wins6 = 0;

        // Adds up all seven counters; a new one has to be added to the sum by hand.
        std::int64_t GetTotalPlayCount() const;
    };
    struct LeaderboardEntry
    {
        std::string aPlayerID;
        std::string aUserName;
        std::int32_t aPosition = 0;
        std::int64_t aScore = 0;
        LeaderboardEntryData data;

        // "name:pos:position:score:score".
        std::string ToString() const;
    };
    struct LeaderboardData
    {
        std::string aLeaderboardID;
        // The braces value-initialise the date, so a fresh record holds no indeterminate value.
        TqDateTime aExpirationDate{};
        std::vector<LeaderboardEntry> aEntries;
    };

    virtual void PostToLeaderboard(const std::string& aLeaderboardID, std::int64_t aScore,
                                   std::function<void(bool, const std::string&)> aDone) = 0;
    virtual void FetchLeaderboard(const std::string& aLeaderboardID,
                                  std::function<void(const LeaderboardData&)> aDone) = 0;
};

} // namespace TqPlugin::TqBackend
