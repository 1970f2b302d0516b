#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "framework/eQualityLevel.h"
#include "platform/TqQualityPresets.h"

#include <cstdint>

namespace Tq_GameplayFramework
{

// The process-wide table of graphics quality levels. The first load profiles the device
// and writes the preset of its class; components read the levels when they are created,
// and listeners of OnQualitySettingsApplied follow later changes. A falling quality bias
// (from the frame-rate monitor) makes the presets give up features in a fixed order.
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

    // Profiles the device and writes its preset on the first call, or on any call when
    // aApplyIfNotInitial is set.
    static void LoadQualitySettings(bool aApplyIfNotInitial);
    static void ApplyQualitySettings();
    static void ResetQualityBias();
    static void SetAll(eQualityLevel aQualityLevel);
    // Exactly one keyword of each set is enabled afterwards.
    static void ApplyShaderKeywords();

    static void SetPresetAndroid();
    static void SetPresetAndroidLow();
    static void SetPresetAndroidMed();
    static void SetPresetAndroidMedHigh();
    static void SetPresetAndroidHigh();
    static void SetPresetAndroidUltra();
    static void SetPresetFireStick();

    static int QualityBias() { return qualityBias; }
    static void SetQualityBias(int aValue) { qualityBias = aValue; }
    static eQualityLevel DeviceQuality() { return deviceQuality; }
    static void SetDeviceQuality(eQualityLevel aValue) { deviceQuality = aValue; }
    static bool UseLowResScene() { return useLowResScene; }
    static void SetUseLowResScene(bool aValue) { useLowResScene = aValue; }
    static eQualityLevel ShadowQuality() { return shadowQuality; }
    static void SetShadowQuality(eQualityLevel aValue) { shadowQuality = aValue; }
    static eQualityLevel FogQuality() { return fogQuality; }
    static void SetFogQuality(eQualityLevel aValue) { fogQuality = aValue; }
    static eQualityLevel EnvironmentShaderQuality() { return environmentShaderQuality; }
    static void SetEnvironmentShaderQuality(eQualityLevel aValue) { environmentShaderQuality = aValue; }
    static eQualityLevel EnvironmentGeometryQuality() { return environmentGeometryQuality; }
    static void SetEnvironmentGeometryQuality(eQualityLevel aValue) { environmentGeometryQuality = aValue; }
    static eQualityLevel PawnQuality() { return pawnQuality; }
    static void SetPawnQuality(eQualityLevel aValue) { pawnQuality = aValue; }
    static eQualityLevel MemoryQuality() { return memoryQuality; }
    static void SetMemoryQuality(eQualityLevel aValue) { memoryQuality = aValue; }
    static eQualityLevel ParticleQuality() { return particleQuality; }
    static void SetParticleQuality(eQualityLevel aValue) { particleQuality = aValue; }
    static eQualityLevel EffectsQuality() { return effectsQuality; }
    static void SetEffectsQuality(eQualityLevel aValue) { effectsQuality = aValue; }
    static float DrawDistance() { return drawDistance; }
    static void SetDrawDistance(float aValue) { drawDistance = aValue; }
    static eQualityLevel VegitationQuality() { return vegitationQuality; }
    static void SetVegitationQuality(eQualityLevel aValue) { vegitationQuality = aValue; }
    static eQualityLevel AnimatedPropQuality() { return animatedPropQuality; }
    static void SetAnimatedPropQuality(eQualityLevel aValue) { animatedPropQuality = aValue; }
    static eQualityLevel LevelDrawDistanceQuality() { return levelDrawDistanceQuality; }
    static void SetLevelDrawDistanceQuality(eQualityLevel aValue) { levelDrawDistanceQuality = aValue; }
    static float ScreenPercentage() { return screenPercentage; }
    static void SetScreenPercentage(float aValue) { screenPercentage = aValue; }
    static bool UIAnimationActive() { return uiAnimationActive; }
    static void SetUIAnimationActive(bool aValue) { uiAnimationActive = aValue; }
    static bool DelayAchievementReporting() { return delayAchievementReporting; }
    static void SetDelayAchievementReporting(bool aValue) { delayAchievementReporting = aValue; }

    // The table this copy's presets write; the names below are its members.
    static inline TqShared::TqQualityTable table;
    static inline bool& InitialLoadDone = table.InitialLoadDone;
    static inline int& qualityBias = table.qualityBias;
    static inline eQualityLevel& deviceQuality = table.deviceQuality;
    static inline bool& useLowResScene = table.useLowResScene;
    static inline eQualityLevel& shadowQuality = table.shadowQuality;
    static inline eQualityLevel& fogQuality = table.fogQuality;
    static inline eQualityLevel& environmentShaderQuality = table.environmentShaderQuality;
    static inline eQualityLevel& environmentGeometryQuality = table.environmentGeometryQuality;
    static inline eQualityLevel& pawnQuality = table.pawnQuality;
    static inline eQualityLevel& memoryQuality = table.memoryQuality;
    static inline eQualityLevel& particleQuality = table.particleQuality;
    static inline eQualityLevel& effectsQuality = table.effectsQuality;
    static inline float& drawDistance = table.drawDistance;
    static inline eQualityLevel& vegitationQuality = table.vegitationQuality;
    static inline eQualityLevel& animatedPropQuality = table.animatedPropQuality;
    static inline eQualityLevel& levelDrawDistanceQuality = table.levelDrawDistanceQuality;
    static inline float& screenPercentage = table.screenPercentage;
    static inline bool& uiAnimationActive = table.uiAnimationActive;
    static inline bool& delayAchievementReporting = table.delayAchievementReporting;
    static inline engine::Event<> OnQualitySettingsApplied;
};

ENGINE_ENUM(TqQualitySettings::eEnvironmentShaderQualityKeyword,
            "Tq_GameplayFramework.TqQualitySettings+eEnvironmentShaderQualityKeyword", ENVIRONMENTQUALITY_MIN,
            ENVIRONMENTQUALITY_LOW, ENVIRONMENTQUALITY_MED, ENVIRONMENTQUALITY_HIGH, ENVIRONMENTQUALITY_ULTRA)
ENGINE_ENUM(TqQualitySettings::ePawnShaderQualityKeyword,
            "Tq_GameplayFramework.TqQualitySettings+ePawnShaderQualityKeyword", PAWNQUALITY_MIN, PAWNQUALITY_LOW,
            PAWNQUALITY_MED, PAWNQUALITY_HIGH, PAWNQUALITY_ULTRA)

} // namespace Tq_GameplayFramework
