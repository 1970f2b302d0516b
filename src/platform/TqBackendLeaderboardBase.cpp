/*
 * Holds the leaderboard base's reflection data and the small helpers of its entry records.
 */
#include "platform/TqBackendLeaderboardBase.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace TqPlugin::TqBackend
{

ENGINE_REGISTER_CLASS(TqBackendLeaderboardBase);

const engine::ClassInfo& TqBackendLeaderboardBase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqBackendLeaderboardBase, TqPluginBase>("TqPlugin.TqBackend.TqBackendLeaderboardBase")
            .Build();
    return info;
}

std::int64_t TqBackendLeaderboardBase::LeaderboardEntryData::GetTotalPlayCount() const
{
    // Widening the first term makes the whole chain of additions 64-bit, so large 32-bit counters
    // cannot overflow the sum.
    return std::int64_t{wins0} + wins1 + wins2 + wins3 + wins4 + wins5 + wins6;
}

std::string TqBackendLeaderboardBase::LeaderboardEntry::ToString() const
{
    // A user "Ann" at position 3 with score 1200 gives "Ann:pos:3:score:1200".
    return aUserName + ":pos:" + std::to_string(aPosition) + ":score:" + std::to_string(aScore);
}

} // namespace TqPlugin::TqBackend
