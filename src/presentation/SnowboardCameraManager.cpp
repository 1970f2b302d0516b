/*
 * Steers the camera through a run: how far it draws, which viewpoint is active, and which scenery
 * is switched off for lying too high above it. Update moves between viewpoints according to the
 * player state, while in a replay a timer of random length does so. A viewpoint change requests a
 * full pass of the height culling and resets the replay timer. OnPreCull then performs that pass,
 * or otherwise a small slice that continues where the last one ended. Both the culling and the
 * draw distances read their data from the level info and do without it when it is absent.
 */
#include "presentation/SnowboardCameraManager.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardCheat.h"
#include "framework/TqCinematicViewpoint.h"
#include "framework/TqGame.h"
#include "framework/TqPlayerState.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "presentation/SnowboardReplayCameraViewpoint.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rules/SnowboardLevelInfo.h"
#include "rules/SnowboardPlayerState.h"

#include <algorithm>
#include <array>
#include <string_view>

ENGINE_REGISTER_CLASS(SnowboardCameraManager);

namespace
{
using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqPlayerState;
using Tq_GameplayFramework::TqQualitySettings;

constexpr std::array<std::string_view, 4> DECORATION_LAYERS = {"terrain_deco_trees", "terrain_deco_small",
                                                               "terrain_deco_medium", "terrain_deco_large"};
// Shares of the draw distance per decoration layer (trees, small, medium, large).
constexpr std::array<float, 4> MIN_QUALITY_SHARES = {0.2f, 0.1f, 0.2f, 0.4f};
constexpr std::array<float, 4> QUALITY_SHARES = {0.4f, 0.2f, 0.4f, 0.6f};
// The debug step to the next viewpoint (never bound: key cheats are not registered).
constexpr int NEXT_VIEWPOINT_KEY = 'c';

// A missing player state counts as a run still in progress.
bool IsGameOver(const TqPlayerState* aState)
{
    return aState && aState->PlayerFinishState() != TqPlayerState::eFinishState::NONE;
}
} // namespace

const engine::ClassInfo& SnowboardCameraManager::StaticClass()
{
    using Self = SnowboardCameraManager;
    // Built on the first call and shared by all later ones, as a function-local static.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, TqCameraManager>("SnowboardCameraManager")
            .Field("precipiationSpawner", &Self::precipiationSpawner)
            .Field("replayCameraCycleMin", &Self::replayCameraCycleMin)
            .Field("replayCameraCycleMax", &Self::replayCameraCycleMax)
            .Field("YCullDistance", &Self::YCullDistance)
            .NonSerialized("objectsToCullUpdatePerFrame", &Self::objectsToCullUpdatePerFrame)
            .Build();
    return info;
}

// The level is asked for twice a frame, by the pre-cull and the height culling.
SnowboardLevelInfo* SnowboardCameraManager::Level() const
{
    // May yield null, so each caller here tests the result before using it.
    return m_levelCast(Tq_GameplayFramework::TqLevelInfo::Instance());
}

SnowboardController* SnowboardCameraManager::Controller() const
{
    return m_controllerCast(TqCameraManager::Controller());
}

float SnowboardCameraManager::GetDrawDistance() const
{
    const SnowboardLevelInfo* level = Level();
    if (!level)
    {
        return TqCameraManager::GetDrawDistance();
    }
    switch (TqQualitySettings::LevelDrawDistanceQuality())
    {
        case eQualityLevel::Min:
            return level->MinimumDrawDistance();
        case eQualityLevel::Low:
            return level->LowDrawDistance();
        case eQualityLevel::Med:
            return level->MediumDrawDistance();
        case eQualityLevel::High:
            return level->HighDrawDistance();
        case eQualityLevel::Ultra:
            return level->UltraDrawDistance();
    }
    // Reached only when the quality value matches none of the cases above; the base distance then
    // applies, as it does without a level.
    return TqCameraManager::GetDrawDistance();
}

void SnowboardCameraManager::OnEnable()
{
    TqCameraManager::OnEnable();
    ApplyLayerCullDistances();
}

