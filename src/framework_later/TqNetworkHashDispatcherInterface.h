#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace TqGameplay
{

class TqNetworkHash;

// Whatever takes replication messages: the replay channel or a network transport. Every
// receiver of messages listens on the one shared receive event, in subscription order.
class TqNetworkHashDispatcherInterface
{
public:
    virtual ~TqNetworkHashDispatcherInterface() = default;

    virtual void DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool isReliable) = 0;

    // Raises EventHashtableReceived; nothing happens without listeners.
    static void OnHashtableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash)
    {
        EventHashtableReceived.Raise(aNetworkHash);
    }

    static inline engine::Event<const std::shared_ptr<TqNetworkHash>&> EventHashtableReceived;
};

} // namespace TqGameplay
