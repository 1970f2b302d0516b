#include "rules/SnowflakeRandomGenerator.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowflakeRandomGenerator);

const engine::ClassInfo& SnowflakeRandomGenerator::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowflakeRandomGenerator, engine::Component>("SnowflakeRandomGenerator").Build();
    return info;
}
