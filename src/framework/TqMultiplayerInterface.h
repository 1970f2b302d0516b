#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "foundation/TqMultiplayerInterfaceBase.h"
#include "framework/TqHashtable.h"
#include "framework/TqNetworkHashDispatcherInterface.h"

#include <cstdint>
#include <string>

namespace Tq_GameplayFramework
{

enum class eNetworkMode : std::int32_t
{
    None = 0,
    Server = 1,
    Client = 2,
    qty = 3,
};
ENGINE_ENUM(eNetworkMode, "Tq_GameplayFramework.eNetworkMode", None, Server, Client, qty)

// The abstract network transport: hosting and joining a match, sending replication
// messages (in the binary table format) and commands, and telling the framework what
// arrives. No implementation exists in this system, so the world object never holds one
// and every multiplayer path stays inert; an implementation is given to the world object
// with SetNetworkInterface, stepped by NetUpdate each fixed step and ended by ShutDown.
class TqMultiplayerInterface
    : public TqPattern::TqMultiplayerInterfaceBase<TqMultiplayerInterface, eNetworkMode, TqHashtable,
                                                   TqNetworkHashDispatcherInterface>
{
public:
    // On a client, broadcasts the framework event that the server sent; elsewhere nothing.
    void FrameworkEventReceived(const std::string& aCommand) override;
};

} // namespace Tq_GameplayFramework
