#pragma once

#include "engine/core/CastCache.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include "foundation/TqTimer.h"
#include "framework/TqCameraManager.h"

#include <limits>

class SnowboardController;
class SnowboardLevelInfo;
class SnowboardPlayerState;

namespace Tq_GameplayFramework
{
class TqLevelInfo;
class TqPlayerState;
} // namespace Tq_GameplayFramework

// The game's camera of one local player. On top of the framework's manager it takes the
// far clip from the level's draw distance for the device's quality, gives the decoration
// layers shorter cull distances, switches decoration on and off by its height from the
// camera, cycles through the viewpoints at random intervals in a replay, returns to the
// first viewpoint (the chase camera) when the run is over and steps to the cinematic
// viewpoints while the player watches one.
class SnowboardCameraManager : public Tq_GameplayFramework::TqCameraManager
{
    ENGINE_CLASS(SnowboardCameraManager)

public:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnViewpointChanged() override;
    void OnPreCull() override;
    float GetDrawDistance() const override;

    SnowboardController* Controller() const;
    float LastViewpointChangedTime() const { return lastViewpointChangedTime; }
    void HeightCull(int aObjectToCull);
    void Init();
    void SetReplayCycleTimer();
    void ReplayCycleView();
    bool IsYCullRefreshPending() const { return YCullRefreshPending; }
    bool HasReplayCycleTimer() const { return static_cast<bool>(replayCycleTimer); }

    // The precipitation spawner of the level, held for the HUD and the speed blur.
    engine::Ref<engine::Component> precipiationSpawner;
    float replayCameraCycleMin = 5.0f;
    float replayCameraCycleMax = 10.0f;
    float YCullDistance = 100.0f;
    int objectsToCullUpdatePerFrame = 30;

private:
    SnowboardLevelInfo* Level() const;
    void ApplyLayerCullDistances();
    void FollowTheRun();
    bool HasCinematicViewpoint() const;

    Tq_Timers::TqTimerHandle replayCycleTimer;
    float lastViewpointChangedTime = std::numeric_limits<float>::lowest();
    bool YCullRefreshPending = true;
    int lastCullUpdatedIndex = 0;
    bool isInit = false;
    CastCache<SnowboardController> m_controllerCast;
    CastCache<SnowboardPlayerState> m_stateCast;
    CastCache<SnowboardLevelInfo> m_levelCast;
};
