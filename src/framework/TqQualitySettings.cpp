#include "framework/TqQualitySettings.h"

#include "framework/TqDynamicQualityAdjuster.h"

namespace Tq_GameplayFramework
{

namespace
{

// This copy forces filtering and full textures on every Ultra device.
constexpr auto ULTRA_TEXTURES = TqShared::TqQualityPresets::eUltraTextures::Always;

} // namespace

void TqQualitySettings::LoadQualitySettings(bool aApplyIfNotInitial)
{
    TqDynamicQualityAdjuster::CreateInstance();
    if (InitialLoadDone && !aApplyIfNotInitial)
    {
        return;
    }
    TqShared::TqQualityPresets::LoadDevicePreset(table, ULTRA_TEXTURES);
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
    TqShared::TqQualityPresets::SetAll(table, aQualityLevel);
}

void TqQualitySettings::ApplyShaderKeywords()
{
    TqShared::TqQualityPresets::ApplyShaderKeywords<eEnvironmentShaderQualityKeyword, ePawnShaderQualityKeyword>(table);
}

void TqQualitySettings::SetPresetAndroid()
{
    TqShared::TqQualityPresets::SetPresetAndroid(table, ULTRA_TEXTURES);
}

void TqQualitySettings::SetPresetAndroidLow()
{
    TqShared::TqQualityPresets::SetPresetAndroidLow(table);
}

void TqQualitySettings::SetPresetAndroidMed()
{
    TqShared::TqQualityPresets::SetPresetAndroidMed(table);
}

void TqQualitySettings::SetPresetAndroidMedHigh()
{
    TqShared::TqQualityPresets::SetPresetAndroidMedHigh(table);
}

void TqQualitySettings::SetPresetAndroidHigh()
{
    TqShared::TqQualityPresets::SetPresetAndroidHigh(table);
}

void TqQualitySettings::SetPresetAndroidUltra()
{
    TqShared::TqQualityPresets::SetPresetAndroidUltra(table, ULTRA_TEXTURES);
}

void TqQualitySettings::SetPresetFireStick()
{
    TqShared::TqQualityPresets::SetPresetFireStick(table);
}

} // namespace Tq_GameplayFramework
