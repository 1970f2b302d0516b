#pragma once

#include "engine/core/Ref.h"

#include "foundation/TqDelegateCall.h"

namespace TqPattern
{

// The base of a local player's in-game display that both gameplay frameworks share: it
// knows its controller, tells ControllerChanged listeners when that changes, and offers
// the hooks the rules object and the game state call. Base is the framework's behaviour.
// A framework instantiates it once, in its HUD's source, with every type complete.
template <class Base, class ControllerT, class ControllerChanged>
class TqHUDBase : public Base
{
public:
    using TqControllerChangedDelegate = ControllerChanged;

    virtual void SkipCinematic() {}
    virtual void ClearScore() {}
    virtual void FadeInAndOut() {}

    ControllerT* Controller() const;
    // Stores the controller, then tells OnControllerChanged.
    void SetController(ControllerT* aController);
    bool IsHUDCinematic() const { return isHUDCinematic; }

    TqControllerChangedDelegate OnControllerChanged;

protected:
    engine::Ref<ControllerT> controller;
    bool isHUDCinematic = true;
};

template <class Base, class ControllerT, class ControllerChanged>
ControllerT* TqHUDBase<Base, ControllerT, ControllerChanged>::Controller() const
{
    return controller.Get();
}

template <class Base, class ControllerT, class ControllerChanged>
void TqHUDBase<Base, ControllerT, ControllerChanged>::SetController(ControllerT* aController)
{
    controller = aController;
    CallIfSet(OnControllerChanged, aController);
}

} // namespace TqPattern
