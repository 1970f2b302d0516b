/*
 * Turns a message's typed values into a general table, entry by entry, unwrapping shared text into
 * ordinary strings on the way.
 */
#include "framework/TqHashtable.h"

#include <type_traits>

namespace Tq_GameplayFramework
{

TqHashtable ToHashtable(const TqNetworkTable& aTable)
{
    TqHashtable table;
    for (const auto& entry : aTable)
    {
        std::visit(
            [&](const auto& aItem) {
                // Decided at compile time for each alternative, so the other types reach Set
                // unchanged and a float stays a float.
                if constexpr (std::is_same_v<std::decay_t<decltype(aItem)>, TqNetworkText>)
                {
                    table.Set(entry.first.Str(), aItem.Str());
                }
                else
                {
                    table.Set(entry.first.Str(), aItem);
                }
            },
            entry.second);
    }
    return table;
}

} // namespace Tq_GameplayFramework
