#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqGameStateFlow.h"
#include "framework_later/TqHashtable.h"
#include "framework_later/TqReplicatedBehaviour.h"

namespace TqGameplay
{

class TqPawn;
class TqPlayerState;
class TqWorldInfo;

// The replicated state of one run, on the rules object's scene object: its player states,
// phase flags and clocks. The owner waits for every player to load and one to be ready,
// skips the opening cut-scene for all, and starts the countdown once nobody is in one; a
// client follows the flags that arrive from the server.
class TqGameState : public TqPattern::TqGameStateFlow<TqGameState, TqReplicatedBehaviour, TqPlayerState, TqPawn,
                                                      TqHashtable, TqWorldInfo>
{
    ENGINE_CLASS(TqGameState)

public:
    // The replicated-field table, then the authority: a proxy on a client, the owner
    // everywhere else.
    void Awake() override;

    using TqGameStateFlow::areAllPlayersReady;
    using TqGameStateFlow::isCutsceneSkipped;
};

} // namespace TqGameplay

extern template class TqPattern::TqGameStateFlow<TqGameplay::TqGameState, TqGameplay::TqReplicatedBehaviour,
                                                 TqGameplay::TqPlayerState, TqGameplay::TqPawn, TqGameplay::TqHashtable,
                                                 TqGameplay::TqWorldInfo>;
