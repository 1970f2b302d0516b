/*
 * Describes ParticleSystemRenderer to the reflection system, adding the render mode to what
 * Renderer provides.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(ParticleSystemRenderer);

const ClassInfo& ParticleSystemRenderer::StaticClass()
{
    // Naming Renderer as the base ties this info to Renderer's; only the field declared here is
    // listed.
    static const ClassInfo info = ClassBuilder<ParticleSystemRenderer, Renderer>("Engine.ParticleSystemRenderer")
                                      .Field("renderMode", &ParticleSystemRenderer::renderMode)
                                      .Build();
    return info;
}

} // namespace engine
