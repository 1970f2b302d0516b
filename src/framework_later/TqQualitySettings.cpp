#include "framework_later/TqQualitySettings.h"

#include "framework_later/TqDynamicQualityAdjuster.h"

namespace TqGameplay
{

namespace
{

using Presets = TqShared::TqQualityPresets;
constexpr auto ULTRA_TEXTURES = Presets::eUltraTextures::KeptOnLeiaLoft;

} // namespace

void TqQualitySettings::LoadQualitySettings(bool ApplyIfNotInitial)
{
    TqDynamicQualityAdjuster::CreateInstance();
    if (table.InitialLoadDone && !ApplyIfNotInitial)
    {
        return;
    }
    Presets::LoadDevicePreset(table, ULTRA_TEXTURES);
    table.InitialLoadDone = true;
}

void TqQualitySettings::ApplyQualitySettings()
{
    ApplyShaderKeywords();
    OnQualitySettingsApplied.Raise();
}

void TqQualitySettings::ApplyShaderKeywords()
{
    Presets::ApplyShaderKeywords<eEnvironmentShaderQualityKeyword, ePawnShaderQualityKeyword>(table);
}

void TqQualitySettings::ResetQualityBias()
{
    if (TqDynamicQualityAdjuster* adjuster = TqDynamicQualityAdjuster::Instance())
    {
        adjuster->fpsSamples.clear();
    }
    table.qualityBias = 0;
    LoadQualitySettings(true);
    ApplyQualitySettings();
}

void TqQualitySettings::SetAll(eQualityLevel aQualityLevel)
{
    Presets::SetAll(table, aQualityLevel);
}

void TqQualitySettings::SetPresetAndroid()
{
    Presets::SetPresetAndroid(table, ULTRA_TEXTURES);
}

void TqQualitySettings::SetPresetAndroidLow()
{
    Presets::SetPresetAndroidLow(table);
}

void TqQualitySettings::SetPresetAndroidMed()
{
    Presets::SetPresetAndroidMed(table);
}

void TqQualitySettings::SetPresetAndroidMedHigh()
{
    Presets::SetPresetAndroidMedHigh(table);
}

void TqQualitySettings::SetPresetAndroidHigh()
{
    Presets::SetPresetAndroidHigh(table);
}

void TqQualitySettings::SetPresetAndroidUltra()
{
    Presets::SetPresetAndroidUltra(table, ULTRA_TEXTURES);
}

void TqQualitySettings::SetPresetFireStick()
{
    Presets::SetPresetFireStick(table);
}

} // namespace TqGameplay
