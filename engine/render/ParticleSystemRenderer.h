/*
 * Declares a renderer that adds one setting to Renderer, the mode in which particles are drawn.
 */
#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Renderer.h"

namespace engine
{

enum class ParticleSystemRenderMode
{
    // Each value is written out, so moving an entry does not change its number.
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4,
};
ENGINE_ENUM(ParticleSystemRenderMode, "Engine.ParticleSystemRenderMode", Billboard, Stretch, HorizontalBillboard,
            VerticalBillboard, Mesh)

// Draws the particles of the ParticleSystem on its object.
class ParticleSystemRenderer : public Renderer
{
    ENGINE_CLASS(ParticleSystemRenderer)

public:
    // Billboard, value 0, applies until code or data sets another mode.
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
};

} // namespace engine
