#pragma once

#include "engine/core/Event.h"

#include "foundation/TqControllerBase.h"
#include "framework/TqFrameworkBehaviour.h"

namespace Tq_GameplayFramework
{

class TqCameraManager;
class TqController;
class TqHUD;
class TqNetworkTable;
class TqPawn;
class TqPlayerInfo;
class TqPlayerState;

using TqControllerTypes = TqPattern::TqControllerTypes<TqController, TqPawn, TqPlayerState, TqPlayerInfo, TqHUD,
                                                       TqCameraManager, TqNetworkTable, engine::Event<TqPawn*>>;

// The player's will: possesses one pawn at a time, holds the player's state, HUD and
// camera manager, locks and unlocks input and follows the pawn's replication updates.
// Made by the rules object for each player and kept below it for the run; the game's
// player, AI, network and replay controllers derive from it. Its possession events are
// multicast.
class TqController : public TqPattern::TqControllerBase<TqFrameworkBehaviour, TqControllerTypes>
{
    ENGINE_CLASS(TqController)

public:
    PawnDelegate& OnPawnPosess() { return onPawnPosess; }
    PawnDelegate& OnPawnUnposess() { return onPawnUnposess; }

    using TqControllerBase::isPawnQueued;
};

} // namespace Tq_GameplayFramework

extern template class TqPattern::TqControllerBase<Tq_GameplayFramework::TqFrameworkBehaviour,
                                                  Tq_GameplayFramework::TqControllerTypes>;
