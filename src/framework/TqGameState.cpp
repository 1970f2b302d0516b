/*
 * Registers the game state with reflection and settles at wake-up which side owns it. The flow of
 * a run itself sits in the base template, which is instantiated here for the framework's types.
 */
#include "framework/TqGameState.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqHUD.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"

// The header declares this instantiation extern, so users of the class link against the one made
// here.
template class TqPattern::TqGameStateFlow<
    Tq_GameplayFramework::TqGameState, Tq_GameplayFramework::TqReplicatedBehaviour, Tq_GameplayFramework::TqPlayerState,
    Tq_GameplayFramework::TqPawn, Tq_GameplayFramework::TqNetworkTable, Tq_GameplayFramework::TqWorldInfo>;

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqGameState);

const engine::ClassInfo& TqGameState::StaticClass()
{
    using engine::Visibility;
    using Self = TqGameState;
    // DescribeRunFields takes the builder that already holds the two lists and returns one for the
    // chain to go on with, so the run's fields land between the lists and the two flags.
    static const engine::ClassInfo info =
        DescribeRunFields(
            engine::ClassBuilder<TqGameState, TqReplicatedBehaviour>("Tq_GameplayFramework.TqGameState")
                .NonSerialized<std::vector<engine::Ref<TqPlayerState>>>("PlayerStates", &Self::PlayerStates)
                .NonSerialized<std::vector<engine::Ref<TqPawn>>>("Pawns", &Self::Pawns))
            .NonSerialized<bool>("areAllPlayersReady", &Self::areAllPlayersReady, Visibility::Protected)
            .NonSerialized<bool>("isCutsceneSkipped", &Self::isCutsceneSkipped, Visibility::Protected)
            .Build();
    return info;
}

void TqGameState::Awake()
{
    TqReplicatedBehaviour::Awake();
    const TqWorldInfo* world = WorldInfo();
    const eNetworkMode mode = world ? world->NetMode() : eNetworkMode::None;
    // A missing world counts as None, so an offline run owns its state just as a server does;
    // Client gives a simulated proxy.
    const bool isClient = mode != eNetworkMode::Server && mode != eNetworkMode::None;
    SetNetAuthority(isClient ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
    engine::Log::Info("Net Authority Set " +
                      engine::EnumOf<eNetworkAuthority>().NameOf(engine::EnumInfo::ToInt(NetAuthority())) +
                      " for Game State");
}

} // namespace Tq_GameplayFramework
