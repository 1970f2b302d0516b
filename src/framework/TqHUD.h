#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

namespace Tq_GameplayFramework
{

class TqController;

// Base of the in-game HUD of a local human player. The rules object makes it and links
// it to the player's controller; the rules object and the game state call its hooks.
class TqHUD : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqHUD)

public:
    using TqControllerChangedDelegate = engine::Event<TqController*>;

    virtual void SkipCinematic() {}
    virtual void ClearScore() {}
    virtual void FadeInAndOut() {}

    TqController* Controller() const;
    // Stores the controller and raises OnControllerChanged with it.
    void SetController(TqController* aController);
    bool IsHUDCinematic() const { return isHUDCinematic; }

    TqControllerChangedDelegate OnControllerChanged;

protected:
    engine::Ref<TqController> controller;
    bool isHUDCinematic = true;
};

} // namespace Tq_GameplayFramework
