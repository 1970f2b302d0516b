/*
 * Registers the three trick mode rules classes with the reflection system, each under its own name
 * and with SnowboardGame as its base.
 */
#include "rules/SnowboardModeGames.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardFreestyleGame);
ENGINE_REGISTER_CLASS(SnowboardBigAirGame);
ENGINE_REGISTER_CLASS(SnowboardHalfpipeGame);

const engine::ClassInfo& SnowboardFreestyleGame::StaticClass()
{
    // Built once, on the first call, and shared afterwards. No fields are added here, and the
    // registered name carries a prefix that the C++ class name lacks.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardFreestyleGame, SnowboardGame>("Tq_SnowboardGame.SnowboardFreestyleGame").Build();
    return info;
}

const engine::ClassInfo& SnowboardBigAirGame::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardBigAirGame, SnowboardGame>("Tq_SnowboardGame.SnowboardBigAirGame").Build();
    return info;
}

const engine::ClassInfo& SnowboardHalfpipeGame::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardHalfpipeGame, SnowboardGame>("Tq_SnowboardGame.SnowboardHalfpipeGame").Build();
    return info;
}
