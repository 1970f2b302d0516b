#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The trigger inside a loop-the-loop: every pass of the first player's rider in a live run
// counts one loop in the profile and raises the loop event.
class SnowboardLoopTheLoopController : public engine::Component
{
    ENGINE_CLASS(SnowboardLoopTheLoopController)

public:
    using LoopTheLoopEventHandler = engine::Event<>;
    static inline LoopTheLoopEventHandler OnLoopTheLoop;

    void OnTriggerEnter(engine::Collider& aOther) override;
};
