#include "framework/TqCameraManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "foundation/TqBaseField.h"

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqCameraManager);

const engine::ClassInfo& TqCameraManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCameraManager, TqFrameworkBehaviour>("Tq_GameplayFramework.TqCameraManager")
            .NonSerialized("viewpoints", TqShared::BaseField<TqCameraManager>(&TqCameraManager::viewpoints),
                           engine::Visibility::Protected)
            .NonSerialized("activeViewpoint", TqShared::BaseField<TqCameraManager>(&TqCameraManager::activeViewpoint),
                           engine::Visibility::Protected)
            .NonSerialized("controller", TqShared::BaseField<TqCameraManager>(&TqCameraManager::controller),
                           engine::Visibility::Protected)
            .Build();
    return info;
}

void TqCameraManager::GoToPreviousViewpoint()
{
    if (viewpoints.empty())
    {
        SetCurrentViewpoint(NO_VIEWPOINT);
        return;
    }
    // Truncated remainder: from the first viewpoint (or none) this is out of range, so
    // the manager stays where it is rather than wrapping.
    SetCurrentViewpoint((GetActiveViewpointIndex() - 1) % static_cast<int>(viewpoints.size()));
}

void TqCameraManager::RemoveViewpoint(TqCameraViewpoint* aViewpoint)
{
    const bool wasActive = aViewpoint && GetActiveViewpoint() == aViewpoint;
    std::erase_if(viewpoints,
                  [aViewpoint](const engine::Ref<TqCameraViewpoint>& aEntry) { return aEntry.Get() == aViewpoint; });
    if (aViewpoint)
    {
        aViewpoint->NotifyEndView(this);
    }
    if (wasActive)
    {
        // With nothing left to show, forget the removed viewpoint so that the next one
        // added becomes active instead of the camera staying on a stale view.
        if (viewpoints.empty())
        {
            activeViewpoint.Reset();
        }
        GoToNextViewpoint();
    }
    UpdateCameraComponent();
}

} // namespace Tq_GameplayFramework
