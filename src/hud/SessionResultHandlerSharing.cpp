// The results screen's ways out to the world: sharing the run by mail, post and video,
// the platform leaderboard, the local boards and the name entry.
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitControl.h"
#include "engine/ui/KitManager.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardLocalLeaderboard.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameResults.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "hud/SessionResultHandler.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqApplication.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "platform/TqSharing.h"
#include "rules/SnowboardPlayerResults.h"
#include "ui/PopUpController.h"
#include "ui/UISound.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <map>

using Tq_GameplayFramework::TqWorldInfo;
using TqPlugin::TqMail;
using TqPlugin::TqRecorder;
using TqPlugin::TqTwitter;

namespace
{

constexpr const char* SHARE_EVENT = "SessionResult_ShareScore";
constexpr const char* SHARE_PARAMETER = "SessionResultShareScore";
constexpr int NO_POINTS_LINE = -1;

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

PopUpController* Popups()
{
    return PopUpController::GetInstance();
}

// Null until the plugin registry exists. The three getters below pass that null on, so a caller
// tests one pointer and need not care whether the registry or the service is absent.
TqPlugin::TqPlugins* Registry()
{
    return TqPlugin::TqPlugins::Instance();
}

TqMail* Mail()
{
    return Registry() ? Registry()->Mail() : nullptr;
}

TqTwitter* Twitter()
{
    return Registry() ? Registry()->Twitter() : nullptr;
}

TqRecorder* Recorder()
{
    return Registry() ? Registry()->Recorder() : nullptr;
}

// Both arguments are localization keys, looked up here. Without a popup controller the message is
// dropped silently, so nothing may depend on the player having seen it.
void SmallPopup(const char* aBody, const char* aTitle)
{
    if (PopUpController* popup = Popups())
    {
        popup->ShowSmallInfoPopup(Localized(aBody), Localized(aTitle), nullptr, std::nullopt, true);
    }
}

// Unlike SmallPopup, the body is finished text and only the title is a key, because twitterPost
// has to insert an amount first. A key passed as the body would be shown as it stands.
void LargePopup(const std::string& aBody, const char* aTitle)
{
    if (PopUpController* popup = Popups())
    {
        popup->ShowLargeInfoPopup(aBody, Localized(aTitle), nullptr, std::nullopt, NO_POINTS_LINE);
    }
}

// A share needs the network: offline the player is told so and nothing is sent.
bool RefusedOffline()
{
    // True means the caller must stop: the player has already been told. Any state other than
    // NotReachable counts as online, so a share can still fail later and then comes back through
    // the failure handlers.
    if (TqPlugin::TqApplication::internetReachability() != TqPlugin::TqApplication::NetworkReachability::NotReachable)
    {
        return false;
    }
    SmallPopup("popup_inapp_error_text", "popup_warning_title");
    return true;
}

} // namespace

// Empty when the profile, the local result or the level is missing. The order of the arguments
// (player, score, track) is what the translated text has to match.
std::string SessionResultHandler::GetSocialRegularMSG()
{
    const SnowboardPlayerResults* local = LocalPlayerResults();
    if (!currentProfile || !local || !lbLevel)
    {
        return {};
    }
    return engine::TextFormat::Format(Localized("result_regular_message_share"), currentProfile->GetPlayerName(),
                                      Utils::FormatN0(local->Score()), lbLevel->SocialSharingName());
}

// A draw uses its own text with other arguments: player, opponent and store address. A decided
// match passes player, the won or lost word, opponent and track, so the two texts are not
// interchangeable.
std::string SessionResultHandler::GetSocialMMMSG()
{
    const SnowboardPlayerResults* local = LocalPlayerResults();
    if (!currentProfile || !local || !lbLevel)
    {
        return {};
    }
    const SnowboardPlayerResults* remote = RemotePlayerResults();
    const std::int64_t mine = local->Score();
    const std::int64_t theirs = remote->Score();
    if (mine == theirs)
    {
        return engine::TextFormat::Format(Localized("social_share_mm_draw"), currentProfile->GetPlayerName(),
                                          remote->name, SnowboardConst::AppStoreURL());
    }
    // Equal scores have already returned, so a plain greater-than decides: 1500 against 1200 picks
    // "mm_text_won", 1200 against 1500 picks "mm_text_lost".
    return engine::TextFormat::Format(Localized("result_mm_message_share"), currentProfile->GetPlayerName(),
                                      Localized(mine > theirs ? "mm_text_won" : "mm_text_lost"), remote->name,
                                      lbLevel->SocialSharingName());
}

