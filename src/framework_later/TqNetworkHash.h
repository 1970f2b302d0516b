#pragma once

#include "framework_later/support/TqNetworkSerialization.h"

#include <cstdint>
#include <string>

namespace TqGameplay
{

// One replication message: the queued fields of one sender, stamped with the game time
// and the world's global fixed-step count. Messages are shared (std::shared_ptr) between
// the sender's channel, the replay recording and the receivers, so the recording keeps
// the very object that was sent.
class TqNetworkHash
{
public:
    TqNetworkHash() = default;
    TqNetworkHash(float aTime, std::string aLabel, Support::TqHashtable aData, float aTravelTime,
                  std::int32_t aFrameNumber);

    // Game time in seconds when the message was made.
    float Time = 0.0f;
    // Seconds since the sender's previous message of the same channel; 0 once recorded.
    float TravelTime = 0.0f;
    std::string Label;
    Support::TqHashtable Data;
    // Set by replay playback once the message has been delivered.
    bool WasSent = false;
    std::int32_t FrameNumber = 0;
};

} // namespace TqGameplay
