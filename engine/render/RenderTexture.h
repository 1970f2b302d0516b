#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/render/Texture.h"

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

    bool Create();
    void Release() { m_created = false; }
    bool IsCreated() const { return m_created; }

    // Bits of the depth buffer: 0, 16 or 24.
    int depth = 0;

private:
    bool m_created = false;
};

} // namespace engine
