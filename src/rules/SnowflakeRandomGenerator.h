#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The track's snowflake keeper, as the rules object calls it when a run or its replay
// starts. Tracks place no snowflakes yet, so there is nothing to keep or remove.
class SnowflakeRandomGenerator : public engine::Component
{
    ENGINE_CLASS(SnowflakeRandomGenerator)

public:
    void RemoveSnowflakes(bool /*isReplay*/) {}
};
