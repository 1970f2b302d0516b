/*
 * Runs the free-experience flow for a screen: it asks the mediator for a video or the offer wall
 * and reacts to the events that come back. Bind subscribes the answers, WatchVideo locks input,
 * shows the spinner and requests a video, and OnVideoReady, OnVideoFailed or OnVideoCancelled
 * carries on from there. Once the screen has worked out a reward it calls CreditReward, which
 * books it and tells the screen to show it. The input lock is shared with a delayed call on the
 * screen, which ClearInputLock cancels as it unlocks.
 */
#include "shop/RewardedVideoOffer.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/KitManager.h"

#include "content/KEYS.h"
#include "content/SnowboardPlayerProfile.h"
#include "platform/PluginDatabase.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqMediationController.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/UIController.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

#include <optional>
#include <string>
#include <string_view>

using MenuServices::PlayMenuMusic;
using MenuServices::SetSpinner;
using MenuServices::ShowBanner;

namespace
{

// The ad slot both screens show their rewarded video from.
constexpr int VIDEO_SLOT = 0;

void LogGetExperience(const char* aHow)
{
    Utils::LogEventWithParameter(KEYS::EventName(KEYS::LocalyticsEventTags::GetExpClicked), "GetExpBy", aHow);
}

void SmallPopup(std::string_view aText, std::string_view aTitle, engine::Component* aTarget)
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        engine::Localization& texts = engine::Localization::Instance();
        popup->ShowSmallInfoPopup(texts.Get(aText), texts.Get(aTitle), aTarget, std::nullopt, true);
    }
}

} // namespace

RewardedVideoOffer::RewardedVideoOffer(UIController& aScreen, float aInputLock, float aSpinnerAutoClose)
    : m_screen(aScreen)
    , m_inputLock(aInputLock)
    , m_spinnerAutoClose(aSpinnerAutoClose)
{
}

// Call Unbind before binding again: a second Bind overwrites the tokens, and the earlier handlers
// could then no longer be removed.
void RewardedVideoOffer::Bind(TqMediationController& aMediator)
{
    m_boundMediator = &aMediator;
    // The order here is the order of the indexes in Unbind; token 2, for example, belongs to
    // offerRequestFailedEevent. A new event needs ANSWER_COUNT raised and a matching Remove.
    m_answerTokens = {
        aMediator.videoAdReadyEevent.Add([this] { OnVideoReady(); }, &m_screen),
        aMediator.videoAdRequestFailedEevent.Add([this] { OnVideoFailed(); }, &m_screen),
        aMediator.offerRequestFailedEevent.Add([this] { OnOfferWallFailed(); }, &m_screen),
        aMediator.offerRequestFinishedEevent.Add([this] { OnOfferWallFinished(); }, &m_screen),
        aMediator.videoAdRequestCancelledEvent.Add([this] { OnVideoCancelled(); }, &m_screen),
    };
    aMediator.pendingRewardReceivedEvent.Add(&m_screen, &UIController::CheckPendingReward);
}

void RewardedVideoOffer::Unbind(TqMediationController& aMediator)
{
    // Tokens count per event, so they are only the bound mediator's to remove.
    if (m_boundMediator.Get() != &aMediator)
    {
        return;
    }
    aMediator.videoAdReadyEevent.Remove(m_answerTokens[0]);
    aMediator.videoAdRequestFailedEevent.Remove(m_answerTokens[1]);
    aMediator.offerRequestFailedEevent.Remove(m_answerTokens[2]);
    aMediator.offerRequestFinishedEevent.Remove(m_answerTokens[3]);
    aMediator.videoAdRequestCancelledEvent.Remove(m_answerTokens[4]);
    aMediator.pendingRewardReceivedEvent.Remove(&m_screen, &UIController::CheckPendingReward);
    m_answerTokens = {};
    m_boundMediator = nullptr;
}

