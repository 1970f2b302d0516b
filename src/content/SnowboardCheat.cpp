/*
 * Registers the cheat registry as a component class; its description adds no fields to those of
 * the base component.
 */
#include "content/SnowboardCheat.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardCheat);

const engine::ClassInfo& SnowboardCheat::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardCheat, engine::Component>("SnowboardCheat").Build();
    return info;
}
