#pragma once

#include "engine/scene/EngineBinding.h"

// The level collision culler's blocked state, as the rider reaches it. A block switches
// the culled level colliders on for a while, so a rider who has fallen through culled
// ground finds collision again; the state ends blockDuration seconds (game time) after
// the latest block.
class SnowboardCollisionCuller
{
public:
    static constexpr float blockDuration = 3.0f;

    static bool IsBlocked();
    static void Block();

private:
    static inline bool blocked = false;
    static inline float blockStartTime = 0.0f;
    // A block belongs to the engine that was running when it began.
    static inline engine::EngineBinding binding;
};
