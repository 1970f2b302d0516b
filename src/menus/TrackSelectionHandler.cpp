/*
 * Runs the track selection screen: it shows one track of the current game mode at a time, lets the
 * player browse by arrow or swipe, and then starts a run or sells the locked track. The profile's
 * current track is the state that ties it together: browsing stores it, and painting, buying and
 * starting read it back through ShownLevel. Start must find the layout objects before anything
 * binds or paints them. Rewards and achievements add points to the profile at once, while the
 * header only plays the change out over the following updates. EnableImpl and DisableImpl hold the
 * matching event subscriptions.
 */
#include "menus/TrackSelectionHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Easing.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitWidget.h"
#include "engine/ui/Tween.h"

#include "content/SnowboardBoardDefinition.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/GameUtil.h"
#include "framework/TqAchievement.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "hud/TutorialHandler.h"
#include "platform/PluginDatabase.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqAnalytics.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "rules/SnowboardAchievementController.h"
#include "ui/LoadingScreenHandler.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/UIOverscan.h"
#include "ui/UISound.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_CLASS(TrackSelectionHandler);

using Tq_GameplayFramework::TqWorldInfo;
using TqPlugin::TqGameNetwork;

namespace
{

constexpr engine::Vector3 ARROW_SCALE{2.5f, 2.0f, 1.0f};
constexpr engine::Vector3 UNLOCK_SCALE{2.5f, 2.0f, 1.0f};
constexpr engine::Vector3 BUY_POINTS_SCALE{2.0f, 2.0f, 1.0f};
constexpr int VIDEO_INDEX = 0;
constexpr const char* SWIPE_LISTENER = "OnInputChange";
constexpr int DOUBLE_TAP = 2;
constexpr float LOCK_PAD_TOUCH_SCALE = 2.0f;
constexpr float BUSY_AUTO_CLOSE = 10.0f;

void ShowBusy(bool aShown)
{
    MenuServices::SetSpinner(aShown, BUSY_AUTO_CLOSE);
}

std::string Text(const std::string& aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

// Null when there is no world, no main player, or a saved profile of another type, which the
// dynamic_cast turns into null. Start keeps the result in currentProfile, so its users test that
// pointer.
SnowboardPlayerProfile* MainProfile()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

TqGameNetwork* GameNetwork()
{
    const TqPlugin::TqPlugins* registry = TqPlugin::TqPlugins::Instance();
    return registry != nullptr ? registry->GameNetwork() : nullptr;
}

void Play(UISound aSound, UIController& aScreen)
{
    aScreen.PlaySoundById(static_cast<int>(aSound));
}

// The run's start as analytics hears it: the track with the rider, outfit and board.
void LogRunStart(const SnowboardLevelDefinition& aLevel, SnowboardPlayerProfile& aProfile)
{
    const TqPlugin::TqPlugins* registry = TqPlugin::TqPlugins::Instance();
    TqPlugin::TqAnalytics* analytics = registry != nullptr ? registry->Analytics() : nullptr;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    // Both services are needed before any event is built; without them the run still starts, just
    // unlogged.
    if (analytics == nullptr || database == nullptr)
    {
        return;
    }
    const SnowboardCharacterDefinition* rider = database->GetCharacterDefinition(aProfile.GetCurrentCharacterID());
    const SnowboardBoardDefinition* board = database->GetBoardDefinition(aProfile.GetCurrentBoardID());
    const std::string riderName = rider != nullptr ? rider->LocalyticName() : std::string();
    const std::string boardName = board != nullptr ? board->LocalyticName() : std::string();
    std::string outfitName;
    if (rider != nullptr)
    {
        // The cast to an unsigned type lets one comparison cover both ends: an index of -1 would
        // become a huge number and fail the size test, leaving the outfit name empty.
        const auto outfit =
            static_cast<std::size_t>(aProfile.GetCharacterProgress(aProfile.GetCurrentCharacterID()).outfitIndex);
        if (outfit < rider->Outfits().size())
        {
            outfitName = rider->Outfits()[outfit].LocalyticName();
        }
    }
    // A rider, board or outfit that was not found is sent as an empty name rather than dropping
    // the event. The same map serves both the per-track event and the one for all tracks.
    const std::map<std::string, std::string> used = {
        {"CharacterUsed", riderName}, {"OutfitUsed", outfitName}, {"BoardUsed", boardName}};
    analytics->LogEventWithParameters("Tracks_UserSelections_" + aLevel.LocalyticName(), used);
    analytics->LogEventWithParameters("Tracks_UserSelections_AllTracks", used);
    analytics->LogEventWithParameters("Tracks_FavouriteTrack", {{"FavouriteTrack", aLevel.LocalyticName()}});
    analytics->LogEventWithParameters("CharacterSelection_FavoriteRiders", {{"FavoriteRiders", riderName}});
    analytics->LogEventWithParameters("CharacterSelection_FavoriteBoards", {{"FavoriteBoards", boardName}});
    analytics->LogEventWithParameters("CharacterSelection_FavoriteOutfits", {{"FavoriteOutfits", outfitName}});
    analytics->LogEventWithParameters("MainMenu_FavoriteGameMode",
                                      {{"FavoriteGameMode", engine::EnumName(SnowboardConst::GAME_MODE)}});
}

// Picks the entry of the helper's lastTrackIds in which OnBuyPts remembers the track. Modes
// without a case of their own, Tutorial among them, share slot 0, so the array needs at least four
// entries.
int ModeSlot()
{
    switch (SnowboardConst::GAME_MODE)
    {
        case eSnowboardGameMode::BigAir:
            return 1;
        case eSnowboardGameMode::Halfpipe:
            return 2;
        case eSnowboardGameMode::Boardercross:
            return 3;
        default:
            return 0;
    }
}

} // namespace

// Many of these strings are repeated further down as the names handed to Invoke, to the button
// setup and to the popups. Keep both spellings in step when a method is renamed.
const engine::ClassInfo& TrackSelectionHandler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TrackSelectionHandler, UIController>("TrackSelectionHandler")
            .Field("xOffSet", &TrackSelectionHandler::xOffSet)
            .Field("simulationTime", &TrackSelectionHandler::simulationTime)
            .Method("NextLevel", &TrackSelectionHandler::NextLevel)
            .Method("PrevLevel", &TrackSelectionHandler::PrevLevel)
            .Method("OnContinue", &TrackSelectionHandler::OnContinue)
            .Method("CheckTrackSelectPopup", &TrackSelectionHandler::CheckTrackSelectPopup)
            .Method("OnTutorialYes", &TrackSelectionHandler::OnTutorialYes)
            .Method("OnTutorialNo", &TrackSelectionHandler::OnTutorialNo)
            .Method("OnHighScore", &TrackSelectionHandler::OnHighScore)
            .Method("OnGameCenter", &TrackSelectionHandler::OnGameCenter)
            .Method("OnHowUnlock", &TrackSelectionHandler::OnHowUnlock)
            .Method("OnBack", &TrackSelectionHandler::OnBack)
            .Method("OnAchievementLeftArrow", &TrackSelectionHandler::OnAchievementLeftArrow)
            .Method("OnAchievementRightArrow", &TrackSelectionHandler::OnAchievementRightArrow)
            .Method("HideCashGain", &TrackSelectionHandler::HideCashGain)
            .Method("ConfigProfile", &TrackSelectionHandler::ConfigProfile)
            .Method("OnPurchase", &TrackSelectionHandler::OnPurchase)
            .Method("OnPurchaseConfirm", &TrackSelectionHandler::OnPurchaseConfirm)
            .Method("HidePTSDeduction", &TrackSelectionHandler::HidePTSDeduction)
            .Method("OnBuyPts", &TrackSelectionHandler::OnBuyPts)
            .Method("OnGoToShopYes", &TrackSelectionHandler::OnGoToShopYes)
            .Method("OnGoToShopNo", &TrackSelectionHandler::OnGoToShopNo)
            .Method("OnWatchVideo", &TrackSelectionHandler::OnWatchVideo)
            .Method("ClearVideoInputLock", &TrackSelectionHandler::ClearVideoInputLock)
            .Build();
    return info;
}

