/*
 * Takes viewpoints out of a player's camera manager and steps backwards through those left,
 * wrapping at the start.
 */
#include "framework_later/TqCameraManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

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

void TqCameraManager::RemoveViewpoint(TqCameraViewpoint* aViewpoint)
{
    // In the comparison below, a null argument would match every reference whose Get gives null.
    if (!aViewpoint)
    {
        return;
    }
    std::erase_if(viewpoints, [aViewpoint](const auto& aRef) { return aRef.Get() == aViewpoint; });
    // The viewpoint is off the list but may still be the active one, so it is told first and the
    // next one is chosen afterwards.
    aViewpoint->NotifyEndView(this);
    if (activeViewpoint.Get() == aViewpoint)
    {
        GoToNextViewpoint();
    }
    UpdateCameraComponent();
}

void TqCameraManager::GoToPreviousViewpoint()
{
    const int count = static_cast<int>(viewpoints.size());
    if (count == 0)
    {
        SetCurrentViewpoint(NO_VIEWPOINT);
        return;
    }
    const int active = GetActiveViewpointIndex();
    // With three viewpoints, index 0 goes to 2 and index 2 to 1; a negative index, none being
    // shown, goes to the last.
    SetCurrentViewpoint(active <= 0 ? count - 1 : active - 1);
}

TqCameraViewpoint* TqCameraManager::ActiveViewpoint() const
{
    return GetActiveViewpoint();
}

std::vector<TqCameraViewpoint*> TqCameraManager::Viewpoints() const
{
    std::vector<TqCameraViewpoint*> list;
    for (const engine::Ref<TqCameraViewpoint>& viewpoint : viewpoints)
    {
        list.push_back(viewpoint.Get());
    }
    return list;
}

} // namespace TqGameplay
