/*
 * Registers the trail with reflection and clamps the opacity handed to the base renderer.
 */
#include "presentation/Contrail.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Contrail);

const engine::ClassInfo& Contrail::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<Contrail, engine::TrailRenderer>("Tq_SnowboardGame.Contrail").Build();
    return info;
}

void Contrail::SetOpacity(float Opacity)
{
    // Without the qualifier this would call itself without end.
    TrailRenderer::SetOpacity(engine::Mathf::Clamp01(Opacity));
}
