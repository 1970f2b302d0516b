#pragma once

#include "engine/reflection/Reflected.h"

// The ranges that turn the rider's stats (0 to 1) into physics multipliers: each
// multiplier blends from its minimum to its maximum by the stat. A better balance stat
// gives a smaller balance multiplier, hence its inverted defaults.
class SnowboardPhysicsDefinition
{
    ENGINE_RECORD(SnowboardPhysicsDefinition)

public:
    float SpeedMaxMultiplier = 1.5f;
    float SpeedMinMultiplier = 0.5f;
    float BalanceMaxMultiplier = 0.5f;
    float BalanceMinMultiplier = 1.5f;
    float AirMaxMultiplier = 1.5f;
    float AirMinMultiplier = 0.5f;
    float SpinMaxMultiplier = 1.5f;
    float SpinMinMultiplier = 0.5f;
};
