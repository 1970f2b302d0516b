#pragma once

#include "engine/scene/Time.h"

#include "foundation/TqNetworkAuthority.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Component;
} // namespace engine

namespace TqShared
{

// What both framework copies' replicated behaviours do with their two channels, the
// replay and the network: the look-ups in a channel's list of marked fields (Entry has a
// variableName comparable with a name and an alwaysSend flag) and the owner's step.
struct TqReplicatedChannels
{
    // The owner's physics step: each channel whose interval (one over its rate) has passed
    // since its last message samples its fields and sends the changed ones; the network
    // channel only when aNetworkReady() says so. Other authorities send nothing.
    template <class Behaviour, class NetworkReady>
    static void SendDueChannels(Behaviour& aBehaviour, NetworkReady aNetworkReady)
    {
        if (aBehaviour.NetAuthority() != eNetworkAuthority::Owner)
        {
            return;
        }
        const float now = engine::Time::GameTime();
        if (now - aBehaviour.lastSendHashTimeReplay > 1.0f / aBehaviour.ReplayUpdateRate())
        {
            aBehaviour.UpdateReplayReplicationData();
            aBehaviour.SendReplayUpdate();
        }
        if (now - aBehaviour.lastSendHashTimeNet > 1.0f / aBehaviour.NetUpdateRate() && aNetworkReady())
        {
            aBehaviour.UpdateNetReplicationData();
            aBehaviour.SendNetUpdate();
        }
    }

    // The first entry of that exact name, or null.
    template <class Entry>
    static Entry* Find(std::vector<Entry>& aEntries, std::string_view aName)
    {
        const auto found = std::find_if(aEntries.begin(), aEntries.end(),
                                        [aName](const Entry& aEntry) { return aEntry.variableName == aName; });
        return found == aEntries.end() ? nullptr : &*found;
    }

    // An unknown name does nothing.
    template <class Entry>
    static void SetAlwaysSend(std::vector<Entry>& aEntries, std::string_view aName, bool aEnabled)
    {
        if (Entry* entry = Find(aEntries, aName))
        {
            entry->alwaysSend = aEnabled;
        }
    }

    // "NetUpdate_" + scene object name + "_" + full class name, built into aCache on the
    // first call and kept even when the object is renamed later.
    static const std::string& UpdateCommand(std::string& aCache, const engine::Component& aComponent);
};

} // namespace TqShared
