#pragma once

#include "engine/core/Ref.h"

#include "framework/TqFrameworkBehaviour.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Tq_GameplayFramework
{

class TqCameraViewpoint;
class TqController;

// The camera of a local human player: a framework component on the object that carries
// the camera. It holds an ordered list of viewpoints (duplicates possible) and shows the
// active one; the active viewpoint's late step hands its view back through
// OnViewpointUpdated. The camera is enabled exactly while the list is not empty. Made by
// the rules object for each local human player; the game derives its own manager.
class TqCameraManager : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqCameraManager)

public:
    void OnEnable() override;
    virtual void OnViewpointChanged() {}
    // Places the level's sun flare before the camera culls.
    void OnPreCull() override;
    // The draw distance of the quality settings.
    virtual float GetDrawDistance() const;

    TqCameraViewpoint* GetActiveViewpoint() const;
    TqController* Controller() const;
    void SetController(TqController* aController);
    // Index of the first occurrence; -1 for none or a viewpoint not in the list.
    int GetViewpointIndex(const TqCameraViewpoint* aViewpoint) const;
    int GetActiveViewpointIndex() const;
    engine::Transform* GetViewpointTransform() const;

    // An index out of range changes nothing; OnViewpointChanged runs in every case.
    void SetCurrentViewpoint(int aViewpointIndex);
    void SetCurrentViewpoint(const TqCameraViewpoint* aViewpoint);
    void GoToNextViewpoint();
    void GoToPreviousViewpoint();
    void SetViewpoints(const std::vector<TqCameraViewpoint*>& aViewpoints);
    void AddViewpoint(TqCameraViewpoint* aViewpoint);
    void RemoveViewpoint(TqCameraViewpoint* aViewpoint);
    // Copies the active viewpoint's last view to this transform and the camera.
    void OnViewpointUpdated();
    void UpdateCameraComponent();

protected:
    std::vector<engine::Ref<TqCameraViewpoint>> viewpoints;
    engine::Ref<TqCameraViewpoint> activeViewpoint;
    engine::Ref<TqController> controller;

private:
    int FindNextActivatableIndex() const;
    bool CanActivate(int aIndex) const;
};

} // namespace Tq_GameplayFramework
