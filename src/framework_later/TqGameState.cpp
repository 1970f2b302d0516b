/*
 * Registers the run state's fields and, on waking, decides whether this machine owns that state or
 * follows the server's.
 */
#include "framework_later/TqGameState.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqController.h"
#include "framework_later/TqGame.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqMultiplayerInterface.h"
#include "framework_later/TqPawn.h"
#include "framework_later/TqPlayerInfo.h"
#include "framework_later/TqPlayerState.h"
#include "framework_later/TqWorldInfo.h"

// The header declares this instantiation extern, so the base template's members are generated
// here; the argument lists in both places must match.
template class TqPattern::TqGameStateFlow<TqGameplay::TqGameState, TqGameplay::TqReplicatedBehaviour,
                                          TqGameplay::TqPlayerState, TqGameplay::TqPawn, TqGameplay::TqHashtable,
                                          TqGameplay::TqWorldInfo>;

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqGameState);

const engine::ClassInfo& TqGameState::StaticClass()
{
    static const engine::ClassInfo info =
        DescribeRunFields(
            engine::ClassBuilder<TqGameState, TqReplicatedBehaviour>("TqGameplay.TqGameState").FullNameOnly())
            .Build();
    return info;
}

void TqGameState::Awake()
{
    BuildReplicatedVarInfos();
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const eNetworkMode mode = world ? world->NetMode() : eNetworkMode::None;
    // A client needs all three: a world, a network interface and a mode other than None or Server.
    // Server mode gives Owner, and so does any mode without an interface, so a run without
    // networking owns its state.
    const bool isClient =
        world && world->HasNetworkInterface() && mode != eNetworkMode::None && mode != eNetworkMode::Server;
    netAuthority = isClient ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner;
    engine::Log::Info("Net Authority Set " + engine::EnumName(netAuthority) + " for Game State");
}

} // namespace TqGameplay