// Orders count from zero and wrap: with 5 tracks, order 3 gives 4 and order 4 gives 0. A count of
// zero also gives 0.
int TrackSelectionHandler::NextIndex(int aOrder, int aCount)
{
    return aOrder + 1 >= aCount ? 0 : aOrder + 1;
}

// The backward wrap: with 5 tracks, order 0 gives 4. The max keeps an empty mode at 0, where the
// plain subtraction would give -1.
int TrackSelectionHandler::PreviousIndex(int aOrder, int aCount)
{
    return aOrder - 1 < 0 ? std::max(0, aCount - 1) : aOrder - 1;
}

// Division rounded up in whole numbers: one objective up to ROWS_PER_PAGE objectives make one
// page, and one more than that makes two. Zero or fewer give no page at all.
int TrackSelectionHandler::PageCount(int aObjectiveCount)
{
    return aObjectiveCount <= 0 ? 0 : (aObjectiveCount - 1) / ROWS_PER_PAGE + 1;
}

// Only the scene to load gets the low-resolution suffix. OnContinue gives the loading screen the
// plain scene name, so the two strings can differ.
std::string TrackSelectionHandler::RunScene(const SnowboardLevelDefinition& aLevel)
{
    return aLevel.SceneName() +
           (Tq_GameplayFramework::TqQualitySettings::UseLowResScene() ? LOW_RES_SUFFIX : std::string());
}

void TrackSelectionHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    templateName = LAYOUT_PREFIX;
    UIController::Awake();
    SnowboardConst::GAME_TYPE = eGameType::Singleplayer;
    // Drops what an earlier session left in the world, so the screen begins as single player with
    // no game pending. OnContinue and OnTutorialYes set a new pending game when the player picks
    // one.
    if (TqWorldInfo* world = TqWorldInfo::Instance())
    {
        world->ClearNetworkInterface();
        world->SetPendingGame(std::nullopt);
        world->RemoveRemotePlayers();
    }
}

// A null parent gives a null result, which lets callers chain lookups on parts of the layout that
// may be absent. SetText and ShowObject accept that null as well and do nothing.
engine::SceneObject* TrackSelectionHandler::FindUnder(engine::SceneObject* aParent, const std::string& aName,
                                                      bool aIncludeInactive) const
{
    return aParent != nullptr ? Utils::FindChildByName(aParent, aName, aIncludeInactive) : nullptr;
}

engine::SceneObject* TrackSelectionHandler::Find(const std::string& aName, bool aIncludeInactive) const
{
    return FindUnder(templateGO.Get(), aName, aIncludeInactive);
}

void TrackSelectionHandler::SetText(engine::SceneObject* aObject, const std::string& aText) const
{
    if (aObject != nullptr)
    {
        if (auto* label = aObject->GetComponent<engine::KitText>())
        {
            label->SetText(aText);
        }
    }
}

void TrackSelectionHandler::ShowObject(engine::SceneObject* aObject, bool aShown) const
{
    if (aObject != nullptr)
    {
        aObject->SetActive(aShown);
    }
}

void TrackSelectionHandler::AdaptElementsForTV()
{
    using Tq_GameplayFramework::Support::eOverscanAxis;
    MoveInsideOverscan("BUTTONS/BTN_LEFT_ARROW", eOverscanAxis::X);
    MoveGroupInsideOverscan(
        {"BUTTONS/BTN_GAME_CENTER", "BUTTONS/BTN_HIGH_SCORE_GOOGLE", "BUTTONS/BTN_GAME_CENTER_AMAZON"},
        {"BUTTONS/BTN_GAME_CENTER"}, eOverscanAxis::XY);
    AdaptTitleForTV();
    AdaptBottomBarForTV();
}

void TrackSelectionHandler::Start()
{
    UIController::Start();
    currentProfile = MainProfile();
    TrackSelectionHandlerHelper& helper = SnowboardMenuHelper::Instance().trackSelectionHandlerHelper;
    if (currentProfile != nullptr)
    {
        SnowboardConst::NextLevelUnlock(*currentProfile, SnowboardConst::GAME_MODE);
        if (helper.SESSION_HAS_NEW_TRACK)
        {
            // The flag is cleared as it is used, so a fresh unlock becomes the current track once
            // and does not override the player's own choice on later visits.
            helper.SESSION_HAS_NEW_TRACK = false;
            currentProfile->SetCurrentTrack(helper.NEW_UNLOCKED_TRACK());
        }
    }
    m_profileInfo = Find("PROFILE_INFO");
    m_buttons = Find("BUTTONS");
    m_locations = Find("LOCATIONS");
    m_uiCompo = Find("UI_COMPO");
    // Inactive objects are included because SetLevelViewType keeps one of these two panels hidden
    // at any time, and both handles are needed to switch between them.
    m_unlocked = FindUnder(m_uiCompo.Get(), "UNLOCKED", true);
    m_locked = FindUnder(m_uiCompo.Get(), "LOCKED", true);
    // This comes before SlidePanelIn, which takes whatever position the panels have at that moment
    // as their resting place.
    if (UIOverscan::DeviceHasOverscan())
    {
        AdaptElementsForTV();
    }
    ConfigProfile();
    BindButtons();
    RegisterNavigation();
    SlidePanelIn();
    // ShowLevel paints through the handles found above and gives the swipe listener to the track's
    // marker, so it cannot move ahead of those lookups.
    if (currentProfile != nullptr)
    {
        if (const SnowboardLevelDefinition* level = currentProfile->GetCurrentLevelDefinition())
        {
            ShowLevel(level->ID());
        }
    }
    CheckAchievementUnlock();
    Tq_GameplayFramework::TqQualitySettings::ResetQualityBias();
    SnowboardMenuHelper::Instance().sessionResultHandlerHelper.didUploadSessionVideo = false;
    // The tutorial tip is queued ahead of the pending reward, and NextPopup sets the queue going.
    // A queued step that has nothing to show must call NextPopup itself, as CheckTrackSelectPopup
    // does, or the steps behind it would wait.
    EnqueuePopup([this] { CheckTrackSelectPopup(); });
    EnqueuePopup([this] { CheckPendingReward(); });
    NextPopup();
}

void TrackSelectionHandler::SlidePanelIn()
{
    const auto slide = [this](engine::SceneObject* aObject, bool aVertical, engine::EaseType aEase) {
        if (aObject == nullptr)
        {
            return;
        }
        engine::Transform& transform = aObject->GetTransform();
        // The layout position is the end of the movement, and one coordinate is replaced by
        // xOffSet, not added to it. With a home of (10, 40) and an offset of 500, a vertical slide
        // starts at (10, 500) and a horizontal one at (500, 40).
        const engine::Vector3 home = transform.GetLocalPosition();
        engine::Vector3 start = home;
        (aVertical ? start.y : start.x) = xOffSet;
        transform.SetLocalPosition(start);
        engine::Tween::MoveTo(*aObject, home, simulationTime, aEase);
    };
    slide(m_locations.Get(), true, engine::EaseType::Spring);
    slide(m_uiCompo.Get(), false, engine::EaseType::Linear);
}

