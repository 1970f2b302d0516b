#pragma once

#include "foundation/TqMultiplayerInterfaceBase.h"
#include "framework_later/TqHashtable.h"
#include "framework_later/TqNetworkHashDispatcherInterface.h"

#include <cstdint>

namespace TqGameplay
{

enum class eNetworkMode : std::int32_t
{
    None = 0,
    Server = 1,
    Client = 2,
    qty = 3,
};

// The abstract network transport. No transport derives from it in this system, so the
// world object never holds one and every multiplayer path runs as single player.
class TqMultiplayerInterface
    : public TqPattern::TqMultiplayerInterfaceBase<TqMultiplayerInterface, eNetworkMode, TqHashtable,
                                                   TqNetworkHashDispatcherInterface>
{
public:
    // On a client, broadcasts the received command as a framework event.
    void FrameworkEventReceived(const std::string& aCommand) override;
};

} // namespace TqGameplay
