/*
 * Runs one viewing of a fixed level camera: activation arms a timer for the longest view, each
 * view refresh turns the camera toward the rider, and the end of the view takes this viewpoint off
 * its viewers' camera managers. Update ticks the timers, so neither the time limit nor the landing
 * cut takes effect without it. expiryTimer doubles as state: once it is null, the landing cut
 * cannot be armed again until the next activation.
 */
#include "presentation/SnowboardReplayCameraViewpoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "presentation/CameraSmoothing.h"
#include "rider/SnowboardPawn.h"

#include <vector>

ENGINE_REGISTER_CLASS(SnowboardReplayCameraViewpoint);

const engine::ClassInfo& SnowboardReplayCameraViewpoint::StaticClass()
{
    using Self = SnowboardReplayCameraViewpoint;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, TqCameraViewpoint>("SnowboardReplayCameraViewpoint")
            .Field("followTarget", &Self::followTarget)
            .Field("cutOnLand", &Self::cutOnLand)
            .Field("cutOnLandDelay", &Self::cutOnLandDelay)
            .Field("minViewTime", &Self::minViewTime)
            .Field("maxViewTime", &Self::maxViewTime)
            .NonSerialized("lookTarget", &Self::lookTarget)
            .Build();
    return info;
}

Tq_GameplayFramework::TqCameraViewpointInfo SnowboardReplayCameraViewpoint::OnBecomeActive()
{
    expiryTimer = SetTimer(
        maxViewTime, [this] { StopViewing(); }, false);
    return UpdateViewInfo();
}

Tq_GameplayFramework::TqCameraViewpointInfo SnowboardReplayCameraViewpoint::UpdateViewInfo()
{
    engine::Transform& transform = GetTransform();
    if (const SnowboardPawn* rider = lookTarget.Get(); rider && followTarget)
    {
        // The smoothed centre of mass is used only when the rider has a body; otherwise the
        // transform position stands in.
        const engine::Vector3 target =
            rider->Body() ? rider->GetSmoothedCenterOfMass() : rider->GetTransform().GetPosition();
        transform.SetRotation(CameraSmoothing::LookOr(target - transform.GetPosition(), transform.GetRotation()));
    }
    return Tq_GameplayFramework::TqCameraViewpointInfo(transform.GetPosition(), transform.GetRotation(),
                                                       baseFieldOfView);
}

void SnowboardReplayCameraViewpoint::Update()
{
    RemoveFromViewers(true);
    const Tq_Timers::TqTimer* timer = expiryTimer.Get();
    const SnowboardPawn* rider = lookTarget.Get();
    // With the defaults, the 5 s timer must have less than 5 - 1 = 4 s left, so a view lasts over
    // 1 s before a landing can end it. The test is for not being in the air, so a rider who never
    // took off, or a missing one, also passes.
    if (cutOnLand && timer && timer->timeRemaining < timer->timerLength - minViewTime &&
        !(rider && rider->PawnMode() == eSnowboardPawnMode::InAir))
    {
        expiryTimer.Stop();
        // With the handle cleared this branch is skipped on later updates, which would otherwise
        // each start another delay timer.
        expiryTimer = nullptr;
        SetTimer(
            cutOnLandDelay, [this] { StopViewing(); }, false);
    }
    TickTimers();
}

void SnowboardReplayCameraViewpoint::StopViewing()
{
    expiryTimer = nullptr;
    RemoveFromViewers(false);
}

// From the last viewer to the first; the base removal ends the view, and a manager whose
// view this was moves on to its next viewpoint.
void SnowboardReplayCameraViewpoint::RemoveFromViewers(bool aOnlyThoseLookingElsewhere)
{
    // Removing this viewpoint may change viewers during the walk, so the loop runs over a copy.
    const std::vector<engine::Ref<Tq_GameplayFramework::TqCameraManager>> current = viewers;
    for (auto viewer = current.rbegin(); viewer != current.rend(); ++viewer)
    {
        Tq_GameplayFramework::TqCameraManager* manager = viewer->Get();
        if (manager && (!aOnlyThoseLookingElsewhere || manager->GetActiveViewpoint() != this))
        {
            manager->RemoveViewpoint(this);
        }
    }
}