void TrackSelectionHandler::BindButtons()
{
    engine::SceneObject* buttons = m_buttons.Get();
    Utils::QuickButtonSetup(buttons, "BTN_BACK", this, "OnBack", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE, false);
    Utils::QuickButtonSetup(buttons, "BTN_CONTINUE", this, "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE,
                            false);
    Utils::QuickButtonSetup(buttons, "BTN_HIGH_SCORE_GOOGLE", this, "OnHighScore", false);
    Utils::QuickButtonSetup(buttons, "BTN_GAME_CENTER", this, "OnGameCenter", false);
    Utils::QuickButtonSetup(buttons, "BTN_LEFT_ARROW", this, "PrevLevel", ARROW_SCALE, false);
    Utils::QuickButtonSetup(buttons, "BTN_RIGHT_ARROW", this, "NextLevel", ARROW_SCALE, false);
    // The objective arrows carry the same names as the track arrows above; only the parent passed
    // in tells them apart.
    Utils::QuickButtonSetup(m_unlocked.Get(), "BTN_LEFT_ARROW", this, "OnAchievementLeftArrow", ARROW_SCALE, true);
    Utils::QuickButtonSetup(m_unlocked.Get(), "BTN_RIGHT_ARROW", this, "OnAchievementRightArrow", ARROW_SCALE, true);
    // These buttons are hidden on every start of the screen; the lookup includes inactive objects,
    // so one that is already hidden is no problem.
    for (const char* hidden : {"BTN_HIGH_SCORE", "BTN_GAME_CENTER_AMAZON", "BTN_OFFER"})
    {
        ShowObject(FindUnder(buttons, hidden, true), false);
    }
    Utils::QuickButtonSetup(buttons, "BTN_PURCHASE", this, "OnPurchase", SnowboardConst::PURCHASE_BUTTON_SCALE, true);
    // This button and BTN_PURCHASE lead to the same OnPurchase, so both ways of buying share its
    // checks.
    Utils::QuickButtonSetup(m_locked.Get(), "BTN_UNLOCK", this, "OnPurchase", UNLOCK_SCALE, true);
    Utils::QuickButtonSetup(buttons, "BTN_BUY_PTS", this, "OnBuyPts", BUY_POINTS_SCALE, true);
}

void TrackSelectionHandler::RegisterNavigation()
{
    engine::SceneObject* buttons = m_buttons.Get();
    auto button = [&](const char* aName) { return FindUnder(buttons, aName, true); };
    engine::SceneObject* cont = button("BTN_CONTINUE");
    engine::SceneObject* purchase = button("BTN_PURCHASE");
    engine::SceneObject* buyPts = button("BTN_BUY_PTS");
    engine::SceneObject* back = button("BTN_BACK");
    engine::SceneObject* trackLeft = button("BTN_LEFT_ARROW");
    engine::SceneObject* trackRight = button("BTN_RIGHT_ARROW");
    engine::SceneObject* highScore = button("BTN_HIGH_SCORE_GOOGLE");
    engine::SceneObject* gameCenter = button("BTN_GAME_CENTER");
    engine::SceneObject* offer = button("BTN_OFFER");
    // Hidden controls are looked up too, because browsing to another track can swap the locked and
    // unlocked views after this registration has been done.
    engine::SceneObject* unlock = FindUnder(m_locked.Get(), "BTN_UNLOCK", true);
    engine::SceneObject* objLeft = FindUnder(m_unlocked.Get(), "BTN_LEFT_ARROW", true);
    engine::SceneObject* objRight = FindUnder(m_unlocked.Get(), "BTN_RIGHT_ARROW", true);
    const auto hl = NavigationAction::HighLightItem;
    // The neighbour lists name controls of both views, though only one view is shown at a time.
    // Here, for instance, the objective arrows belong to the unlocked panel and unlock to the
    // locked one.
    AddNavButton(cont, {buyPts, back}, {}, {objRight, objLeft, unlock, trackRight}, {}, "OnContinue", hl, hl);
    AddNavButton(purchase, {buyPts, back}, {}, {unlock, trackRight}, {}, "OnPurchase", hl, hl);
    AddNavButton(buyPts, {back}, {cont, purchase}, {objRight, objLeft, unlock, trackRight}, {}, "OnBuyPts", hl, hl);
    AddNavButton(back, {}, {buyPts, purchase, cont}, {offer, trackLeft}, {}, "OnBack", hl, hl);
    AddNavButton(trackLeft, {}, {trackRight}, {highScore, gameCenter}, {offer, back}, "PrevLevel", hl, hl);
    AddNavButton(trackRight, {trackLeft}, {unlock, objLeft, objRight}, {highScore, gameCenter},
                 {objLeft, offer, buyPts, purchase, cont}, "NextLevel", hl, hl);
    AddNavButton(highScore, {}, {gameCenter}, {}, {unlock, objLeft, objRight, buyPts, cont, purchase}, "OnHighScore",
                 hl, hl);
    AddNavButton(gameCenter, {highScore}, {}, {}, {unlock, objLeft, objRight, buyPts, cont, purchase}, "OnGameCenter",
                 hl, hl);
    AddNavButton(offer, {back}, {objLeft, objRight, buyPts}, {trackLeft}, {back}, "OnMoreExp", hl, hl);
    AddNavButton(unlock, {trackRight}, {}, {highScore, gameCenter}, {buyPts, purchase, cont}, "OnPurchase", hl, hl);
    AddNavButton(objLeft, {offer, trackRight}, {objRight}, {trackRight}, {buyPts, purchase, cont},
                 "OnAchievementLeftArrow", hl, hl);
    AddNavButton(objRight, {objLeft, offer, trackRight}, {}, {highScore, gameCenter}, {purchase, cont},
                 "OnAchievementRightArrow", hl, hl);
}

void TrackSelectionHandler::EnableImpl()
{
    BindMenuNavigation();
    // The returned tokens are the handles DisableImpl needs to remove these listeners, so a new
    // subscription here needs its own removal there. The callbacks capture this and must not
    // outlive the screen.
    m_achievementToken = SnowboardAchievementController::OnAchievementQueueComplete.Add(
        [this](int aExp) { AchievementUnlocked(aExp); }, this);
    m_loggedInToken = TqGameNetwork::OnLoggedInEvent.Add([this] { playerAuthenticated(); }, this);
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    // One handler serves both the cancel input and the device's back button; OnControllerBack
    // decides whether the event counts.
    auto back = [this](InputEvent& aEvent) { OnControllerBack(aEvent); };
    m_cancelToken = TqInput_Old::BindCancelEvent(back, this);
    m_deviceBackToken = TqInput_Old::BindDeviceBackEvent(back, this);
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        m_videoReadyToken = mediator->videoAdReadyEevent.Add([this] { HandleVideoAdReady(); }, this);
        m_videoFailedToken = mediator->videoAdRequestFailedEevent.Add([this] { HandleVideoAdFailed(); }, this);
        m_videoCancelledToken = mediator->videoAdRequestCancelledEvent.Add(
            [this] { MediationController_videoAdRequestCancelledEvent(); }, this);
        // This listener is identified by object and member function instead of a token, so
        // DisableImpl has to pass the same cast and the same member to remove it.
        mediator->pendingRewardReceivedEvent.Add(static_cast<UIController*>(this), &UIController::CheckPendingReward);
    }
    BindPopupHighlight();
    // The how-to-play pages park and bring back the highlight as a popup does.
    TutorialHandler::onTutorialOpen.Add(static_cast<UIController*>(this), &UIController::OnPopupOpen);
    TutorialHandler::onTutorialDone.Add(static_cast<UIController*>(this), &UIController::OnPopupDone);
}

