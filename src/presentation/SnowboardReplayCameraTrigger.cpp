/*
 * Switches a rider's view to a chosen replay camera when the rider enters a box. OnEnable turns
 * the object into an undrawn trigger volume. OnTriggerEnter then follows the chain from collider
 * to rider, controller and camera manager, and returns without a change if a link is missing.
 */
#include "presentation/SnowboardReplayCameraTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqWorldInfo.h"
#include "presentation/SnowboardCameraManager.h"
#include "presentation/SnowboardReplayCameraViewpoint.h"
#include "rider/SnowboardPawn.h"

ENGINE_REGISTER_CLASS(SnowboardReplayCameraTrigger);

const engine::ClassInfo& SnowboardReplayCameraTrigger::StaticClass()
{
    using Self = SnowboardReplayCameraTrigger;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, engine::Component>("SnowboardReplayCameraTrigger")
                                              .Field("viewpoint", &Self::viewpoint)
                                              .Field("replayOnly", &Self::replayOnly)
                                              .Field("forceTrigger", &Self::forceTrigger)
                                              .Build();
    return info;
}

void SnowboardReplayCameraTrigger::OnEnable()
{
    engine::BoxCollider* box = GetComponent<engine::BoxCollider>();
    if (!box)
    {
        box = GetSceneObject().AddComponent<engine::BoxCollider>();
    }
    boxCollider = box;
    box->SetIsTrigger(true);
    // Keeps ordinary raycasts from hitting the volume.
    GetSceneObject().SetLayer(engine::Physics::IGNORE_RAYCAST_LAYER);
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>())
    {
        renderer->SetEnabled(false);
    }
}

void SnowboardReplayCameraTrigger::OnTriggerEnter(engine::Collider& aOther)
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    if (!game || (replayOnly && !game->IsReplay()))
    {
        return;
    }
    // The pawn is looked up on the object that owns the collider, so other objects entering the
    // box end at the null manager below.
    auto* rider = aOther.GetSceneObject().GetComponent<SnowboardPawn>();
    const Tq_GameplayFramework::TqController* controller = rider ? rider->Controller() : nullptr;
    auto* manager = controller ? dynamic_cast<SnowboardCameraManager*>(controller->CameraManager()) : nullptr;
    SnowboardReplayCameraViewpoint* camera = viewpoint.Get();
    if (!manager)
    {
        return;
    }
    // Lets the present view last a minimum time. If it began at 10 and the minimum were 2, entries
    // before 12 are ignored and one at exactly 12 passes; forceTrigger skips the wait.
    if (!forceTrigger &&
        engine::Time::GameTime() < manager->LastViewpointChangedTime() + minViewpointActiveTimeToChangeToReplayCamera)
    {
        return;
    }
    // Tested last, so the warning appears only when a switch would really have happened.
    if (!camera)
    {
        engine::Log::Warning("SnowboardReplayCameraTrigger: its replay camera is gone; the view stays", this);
        return;
    }
    manager->SetReplayCycleTimer();
    // Set before the camera becomes current, so that it has this rider as its target from the
    // start. It holds a single target, so the latest rider to enter replaces the one before.
    camera->lookTarget = rider;
    manager->AddViewpoint(camera);
    manager->SetCurrentViewpoint(camera);
    engine::Log::Info("Replay camera: " + GetSceneObject().GetName(), this);
}
