#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine
{
class Camera;
class SceneObject;
} // namespace engine

// On the game camera: below a screen percentage of 1 the 3D view is drawn into a smaller
// texture that a full-screen plane shows.
class ResolutionReduction : public engine::Component
{
    ENGINE_CLASS(ResolutionReduction)

public:
    void OnEnable() override;

    engine::Ref<engine::Camera> renderCamera;
    engine::Ref<engine::SceneObject> renderPlaneTemplate;
};

// The full-screen plane of the reduced view; it makes the shared texture when enabled.
class ImagePlane : public engine::Component
{
    ENGINE_CLASS(ImagePlane)

public:
    // Screen-height units the plane's camera shows.
    static constexpr float PLANE_HEIGHT = 20.0f;

    static engine::RenderTexture* ImageTexture() { return s_imageTexture.get(); }

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::RenderTexture> imageTexture;
    std::string renderShader;

private:
    static inline std::unique_ptr<engine::RenderTexture> s_imageTexture;
};
