/*
 * Starts the listed effects, skipping null references; the low-effects switch also empties the
 * list, so a Play that still arrives loops over nothing.
 */
#include "foundation/TqParticleSystemPlayer.h"

namespace TqPattern
{

void TqParticleSystemPlayer::Play()
{
    for (const engine::Ref<engine::ParticleSystem>& system : m_arParticleSystems)
    {
        if (engine::ParticleSystem* particles = system.Get())
        {
            particles->Play();
        }
    }
}

void TqParticleSystemPlayer::SwitchOffWhenEffectsLow(bool aEffectsLow)
{
    if (aEffectsLow)
    {
        m_arParticleSystems.clear();
        SetEnabled(false);
    }
}

} // namespace TqPattern
