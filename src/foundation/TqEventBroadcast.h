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

// Appends a component to a registry of enabled components, first dropping the entries of
// components freed without a disable step (an engine torn down).
template <class T>
void AddToRegistry(std::vector<engine::Ref<T>>& aRegistry, T* aComponent)
{
    std::erase_if(aRegistry, [](const engine::Ref<T>& aEntry) { return !aEntry; });
    aRegistry.emplace_back(aComponent);
}

// Removes the first entry of the component, when there is one.
template <class T>
void RemoveFromRegistry(std::vector<engine::Ref<T>>& aRegistry, const T* aComponent)
{
    const engine::ObjectId id = aComponent->GetInstanceId();
    const auto found = std::find_if(aRegistry.begin(), aRegistry.end(),
                                    [id](const engine::Ref<T>& aEntry) { return aEntry.Id() == id; });
    if (found != aRegistry.end())
    {
        aRegistry.erase(found);
    }
}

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
