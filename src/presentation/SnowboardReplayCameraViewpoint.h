#pragma once

#include "engine/core/Ref.h"

#include "foundation/TqTimer.h"
#include "framework/TqCameraViewpoint.h"

class SnowboardPawn;

// A fixed camera in the level that a replay camera trigger hands the view to: it turns to
// follow the rider and cuts away soon after a landing or after its longest view.
class SnowboardReplayCameraViewpoint : public Tq_GameplayFramework::TqCameraViewpoint
{
    ENGINE_CLASS(SnowboardReplayCameraViewpoint)

public:
    void Update() override;
    Tq_GameplayFramework::TqCameraViewpointInfo OnBecomeActive() override;
    void OnBecomeInactive() override {}
    Tq_GameplayFramework::TqCameraViewpointInfo UpdateViewInfo() override;
    void StopViewing();

    bool followTarget = true;
    bool cutOnLand = true;
    float cutOnLandDelay = 1.0f;
    float minViewTime = 1.0f;
    float maxViewTime = 5.0f;
    engine::Ref<SnowboardPawn> lookTarget;

private:
    void RemoveFromViewers(bool aOnlyThoseLookingElsewhere);

    Tq_Timers::TqTimerHandle expiryTimer;
};
