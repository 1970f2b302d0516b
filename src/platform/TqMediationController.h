#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "platform/TqPluginBase.h"

#include <deque>

// The ad mediator as the menus and the run reach it: the reward of a watched video that
// the game has not granted yet, the event raised when a reward arrives, and the banner,
// which this platform has no ad system to show.
class TqMediationController : public TqPlugin::TqPluginBase
{
    ENGINE_CLASS(TqMediationController)

public:
    static TqMediationController* Instance() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // A live mediator is the implemented one.
    bool IsImplemented() const override { return IsVaild(); }
    static bool IsVaild() { return instance.Get() != nullptr; }
    // The oldest reward not granted yet (then forgotten), or 0.
    int ConsumePendingReward();
    void AddPendingReward(int aAmount);

    engine::Event<int> OnRewardReceived;

    // The rewarded-video and full-screen paths the menus use. No ad system is installed
    // headless: what it would report (a video loaded, a full-screen ad showing) is set
    // through the two setters, and a request for a video that is not there fails.
    bool IsInterstitialOrVideoShowing() const { return m_fullScreenShowing; }
    bool IsVideoAdLoaded(int aPlacement) const { return aPlacement == 0 && m_videoLoaded; }
    void RequestVideoAd(int aPlacement);
    void ShowVideoAd(int aPlacement);
    void LockAutoUpdate() { ++m_autoUpdateLock; }
    int AutoUpdateLock() const { return m_autoUpdateLock; }
    void ShowBannerAd() {}
    void CloseBannerAd() {}
    void SetFullScreenShowing(bool aShowing) { m_fullScreenShowing = aShowing; }
    void SetVideoLoaded(bool aLoaded) { m_videoLoaded = aLoaded; }
    int VideosShown() const { return m_videosShown; }

    engine::Event<> videoAdReadyEevent;
    engine::Event<> videoAdRequestFailedEevent;
    engine::Event<> offerRequestFailedEevent;
    engine::Event<> offerRequestFinishedEevent;
    engine::Event<> videoAdRequestCancelledEvent;
    engine::Event<> pendingRewardReceivedEvent;

private:
    std::deque<int> m_pendingRewards;
    bool m_fullScreenShowing = false;
    bool m_videoLoaded = false;
    int m_autoUpdateLock = 0;
    int m_videosShown = 0;
    static inline engine::Ref<TqMediationController> instance;
};
