/*
 * Registers MeshRenderer, which adds no fields to Renderer, and takes its local bounds from the
 * neighbouring MeshFilter.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/MeshFilter.h"

namespace engine
{

ENGINE_REGISTER_CLASS(MeshRenderer);

const ClassInfo& MeshRenderer::StaticClass()
{
    static const ClassInfo info = ClassBuilder<MeshRenderer, Renderer>("Engine.MeshRenderer").Build();
    return info;
}

Bounds MeshRenderer::GetLocalBounds() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetMesh() : nullptr;
    // A missing filter and a filter without a mesh both end in the base class's bounds.
    return mesh ? mesh->GetBounds() : Renderer::GetLocalBounds();
}

} // namespace engine