// Decoration is culled nearer than the far clip; zero leaves a layer at the far clip.
void SnowboardCameraManager::ApplyLayerCullDistances()
{
    // Starts with every layer at zero, so layers not named above, and all of them when the quality
    // is out of range, end up at the far clip.
    std::array<float, engine::Camera::LAYER_COUNT> distances{};
    const float drawDistance = TqQualitySettings::DrawDistance();
    const int quality = static_cast<int>(TqQualitySettings::EnvironmentGeometryQuality());
    const std::array<float, 4>* shares = nullptr;
    if (quality == static_cast<int>(eQualityLevel::Min))
    {
        shares = &MIN_QUALITY_SHARES;
    }
    else if (quality >= static_cast<int>(eQualityLevel::Low) && quality <= static_cast<int>(eQualityLevel::Ultra))
    {
        // Low through Ultra share one table, so among them only the draw distance changes the
        // result. With a draw distance of 500, trees are culled at 200 here but at 100 on Min.
        shares = &QUALITY_SHARES;
    }
    for (std::size_t i = 0; shares && i < DECORATION_LAYERS.size(); ++i)
    {
        const int layer = engine::SceneObject::NameToLayer(DECORATION_LAYERS[i]);
        // A layer name the project does not define gives no usable index; skipping it keeps the
        // write inside the array.
        if (layer >= 0 && layer < engine::Camera::LAYER_COUNT)
        {
            distances[static_cast<std::size_t>(layer)] = (*shares)[i] * drawDistance;
        }
    }
    if (engine::Camera* camera = GetComponent<engine::Camera>())
    {
        // The whole array is replaced, so distances from an earlier call do not linger. They
        // reflect the quality settings at the time of this call.
        camera->layerCullDistances = distances;
    }
}

void SnowboardCameraManager::Start()
{
    SetReplayCycleTimer();
    const SnowboardLevelInfo* level = Level();
    if (!level || level->heightCullingData.empty())
    {
        engine::Log::Error("!!!HeightCullingData is empty!!!");
    }
    SnowboardCheat::AddKeyCheat(NEXT_VIEWPOINT_KEY, [this] { GoToNextViewpoint(); });
}

void SnowboardCameraManager::Update()
{
    TqCameraManager::Update();
    FollowTheRun();
}

void SnowboardCameraManager::FollowTheRun()
{
    SnowboardController* controller = Controller();
    // Taken from the base controller rather than the cast one, so the end of the run is noticed
    // even if the controller is of another type.
    const TqPlayerState* state = TqCameraManager::Controller() ? TqCameraManager::Controller()->PlayerState() : nullptr;
    if (IsGameOver(state))
    {
        const auto* rider = controller ? dynamic_cast<const SnowboardPawn*>(controller->Pawn()) : nullptr;
        const SnowboardPhysicsComponent* physics = rider ? rider->PhysicsComponent() : nullptr;
        // The index test avoids asking for the same view again each frame. A rider still on a loop
        // keeps the current view, and the switch is tried again on the next Update.
        if (GetActiveViewpointIndex() != 0 && !(physics && physics->OnLoop()))
        {
            SetCurrentViewpoint(0);
        }
        // Once the run is over, the search for a cinematic view below no longer applies.
        return;
    }
    const SnowboardPlayerState* snowboardState = controller ? m_stateCast(controller->PlayerState()) : nullptr;
    if (snowboardState && snowboardState->isCinematic &&
        !dynamic_cast<const Tq_GameplayFramework::TqCinematicViewpoint*>(GetActiveViewpoint()) &&
        HasCinematicViewpoint())
    {
        // Takes one step per Update, repeating in later frames until the active viewpoint is a
        // cinematic one.
        GoToNextViewpoint();
    }
}

// Without one in the list the search could never end on it: it would only spin through
// the rider's views every frame of the intro and leave the run on whichever came last.
bool SnowboardCameraManager::HasCinematicViewpoint() const
{
    return std::any_of(viewpoints.begin(), viewpoints.end(), [](const auto& aViewpoint) {
        return dynamic_cast<const Tq_GameplayFramework::TqCinematicViewpoint*>(aViewpoint.Get()) != nullptr;
    });
}

void SnowboardCameraManager::OnViewpointChanged()
{
    TqCameraManager::OnViewpointChanged();
    OnViewpointUpdated();
    // The new view may be at a quite different height, where a slice per frame would leave wrong
    // objects on or off for many frames.
    YCullRefreshPending = true;
    if (Tq_Timers::TqTimer* timer = replayCycleTimer.Get())
    {
        timer->Reset();
    }
    lastViewpointChangedTime = engine::Time::GameTime();
}

void SnowboardCameraManager::OnPreCull()
{
    TqCameraManager::OnPreCull();
    const SnowboardLevelInfo* level = Level();
    const int all = level ? static_cast<int>(level->heightCullingData.size()) : 0;
    // With 300 records and 10 per frame, an ordinary round takes 30 frames; a pending refresh does
    // all 300 in this one.
    HeightCull(YCullRefreshPending ? all : objectsToCullUpdatePerFrame);
}

