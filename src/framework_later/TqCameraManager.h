#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"

#include <vector>

namespace engine
{
class Transform;
} // namespace engine

namespace TqGameplay
{

class TqCameraViewpoint;
class TqController;

// The camera of one local player, on the object with the rendering camera,
// showing one of its viewpoints. A controller owns one; possessing a pawn adds
// the pawn's viewpoints and releasing it takes them away. The camera renders
// only while there are viewpoints.
class TqCameraManager : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqCameraManager)

public:
    // Sets the camera's far plane to the quality draw distance and its background
    // to the fog.
    void OnEnable() override;
    // The level's sun is placed before the scene is culled.
    void OnPreCull() override;

    virtual void OnViewpointChanged() {}
    virtual float GetDrawDistance() const;

    // The list becomes a copy, and its first viewpoint is shown (none when
    // empty).
    void SetViewpoints(const std::vector<TqCameraViewpoint*>& aViewpoints);
    // Appends (duplicates allowed); shown when no viewpoint is.
    void AddViewpoint(TqCameraViewpoint* aViewpoint);
    // Takes every occurrence away; when it was shown, the next one able to be is.
    void RemoveViewpoint(TqCameraViewpoint* aViewpoint);
    // Ends the shown viewpoint's view and starts the one at the index; an index
    // outside the list changes nothing. OnViewpointChanged runs in every case.
    void SetCurrentViewpoint(int aIndex);
    void SetCurrentViewpoint(TqCameraViewpoint* aViewpoint);
    // The next viewpoint that can become active, wrapping; see the source for the
    // case of none.
    void GoToNextViewpoint();
    // The one before the shown one, the last after the first.
    void GoToPreviousViewpoint();

    int GetViewpointIndex(const TqCameraViewpoint* aViewpoint) const;
    TqCameraViewpoint* GetActiveViewpoint() const;
    int GetActiveViewpointIndex() const;
    engine::Transform* GetViewpointTransform() const;
    std::vector<TqCameraViewpoint*> Viewpoints() const;
    TqCameraViewpoint* ActiveViewpoint() const { return GetActiveViewpoint(); }

    // Copies the shown viewpoint's position, rotation and field of view.
    void OnViewpointUpdated();
    void UpdateCameraComponent();

    TqController* Controller() const;
    void SetController(TqController* aController);

private:
    std::vector<engine::Ref<TqCameraViewpoint>> viewpoints;
    engine::Ref<TqCameraViewpoint> activeViewpoint;
    engine::Ref<TqController> controller;
};

} // namespace TqGameplay
