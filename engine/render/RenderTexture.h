#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine
{

// A render target: its size and depth-buffer bits. Created means "would exist on a
// device"; headless that is just a flag.
class RenderTexture : public Texture
{
    ENGINE_CLASS(RenderTexture)

public:
    RenderTexture() = default;
    RenderTexture(int aWidth, int aHeight, int aDepth);

    // Whether the device renders into textures at all, and in its default format.
    static bool Supported();
    static void SetSupported(bool aSupported);

    // A pooled texture for one pass; hand it back with ReleaseTemporary.
    static RenderTexture* GetTemporary(int aWidth, int aHeight, int aDepth = 0);
    static void ReleaseTemporary(RenderTexture* aTexture);
    static std::size_t TemporaryCount();

    bool Create();
    void Release() { m_created = false; }
    bool IsCreated() const { return m_created; }

    // Bits of the depth buffer: 0, 16 or 24.
    int depth = 0;
    // Kept out of scenes and saving.
    bool hideAndDontSave = false;

private:
    bool m_created = false;
};

} // namespace engine