void SnowboardCameraManager::Init()
{
    isInit = true;
    SnowboardLevelInfo* level = Level();
    if (!level)
    {
        return;
    }
    for (CullableSceneObject& record : level->heightCullingData)
    {
        const engine::SceneObject* object = record.sceneObject.Get();
        // Must be read before the culling switches anything off, or an object it had hidden would
        // look inactive from the start and be dropped. An object that is inactive now, or gone, is
        // removed from the list on its first visit, so the culling never turns it on.
        record.initActivity = object && object->IsActiveInHierarchy();
    }
}

// Objects whose lowest point lies YCullDistance or more above the camera are off; the
// list is walked round robin, so a frame touches only a few of them.
void SnowboardCameraManager::HeightCull(int aObjectToCull)
{
    SnowboardLevelInfo* level = Level();
    const engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera || !level || level->heightCullingData.empty())
    {
        // Leaving here keeps a pending refresh pending, so it is carried out once camera and
        // records are available.
        return;
    }
    if (!isInit)
    {
        Init();
    }
    std::vector<CullableSceneObject>& records = level->heightCullingData;
    // With the camera at height 100 and a YCullDistance of 50, an object whose minY is 149 stays
    // on and one at 150 goes off.
    const float cullHeight = GetTransform().GetPosition().y + YCullDistance;
    // The records may have changed since the last walk; within one the index stays in
    // range by itself. The count changes only by an erase or by code a switch runs.
    std::size_t count = records.size();
    if (aObjectToCull > 0)
    {
        // The early return on an empty list guarantees an upper bound of at least 0, which
        // std::clamp needs. This also repairs the index of -1 left behind when the last record was
        // erased.
        lastCullUpdatedIndex = std::clamp(lastCullUpdatedIndex, 0, static_cast<int>(count) - 1);
    }
    for (int i = 0; i < aObjectToCull && count > 0; ++i)
    {
        CullableSceneObject& record = records[static_cast<std::size_t>(lastCullUpdatedIndex)];
        engine::SceneObject* object = record.sceneObject.Get();
        if (!object)
        {
            engine::Log::Info("Removing CullableSceneObject because the game object is null.");
            records.erase(records.begin() + lastCullUpdatedIndex);
            // Stepping back cancels the advance below, so the record that slid into this slot is
            // visited next. Erasing index 3 gives 2, then 3 again; erasing index 0 passes through
            // -1 and returns to 0.
            --lastCullUpdatedIndex;
            count = records.size();
        }
        else if (record.initActivity)
        {
            // Most frames change nothing: the object is asked before it is told.
            const bool below = record.minY < cullHeight;
            if (object->IsActiveSelf() != below)
            {
                object->SetActive(below);
                count = records.size();
            }
        }
        else
        {
            engine::Log::Info("Removing CullableSceneObject because the game object is inactive.", object);
            records.erase(records.begin() + lastCullUpdatedIndex);
            --lastCullUpdatedIndex;
            count = records.size();
        }
        if (count > 0)
        {
            ++lastCullUpdatedIndex;
            if (lastCullUpdatedIndex >= static_cast<int>(count))
            {
                // Wraps to the start after the last record, and also brings the index back into
                // range if the list shrank during SetActive.
                lastCullUpdatedIndex %= static_cast<int>(count);
            }
        }
    }
    YCullRefreshPending = false;
}

void SnowboardCameraManager::SetReplayCycleTimer()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    // Outside a replay no timer is made, so the call from Start has no effect in an ordinary run.
    if (!game || !game->IsReplay())
    {
        return;
    }
    // The previous timer is stopped before the view is examined, so on a cinematic or replay
    // viewpoint none is left running.
    replayCycleTimer.Stop();
    replayCycleTimer = nullptr;
    const Tq_GameplayFramework::TqCameraViewpoint* active = GetActiveViewpoint();
    if (dynamic_cast<const Tq_GameplayFramework::TqCinematicViewpoint*>(active) ||
        dynamic_cast<const SnowboardReplayCameraViewpoint*>(active))
    {
        return;
    }
    // A fresh length is drawn each time the timer is set, so the views do not change at a fixed
    // rhythm.
    const float length = engine::Random::Global().Range(replayCameraCycleMin, replayCameraCycleMax);
    replayCycleTimer = SetTimer(
        length, [this] { ReplayCycleView(); }, false);
}

void SnowboardCameraManager::ReplayCycleView()
{
    // Runs before the switch, so the check for cinematic and replay viewpoints judges the view
    // being left, not the one about to be shown.
    SetReplayCycleTimer();
    GoToNextViewpoint();
}
