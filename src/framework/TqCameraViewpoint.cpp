/*
 * Keeps the list of managers watching a viewpoint and drives its view from that list.
 * NotifyStartView and NotifyEndView compare IsActive before and after changing it, so they call
 * OnBecomeActive and OnBecomeInactive only on the step from no viewers to one and back. In
 * between, LateUpdate refreshes CurrentViewpointInfo and tells the viewers.
 */
#include "framework/TqCameraViewpoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "foundation/TqViewpointCamera.h"
#include "framework/TqCameraManager.h"

#include <algorithm>

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqCameraViewpoint);

const engine::ClassInfo& TqCameraViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCameraViewpoint, TqFrameworkBehaviour>("Tq_GameplayFramework.TqCameraViewpoint")
            .SerializeField("baseFieldOfView", &TqCameraViewpoint::baseFieldOfView, engine::Visibility::Public)
            .NonSerialized("viewers", &TqCameraViewpoint::viewers, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqCameraViewpoint::Start()
{
    TqShared::SwitchOffOwnCamera(*this);
}

void TqCameraViewpoint::LateUpdate()
{
    if (IsActive())
    {
        // Computed before the viewers are told, so the view they can read in OnViewpointUpdated is
        // this step's.
        CurrentViewpointInfo = UpdateViewInfo();
    }
    // A viewer may switch viewpoints while it is told, so walk a copy.
    const std::vector<engine::Ref<TqCameraManager>> current = viewers;
    for (const engine::Ref<TqCameraManager>& viewer : current)
    {
        if (TqCameraManager* manager = viewer.Get())
        {
            manager->OnViewpointUpdated();
        }
    }
}

void TqCameraViewpoint::NotifyStartView(TqCameraManager* aViewer)
{
    const bool wasActive = IsActive();
    // A manager is listed once however often it starts viewing, so a single NotifyEndView takes it
    // off; OnStartView still runs for each call.
    if (std::find(viewers.begin(), viewers.end(), aViewer) == viewers.end())
    {
        viewers.emplace_back(aViewer);
    }
    OnStartView(aViewer);
    if (!wasActive && IsActive())
    {
        // Fills the view at once, so it is there before the next LateUpdate.
        CurrentViewpointInfo = OnBecomeActive();
    }
}

void TqCameraViewpoint::NotifyEndView(TqCameraManager* aViewer)
{
    const bool wasActive = IsActive();
    const auto found = std::find(viewers.begin(), viewers.end(), aViewer);
    if (found != viewers.end())
    {
        viewers.erase(found);
    }
    OnEndView(aViewer);
    if (wasActive && !IsActive())
    {
        OnBecomeInactive();
    }
}

} // namespace Tq_GameplayFramework
