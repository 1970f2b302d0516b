#include "framework_later/TqCameraManager.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Transform.h"

#include "framework_later/TqCameraViewpoint.h"
#include "framework_later/TqController.h"
#include "framework_later/TqLevelInfo.h"
#include "framework_later/TqQualitySettings.h"

#include <algorithm>

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqCameraManager);

namespace
{

constexpr int NO_VIEWPOINT = -1;
// Tried beyond one round before the search gives up when no viewpoint can
// become active.
constexpr int EXTRA_CANDIDATES = 2;

} // namespace

const engine::ClassInfo& TqCameraManager::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqCameraManager, TqFrameworkBehaviour>("TqGameplay.TqCameraManager")
            .FullNameOnly()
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
    if (TqLevelInfo* level = TqLevelInfo::Instance())
    {
        level->UpdateSunPosition();
    }
}

float TqCameraManager::GetDrawDistance() const
{
    return TqQualitySettings::DrawDistance();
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
    if (!aViewpoint)
    {
        return;
    }
    std::erase_if(viewpoints, [aViewpoint](const auto& aRef) { return aRef.Get() == aViewpoint; });
    aViewpoint->NotifyEndView(this);
    if (activeViewpoint.Get() == aViewpoint)
    {
        GoToNextViewpoint();
    }
    UpdateCameraComponent();
}

void TqCameraManager::SetCurrentViewpoint(int aIndex)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(viewpoints.size()))
    {
        if (TqCameraViewpoint* shown = activeViewpoint.Get())
        {
            shown->NotifyEndView(this);
        }
        activeViewpoint = viewpoints[static_cast<std::size_t>(aIndex)];
        if (TqCameraViewpoint* next = activeViewpoint.Get())
        {
            next->NotifyStartView(this);
        }
    }
    OnViewpointChanged();
}

void TqCameraManager::SetCurrentViewpoint(TqCameraViewpoint* aViewpoint)
{
    SetCurrentViewpoint(GetViewpointIndex(aViewpoint));
}

void TqCameraManager::GoToNextViewpoint()
{
    const int count = static_cast<int>(viewpoints.size());
    if (count == 0)
    {
        SetCurrentViewpoint(NO_VIEWPOINT);
        return;
    }
    const int active = GetActiveViewpointIndex();
    // When none can become active the search stops after a round and two more,
    // and the last candidate tried is shown all the same (unless it is the shown
    // one).
    int candidate = active;
    for (int tried = 0; tried < count + EXTRA_CANDIDATES; ++tried)
    {
        candidate = (candidate + 1) % count;
        TqCameraViewpoint* viewpoint = viewpoints[static_cast<std::size_t>(candidate)].Get();
        if (viewpoint && viewpoint->CanBecomeActive())
        {
            break;
        }
    }
    if (candidate != active)
    {
        SetCurrentViewpoint(candidate);
    }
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
    SetCurrentViewpoint(active <= 0 ? count - 1 : active - 1);
}

int TqCameraManager::GetViewpointIndex(const TqCameraViewpoint* aViewpoint) const
{
    if (!aViewpoint)
    {
        return NO_VIEWPOINT;
    }
    const auto found = std::find_if(viewpoints.begin(), viewpoints.end(),
                                    [aViewpoint](const auto& aRef) { return aRef.Get() == aViewpoint; });
    return found != viewpoints.end() ? static_cast<int>(found - viewpoints.begin()) : NO_VIEWPOINT;
}

TqCameraViewpoint* TqCameraManager::GetActiveViewpoint() const
{
    return activeViewpoint.Get();
}

int TqCameraManager::GetActiveViewpointIndex() const
{
    return GetViewpointIndex(GetActiveViewpoint());
}

engine::Transform* TqCameraManager::GetViewpointTransform() const
{
    TqCameraViewpoint* shown = GetActiveViewpoint();
    return shown ? &shown->GetTransform() : nullptr;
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

void TqCameraManager::OnViewpointUpdated()
{
    const TqCameraViewpoint* shown = GetActiveViewpoint();
    if (!shown)
    {
        return;
    }
    const TqCameraViewpointInfo& view = shown->GetViewpointInfo();
    GetTransform().SetPositionAndRotation(view.Position, view.Rotation);
    if (engine::Camera* camera = GetComponent<engine::Camera>())
    {
        camera->fieldOfView = view.FieldOfView;
    }
}

TqController* TqCameraManager::Controller() const
{
    return controller.Get();
}

void TqCameraManager::SetController(TqController* aController)
{
    controller = aController;
}

void TqCameraManager::UpdateCameraComponent()
{
    if (engine::Camera* camera = GetComponent<engine::Camera>())
    {
        camera->SetEnabled(!viewpoints.empty());
    }
}

} // namespace TqGameplay
