/*
 * Forwards the game's ad, event and log calls to the native SDK and keeps a parsed copy of its
 * JSON configuration. Ad commands and event calls are wrapped in a lambda and go through
 * RunOnUIThread, so a bool result reaches its callback on whichever thread ran the lambda.
 * Listeners take a longer way: AddListener registers a record and a numeric context with
 * OstrelEvents, whose queue later delivers the SDK's events on the main thread.
 */
#include "platform/OstrelBridge.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidJava.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Time.h"
#include "engine/serialization/JsonUtility.h"

#include "platform/OstrelEvents.h"
#include "platform/OstrelHeadlessSdk.h"
#include "platform/TqApplication.h"

#include <exception>
#include <stdexcept>

const engine::ClassInfo& OstrelConfig::Trigger::StaticClass()
{
    // A function-local static, so the description is built on the first call and just once, even
    // if several threads arrive together.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Trigger>("Ostrel.OstrelConfig+Events+Trigger").Field("event", &Trigger::event).Build();
    return info;
}

const engine::ClassInfo& OstrelConfig::Events::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<Events>("Ostrel.OstrelConfig+Events").Field("triggers", &Events::triggers).Build();
    return info;
}

const engine::ClassInfo& OstrelConfig::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<OstrelConfig>("Ostrel.OstrelConfig")
                                              .Field("version", &OstrelConfig::version)
                                              .Field("events", &OstrelConfig::events)
                                              .Build();
    return info;
}

namespace
{

bool InEditor()
{
    return TqPlugin::TqApplication::isEditor();
}

} // namespace

void OstrelBridge::EnsureStarted()
{
    // A new engine (a test, a restart) gets its queue object again.
    OstrelEvents::Instance();
}

bool OstrelBridge::LoadConfig(const std::string& aConfig)
{
    EnsureStarted();
    std::string error;
    std::unique_ptr<OstrelConfig> config = engine::JsonUtility::FromJson<OstrelConfig>(aConfig, &error);
    // Checked before anything is stored: a text that fails to parse throws here and leaves the
    // previously loaded configuration in place.
    if (config == nullptr)
    {
        throw std::runtime_error(error);
    }
    // Stored before the native call, so LastLoadedConfig returns the new configuration even when
    // the SDK then answers false.
    s_lastLoadedConfig = std::move(config);
    if (InEditor())
    {
        return true;
    }
    return OstrelNative::Ostrel_LoadConfig(aConfig.c_str());
}

void OstrelBridge::RunOnUIThread(std::function<void()> aAction)
{
    EnsureStarted();
    // In the editor the action has finished by the time this returns, and an exception from it
    // reaches the caller, since the try block below covers the Android path alone.
    if (InEditor())
    {
        aAction();
        return;
    }
    try
    {
        engine::AndroidBridge::RunOnUiThread(std::move(aAction));
    }
    catch (const std::exception& exception)
    {
        engine::Log::Error(std::string("runOnUiThread exception:") + exception.what());
    }
}

void OstrelBridge::CallNativeBoolFunction(NativeBoolFunction aFunction, const std::string& aParameter,
                                          BoolCallback aCallback)
{
    // The parameter is captured as a string and turned into a C pointer inside the lambda, because
    // the lambda may run after the caller's own string is gone. With an empty callback the native
    // function still runs and its result is dropped.
    RunOnUIThread([aFunction, aParameter, callback = std::move(aCallback)] {
        const bool result = aFunction(aParameter.c_str());
        if (callback)
        {
            callback(result);
        }
    });
}

void OstrelBridge::Tick()
{
    // OstrelEvents::Update calls this before it drains its queue. Unscaled time keeps the SDK's
    // clock going while the game is paused or slowed.
    OstrelNative::Tick(engine::Time::UnscaledTime());
}

void OstrelBridge::Reset()
{
    s_lastLoadedConfig.reset();
    Ads::s_hasInitialized = false;
}

void OstrelBridge::Ads::Initialize(BoolCallback aOnInitialized)
{
    // Once initialisation has succeeded, a further call returns without invoking its callback;
    // HasInitialized gives the answer then.
    if (s_hasInitialized)
    {
        return;
    }
    RunOnUIThread([callback = std::move(aOnInitialized)] {
        // The editor skips the native call and leaves the flag as it is, so the callback there
        // normally receives false.
        if (!InEditor())
        {
            s_hasInitialized = OstrelNative::Ostrel_Ads_Initialize();
        }
        if (callback)
        {
            callback(s_hasInitialized);
        }
    });
}

