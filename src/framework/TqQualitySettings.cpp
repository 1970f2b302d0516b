#include "framework/TqQualitySettings.h"

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"

#include "framework/DEVICE.h"
#include "framework/TqDynamicQualityAdjuster.h"
#include "platform/TqEtcetera.h"

#include <string>

namespace Tq_GameplayFramework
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

bool BiasAtMost(int aThreshold)
{
    return TqQualitySettings::qualityBias <= aThreshold;
}

// Disables every keyword of the set, then enables the one numbered aLevel.
template <class KeywordSet>
void ApplyKeywordSet(eQualityLevel aLevel)
{
    const engine::EnumInfo& keywords = engine::EnumOf<KeywordSet>();
    for (const engine::EnumInfo::Member& member : keywords.Members())
    {
        engine::Shader::DisableKeyword(member.name);
    }
    const std::string chosen = keywords.NameOf(engine::EnumInfo::ToInt(aLevel));
    if (!chosen.empty())
    {
        engine::Shader::EnableKeyword(chosen);
    }
}

void SetEngineControls(float aDrawDistance, engine::AnisotropicFiltering aAnisotropic, int aTextureLimit,
                       int aFrameRate)
{
    TqQualitySettings::drawDistance = aDrawDistance;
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

void TqQualitySettings::LoadQualitySettings(bool aApplyIfNotInitial)
{
    TqDynamicQualityAdjuster::CreateInstance();
    if (InitialLoadDone && !aApplyIfNotInitial)
    {
        return;
    }
    DEVICE::ProfileDevice();
    SetPresetAndroid();
    engine::Log::Info("LoadQualitySettings --->>> Loaded!" +
                      engine::EnumOf<eDeviceClass>().NameOf(engine::EnumInfo::ToInt(DEVICE::DEVICE_CLASS)));
    InitialLoadDone = true;
}

void TqQualitySettings::ApplyQualitySettings()
{
    ApplyShaderKeywords();
    if (OnQualitySettingsApplied.HasListeners())
    {
        OnQualitySettingsApplied.Raise();
    }
}

void TqQualitySettings::ResetQualityBias()
{
    if (TqDynamicQualityAdjuster* adjuster = TqDynamicQualityAdjuster::Instance())
    {
        adjuster->fpsSamples.clear();
    }
    qualityBias = 0;
    LoadQualitySettings(true);
    ApplyQualitySettings();
}

void TqQualitySettings::SetAll(eQualityLevel aQualityLevel)
{
    deviceQuality = aQualityLevel;
    shadowQuality = aQualityLevel;
    fogQuality = aQualityLevel;
    environmentShaderQuality = aQualityLevel;
    environmentGeometryQuality = aQualityLevel;
    pawnQuality = aQualityLevel;
    memoryQuality = aQualityLevel;
    particleQuality = aQualityLevel;
    effectsQuality = aQualityLevel;
    vegitationQuality = aQualityLevel;
    animatedPropQuality = aQualityLevel;
    levelDrawDistanceQuality = aQualityLevel;
}

void TqQualitySettings::ApplyShaderKeywords()
{
    ApplyKeywordSet<eEnvironmentShaderQualityKeyword>(environmentShaderQuality);
    ApplyKeywordSet<ePawnShaderQualityKeyword>(pawnQuality);
}

void TqQualitySettings::SetPresetAndroid()
{
    switch (DEVICE::DEVICE_CLASS)
    {
        case eDeviceClass::AndroidSlowDevice:
        case eDeviceClass::AndroidSlowLargeDevice:
            SetPresetAndroidLow();
            break;
        case eDeviceClass::AndroidMediumDevice:
        case eDeviceClass::AndroidMediumLargeDevice:
            SetPresetAndroidMed();
            break;
        case eDeviceClass::AndroidMediumHighDevice:
        case eDeviceClass::AndroidMediumHighLargeDevice:
            SetPresetAndroidMedHigh();
            break;
        case eDeviceClass::AndroidFastDevice:
        case eDeviceClass::AndroidFastLargeDevice:
            SetPresetAndroidHigh();
            break;
        default:
            SetPresetAndroidUltra();
            break;
    }
}

void TqQualitySettings::SetPresetAndroidLow()
{
    if (TqEtcetera::IsAmazonFireTVLite())
    {
        SetPresetFireStick();
        return;
    }
    SetAll(eQualityLevel::Low);
    SetEngineControls(NEAR_DRAW_DISTANCE, engine::AnisotropicFiltering::Enable, HALF_TEXTURES, STANDARD_FRAME_RATE);
    useLowResScene = true;
    uiAnimationActive = false;
    delayAchievementReporting = true;
}

void TqQualitySettings::SetPresetAndroidMed()
{
    SetAll(eQualityLevel::Med);
    SetNoAntiAliasingTwoBones();
    SetEngineControls(NEAR_DRAW_DISTANCE, engine::AnisotropicFiltering::Enable, HALF_TEXTURES, STANDARD_FRAME_RATE);
    useLowResScene = false;
    particleQuality = eQualityLevel::Min;
    shadowQuality = eQualityLevel::Min;
}

void TqQualitySettings::SetPresetAndroidMedHigh()
{
    SetAll(eQualityLevel::Med);
    SetNoAntiAliasingTwoBones();
    SetEngineControls(NEAR_DRAW_DISTANCE, engine::AnisotropicFiltering::Enable, HALF_TEXTURES, STANDARD_FRAME_RATE);
    useLowResScene = false;
    if (BiasAtMost(BIAS_STEP_1))
    {
        particleQuality = eQualityLevel::Low;
        shadowQuality = eQualityLevel::Low;
    }
    if (BiasAtMost(BIAS_STEP_2))
    {
        particleQuality = eQualityLevel::Min;
    }
}

void TqQualitySettings::SetPresetAndroidHigh()
{
    SetAll(eQualityLevel::High);
    engine::QualitySettings::SetAntiAliasing(NO_ANTI_ALIASING);
    SetEngineControls(FAR_DRAW_DISTANCE, engine::AnisotropicFiltering::ForceEnable, FULL_TEXTURES, STANDARD_FRAME_RATE);
    useLowResScene = false;
    if (BiasAtMost(BIAS_STEP_1))
    {
        environmentShaderQuality = eQualityLevel::Med;
        particleQuality = eQualityLevel::Low;
    }
    if (BiasAtMost(BIAS_STEP_2))
    {
        particleQuality = eQualityLevel::Min;
    }
}

void TqQualitySettings::SetPresetAndroidUltra()
{
    SetAll(eQualityLevel::Ultra);
    SetEngineControls(FAR_DRAW_DISTANCE, engine::AnisotropicFiltering::ForceEnable, FULL_TEXTURES, HIGH_FRAME_RATE);
    if (BiasAtMost(BIAS_STEP_1))
    {
        vegitationQuality = eQualityLevel::Med;
    }
    if (BiasAtMost(BIAS_STEP_2))
    {
        environmentShaderQuality = eQualityLevel::Med;
    }
    if (BiasAtMost(BIAS_STEP_3))
    {
        shadowQuality = eQualityLevel::Med;
    }
    if (BiasAtMost(BIAS_STEP_4))
    {
        particleQuality = eQualityLevel::Low;
    }
    if (BiasAtMost(BIAS_STEP_5))
    {
        particleQuality = eQualityLevel::Min;
    }
}

void TqQualitySettings::SetPresetFireStick()
{
    SetAll(eQualityLevel::Min);
    SetNoAntiAliasingTwoBones();
    SetEngineControls(NEAR_DRAW_DISTANCE, engine::AnisotropicFiltering::Enable, FULL_TEXTURES, STANDARD_FRAME_RATE);
    useLowResScene = true;
    uiAnimationActive = false;
    levelDrawDistanceQuality = eQualityLevel::Med;
    shadowQuality = eQualityLevel::Med;
    particleQuality = eQualityLevel::Med;
    fogQuality = eQualityLevel::Med;
}

} // namespace Tq_GameplayFramework
