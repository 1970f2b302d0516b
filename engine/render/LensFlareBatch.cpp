/*
 * Keeps a flare batch's refresh state and its material: Reset marks the batch dirty, ForceRefresh
 * clears the mark and counts the refresh, and CreateMaterial hands a new material to the renderer,
 * which must have been set before.
 */
#include "engine/render/LensFlareBatch.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(LensFlareBatch);

const ClassInfo& LensFlareBatch::StaticClass()
{
    static const ClassInfo info = ClassBuilder<LensFlareBatch, Component>("Engine.LensFlareBatch")
                                      .Field("atlas", &LensFlareBatch::atlas)
                                      .NonSerialized("flareCamera", &LensFlareBatch::flareCamera)
                                      .NonSerialized("gameCamera", &LensFlareBatch::gameCamera)
                                      .Build();
    return info;
}

LensFlareBatch::~LensFlareBatch() = default;

void LensFlareBatch::ForceRefresh()
{
    ++m_refreshCount;
    m_dirty = false;
}

void LensFlareBatch::SetMeshRenderer(MeshRenderer* aRenderer)
{
    m_meshRenderer = Ref<MeshRenderer>(aRenderer);
}

Material* LensFlareBatch::CreateMaterial()
{
    // The batch owns the material and gives out bare pointers. A second call destroys the first
    // material, so pointers returned earlier must not be used again.
    m_material = std::make_unique<Material>();
    if (MeshRenderer* renderer = m_meshRenderer.Get())
    {
        renderer->SetSharedMaterial(m_material.get());
    }
    return m_material.get();
}

void LensFlareBatch::Reset()
{
    m_dirty = true;
}

} // namespace engine
