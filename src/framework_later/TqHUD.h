#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"

#include <functional>

namespace TqGameplay
{

class TqController;

// Base of a local player's in-game display: it knows its controller and offers the hooks
// the game state and derived code call.
class TqHUD : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqHUD)

public:
    using TqControllerChangedDelegate = std::function<void(TqController* newController)>;

    virtual void SkipCinematic() {}
    virtual void ClearScore() {}
    virtual void FadeInAndOut() {}

    TqController* Controller() const;
    // Stores the controller, then tells OnControllerChanged.
    void SetController(TqController* aController);
    bool IsHUDCinematic() const { return isHUDCinematic; }

    TqControllerChangedDelegate OnControllerChanged;

protected:
    bool isHUDCinematic = true;

private:
    engine::Ref<TqController> controller;
};

} // namespace TqGameplay
