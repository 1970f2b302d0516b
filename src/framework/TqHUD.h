#pragma once

#include "engine/core/Event.h"

#include "foundation/TqHUDBase.h"
#include "framework/TqFrameworkBehaviour.h"

namespace Tq_GameplayFramework
{

class TqController;

// Base of the in-game HUD of a local human player. The rules object makes it and links
// it to the player's controller; the rules object and the game state call its hooks.
class TqHUD : public TqPattern::TqHUDBase<TqFrameworkBehaviour, TqController, engine::Event<TqController*>>
{
    ENGINE_CLASS(TqHUD)
};

} // namespace Tq_GameplayFramework

extern template class TqPattern::TqHUDBase<Tq_GameplayFramework::TqFrameworkBehaviour,
                                           Tq_GameplayFramework::TqController,
                                           engine::Event<Tq_GameplayFramework::TqController*>>;