void TrackSelectionHandler::OnChangeNavigation(Navigation direction, InputEvent& evt)
{
    // Navigation input is dropped while the application lacks focus, so the highlight cannot
    // wander unseen. OnItemSelect and OnControllerBack apply the same test.
    if (IsApplicationFocused())
    {
        UIController::OnChangeNavigation(direction, evt);
    }
}

void TrackSelectionHandler::OnItemSelect(InputEvent& evt)
{
    if (IsApplicationFocused())
    {
        UIController::OnItemSelect(evt);
    }
}

void TrackSelectionHandler::OnControllerBack(InputEvent& evt)
{
    // An event already marked dirty is ignored, so it does not also leave the screen.
    if (!evt.isDirty && IsApplicationFocused())
    {
        OnBack();
    }
}

void TrackSelectionHandler::DisableImpl()
{
    // While the application is quitting, only the input and menu navigation unbinding is skipped;
    // the removals below still run.
    if (!TqWorldInfo::ApplicationQuitting())
    {
        UnbindMenuNavigation();
        Tq_SnowboardGame::LegacyInput::TqInput_Old::UnbindCancelEvent(m_cancelToken);
        Tq_SnowboardGame::LegacyInput::TqInput_Old::UnbindDeviceBackEvent(m_deviceBackToken);
    }
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        mediator->videoAdReadyEevent.Remove(m_videoReadyToken);
        mediator->videoAdRequestFailedEevent.Remove(m_videoFailedToken);
        mediator->videoAdRequestCancelledEvent.Remove(m_videoCancelledToken);
        mediator->pendingRewardReceivedEvent.Remove(static_cast<UIController*>(this),
                                                    &UIController::CheckPendingReward);
    }
    // Leaving in the middle of a video request would otherwise keep the spinner up over the next
    // screen until its auto-close.
    ShowBusy(false);
    UnbindPopupHighlight();
    TutorialHandler::onTutorialOpen.Remove(static_cast<UIController*>(this), &UIController::OnPopupOpen);
    TutorialHandler::onTutorialDone.Remove(static_cast<UIController*>(this), &UIController::OnPopupDone);
    SnowboardAchievementController::OnAchievementQueueComplete.Remove(m_achievementToken);
    TqGameNetwork::OnLoggedInEvent.Remove(m_loggedInToken);
}

// Returns the profile's current track, which is also the one on screen because ShowOrder stores it
// before painting. Locked tracks become current this way too, so callers that need a playable one
// must check the lock themselves.
const SnowboardLevelDefinition* TrackSelectionHandler::ShownLevel() const
{
    return currentProfile != nullptr ? currentProfile->GetCurrentLevelDefinition() : nullptr;
}

// Paints the given track. The track should already be the profile's current one, since the helpers
// called below read ShownLevel and not the id. Start, ShowOrder and OnPurchaseConfirm all keep to
// this. An unknown id or a missing profile leaves the screen as it was, with a warning in the log.
void TrackSelectionHandler::ShowLevel(const std::string& aTrackId)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* level = database != nullptr ? database->GetLevelDefinition(aTrackId) : nullptr;
    if (level == nullptr || currentProfile == nullptr)
    {
        engine::Log::Warning("TrackSelectionHandler: no track \"" + aTrackId + "\"", this);
        return;
    }
    if (engine::SceneObject* locations = m_locations.Get())
    {
        // Everything under LOCATIONS is hidden first and then only this track's marker is brought
        // back, so there is no need to know which marker was visible before.
        for (engine::KitWidget* widget : locations->GetComponentsInChildren<engine::KitWidget>(true))
        {
            widget->Hide(true);
        }
        if (engine::SceneObject* marker = FindUnder(locations, aTrackId, true))
        {
            for (engine::KitWidget* widget : marker->GetComponentsInChildren<engine::KitWidget>(true))
            {
                widget->Hide(false);
            }
            if (auto* button = marker->GetComponent<engine::KitButton>())
            {
                // Browsing back to a track reaches the same marker again. Removing the listener
                // before adding it keeps a single one, where a second would make one swipe move
                // two tracks.
                button->RemoveInputDelegate(this, SWIPE_LISTENER);
                button->AddInputDelegate(
                    {this, SWIPE_LISTENER, [this](engine::KitPointerEvent& aPointer) { OnInputChange(aPointer); }});
            }
        }
    }
    SetText(FindUnder(m_uiCompo.Get(), "TITLE_TEXT", true), level->Name());
    SetText(FindUnder(m_uiCompo.Get(), "DESC_TEXT", true), level->HowToUnlockDynamic());
    // The page is reset before the view type is set, because the unlocked view fills its objective
    // list from this value. Otherwise a track could open on the page left by the previous one.
    achievementViewPage = 0;
    SetText(FindUnder(m_unlocked.Get(), "ACHIEVEMENTS_COUNT", true), GetAchievementPageText());
    if (level->IsUnlocked(currentProfile))
    {
        SetLevelViewType(eLevelViewType::unlocked);
        currentProfile->SetCurrentTrack(aTrackId);
    }
    else
    {
        SetLevelViewType(eLevelViewType::locked);
    }
}

void TrackSelectionHandler::ShowOrder(int aOrder)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const SnowboardLevelDefinition* level =
        database != nullptr ? database->GetOrderedLevelDefinition(aOrder, SnowboardConst::GAME_MODE) : nullptr;
    // An order with no track in this mode changes nothing, so the shown track stays.
    if (level == nullptr || currentProfile == nullptr)
    {
        return;
    }
    // Storing comes before painting: ShowLevel leads to the price and the objectives being read
    // from ShownLevel, which would still be the previous track if these two lines were swapped.
    currentProfile->SetCurrentTrack(level->ID());
    ShowLevel(level->ID());
}

void TrackSelectionHandler::NextLevel()
{
    Play(UISound::CHANGE_SELECTION_SOUND, *this);
    const SnowboardLevelDefinition* shown = ShownLevel();
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (shown != nullptr && database != nullptr)
    {
        // The order and the count both belong to the current game mode, so browsing past the last
        // track returns to the first of the same mode. A mode with one track shows that track
        // again.
        ShowOrder(NextIndex(shown->Order(), database->GetModeLevelCount(SnowboardConst::GAME_MODE)));
    }
}

void TrackSelectionHandler::PrevLevel()
{
    Play(UISound::CHANGE_SELECTION_SOUND, *this);
    const SnowboardLevelDefinition* shown = ShownLevel();
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (shown != nullptr && database != nullptr)
    {
        ShowOrder(PreviousIndex(shown->Order(), database->GetModeLevelCount(SnowboardConst::GAME_MODE)));
    }
}

void TrackSelectionHandler::OnInputChange(engine::KitPointerEvent& aPointer)
{
    // Both kinds end a touch, and the drag is measured from where it began to where it ended. A
    // plain tap gives a drag near zero, which OnSwipe discards as too short.
    if (aPointer.evt == engine::KitPointerKind::RELEASE || aPointer.evt == engine::KitPointerKind::TAP)
    {
        const engine::Vector2 drag = aPointer.devicePos - aPointer.origPos;
        OnSwipe(drag.x, drag.y);
    }
}

