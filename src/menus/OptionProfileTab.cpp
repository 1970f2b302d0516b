// The options screen's profile tab and the name and experience labels.
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/Culture.h"
#include "engine/text/DateText.h"
#include "engine/text/TextCase.h"
#include "engine/ui/KitManager.h"

#include "content/KEYS.h"
#include "content/ServerManager.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/Encription.h"
#include "foundation/GameUtil.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "menus/OptionMenuHandler.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "rules/SnowboardAchievementController.h"
#include "rules/TqMultiplayerCrashWorkaround.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/TqTextController.h"
#include "ui/UIButtonExtention.h"
#include "ui/Utils.h"

#include <algorithm>

using Tq_GameplayFramework::TqWorldInfo;

using TqPlugin::TqGameNetwork;
using TqPlugin::TqIAP;
using TqPlugin::TqTwitter;

namespace
{

// Fills the profile tab from the main player's profile and carries out its buttons: rename, reset,
// restore of purchases, e-mail and the network sign-ins. ConfigProfile binds the buttons and
// registers pad navigation; DisplayProfileDetail is the shared refresh that a rename, a reset or a
// purchase ends in. Buttons, popups and delayed steps reach their handlers through method names
// held in strings, so renaming a method means changing those strings too. Restores, sign-ins and
// the e-mail post are only started here, and their results come in through separate callbacks.
// Plugins, popups and managers are looked up at each use and tested for null, since none is
// assumed to exist.
constexpr const char* ERROR_RULE = "---------------";

// Null when either the plugin set or its game network is absent, so callers test the result before
// use.
TqGameNetwork* GameNetwork()
{
    TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->GameNetwork() : nullptr;
}

TqTwitter* Twitter()
{
    TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->Twitter() : nullptr;
}

// No network counts as signed out, which makes UpdateGameNetworkButton show the connect button in
// that case.
bool SignedIn()
{
    const TqGameNetwork* network = GameNetwork();
    return network != nullptr && network->IsAuthenticated();
}

// Does nothing for a null label or one without a TqTextController, so callers can pass the result
// of a lookup unchecked.
void SetWrap(engine::SceneObject* aLabel, TqTextController::eWrapMode aMode)
{
    if (auto* controller = aLabel != nullptr ? aLabel->GetComponent<TqTextController>() : nullptr)
    {
        controller->m_wrapMode = aMode;
    }
}

} // namespace

void OptionMenuHandler::ConfigUserInfo()
{
    ConfigProfileHeader();
}

// Can run more than once on the same screen: UpdateRestoreUI calls it again after a purchase.
// Without the profiles panel or its left column it returns before binding anything, and the
// details and navigation are then not set up either.
void OptionMenuHandler::ConfigProfile()
{
    engine::SceneObject* profiles = profilesGO.Get();
    engine::SceneObject* left = profileLeftGO.Get();
    if (profiles == nullptr || left == nullptr)
    {
        return;
    }
    Bind(left, "BTN_FB", "OnFaceBook");
    // Facebook does not exist in this system.
    Utils::TrySetChildActive(left, "BTN_FB", false, true);
    m_emailId = Child("PLAYER_EMAIL", left, true);
    // With no address stored the label carries a prompt, which may break over lines; a stored
    // address is shown in capitals and cut at the end instead. The wrap mode is set before the
    // text in both cases. Without a profile the label keeps what it had.
    if (currentProfile != nullptr && currentProfile->GetPlayerEmail().empty())
    {
        SetWrap(m_emailId.Get(), TqTextController::eWrapMode::newline);
        SetLabel(m_emailId.Get(), Text("profile_enter_email_text"));
    }
    else if (currentProfile != nullptr)
    {
        SetWrap(m_emailId.Get(), TqTextController::eWrapMode::cutend);
        SetLabel(m_emailId.Get(), engine::TextCase::ToUpperInvariant(currentProfile->GetPlayerEmail()));
    }
    Bind(left, "BTN_MAIL", "OnEmail");
    Bind(left, "BTN_TWITTER", "OnTwitter");
    if (engine::SceneObject* twitterButton = Child("BTN_TWITTER", left, true))
    {
        // Kept for ForceTwitterText, which changes the button's text through this component. It
        // has to be set before the login test below, or twitterLogin would find no component and
        // leave the text alone.
        m_twitterExt = twitterButton->GetComponent<UIButtonExtention>();
    }
    if (TqTwitter* twitter = Twitter(); twitter != nullptr && twitter->IsLoggedIn())
    {
        // The user name is ignored by twitterLogin, so an empty one is enough to switch the text
        // to the logged-in wording.
        twitterLogin({});
    }
    Utils::TrySetChildActive(left, "BTN_TWITTER", false, true);
    SetLabel(left, "TEXT_PROFILE_TITLE", Text("popup_profile_title_title"));
    SetLabel(profileRightGO.Get(), "TEXT_DETAIL_TITLE", Text("popup_profile_detail_title"));
    Bind(profiles, "BTN_RENAME", "ProfileRename");
    Bind(profiles, "BTN_RESET", "ProfileResetData");
    Bind(profiles, "BTN_RESTORE", "RestoreIAP");
    DisplayProfileDetail();
    RegisterProfileNavigation();
}

