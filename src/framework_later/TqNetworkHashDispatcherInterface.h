#pragma once

#include <memory>

namespace TqGameplay
{

class TqNetworkHash;

// Whatever takes replication messages: the replay channel or a network transport.
class TqNetworkHashDispatcherInterface
{
public:
    virtual ~TqNetworkHashDispatcherInterface() = default;

    virtual void DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool isReliable) = 0;
};

} // namespace TqGameplay
