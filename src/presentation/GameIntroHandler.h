#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class SceneObject;
}

class TouchToSkip;

// A level's intro fly-by: the main camera stands on each child of "environment" whose
// name starts with "intro_", in child order, for INTRO_CAM_TIME seconds with a slow pan
// that ends on the marker's own orientation; a touch or key press goes to StartGame.
// After the last marker the fly-by ends and gives the camera its field of view and
// culling mask back.
class GameIntroHandler : public engine::Component
{
    ENGINE_CLASS(GameIntroHandler)

public:
    static constexpr std::string_view ENVIRONMENT_OBJECT = "environment";
    static constexpr std::string_view MARKER_PREFIX = "intro_";
    // Degrees of pan per second left on a marker.
    static constexpr float PAN_RATE = 0.1f;

    static GameIntroHandler* Instance() { return INSTANCE.Get(); }

    void Awake() override;
    void LateUpdate() override;

    void FindCameras();
    void SetNextCamera();
    void StartGame();
    void LaunchGame() {}

    bool IsSpinning() const { return doSpin; }
    int CamIndex() const { return camIndex; }
    const std::vector<engine::Ref<engine::SceneObject>>& Markers() const { return introMarkers; }

private:
    void Step();
    void EndFlyBy();

    static inline engine::Ref<GameIntroHandler> INSTANCE;

    std::vector<engine::Ref<engine::SceneObject>> introMarkers;
    bool doSpin = false;
    float timeLeft = 0.0f;
    int camIndex = 0;
    engine::Vector3 initRot;
    engine::Ref<TouchToSkip> tSkip;
    float oldFOV = 0.0f;
    int oldCullingMask = 0;
    bool m_hasPendingSkip = false;
};