// Each AddNav call gives a button four lists of neighbours, one per direction, and the method a
// press runs. The links mirror each other: mail is in the fourth list of rename, and rename is in
// the third list of mail. Connect and disconnect are listed together because only one of them is
// shown at a time. Their references come from UpdateGameNetworkButton, so that has to run first
// for their entries to mean anything.
void OptionMenuHandler::RegisterProfileNavigation()
{
    engine::SceneObject* profiles = profilesGO.Get();
    engine::SceneObject* left = profileLeftGO.Get();
    engine::SceneObject* back = Child("BTN_BACK", buttonsGO.Get());
    engine::SceneObject* buyPts = Child("BTN_BUY_PTS", buttonsGO.Get(), true);
    engine::SceneObject* profilesTab = Child("PROFILES_BTN", buttonsGO.Get());
    engine::SceneObject* fb = Child("BTN_FB", left, true);
    engine::SceneObject* twitter = Child("BTN_TWITTER", left, true);
    engine::SceneObject* mail = Child("BTN_MAIL", left, true);
    engine::SceneObject* rename = Child("BTN_RENAME", profiles, true);
    engine::SceneObject* reset = Child("BTN_RESET", profiles, true);
    engine::SceneObject* restore = Child("BTN_RESTORE", profiles, true);
    engine::SceneObject* connect = m_gameNetworkConnect.Get();
    engine::SceneObject* disconnect = m_gameNetworkDisconnect.Get();
    AddNav(fb, {}, {reset}, {twitter, mail}, {back}, "OnFaceBook");
    AddNav(connect, {}, {reset}, {twitter, mail}, {back}, "OnGameNetwork");
    AddNav(disconnect, {}, {reset}, {twitter, mail}, {back}, "OnGameNetwork");
    AddNav(twitter, {back}, {reset}, {mail}, {fb, connect, disconnect, back}, "OnTwitter");
    AddNav(rename, {back}, {reset}, {profilesTab}, {mail}, "ProfileRename");
    AddNav(mail, {back}, {reset}, {rename}, {twitter, connect, disconnect, back}, "OnEmail");
    AddNav(reset, {fb, connect, disconnect, twitter, mail}, {restore}, {profilesTab}, {buyPts, back},
           "ProfileResetData");
    AddNav(restore, {reset}, {}, {profilesTab}, {buyPts}, "RestoreIAP");
}

// Looks both buttons up afresh and shows exactly one of those found: disconnect when signed in,
// connect when not. It reads the state at the moment of the call, so it has to be called again
// once a sign-in or sign-out has finished for the buttons to follow.
void OptionMenuHandler::UpdateGameNetworkButton()
{
    engine::SceneObject* left = profileLeftGO.Get();
    const bool signedIn = SignedIn();
    m_gameNetworkConnect = Child("BTN_GAMENETWORK_CONNECT", left, true);
    m_gameNetworkDisconnect = Child("BTN_GAMENETWORK_DISCONNECT", left, true);
    for (auto [button, shown] :
         {std::pair{m_gameNetworkConnect.Get(), !signedIn}, std::pair{m_gameNetworkDisconnect.Get(), signedIn}})
    {
        if (button != nullptr)
        {
            button->SetActive(shown);
            Bind(button, button->GetName(), "OnGameNetwork");
        }
    }
    // Swapping the buttons may have hidden the one the pad focus was on. The focus then moves on,
    // as it would otherwise rest on an inactive object.
    if (currentNav != nullptr && currentNav->owner && !currentNav->owner->IsActiveInHierarchy())
    {
        FindNextNav();
    }
}

