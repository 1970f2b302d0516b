#pragma once

#include "foundation/TqClipCinematicViewpointOf.h"
#include "framework/TqCameraViewpoint.h"

namespace Tq_GameplayFramework
{

// A viewpoint of the level's intro fly-by: it follows an animated transform and, when
// its clip has ended, moves its viewers on, or, as the last one of the fly-by, announces
// the end in every late step until a listener switches the camera away.
class TqCinematicViewpoint : public TqShared::TqClipCinematicViewpointOf<TqCinematicViewpoint, TqCameraViewpoint>
{
    ENGINE_CLASS(TqCinematicViewpoint)

public:
    void OnStartView(TqCameraManager* aViewer) override;
    // Follows its own transform when no handle was set.
    TqCameraViewpointInfo OnBecomeActive() override;

    void EndCinematic();
};

} // namespace Tq_GameplayFramework
