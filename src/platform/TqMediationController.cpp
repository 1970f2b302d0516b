/*
 * Passes requests on to the ad system in m_adSystem and brings its results back through the
 * handlers that Subscribe attaches. AddMediator or UseAdSystem has to fill m_adSystem first; until
 * then requests are dropped, some with a log line or a failure event. ShowVideoAd,
 * ShowFullScreenAd and ShowOffer set m_restoreBannerAd, CloseBannerAd clears it, and
 * ReloadBannerOnApplicationFocus reads it to decide whether a banner comes back. A reward goes to
 * the listeners of OnRewardReceived or, without any, into a queue that ConsumePendingReward
 * empties from the front.
 */
#include "platform/TqMediationController.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

#include "platform/TqApplication.h"

#include <sstream>

ENGINE_REGISTER_CLASS(TqMediationController);

namespace
{

std::string Describe(const engine::Component& aComponent)
{
    return aComponent.GetSceneObject().GetName() + " (" + aComponent.GetClass().FullName() + ")";
}

} // namespace

const engine::ClassInfo& TqMediationController::StaticClass()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqMediationController, TqPlugin::TqPluginBase>("TqMediation.TqMediationController")
            .Build();
    return info;
}

void TqMediationController::Awake()
{
    // The base call sets the validation flag; without it CheckValidateDependencies would throw for
    // this plugin.
    TqPluginBase::Awake();
    // The first controller to awake stays the shared instance; a later one runs without replacing
    // it.
    if (!instance)
    {
        instance = this;
    }
}

void TqMediationController::Start()
{
    const PluginDatabase* database = PluginDatabase::Instance();
    // Replaces INITIAL_REWARD and whatever SetRewardAmount stored before Start. Without a database
    // the amount becomes 0, yet rewards still count as supported.
    m_amount = database != nullptr ? database->DefaultReward() : 0;
    m_isRewardSupported = database == nullptr || database->IsRewardSupported();
}

void TqMediationController::OnDestroy()
{
    // Only the registered controller clears the reference, so destroying a second one leaves the
    // shared instance in place.
    if (instance.Get() == this)
    {
        instance = engine::Ref<TqMediationController>();
    }
}

bool TqMediationController::Online()
{
    return TqPlugin::TqApplication::internetReachability() !=
           TqPlugin::TqApplication::NetworkReachability::NotReachable;
}

void TqMediationController::Log(const std::string& aMessage)
{
    if (AdDebug)
    {
        engine::Log::Info("[TqMediationController::[" + aMessage + "]]");
    }
}

// Puts a comma after each item, the last one included: "a" and "b" give "a,b,", and an empty list
// gives an empty message. The text appears only while AdDebug is on, because Log checks it.
void TqMediationController::PrintStrArray(const std::vector<std::string>& aItems)
{
    std::string joined;
    for (const std::string& item : aItems)
    {
        joined += item + ",";
    }
    Log(joined);
}

void TqMediationController::AddMediator(eMediator aMediator, const PluginDatabase::Hashtable* data)
{
    // Checked before the switch, so a refused call adds no component and the current ad system
    // keeps running.
    if (m_adSystem)
    {
        engine::Log::Error("ONLY 1 MEDIATOR SUPPORTED");
        return;
    }
    switch (aMediator)
    {
        case eMediator::MoPub:
        case eMediator::IronSource:
            PluginDatabase::Instance();
            break;
        case eMediator::Ostrel: {
            // The ad system becomes a component of the controller's own scene object.
            TqMediation::TqOstrelAds* ads = GetSceneObject().AddComponent<TqMediation::TqOstrelAds>();
            m_adSystem = ads;
            engine::Log::Info("Ostrel added as Ad System: " + Describe(*ads));
            break;
        }
        default:
            break;
    }
    // Read again after the switch: only the Ostrel case fills m_adSystem, so MoPub, IronSource and
    // qty arrive here with null and end in the error below.
    TqAdSystem* adSystem = m_adSystem.Get();
    if (adSystem == nullptr)
    {
        engine::Log::Error(engine::EnumName(aMediator) +
                           " <color=red>Fatal error:</color> Mediation network not defined yet!");
        return;
    }
    // Initialize runs before Subscribe, so an event raised during initialisation does not reach
    // the handlers of this class.
    adSystem->Initialize(engine::EnumName(aMediator), data);
    Subscribe(*adSystem);
}

// Attaches the same handlers as AddMediator but does not call Initialize; that stays with the host
// that made the ad system.
void TqMediationController::UseAdSystem(TqAdSystem& aAdSystem)
{
    if (m_adSystem)
    {
        engine::Log::Error("ONLY 1 MEDIATOR SUPPORTED");
        return;
    }
    m_adSystem = &aAdSystem;
    Subscribe(aAdSystem);
}

