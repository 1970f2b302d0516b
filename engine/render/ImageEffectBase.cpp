/*
 * Runs the life of an image effect: Start switches it off when the device flag or the shader
 * lookup fails, OnRenderImage passes the frame on through Blit, and GetMaterial builds a material
 * that OnDisable frees. The flag and the blit count are shared by all effects. A derived class
 * overriding Start or OnDisable must call the base version to keep this behaviour.
 */
#include "engine/render/ImageEffectBase.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/scene/EngineBinding.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

ENGINE_REGISTER_CLASS(ImageEffectBase);

namespace
{

int& Blits()
{
    static int count = 0;
    // Bind runs on every access, not only the first; its last callback zeroes the count, which as
    // a static would otherwise keep its value.
    static EngineBinding binding;
    // The idle hook holds the binding, and so this state, until the engine goes.
    binding.Bind({{FramePhase::EarlyFrame, [] {}}}, [] { count = 0; });
    return count;
}

} // namespace

const ClassInfo& ImageEffectBase::StaticClass()
{
    static const ClassInfo info = ClassBuilder<ImageEffectBase, Component>("Engine.ImageEffectBase")
                                      .Field("shader", &ImageEffectBase::shader)
                                      .Build();
    return info;
}

ImageEffectBase::~ImageEffectBase() = default;

bool ImageEffectBase::Supported()
{
    return RenderState::Get().supportsImageEffects;
}

void ImageEffectBase::SetSupported(bool aSupported)
{
    RenderState::Get().supportsImageEffects = aSupported;
}

void ImageEffectBase::Blit(RenderTexture* /*aSource*/, RenderTexture* /*aDestination*/, Material* /*aMaterial*/)
{
    ++Blits();
}

int ImageEffectBase::BlitCount()
{
    return Blits();
}

void ImageEffectBase::Start()
{
    if (!Supported())
    {
        Log::Warning(GetSceneObject().GetName() + ": image effects are not supported on this device; " +
                     GetClass().Name() + " is off");
        SetEnabled(false);
        // Stops here so that an unsupported device gives one warning even when the shader is
        // missing too.
        return;
    }
    if (Shader::Find(shader) == nullptr)
    {
        Log::Warning(GetSceneObject().GetName() + ": " + GetClass().Name() + " has no shader; it is off");
        SetEnabled(false);
    }
}

void ImageEffectBase::OnDisable()
{
    m_material.reset();
}

void ImageEffectBase::OnRenderImage(RenderTexture* aSource, RenderTexture* aDestination)
{
    Blit(aSource, aDestination);
}

Material* ImageEffectBase::GetMaterial()
{
    // A failed lookup is not remembered, so the next call tries again; a material once made
    // ignores later changes to `shader` until OnDisable drops it.
    if (!m_material)
    {
        const Shader* effectShader = Shader::Find(shader);
        if (effectShader == nullptr)
        {
            return nullptr;
        }
        m_material = std::make_unique<Material>(effectShader);
    }
    return m_material.get();
}

} // namespace engine
