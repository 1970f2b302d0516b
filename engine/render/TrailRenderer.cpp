#include "engine/render/TrailRenderer.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(TrailRenderer);

const ClassInfo& TrailRenderer::StaticClass()
{
    static const ClassInfo info = ClassBuilder<TrailRenderer, Renderer>("Engine.TrailRenderer")
                                      .Field("time", &TrailRenderer::time)
                                      .Field("startWidth", &TrailRenderer::startWidth)
                                      .Field("endWidth", &TrailRenderer::endWidth)
                                      .Field("startColor", &TrailRenderer::startColor)
                                      .Field("endColor", &TrailRenderer::endColor)
                                      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
                                      .Field("emitting", &TrailRenderer::emitting)
                                      .Field("autodestruct", &TrailRenderer::autodestruct)
                                      .Build();
    return info;
}

} // namespace engine
