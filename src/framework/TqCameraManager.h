#pragma once

#include "foundation/TqCameraManagerOf.h"
#include "framework/TqCameraViewpoint.h"
#include "framework/TqController.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqQualitySettings.h"

namespace Tq_GameplayFramework
{

// The camera of a local human player: a framework component on the object that carries
// the camera, showing the active one of its ordered list of viewpoints. Made by the rules
// object for each local human player; the game derives its own manager.
class TqCameraManager : public TqShared::TqCameraManagerOf<TqCameraManager, TqFrameworkBehaviour, TqCameraViewpoint,
                                                           TqController, TqLevelInfo, TqQualitySettings>
{
    ENGINE_CLASS(TqCameraManager)

public:
    // From the first viewpoint (or none) nothing changes: there is no wrap to the last.
    void GoToPreviousViewpoint();
    // Takes every occurrence away; when it was shown, the next one able to be is, and
    // with none left no viewpoint is.
    void RemoveViewpoint(TqCameraViewpoint* aViewpoint);
};

} // namespace Tq_GameplayFramework