// Signs in or out, at most once per GAME_NETWORK_CLICK_GAP. A click at 10.0 s is taken; one at
// 12.5 s only plays the locked sound, and so does one at exactly 13.0 s, because the test is
// strictly greater. Refused clicks leave m_lastClickTime alone, so impatient clicking does not
// lengthen the wait.
void OptionMenuHandler::OnGameNetwork()
{
    // Unscaled time keeps the gap in real seconds even when the game's time is slowed or stopped.
    const float now = engine::Time::UnscaledTime();
    // m_clickedOnce lets the first click through whatever the clock reads; the time test alone
    // would refuse it at time 0, since 0 is not greater than -3 + 3.
    if (!m_clickedOnce || now > m_lastClickTime + GAME_NETWORK_CLICK_GAP)
    {
        m_clickedOnce = true;
        m_lastClickTime = now;
        Sound(UISound::CLICK_SOUND);
        if (TqGameNetwork* network = GameNetwork())
        {
            if (network->IsAuthenticated())
            {
                network->Logout();
            }
            else
            {
                // Set before Login so that the state already says the user asked for this sign-in
                // when the login starts.
                TqGameNetwork::SetGameNetworkLoginState(TqGameNetwork::eGameNetworkLoginState::userLogin);
                network->Login();
            }
        }
    }
    else
    {
        Sound(UISound::LOCKED_SOUND);
    }
    // Runs for refused clicks as well, so a click also brings the buttons in line with a sign-in
    // that finished in the meantime.
    UpdateGameNetworkButton();
}

void OptionMenuHandler::OnFaceBook()
{
    Sound(UISound::CLICK_SOUND);
    if (Offline())
    {
        ShowNoConnectionPopup();
    }
}

void OptionMenuHandler::OnTwitter()
{
    Sound(UISound::CLICK_SOUND);
    if (Offline())
    {
        ShowNoConnectionPopup();
        return;
    }
    if (TqTwitter* twitter = Twitter())
    {
        if (twitter->IsLoggedIn())
        {
            twitter->Logout();
            // A logout changes the text at once. For a login nothing is changed here; twitterLogin
            // sets the text.
            ForceTwitterText("game_options_profile_connected_tw");
        }
        else
        {
            twitter->Login();
        }
    }
}

void OptionMenuHandler::twitterLogin(const std::string& /*username*/)
{
    ForceTwitterText("game_options_profile_disconnect");
}

void OptionMenuHandler::ForceTwitterText(const char* aKey)
{
    if (UIButtonExtention* look = m_twitterExt.Get())
    {
        look->SetTextByForce(Text(aKey));
    }
}

void OptionMenuHandler::ShowProfileSettings()
{
    ShowTab("game_options_profiles_title", false, true, false);
    // ShowTab only picks the title and panel, so the name is written separately to be current each
    // time the tab is shown.
    AdjustProfile(profilesGO.Get(), 0);
}

void OptionMenuHandler::AdjustProfile(engine::SceneObject* slotGo, int /*index*/)
{
    SetLabel(slotGo, "TEXT_NAME", currentProfile != nullptr ? currentProfile->GetPlayerName() : "");
}

void OptionMenuHandler::Slot1()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
    ForceForProfile();
}

void OptionMenuHandler::ShowInvalidPlayerNamePopup()
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeInfoPopup(Text("popup_not_valid_text"), Text("popup_warning_title"), this, std::nullopt, -1);
    }
}

// Only a move to the game settings schedules a follow-up; for other targets the method just slides
// the parts away. The delay equals the slide time, so the next tab appears when the slide ends.
void OptionMenuHandler::ProfileSlideOut(OptionMenuState toState)
{
    if (toState == OptionMenuState::GameSettings)
    {
        Invoke("ShowGameSettings", SIMULATION_TIME);
    }
    SlideOut(profileLeftGO.Get(), -X_OFFSET);
    // The title moves relative to its stored default x, so a default of 5 ends at -15. The other
    // parts go to fixed local positions of -20 or 20.
    SlideOut(titleGO.Get(), titleGOdefaultPos.x - X_OFFSET);
    SlideOut(profileRightGO.Get(), X_OFFSET);
    SlideOut(Child("BTN_BACK", buttonsGO.Get()), -X_OFFSET);
}

