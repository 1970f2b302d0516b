#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class Camera;
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqCameraManager;
}

class SnowboardPawn;

// The boardercross speed-boost streaks in front of the game camera. The HUD switches them
// on while the boost runs; they sway sideways, slowly, with the rider's heading against
// the camera.
class BoostFX : public engine::Component
{
    ENGINE_CLASS(BoostFX)

public:
    void OnEnable() override;
    void LateUpdate() override;

    void SetTarget(engine::SceneObject* aParentGO, engine::Camera* aNewTarget,
                   Tq_GameplayFramework::TqCameraManager* aCameraManager);
    void EnableEmission(bool aEnableEmission);
    bool IsActive() const;
    const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems() const { return particleSystems; }
    // The sideways angle, degrees, for a rider heading that way against the camera's right.
    static float SwayAngle(engine::Vector3 aCameraRight, const SnowboardPawn& aPawn);

    engine::Vector3 boostParticleOffset = engine::Vector3(0.0f, 0.0f, 15.0f);
    engine::Ref<engine::Camera> target;
    engine::Ref<Tq_GameplayFramework::TqCameraManager> cameraManager;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
};
