/*
 * Registers the record's switch, HasMultiplayer, with reflection; the class description is built
 * once, on first use, and shared afterwards.
 */
#include "content/SnowboardGameDesignDefinition.h"

#include "engine/reflection/ClassBuilder.h"

const engine::ClassInfo& SnowboardGameDesignDefinition::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardGameDesignDefinition, SnowboardDefinition>("SnowboardGameDesignDefinition")
            .Field("HasMultiplayer", &SnowboardGameDesignDefinition::HasMultiplayer)
            .Build();
    return info;
}