// Both callers come here only after finding m_adSystem empty, which keeps a second ad system from
// feeding the same handlers.
void TqMediationController::Subscribe(TqAdSystem& aAdSystem)
{
    aAdSystem.bannerAdLoadedEvent.Add(this, &TqMediationController::HandleBannerLoaded);
    aAdSystem.mediumAdLoadedEvent.Add(this, &TqMediationController::HandleMediumLoaded);
    aAdSystem.interstitialAdLoadedEvent.Add(this, &TqMediationController::HandleInterstitialLoaded);
    aAdSystem.videoLoadedEvent.Add(this, &TqMediationController::HandleVideoLoaded);
    aAdSystem.offerRequestAdLoadedEvent.Add(this, &TqMediationController::HandleOfferLoaded);
    aAdSystem.offerRequestFinishedEvent.Add(this, &TqMediationController::HandleOfferFinished);
    aAdSystem.bannerAdFailedEvent.Add(this, &TqMediationController::HandleBannerAdFailed);
    aAdSystem.mediumAdFailedEvent.Add(this, &TqMediationController::HandleMediumAdFailed);
    aAdSystem.interstitialAdFailedEvent.Add(this, &TqMediationController::HandleInterstitialAdFailed);
    aAdSystem.interstitialAdClosedEvent.Add(this, &TqMediationController::HandleInterstitialAdClosed);
    aAdSystem.videoFailedEvent.Add(this, &TqMediationController::HandleVideoAdFailed);
    aAdSystem.videoCancelledEvent.Add(this, &TqMediationController::HandleVideoAdCancelled);
    aAdSystem.offerRequestAdFailedEvent.Add(this, &TqMediationController::HandleOfferRequestFailed);
    aAdSystem.adSystemBlockedEvent.Add(this, &TqMediationController::HandleAdSystemBlocked);
    aAdSystem.bannerAdClosed.Add(this, &TqMediationController::HandleBannerAdClosed);
    aAdSystem.rewardReceivedEvent.Add(this, &TqMediationController::HandleRewardReceivedEvent);
    aAdSystem.pendingRewardReceivedEvent.Add(this, &TqMediationController::HandlePendingRewardReceivedEvent);
}

void TqMediationController::StartMediation()
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        engine::Log::Info("<color=green>Mediation system started! With [" + adSystem->Name() + "] ad system.</color>");
    }
}

void TqMediationController::ShowBannerAd()
{
    engine::Log::Info("TqMediationController: ShowBannerAd");
    // Offline the call ends before any state changes, so lastAdSize and m_forcedBannerAdClose keep
    // their earlier values.
    if (!Online())
    {
        return;
    }
    eSceneAdSize size = eSceneAdSize::FullBanner;
    // Each set callback overwrites the size: SmallBanner followed by FullBanner gives FullBanner.
    // Empty callbacks are skipped, and with none set the size stays FullBanner.
    for (const auto& callback : getBannerTypeForScene)
    {
        if (callback)
        {
            size = callback();
        }
    }
    // Recorded before the checks below, so the size is remembered and the forced close lifted even
    // when no banner can be shown now.
    lastAdSize = size;
    m_forcedBannerAdClose = false;
    if (IsInterstitialOrVideoShowing())
    {
        engine::Log::Info("Video or interstitial is showing, will not display banner ad");
        return;
    }
    TqAdSystem* adSystem = m_adSystem.Get();
    if (adSystem == nullptr)
    {
        engine::Log::Info("There is no mediator to request banner ad!");
        return;
    }
    // True for SmallBanner and NoBanner alike; the ad system receives this flag, not the size
    // itself.
    m_skipLBBanner = size != eSceneAdSize::FullBanner;
    adSystem->ShowBannerAd(m_skipLBBanner);
}

void TqMediationController::CloseBannerAd()
{
    // Drops a waiting restore, so a banner closed on request is not brought back on that account
    // at the next focus.
    m_restoreBannerAd = false;
    m_forcedBannerAdClose = true;
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->CloseBannerAd();
    }
}

bool TqMediationController::IsBannerAdShowing() const
{
    const TqAdSystem* adSystem = m_adSystem.Get();
    return adSystem != nullptr && adSystem->IsActive(TqMediation::AdType::Banner);
}

bool TqMediationController::IsInterstitialOrVideoShowing() const
{
    const TqAdSystem* adSystem = m_adSystem.Get();
    return adSystem != nullptr && adSystem->IsShowingInterstitialOrVideo();
}