// Runs on every update, because the lock is a picture and not a button. A double tap on it is a
// shortcut to the same purchase as the unlock button.
void TrackSelectionHandler::CheckLockPadDoubleTap()
{
    const std::vector<engine::Touch> touches = engine::Input::Touches();
    if (touches.empty())
    {
        isDoubleTapped = false;
        return;
    }
    // With several fingers down, the last touch in the list decides both the position and whether
    // it was a double tap.
    for (const engine::Touch& touch : touches)
    {
        inputPos = touch.position;
        isDoubleTapped = touch.tapCount == DOUBLE_TAP;
    }
    engine::SceneObject* pad = Find("LOCK_PAD", true);
    const auto* shape = pad != nullptr ? pad->GetComponent<engine::KitWidget>() : nullptr;
    // SetLevelViewType hides the pad on unlocked tracks, so the active test is what stops a double
    // tap there from opening a purchase.
    if (!isDoubleTapped || shape == nullptr || !pad->IsActiveInHierarchy())
    {
        return;
    }
    // The box is asked for at twice the widget's width and height, which leaves room for a finger
    // that lands beside the lock.
    const engine::Rect box =
        GameUtil::CreateRectAroundUIShape(pad->GetTransform().GetPosition(), shape->GetWidth(), shape->GetHeight(),
                                          LOCK_PAD_TOUCH_SCALE, LOCK_PAD_TOUCH_SCALE);
    if (box.Contains(inputPos))
    {
        OnPurchase();
    }
}

void TrackSelectionHandler::OnSwipe(float aDragX, float aDragY)
{
    // The whole drag counts towards the length, but only the sign of its x picks the direction. A
    // drag of (-300, 400) has length 500 and, if that exceeds LONG_SWIPE_DX, goes to the previous
    // track. A length equal to the threshold does nothing, and an x of exactly zero counts as
    // next.
    const float length = std::sqrt(aDragX * aDragX + aDragY * aDragY);
    engine::Log::Info("(" + std::to_string(aDragX) + ", " + std::to_string(aDragY) + ") mag: " + std::to_string(length),
                      this);
    if (length > static_cast<float>(SnowboardConst::LONG_SWIPE_DX))
    {
        if (aDragX >= 0.0f)
        {
            NextLevel();
        }
        else
        {
            PrevLevel();
        }
    }
}

void TrackSelectionHandler::OnContinue()
{
    // Browsing can leave a locked track current, so the lock is tested before anything is logged,
    // counted or loaded.
    if (IsLockedAndShowPopup())
    {
        return;
    }
    const SnowboardLevelDefinition* level = ShownLevel();
    if (level == nullptr || currentProfile == nullptr)
    {
        return;
    }
    LogRunStart(*level, *currentProfile);
    // Counts the runs started until the first bundle is bought; after that the number stays as it
    // is.
    if (!currentProfile->HasPurchasedFirstBundle())
    {
        currentProfile->SetTotalSessionsBeforeIAP(currentProfile->TotalSessionsBeforeIAP() + 1);
    }
    Play(UISound::CONTINUE_SOUND, *this);
    // The pending game is set before the load begins, and it names this scene through the active
    // scene's name instead of a constant.
    TqWorldInfo::Instance()->SetPendingGame(Tq_GameplayFramework::TqGameStartInfo(
        level->GameModeTemplate(), GAME_OVER_SCENE, engine::SceneManager::GetActiveScene().GetName()));
    LoadingScreenHandler::LevelToLoad = level->SceneName();
    StartCoroutine(LoadLevelByName(RunScene(*level), true));
}

void TrackSelectionHandler::CheckTrackSelectPopup()
{
    PopUpController* popup = PopUpController::GetInstance();
    // The tip is shown once per profile. When there is no popup controller the flag stays unset,
    // so the tip can still come on a later visit; either way the queue moves on.
    if (currentProfile == nullptr || currentProfile->GetHasShownTrackSelectionHandlerTip() || popup == nullptr)
    {
        NextPopup();
        return;
    }
    // The flag is set when the popup is requested, not when it is answered, so leaving without an
    // answer also counts as having seen it.
    currentProfile->SetHasShownTrackSelectionHandlerTip(true);
    popup->ShowLargeYesNoPopup(Text("popup_tutorial_start_text"), Text("popup_tutorial_title"), this, "OnTutorialYes",
                               "OnTutorialNo", false, 0);
}

void TrackSelectionHandler::OnTutorialYes()
{
    Utils::LogEventWithParameter("TrackSelection_GoToTutorial", "TrackSelectionGoToTutorial", "Yes");
    Play(UISound::CLICK_SOUND, *this);
    // The mode has to be saved before the next line overwrites it, or the mode chosen before the
    // tutorial would be lost.
    SnowboardConst::PRE_TUTORIAL_GAME_MODE = SnowboardConst::GAME_MODE;
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Tutorial;
    SnowboardConst::GAME_TYPE = eGameType::Singleplayer;
    // Where OnContinue passes the game-over scene and this one, the tutorial passes the main menu
    // in both places.
    TqWorldInfo::Instance()->SetPendingGame(
        Tq_GameplayFramework::TqGameStartInfo(TUTORIAL_TEMPLATE, SnowboardConst::MAIN_MENU, SnowboardConst::MAIN_MENU));
    const bool lowRes = Tq_GameplayFramework::TqQualitySettings::UseLowResScene();
    StartCoroutine(LoadLevelByName(std::string(TUTORIAL_SCENE) + (lowRes ? LOW_RES_SUFFIX : ""), true));
}

void TrackSelectionHandler::OnTutorialNo()
{
    Utils::LogEventWithParameter("TrackSelection_GoToTutorial", "TrackSelectionGoToTutorial", "No");
    // The tutorial popup was a step of the popup queue, so declining it has to start the next
    // step. Accepting needs no such call because it leaves the screen.
    NextPopup();
}

void TrackSelectionHandler::OnHighScore()
{
    Utils::LogEventWithParameter("TrackSelection_ButtonClicked", "TrackSelectionButtonsClicked", "Leaderboard");
    Play(UISound::CLICK_SOUND, *this);
    TqGameNetwork* network = GameNetwork();
    const SnowboardLevelDefinition* level = ShownLevel();
    if (network == nullptr || level == nullptr)
    {
        return;
    }
    if (network->IsAuthenticated())
    {
        network->ShowLeaderboard(level->LeaderboardGCId());
        return;
    }
    // The wish is noted before Login is called, so it is already in place if the login event
    // arrives during the call. playerAuthenticated then finishes what this press began.
    showLeaderboardDialogAfterLogin = true;
    TqGameNetwork::SetGameNetworkLoginState(TqGameNetwork::eGameNetworkLoginState::userLogin);
    network->Login();
}

void TrackSelectionHandler::OnGameCenter()
{
    TqGameNetwork* network = GameNetwork();
    if (network == nullptr)
    {
        return;
    }
    if (network->IsAuthenticated())
    {
        network->ShowAchievements();
        return;
    }
    showAchievementDialogAfterLogin = true;
    TqGameNetwork::SetGameNetworkLoginState(TqGameNetwork::eGameNetworkLoginState::userLogin);
    network->Login();
}

