#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqHUDBase.h"
#include "framework_later/TqFrameworkBehaviour.h"

#include <functional>

namespace TqGameplay
{

class TqController;

// Base of a local player's in-game display: it knows its controller and offers the hooks
// the game state and derived code call. Its controller-changed delegate is one callback.
class TqHUD
    : public TqPattern::TqHUDBase<TqFrameworkBehaviour, TqController, std::function<void(TqController* newController)>>
{
    ENGINE_CLASS(TqHUD)
};

} // namespace TqGameplay

extern template class TqPattern::TqHUDBase<TqGameplay::TqFrameworkBehaviour, TqGameplay::TqController,
                                           std::function<void(TqGameplay::TqController*)>>;
