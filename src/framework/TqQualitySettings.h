#pragma once

#include "framework/eQualityLevel.h"
#include "platform/TqQualitySettingsOf.h"

namespace Tq_GameplayFramework
{

class TqDynamicQualityAdjuster;

// The process-wide table of graphics quality levels. The first load profiles the device
// and writes the preset of its class; components read the levels when they are created,
// and listeners of OnQualitySettingsApplied follow later changes. A falling quality bias
// (from the frame-rate monitor) makes the presets give up features in a fixed order. This
// copy forces filtering and full textures on every Ultra device, and its levels can also
// be set one by one.
class TqQualitySettings
    : public TqShared::TqQualitySettingsOf<TqDynamicQualityAdjuster, TqShared::TqQualityPresets::eUltraTextures::Always>
{
public:
    static void SetDeviceQuality(eQualityLevel aValue) { deviceQuality = aValue; }
    static void SetUseLowResScene(bool aValue) { useLowResScene = aValue; }
    static void SetShadowQuality(eQualityLevel aValue) { shadowQuality = aValue; }
    static void SetFogQuality(eQualityLevel aValue) { fogQuality = aValue; }
    static void SetEnvironmentShaderQuality(eQualityLevel aValue) { environmentShaderQuality = aValue; }
    static void SetEnvironmentGeometryQuality(eQualityLevel aValue) { environmentGeometryQuality = aValue; }
    static void SetPawnQuality(eQualityLevel aValue) { pawnQuality = aValue; }
    static void SetMemoryQuality(eQualityLevel aValue) { memoryQuality = aValue; }
    static void SetParticleQuality(eQualityLevel aValue) { particleQuality = aValue; }
    static void SetEffectsQuality(eQualityLevel aValue) { effectsQuality = aValue; }
    static void SetDrawDistance(float aValue) { drawDistance = aValue; }
    static void SetVegitationQuality(eQualityLevel aValue) { vegitationQuality = aValue; }
    static void SetAnimatedPropQuality(eQualityLevel aValue) { animatedPropQuality = aValue; }
    static void SetLevelDrawDistanceQuality(eQualityLevel aValue) { levelDrawDistanceQuality = aValue; }
    static void SetScreenPercentage(float aValue) { screenPercentage = aValue; }
    static void SetUIAnimationActive(bool aValue) { uiAnimationActive = aValue; }
    static void SetDelayAchievementReporting(bool aValue) { delayAchievementReporting = aValue; }

    // The members of the table this copy's presets write, by their own names.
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
};

} // namespace Tq_GameplayFramework

extern template class TqShared::TqQualitySettingsOf<Tq_GameplayFramework::TqDynamicQualityAdjuster,
                                                    TqShared::TqQualityPresets::eUltraTextures::Always>;
