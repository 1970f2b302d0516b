#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "platform/TqQualityPresets.h"

#include <cstdint>

namespace TqGameplay
{

using eQualityLevel = TqShared::eQualityLevel;

// The later copy's own static quality table, filled from the device class's
// preset. The presets are shared with the earlier copy; this table and its bias
// are not, so the two copies never see each other's choices. On a LeiaLoft
// device the Ultra preset leaves the engine's texture settings as they are.
class TqQualitySettings
{
public:
    enum class eEnvironmentShaderQualityKeyword : std::int32_t
    {
        ENVIRONMENTQUALITY_MIN = 0,
        ENVIRONMENTQUALITY_LOW = 1,
        ENVIRONMENTQUALITY_MED = 2,
        ENVIRONMENTQUALITY_HIGH = 3,
        ENVIRONMENTQUALITY_ULTRA = 4,
    };

    enum class ePawnShaderQualityKeyword : std::int32_t
    {
        PAWNQUALITY_MIN = 0,
        PAWNQUALITY_LOW = 1,
        PAWNQUALITY_MED = 2,
        PAWNQUALITY_HIGH = 3,
        PAWNQUALITY_ULTRA = 4,
    };

    // Makes the frame-rate adjuster; then, on the first call or when forced,
    // profiles the device and writes its preset. Keywords are applied by
    // ApplyQualitySettings.
    static void LoadQualitySettings(bool ApplyIfNotInitial);
    static void ApplyQualitySettings();
    static void ApplyShaderKeywords();
    static void ResetQualityBias();
    static void SetAll(eQualityLevel aQualityLevel);

    static void SetPresetAndroid();
    static void SetPresetAndroidLow();
    static void SetPresetAndroidMed();
    static void SetPresetAndroidMedHigh();
    static void SetPresetAndroidHigh();
    static void SetPresetAndroidUltra();
    static void SetPresetFireStick();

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

    // Every choice, readable and writable by name; tests and tools set it
    // directly.
    static inline TqShared::TqQualityTable table;
    static inline engine::Event<> OnQualitySettingsApplied;
};

ENGINE_ENUM(TqQualitySettings::eEnvironmentShaderQualityKeyword,
            "TqGameplay.TqQualitySettings+eEnvironmentShaderQualityKeyword", ENVIRONMENTQUALITY_MIN,
            ENVIRONMENTQUALITY_LOW, ENVIRONMENTQUALITY_MED, ENVIRONMENTQUALITY_HIGH, ENVIRONMENTQUALITY_ULTRA)
ENGINE_ENUM(TqQualitySettings::ePawnShaderQualityKeyword, "TqGameplay.TqQualitySettings+ePawnShaderQualityKeyword",
            PAWNQUALITY_MIN, PAWNQUALITY_LOW, PAWNQUALITY_MED, PAWNQUALITY_HIGH, PAWNQUALITY_ULTRA)

} // namespace TqGameplay
