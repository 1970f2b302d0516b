#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How the headless publisher SDK answers (Resources/Platform/HeadlessAds.json): per ad
// group whether it loads, fails or never answers, and how a shown ad ends.
class OstrelAdGroupScript
{
    ENGINE_RECORD(OstrelAdGroupScript)

public:
    // "banner", "mrect", "interstitial" or "rewarded_video".
    std::string group;
    // "load", "fail" or "never".
    std::string load = "load";
    // Full-screen ads: "complete" (a video rewards), "cancel" (closed early) or "fail"
    // (the show is refused).
    std::string show = "complete";
};

class OstrelAdScript : public engine::Asset
{
    ENGINE_CLASS(OstrelAdScript)

public:
    static constexpr std::string_view RESOURCE_PATH = "Platform/HeadlessAds";

    bool acceptConfig = true;
    bool initialize = true;
    // Seconds of unscaled time before a load answers, and a full-screen ad runs.
    float loadDelay = 1.0f;
    float showSeconds = 3.0f;
    std::vector<OstrelAdGroupScript> groups;
};

// The native publisher SDK of the headless platform: the entry points the bridge calls,
// with ads that load after a delay and show, close and reward, or fail, as the script
// says. Its events reach the registered callbacks from a thread of its own.
namespace OstrelNative
{

using ContextCallback = void (*)(std::uintptr_t, const char*, const char*);
using EmitCallback = std::function<void(const char*, const char*)>;

bool Ostrel_LoadConfig(const char* aConfig);
bool Ostrel_Ads_Initialize();
void Ostrel_Ads_ShowBanner(const char* aGroup);
void Ostrel_Ads_HideBanner(const char* aGroup);
bool Ostrel_Ads_IsBannerShown(const char* aGroup);
void Ostrel_Ads_LoadInterstitial(const char* aGroup);
bool Ostrel_Ads_ShowInterstitial(const char* aGroup);
bool Ostrel_Ads_IsInterstitialLoaded(const char* aGroup);
bool Ostrel_Ads_LoadRewardedVideo(const char* aGroup);
bool Ostrel_Ads_ShowRewardedVideo(const char* aGroup);
bool Ostrel_Ads_IsRewardedVideoLoaded(const char* aGroup);
void Ostrel_Events_AddListener(const char* aEventName, std::uintptr_t aContext, ContextCallback aCallback);
void Ostrel_Events_EmitWithCallback(const char* aEventName, EmitCallback aCallback);
void Ostrel_Platform_Log(const char* aMessage);
void Ostrel_Platform_LogError(const char* aMessage);

// Runs what is due on the SDK's own thread.
void Tick(float aNow);
// The script of the run, replaceable by tests and the command line.
OstrelAdScript& Script();
// Back to a fresh library that reads its script again on first use.
void Reset();

} // namespace OstrelNative
