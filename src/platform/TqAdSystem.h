/*
 * Gives game code one abstract class through which to request, show and close ads, with the
 * outcome reported through public event members. Subscribers attach to those members, and
 * Initialize connects them to the SDK in the one concrete class, TqOstrelAds. A request returns
 * before its result is known, so callers follow the loaded, failed and closed events or poll the
 * Has methods. Offers and pending rewards have default bodies that report nothing available, so a
 * network without them need not override them.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "platform/PluginDatabase.h"
#include "platform/ePlacementId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace TqMediation
{

enum class AdType : std::int32_t
{
    Banner = 0,
    MediumBanner = 1,
    Interstitial = 2,
    Video = 3,
    None = 4,
    // Has to stay last: its value, 5, is the number of types before it and the size of the
    // per-type arrays in TqAdSystem. None (4) is therefore a valid index into them and qty is not.
    qty = 5,
};

enum class eAdState : std::int32_t
{
    Idle = 0,
    Loading = 1,
    Loaded = 2,
    Showing = 3,
    Close = 4,
    qty = 5,
};

// The status of one ad; nothing makes one yet.
struct AdStatus
{
    eAdState CurrentState = eAdState::Idle;
    float LoadingStarted = 0.0f;
    float LoadingFinished = 0.0f;
    float CloseRequested = 0.0f;
};

// One advertising network behind the mediator: the requests it takes and the callbacks
// by which it reports, each carrying the reporting system.
class TqAdSystem : public engine::Component
{
    ENGINE_CLASS(TqAdSystem)

public:
    using AdEvent = engine::Event<TqAdSystem&>;

    virtual std::string Name() const = 0;
    virtual bool IsActive(AdType aAdType) const = 0;
    virtual void ShowBannerAd(bool skipLBBanner) = 0;
    virtual void ShowMediumAd() = 0;
    virtual void CloseBannerAd() = 0;
    virtual void CloseMediumAd() = 0;
    virtual bool HasBannerAdSupport() const = 0;
    virtual bool HasVideoAdLoaded(int aIndex) const = 0;
    virtual void DisplayVideoAd(int aIndex) = 0;
    virtual void RequestVideoAd(int aIndex) = 0;
    virtual bool HasInterstitialLoaded() const = 0;
    virtual void RequestFullScreenAd() = 0;
    virtual bool DisplayFullScreenAd() = 0;
    virtual void CloseFullScreenAd() = 0;
    virtual bool HasInterstitialSupport() const { return false; }
    // The placement ids come from the data's "ids" entry when it holds a placement map.
    virtual void Initialize(const std::string& aName, const PluginDatabase::Hashtable* data);
    // Goes through the virtual IsActive, so each network decides by its own override what counts
    // as showing.
    virtual bool IsShowingInterstitialOrVideo() const
    {
        return IsActive(AdType::Interstitial) || IsActive(AdType::Video);
    }
    virtual bool RequestOffer() { return false; }
    virtual bool HasOfferLoaded() const { return false; }
    virtual void PresentOffer() {}
    virtual int RequestPendingRewards() { return 0; }

    // An empty optional means that no placement map was accepted; a map without entries means that
    // one was given but held nothing. The reference is to the member itself, so a later Initialize
    // changes what it shows.
    const std::optional<PluginDatabase::PlacementMap>& AdPlacementIds() const { return m_adPlacementIds; }

    // These members are public and share one type, which lets TqOstrelAds::Listen pick any AdEvent
    // by pointer to member.
    AdEvent bannerAdLoadedEvent;
    AdEvent mediumAdLoadedEvent;
    AdEvent interstitialAdLoadedEvent;
    AdEvent videoLoadedEvent;
    AdEvent offerRequestAdLoadedEvent;
    AdEvent offerRequestFinishedEvent;
    AdEvent bannerAdFailedEvent;
    AdEvent mediumAdFailedEvent;
    AdEvent interstitialAdFailedEvent;
    AdEvent interstitialAdClosedEvent;
    AdEvent videoFailedEvent;
    AdEvent videoCancelledEvent;
    AdEvent offerRequestAdFailedEvent;
    AdEvent adSystemBlockedEvent;
    AdEvent bannerAdClosed;
    // The extra int, the reward amount, makes this a different type from AdEvent, so it cannot go
    // through Listen and gets its own listener in TqOstrelAds::Initialize.
    engine::Event<TqAdSystem&, int> rewardReceivedEvent;
    AdEvent pendingRewardReceivedEvent;

protected:
    std::array<bool, static_cast<std::size_t>(AdType::qty)> m_activeState{};
    std::array<bool, static_cast<std::size_t>(AdType::qty)> m_pendingState{};
    bool m_skipLBBanner = false;
    AdType m_requestedType = AdType::None;
    std::string m_name;
    std::optional<PluginDatabase::PlacementMap> m_adPlacementIds;
};

// The publisher SDK's ads through the bridge; it keeps no ad state, it asks the SDK.
class TqOstrelAds : public TqAdSystem
{
    ENGINE_CLASS(TqOstrelAds)

public:
    static constexpr const char* NAME = "TqOstrel";
    // These strings go to the bridge as they are. BANNER and MRECT share the same ShowBanner and
    // HideBanner calls, so the string alone tells the two apart.
    static constexpr const char* BANNER = "banner";
    static constexpr const char* MRECT = "mrect";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* REWARDED_VIDEO = "rewarded_video";

    std::string Name() const override { return NAME; }
    bool IsActive(AdType aAdType) const override;
    void ShowBannerAd(bool skipLBBanner) override;
    void ShowMediumAd() override;
    void CloseBannerAd() override;
    void CloseMediumAd() override;
    bool HasBannerAdSupport() const override { return true; }
    bool HasVideoAdLoaded(int aIndex) const override;
    void DisplayVideoAd(int aIndex) override;
    void RequestVideoAd(int aIndex) override;
    bool HasInterstitialLoaded() const override;
    void RequestFullScreenAd() override;
    bool DisplayFullScreenAd() override;
    void CloseFullScreenAd() override;
    void Initialize(const std::string& aName, const PluginDatabase::Hashtable* data) override;

private:
    void Listen(const char* aEventName, AdEvent TqAdSystem::*aCallback);
};

// The names are listed by hand, so a new enumerator has to be added here as well as in the enum.
ENGINE_ENUM(TqMediation::AdType, "TqMediation.AdType", Banner, MediumBanner, Interstitial, Video, None, qty)
ENGINE_ENUM(TqMediation::eAdState, "TqMediation.eAdState", Idle, Loading, Loaded, Showing, Close, qty)

} // namespace TqMediation
