#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqCameraManagerOf.h"
#include "framework_later/TqCameraViewpoint.h"
#include "framework_later/TqController.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqLevelInfo.h"
#include "framework_later/TqQualitySettings.h"

#include <vector>

namespace TqGameplay
{

// The camera of one local player, on the object with the rendering camera,
// showing one of its viewpoints. A controller owns one; possessing a pawn adds
// the pawn's viewpoints and releasing it takes them away.
class TqCameraManager : public TqShared::TqCameraManagerOf<TqCameraManager, TqFrameworkBehaviour, TqCameraViewpoint,
                                                           TqController, TqLevelInfo, TqQualitySettings>
{
    ENGINE_CLASS(TqCameraManager)

public:
    // Takes every occurrence away; when it was shown, the next one able to be is.
    void RemoveViewpoint(TqCameraViewpoint* aViewpoint);
    // The one before the shown one, the last after the first.
    void GoToPreviousViewpoint();

    std::vector<TqCameraViewpoint*> Viewpoints() const;
    TqCameraViewpoint* ActiveViewpoint() const;
};

} // namespace TqGameplay
