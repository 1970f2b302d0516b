#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine
{

class RenderTexture;

// Base of a full-screen effect on a camera's object. After the camera's post-render
// hooks, each enabled effect gets OnRenderImage with the frame's source and the
// destination it must fill (headless both are screen-sized textures without pixels).
// At start an effect turns itself off, with one log line, when the device has no image
// effects or its shader is missing; it builds its material from the shader on demand and
// frees it when disabled.
class ImageEffectBase : public Component
{
    ENGINE_CLASS(ImageEffectBase)

public:
    ImageEffectBase() = default;
    ~ImageEffectBase() override;

    static bool Supported();
    static void SetSupported(bool aSupported);
    // A copy of the source into the destination, through the material when one is given.
    // Headless it only counts the copies.
    static void Blit(RenderTexture* aSource, RenderTexture* aDestination, Material* aMaterial = nullptr);
    static int BlitCount();

    void Start() override;
    void OnDisable() override;
    virtual void OnRenderImage(RenderTexture* aSource, RenderTexture* aDestination);

    // Made from `shader` the first time it is asked for; null without a shader.
    Material* GetMaterial();
    bool HasMaterial() const { return m_material != nullptr; }

    // The effect's shader by name.
    std::string shader;

private:
    std::unique_ptr<Material> m_material;
};

} // namespace engine