// The header is refreshed on every tab, while the detail rows are rewritten only when the profile
// tab is the current one.
void OptionMenuHandler::OnPurchaseDone(const std::string& /*id*/)
{
    CleanUpShop();
    ConfigUserInfo();
    if (currentState == OptionMenuState::ProfileSettings)
    {
        DisplayProfileDetail();
    }
}

void OptionMenuHandler::OnPurchaseCancel(const std::string& error)
{
    engine::Log::Info("OnPurchaseCancel: " + error, this);
    CleanUpShop();
}

void OptionMenuHandler::OnPurchaseFailed(const std::string& error)
{
    engine::Log::Info("OnPurchaseFailed: " + error, this);
    CleanUpShop();
}

// Rewrites the name, the header and all nine detail rows from the profile and the database.
// Nothing is cached, so whoever changes the profile calls this afterwards to make the change
// visible.
void OptionMenuHandler::DisplayProfileDetail()
{
    // Static, so the workaround runs once per process and not once per screen. The object is
    // destroyed at the end of the block: its effect lies in being constructed and destroyed. It
    // comes before the null checks and thus runs even when there is no profile yet.
    static bool workaroundDone = false;
    if (!workaroundDone)
    {
        workaroundDone = true;
        TqMultiplayerCrashWorkaround workaround;
    }
    SnowboardPlayerProfile* profile = currentProfile;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (profile == nullptr || database == nullptr)
    {
        return;
    }
    AdjustProfile(profilesGO.Get(), 0);
    ConfigUserInfo();
    engine::SceneObject* details = Child("DETAILS", profilesGO.Get(), true);
    // Plain text with no division, so a total of zero is harmless and reads "0/0".
    const auto ratio = [](int aPart, int aWhole) { return std::to_string(aPart) + "/" + std::to_string(aWhole); };
    SetLabel(details, "1_NAME", profile->GetPlayerName());
    SetLabel(details, "2_CAREER_TOTAL", Utils::FormatN0(profile->GetCareerPoints()));
    SetLabel(details, "3_EXP_POINT", Utils::FormatN0(profile->profileEXP));
    SetLabel(details, "4_ACHIEVEMENT",
             ratio(database->GetUnlockedAchievementCount(profile), database->GetTotalAchievementCount()));
    SetLabel(details, "5_OBJECTIVES",
             ratio(database->GetTotalUnlockedObjectiveCount(profile), database->GetTotalObjectiveCount()));
    SetLabel(details, "6_LOCATION",
             ratio(database->GetUnlockedLevelCountForProgress(profile), database->GetLevelCountForProgress()));
    // Outfits and characters share one row: 3 outfits and 2 characters unlocked, out of 10 and 5,
    // read "5/15". Both sums have to cover the same two kinds for the ratio to make sense.
    SetLabel(details, "7_OUTFIT",
             ratio(database->GetUnlockedOutfitCountForProgress() + database->GetUnlockedCharacterCountForProgress(),
                   database->GetCharacterCountForProgress() + database->GetOutfitCountForProgress()));
    SetLabel(details, "8_BOARD_TRUCK_WHEEL",
             ratio(database->GetUnlockedBoardCountForProgress(), database->GetBoardCountForProgress()));
    SetLabel(details, "9_PROGRESS", std::to_string(profile->GetProgress()) + "%");
}

void OptionMenuHandler::ProfileRename()
{
    Sound(UISound::CLICK_SOUND);
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->TakeUserName("", this, std::string("OnConfirmSaveProfile"), std::nullopt, false, false,
                            "popup_title_profile_name", "popup_new_profile_text", true);
    }
}

