/*
 * Connects a menu screen to the input singleton, the popup screen, the achievement queue and the
 * ad mediator, and runs the reward video flow on top. EnableImpl binds what DisableImpl removes,
 * so the two have to stay matched. TryWatchVideo raises m_wantedToWatch, locks input and shows the
 * spinner, then either calls HandleVideoAdReady itself or asks the mediator, whose ready and
 * failed events arrive at the handlers wired in BindMediator. Those two handlers do nothing until
 * the flag is set. Separately, LateUpdate keeps the scene's event system off while a popup is
 * active.
 */
#include "ui/UIMenuBase.h"

#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KitManager.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqWorldInfo.h"
#include "platform/TqAnalytics.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "ui/AchievementQueueEvent.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/UISoundController.h"
#include "ui/UIWidget.h"

ENGINE_REGISTER_CLASS(UIMenuBase);

using Tq_SnowboardGame::LegacyInput::TqInput_Old;

const engine::ClassInfo& UIMenuBase::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UIMenuBase, UIController>("UIMenuBase")
                                              .NonSerialized("m_wantedToWatch", &UIMenuBase::m_wantedToWatch)
                                              .Method("TryWatchVideo", &UIMenuBase::TryWatchVideo)
                                              .Method("HandleVideoAdReady", &UIMenuBase::HandleVideoAdReady)
                                              .Method("HandleVideoAdFailed", &UIMenuBase::HandleVideoAdFailed)
                                              .Build();
    return info;
}

void UIMenuBase::Awake()
{
    // The controls are part of the scene; no layout is loaded.
    templateName.clear();
    UIController::Awake();
}

engine::Routine UIMenuBase::LoadLevelByName(std::string levelName, bool hasBackground)
{
    return SwitchRoutine(std::move(levelName), hasBackground, isLoading);
}

void UIMenuBase::EnableImpl()
{
    // With no input singleton the tokens keep their previous value, and DisableImpl uses the
    // navigation token to tell whether there is anything to unbind.
    if (TqInput_Old::Existing() != nullptr)
    {
        m_navToken = TqInput_Old::BindNavigateEvent(
            [this](Navigation aDirection, InputEvent& aEvent) { OnChangeNavigation(aDirection, aEvent); }, this);
        m_okToken = TqInput_Old::BindOkEvent([this](InputEvent& aEvent) { OnItemSelect(aEvent); }, this);
        m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
        // Cancel on the pad and the device's back button share one handler, but each needs its own
        // token to be unbound.
        m_backToken = TqInput_Old::BindDeviceBackEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    }
    PopUpController::onPopupOpen.Add(this, &UIMenuBase::OnPopupOpen);
    PopUpController::onPopupDone.Add(this, &UIMenuBase::OnPopupDone);
    AchievementQueueEvent::OnComplete.Add(this, &UIMenuBase::AchievementUnlocked);
    BindMediator(true);
}

void UIMenuBase::DisableImpl()
{
    // The four tokens are bound together, so the navigation token speaks for them all. While the
    // application quits, the input singleton is left alone.
    if (!Tq_GameplayFramework::TqWorldInfo::ApplicationQuitting() && m_navToken.value != 0)
    {
        TqInput_Old::UnbindNavigateEvent(m_navToken);
        TqInput_Old::UnbindOkEvent(m_okToken);
        TqInput_Old::UnbindCancelEvent(m_cancelToken);
        TqInput_Old::UnbindDeviceBackEvent(m_backToken);
        // Cleared so that a second disable does not unbind the same tokens again.
        m_navToken = m_okToken = m_cancelToken = m_backToken = {};
    }
    // Outside the token check, since these listeners are added even when there is no input
    // singleton.
    PopUpController::onPopupOpen.Remove(this, &UIMenuBase::OnPopupOpen);
    PopUpController::onPopupDone.Remove(this, &UIMenuBase::OnPopupDone);
    AchievementQueueEvent::OnComplete.Remove(this, &UIMenuBase::AchievementUnlocked);
    BindMediator(false);
    // Closes a spinner that a video request may have left open when the screen goes away.
    MenuServices::SetSpinner(false, 0.0f);
}

// Adds or removes the same list of handlers depending on aBind, so a new event needs one line here
// to be both bound and unbound.
void UIMenuBase::BindMediator(bool aBind)
{
    TqMediationController* mediator = TqMediationController::Instance();
    if (mediator == nullptr)
    {
        return;
    }
    const auto wire = [this, aBind](engine::Event<>& aEvent, void (UIMenuBase::*aHandler)()) {
        if (aBind)
        {
            aEvent.Add(this, aHandler);
        }
        else
        {
            aEvent.Remove(this, aHandler);
        }
    };
    wire(mediator->videoAdReadyEevent, &UIMenuBase::HandleVideoAdReady);
    wire(mediator->videoAdRequestFailedEevent, &UIMenuBase::HandleVideoAdFailed);
    wire(mediator->offerRequestFailedEevent, &UIMenuBase::HandleOfferWallFailed);
    wire(mediator->offerRequestFinishedEevent, &UIMenuBase::HandleOfferWallFinished);
    wire(mediator->videoAdRequestCancelledEvent, &UIMenuBase::MediationController_videoAdRequestCancelledEvent);
    // The cast names the no-argument member type that the helper takes. CheckPendingReward is
    // virtual, so a derived screen's override is the one that runs.
    wire(mediator->pendingRewardReceivedEvent, static_cast<void (UIMenuBase::*)()>(&UIMenuBase::CheckPendingReward));
}

