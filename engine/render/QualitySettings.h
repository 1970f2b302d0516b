#pragma once

#include "engine/reflection/EnumInfo.h"

namespace engine
{

// Bones that may skin one vertex.
enum class SkinWeights
{
    OneBone = 1,
    TwoBones = 2,
    FourBones = 4,
    Unlimited = 255,
};
ENGINE_ENUM(SkinWeights, "Engine.SkinWeights", OneBone, TwoBones, FourBones, Unlimited)

enum class AnisotropicFiltering
{
    Disable = 0,
    Enable = 1,
    ForceEnable = 2,
};
ENGINE_ENUM(AnisotropicFiltering, "Engine.AnisotropicFiltering", Disable, Enable, ForceEnable)

// The engine's rendering quality controls, stored for tests to read. The target frame
// rate lives here too (-1: the platform default). Resets with each new engine.
class QualitySettings
{
public:
    // Multisample count: 0, 2, 4 or 8.
    static int AntiAliasing();
    static void SetAntiAliasing(int aSamples);
    static SkinWeights GetSkinWeights();
    static void SetSkinWeights(SkinWeights aWeights);
    static AnisotropicFiltering GetAnisotropicFiltering();
    static void SetAnisotropicFiltering(AnisotropicFiltering aMode);
    // Mip levels dropped from every texture: 0 full resolution, 1 half, ...
    static int MasterTextureLimit();
    static void SetMasterTextureLimit(int aLimit);
    static float ShadowDistance();
    static void SetShadowDistance(float aDistance);
    static float LodBias();
    static void SetLodBias(float aBias);
    static int VSyncCount();
    static void SetVSyncCount(int aCount);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int aFramesPerSecond);
};

} // namespace engine
