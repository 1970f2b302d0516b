#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tq_GameplayFramework::AnimationComponent
{

// Plays particle effects when an animation event calls Play by name. At low effects
// quality it forgets its effects and switches itself off, so those events play nothing.
class TqParticleSystemHandler : public engine::Component
{
    ENGINE_CLASS(TqParticleSystemHandler)

public:
    void Awake() override;

    void Play();

    std::vector<engine::Ref<engine::ParticleSystem>> m_arParticleSystems;
};

} // namespace Tq_GameplayFramework::AnimationComponent
