#include "platform/TqQualityPresets.h"

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"

#include "platform/DEVICE.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"

#include <string>

namespace TqShared
{

namespace
{

constexpr float NEAR_DRAW_DISTANCE = 800.0f;
constexpr float FAR_DRAW_DISTANCE = 1000.0f;
constexpr int NO_ANTI_ALIASING = 0;
constexpr int FULL_TEXTURES = 0;
constexpr int HALF_TEXTURES = 1;
constexpr int STANDARD_FRAME_RATE = 30;
constexpr int HIGH_FRAME_RATE = 60;

// Thresholds of the bias steps: each step applies at or below its value.
constexpr int BIAS_STEP_1 = -1;
constexpr int BIAS_STEP_2 = -2;
constexpr int BIAS_STEP_3 = -3;
constexpr int BIAS_STEP_4 = -4;
constexpr int BIAS_STEP_5 = -5;

bool BiasAtMost(const TqQualityTable& aTable, int aThreshold)
{
    return aTable.qualityBias <= aThreshold;
}

void SetEngineControls(TqQualityTable& aTable, float aDrawDistance, engine::AnisotropicFiltering aAnisotropic,
                       int aTextureLimit, int aFrameRate)
{
    aTable.drawDistance = aDrawDistance;
    engine::QualitySettings::SetAnisotropicFiltering(aAnisotropic);
    engine::QualitySettings::SetMasterTextureLimit(aTextureLimit);
    engine::QualitySettings::SetTargetFrameRate(aFrameRate);
}

void SetNoAntiAliasingTwoBones()
{
    engine::QualitySettings::SetAntiAliasing(NO_ANTI_ALIASING);
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::TwoBones);
}

} // namespace

void TqQualityPresets::ApplyKeywordSet(const engine::EnumInfo& aKeywords, eQualityLevel aLevel)
{
    for (const engine::EnumInfo::Member& member : aKeywords.Members())
    {
        engine::Shader::DisableKeyword(member.name);
    }
    const std::string chosen = aKeywords.NameOf(engine::EnumInfo::ToInt(aLevel));
    if (!chosen.empty())
    {
        engine::Shader::EnableKeyword(chosen);
    }
}

void TqQualityPresets::LoadDevicePreset(TqQualityTable& aTable, eUltraTextures aUltraTextures)
{
    DEVICE::ProfileDevice();
    SetPresetAndroid(aTable, aUltraTextures);
    engine::Log::Info("LoadQualitySettings --->>> Loaded!" +
                      engine::EnumOf<eDeviceClass>().NameOf(engine::EnumInfo::ToInt(DEVICE::DEVICE_CLASS)));
}

void TqQualityPresets::SetAll(TqQualityTable& aTable, eQualityLevel aQualityLevel)
{
    aTable.deviceQuality = aQualityLevel;
    aTable.shadowQuality = aQualityLevel;
    aTable.fogQuality = aQualityLevel;
    aTable.environmentShaderQuality = aQualityLevel;
    aTable.environmentGeometryQuality = aQualityLevel;
    aTable.pawnQuality = aQualityLevel;
    aTable.memoryQuality = aQualityLevel;
    aTable.particleQuality = aQualityLevel;
    aTable.effectsQuality = aQualityLevel;
    aTable.vegitationQuality = aQualityLevel;
    aTable.animatedPropQuality = aQualityLevel;
    aTable.levelDrawDistanceQuality = aQualityLevel;
}

void TqQualityPresets::SetPresetAndroid(TqQualityTable& aTable, eUltraTextures aUltraTextures)
{
    switch (DEVICE::DEVICE_CLASS)
    {
        case eDeviceClass::AndroidSlowDevice:
        case eDeviceClass::AndroidSlowLargeDevice:
            SetPresetAndroidLow(aTable);
            break;
        case eDeviceClass::AndroidMediumDevice:
        case eDeviceClass::AndroidMediumLargeDevice:
            SetPresetAndroidMed(aTable);
            break;
        case eDeviceClass::AndroidMediumHighDevice:
        case eDeviceClass::AndroidMediumHighLargeDevice:
            SetPresetAndroidMedHigh(aTable);
            break;
        case eDeviceClass::AndroidFastDevice:
        case eDeviceClass::AndroidFastLargeDevice:
            SetPresetAndroidHigh(aTable);
            break;
        default:
            SetPresetAndroidUltra(aTable, aUltraTextures);
            break;
    }
}