// Completes a leaderboard or achievements press that had to log in first. A login with neither
// flag set opens nothing, and when both are set one event serves the leaderboard alone.
void TrackSelectionHandler::playerAuthenticated()
{
    TqGameNetwork* network = GameNetwork();
    if (network == nullptr || !network->IsAuthenticated())
    {
        return;
    }
    if (showLeaderboardDialogAfterLogin)
    {
        showLeaderboardDialogAfterLogin = false;
        // The track is read now and not at the press, so a player who browsed on during the login
        // gets the leaderboard of the track then shown.
        if (const SnowboardLevelDefinition* level = ShownLevel())
        {
            network->ShowLeaderboard(level->LeaderboardGCId());
        }
    }
    else if (showAchievementDialogAfterLogin)
    {
        showAchievementDialogAfterLogin = false;
        network->ShowAchievements();
    }
}

void TrackSelectionHandler::OnHowUnlock()
{
    Play(UISound::CLICK_SOUND, *this);
    const SnowboardLevelDefinition* level = ShownLevel();
    PopUpController* popup = PopUpController::GetInstance();
    if (level != nullptr && popup != nullptr)
    {
        popup->ShowLargeInfoPopup(level->HowToUnlock(), Text("popup_tips_title"), nullptr, std::nullopt, -1);
    }
}

void TrackSelectionHandler::OnBack()
{
    Play(UISound::BACK_SOUND, *this);
    StartCoroutine(LoadLevelByName(SnowboardConst::CHARA_MOD, true));
}

void TrackSelectionHandler::OnQueueComplete()
{
    // The highlight returns after the last popup only when a controller is in use; touch players
    // get none.
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        FindNextNav();
    }
}

// Changes the label only. The next ConfigProfile writes the name stored in the profile again.
void TrackSelectionHandler::ChangeNameText(std::string nameText)
{
    SetText(FindUnder(m_profileInfo.Get(), "NAME", true),
            engine::TextFormat::Format(Text("profile_name_text"), nameText));
}

int TrackSelectionHandler::GetAchievementPageCount() const
{
    const SnowboardLevelDefinition* level = ShownLevel();
    return PageCount(level != nullptr ? level->GetAchievementCount() : 0);
}

// Despite its name the text holds objectives, not pages: 3 unlocked out of 12 reads "3/12".
std::string TrackSelectionHandler::GetAchievementPageText() const
{
    const SnowboardLevelDefinition* level = ShownLevel();
    if (level == nullptr)
    {
        return "0/0";
    }
    return std::to_string(level->GetAchievementUnlockedCount(currentProfile)) + "/" +
           std::to_string(level->GetAchievementCount());
}

// Refills the objective rows for the current page. It runs when an unlocked track is shown and
// after each press of an objective arrow, once the page number has changed.
void TrackSelectionHandler::UpdateAchievementsList()
{
    const SnowboardLevelDefinition* level = ShownLevel();
    engine::SceneObject* unlocked = m_unlocked.Get();
    if (level == nullptr || unlocked == nullptr)
    {
        return;
    }
    SetText(FindUnder(unlocked, "ACHIEVEMENTS_COUNT", true), GetAchievementPageText());
    engine::SceneObject* left = FindUnder(unlocked, "BTN_LEFT_ARROW", true);
    engine::SceneObject* right = FindUnder(unlocked, "BTN_RIGHT_ARROW", true);
    // The focused arrow is noted before the arrows are shown or hidden, since afterwards the
    // highlight may sit on a control that has gone.
    const engine::SceneObject* focused = currentNav != nullptr ? currentNav->owner.Get() : nullptr;
    const bool wasLeft = focused != nullptr && focused == left;
    const bool wasRight = focused != nullptr && focused == right;
    const int pages = GetAchievementPageCount();
    // The arrows exist only where there is a page to go to: the first page has no left one and the
    // last no right one. With no objectives there are 0 pages, and 0 < -1 is false, so both are
    // hidden.
    ShowObject(left, achievementViewPage > 0);
    ShowObject(right, achievementViewPage < pages - 1);
    if ((wasLeft && left != nullptr && !left->IsActiveSelf()) ||
        (wasRight && right != nullptr && !right->IsActiveSelf()))
    {
        // The highlight moves to the opposite arrow when that one is still visible, so a
        // controller player can page straight back. With a single page neither is, and FindNextNav
        // looks for another control.
        engine::SceneObject* other = wasLeft ? right : left;
        if (other != nullptr && other->IsActiveSelf())
        {
            SetNavBy(other);
        }
        else
        {
            FindNextNav();
        }
    }
    engine::SceneObject* list = FindUnder(unlocked, "LIST", true);
    for (int row = 1; row <= ROWS_PER_PAGE; ++row)
    {
        engine::SceneObject* rowObject = FindUnder(list, std::to_string(row), true);
        if (rowObject == nullptr)
        {
            continue;
        }
        // Rows are named from 1 while objectives count from 0: row 1 of page 0 is objective 0, and
        // row 1 of page 1 is objective ROWS_PER_PAGE.
        const int index = achievementViewPage * ROWS_PER_PAGE + row - 1;
        const std::string description = level->GetAchievementDescription(index);
        // The index is not compared with the objective count; an empty description is what hides
        // the spare rows of a last page that is partly filled.
        rowObject->SetActive(!description.empty());
        if (description.empty())
        {
            continue;
        }
        SetText(FindUnder(rowObject, "TEXT", true), description);
        if (engine::SceneObject* mark = FindUnder(rowObject, "MARK", true))
        {
            mark->SetActive(true);
            if (auto* toggle = mark->GetComponent<engine::KitToggle>())
            {
                toggle->SetToggleState(level->IsAchievementUnlocked(index, currentProfile) ? "ON" : "OFF");
                // The toggle only displays a state, so it is disabled to keep a tap from flipping
                // it.
                toggle->SetControlIsEnabled(false);
            }
        }
    }
}

void TrackSelectionHandler::OnAchievementLeftArrow()
{
    Play(UISound::CLICK_SOUND, *this);
    // The lower bound keeps the page from going negative, which would turn into negative objective
    // indexes in the list.
    achievementViewPage = std::clamp(achievementViewPage - 1, 0, GetAchievementPageCount());
    UpdateAchievementsList();
}

void TrackSelectionHandler::OnAchievementRightArrow()
{
    Play(UISound::CLICK_SOUND, *this);
    achievementViewPage = std::clamp(achievementViewPage + 1, 0, GetAchievementPageCount());
    UpdateAchievementsList();
}

// Unlocking comes first, so that whatever was just earned can be shown. The points follow later
// through OnAchievementQueueComplete, which calls AchievementUnlocked.
void TrackSelectionHandler::CheckAchievementUnlock()
{
    SnowboardAchievementController::UnlockEarned(currentProfile);
    SnowboardAchievementController::ShowNextUnlocked();
}

void TrackSelectionHandler::AchievementUnlocked(int aExpValue)
{
    // The raw value passes through the reward generator first, so the points added and displayed
    // can differ from the value in the event.
    expToAdd = SnowboardEXPGenerator::GetEXPReward(currentProfile, aExpValue);
    AddAchievementEXPToProfile();
}

void TrackSelectionHandler::AddAchievementEXPToProfile()
{
    if (currentProfile != nullptr)
    {
        // The profile receives the full amount here, before any animation. Leaving during the roll
        // therefore loses no points.
        currentProfile->AddEXP(expToAdd);
    }
    UpdateCashGain(expToAdd);
    expToAdd = 0;
}

std::string TrackSelectionHandler::ProfileExpText(std::int64_t aAmount)
{
    return engine::TextFormat::Format(Text("profile_exp_text"), Utils::FormatN0(aAmount));
}

