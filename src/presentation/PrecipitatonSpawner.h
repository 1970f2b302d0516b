#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "framework/eQualityLevel.h"
#include "presentation/BoostFX.h"
#include "presentation/Precipitator.h"

namespace engine
{
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqCameraManager;
}

// On the game camera: while the camera is enabled it keeps the level's falling snow in
// front of it (particle quality Med and up) and, in a live boardercross race at High and
// up, the boost streaks. A later lower quality thins both out.
class PrecipitatonSpawner : public engine::Component
{
    ENGINE_CLASS(PrecipitatonSpawner)

public:
    void OnEnable() override;
    void OnDisable() override;

    void QualityChanged();
    static void ApplyQualityBias(engine::ParticleSystem* system, Tq_GameplayFramework::eQualityLevel qualityLevel,
                                 float initEmissionRate, int initMaxParticles);

    Precipitator* GetPrecipitator() const { return precipitator.Get(); }
    BoostFX* GetBoostFX() const { return boostFX.Get(); }

    engine::Ref<engine::SceneObject> BoostTemplate;
    engine::Ref<Tq_GameplayFramework::TqCameraManager> cameraManager;

private:
    void SpawnPrecipitation();
    void SpawnBoost();
    static engine::ParticleSystem* FirstSystem(const engine::SceneObject& aEffect);

    engine::Ref<Precipitator> precipitator;
    engine::Ref<BoostFX> boostFX;
    float initPrecipitatorEmissionRate = 0.0f;
    int initPrecipitatorMaxParticles = 0;
    float initBoostEmissionRate = 0.0f;
    int initBoostMaxParticles = 0;
    bool subscribed = false;
};