// Asks for the name like ProfileRename, but plays no sound itself and hands over a cancel
// callback. It is also the callback of the refused-name popup in OnConfirmSaveProfile, which is
// how the player gets back to the entry.
void OptionMenuHandler::ForceForProfile()
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->TakeUserName("", this, std::string("OnConfirmSaveProfile"), std::string("OnRenameCancel"), false, false,
                            "popup_title_profile_name", "popup_new_profile_text", true);
    }
}

void OptionMenuHandler::OnRenameCancel()
{
    Sound(UISound::CLICK_SOUND);
}

// The text is cleaned by ValidateName and put in capitals first, and that result is what gets
// checked and stored, not the raw input. A refused name changes nothing: the warning popup leads
// back to ForceForProfile, so the player can go round until a name is accepted or the entry is
// cancelled.
void OptionMenuHandler::OnConfirmSaveProfile(std::string textInput)
{
    const std::string name = engine::TextCase::ToUpperInvariant(Utils::ValidateName(textInput));
    if (!Utils::IsValidPlayerName(name))
    {
        engine::Log::Info("OptionMenuHandler: the name entered is refused", this);
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowLargeInfoPopup(Text("popup_not_valid_text"), Text("popup_warning_title"), this,
                                      std::string("ForceForProfile"), -1);
        }
        return;
    }
    // BackAllowed refuses the back action while this flag is set, so it is cleared once the name
    // is accepted.
    m_localPopupOpend = false;
    RenameMainPlayer(name);
    engine::Log::Info("New player name: " + name, this);
    DisplayProfileDetail();
}

// The base class does its own update first; the detail rows repeat the name and need rewriting
// only while their tab is the current one.
void OptionMenuHandler::ChangeNameText(std::string nameText)
{
    MenuScreen::ChangeNameText(nameText);
    if (currentState == OptionMenuState::ProfileSettings)
    {
        DisplayProfileDetail();
    }
}

void OptionMenuHandler::ProfileResetData()
{
    Sound(UISound::CLICK_SOUND);
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeYesNoPopup(Text("popup_are_you_text"), Text("popup_reset_title"), this,
                                   std::string("OnRestYes"), std::nullopt, false, 0);
    }
}

// Runs once the player has confirmed the reset. The order matters: what must survive is read
// before Reset, and everything that writes to the profile or redraws from it comes after.
void OptionMenuHandler::OnRestYes()
{
    Utils::LogEventWithParameter("Options_ProfileReset", "ProfileReset", "ProfileReset");
    if (currentProfile == nullptr)
    {
        return;
    }
    // Read before Reset, because this flag is to outlive it. It is written back below only when it
    // was true.
    const bool shownUpdate = currentProfile->GetHasShownUpdatePopup();
    Sound(UISound::CLICK_SOUND);
    currentProfile->Reset();
    std::string name = GetDefaultPlayerName();
    // The default name goes through the same check as a typed one, with the fixed
    // DEFAULT_PLAYERNAME as the fallback, so the profile does not end up with a refused name.
    if (!Utils::IsValidPlayerName(name))
    {
        name = std::string(Tq_GameplayFramework::TqPlayerInfo::DEFAULT_PLAYERNAME);
    }
    RenameMainPlayer(name);
    // Results and queued achievements belong to the progress just wiped, and they are held outside
    // the profile, so Reset on the profile is followed by clearing them here.
    if (TqWorldInfo* world = TqWorldInfo::Instance())
    {
        world->SetPreviousGameResults(nullptr);
    }
    if (SnowboardAchievementController* queue = SnowboardAchievementController::instance.Get())
    {
        queue->ClearAchievementQueue();
    }
    if (shownUpdate)
    {
        currentProfile->SetHasShownUpdatePopup(true);
    }
    engine::Log::Info(
        std::string("hasDoneContentUpdate: ") + (currentProfile->HasDoneContentUpdate() ? "True" : "False"), this);
    if (TqGameNetwork* network = GameNetwork())
    {
        network->ResetAchievements();
    }
    AdjustMusicFX();
    DisplayProfileDetail();
    SetLabel(m_emailId.Get(), Text("profile_enter_email_text"));
}