std::string SessionResultHandler::GetSocialTwitterMSG()
{
    const SnowboardPlayerResults* local = LocalPlayerResults();
    if (!currentProfile || !local || !lbLevel)
    {
        return {};
    }
    if (!IsMultiplayer())
    {
        return engine::TextFormat::Format(Localized("result_tw_message_share"), currentProfile->GetPlayerName(),
                                          Utils::FormatN0(local->Score()), lbLevel->SocialSharingName());
    }
    const SnowboardPlayerResults* remote = RemotePlayerResults();
    // The last branch is reached only by equal scores. All three texts take the same arguments,
    // which is why one Format call serves them; a new text with other arguments would need its own
    // call.
    const char* key = local->Score() > remote->Score()   ? "social_share_mm_win"
                      : local->Score() < remote->Score() ? "social_share_mm_lost"
                                                         : "social_share_mm_draw";
    return engine::TextFormat::Format(Localized(key), currentProfile->GetPlayerName(), remote->name,
                                      SnowboardConst::AppStoreURL());
}

void SessionResultHandler::OnMail()
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (RefusedOffline())
    {
        return;
    }
    // Logged after the offline check, so a refused tap leaves no event. It counts attempts rather
    // than sent mails, since the service may be absent or the mail may fail afterwards.
    Utils::LogEventWithParameter(SHARE_EVENT, SHARE_PARAMETER, "Mail");
    if (TqMail* mail = Mail())
    {
        mail->SharePost(SnowboardConst::APP_NAME, IsMultiplayer() ? GetSocialMMMSG() : GetSocialRegularMSG());
    }
}

void SessionResultHandler::OnTwitter()
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (RefusedOffline())
    {
        return;
    }
    Utils::LogEventWithParameter(SHARE_EVENT, SHARE_PARAMETER, "Twitter");
    TqTwitter* twitter = Twitter();
    if (!twitter)
    {
        return;
    }
    if (twitter->IsLoggedIn())
    {
        twitter->PostStatusUpdate(GetSocialTwitterMSG());
    }
    else
    {
        // Nothing is posted on this path yet. The login's success event reaches twitterLogin,
        // which builds the text at that moment and posts it.
        twitter->Login();
    }
}

void SessionResultHandler::OnFB()
{
    engine::Log::Error("Not Implemented", this);
}

// Second half of OnTwitter for a player who was not logged in. The account name is ignored because
// the message uses the profile's player name.
void SessionResultHandler::twitterLogin(const std::string& /*username*/)
{
    if (TqTwitter* twitter = Twitter())
    {
        twitter->PostStatusUpdate(GetSocialTwitterMSG());
    }
}

void SessionResultHandler::twitterPostSucceeded(const std::any& /*args*/)
{
    twitterPost();
}

void SessionResultHandler::twitterPostFailed(const std::string& /*error*/)
{
    SmallPopup("popup_tw_post_failed_text", "popup_failed_title");
}

