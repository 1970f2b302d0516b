#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "platform/TqQualityPresets.h"

#include <cstdint>

namespace TqShared
{

// The shader keyword sets of both framework copies' quality tables; the names are the
// keywords.
enum class eEnvironmentShaderQualityKeyword : std::int32_t
{
    ENVIRONMENTQUALITY_MIN = 0,
    ENVIRONMENTQUALITY_LOW = 1,
    ENVIRONMENTQUALITY_MED = 2,
    ENVIRONMENTQUALITY_HIGH = 3,
    ENVIRONMENTQUALITY_ULTRA = 4,
};
ENGINE_ENUM(eEnvironmentShaderQualityKeyword, "Tq_GameplayFramework.TqQualitySettings+eEnvironmentShaderQualityKeyword",
            ENVIRONMENTQUALITY_MIN, ENVIRONMENTQUALITY_LOW, ENVIRONMENTQUALITY_MED, ENVIRONMENTQUALITY_HIGH,
            ENVIRONMENTQUALITY_ULTRA)

enum class ePawnShaderQualityKeyword : std::int32_t
{
    PAWNQUALITY_MIN = 0,
    PAWNQUALITY_LOW = 1,
    PAWNQUALITY_MED = 2,
    PAWNQUALITY_HIGH = 3,
    PAWNQUALITY_ULTRA = 4,
};
ENGINE_ENUM(ePawnShaderQualityKeyword, "Tq_GameplayFramework.TqQualitySettings+ePawnShaderQualityKeyword",
            PAWNQUALITY_MIN, PAWNQUALITY_LOW, PAWNQUALITY_MED, PAWNQUALITY_HIGH, PAWNQUALITY_ULTRA)

// The static quality table of one framework copy, as both copies keep it: the table
// (each instance has its own, so the copies never see each other's choices), the device
// preset written into it, its bias and the event that follows applied changes. Adjuster is
// the copy's frame-rate adjuster, made on the first load; aUltraTextures is how the copy's
// Ultra preset treats the engine's texture settings. Each copy declares its instance
// extern and defines it in its source, where the adjuster is complete.
template <class Adjuster, TqQualityPresets::eUltraTextures ULTRA_TEXTURES>
class TqQualitySettingsOf
{
public:
    using eEnvironmentShaderQualityKeyword = TqShared::eEnvironmentShaderQualityKeyword;
    using ePawnShaderQualityKeyword = TqShared::ePawnShaderQualityKeyword;

    // Makes the frame-rate adjuster; then, on the first call or when aApplyIfNotInitial
    // is set, profiles the device and writes its preset. Keywords are applied by
    // ApplyQualitySettings.
    static void LoadQualitySettings(bool aApplyIfNotInitial);
    static void ApplyQualitySettings();
    // Exactly one keyword of each set is enabled afterwards.
    static void ApplyShaderKeywords()
    {
        TqQualityPresets::ApplyShaderKeywords<eEnvironmentShaderQualityKeyword, ePawnShaderQualityKeyword>(table);
    }
    // Forgets the adjuster's samples and reloads the preset without a bias.
    static void ResetQualityBias();
    static void SetAll(eQualityLevel aQualityLevel) { TqQualityPresets::SetAll(table, aQualityLevel); }

    static void SetPresetAndroid() { TqQualityPresets::SetPresetAndroid(table, ULTRA_TEXTURES); }
    static void SetPresetAndroidLow() { TqQualityPresets::SetPresetAndroidLow(table); }
    static void SetPresetAndroidMed() { TqQualityPresets::SetPresetAndroidMed(table); }
    static void SetPresetAndroidMedHigh() { TqQualityPresets::SetPresetAndroidMedHigh(table); }
    static void SetPresetAndroidHigh() { TqQualityPresets::SetPresetAndroidHigh(table); }
    static void SetPresetAndroidUltra() { TqQualityPresets::SetPresetAndroidUltra(table, ULTRA_TEXTURES); }
    static void SetPresetFireStick() { TqQualityPresets::SetPresetFireStick(table); }

    static int QualityBias() { return table.qualityBias; }
    static void SetQualityBias(int aValue) { table.qualityBias = aValue; }
    static eQualityLevel DeviceQuality() { return table.deviceQuality; }
    static bool UseLowResScene() { return table.useLowResScene; }
    static eQualityLevel ShadowQuality() { return table.shadowQuality; }
    static eQualityLevel FogQuality() { return table.fogQuality; }
    static eQualityLevel EnvironmentShaderQuality() { return table.environmentShaderQuality; }
    static eQualityLevel EnvironmentGeometryQuality() { return table.environmentGeometryQuality; }
    static eQualityLevel PawnQuality() { return table.pawnQuality; }
    static eQualityLevel MemoryQuality() { return table.memoryQuality; }
    static eQualityLevel ParticleQuality() { return table.particleQuality; }
    static eQualityLevel EffectsQuality() { return table.effectsQuality; }
    static float DrawDistance() { return table.drawDistance; }
    static eQualityLevel VegitationQuality() { return table.vegitationQuality; }
    static eQualityLevel AnimatedPropQuality() { return table.animatedPropQuality; }
    static eQualityLevel LevelDrawDistanceQuality() { return table.levelDrawDistanceQuality; }
    static float ScreenPercentage() { return table.screenPercentage; }
    static bool UIAnimationActive() { return table.uiAnimationActive; }
    static bool DelayAchievementReporting() { return table.delayAchievementReporting; }

    // Every choice, readable and writable by name.
    static inline TqQualityTable table;
    static inline engine::Event<> OnQualitySettingsApplied;
};

template <class Adjuster, TqQualityPresets::eUltraTextures ULTRA_TEXTURES>
void TqQualitySettingsOf<Adjuster, ULTRA_TEXTURES>::LoadQualitySettings(bool aApplyIfNotInitial)
{
    Adjuster::CreateInstance();
    if (table.InitialLoadDone && !aApplyIfNotInitial)
    {
        return;
    }
    TqQualityPresets::LoadDevicePreset(table, ULTRA_TEXTURES);
    table.InitialLoadDone = true;
}

template <class Adjuster, TqQualityPresets::eUltraTextures ULTRA_TEXTURES>
void TqQualitySettingsOf<Adjuster, ULTRA_TEXTURES>::ApplyQualitySettings()
{
    ApplyShaderKeywords();
    if (OnQualitySettingsApplied.HasListeners())
    {
        OnQualitySettingsApplied.Raise();
    }
}

template <class Adjuster, TqQualityPresets::eUltraTextures ULTRA_TEXTURES>
void TqQualitySettingsOf<Adjuster, ULTRA_TEXTURES>::ResetQualityBias()
{
    if (Adjuster* adjuster = Adjuster::Instance())
    {
        adjuster->fpsSamples.clear();
    }
    table.qualityBias = 0;
    LoadQualitySettings(true);
    ApplyQualitySettings();
}

} // namespace TqShared
