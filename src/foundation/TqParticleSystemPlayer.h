#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

#include <vector>

namespace TqPattern
{

// Plays a list of particle effects when an animation event calls Play by name; both
// gameplay frameworks' particle handlers are one. On devices whose effects quality is low
// the handler forgets its effects and switches itself off, so those events play nothing;
// each framework asks its own quality table.
class TqParticleSystemPlayer : public engine::Component
{
public:
    // Starts every listed effect, in order.
    void Play();

    std::vector<engine::Ref<engine::ParticleSystem>> m_arParticleSystems;

protected:
    // The effects list and Play by name.
    template <class Handler, class Builder>
    static auto& DescribeParticleFields(Builder&& aBuilder)
    {
        return aBuilder
            .template Field<std::vector<engine::Ref<engine::ParticleSystem>>>("m_arParticleSystems",
                                                                              &Handler::m_arParticleSystems)
            .Method("Play", &TqParticleSystemPlayer::Play);
    }

    // On creation, with the framework's answer.
    void SwitchOffWhenEffectsLow(bool aEffectsLow);
};

} // namespace TqPattern
