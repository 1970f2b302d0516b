/*
 * Passes ad requests to the publisher SDK through OstrelBridge and turns the SDK's named events
 * back into the event members that game code subscribes to. Initialize has to run first, because
 * it stores the placement ids and registers the listeners; without it a request still goes out,
 * but no event member is raised. In the editor no SDK listeners are registered and the video and
 * interstitial calls stop before the bridge, while the banner calls still go through to it.
 */
#include "platform/TqAdSystem.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "platform/OstrelBridge.h"
#include "platform/TqApplication.h"

#include <any>

ENGINE_REGISTER_CLASS(TqMediation::TqOstrelAds);

namespace TqMediation
{

namespace
{

constexpr const char* IDS = "ids";

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

bool InEditor()
{
    return TqPlugin::TqApplication::isEditor();
}

} // namespace

const engine::ClassInfo& TqAdSystem::StaticClass()
{
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid while the program runs. Abstract matches the pure virtual methods: no object of this
    // class itself can be made.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAdSystem, engine::Component>("TqMediation.TqAdSystem").Abstract().Build();
    return info;
}

const engine::ClassInfo& TqOstrelAds::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqOstrelAds, TqAdSystem>("TqMediation.TqOstrelAds").Build();
    return info;
}

void TqAdSystem::Initialize(const std::string& aName, const PluginDatabase::Hashtable* data)
{
    m_name = aName;
    // Null data keeps the ids of an earlier call, while data without a usable "ids" entry clears
    // them, because the reset comes before the lookup.
    if (data == nullptr)
    {
        return;
    }
    m_adPlacementIds.reset();
    const auto found = data->find(IDS);
    if (found != data->end())
    {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // entry that is not exactly a PlacementMap is passed over.
        if (const auto* ids = std::any_cast<PluginDatabase::PlacementMap>(&found->second))
        {
            m_adPlacementIds = *ids;
        }
    }
}

void TqOstrelAds::Initialize(const std::string& aName, const PluginDatabase::Hashtable* data)
{
    TqAdSystem::Initialize(aName, data);
    if (InEditor())
    {
        return;
    }
    OstrelBridge::Events::AddListener(
        "sys_ads_ad_mediator_sdk_initialized",
        [](const std::string&, const std::string&) { engine::Log::Info("SDK INITIALIZED"); });
    Listen("sys_ads_banner_loaded", &TqAdSystem::bannerAdLoadedEvent);
    Listen("sys_ads_banner_load-failed", &TqAdSystem::bannerAdFailedEvent);
    Listen("sys_ads_banner_hidden", &TqAdSystem::bannerAdClosed);
    Listen("sys_ads_interstitial_loaded", &TqAdSystem::interstitialAdLoadedEvent);
    Listen("sys_ads_interstitial_load-failed", &TqAdSystem::interstitialAdFailedEvent);
    Listen("sys_ads_interstitial_hidden", &TqAdSystem::interstitialAdClosedEvent);
    Listen("sys_ads_rewarded_video_loaded", &TqAdSystem::videoLoadedEvent);
    Listen("sys_ads_rewarded_video_load-failed", &TqAdSystem::videoFailedEvent);
    // Raised on every hidden event, with no look at whether a reward came before it.
    Listen("sys_ads_rewarded_video_hidden", &TqAdSystem::videoCancelledEvent);
    // The listener keeps a Ref instead of the bare pointer and resolves it on each event, so an
    // event that arrives when the object is gone is ignored.
    engine::Ref<TqOstrelAds> self(this);
    OstrelBridge::Events::AddListener(
        "sys_ads_rewarded_video_rewarded", [self](const std::string&, const std::string&) {
            TqOstrelAds* ads = self.Get();
            if (ads == nullptr)
            {
                return;
            }
            // The reward is read when the event arrives.
            const PluginDatabase* database = PluginDatabase::Instance();
            // Without a PluginDatabase the event is still raised, with a reward of 0.
            ads->rewardReceivedEvent.Raise(*ads, database != nullptr ? database->DefaultReward() : 0);
        });
}

