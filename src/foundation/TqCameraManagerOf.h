#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace TqShared
{

// The camera manager of both framework copies: the camera of one local player, on the
// object with the rendering camera, holding an ordered list of viewpoints (duplicates
// possible) and showing the active one; the active viewpoint's late step hands its view
// back through OnViewpointUpdated. The camera renders exactly while the list is not empty.
// Self is the copy's manager, on the copy's behaviour base, with the copy's viewpoint,
// controller, level info (whose sun is placed before culling) and quality settings (whose
// draw distance is the far plane). What the copies do differently (going back and
// removing a viewpoint) is their own.
template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
class TqCameraManagerOf : public TBehaviour
{
public:
    // Sets the camera's far plane to the draw distance and its background to the fog.
    void OnEnable() override;
    // The level's sun is placed before the scene is culled.
    void OnPreCull() override;

    virtual void OnViewpointChanged() {}
    // The draw distance of the quality settings.
    virtual float GetDrawDistance() const;

    TViewpoint* GetActiveViewpoint() const;
    TController* Controller() const;
    void SetController(TController* aController);
    // Index of the first occurrence; -1 for none or a viewpoint not in the list.
    int GetViewpointIndex(const TViewpoint* aViewpoint) const;
    int GetActiveViewpointIndex() const;
    engine::Transform* GetViewpointTransform() const;

    // Ends the shown viewpoint's view and starts the one at the index; an index outside
    // the list changes nothing. OnViewpointChanged runs in every case.
    void SetCurrentViewpoint(int aViewpointIndex);
    void SetCurrentViewpoint(const TViewpoint* aViewpoint);
    // The next viewpoint that can become active, wrapping. When none can, the search
    // stops after a round and two more candidates and the last one tried is shown all
    // the same (unless it is the shown one).
    void GoToNextViewpoint();
    // The list becomes a copy, and its first viewpoint is shown (none when empty).
    void SetViewpoints(const std::vector<TViewpoint*>& aViewpoints);
    // Appends; shown when no viewpoint is.
    void AddViewpoint(TViewpoint* aViewpoint);
    // Copies the active viewpoint's last view to this transform and the camera.
    void OnViewpointUpdated();
    void UpdateCameraComponent();

protected:
    static constexpr int NO_VIEWPOINT = -1;

    std::vector<engine::Ref<TViewpoint>> viewpoints;
    engine::Ref<TViewpoint> activeViewpoint;
    engine::Ref<TController> controller;

private:
    // Tried beyond one round before the search gives up.
    static constexpr int EXTRA_NEXT_CANDIDATES = 2;

    Self* AsSelf() { return static_cast<Self*>(this); }
    int FindNextActivatableIndex() const;
    bool CanActivate(int aIndex) const;
};

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
TViewpoint* TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo,
                              TQualitySettings>::GetActiveViewpoint() const
{
    return activeViewpoint.Get();
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
TController* TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::Controller()
    const
{
    return controller.Get();
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::SetController(
    TController* aController)
{
    controller = aController;
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
int TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo,
                      TQualitySettings>::GetActiveViewpointIndex() const
{
    return GetViewpointIndex(GetActiveViewpoint());
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::SetCurrentViewpoint(
    const TViewpoint* aViewpoint)
{
    SetCurrentViewpoint(GetViewpointIndex(aViewpoint));
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::OnEnable()
{
    TBehaviour::OnEnable();
    UpdateCameraComponent();
    if (engine::Camera* camera = this->template GetComponent<engine::Camera>())
    {
        camera->farClipPlane = GetDrawDistance();
        camera->backgroundColor = engine::RenderSettings::FogColor();
    }
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::OnPreCull()
{
    if (TLevelInfo* levelInfo = TLevelInfo::Instance())
    {
        levelInfo->UpdateSunPosition();
    }
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
float TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::GetDrawDistance()
    const
{
    return TQualitySettings::DrawDistance();
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
int TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::GetViewpointIndex(
    const TViewpoint* aViewpoint) const
{
    if (!aViewpoint)
    {
        return NO_VIEWPOINT;
    }
    const auto found = std::find(viewpoints.begin(), viewpoints.end(), aViewpoint);
    return found == viewpoints.end() ? NO_VIEWPOINT : static_cast<int>(found - viewpoints.begin());
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
engine::Transform* TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo,
                                     TQualitySettings>::GetViewpointTransform() const
{
    const TViewpoint* active = GetActiveViewpoint();
    return active ? &active->GetTransform() : nullptr;
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::SetCurrentViewpoint(
    int aViewpointIndex)
{
    if (aViewpointIndex >= 0 && aViewpointIndex < static_cast<int>(viewpoints.size()))
    {
        if (TViewpoint* previous = GetActiveViewpoint())
        {
            previous->NotifyEndView(AsSelf());
        }
        activeViewpoint = viewpoints[static_cast<std::size_t>(aViewpointIndex)];
        if (TViewpoint* next = GetActiveViewpoint())
        {
            next->NotifyStartView(AsSelf());
        }
    }
    OnViewpointChanged();
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::GoToNextViewpoint()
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

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::SetViewpoints(
    const std::vector<TViewpoint*>& aViewpoints)
{
    viewpoints.assign(aViewpoints.begin(), aViewpoints.end());
    SetCurrentViewpoint(0);
    UpdateCameraComponent();
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::AddViewpoint(
    TViewpoint* aViewpoint)
{
    viewpoints.emplace_back(aViewpoint);
    if (!GetActiveViewpoint())
    {
        SetCurrentViewpoint(GetViewpointIndex(aViewpoint));
    }
    UpdateCameraComponent();
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::OnViewpointUpdated()
{
    const TViewpoint* active = GetActiveViewpoint();
    if (!active)
    {
        return;
    }
    const auto& view = active->GetViewpointInfo();
    this->GetTransform().SetPositionAndRotation(view.Position, view.Rotation);
    if (engine::Camera* camera = this->template GetComponent<engine::Camera>())
    {
        camera->fieldOfView = view.FieldOfView;
    }
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
void TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::UpdateCameraComponent()
{
    if (engine::Camera* camera = this->template GetComponent<engine::Camera>())
    {
        camera->SetEnabled(!viewpoints.empty());
    }
}

template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
int TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo,
                      TQualitySettings>::FindNextActivatableIndex() const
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
template <class Self, class TBehaviour, class TViewpoint, class TController, class TLevelInfo, class TQualitySettings>
bool TqCameraManagerOf<Self, TBehaviour, TViewpoint, TController, TLevelInfo, TQualitySettings>::CanActivate(
    int aIndex) const
{
    TViewpoint* viewpoint = viewpoints[static_cast<std::size_t>(aIndex)].Get();
    return viewpoint && viewpoint->CanBecomeActive();
}

} // namespace TqShared
