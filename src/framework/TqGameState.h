#pragma once

#include "engine/core/Ref.h"

#include "foundation/TqGameStateFlow.h"
#include "framework/TqReplicatedBehaviour.h"

namespace Tq_GameplayFramework
{

class TqPawn;
class TqPlayerState;
class TqWorldInfo;

// The replicated state of one run, on the rules object's scene object: the run's flags
// and times. On the authority it also leads from the scene load to the countdown: once
// every player state is loaded and one is ready, it has every HUD skip its intro
// cinematic, and once no player is in a cinematic any more it asks the rules object to
// begin the countdown.
class TqGameState : public TqPattern::TqGameStateFlow<TqGameState, TqReplicatedBehaviour, TqPlayerState, TqPawn,
                                                      TqNetworkTable, TqWorldInfo>
{
    ENGINE_CLASS(TqGameState)

public:
    // Finds the replicated fields and takes the authority: a proxy on a network client,
    // the owner everywhere else.
    void Awake() override;
};

} // namespace Tq_GameplayFramework

extern template class TqPattern::TqGameStateFlow<
    Tq_GameplayFramework::TqGameState, Tq_GameplayFramework::TqReplicatedBehaviour, Tq_GameplayFramework::TqPlayerState,
    Tq_GameplayFramework::TqPawn, Tq_GameplayFramework::TqNetworkTable, Tq_GameplayFramework::TqWorldInfo>;
