/*
 * Keeps the list of managers that show a viewpoint and turns its changes into activation and
 * deactivation. A manager reports through NotifyStartView and NotifyEndView; the first arrival
 * stores an opening view and the last departure ends the activity. In between, LateUpdate
 * refreshes the stored view each frame and tells the viewers to take it.
 */
#include "framework_later/TqCameraViewpoint.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include "foundation/TqViewpointCamera.h"
#include "framework_later/TqCameraManager.h"

#include <algorithm>

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqCameraViewpoint);

const engine::ClassInfo& TqCameraViewpoint::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCameraViewpoint, TqFrameworkBehaviour>("TqGameplay.TqCameraViewpoint")
            .FullNameOnly()
            .Field("baseFieldOfView", &TqCameraViewpoint::baseFieldOfView)
            .Build();
    return info;
}

void TqCameraViewpoint::Start()
{
    TqShared::SwitchOffOwnCamera(*this);
}

void TqCameraViewpoint::LateUpdate()
{
    if (!IsActive())
    {
        return;
    }
    CurrentViewpointInfo = UpdateViewInfo();
    // The viewers are asked for after UpdateViewInfo, which may change the list, so a manager that
    // left during the update is not called.
    for (TqCameraManager* viewer : Viewers())
    {
        viewer->OnViewpointUpdated();
    }
}

void TqCameraViewpoint::OnStartView(TqCameraManager* /*aViewer*/) {}

void TqCameraViewpoint::OnEndView(TqCameraManager* /*aViewer*/) {}

TqCameraViewpointInfo TqCameraViewpoint::OnBecomeActive()
{
    return CurrentViewpointInfo;
}

void TqCameraViewpoint::OnBecomeInactive() {}

TqCameraViewpointInfo TqCameraViewpoint::UpdateViewInfo()
{
    return CurrentViewpointInfo;
}

void TqCameraViewpoint::NotifyStartView(TqCameraManager* aViewer)
{
    // Read before the list changes, so that only the step from no viewer to one activates; a
    // second manager causes just OnStartView. A manager already listed is not added twice, but
    // OnStartView still runs for it.
    const bool wasActive = IsActive();
    const auto present =
        std::find_if(viewers.begin(), viewers.end(), [aViewer](const auto& aRef) { return aRef.Get() == aViewer; });
    if (present == viewers.end())
    {
        viewers.emplace_back(aViewer);
    }
    OnStartView(aViewer);
    if (!wasActive && IsActive())
    {
        InternalOnBecomeActive();
    }
}

void TqCameraViewpoint::NotifyEndView(TqCameraManager* aViewer)
{
    const bool wasActive = IsActive();
    std::erase_if(viewers, [aViewer](const auto& aRef) { return aRef.Get() == aViewer; });
    OnEndView(aViewer);
    // A call for a manager that was never listed leaves the state as it was, so nothing is
    // deactivated.
    if (wasActive && !IsActive())
    {
        InternalOnBecomeInactive();
    }
}

void TqCameraViewpoint::InternalOnBecomeActive()
{
    CurrentViewpointInfo = OnBecomeActive();
}

void TqCameraViewpoint::InternalOnBecomeInactive()
{
    OnBecomeInactive();
}

std::vector<TqCameraManager*> TqCameraViewpoint::Viewers() const
{
    std::vector<TqCameraManager*> live;
    for (const engine::Ref<TqCameraManager>& viewer : viewers)
    {
        if (TqCameraManager* manager = viewer.Get())
        {
            live.push_back(manager);
        }
    }
    return live;
}

TqCameraViewpointInfo TqCameraViewpoint::ViewOf(const engine::Transform& aTransform) const
{
    return {aTransform.GetPosition(), aTransform.GetRotation(), baseFieldOfView};
}

} // namespace TqGameplay