// Each lock from LockAutoUpdate uses up one focus change on which a reload is due. With a banner
// showing and the lock at 1, the first call lowers it to 0 and the second calls ShowBannerAd.
// Calls with nothing due leave the lock alone.
void TqMediationController::ReloadBannerOnApplicationFocus()
{
    const bool due = IsBannerAdShowing() || IsInterstitialOrVideoShowing() || m_restoreBannerAd;
    if (due && m_autoUpdateLock <= 0)
    {
        ShowBannerAd();
    }
    else if (due)
    {
        --m_autoUpdateLock;
    }
    // Cleared whether or not a banner was shown, so a restore request counts for one focus change
    // only.
    m_restoreBannerAd = false;
}

void TqMediationController::RequestVideoAd(int aIndex)
{
    Log("RequestVideoAd");
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->RequestVideoAd(aIndex);
        return;
    }
    // Without an ad system no handler could report back, so the failure is raised here for the
    // waiting screen.
    videoAdRequestFailedEevent.Raise();
}

bool TqMediationController::IsVideoAdLoaded(int aIndex) const
{
    const TqAdSystem* adSystem = m_adSystem.Get();
    return Online() && adSystem != nullptr && adSystem->HasVideoAdLoaded(aIndex);
}

void TqMediationController::ShowVideoAd(int aIndex)
{
    if (!IsVideoAdLoaded(aIndex))
    {
        return;
    }
    engine::Log::Info("Video Displayed");
    // Makes the next ReloadBannerOnApplicationFocus count as due even if no banner is showing by
    // then.
    m_restoreBannerAd = true;
    // The pointer needs no check of its own: IsVideoAdLoaded returns true only with an ad system
    // present.
    m_adSystem->DisplayVideoAd(aIndex);
}

bool TqMediationController::HasRewardSupport() const
{
    return Online() && m_isRewardSupported;
}

void TqMediationController::RequestInterstitialAd()
{
    Log("RequestInterstitialAd");
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->RequestFullScreenAd();
        return;
    }
    engine::Log::Info("No mediator to request interstitial ad!");
    fullscreenAdRequestFailedEvent.Raise();
}

bool TqMediationController::IsFullScreenAdLoaded() const
{
    const TqAdSystem* adSystem = m_adSystem.Get();
    return Online() && adSystem != nullptr && adSystem->HasInterstitialLoaded();
}

// True means that an ad was loaded and its display was requested; the result of
// DisplayFullScreenAd is not part of the answer.
bool TqMediationController::ShowFullScreenAd()
{
    if (!IsFullScreenAdLoaded())
    {
        return false;
    }
    m_restoreBannerAd = true;
    engine::Log::Info("Displaying Interstitial from: " + m_adSystem->Name());
    m_adSystem->DisplayFullScreenAd();
    return true;
}

// Unlike ShowFullScreenAd, this skips the online check, leaves m_restoreBannerAd alone and returns
// the ad system's own answer.
bool TqMediationController::DisplayInterstitialAd()
{
    TqAdSystem* adSystem = m_adSystem.Get();
    return adSystem != nullptr && adSystem->HasInterstitialLoaded() && adSystem->DisplayFullScreenAd();
}

void TqMediationController::CloseInterstitialAd()
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->CloseFullScreenAd();
    }
}

void TqMediationController::ShowFullScreenMediumAd()
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->ShowMediumAd();
    }
}

void TqMediationController::CloseMediumAd()
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->CloseMediumAd();
        return;
    }
    Log("No mediator to show medium size ad!");
}

// Closes both the interstitial and the medium ad, whereas CloseInterstitialAd leaves the medium
// one open.
void TqMediationController::CloseFullScreenAd()
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->CloseFullScreenAd();
    }
    CloseMediumAd();
}

void TqMediationController::RequestOffer()
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->RequestOffer();
        return;
    }
    engine::Log::Info("No offer mediator to request!");
}

bool TqMediationController::ShowOffer()
{
    TqAdSystem* adSystem = m_adSystem.Get();
    if (Online() && adSystem != nullptr && adSystem->HasOfferLoaded())
    {
        // CloseBannerAd clears m_restoreBannerAd, so the flag has to be set after it; in the
        // reverse order the banner's return would be lost.
        CloseBannerAd();
        m_restoreBannerAd = true;
        return adSystem->RequestOffer();
    }
    // Being offline, having no ad system and having no loaded offer all end in this one event.
    offerRequestFailedEevent.Raise();
    return false;
}

void TqMediationController::RequestPendingReward()
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->RequestPendingRewards();
    }
}

int TqMediationController::ConsumePendingReward()
{
    // Queued rewards go first, oldest first: with 250 and 100 waiting, two calls return 250 and
    // then 100, and the third asks the ad system.
    if (!m_pendingRewards.empty())
    {
        const int amount = m_pendingRewards.front();
        m_pendingRewards.pop_front();
        return amount;
    }
    TqAdSystem* adSystem = m_adSystem.Get();
    return adSystem != nullptr ? adSystem->RequestPendingRewards() : 0;
}