// Locks input and shows the spinner before asking the store, then waits for onIAPRestored or
// onIAPRestorFailed to undo both through CleanUpShop.
void OptionMenuHandler::RestoreIAP()
{
    Utils::LogEventWithParameter("Options_RestorePurchases", "RestorePurchases", "RestorePurchases");
    Sound(UISound::CLICK_SOUND);
    engine::KitManager::Instance().LockInput();
    MenuServices::SetSpinner(true, SnowboardConst::IAP_TIME_OUT);
    TqPlugins* plugins = TqPlugins::Instance();
    if (TqIAP* store = plugins != nullptr ? plugins->IAP() : nullptr)
    {
        store->RestoreIAP();
    }
    // The backstop: if there is no store, or it does not answer, input is still unlocked after
    // IAP_TIME_OUT. Without it the screen could stay locked.
    Invoke("CleanUpShop", SnowboardConst::IAP_TIME_OUT);
}

// Ends the waiting state after a purchase or a restore. An answer from the store does not cancel
// the call RestoreIAP scheduled, so one restore can run this twice; anything added here has to
// stand being repeated.
void OptionMenuHandler::CleanUpShop()
{
    if (engine::KitManager::Exists())
    {
        engine::KitManager::Instance().UnlockInput();
    }
    MenuServices::SetSpinner(false, 0.0f);
}

// An answer that nothing was restored only ends the waiting state and shows no popup. The popup
// has no target or callback, as nothing follows from closing it.
void OptionMenuHandler::onIAPRestored(bool aWereProductsRestored)
{
    CleanUpShop();
    if (aWereProductsRestored)
    {
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowSmallInfoPopup(Text("popup_inapp_restore_text"), Text("popup_btn_confirm"), nullptr,
                                      std::nullopt, false);
        }
    }
}

void OptionMenuHandler::onIAPRestorFailed()
{
    CleanUpShop();
}

void OptionMenuHandler::productPurchased(const std::string& productId, int /*expGain*/, bool /*showPopup*/)
{
    SnowboardAnalyticsHelper::LogBusinessEvent(productId, SnowboardAnalyticsHelper::eBusinessEventCartType::OPTIONS);
    // Restarting the timer folds a burst of products into one refresh. With products arriving at
    // 0, 0.4 and 0.8 s, the screen is rebuilt once, at about 1.8 s.
    CancelInvoke("UpdateRestoreUI");
    Invoke("UpdateRestoreUI", RESTORE_REFRESH_DELAY);
}

void OptionMenuHandler::UpdateRestoreUI()
{
    MenuServices::SetSpinner(false, 0.0f);
    // The player may have changed tabs during the delay. The spinner is switched off regardless,
    // but the profile tab is rebuilt only if it is still current.
    if (currentState == OptionMenuState::ProfileSettings)
    {
        ConfigUserInfo();
        ConfigProfile();
        DisplayProfileDetail();
    }
}

void OptionMenuHandler::OnEmail()
{
    Sound(UISound::CLICK_SOUND);
    if (Offline())
    {
        ShowNoConnectionPopup();
        return;
    }
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->TakeUserName("", this, std::string("OnEmailEditConfirm"), std::string("OnEmailEditCancel"), false, true,
                            "popup_title_profile_name", "popup_new_profile_text", true);
    }
}

// Joins five fields with "#", so that character is removed from both addresses first: "a#b"
// becomes "ab". Otherwise a typed "#" would shift the fields after it. An empty second address
// still keeps its place, leaving two "#" in a row before the check field.
std::string OptionMenuHandler::FormatEmailData(std::string email, std::string fbemail)
{
    const std::string uuid = GameUtil::GetUUID();
    std::erase(email, '#');
    std::erase(fbemail, '#');
    const std::string check = Encription::Md5Sum(uuid + KEYS::SERVER_HASH_KEY());
    // The date is written in the current culture's short form, so its text can differ between
    // devices on the same day.
    return uuid + "#" + email + "#" + fbemail + "#" + check + "#" +
           engine::DateText::ShortDate(engine::Culture::Current(), engine::DateText::Today());
}

