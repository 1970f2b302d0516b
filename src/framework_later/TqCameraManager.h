#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"

#include <vector>

namespace TqGameplay
{

class TqCameraViewpoint;
class TqController;

// The camera of one local player, showing one of its viewpoints. A controller owns one;
// possessing a pawn adds the pawn's viewpoints and releasing it takes them away.
class TqCameraManager : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqCameraManager)

public:
    // Appends (duplicates allowed); the first one added while none is shown is shown.
    void AddViewpoint(TqCameraViewpoint* aViewpoint);
    // Takes every occurrence away; the shown one gives way to the first left.
    void RemoveViewpoint(TqCameraViewpoint* aViewpoint);
    std::vector<TqCameraViewpoint*> Viewpoints() const;
    TqCameraViewpoint* ActiveViewpoint() const;

    TqController* Controller() const;
    void SetController(TqController* aController);

private:
    std::vector<engine::Ref<TqCameraViewpoint>> viewpoints;
    engine::Ref<TqCameraViewpoint> activeViewpoint;
    engine::Ref<TqController> controller;
};

} // namespace TqGameplay