// Ties one bridge event to one event member. The member is captured as a pointer to member and
// applied only to the object that Get has just returned, never to a stale address. The two strings
// the bridge sends are ignored.
void TqOstrelAds::Listen(const char* aEventName, AdEvent TqAdSystem::*aCallback)
{
    engine::Ref<TqOstrelAds> self(this);
    OstrelBridge::Events::AddListener(aEventName, [self, aCallback](const std::string&, const std::string&) {
        if (TqOstrelAds* ads = self.Get())
        {
            (ads->*aCallback).Raise(*ads);
        }
    });
}

bool TqOstrelAds::IsActive(AdType aAdType) const
{
    switch (aAdType)
    {
        case AdType::Banner:
            return OstrelBridge::Ads::IsBannerShown_Unsafe(BANNER);
        case AdType::MediumBanner:
            return OstrelBridge::Ads::IsBannerShown_Unsafe(MRECT);
        // The bridge is asked about the two banner kinds only; every other type, Interstitial and
        // Video included, reads as not active.
        default:
            return false;
    }
}

void TqOstrelAds::ShowBannerAd(bool /*skipLBBanner*/)
{
    engine::Log::Info("Ostrel Ads: BannerShow");
    OstrelBridge::Ads::ShowBanner(BANNER);
}

void TqOstrelAds::ShowMediumAd()
{
    OstrelBridge::Ads::ShowBanner(MRECT);
}

void TqOstrelAds::CloseBannerAd()
{
    engine::Log::Info("Ostrel Ads: BannerClose");
    OstrelBridge::Ads::HideBanner(BANNER);
}

void TqOstrelAds::CloseMediumAd()
{
    OstrelBridge::Ads::HideBanner(MRECT);
}

bool TqOstrelAds::HasVideoAdLoaded(int /*aIndex*/) const
{
    // In the editor a video always counts as loaded, although DisplayVideoAd returns there without
    // reaching the bridge.
    return InEditor() || OstrelBridge::Ads::IsRewardedVideoLoaded_Unsafe(REWARDED_VIDEO);
}

void TqOstrelAds::DisplayVideoAd(int /*aIndex*/)
{
    if (InEditor())
    {
        return;
    }
    engine::Log::Info("Ostrel Ads: VideoAd");
    OstrelBridge::Ads::ShowRewardedVideo(
        REWARDED_VIDEO, [](bool aShown) { engine::Log::Info(std::string("OnShowRewardedVideo:") + BoolText(aShown)); });
}

void TqOstrelAds::RequestVideoAd(int /*aIndex*/)
{
    if (InEditor())
    {
        return;
    }
    engine::Log::Info("TqOstrelAds:RequestVideoAd");
    OstrelBridge::Ads::LoadRewardedVideo(
        REWARDED_VIDEO, [](bool aResult) { engine::Log::Info(std::string("LoadRewardedVideo:") + BoolText(aResult)); });
}

bool TqOstrelAds::HasInterstitialLoaded() const
{
    return !InEditor() && OstrelBridge::Ads::IsInterstitialLoaded_Unsafe(INTERSTITIAL);
}

void TqOstrelAds::RequestFullScreenAd()
{
    if (InEditor())
    {
        return;
    }
    engine::Log::Info("Ostrel Ads: RequestInterstitial");
    OstrelBridge::Ads::LoadInterstitial(INTERSTITIAL);
}

bool TqOstrelAds::DisplayFullScreenAd()
{
    if (InEditor())
    {
        return false;
    }
    engine::Log::Info("Ostrel Ads: ShowInterstitial");
    OstrelBridge::Ads::ShowInterstitial(
        INTERSTITIAL, [](bool aShown) { engine::Log::Info(std::string("OnShowInterstitial:") + BoolText(aShown)); });
    // True means that the show was requested; whether the ad appeared is known later and goes only
    // to the log callback.
    return true;
}

void TqOstrelAds::CloseFullScreenAd()
{
    OstrelBridge::Ads::HideBanner(MRECT);
}

} // namespace TqMediation