// The first post of a completed run earns a reward once per profile; it is saved at once,
// flag and experience together.
void SessionResultHandler::twitterPost()
{
    engine::Log::Info("Successfully posted to Twitter", this);
    const Tq_GameplayFramework::TqGameResults* results = Results();
    // Every case that earns nothing ends here: already rewarded on this screen, no profile or
    // results, an unfinished match, or a profile that had its reward before. The post itself did
    // go out, so the player still gets the success popup.
    if (m_userSharedTwitter || !currentProfile || !results || !results->isMatchComplete ||
        currentProfile->HasTwitterPosted())
    {
        SmallPopup("popup_tw_post_done_text", "popup_sucessful_title");
        return;
    }
    // Both flags are set before the experience is added and saved. The member covers this screen
    // object, while the profile's flag goes into the save and stops a second reward on later
    // visits.
    m_userSharedTwitter = true;
    currentProfile->SetHasTwitterPosted(true);
    // TWITTER_REWARD is only the base; the generator works out the final amount for this profile.
    // Analytics, profile, gain display and popup all use that one result, so they cannot disagree.
    const std::int64_t amount = SnowboardEXPGenerator::GetEXPReward(currentProfile, TWITTER_REWARD);
    SnowboardAnalyticsHelper::LogResourceEvent(amount, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "Twitter");
    currentProfile->AddEXP(amount);
    SaveLocalProfiles();
    UpdateCashGain(amount);
    LargePopup(engine::TextFormat::Format(Localized("record_share_reward_earn"), Utils::FormatN0(amount)),
               "text_reward");
}

void SessionResultHandler::mailPostSucceeded()
{
    SmallPopup("popup_email_sent_text", "popup_sucessful_title");
}

void SessionResultHandler::mailPostFailed(const std::string& /*error*/)
{
    LargePopup(Localized("popup_email_wrong_text"), "popup_warning_title");
}

// The order matters: the recorder and the profile are each tested before they are used. The
// recorded time must exceed the minimum, so a run of exactly that length is not offered.
bool SessionResultHandler::VideoShareOffered() const
{
    const TqRecorder* recorder = Recorder();
    const SnowboardMenuHelper& menus = SnowboardMenuHelper::Instance();
    return recorder && recorder->IsSupported() && recorder->Enabled() && currentProfile &&
           currentProfile->GetVideoRecording() == ToggleValue::ON &&
           menus.TotalRecordingTime() > SnowboardConst::MinimumRecordingTimeForVideoShareButton &&
           !menus.sessionResultHandlerHelper.didUploadSessionVideo;
}

void SessionResultHandler::OnVideoShare()
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (RefusedOffline())
    {
        return;
    }
    TqRecorder* recorder = Recorder();
    const SnowboardPlayerResults* local = LocalPlayerResults();
    if (!recorder || !local || !currentProfile || !lbLevel)
    {
        return;
    }
    // Only a view that opens will close and bring the music back.
    UISoundController* sounds = UISoundController::GetInstance();
    if (sounds && recorder->IsSupported())
    {
        sounds->PauseUIMusic(false);
    }
    // The score goes in as a raw number, not as the formatted text of the messages. std::any keeps
    // the exact type, so changing what Score() returns would break a reader's cast at run time,
    // not at compile time.
    recorder->SetMetadata({{"player", std::any(currentProfile->GetPlayerName())},
                           {"score", std::any(local->Score())},
                           {"level_name", std::any(lbLevel->SocialSharingName())}});
    recorder->ShowSharingModal();
}

// Counterpart of the pause in OnVideoShare: the recorder's hide event leads here and the menu
// music resumes.
void SessionResultHandler::OnRecorderViewClosed()
{
    engine::Log::Info("OnRecorderViewClosed", this);
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->PlayUIMusic(false);
    }
}

// A run's video is offered once: the flag outlives the screen until the next run starts.
void SessionResultHandler::OnUploadStarted(int /*aVideoID*/)
{
    SnowboardMenuHelper::Instance().sessionResultHandlerHelper.didUploadSessionVideo = true;
    // The flag is only read when VideoShareOffered is asked again, so the button already on screen
    // has to be hidden separately.
    Utils::TrySetChildActive(Find("STAT"), "BTN_SHARE_VIDEO", false, true);
}

// The track is the profile's current level, not lbLevel, which the share texts and local boards
// use. Without a current level the call is still made, with an empty id.
void SessionResultHandler::ShowLeaderboardOfCurrentTrack()
{
    TqPlugin::TqGameNetwork* network = Registry() ? Registry()->GameNetwork() : nullptr;
    if (!network || !currentProfile)
    {
        return;
    }
    const SnowboardLevelDefinition* level = currentProfile->GetCurrentLevelDefinition();
    network->ShowLeaderboard(level ? level->LeaderboardGCId() : std::string());
}

