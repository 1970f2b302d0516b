#include "platform/TqMediationController.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(TqMediationController);

const engine::ClassInfo& TqMediationController::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqMediationController, TqPlugin::TqPluginBase>("TqMediation.TqMediationController")
            .Build();
    return info;
}

void TqMediationController::Awake()
{
    TqPluginBase::Awake();
    if (!instance)
    {
        instance = this;
    }
}

void TqMediationController::OnDestroy()
{
    if (instance.Get() == this)
    {
        instance = engine::Ref<TqMediationController>();
    }
}

int TqMediationController::ConsumePendingReward()
{
    if (m_pendingRewards.empty())
    {
        return 0;
    }
    const int amount = m_pendingRewards.front();
    m_pendingRewards.pop_front();
    return amount;
}

void TqMediationController::AddPendingReward(int aAmount)
{
    m_pendingRewards.push_back(aAmount);
    OnRewardReceived.Raise(aAmount);
}

void TqMediationController::RequestVideoAd(int aPlacement)
{
    if (IsVideoAdLoaded(aPlacement))
    {
        videoAdReadyEevent.Raise();
        return;
    }
    videoAdRequestFailedEevent.Raise();
}

void TqMediationController::ShowVideoAd(int aPlacement)
{
    if (IsVideoAdLoaded(aPlacement))
    {
        ++m_videosShown;
    }
}
