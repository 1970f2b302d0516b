/*
 * Builds one message from its parts, moving the label and the data out of the by-value parameters
 * rather than copying them again.
 */
#include "framework_later/TqNetworkHash.h"

#include <utility>

namespace TqGameplay
{

TqNetworkHash::TqNetworkHash(float aTime, std::string aLabel, Support::TqHashtable aData, float aTravelTime,
                             std::int32_t aFrameNumber)
    : Time(aTime)
    , TravelTime(aTravelTime)
    , Label(std::move(aLabel))
    , Data(std::move(aData))
    , FrameNumber(aFrameNumber)
{
}

} // namespace TqGameplay
