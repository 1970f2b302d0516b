#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "platform/PluginDatabase.h"
#include "platform/TqAdSystem.h"
#include "platform/TqPluginBase.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace TqMediation
{

enum class eMediator : std::int32_t
{
    MoPub = 0,
    IronSource = 1,
    Ostrel = 2,
    qty = 3,
};

// The banner size the current screen asks for.
enum class eSceneAdSize : std::int32_t
{
    FullBanner = 0,
    SmallBanner = 1,
    NoBanner = 2,
};

ENGINE_ENUM(TqMediation::eMediator, "TqMediation.eMediator", MoPub, IronSource, Ostrel, qty)
ENGINE_ENUM(TqMediation::eSceneAdSize, "TqMediation.eSceneAdSize", FullBanner, SmallBanner, NoBanner)

} // namespace TqMediation

// The game's one advertising service: it owns at most one ad system and turns the screens'
// requests into its calls under the banner rules (online, the screen's size, never over a
// full-screen ad, back after one), relaying the results through its own events. A
// rewarded video earns the configured reward; a reward that no screen hears waits as a
// pending reward.
class TqMediationController : public TqPlugin::TqPluginBase
{
    ENGINE_CLASS(TqMediationController)

public:
    using eMediator = TqMediation::eMediator;
    using eSceneAdSize = TqMediation::eSceneAdSize;
    using TqAdSystem = TqMediation::TqAdSystem;

    static constexpr int INITIAL_REWARD = 250;

    static TqMediationController* Instance() { return instance.Get(); }
    static inline bool AdDebug = false;
    static bool IsMediationPaused() { return isMediationPaused; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A live mediator is the implemented one.
    bool IsImplemented() const override { return IsVaild(); }
    static bool IsVaild() { return instance.Get() != nullptr; }

    void AddMediator(eMediator aMediator, const PluginDatabase::Hashtable* data);
    // An ad system the host made itself (another network's SDK, a test's stand-in), in
    // place of one AddMediator makes; at most one, as there.
    void UseAdSystem(TqAdSystem& aAdSystem);
    void StartMediation();
    TqAdSystem* AdSystem() const { return m_adSystem.Get(); }

    void ShowBannerAd();
    void CloseBannerAd();
    bool IsBannerAdShowing() const;
    bool IsInterstitialOrVideoShowing() const;
    void ReloadBannerOnApplicationFocus();
    void LockAutoUpdate() { ++m_autoUpdateLock; }
    void RequestVideoAd(int aIndex);
    bool IsVideoAdLoaded(int aIndex) const;
    void ShowVideoAd(int aIndex);
    bool HasRewardSupport() const;
    bool HasVideoRewardSupport() const { return HasRewardSupport(); }
    bool HasVideoAdSupport() const { return m_isVideoSupported; }
    void RequestInterstitialAd();
    bool IsFullScreenAdLoaded() const;
    bool ShowFullScreenAd();
    bool DisplayInterstitialAd();
    void CloseInterstitialAd();
    void ShowFullScreenMediumAd();
    void CloseMediumAd();
    void CloseFullScreenAd();
    void RequestOffer();
    bool ShowOffer();
    void RequestPendingReward();
    // The oldest reward not granted yet (then forgotten), else the ad system's; 0 for none.
    int ConsumePendingReward();
    // Keeps a reward for the next screen that checks.
    void AddPendingReward(int aAmount);
    int RewardAmount() const { return m_amount; }
    void SetRewardAmount(int aAmount) { m_amount = aAmount; }
    bool HasBannerAd() const { return m_hasBannerAd; }
    bool RestoreBannerAd() const { return m_restoreBannerAd; }
    bool ForcedBannerAdClose() const { return m_forcedBannerAdClose; }
    bool SkipLBBanner() const { return m_skipLBBanner; }
    int AutoUpdateLock() const { return m_autoUpdateLock; }
    eSceneAdSize LastAdSize() const { return lastAdSize; }

    static void Log(const std::string& aMessage);
    static void PrintStrArray(const std::vector<std::string>& aItems);
    void GameAnalyticsDesignEvent(const std::string& /*aName*/) {}
    void GameAnalyticsDesignEvent(const std::string& /*aName*/, float /*aValue*/) {}
    void DEBUG_RequestVideoAd(int aIndex);
    void DEBUG_RequestInterstitialAd();
    void DEBUG_ShowBannerAd(bool aSkip);

    engine::Event<> videoAdReadyEevent;
    engine::Event<> videoAdRequestFailedEevent;
    engine::Event<> videoAdRequestCancelledEvent;
    engine::Event<> fullscreenAdReadyEvent;
    engine::Event<> fullscreenAdRequestFailedEvent;
    engine::Event<> fullscreenAdClosedEvent;
    engine::Event<> offerRequestFailedEevent;
    engine::Event<> offerRequestFinishedEevent;
    // The reward event of the Parts (rewardReceivedEvent), under the name the screens bind.
    engine::Event<int> OnRewardReceived;
    engine::Event<> pendingRewardReceivedEvent;
    // The screen with its own banner rule sets it while enabled; the last set counts.
    std::vector<std::function<eSceneAdSize()>> getBannerTypeForScene;

private:
    static bool Online();
    void Subscribe(TqAdSystem& aAdSystem);
    void HandleBannerLoaded(TqAdSystem& aAdSystem);
    void HandleMediumLoaded(TqAdSystem& aAdSystem);
    void HandleInterstitialLoaded(TqAdSystem& aAdSystem);
    void HandleVideoLoaded(TqAdSystem& aAdSystem);
    void HandleOfferLoaded(TqAdSystem& aAdSystem);
    void HandleOfferFinished(TqAdSystem& aAdSystem);
    void HandleBannerAdFailed(TqAdSystem& aAdSystem);
    void HandleMediumAdFailed(TqAdSystem& aAdSystem);
    void HandleInterstitialAdFailed(TqAdSystem& aAdSystem);
    void HandleInterstitialAdClosed(TqAdSystem& aAdSystem);
    void HandleVideoAdFailed(TqAdSystem& aAdSystem);
    void HandleVideoAdCancelled(TqAdSystem& aAdSystem);
    void HandleOfferRequestFailed(TqAdSystem& aAdSystem);
    void HandleAdSystemBlocked(TqAdSystem& aAdSystem);
    void HandleBannerAdClosed(TqAdSystem& aAdSystem);
    void HandleRewardReceivedEvent(TqAdSystem& aAdSystem, int aAmount);
    void HandlePendingRewardReceivedEvent(TqAdSystem& aAdSystem);

    engine::Ref<TqAdSystem> m_adSystem;
    int m_amount = INITIAL_REWARD;
    bool m_isRewardSupported = false;
    bool m_isVideoSupported = true;
    bool m_restoreBannerAd = false;
    bool m_hasBannerAd = false;
    bool m_forcedBannerAdClose = false;
    bool m_skipLBBanner = false;
    int m_autoUpdateLock = 0;
    eSceneAdSize lastAdSize = eSceneAdSize::FullBanner;
    std::deque<int> m_pendingRewards;

    static inline bool isMediationPaused = false;
    static inline engine::Ref<TqMediationController> instance;
};
