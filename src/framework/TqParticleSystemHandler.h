#pragma once

#include "engine/reflection/Reflected.h"

#include "foundation/TqParticleSystemPlayer.h"

namespace Tq_GameplayFramework::AnimationComponent
{

// Plays particle effects when an animation event calls Play by name. At low effects
// quality it forgets its effects and switches itself off, so those events play nothing.
class TqParticleSystemHandler : public TqPattern::TqParticleSystemPlayer
{
    ENGINE_CLASS(TqParticleSystemHandler)

public:
    void Awake() override;
};

} // namespace Tq_GameplayFramework::AnimationComponent
