#pragma once

#include "engine/localization/LanguageCode.h"

#include "content/SnowboardConst.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class SnowboardPlayerProfile;

// The computing operations of the constants table: the one-time start-up of the game's
// global state (player type, saved profile and main player, language, run counter, UI
// layout class and scale ratios), the ratio refreshes after a resize, the layout
// resolution text and the unit-aware measurement text. The constants table forwards to
// these. Main thread only.
class SnowboardGlobalInit
{
public:
    // Appended to the profile's name for a copy of a stored profile this version could
    // not read whole, followed by 1, 2, ...
    static constexpr std::string_view RECOVERY_SUFFIX = "_RECOVERY_";

    // True when this call did the initialisation; later calls do nothing and give false.
    static bool InitGlobal();
    // The main player's profile as every start of the game takes it, with the key its saves
    // use set: the one saved under "PROFILES" (a stored text that does not read back whole
    // is kept aside first), else a new one; then the start-up's fix-ups.
    static std::unique_ptr<SnowboardPlayerProfile> LoadProfile();
    // Both recompute the width and delta ratios for the current screen; the arguments
    // are not used.
    static void AdjustDeltaRatio(int screenWidth, int screenHeight);
    static void RefreshScreenRatio();
    // The resolution part of layout names: "1280" unless the cheat settings force a class.
    static std::string GetResolutionText();
    // aValue is metric; converted when the profile shows imperial units.
    static std::string GetMeasurementValue(float aValue, eMeasurementType aMetricConversionType,
                                           const SnowboardPlayerProfile& aProfile, std::string_view aFormat,
                                           bool aShowUnit, bool aFullWord);
    // The layout class of an iOS screen of that size in pixels.
    static UIType UITypeForScreen(int aWidth, int aHeight);

    // A language chosen for this process only (a command line's): the start-up shows texts
    // and numbers in it instead of the profile's language, which the profile keeps.
    static void SetSessionLanguage(std::optional<engine::LanguageCode> aLanguage) { sessionLanguage = aLanguage; }

    // Puts back the process-wide values the initialisation writes, as at a new process
    // start; for tests and benchmarks that start the game more than once.
    static void ResetProcessState();

private:
    static void RunSteps();
    static void ApplyLanguage(SnowboardPlayerProfile& aProfile);
    static void CountApplicationRun();
    static void ChooseUIType();
    static void ComputeRatios();

    static inline bool isGlobalInit = false;
    static inline std::optional<engine::LanguageCode> sessionLanguage;
};