void SessionResultHandler::OnLB()
{
    TqPlugin::TqGameNetwork* network = Registry() ? Registry()->GameNetwork() : nullptr;
    if (!network || !currentProfile)
    {
        return;
    }
    if (network->IsAuthenticated())
    {
        ShowLeaderboardOfCurrentTrack();
        return;
    }
    // Set before Login() so that playerAuthenticated finds it even if the login event fires during
    // that call.
    showNativeDialogAfterLogin = true;
    TqPlugin::TqGameNetwork::SetGameNetworkLoginState(TqPlugin::TqGameNetwork::eGameNetworkLoginState::userLogin);
    network->Login();
}

// The login event also arrives for logins that the leaderboard button did not start; the flag
// tells them apart. It is cleared before the board opens, so one tap opens the board once.
void SessionResultHandler::playerAuthenticated()
{
    if (!showNativeDialogAfterLogin)
    {
        return;
    }
    showNativeDialogAfterLogin = false;
    ShowLeaderboardOfCurrentTrack();
}

// Bound while the screen is enabled, removed when it is disabled.
void SessionResultHandler::WireServiceEvents(bool aBind)
{
    // One list serves both adding and removing, so the two cannot drift apart. The events are
    // static and outlive this screen: a handler added outside this list would need its own
    // removal, or the event would keep pointing at a destroyed screen. The parameters are generic
    // because the handlers' signatures differ.
    const auto wire = [this, aBind](auto& aEvent, auto aHandler) {
        if (aBind)
        {
            aEvent.Add(this, aHandler);
        }
        else
        {
            aEvent.Remove(this, aHandler);
        }
    };
    wire(TqTwitter::OnLoginSucceededEvent, &SessionResultHandler::twitterLogin);
    wire(TqTwitter::OnRequestDidFinishEvent, &SessionResultHandler::twitterPostSucceeded);
    wire(TqTwitter::OnRequestDidFailEvent, &SessionResultHandler::twitterPostFailed);
    wire(TqMail::OnEmailSharedSucceededEvent, &SessionResultHandler::mailPostSucceeded);
    wire(TqMail::OnEmailSharedFailedEvent, &SessionResultHandler::mailPostFailed);
    wire(TqRecorder::OnRecorderHideEvent, &SessionResultHandler::OnRecorderViewClosed);
    wire(TqRecorder::OnUploadStartedEvent, &SessionResultHandler::OnUploadStarted);
    wire(TqPlugin::TqGameNetwork::OnLoggedInEvent, &SessionResultHandler::playerAuthenticated);
}

void SessionResultHandler::UnlockInputInTime()
{
    engine::KitManager::Instance().UnlockInput();
}

void SessionResultHandler::SetSocialButtonsEnabled(bool aEnabled)
{
    for (const char* name : {"BTN_FB", "BTN_TWITTER", "BTN_MAIL"})
    {
        // A button the layout lacks, or one without a KitControl, is skipped. If there is no
        // RECORD group, Find receives null, the same as its default argument.
        engine::SceneObject* object = Find(name, Find("RECORD"));
        if (auto* control = object ? object->GetComponent<engine::KitControl>() : nullptr)
        {
            control->SetControlIsEnabled(aEnabled);
        }
    }
}

void SessionResultHandler::InActiveSocialBtns()
{
    SetSocialButtonsEnabled(false);
}

void SessionResultHandler::ActiveSocialBtns()
{
    SetSocialButtonsEnabled(true);
}

