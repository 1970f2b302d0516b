#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class Camera;
class Collider;
class ParticleSystem;
} // namespace engine

// The level's falling snow, held in front of the game camera. A kinematic trigger sphere
// around the camera stops it inside "reverbon_" volumes and starts it again in
// "reverboff_" ones.
class Precipitator : public engine::Component
{
    ENGINE_CLASS(Precipitator)

public:
    static constexpr float TRIGGER_RADIUS = 5.0f;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& aOther) override;

    void SetTarget(engine::Camera* aNewTarget);
    const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems() const { return particleSystems; }
    bool IsEmitting() const;

    engine::Vector3 localPosition = engine::Vector3(0.0f, 0.0f, 17.0f);
    engine::Ref<engine::Camera> target;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
};