void TrackSelectionHandler::UpdateCashGain(std::int64_t amount)
{
    // This is display only: the caller must have added the amount to the profile already, because
    // StepRoll subtracts it from the stored total to find where the count begins.
    m_cashGainAmount = amount;
    if (engine::SceneObject* line = FindUnder(m_profileInfo.Get(), "EXP", true))
    {
        line->BroadcastMessage("Hide", std::any(false), false);
        SetText(line, "+" + ProfileExpText(amount));
    }
    // A gain that arrives while an earlier one is showing replaces its amount and restarts the
    // display time; without the cancel, the earlier call would start the roll too soon.
    CancelInvoke("HideCashGain");
    Invoke("HideCashGain", CASH_GAIN_SHOW_TIME);
}

void TrackSelectionHandler::HideCashGain()
{
    // The line is not hidden yet. This starts the roll that Update advances, and the line goes
    // away when StepRoll ends in ConfigProfile.
    isCalculatingEXP = true;
    amountToRoll = static_cast<float>(m_cashGainAmount);
}

void TrackSelectionHandler::Update()
{
    CheckLockPadDoubleTap();
    if (isCalculatingEXP)
    {
        StepRoll();
    }
}

void TrackSelectionHandler::StepRoll()
{
    const auto amount = static_cast<float>(m_cashGainAmount);
    // The step is a fixed share of the amount for each call, so the length of the roll follows the
    // number of updates and not the time that passed. If the divisor came to 50, a gain of 100
    // would move by 2 per update.
    rollStep = amount / (SnowboardConst::SESSION_TIME_ROLLING_TIME * FRAMES_PER_ROLL_SECOND);
    amountToRoll -= rollStep;
    currentEXP += rollStep;
    if (amountToRoll > 0.0f)
    {
        const std::int64_t total = currentProfile != nullptr ? currentProfile->profileEXP : 0;
        SetText(FindUnder(m_profileInfo.Get(), "EXP", true),
                "+" + ProfileExpText(static_cast<std::int64_t>(std::lround(amountToRoll))));
        // The stored total already contains the gain, so the gain is taken off and the rolled part
        // put back. With 1100 stored, a gain of 100 and 2 rolled so far, this shows 1002 while the
        // gain line shows 98.
        SetText(FindUnder(m_profileInfo.Get(), "PTS", true),
                ProfileExpText(static_cast<std::int64_t>(std::lround(currentEXP)) + total - m_cashGainAmount));
        Play(UISound::GAIN_EXP, *this);
        return;
    }
    // Clearing the counters matters because the next roll adds to currentEXP from where it stands.
    // ConfigProfile then replaces the rounded figure with the exact stored total.
    isCalculatingEXP = false;
    amountToRoll = 0.0f;
    rollStep = 0.0f;
    currentEXP = 0.0f;
    ConfigProfile();
}

// Puts the header into its resting state: name, stored points and no gain line. Besides Start, it
// ends a roll and runs late after a purchase, so the visible points catch up with the profile
// there.
void TrackSelectionHandler::ConfigProfile()
{
    engine::SceneObject* header = m_profileInfo.Get();
    if (header == nullptr || currentProfile == nullptr)
    {
        return;
    }
    SetText(FindUnder(header, "NAME", true),
            engine::TextFormat::Format(Text("profile_name_text"), currentProfile->GetPlayerName()));
    SetText(FindUnder(header, "PTS", true), ProfileExpText(currentProfile->profileEXP));
    if (engine::SceneObject* line = FindUnder(header, "EXP", true))
    {
        line->BroadcastMessage("Hide", std::any(true), false);
    }
}

void TrackSelectionHandler::UpdateProfileExpInfo(int exp)
{
    UpdateCashGain(exp);
    MenuServices::ShowExperiencePopup(exp);
}

void TrackSelectionHandler::HandleUserReward(int /*reward*/)
{
    // The reward passed in is ignored. The amount is the database's default reward, or zero
    // without a database, put through the reward generator.
    const PluginDatabase* plugins = PluginDatabase::Instance();
    std::int64_t amount = plugins != nullptr ? plugins->DefaultReward() : 0;
    amount = SnowboardEXPGenerator::GetEXPReward(currentProfile, amount);
    engine::Log::Info("Received reward of " + std::to_string(amount), this);
    SnowboardAnalyticsHelper::LogResourceEvent(amount, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "VideoAd");
    if (currentProfile != nullptr)
    {
        currentProfile->AddEXP(amount);
    }
    // The points are added above before this call, as the header's roll expects the profile to
    // include them already.
    UpdateProfileExpInfo(static_cast<int>(amount));
}

// Switches between two sets of controls that are never shown together: objectives and continue for
// a playable track, or price, purchase button and lock pad for a locked one.
void TrackSelectionHandler::SetLevelViewType(eLevelViewType aLevelViewType)
{
    levelViewType = aLevelViewType;
    const bool playable = aLevelViewType == eLevelViewType::unlocked;
    engine::SceneObject* buttons = m_buttons.Get();
    ShowObject(m_unlocked.Get(), playable);
    ShowObject(FindUnder(buttons, "BTN_CONTINUE", true), playable);
    ShowObject(m_locked.Get(), !playable);
    ShowObject(FindUnder(buttons, "BTN_PURCHASE", true), !playable);
    ShowObject(Find("LOCK_PAD", true), !playable);
    engine::SceneObject* cost = FindUnder(m_locked.Get(), "COST_TEXT", true);
    if (playable)
    {
        SetText(cost, "");
        // The list is filled only for playable tracks, after its panel has been made active above.
        UpdateAchievementsList();
        return;
    }
    const SnowboardLevelDefinition* level = ShownLevel();
    const int price = level != nullptr ? level->Price() : 0;
    SetText(cost, Text("char_selection_cost_text") + " " +
                      engine::TextFormat::Format(Text("char_selection_btn_cost_exp"), Utils::FormatN0(price)));
}

bool TrackSelectionHandler::IsLockedAndShowPopup()
{
    const SnowboardLevelDefinition* level = ShownLevel();
    // A missing track counts as not locked, so a caller must still test for one, as OnContinue
    // does.
    if (level == nullptr || level->IsUnlocked(currentProfile))
    {
        return false;
    }
    Play(UISound::LOCKED_SOUND, *this);
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeInfoPopup(Text("popup_locked_info_text"), Text("popup_lock_title"), nullptr, std::nullopt, -1);
    }
    // The answer is true even when there is no popup controller to explain it, so a locked track
    // does not start in either case.
    return true;
}

// The common entry for the purchase button, the unlock button and the double tap on the lock. It
// only asks; the points are taken in OnPurchaseConfirm once the player agrees.
void TrackSelectionHandler::OnPurchase()
{
    Play(UISound::CLICK_SOUND, *this);
    const SnowboardLevelDefinition* level = ShownLevel();
    PopUpController* popup = PopUpController::GetInstance();
    if (level == nullptr || currentProfile == nullptr || popup == nullptr)
    {
        return;
    }
    // Having exactly the price is enough: 500 points against a price of 500 leave 0, which is not
    // below zero. With 499 the player is offered the shop instead.
    if (currentProfile->profileEXP - level->Price() < 0)
    {
        popup->ShowPurchaseMoney(this, "OnGoToShopYes", "OnGoToShopNo", level->Price());
        return;
    }
    using eUnlockType = SnowboardLevelDefinition::eUnlockType;
    // The two purchasable unlock types differ only in their wording and share one confirmation. A
    // track of another type opens no popup here.
    if (level->UnlockType() == eUnlockType::purchased)
    {
        popup->ShowLargeYesNoPopup(Text("text_buy_circuit"), Text("popup_confirm_title"), this, "OnPurchaseConfirm",
                                   std::nullopt, true, level->Price());
    }
    else if (level->UnlockType() == eUnlockType::progress_or_purchased)
    {
        popup->ShowLargeYesNoPopup(Text("text_speed_pass_body"), Text("text_speed_pass"), this, "OnPurchaseConfirm",
                                   std::nullopt, true, level->Price());
    }
}

