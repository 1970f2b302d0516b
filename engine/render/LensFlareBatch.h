#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{

// Draws every lens flare of a scene in one mesh from one texture atlas, as seen through
// its flare camera. Headless it keeps the set-up and counts refreshes; the flares
// themselves stay LensFlare components.
class LensFlareBatch : public Component
{
    ENGINE_CLASS(LensFlareBatch)

public:
    LensFlareBatch() = default;
    ~LensFlareBatch() override;

    // Rebuilds the batch from the flares in the scene now.
    void ForceRefresh();
    int RefreshCount() const { return m_refreshCount; }
    void SetMeshRenderer(MeshRenderer* aRenderer);
    MeshRenderer* GetMeshRenderer() const { return m_meshRenderer.Get(); }
    // The batch's own material, made for its renderer.
    Material* CreateMaterial();
    Material* GetMaterial() const { return m_material.get(); }
    // Drops the built mesh; the next refresh rebuilds it.
    void Reset();
    void SetDirty() { m_dirty = true; }
    bool IsDirty() const { return m_dirty; }

    Ref<Texture> atlas;
    // The camera whose view places the flares.
    Ref<Camera> flareCamera;
    // The camera the flares are drawn for.
    Ref<Camera> gameCamera;

private:
    Ref<MeshRenderer> m_meshRenderer;
    std::unique_ptr<Material> m_material;
    int m_refreshCount = 0;
    bool m_dirty = false;
};

} // namespace engine
