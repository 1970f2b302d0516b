#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqControllerBase.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqHashtable.h"

#include <functional>
#include <utility>

namespace TqGameplay
{

class TqCameraManager;
class TqController;
class TqHUD;
class TqPawn;
class TqPlayerInfo;
class TqPlayerState;

using TqControllerTypes = TqPattern::TqControllerTypes<TqController, TqPawn, TqPlayerState, TqPlayerInfo, TqHUD,
                                                       TqCameraManager, TqHashtable, std::function<void(TqPawn* pawn)>>;

// One player in a run: possesses one pawn at a time, owns the player's camera manager
// and HUD, holds the player state and the input-lock and spawn flags. The rules object
// makes one per player; its enable step runs before the player state is set. Each
// possession delegate is one callback, read and written through its property.
class TqController : public TqPattern::TqControllerBase<TqFrameworkBehaviour, TqControllerTypes>
{
    ENGINE_CLASS(TqController)

public:
    const PawnDelegate& OnPawnPosess() const { return onPawnPosess; }
    void SetOnPawnPosess(PawnDelegate aDelegate) { onPawnPosess = std::move(aDelegate); }
    const PawnDelegate& OnPawnUnposess() const { return onPawnUnposess; }
    void SetOnPawnUnposess(PawnDelegate aDelegate) { onPawnUnposess = std::move(aDelegate); }

    using TqControllerBase::isInputLocked;
};

} // namespace TqGameplay

extern template class TqPattern::TqControllerBase<TqGameplay::TqFrameworkBehaviour, TqGameplay::TqControllerTypes>;
