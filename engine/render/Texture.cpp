/*
 * Keeps texture sizes and, for textures made in code, an in-memory pixel store that can be read
 * back. SetPixel allocates the store on the first write inside the texture, and GetPixel reads
 * clear until then. Both go through the same bounds test, size test and index formula.
 */
#include "engine/render/Texture.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>
#include <cstddef>

namespace engine
{

ENGINE_REGISTER_CLASS(Texture);
ENGINE_REGISTER_CLASS(Texture2D);

const ClassInfo& Texture::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Texture, Asset>("Engine.Texture")
                                      .Field("width", &Texture::width)
                                      .Field("height", &Texture::height)
                                      .Build();
    return info;
}

const ClassInfo& Texture2D::StaticClass()
{
    static const ClassInfo info = ClassBuilder<Texture2D, Texture>("Engine.Texture2D").Build();
    return info;
}

// Negative sizes become 0, because PixelCount casts to an unsigned type and a negative width would
// turn into a huge count.
Texture::Texture(int aWidth, int aHeight)
    : width(std::max(aWidth, 0))
    , height(std::max(aHeight, 0))
{
}

Texture2D::Texture2D(int aWidth, int aHeight)
    : Texture(aWidth, aHeight)
{
}

void Texture2D::SetPixel(int aX, int aY, Color aColor)
{
    if (!Contains(aX, aY))
    {
        return;
    }
    if (m_pixels.empty())
    {
        m_pixels.assign(PixelCount(), Color::Clear());
    }
    // Width and height are public and can change after allocation. If the pixel count no longer
    // matches, the write is dropped and GetPixel reads clear, which keeps the index inside the
    // vector.
    if (m_pixels.size() == PixelCount())
    {
        m_pixels[IndexOf(aX, aY)] = aColor;
    }
}

Color Texture2D::GetPixel(int aX, int aY) const
{
    if (!Contains(aX, aY) || m_pixels.size() != PixelCount())
    {
        return Color::Clear();
    }
    return m_pixels[IndexOf(aX, aY)];
}

bool Texture2D::Contains(int aX, int aY) const
{
    return aX >= 0 && aY >= 0 && aX < width && aY < height;
}

std::size_t Texture2D::PixelCount() const
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

std::size_t Texture2D::IndexOf(int aX, int aY) const
{
    // Row-major: in a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9. Callers check Contains
    // first, since a negative coordinate would wrap in the cast.
    return static_cast<std::size_t>(aY) * static_cast<std::size_t>(width) + static_cast<std::size_t>(aX);
}

} // namespace engine
