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
    void ShowBannerAd() {}
    // The oldest reward not granted yet (then forgotten), or 0.
    int ConsumePendingReward();
    void AddPendingReward(int aAmount);

    engine::Event<int> OnRewardReceived;

private:
    std::deque<int> m_pendingRewards;
    static inline engine::Ref<TqMediationController> instance;
};
