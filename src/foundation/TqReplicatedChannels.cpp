/*
 * Builds a component's update command name on first use and returns a reference to the caller's
 * own cache string.
 */
#include "foundation/TqReplicatedChannels.h"

#include "engine/reflection/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace TqShared
{

namespace
{

constexpr const char* UPDATE_COMMAND_PREFIX = "NetUpdate_";
constexpr const char* UPDATE_COMMAND_SEPARATOR = "_";

} // namespace

const std::string& TqReplicatedChannels::UpdateCommand(std::string& aCache, const engine::Component& aComponent)
{
    // Empty means not built yet; the fixed prefix keeps a built name non-empty, so it is never
    // rebuilt.
    if (aCache.empty())
    {
        aCache = UPDATE_COMMAND_PREFIX + aComponent.GetSceneObject().GetName() + UPDATE_COMMAND_SEPARATOR +
                 aComponent.GetClass().FullName();
    }
    return aCache;
}

} // namespace TqShared