// Checks the address, posts it, then shows and stores it without waiting for the reply. The
// spelling differs by use: lower case in the posted record, capitals on the label, and as typed in
// the profile. A refused address changes nothing and offers a way back to OnEmail.
void OptionMenuHandler::OnEmailEditConfirm(std::string email)
{
    // Takes off one trailing bar at most, so "a|" becomes "a" but "a||" becomes "a|". The empty
    // test comes first because back() on an empty string is undefined.
    if (!email.empty() && email.back() == '|')
    {
        email.pop_back();
    }
    if (!GameUtil::IsValidEmail(email))
    {
        engine::Log::Info("OptionMenuHandler: the e-mail address entered is refused", this);
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            popup->ShowLargeYesNoPopup(Text("text_invalid_email"), Text("text_invalid"), this, std::string("OnEmail"),
                                       std::nullopt, false, 0);
        }
        return;
    }
    const std::string record = FormatEmailData(engine::TextCase::ToLowerInvariant(email), "");
    if (ServerManager* server = ServerManager::INSTANCE())
    {
        // The reply can arrive after the screen has gone. The callback therefore holds a Ref and
        // asks it for the screen at that moment, instead of capturing the raw pointer.
        engine::Ref<OptionMenuHandler> self(this);
        m_lastEmailJob = server->UpdateEmail(
            record,
            [self](sServerResponse aResponse) {
                if (OptionMenuHandler* screen = self.Get())
                {
                    const engine::WebRequest* request = aResponse.m_requestedWWW;
                    // A response without a request is passed on as an empty reply with the error
                    // "no request", so EmailCallback takes its error branch.
                    screen->EmailCallback(aResponse.m_jobId, request != nullptr ? std::string(request->Text()) : "",
                                          request != nullptr ? request->Error() : "no request",
                                          aResponse.m_responseTime);
                }
            },
            KEYS::EMAIL_URL_LIVE(), Encription::COMMON_KEY(), Encription::COMMON_IV());
    }
    else
    {
        engine::Log::Warning("OptionMenuHandler: no server manager; the e-mail address is kept but not sent", this);
    }
    SetWrap(m_emailId.Get(), TqTextController::eWrapMode::cutend);
    SetLabel(m_emailId.Get(), engine::TextCase::ToUpperInvariant(email));
    if (currentProfile != nullptr)
    {
        currentProfile->SetPlayerEmail(email);
    }
}

// Only logs the outcome; the label and the profile were already updated when the post was sent. An
// empty reply counts as a failure even without an error text.
void OptionMenuHandler::EmailCallback(std::int32_t aJobId, std::string aReply, std::string aError, float aResponseTime)
{
    engine::Log::Info("E-mail post " + std::to_string(aJobId) + " answered in " + std::to_string(aResponseTime) + " s",
                      this);
    if (!aError.empty() || aReply.empty())
    {
        engine::Log::Info("ERROR:\n" + std::string(ERROR_RULE) + "\n" + aError, this);
        return;
    }
    engine::Log::Info(aReply, this);
}

void OptionMenuHandler::UpdateProfileExpInfo(int exp)
{
    MenuScreen::UpdateProfileExpInfo(exp);
}

void OptionMenuHandler::AchievementUnlocked(int aExpValue)
{
    if (currentProfile == nullptr)
    {
        return;
    }
    // Worked out once, before the profile changes, and used for both the label and AddEXP, so the
    // gain shown is the gain added.
    const std::int64_t amount = SnowboardEXPGenerator::GetEXPReward(currentProfile, aExpValue);
    UpdateCashGain(amount);
    currentProfile->AddEXP(amount);
}

// A new gain replaces the one on show and restarts the timer; the two are not summed. With 100 at
// 0 s and 50 at 1 s, the label changes to the text for 50 and HideCashGain runs at about 4 s.
void OptionMenuHandler::UpdateCashGain(std::int64_t amount)
{
    m_cashGainAmount = amount;
    engine::SceneObject* exp = Child("EXP", userProfileGO.Get(), true);
    SetHidden(exp, false);
    SetLabel(exp, "+" + Format("profile_exp_text", Utils::FormatN0(amount)));
    CancelInvoke("HideCashGain");
    Invoke("HideCashGain", CASH_GAIN_SHOW_TIME);
}

// Called by name when the show time is over. It hands the last gain to the roll fields and raises
// isCalculatingEXP, and does not touch the label itself. The cast to float keeps whole amounts
// exact up to 16,777,216.
void OptionMenuHandler::HideCashGain()
{
    isCalculatingEXP = true;
    amountToRoll = static_cast<float>(m_cashGainAmount);
}