void UIMenuBase::LateUpdate()
{
    // The lookup is kept between frames and repeated only while the reference is empty.
    if (!m_eventSystem)
    {
        m_eventSystem = engine::FindObjectOfType<engine::EventSystem>();
    }
    engine::EventSystem* events = m_eventSystem.Get();
    if (events == nullptr)
    {
        return;
    }
    const bool covered = HasSpriteUIOverlay();
    // Equal values mean the state is wrong: covered and still enabled, or uncovered and still
    // disabled. Otherwise nothing is written.
    if (covered == events->IsEnabled())
    {
        events->SetEnabled(!covered);
    }
}

SnowboardPlayerProfile* UIMenuBase::currentProfile() const
{
    return UIWidget::CurrentPlayerProfile();
}

bool UIMenuBase::HasSpriteUIOverlay()
{
    const PopUpController* popup = PopUpController::Existing();
    return popup != nullptr && popup->IsPopupActive();
}

void UIMenuBase::PlaySound(UISound aSound)
{
    if (UISoundController* sounds = UISoundController::Existing())
    {
        sounds->PlaySoundById(static_cast<int>(aSound));
    }
}

void UIMenuBase::ShowBannerAd()
{
    TqMediationController* mediator = TqMediationController::Instance();
    if (mediator != nullptr && AreAdsAvailable())
    {
        mediator->ShowBannerAd();
    }
}

void UIMenuBase::CloseBannerAd()
{
    TqMediationController* mediator = TqMediationController::Instance();
    if (mediator != nullptr && AreAdsAvailable())
    {
        mediator->CloseBannerAd();
    }
}

void UIMenuBase::TryWatchVideo()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    if (TqAnalytics* analytics = plugins != nullptr ? plugins->m_analytics.Get() : nullptr)
    {
        // Logged before the mediator is checked, so the event counts attempts to watch and not
        // videos shown.
        analytics->LogEventWithParameters(GET_EXP_EVENT, {{"GetExpBy", "WatchVideo"}});
    }
    TqMediationController* mediator = TqMediationController::Instance();
    if (mediator == nullptr)
    {
        return;
    }
    if (SnowboardConst::GAME_UI == UIType::UIIphone || SnowboardConst::GAME_UI == UIType::UIRetina)
    {
        mediator->LockAutoUpdate();
    }
    // Has to be set before the loaded check below, because HandleVideoAdReady returns at once
    // without it.
    m_wantedToWatch = true;
    engine::KitManager::Instance().LockInput();
    MenuServices::SetSpinner(true, SPINNER_AUTO_CLOSE_SECONDS);
    // A delayed call by name, scheduled before the request so that it does not depend on the
    // mediator answering.
    Invoke("ClearVideoInputLock", VIDEO_INPUT_LOCK_SECONDS);
    if (mediator->IsVideoAdLoaded(VIDEO_PLACEMENT))
    {
        // A video that is already loaded takes the same path as the ready event, only directly;
        // otherwise that event continues the flow later.
        HandleVideoAdReady();
    }
    else
    {
        mediator->RequestVideoAd(VIDEO_PLACEMENT);
    }
}

void UIMenuBase::HandleVideoAdReady()
{
    TqMediationController* mediator = TqMediationController::Instance();
    // The mediator's ready event can arrive when this screen has not asked for a video, and must
    // not start one then.
    if (!m_wantedToWatch || mediator == nullptr)
    {
        return;
    }
    if (UISoundController* sounds = UISoundController::Existing())
    {
        sounds->StopUIMusic(false);
    }
    MenuServices::SetSpinner(false, 0.0f);
    mediator->ShowVideoAd(VIDEO_PLACEMENT);
}

void UIMenuBase::HandleVideoAdFailed()
{
    if (!m_wantedToWatch)
    {
        return;
    }
    // Undoes the input lock taken in TryWatchVideo without waiting for the delayed call.
    if (engine::KitManager::Exists())
    {
        engine::KitManager::Instance().UnlockInput();
    }
    if (UISoundController* sounds = UISoundController::Existing())
    {
        // HandleVideoAdReady may have stopped the music before the failure came in.
        sounds->PlayUIMusic(false);
    }
    MenuServices::SetSpinner(false, 0.0f);
    ShowBannerAd();
    engine::Localization& texts = engine::Localization::Instance();
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(texts.Get("reward_video_player_novideo"),
                                  texts.Get("reward_popup_sessionresults_title"), nullptr, std::nullopt, false);
    }
}
