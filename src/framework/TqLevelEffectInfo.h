#pragma once

#include "engine/reflection/Reflected.h"

namespace engine
{
class Camera;
}

namespace Tq_GameplayFramework::Effects
{

// Base of the per-level camera post effects that the game's effect settings derive
// from; set in the editor as part of a level's data.
class TqLevelEffectInfo
{
    ENGINE_RECORD(TqLevelEffectInfo)

public:
    virtual ~TqLevelEffectInfo() = default;

    bool IsEnabled() const { return m_isEnabled; }
    virtual void ApplyEffect(engine::Camera* /*effectCamera*/) {}

protected:
    bool m_isEnabled = false;
};

} // namespace Tq_GameplayFramework::Effects
