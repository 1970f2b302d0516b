#pragma once

#include "engine/math/Color.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include <cstddef>
#include <vector>

namespace engine
{

// A texture's metadata; headless there are no pixels on a device.
class Texture : public Asset
{
    ENGINE_CLASS(Texture)

public:
    Texture() = default;
    Texture(int aWidth, int aHeight);

    int width = 0;
    int height = 0;
};

// A texture made in code. Its pixels are kept in memory (row by row from the bottom
// left) so that what a caller fills can be read back; they are allocated on the first
// write, and until then every pixel reads clear.
class Texture2D : public Texture
{
    ENGINE_CLASS(Texture2D)

public:
    Texture2D() = default;
    Texture2D(int aWidth, int aHeight);

    // Outside the texture: ignored on write, clear on read.
    void SetPixel(int aX, int aY, Color aColor);
    Color GetPixel(int aX, int aY) const;
    // Headless nothing is uploaded; counts calls so callers can be checked.
    void Apply() { ++m_applyCount; }
    int ApplyCount() const { return m_applyCount; }

private:
    bool Contains(int aX, int aY) const;
    std::size_t IndexOf(int aX, int aY) const;
    std::size_t PixelCount() const;

    std::vector<Color> m_pixels;
    int m_applyCount = 0;
};

} // namespace engine
