#pragma once

#include "engine/reflection/Reflected.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The part of the publisher SDK's JSON configuration that the game reads; the SDK gets
// the whole text.
class OstrelConfig
{
    ENGINE_RECORD(OstrelConfig)

public:
    class Trigger
    {
        ENGINE_RECORD(Trigger)

    public:
        std::string event;
    };
    class Events
    {
        ENGINE_RECORD(Events)

    public:
        std::vector<Trigger> triggers;
    };

    std::string version;
    Events events;
};

// The static bridge to the publisher's native SDK. Ad and event calls are posted to the
// Android UI thread; the configuration, the log and the _Unsafe queries run at once on
// the calling thread. SDK events come back through OstrelEvents.
class OstrelBridge
{
public:
    using OnEmitDelegate = std::function<void(const std::string&, const std::string&)>;
    using BoolCallback = std::function<void(bool)>;
    using NativeBoolFunction = bool (*)(const char*);

    // Throws std::runtime_error for a text that is not a JSON object; the caller logs it.
    static bool LoadConfig(const std::string& aConfig);
    static const OstrelConfig* LastLoadedConfig() { return s_lastLoadedConfig.get(); }
    // A failing post is logged and the action dropped.
    static void RunOnUIThread(std::function<void()> aAction);
    static void CallNativeBoolFunction(NativeBoolFunction aFunction, const std::string& aParameter,
                                       BoolCallback aCallback);
    // The run's SDK step: what the native library does on its own threads.
    static void Tick();
    // Forgets the configuration and the initialisation (a new process).
    static void Reset();

    class Ads
    {
    public:
        static void Initialize(BoolCallback aOnInitialized);
        static bool HasInitialized() { return s_hasInitialized.load(); }
        static void ShowBanner(const std::string& aGroup);
        static void HideBanner(const std::string& aGroup);
        static void LoadInterstitial(const std::string& aGroup);
        static void ShowInterstitial(const std::string& aGroup, BoolCallback aOnFetched);
        static void LoadRewardedVideo(const std::string& aGroup, BoolCallback aOnFetched);
        static void ShowRewardedVideo(const std::string& aGroup, BoolCallback aOnFetched);
        static bool IsBannerShown_Unsafe(const std::string& aGroup);
        static bool IsInterstitialLoaded_Unsafe(const std::string& aGroup);
        static bool IsRewardedVideoLoaded_Unsafe(const std::string& aGroup);

    private:
        friend class OstrelBridge;
        static inline std::atomic<bool> s_hasInitialized = false;
    };

    class Events
    {
    public:
        static void AddListener(const std::string& aEventName, OnEmitDelegate aCallback);
        // The SDK calls back on a thread of its own; the bridge does not move it.
        static void Emit(const std::string& aEventName, OnEmitDelegate aCallback);
    };

    class Platform
    {
    public:
        static void Log(const std::string& aMessage);
        static void LogError(const std::string& aMessage);
    };

private:
    static void EnsureStarted();

    static inline std::unique_ptr<OstrelConfig> s_lastLoadedConfig;
};
