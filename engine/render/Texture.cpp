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

Texture::Texture(int aWidth, int aHeight)
    : width(std::max(aWidth, 0))
    , height(std::max(aHeight, 0))
{
}

Texture2D::Texture2D(int aWidth, int aHeight)
    : Texture(aWidth, aHeight)
    , m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::Clear())
{
}

void Texture2D::SetPixel(int aX, int aY, Color aColor)
{
    if (Contains(aX, aY))
    {
        m_pixels[static_cast<std::size_t>(aY) * static_cast<std::size_t>(width) + static_cast<std::size_t>(aX)] =
            aColor;
    }
}

Color Texture2D::GetPixel(int aX, int aY) const
{
    if (!Contains(aX, aY))
    {
        return Color::Clear();
    }
    return m_pixels[static_cast<std::size_t>(aY) * static_cast<std::size_t>(width) + static_cast<std::size_t>(aX)];
}

bool Texture2D::Contains(int aX, int aY) const
{
    return aX >= 0 && aY >= 0 && aX < width && aY < height &&
           m_pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

} // namespace engine
