#include "engine/render/RenderTexture.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

namespace engine
{

ENGINE_REGISTER_CLASS(RenderTexture);

const ClassInfo& RenderTexture::StaticClass()
{
    static const ClassInfo info =
        ClassBuilder<RenderTexture, Texture>("Engine.RenderTexture").Field("depth", &RenderTexture::depth).Build();
    return info;
}

RenderTexture::RenderTexture(int aWidth, int aHeight, int aDepth)
    : Texture(aWidth, aHeight)
    , depth(aDepth)
{
}

bool RenderTexture::Create()
{
    m_created = width > 0 && height > 0;
    return m_created;
}

} // namespace engine
