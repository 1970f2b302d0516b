#include "framework/TqCameraManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraViewpoint.h"
#include "framework/TqController.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqQualitySettings.h"

#include <algorithm>

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqCameraManager);

namespace
{
constexpr int NO_VIEWPOINT = -1;
// The search for the next viewpoint tries two candidates more than the list holds.
constexpr int EXTRA_NEXT_CANDIDATES = 2;
} // namespace

const engine::ClassInfo& TqCameraManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCameraManager, TqFrameworkBehaviour>("Tq_GameplayFramework.TqCameraManager")
            .NonSerialized("viewpoints", &TqCameraManager::viewpoints, engine::Visibility::Protected)
            .NonSerialized("activeViewpoint", &TqCameraManager::activeViewpoint, engine::Visibility::Protected)
            .NonSerialized("controller", &TqCameraManager::controller, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqCameraManager::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    UpdateCameraComponent();
    if (engine::Camera* camera = GetComponent<engine::Camera>())
    {
        camera->farClipPlane = GetDrawDistance();
        camera->backgroundColor = engine::RenderSettings::FogColor();
    }
}

void TqCameraManager::OnPreCull()
{
    if (TqLevelInfo* levelInfo = TqLevelInfo::Instance())
    {
        levelInfo->UpdateSunPosition();
    }
}

float TqCameraManager::GetDrawDistance() const
{
    return TqQualitySettings::DrawDistance();
}

TqCameraViewpoint* TqCameraManager::GetActiveViewpoint() const
{
    return activeViewpoint.Get();
}

TqController* TqCameraManager::Controller() const
{
    return controller.Get();
}

void TqCameraManager::SetController(TqController* aController)
{
    controller = aController;
}

int TqCameraManager::GetActiveViewpointIndex() const
{
    return GetViewpointIndex(GetActiveViewpoint());
}

int TqCameraManager::GetViewpointIndex(const TqCameraViewpoint* aViewpoint) const
{
    if (!aViewpoint)
    {
        return NO_VIEWPOINT;
    }
    const auto found = std::find(viewpoints.begin(), viewpoints.end(), aViewpoint);
    return found == viewpoints.end() ? NO_VIEWPOINT : static_cast<int>(found - viewpoints.begin());
}

engine::Transform* TqCameraManager::GetViewpointTransform() const
{
    const TqCameraViewpoint* active = GetActiveViewpoint();
    return active ? &active->GetTransform() : nullptr;
}

void TqCameraManager::SetCurrentViewpoint(int aViewpointIndex)
{
    if (aViewpointIndex >= 0 && aViewpointIndex < static_cast<int>(viewpoints.size()))
    {
        if (TqCameraViewpoint* previous = GetActiveViewpoint())
        {
            previous->NotifyEndView(this);
        }
        activeViewpoint = viewpoints[static_cast<std::size_t>(aViewpointIndex)];
        if (TqCameraViewpoint* next = GetActiveViewpoint())
        {
            next->NotifyStartView(this);
        }
    }
    OnViewpointChanged();
}

void TqCameraManager::SetCurrentViewpoint(const TqCameraViewpoint* aViewpoint)
{
    SetCurrentViewpoint(GetViewpointIndex(aViewpoint));
}

void TqCameraManager::GoToNextViewpoint()
{
    if (viewpoints.empty())
    {
        SetCurrentViewpoint(NO_VIEWPOINT);
        return;
    }
    const int next = FindNextActivatableIndex();
    if (next != GetActiveViewpointIndex())
    {
        SetCurrentViewpoint(next);
    }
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

void TqCameraManager::SetViewpoints(const std::vector<TqCameraViewpoint*>& aViewpoints)
{
    viewpoints.assign(aViewpoints.begin(), aViewpoints.end());
    SetCurrentViewpoint(0);
    UpdateCameraComponent();
}

void TqCameraManager::AddViewpoint(TqCameraViewpoint* aViewpoint)
{
    viewpoints.emplace_back(aViewpoint);
    if (!GetActiveViewpoint())
    {
        SetCurrentViewpoint(GetViewpointIndex(aViewpoint));
    }
    UpdateCameraComponent();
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

void TqCameraManager::OnViewpointUpdated()
{
    const TqCameraViewpoint* active = GetActiveViewpoint();
    if (!active)
    {
        return;
    }
    const TqCameraViewpointInfo& view = active->GetViewpointInfo();
    GetTransform().SetPositionAndRotation(view.Position, view.Rotation);
    if (engine::Camera* camera = GetComponent<engine::Camera>())
    {
        camera->fieldOfView = view.FieldOfView;
    }
}

void TqCameraManager::UpdateCameraComponent()
{
    if (engine::Camera* camera = GetComponent<engine::Camera>())
    {
        camera->SetEnabled(!viewpoints.empty());
    }
}

int TqCameraManager::FindNextActivatableIndex() const
{
    const int count = static_cast<int>(viewpoints.size());
    const int candidates = count + EXTRA_NEXT_CANDIDATES;
    int index = GetActiveViewpointIndex();
    for (int tried = 0; tried < candidates; ++tried)
    {
        index = (index + 1) % count;
        if (CanActivate(index))
        {
            break;
        }
    }
    return index;
}

// A destroyed viewpoint left in the list cannot be shown.
bool TqCameraManager::CanActivate(int aIndex) const
{
    TqCameraViewpoint* viewpoint = viewpoints[static_cast<std::size_t>(aIndex)].Get();
    return viewpoint && viewpoint->CanBecomeActive();
}

} // namespace Tq_GameplayFramework
