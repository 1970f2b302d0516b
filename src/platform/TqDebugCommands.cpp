/*
 * Registers TqDebugCommands and ODRManager with the class registry and defines the reflection info
 * of both, each built on the first StaticClass call and kept for the rest of the program.
 */
#include "platform/TqDebugCommands.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "platform/ODRManager.h"

ENGINE_REGISTER_CLASS(TqPlugin::TqDebugCommands);
ENGINE_REGISTER_CLASS(ODRManager);

const engine::ClassInfo& TqPlugin::TqDebugCommands::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDebugCommands, TqPattern::TqSingleton<TqDebugCommands>>("TqPlugin.TqDebugCommands")
            .Build();
    return info;
}

const engine::ClassInfo& ODRManager::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<ODRManager, engine::Component>("ODRManager").Build();
    return info;
}
