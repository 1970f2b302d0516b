/*
 * Describes a level override to reflection, binding its two private fields to their names in the
 * level data; built once, on the first call.
 */
#include "framework/TqLevelOverrides.h"

#include "engine/reflection/ClassBuilder.h"

namespace Tq_GameplayFramework
{

const engine::ClassInfo& TqLevelOverrides::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqLevelOverrides>("Tq_GameplayFramework.TqLevelOverrides")
            .SerializeField("gameMode", &TqLevelOverrides::gameMode)
            .SerializeField("timeLimit", &TqLevelOverrides::timeLimit)
            .Build();
    return info;
}

} // namespace Tq_GameplayFramework
