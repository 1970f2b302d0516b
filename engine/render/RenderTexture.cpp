/*
 * Tracks render textures as plain objects with a created flag, and owns the temporary ones in a
 * process-wide list. GetTemporary adds to that list and ReleaseTemporary destroys the entry; what
 * is left over goes with the engine. The support switch lives in RenderState, so it returns to
 * true with a fresh state.
 */
#include "engine/render/RenderTexture.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/RenderState.h"
#include "engine/scene/EngineBinding.h"

#include <algorithm>
#include <vector>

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

namespace
{

// Temporaries live until released or until their engine goes.
std::vector<std::unique_ptr<RenderTexture>>& Temporaries()
{
    static std::vector<std::unique_ptr<RenderTexture>> textures;
    static EngineBinding binding;
    // The idle hook holds the binding, and so this state, until the engine goes.
    binding.Bind({{FramePhase::EarlyFrame, [] {}}}, [] { textures.clear(); });
    return textures;
}

} // namespace

bool RenderTexture::Supported()
{
    return RenderState::Get().supportsRenderTextures;
}

void RenderTexture::SetSupported(bool aSupported)
{
    RenderState::Get().supportsRenderTextures = aSupported;
}

RenderTexture* RenderTexture::GetTemporary(int aWidth, int aHeight, int aDepth)
{
    auto& textures = Temporaries();
    // Each call makes a new texture. The list holds pointers, so textures already handed out keep
    // their address when it grows.
    textures.push_back(std::make_unique<RenderTexture>(aWidth, aHeight, aDepth));
    // The result is not passed on: with support off or a zero size the caller still gets a
    // texture, one whose IsCreated() is false.
    textures.back()->Create();
    return textures.back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* aTexture)
{
    // Matches by address and destroys the texture, so the pointer is dead afterwards. Null or a
    // texture not in the list removes nothing.
    std::erase_if(Temporaries(), [aTexture](const auto& aEntry) { return aEntry.get() == aTexture; });
}

std::size_t RenderTexture::TemporaryCount()
{
    return Temporaries().size();
}

bool RenderTexture::Create()
{
    // Worked out anew on each call, so a failed call also clears an earlier success: 512 x 0 gives
    // false.
    m_created = Supported() && width > 0 && height > 0;
    return m_created;
}

} // namespace engine
