/*
 * Describes the skinned renderer to the reflection system and answers its bounds query from the
 * shared mesh. Bones and root bone are reflected data that play no part in the bounds, so a pose
 * that reaches outside the mesh's own bounds does not enlarge them.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Transform.h"

namespace engine
{

ENGINE_REGISTER_CLASS(SkinnedMeshRenderer);

const ClassInfo& SkinnedMeshRenderer::StaticClass()
{
    static const ClassInfo info = ClassBuilder<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer")
                                      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
                                      .Field("bones", &SkinnedMeshRenderer::bones)
                                      .Field("rootBone", &SkinnedMeshRenderer::rootBone)
                                      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen)
                                      .Build();
    return info;
}

Bounds SkinnedMeshRenderer::GetLocalBounds() const
{
    // Resolved once, so the null test and the call use the same pointer. With no mesh the base
    // renderer's bounds are returned.
    const Mesh* mesh = sharedMesh.Get();
    return mesh ? mesh->GetBounds() : Renderer::GetLocalBounds();
}

} // namespace engine
