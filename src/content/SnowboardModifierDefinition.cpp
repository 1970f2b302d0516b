/*
 * Registers the two tuning values of the modifier with the reflection layer, on top of the base
 * definition, in a description built once on first use.
 */
#include "content/SnowboardModifierDefinition.h"

#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& SnowboardModifierDefinition::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardModifierDefinition, SnowboardDefinition>("SnowboardModifierDefinition")
            .Field("bigHeadScale", &SnowboardModifierDefinition::bigHeadScale)
            .Field("bigHeadLogoTapCount", &SnowboardModifierDefinition::bigHeadLogoTapCount)
            .Build();
    return info;
}
