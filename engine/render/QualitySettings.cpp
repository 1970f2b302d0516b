/*
 * Gives static access to the quality values held in the shared RenderState. Each getter and setter
 * fetches that state anew and reads or writes one field, so nothing is cached here and a value set
 * is what the next read finds in the same state.
 */
#include "engine/render/QualitySettings.h"

#include "engine/render/RenderState.h"

namespace engine
{

int QualitySettings::AntiAliasing()
{
    return RenderState::Get().antiAliasing;
}

void QualitySettings::SetAntiAliasing(int aSamples)
{
    // Stored as given, without rounding or a range check, so the caller must pass one of the
    // listed sample counts.
    RenderState::Get().antiAliasing = aSamples;
}

SkinWeights QualitySettings::GetSkinWeights()
{
    return RenderState::Get().skinWeights;
}

void QualitySettings::SetSkinWeights(SkinWeights aWeights)
{
    RenderState::Get().skinWeights = aWeights;
}

AnisotropicFiltering QualitySettings::GetAnisotropicFiltering()
{
    return RenderState::Get().anisotropicFiltering;
}

void QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering aMode)
{
    RenderState::Get().anisotropicFiltering = aMode;
}

int QualitySettings::MasterTextureLimit()
{
    return RenderState::Get().masterTextureLimit;
}

void QualitySettings::SetMasterTextureLimit(int aLimit)
{
    // On the header's scale each step halves the resolution: 2 stands for a quarter of the width
    // and height.
    RenderState::Get().masterTextureLimit = aLimit;
}

float QualitySettings::ShadowDistance()
{
    return RenderState::Get().shadowDistance;
}

void QualitySettings::SetShadowDistance(float aDistance)
{
    RenderState::Get().shadowDistance = aDistance;
}

float QualitySettings::LodBias()
{
    return RenderState::Get().lodBias;
}

void QualitySettings::SetLodBias(float aBias)
{
    RenderState::Get().lodBias = aBias;
}

int QualitySettings::VSyncCount()
{
    return RenderState::Get().vSyncCount;
}

void QualitySettings::SetVSyncCount(int aCount)
{
    RenderState::Get().vSyncCount = aCount;
}

int QualitySettings::TargetFrameRate()
{
    return RenderState::Get().targetFrameRate;
}

void QualitySettings::SetTargetFrameRate(int aFramesPerSecond)
{
    // The -1 for the platform default is stored like any other number.
    RenderState::Get().targetFrameRate = aFramesPerSecond;
}

} // namespace engine