// All or nothing at the start: a missing level also keeps the combo and career entries from being
// written, although only the track score needs it.
void SessionResultHandler::SubmitLocalScore()
{
    const SnowboardPlayerResults* local = LocalPlayerResults();
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (!currentProfile || !local || !lbLevel || !database)
    {
        return;
    }
    const SnowboardCharacterDefinition* rider =
        database->GetCharacterDefinition(currentProfile->GetCurrentCharacterID());
    // An unknown rider does not stop the submission; the entries are stored with an empty rider
    // key.
    const std::string riderKey = rider ? rider->LeaderboardLocalizationKey() : std::string();
    const std::string& name = currentProfile->GetPlayerName();
    SnowboardLocalLeaderboard::SaveLocalScore(name, lbLevel->ID(), local->Score(), riderKey);
    SnowboardLocalLeaderboard::SaveLocalCombo(name, local->bestCombo, riderKey);
    // Read from the profile at this moment, so the total includes the run only if the run has been
    // applied before this call.
    SnowboardLocalLeaderboard::SaveLocalCareerScore(name, currentProfile->GetCareerPoints());
}

// With a valid name the counters start at once. Otherwise the name entry opens, and
// StartSimulation waits until OnKeyboardDone accepts a name or OnKeyboardCancel ends the entry.
void SessionResultHandler::OnAutoSubmitYes()
{
    if (!currentProfile)
    {
        return;
    }
    currentProfile->SetAutoSubmitScore(ToggleValue::ON);
    currentProfile->SetHasShownAutoSubmitPopup(true);
    if (Utils::IsValidPlayerName(currentProfile->GetPlayerName()))
    {
        StartSimulation();
    }
    else
    {
        TakeInput("");
    }
}

// Only records that the question was asked; the auto-submit setting itself keeps its value.
void SessionResultHandler::OnAutoSubmitNo()
{
    if (currentProfile)
    {
        currentProfile->SetHasShownAutoSubmitPopup(true);
    }
    StartSimulation();
}

void SessionResultHandler::TakeInput(std::string /*nameStr*/)
{
    if (PopUpController* popup = Popups())
    {
        // The callbacks are passed by name as strings, so renaming OnKeyboardDone or
        // OnKeyboardCancel gives no compile error here. The entry starts empty whatever the caller
        // passed in.
        popup->TakeUserName("", this, "OnKeyboardDone", "OnKeyboardCancel", false, false, "popup_title_profile_name",
                            "popup_new_profile_text", true);
    }
}

void SessionResultHandler::OnKeyboardDone(std::string str)
{
    // Cleaned and upper-cased before the check, so the text that is checked is exactly the text
    // that is stored.
    const std::string name = engine::TextCase::ToUpperInvariant(Utils::ValidateName(str));
    if (!Utils::IsValidPlayerName(name))
    {
        if (PopUpController* popup = Popups())
        {
            // A rejected name does not start the counters. Closing this popup calls
            // OnInvalidNameClose, which reopens the entry, and the loop ends with a valid name or
            // a cancel.
            popup->ShowLargeInfoPopup(Localized("popup_not_valid_text"), Localized("popup_warning_title"), this,
                                      "OnInvalidNameClose", NO_POINTS_LINE);
        }
        return;
    }
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (Tq_GameplayFramework::TqPlayerInfo* player = world ? world->GetMainPlayer() : nullptr)
    {
        player->SetName(name);
    }
    ConfigProfile();
    StartSimulation();
}

// Takes back the ON that OnAutoSubmitYes set before asking for a name. The flag that the question
// was shown stays set.
void SessionResultHandler::OnKeyboardCancel()
{
    if (currentProfile)
    {
        currentProfile->SetAutoSubmitScore(ToggleValue::OFF);
    }
    StartSimulation();
}

void SessionResultHandler::OnInvalidNameClose()
{
    TakeInput("");
}

// Only sets up the roll, from zero to the current gain; the flag marks it as running. A float
// holds whole numbers exactly up to 16,777,216, so a larger gain may be rounded here.
void SessionResultHandler::RollEXPTotal()
{
    currentEXP = 0.0f;
    amountToRoll = static_cast<float>(m_cashGainAmount.Data());
    isCalculatingEXP = true;
}

// Only exactly 1 takes the singular; 0 takes the plural, as 2 does.
std::string SessionResultHandler::LengthSuffix(int length)
{
    return Localized(length == 1 ? "result_meter_text" : "result_meters_text");
}

std::string SessionResultHandler::SpeedSuffix()
{
    return Localized("result_speed_kph_text");
}