void TqMediationController::AddPendingReward(int aAmount)
{
    // Queued before the event is raised, so a listener can call ConsumePendingReward at once and
    // find the amount.
    m_pendingRewards.push_back(aAmount);
    pendingRewardReceivedEvent.Raise();
}

// Without an ad system this stays silent, while RequestVideoAd raises the failure event.
void TqMediationController::DEBUG_RequestVideoAd(int aIndex)
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->RequestVideoAd(aIndex);
    }
}

void TqMediationController::DEBUG_RequestInterstitialAd()
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->RequestFullScreenAd();
    }
}

// Goes straight to the ad system, past the online check, the size callbacks and the full-screen
// rule, and leaves the banner state unchanged.
void TqMediationController::DEBUG_ShowBannerAd(bool aSkip)
{
    if (TqAdSystem* adSystem = m_adSystem.Get())
    {
        adSystem->ShowBannerAd(aSkip);
    }
}

void TqMediationController::HandleBannerLoaded(TqAdSystem& aAdSystem)
{
    // Stays true until HandleBannerAdClosed; a failed load does not reset it. IsBannerAdShowing
    // asks the ad system instead of using this flag.
    m_hasBannerAd = true;
    engine::Log::Info("Banner ad loaded by: " + aAdSystem.Name());
}

void TqMediationController::HandleMediumLoaded(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Medium ad loaded by: " + aAdSystem.Name());
}

void TqMediationController::HandleInterstitialLoaded(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Interstitial ad loaded by: " + aAdSystem.Name());
    fullscreenAdReadyEvent.Raise();
}

void TqMediationController::HandleVideoLoaded(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Video ad loaded by: " + aAdSystem.Name());
    videoAdReadyEevent.Raise();
}

void TqMediationController::HandleOfferLoaded(TqAdSystem& aAdSystem)
{
    // An offer is presented as soon as it loads, without a further call from a screen.
    if (aAdSystem.HasOfferLoaded())
    {
        aAdSystem.PresentOffer();
    }
    engine::Log::Info("Offer loaded by: " + aAdSystem.Name());
}

void TqMediationController::HandleOfferFinished(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Offer finished by: " + aAdSystem.Name());
    offerRequestFinishedEevent.Raise();
}

void TqMediationController::HandleBannerAdFailed(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Banner ad failed to load by: " + aAdSystem.Name());
    if (m_forcedBannerAdClose)
    {
        engine::Log::Info("m_forcedBannerAdClose is true!");
    }
}

void TqMediationController::HandleMediumAdFailed(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Medium size ad failed to load by: " + aAdSystem.Name());
}

void TqMediationController::HandleInterstitialAdFailed(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Interstitial ad failed to load by: " + aAdSystem.Name());
}

void TqMediationController::HandleInterstitialAdClosed(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Interstitial ad closed by: " + aAdSystem.Name());
    fullscreenAdClosedEvent.Raise();
}

void TqMediationController::HandleVideoAdFailed(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Video ad failed to load by: " + aAdSystem.Name());
    // The same event that RequestVideoAd raises without an ad system, so listeners handle both
    // failures in one place.
    videoAdRequestFailedEevent.Raise();
}

void TqMediationController::HandleVideoAdCancelled(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Video ad cancelled by: " + aAdSystem.Name());
    videoAdRequestCancelledEvent.Raise();
}

void TqMediationController::HandleOfferRequestFailed(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Offer request failed by : " + aAdSystem.Name());
}

void TqMediationController::HandleAdSystemBlocked(TqAdSystem& aAdSystem)
{
    engine::Log::Info("Ad request blocked by: " + aAdSystem.Name());
}

void TqMediationController::HandleBannerAdClosed(TqAdSystem& aAdSystem)
{
    m_hasBannerAd = false;
    engine::Log::Info("Banner Ad closed by: " + aAdSystem.Name());
}

void TqMediationController::HandleRewardReceivedEvent(TqAdSystem& aAdSystem, int aAmount)
{
    engine::Log::Info("User should receive reward of " + std::to_string(aAmount) + " from " + aAdSystem.Name());
    // A reward takes exactly one path, to the listeners or into the queue, so it is not granted a
    // second time by ConsumePendingReward.
    if (OnRewardReceived.HasListeners())
    {
        OnRewardReceived.Raise(aAmount);
        return;
    }
    // No screen hears it (the video outlived its screen): the next screen grants it.
    AddPendingReward(aAmount);
}

// Adds nothing to the queue. A listener gets the amount through ConsumePendingReward, which turns
// to the ad system once the queue is empty.
void TqMediationController::HandlePendingRewardReceivedEvent(TqAdSystem& /*aAdSystem*/)
{
    engine::Log::Info("HandlePendingRewardReceivedEvent");
    pendingRewardReceivedEvent.Raise();
}