void TqQualityPresets::SetPresetAndroidLow(TqQualityTable& aTable)
{
    if (TqEtcetera::IsAmazonFireTVLite())
    {
        SetPresetFireStick(aTable);
        return;
    }
    SetAll(aTable, eQualityLevel::Low);
    SetEngineControls(aTable, NEAR_DRAW_DISTANCE, engine::AnisotropicFiltering::Enable, HALF_TEXTURES,
                      STANDARD_FRAME_RATE);
    aTable.useLowResScene = true;
    aTable.uiAnimationActive = false;
    aTable.delayAchievementReporting = true;
}

void TqQualityPresets::SetPresetAndroidMed(TqQualityTable& aTable)
{
    SetAll(aTable, eQualityLevel::Med);
    SetNoAntiAliasingTwoBones();
    SetEngineControls(aTable, NEAR_DRAW_DISTANCE, engine::AnisotropicFiltering::Enable, HALF_TEXTURES,
                      STANDARD_FRAME_RATE);
    aTable.useLowResScene = false;
    aTable.particleQuality = eQualityLevel::Min;
    aTable.shadowQuality = eQualityLevel::Min;
}

void TqQualityPresets::SetPresetAndroidMedHigh(TqQualityTable& aTable)
{
    SetAll(aTable, eQualityLevel::Med);
    SetNoAntiAliasingTwoBones();
    SetEngineControls(aTable, NEAR_DRAW_DISTANCE, engine::AnisotropicFiltering::Enable, HALF_TEXTURES,
                      STANDARD_FRAME_RATE);
    aTable.useLowResScene = false;
    if (BiasAtMost(aTable, BIAS_STEP_1))
    {
        aTable.particleQuality = eQualityLevel::Low;
        aTable.shadowQuality = eQualityLevel::Low;
    }
    if (BiasAtMost(aTable, BIAS_STEP_2))
    {
        aTable.particleQuality = eQualityLevel::Min;
    }
}

void TqQualityPresets::SetPresetAndroidHigh(TqQualityTable& aTable)
{
    SetAll(aTable, eQualityLevel::High);
    engine::QualitySettings::SetAntiAliasing(NO_ANTI_ALIASING);
    SetEngineControls(aTable, FAR_DRAW_DISTANCE, engine::AnisotropicFiltering::ForceEnable, FULL_TEXTURES,
                      STANDARD_FRAME_RATE);
    aTable.useLowResScene = false;
    if (BiasAtMost(aTable, BIAS_STEP_1))
    {
        aTable.environmentShaderQuality = eQualityLevel::Med;
        aTable.particleQuality = eQualityLevel::Low;
    }
    if (BiasAtMost(aTable, BIAS_STEP_2))
    {
        aTable.particleQuality = eQualityLevel::Min;
    }
}

void TqQualityPresets::SetPresetAndroidUltra(TqQualityTable& aTable, eUltraTextures aUltraTextures)
{
    SetAll(aTable, eQualityLevel::Ultra);
    if (aUltraTextures == eUltraTextures::KeptOnLeiaLoft &&
        TqApplication::Platform() == TqApplication::ePlatform::LeiaLoft)
    {
        aTable.drawDistance = FAR_DRAW_DISTANCE;
        engine::QualitySettings::SetTargetFrameRate(HIGH_FRAME_RATE);
    }
    else
    {
        SetEngineControls(aTable, FAR_DRAW_DISTANCE, engine::AnisotropicFiltering::ForceEnable, FULL_TEXTURES,
                          HIGH_FRAME_RATE);
    }
    if (BiasAtMost(aTable, BIAS_STEP_1))
    {
        aTable.vegitationQuality = eQualityLevel::Med;
    }
    if (BiasAtMost(aTable, BIAS_STEP_2))
    {
        aTable.environmentShaderQuality = eQualityLevel::Med;
    }
    if (BiasAtMost(aTable, BIAS_STEP_3))
    {
        aTable.shadowQuality = eQualityLevel::Med;
    }
    if (BiasAtMost(aTable, BIAS_STEP_4))
    {
        aTable.particleQuality = eQualityLevel::Low;
    }
    if (BiasAtMost(aTable, BIAS_STEP_5))
    {
        aTable.particleQuality = eQualityLevel::Min;
    }
}

void TqQualityPresets::SetPresetFireStick(TqQualityTable& aTable)
{
    SetAll(aTable, eQualityLevel::Min);
    SetNoAntiAliasingTwoBones();
    SetEngineControls(aTable, NEAR_DRAW_DISTANCE, engine::AnisotropicFiltering::Enable, FULL_TEXTURES,
                      STANDARD_FRAME_RATE);
    aTable.useLowResScene = true;
    aTable.uiAnimationActive = false;
    aTable.levelDrawDistanceQuality = eQualityLevel::Med;
    aTable.shadowQuality = eQualityLevel::Med;
    aTable.particleQuality = eQualityLevel::Med;
    aTable.fogQuality = eQualityLevel::Med;
}

} // namespace TqShared
