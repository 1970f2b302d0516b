/*
 * Registers the highest and lowest multipliers for speed, balance, air and spin with the
 * reflection layer.
 */
#include "content/SnowboardPhysicsDefinition.h"

#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& SnowboardPhysicsDefinition::StaticClass()
{
    // Built once on first use and shared by later callers. Unlike the outfit and modifier
    // definitions, this one names no base class to the builder, so only the eight fields listed
    // here are registered by it.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPhysicsDefinition>("SnowboardPhysicsDefinition")
            .Field("SpeedMaxMultiplier", &SnowboardPhysicsDefinition::SpeedMaxMultiplier)
            .Field("SpeedMinMultiplier", &SnowboardPhysicsDefinition::SpeedMinMultiplier)
            .Field("BalanceMaxMultiplier", &SnowboardPhysicsDefinition::BalanceMaxMultiplier)
            .Field("BalanceMinMultiplier", &SnowboardPhysicsDefinition::BalanceMinMultiplier)
            .Field("AirMaxMultiplier", &SnowboardPhysicsDefinition::AirMaxMultiplier)
            .Field("AirMinMultiplier", &SnowboardPhysicsDefinition::AirMinMultiplier)
            .Field("SpinMaxMultiplier", &SnowboardPhysicsDefinition::SpinMaxMultiplier)
            .Field("SpinMinMultiplier", &SnowboardPhysicsDefinition::SpinMinMultiplier)
            .Build();
    return info;
}
