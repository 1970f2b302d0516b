#include "framework_later/TqCameraManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqCameraViewpoint.h"
#include "framework_later/TqController.h"

#include <algorithm>

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqCameraManager);

const engine::ClassInfo& TqCameraManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCameraManager, TqFrameworkBehaviour>("TqGameplay.TqCameraManager")
            .FullNameOnly()
            .Build();
    return info;
}

void TqCameraManager::AddViewpoint(TqCameraViewpoint* aViewpoint)
{
    if (aViewpoint == nullptr)
    {
        return;
    }
    viewpoints.emplace_back(aViewpoint);
    if (activeViewpoint.Get() == nullptr)
    {
        activeViewpoint = aViewpoint;
    }
}

void TqCameraManager::RemoveViewpoint(TqCameraViewpoint* aViewpoint)
{
    if (aViewpoint == nullptr)
    {
        return;
    }
    const engine::ObjectId removed = aViewpoint->GetInstanceId();
    std::erase_if(viewpoints,
                  [removed](const engine::Ref<TqCameraViewpoint>& aEntry) { return aEntry.Id() == removed; });
    if (activeViewpoint.Id() == removed && !viewpoints.empty())
    {
        activeViewpoint = viewpoints.front();
    }
}

std::vector<TqCameraViewpoint*> TqCameraManager::Viewpoints() const
{
    std::vector<TqCameraViewpoint*> live;
    for (const engine::Ref<TqCameraViewpoint>& entry : viewpoints)
    {
        if (TqCameraViewpoint* viewpoint = entry.Get())
        {
            live.push_back(viewpoint);
        }
    }
    return live;
}

TqController* TqCameraManager::Controller() const
{
    return controller.Get();
}

void TqCameraManager::SetController(TqController* aController)
{
    controller = aController;
}

TqCameraViewpoint* TqCameraManager::ActiveViewpoint() const
{
    return activeViewpoint.Get();
}

} // namespace TqGameplay
