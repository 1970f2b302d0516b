#pragma once

#include "engine/core/Event.h"

#include "framework/TqNetworkHash.h"

#include <memory>

namespace Tq_GameplayFramework
{

// The one delivery point of replication messages and the base of every channel that
// sends them out (the replay dispatcher, a network transport). Every message that comes
// back from the replay or the network is raised on EventHashtableReceived, and each
// listener keeps what concerns it.
class TqNetworkHashDispatcherInterface
{
public:
    using HashtableReceivedEvent = engine::Event<const std::shared_ptr<TqNetworkHash>&>;

    virtual ~TqNetworkHashDispatcherInterface() = default;

    // Raises EventHashtableReceived with the message when it has listeners.
    static void OnHashtableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash);

    // Sends a message outwards; isReliable asks the channel for reliable delivery.
    virtual void DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool isReliable) = 0;

    static inline HashtableReceivedEvent EventHashtableReceived;
};

} // namespace Tq_GameplayFramework
