#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

// The engine UI's button: its click listeners run when the event system presses it
// while it is interactable.
class UIButton : public Component
{
    ENGINE_CLASS(UIButton)

public:
    void Click();

    Event<> onClick;
    bool interactable = true;
};

} // namespace engine
