#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

namespace TqShared
{

// Graphics quality levels; higher is better and consumers compare them numerically.
enum class eQualityLevel : std::int32_t
{
    Min = 0,
    Low = 1,
    Med = 2,
    High = 3,
    Ultra = 4,
};
ENGINE_ENUM(eQualityLevel, "Tq_GameplayFramework.eQualityLevel", Min, Low, Med, High, Ultra)

// One framework copy's quality choices, as its static quality table holds them.
struct TqQualityTable
{
    bool InitialLoadDone = false;
    int qualityBias = 0;
    eQualityLevel deviceQuality = eQualityLevel::Med;
    bool useLowResScene = false;
    eQualityLevel shadowQuality = eQualityLevel::Low;
    eQualityLevel fogQuality = eQualityLevel::Low;
    eQualityLevel environmentShaderQuality = eQualityLevel::Low;
    eQualityLevel environmentGeometryQuality = eQualityLevel::Low;
    eQualityLevel pawnQuality = eQualityLevel::Low;
    eQualityLevel memoryQuality = eQualityLevel::Low;
    eQualityLevel particleQuality = eQualityLevel::Low;
    eQualityLevel effectsQuality = eQualityLevel::Low;
    float drawDistance = 500.0f;
    eQualityLevel vegitationQuality = eQualityLevel::Med;
    eQualityLevel animatedPropQuality = eQualityLevel::Ultra;
    eQualityLevel levelDrawDistanceQuality = eQualityLevel::Med;
    float screenPercentage = 1.0f;
    bool uiAnimationActive = true;
    bool delayAchievementReporting = false;
};

// The device-class presets of both framework copies, each written into the copy's own
// table; the engine-wide settings (anti-aliasing, skin weights, filtering, texture limit,
// frame rate) go to the engine. A falling quality bias makes the presets give up
// features in a fixed order.
class TqQualityPresets
{
public:
    // How a copy's Ultra preset treats the engine's texture settings.
    enum class eUltraTextures
    {
        // Forced filtering and full textures everywhere.
        Always,
        // Left as they are on a LeiaLoft device.
        KeptOnLeiaLoft,
    };

    // Profiles the device, writes the preset of its class and logs the class.
    static void LoadDevicePreset(TqQualityTable& aTable, eUltraTextures aUltraTextures);

    static void SetAll(TqQualityTable& aTable, eQualityLevel aQualityLevel);
    static void SetPresetAndroid(TqQualityTable& aTable, eUltraTextures aUltraTextures);
    static void SetPresetAndroidLow(TqQualityTable& aTable);
    static void SetPresetAndroidMed(TqQualityTable& aTable);
    static void SetPresetAndroidMedHigh(TqQualityTable& aTable);
    static void SetPresetAndroidHigh(TqQualityTable& aTable);
    static void SetPresetAndroidUltra(TqQualityTable& aTable, eUltraTextures aUltraTextures);
    static void SetPresetFireStick(TqQualityTable& aTable);

    // Disables every keyword of each set and enables the one of the table's level.
    template <class EnvironmentKeywords, class PawnKeywords>
    static void ApplyShaderKeywords(const TqQualityTable& aTable)
    {
        ApplyKeywordSet(engine::EnumOf<EnvironmentKeywords>(), aTable.environmentShaderQuality);
        ApplyKeywordSet(engine::EnumOf<PawnKeywords>(), aTable.pawnQuality);
    }

private:
    static void ApplyKeywordSet(const engine::EnumInfo& aKeywords, eQualityLevel aLevel);
};

} // namespace TqShared
