#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

namespace TqShared
{

// Who decides a replicated component's state: the owner sends it, a simulated proxy
// applies what it receives; shared by both framework copies.
enum class eNetworkAuthority : std::int32_t
{
    None = -1,
    Owner = 0,
    SimulatedProxy = 1,
    AutonomousProxy = 2,
};
ENGINE_ENUM(eNetworkAuthority, "Tq_GameplayFramework.TqReplicatedBehaviour.eNetworkAuthority", None, Owner,
            SimulatedProxy, AutonomousProxy)

} // namespace TqShared
