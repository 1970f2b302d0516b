#pragma once

#include <cstdint>
#include <utility>

namespace TqShared
{

// One replication message: the changed fields of one sender, stamped with the game time
// and the world's fixed-step count. Each framework copy gives its own label and table
// types.
template <typename Text, typename Table>
struct TqNetworkMessage
{
    TqNetworkMessage() = default;
    TqNetworkMessage(float aTime, Text aLabel, Table aData, float aTravelTime, std::int32_t aFrameNumber)
        : Time(aTime)
        , TravelTime(aTravelTime)
        , Label(std::move(aLabel))
        , Data(std::move(aData))
        , FrameNumber(aFrameNumber)
    {
    }

    // Game time in seconds when the message was made.
    float Time = 0.0f;
    // Seconds since the sender's previous message of the same kind; 0 once recorded.
    float TravelTime = 0.0f;
    Text Label;
    Table Data;
    // Set by replay playback once the message has been delivered.
    bool WasSent = false;
    // The world's global fixed-step count when the message was made.
    std::int32_t FrameNumber = 0;
};

} // namespace TqShared