void OstrelBridge::Ads::ShowBanner(const std::string& aGroup)
{
    RunOnUIThread([aGroup] { OstrelNative::Ostrel_Ads_ShowBanner(aGroup.c_str()); });
}

void OstrelBridge::Ads::HideBanner(const std::string& aGroup)
{
    RunOnUIThread([aGroup] { OstrelNative::Ostrel_Ads_HideBanner(aGroup.c_str()); });
}

void OstrelBridge::Ads::LoadInterstitial(const std::string& aGroup)
{
    RunOnUIThread([aGroup] { OstrelNative::Ostrel_Ads_LoadInterstitial(aGroup.c_str()); });
}

void OstrelBridge::Ads::ShowInterstitial(const std::string& aGroup, BoolCallback aOnFetched)
{
    // The callback receives the bool that the native call returns at once; what happens to the ad
    // afterwards is not reported through it.
    CallNativeBoolFunction(&OstrelNative::Ostrel_Ads_ShowInterstitial, aGroup, std::move(aOnFetched));
}

void OstrelBridge::Ads::LoadRewardedVideo(const std::string& aGroup, BoolCallback aOnFetched)
{
    CallNativeBoolFunction(&OstrelNative::Ostrel_Ads_LoadRewardedVideo, aGroup, std::move(aOnFetched));
}

void OstrelBridge::Ads::ShowRewardedVideo(const std::string& aGroup, BoolCallback aOnFetched)
{
    CallNativeBoolFunction(&OstrelNative::Ostrel_Ads_ShowRewardedVideo, aGroup, std::move(aOnFetched));
}

bool OstrelBridge::Ads::IsBannerShown_Unsafe(const std::string& aGroup)
{
    return OstrelNative::Ostrel_Ads_IsBannerShown(aGroup.c_str());
}

bool OstrelBridge::Ads::IsInterstitialLoaded_Unsafe(const std::string& aGroup)
{
    return OstrelNative::Ostrel_Ads_IsInterstitialLoaded(aGroup.c_str());
}

bool OstrelBridge::Ads::IsRewardedVideoLoaded_Unsafe(const std::string& aGroup)
{
    return OstrelNative::Ostrel_Ads_IsRewardedVideoLoaded(aGroup.c_str());
}

void OstrelBridge::Events::AddListener(const std::string& aEventName, OnEmitDelegate aCallback)
{
    RunOnUIThread([aEventName, callback = std::move(aCallback)] {
        std::shared_ptr<OstrelEvents::OstrelEvent> record =
            OstrelEvents::OstrelEvent::CreateEvent(aEventName, callback);
        const std::uintptr_t context = OstrelEvents::MakeContext(record);
        // CreateEvent makes one-shot records. The switch comes before the SDK learns of the
        // listener, because an event delivered while the record was still one-shot would release
        // its context, and later events would find nothing.
        record->Behaviour = OstrelEvents::OstrelEvent::eBehaviour::always;
        OstrelNative::Ostrel_Events_AddListener(aEventName.c_str(), context,
                                                &OstrelEvents::StaticEmitWithContextCallback);
    });
}

void OstrelBridge::Events::Emit(const std::string& aEventName, OnEmitDelegate aCallback)
{
    RunOnUIThread([aEventName, callback = std::move(aCallback)] {
        // Unlike a listener's events, this answer skips the OstrelEvents queue; a callback that
        // needs the main thread has to post its work with OstrelEvents::RunOnMainThread.
        OstrelNative::Ostrel_Events_EmitWithCallback(aEventName.c_str(),
                                                     [callback](const char* aEvent, const char* aData) {
                                                         if (callback)
                                                         {
                                                             callback(aEvent, aData);
                                                         }
                                                     });
    });
}

void OstrelBridge::Platform::Log(const std::string& aMessage)
{
    OstrelNative::Ostrel_Platform_Log(aMessage.c_str());
}

void OstrelBridge::Platform::LogError(const std::string& aMessage)
{
    OstrelNative::Ostrel_Platform_LogError(aMessage.c_str());
}
