#include "presentation/SnowboardCollisionCuller.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

bool SnowboardCollisionCuller::IsBlocked()
{
    return blocked && engine::Time::GameTime() - blockStartTime < blockDuration;
}

void SnowboardCollisionCuller::Block()
{
    engine::Log::Info("SnowboardCollisionCuller::Block");
    blocked = true;
    blockStartTime = engine::Time::GameTime();
    // The frame hook lets the state end with the engine's clock; a new engine starts unblocked.
    binding.Bind({{engine::FramePhase::EarlyFrame, [] { blocked = IsBlocked(); }}}, [] { blocked = false; });
}