void RewardedVideoOffer::OfferExperience()
{
    m_screen.PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    m_screen.CheckLocationPermission();
    const PluginDatabase* configuration = PluginDatabase::Instance();
    // With no configuration or the offer wall off there is nothing to choose, so the press leads
    // straight to the video.
    if (configuration == nullptr || !configuration->IronSourceEnabled())
    {
        WatchVideo();
        return;
    }
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        mediator->RequestOffer();
    }
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        // The popup gets method names rather than callbacks, so the screen must keep methods with
        // these names that lead back to WatchVideo and ShowOfferWall.
        popup->ShowRewardPopup(&m_screen, std::string("OnWatchVideo"), std::string("OnShowOfferWall"));
    }
}

void RewardedVideoOffer::WatchVideo()
{
    LogGetExperience("WatchVideo");
    TqMediationController* mediator = TqMediationController::Instance();
    if (mediator == nullptr)
    {
        return;
    }
    // Set before the request, because OnVideoReady and OnVideoFailed return at once while it is
    // false. Video events that arrive before the player has asked therefore start nothing.
    m_wantedToWatch = true;
    engine::KitManager::Instance().LockInput();
    // Armed before the request, so an answer that comes at once also ends it.
    m_screen.CancelInvoke(CLEAR_INPUT_LOCK);
    m_screen.Invoke(CLEAR_INPUT_LOCK, m_inputLock);
    SetSpinner(true, m_spinnerAutoClose);
    if (mediator->IsVideoAdLoaded(VIDEO_SLOT))
    {
        // A video that is already loaded takes the same path as one that the ready event
        // announces.
        OnVideoReady();
    }
    else
    {
        mediator->RequestVideoAd(VIDEO_SLOT);
    }
}

void RewardedVideoOffer::ShowOfferWall()
{
    LogGetExperience("OfferWall");
    PlayMenuMusic(false);
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        mediator->ShowOffer();
    }
}

void RewardedVideoOffer::ClearInputLock()
{
    // Cancels the delayed unlock too; left armed, it could fire during a later video request and
    // lift that request's lock early.
    m_screen.CancelInvoke(CLEAR_INPUT_LOCK);
    engine::KitManager::Instance().UnlockInput();
}

// Without a profile the reward is still logged and shown, but not credited. The screen takes an
// int, so aGain has to fit one.
void RewardedVideoOffer::CreditReward(SnowboardPlayerProfile* aProfile, std::int64_t aGain)
{
    engine::Log::Info("Received reward of " + std::to_string(aGain));
    SnowboardAnalyticsHelper::LogResourceEvent(aGain, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "VideoAd");
    if (aProfile != nullptr)
    {
        // Credited before the screen is told, so the profile total that the screen reads already
        // contains the gain.
        aProfile->AddEXP(aGain);
    }
    m_screen.UpdateProfileExpInfo(static_cast<int>(aGain));
    ShowBanner();
}

void RewardedVideoOffer::OnVideoReady()
{
    TqMediationController* mediator = TqMediationController::Instance();
    if (!m_wantedToWatch || mediator == nullptr)
    {
        return;
    }
    // The music stops only now, not at the request, so it keeps playing while the video loads.
    // OnVideoFailed, OnVideoCancelled or the screen's reward handling starts it again.
    PlayMenuMusic(false);
    SetSpinner(false, 0.0f);
    mediator->ShowVideoAd(VIDEO_SLOT);
}

void RewardedVideoOffer::OnVideoFailed()
{
    if (!m_wantedToWatch)
    {
        return;
    }
    ClearInputLock();
    PlayMenuMusic(true);
    SetSpinner(false, 0.0f);
    ShowBanner();
    SmallPopup("reward_video_player_novideo", "reward_popup_sessionresults_title", nullptr);
}

void RewardedVideoOffer::OnVideoCancelled()
{
    ClearInputLock();
    PlayMenuMusic(true);
    ShowBanner();
}

void RewardedVideoOffer::OnOfferWallFailed()
{
    SmallPopup("popup_inapp_error_text", "popup_failed_title", &m_screen);
}

void RewardedVideoOffer::OnOfferWallFinished()
{
    PlayMenuMusic(true);
    // Asks for the reward directly on closing the wall, in addition to the
    // pendingRewardReceivedEvent subscription made in Bind.
    m_screen.CheckPendingReward();
    ShowBanner();
}
