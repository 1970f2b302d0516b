#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqParticleSystemPlayer.h"

namespace TqGameplay::AnimationComponent
{

// Plays a list of particle systems when an animation event calls Play by name, and
// switches itself off on devices whose effects quality (this copy's own table) is low.
class TqParticleSystemHandler : public TqPattern::TqParticleSystemPlayer
{
    ENGINE_CLASS(TqParticleSystemHandler)

public:
    void Awake() override;
};

} // namespace TqGameplay::AnimationComponent
