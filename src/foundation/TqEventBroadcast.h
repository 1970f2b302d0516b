#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <any>
#include <string_view>
#include <vector>

namespace TqPattern
{

// Sends a named message to the scene object of every component in aRegistry, once per
// object however many registered components it holds, in registry order. The registry is
// copied first, so receivers that enable or disable components do not change who is
// reached. The engine logs a receiver's exception per call, and the walk goes on.
template <class T>
void BroadcastOncePerObject(const std::vector<engine::Ref<T>>& aRegistry, std::string_view aMessage,
                            const std::any* aArgument)
{
    const std::vector<engine::Ref<T>> snapshot = aRegistry;
    std::vector<engine::ObjectId> visited;
    for (const engine::Ref<T>& entry : snapshot)
    {
        const T* component = entry.Get();
        if (component == nullptr)
        {
            continue;
        }
        const engine::SceneObject& object = component->GetSceneObject();
        const engine::ObjectId objectId = object.GetInstanceId();
        if (std::find(visited.begin(), visited.end(), objectId) != visited.end())
        {
            continue;
        }
        visited.push_back(objectId);
        if (aArgument)
        {
            object.SendMessage(aMessage, *aArgument);
        }
        else
        {
            object.SendMessage(aMessage);
        }
    }
}

} // namespace TqPattern