// Expects OnPurchase to have compared the points with the price, as the amount is taken here
// without a second comparison.
void TrackSelectionHandler::OnPurchaseConfirm()
{
    const SnowboardLevelDefinition* level = ShownLevel();
    if (level == nullptr || currentProfile == nullptr)
    {
        return;
    }
    Play(UISound::PURCHASE_CONFIRM, *this);
    // The price is logged with a minus sign to mark points spent; HandleUserReward logs its gain
    // as a positive amount.
    SnowboardAnalyticsHelper::LogResourceEvent(-level->Price(), SnowboardAnalyticsHelper::eResourceEventItemType::Track,
                                               level->LocalyticName());
    currentProfile->RemoveEXP(level->Price());
    // The purchase must be recorded before ShowLevel runs below, since that asks whether the track
    // is unlocked and would otherwise paint the locked view again.
    currentProfile->AddNewLevelPurchase(level->ID());
    Utils::LogEventWithParameter("TrackSelection_TrackPurchased", "TrackSelectionTrackPurchased",
                                 level->LocalyticName());
    ShowPTSDeduction(level->Price());
    // The points label keeps the old total while the deduction is on show and is refreshed after
    // the same delay.
    Invoke("ConfigProfile", DEDUCTION_SHOW_TIME);
    ShowLevel(level->ID());
    // Buying a track may itself meet an achievement, so the check is repeated here and not left
    // for the next visit.
    CheckAchievementUnlock();
}

void TrackSelectionHandler::ShowPTSDeduction(std::int64_t pts)
{
    if (engine::SceneObject* line = FindUnder(m_profileInfo.Get(), "EXP", true))
    {
        line->BroadcastMessage("Hide", std::any(false), false);
        // The minus goes inside the formatted text, next to the number, while a gain has its plus
        // placed in front of the whole text.
        SetText(line, engine::TextFormat::Format(Text("profile_exp_text"), "-" + Utils::FormatN0(pts)));
    }
    // Restarts the display time, so a second deduction is not cut short by the timer of the first.
    CancelInvoke("HidePTSDeduction");
    Invoke("HidePTSDeduction", DEDUCTION_SHOW_TIME);
}

void TrackSelectionHandler::HidePTSDeduction()
{
    engine::Log::Info("HidePTSDeduction", this);
    if (engine::SceneObject* line = FindUnder(m_profileInfo.Get(), "EXP", true))
    {
        line->BroadcastMessage("Hide", std::any(true), false);
    }
}

void TrackSelectionHandler::OnBuyPts()
{
    Utils::LogEventWithParameter("TrackSelection_ButtonClicked", "TrackSelectionButtonsClicked", "BuyPoints");
    Play(UISound::CLICK_SOUND, *this);
    TrackSelectionHandlerHelper& helper = SnowboardMenuHelper::Instance().trackSelectionHandlerHelper;
    if (currentProfile != nullptr)
    {
        // The track is remembered separately for each mode slot, so a visit to the shop from one
        // mode leaves the tracks noted in other slots alone.
        helper.lastTrackIds[ModeSlot()] = currentProfile->GetCurrentTrack();
    }
    helper.HasSelection = true;
    StartCoroutine(LoadLevelByName(SnowboardConst::SKATE_SHOP, true));
}

void TrackSelectionHandler::OnGoToShopYes()
{
    Utils::LogEventWithParameter("TrackSelection_GotToShopWhenOutOfMoney", "TrackSelectionGoToShopWhenOutOfMoney",
                                 "Yes");
    OnBuyPts();
}

void TrackSelectionHandler::OnGoToShopNo()
{
    Utils::LogEventWithParameter("TrackSelection_GotToShopWhenOutOfMoney", "TrackSelectionGoToShopWhenOutOfMoney",
                                 "No");
    const TqMediationController* mediator = TqMediationController::Instance();
    const bool online = TqApplication::internetReachability() != TqApplication::NetworkReachability::NotReachable;
    PopUpController* popup = PopUpController::GetInstance();
    // The video offer depends on all of these: a network, a mediator, a device that is neither
    // kind of TV and a popup controller. If one is lacking, declining the shop simply ends here.
    if (online && mediator != nullptr && !TqEtcetera::IsGoogleTV() && !TqEtcetera::IsAmazonTV() && popup != nullptr)
    {
        popup->ShowLargeYesNoPopup(
            engine::TextFormat::Format(Text("reward_popup_sessionresults_desc"), mediator->RewardAmount()),
            Text("reward_popup_sessionresults_title"), this, "OnWatchVideo", std::nullopt, false, 0);
    }
}

void TrackSelectionHandler::OnWatchVideo()
{
    Utils::LogEventWithParameter("GetExpClicked", "GetExpBy", "WatchVideo");
    TqMediationController* mediator = TqMediationController::Instance();
    if (mediator == nullptr)
    {
        return;
    }
    // Marks that this screen asked for a video. The ready and failed handlers do nothing until it
    // is set, so ad events from before that leave the menu alone.
    m_wantedToWatch = true;
    MenuServices::LockKitInput(true);
    // A fallback for when no ad event arrives: the input lock and the spinner are released after
    // VIDEO_WAIT whatever happens.
    Invoke("ClearVideoInputLock", VIDEO_WAIT);
    ShowBusy(true);
    if (mediator->IsVideoAdLoaded(VIDEO_INDEX))
    {
        // An ad that is already loaded will not announce itself again for this press, so its
        // handler is called directly; otherwise the request's event brings control there.
        HandleVideoAdReady();
    }
    else
    {
        mediator->RequestVideoAd(VIDEO_INDEX);
    }
}

void TrackSelectionHandler::HandleVideoAdReady()
{
    TqMediationController* mediator = TqMediationController::Instance();
    if (!m_wantedToWatch || mediator == nullptr)
    {
        return;
    }
    // The menu music stops before the ad is shown; the failed and cancelled handlers turn it on
    // again.
    MenuServices::PlayMenuMusic(false);
    ShowBusy(false);
    mediator->ShowVideoAd(VIDEO_INDEX);
}

void TrackSelectionHandler::HandleVideoAdFailed()
{
    if (!m_wantedToWatch)
    {
        return;
    }
    // Input is released before the popup opens, so the player can close it without waiting for the
    // timer set in OnWatchVideo.
    ClearVideoInputLock();
    MenuServices::PlayMenuMusic(true);
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        mediator->ShowBannerAd();
    }
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(Text("reward_video_player_novideo"), Text("reward_popup_sessionresults_title"),
                                  nullptr, std::nullopt, false);
    }
}

void TrackSelectionHandler::MediationController_videoAdRequestCancelledEvent()
{
    MenuServices::PlayMenuMusic(true);
    ClearVideoInputLock();
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        mediator->ShowBannerAd();
    }
}

// Reached from the timer as well as from the failed and cancelled events, so it can run when the
// lock and the spinner are already off.
void TrackSelectionHandler::ClearVideoInputLock()
{
    MenuServices::LockKitInput(false);
    ShowBusy(false);
}
