#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

class SnowboardBoardDresser;
class SnowboardCharacterDresser;

// The rider's silhouette shadow: each frame a small orthographic camera on the sun's line
// renders the rider's skinned meshes into a square render texture, and a projector throws
// it onto the shadowed layers. Runs from shadow quality Med (128 pixels) up (High 256,
// Ultra 512 with the default size); follows quality changes.
class DirectionalShadow : public engine::Component
{
    ENGINE_CLASS(DirectionalShadow)

public:
    DirectionalShadow() = default;
    ~DirectionalShadow() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetOpacity(float newOpacity);
    void QualityChanged();
    void RefreshRenderers();
    // False (with one log line per shadow) without a level info: the pass is skipped.
    bool PositionShadowmapCam();
    void RenderShadowmap();

    engine::RenderTexture* ShadowMap() const { return shadowMap.get(); }
    engine::Camera* ShadowmapCamera() const { return shadowmapCamera.Get(); }
    engine::Projector* ShadowProjector() const { return shadowProjector.Get(); }
    engine::Material* ShadowProjectorMaterial() const { return shadowProjectorMaterial.get(); }
    const std::vector<engine::Ref<engine::Renderer>>& Casters() const { return renderers; }
    bool RenderersNeedRefresh() const { return renderersNeedRefresh; }

    engine::Vector3 LocalOffset;
    float BoundsSize = 2.0f;
    std::string SilhouetteShader;
    int defaultShadowmapResolution = 128;
    int shadowMapResolution = 256;
    std::string shadowProjectorShader;
    engine::Ref<engine::Texture> shadowFalloff;
    int shadowedLayers = 0;
    float shadowDistance = 10.0f;
    float m_offsetMultiplier = 1.0f;
    engine::Ref<SnowboardCharacterDresser> characterDresser;
    engine::Ref<SnowboardBoardDresser> boardDresser;

private:
    void EnableStep();
    void DisableStep();
    bool CastersChanged() const;
    bool IsCaster(const engine::Renderer* aRenderer) const;
    void RemoveOwnCasters();

    engine::Ref<engine::SceneObject> shadowRenderObject;
    std::unique_ptr<engine::RenderTexture> shadowMap;
    engine::Ref<engine::Camera> shadowmapCamera;
    engine::Ref<engine::Projector> shadowProjector;
    std::unique_ptr<engine::Material> shadowProjectorMaterial;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::Renderer>> dontRender;
    bool renderersNeedRefresh = true;
    bool hasCasterList = false;
    bool subscribed = false;
    bool reportedNoLevelInfo = false;

    static inline bool sRenderingShadow = false;
};
