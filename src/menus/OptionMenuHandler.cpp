/*
 * Drives the options screen: finds its panels, wires its buttons, switches between the tabs and
 * moves the controller highlight. Start looks the objects up, runs the Config methods and opens
 * the tab that currentState names; after that the tab buttons go through SyncSettingsBTN, which
 * shows the panel and stores the new state. Buttons, popups and delayed calls reach methods by
 * name, which is what the table in StaticClass is for. EnableImpl and DisableImpl mirror each
 * other's event subscriptions. The profile pointer may be null, so code that reads settings checks
 * it first.
 */
#include "menus/OptionMenuHandler.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextCase.h"
#include "engine/ui/KitButton.h"

#include "content/SnowboardCheat.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqWorldInfo.h"
#include "hud/TrickListHandler.h"
#include "hud/TutorialHandler.h"
#include "platform/TqAnalytics.h"
#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "platform/TqSharing.h"
#include "ui/PopUpController.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/UIToggleExtension.h"
#include "ui/Utils.h"

#include <map>

ENGINE_REGISTER_CLASS(OptionMenuHandler);

using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

using TqPlugin::TqGameNetwork;
using TqPlugin::TqIAP;
using TqPlugin::TqTwitter;

namespace
{
// These three names are used to find the tab buttons and again in IsTab to recognise them, so they
// have to match the names of the scene objects.
constexpr const char* SETTINGS_BTN = "SETTINGS_BTN";
constexpr const char* PROFILES_BTN = "PROFILES_BTN";
constexpr const char* LANGUAGES_BTN = "LANGUAGES_BTN";
// Key for both adding and removing the cheat; sharing one constant keeps the two calls matched.
constexpr const char* CHEAT_NAME = "Show Internet Error Popup";
} // namespace

// Builds the method table on the first call and returns the same one afterwards. The strings have
// to equal those passed to Bind, AddNav, Invoke and the popups. They are plain text, so a misspelt
// name still compiles; when renaming a method, search for its name in quotes too.
const engine::ClassInfo& OptionMenuHandler::StaticClass()
{
    using H = OptionMenuHandler;
    static const engine::ClassInfo info = engine::ClassBuilder<H, MenuScreen>("OptionMenuHandler")
                                              .Method("OnBack", &H::OnBack)
                                              .Method("OnBuyPts", &H::OnBuyPts)
                                              .Method("OnGameSettings", &H::OnGameSettings)
                                              .Method("OnProfileSetting", &H::OnProfileSetting)
                                              .Method("OnLanguageSelection", &H::OnLanguageSelection)
                                              .Method("ShowInternetErrorPopup", &H::ShowInternetErrorPopup)
                                              .Method("ShowPartnerSettings", &H::ShowPartnerSettings)
                                              .Method("ShowCreditSettings", &H::ShowCreditSettings)
                                              .Method("OnRollBack", &H::OnRollBack)
                                              .Method("OnRollBackCencel", &H::OnRollBackCencel)
                                              .Method("mediaPlayerCancelled", &H::mediaPlayerCancelled)
                                              .Method("Slot1", &H::Slot1)
                                              .Method("ShowInvalidPlayerNamePopup", &H::ShowInvalidPlayerNamePopup)
                                              .Method("ShowBuyOverLay", &H::ShowBuyOverLay)
                                              .Method("ShowGameSettings", &H::ShowGameSettings)
                                              .Method("ShowProfileSettings", &H::ShowProfileSettings)
                                              .Method("AudioLeft", &H::AudioLeft)
                                              .Method("AudioRight", &H::AudioRight)
                                              .Method("SoundLeft", &H::SoundLeft)
                                              .Method("SoundRight", &H::SoundRight)
                                              .Method("SteeringLeft", &H::SteeringLeft)
                                              .Method("SteeringRight", &H::SteeringRight)
                                              .Method("UnitLeft", &H::UnitLeft)
                                              .Method("UnitRight", &H::UnitRight)
                                              .Method("SensitivityLeft", &H::SensitivityLeft)
                                              .Method("SensitivityRight", &H::SensitivityRight)
                                              .Method("VideoLeft", &H::VideoLeft)
                                              .Method("VideoRight", &H::VideoRight)
                                              .Method("LBDefaultLeft", &H::LBDefaultLeft)
                                              .Method("LBDefaultRight", &H::LBDefaultRight)
                                              .Method("AutoSubmitLeft", &H::AutoSubmitLeft)
                                              .Method("AutoSubmitRight", &H::AutoSubmitRight)
                                              .Method("HowToPlay", &H::HowToPlay)
                                              .Method("OnShowTutorial", &H::OnShowTutorial)
                                              .Method("MoveList", &H::MoveList)
                                              .Method("OwnMusic", &H::OwnMusic)
                                              .Method("OnTermsOfService", &H::OnTermsOfService)
                                              .Method("OnTermsSite", &H::OnTermsSite)
                                              .Method("OnOpenURL", &H::OnOpenURL)
                                              .Method("ProfileRename", &H::ProfileRename)
                                              .Method("OnConfirmSaveProfile", &H::OnConfirmSaveProfile)
                                              .Method("ForceForProfile", &H::ForceForProfile)
                                              .Method("OnRenameCancel", &H::OnRenameCancel)
                                              .Method("ProfileResetData", &H::ProfileResetData)
                                              .Method("OnRestYes", &H::OnRestYes)
                                              .Method("RestoreIAP", &H::RestoreIAP)
                                              .Method("CleanUpShop", &H::CleanUpShop)
                                              .Method("UpdateRestoreUI", &H::UpdateRestoreUI)
                                              .Method("OnEmail", &H::OnEmail)
                                              .Method("OnEmailEditConfirm", &H::OnEmailEditConfirm)
                                              .Method("OnEmailEditCancel", &H::OnEmailEditCancel)
                                              .Method("OnGameNetwork", &H::OnGameNetwork)
                                              .Method("OnFaceBook", &H::OnFaceBook)
                                              .Method("OnTwitter", &H::OnTwitter)
                                              .Method("HideCashGain", &H::HideCashGain)
                                              .Method("SwitchToEnglish", &H::SwitchToEnglish)
                                              .Method("SwitchToFrench", &H::SwitchToFrench)
                                              .Method("SwitchToDutch", &H::SwitchToDutch)
                                              .Method("SwitchToEspano", &H::SwitchToEspano)
                                              .Method("SwitchToItalian", &H::SwitchToItalian)
                                              .Method("SwitchToRussian", &H::SwitchToRussian)
                                              .Method("SwitchToPortugues", &H::SwitchToPortugues)
                                              .Method("SwitchToKorean", &H::SwitchToKorean)
                                              .Method("SwitchToChinese", &H::SwitchToChinese)
                                              .Method("SwitchToJap", &H::SwitchToJap)
                                              .Build();
    return info;
}

// Picks the template in Awake and also decides which settings rows are hidden and whether steering
// is applied, so a further TV platform belongs here and not at the callers.
bool OptionMenuHandler::IsTV() const
{
    return TqEtcetera::IsAmazonFireTV() || TqEtcetera::IsGoogleTV();
}

void OptionMenuHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    // Chosen before UIController::Awake is called, so the base class finds the right template name
    // in place.
    templateName = IsTV() ? PREFIX_TV : PREFIX;
    UIController::Awake();
}

// The order carries dependencies. The panels are looked up first because the Config methods work
// on them; the columns' resting positions are read after ConfigGameSettings has found them and
// before a tab is shown; the tab opens once everything is wired.
void OptionMenuHandler::Start()
{
    MenuScreen::Start();
    currentProfile = MainProfile();
    buttonsGO = Child("BUTTONS");
    langGO = Child("LANGUAGES");
    gameOptionsGO = Child("SETTINGS");
    profilesGO = Child("PROFILES");
    userProfileGO = Child(PROFILE_INFO);
    // Searched under PROFILES, because the settings panel has children with the same two names.
    profileLeftGO = Child("LEFT_SIDE", profilesGO.Get());
    profileRightGO = Child("RIGHT_SIDE", profilesGO.Get());
    UpdateGameNetworkButton();
    titleGO = Child("TITLE_TEXT");
    ConfigUserInfo();
    ConfigFrameButtons();
    ConfigProfile();
    ConfigGameSettings();
    // Read while the columns still stand where the layout put them. ShowGameSettings moves them
    // out to X_OFFSET and slides them back, so a later reading could record a point along the way
    // as the resting place.
    if (settingsLeftGO)
    {
        settingsLeftGOdefaultPos = settingsLeftGO->GetTransform().GetLocalPosition();
    }
    if (settingsRightGO)
    {
        settingsRightGOdefaultPos = settingsRightGO->GetTransform().GetLocalPosition();
    }
    if (titleGO)
    {
        titleGOdefaultPos = titleGO->GetTransform().GetLocalPosition();
    }
    ConfigLanguages();
    switch (currentState)
    {
        case OptionMenuState::LangPage:
            // With the flag cleared, a later change to the settings tab refreshes it without the
            // slide.
            isFirstViewing = false;
            SetTabButtons(OptionMenuState::LangPage);
            m_selectedTab = Child(LANGUAGES_BTN);
            ShowLangSettings();
            break;
        case OptionMenuState::ProfileSettings:
            SetTabButtons(OptionMenuState::ProfileSettings);
            m_selectedTab = Child(PROFILES_BTN);
            ShowProfileSettings();
            break;
        case OptionMenuState::GameSettings:
        // NotDefined opens the settings tab as well, but currentState keeps that value. The first
        // press on the settings button therefore still differs from it in SyncSettingsBTN and
        // refreshes the tab once.
        case OptionMenuState::NotDefined:
            SetTabButtons(OptionMenuState::GameSettings);
            m_selectedTab = Child(SETTINGS_BTN);
            ShowGameSettings();
            break;
    }
    FitForTV({"BUTTONS/SETTINGS_BTN", "BUTTONS/PROFILES_BTN", "BUTTONS/LANGUAGES_BTN"}, {"BUTTONS/LANGUAGES_BTN"});
    // The reward check is queued like a popup and NextPopup sets the queue going. OnQueueComplete
    // gives out the first highlight, so that waits for the queue.
    EnqueuePopup([this] { CheckPendingReward(); });
    NextPopup();
}

void OptionMenuHandler::OnQueueComplete()
{
    // The first highlight is requested only if a controller is active, and after a short delay;
    // touch players see none from here.
    if (TqInput_Old::AnyActiveController())
    {
        Invoke("FindNextNav", FIRST_FOCUS_DELAY);
    }
}

// Each Add here has its Remove in DisableImpl with the same method. A subscription added on one
// side alone would leave the event calling a screen that is disabled or gone, or would add it
// again on the next enable.
void OptionMenuHandler::EnableImpl()
{
    MenuScreen::EnableImpl();
    TqIAP::OnProductRestoredEvent.Add(this, &OptionMenuHandler::onIAPRestored);
    TqIAP::OnProductRestoreFailedEvent.Add(this, &OptionMenuHandler::onIAPRestorFailed);
    SnowboardPluginHandler::productPurchasedDone.Add(this, &OptionMenuHandler::productPurchased);
    TrickListHandler::onTrickListOpen.Add(this, &OptionMenuHandler::TrickListOpened);
    TrickListHandler::onTrickListDone.Add(this, &OptionMenuHandler::TrickListClosed);
    TqGameNetwork::OnLoggedInEvent.Add(this, &OptionMenuHandler::UpdateGameNetworkButton);
    TqGameNetwork::OnLoginFailedEvent.Add(this, &OptionMenuHandler::UpdateGameNetworkButton);
    TqTwitter::OnLoginSucceededEvent.Add(this, &OptionMenuHandler::twitterLogin);
    // The tutorial shares its two handlers with the trick list, so a change to TrickListOpened or
    // TrickListClosed affects both overlays.
    TutorialHandler::onTutorialOpen.Add(this, &OptionMenuHandler::TrickListOpened);
    TutorialHandler::onTutorialDone.Add(this, &OptionMenuHandler::TrickListClosed);
    m_padUpdate.Bind(*this);
    // The lambda holds a plain pointer to this screen, so the cheat must not outlive it;
    // DisableImpl removes it under the same name.
    SnowboardCheat::AddCheat(CHEAT_NAME, [this] { ShowInternetErrorPopup(); });
}

// Undoes EnableImpl step by step and also switches off the activity indicator, so that one still
// showing is not carried over to the next screen.
void OptionMenuHandler::DisableImpl()
{
    MenuScreen::DisableImpl();
    TqIAP::OnProductRestoredEvent.Remove(this, &OptionMenuHandler::onIAPRestored);
    TqIAP::OnProductRestoreFailedEvent.Remove(this, &OptionMenuHandler::onIAPRestorFailed);
    SnowboardPluginHandler::productPurchasedDone.Remove(this, &OptionMenuHandler::productPurchased);
    TrickListHandler::onTrickListOpen.Remove(this, &OptionMenuHandler::TrickListOpened);
    TrickListHandler::onTrickListDone.Remove(this, &OptionMenuHandler::TrickListClosed);
    TqGameNetwork::OnLoggedInEvent.Remove(this, &OptionMenuHandler::UpdateGameNetworkButton);
    TqGameNetwork::OnLoginFailedEvent.Remove(this, &OptionMenuHandler::UpdateGameNetworkButton);
    TqTwitter::OnLoginSucceededEvent.Remove(this, &OptionMenuHandler::twitterLogin);
    TutorialHandler::onTutorialOpen.Remove(this, &OptionMenuHandler::TrickListOpened);
    TutorialHandler::onTutorialDone.Remove(this, &OptionMenuHandler::TrickListClosed);
    // The controller update is left bound while the application is quitting; the event removals
    // above run either way.
    if (!TqWorldInfo::ApplicationQuitting())
    {
        m_padUpdate.Unbind();
    }
    if (TqPlugins* plugins = TqPlugins::Instance(); plugins != nullptr && plugins->ActivityView() != nullptr)
    {
        plugins->ActivityView()->SetActivityViewEnabled(false, 0.0f);
    }
    SnowboardCheat::RemoveCheat(CHEAT_NAME);
}

// Wires the buttons that frame the tabs and registers their navigation. These buttons stay while
// the panels change, so their neighbour lists name targets from the settings, profiles and
// languages panels together.
void OptionMenuHandler::ConfigFrameButtons()
{
    engine::SceneObject* buttons = buttonsGO.Get();
    Bind(buttons, "BTN_BACK", "OnBack", WIDE_TOUCH);
    Bind(buttons, LANGUAGES_BTN, "OnLanguageSelection");
    Bind(buttons, SETTINGS_BTN, "OnGameSettings");
    Bind(buttons, PROFILES_BTN, "OnProfileSetting");
    Bind(buttons, "BTN_BUY_PTS", "OnBuyPts", WIDE_TOUCH);
    // The button may be absent, hence the test; where it exists it is hidden, though it remains in
    // the neighbour lists below.
    if (engine::SceneObject* twitter = Child("BTN_TWITTER", profilesGO.Get(), true))
    {
        twitter->SetActive(false);
    }
    engine::SceneObject* back = Child("BTN_BACK", buttons);
    engine::SceneObject* buyPts = Child("BTN_BUY_PTS", buttons, true);
    engine::SceneObject* settingsTab = Child(SETTINGS_BTN, buttons);
    engine::SceneObject* profilesTab = Child(PROFILES_BTN, buttons);
    engine::SceneObject* languagesTab = Child(LANGUAGES_BTN, buttons);
    engine::SceneObject* settings = gameOptionsGO.Get();
    engine::SceneObject* profiles = profilesGO.Get();
    engine::SceneObject* musicLeft = Child("MUSIC_FX/LEFT", settings);
    engine::SceneObject* soundLeft = Child("SOUND_FX/LEFT", settings);
    engine::SceneObject* autoSubmitRight = Child("LB_AUTO_SUBMIT/RIGHT", settings);
    engine::SceneObject* restore = Child("BTN_RESTORE", profiles);
    engine::SceneObject* reset = Child("BTN_RESET", profiles);
    engine::SceneObject* french = Child("FR", langGO.Get());
    // The lists run left, right, up, down. The back button sits at the bottom left, so its left
    // and down lists are empty and its up list gathers candidates from the different tabs.
    AddNav(back, {}, {buyPts, Child("BTN_HOW_TO_PLAY", settings), Child("BTN_TWITTER", profiles, true), reset},
           {Child("BTN_HOW_TO_PLAY", settings), m_gameNetworkConnect.Get(), m_gameNetworkDisconnect.Get(),
            Child("BTN_FB", profiles, true), Child("BTN_TWITTER", profiles, true), Child("ZH", langGO.Get()),
            Child("BTN_MAIL", profiles)},
           {}, "OnBack");
    AddNav(buyPts, {back}, {},
           {Child("BTN_TERMS", settings), autoSubmitRight, soundLeft, restore, reset, Child("JA", langGO.Get())}, {},
           "OnBuyPts");
    // Each tab button lists the target in its own panel first for down: the music arrow for
    // settings, restore for profiles, French for languages. The other panels' targets follow.
    AddNav(settingsTab, {}, {profilesTab}, {}, {musicLeft, restore, reset, french}, "OnGameSettings");
    AddNav(profilesTab, {settingsTab}, {languagesTab}, {}, {restore, reset, musicLeft, french}, "OnProfileSetting");
    AddNav(languagesTab, {profilesTab}, {}, {}, {french, restore, reset, musicLeft}, "OnLanguageSelection");
}

// Writes the three toggles on each call, so at most one is on afterwards. NotDefined matches none
// of them and turns them all off.
void OptionMenuHandler::SetTabButtons(OptionMenuState aState)
{
    SetToggle(Child(LANGUAGES_BTN, buttonsGO.Get()), aState == OptionMenuState::LangPage ? TOGGLE_ON : TOGGLE_OFF);
    SetToggle(Child(PROFILES_BTN, buttonsGO.Get()),
              aState == OptionMenuState::ProfileSettings ? TOGGLE_ON : TOGGLE_OFF);
    SetToggle(Child(SETTINGS_BTN, buttonsGO.Get()), aState == OptionMenuState::GameSettings ? TOGGLE_ON : TOGGLE_OFF);
}

// Sets the title and gives each panel its own visibility. With three false flags, as for partners
// and credits, the title is all that is left. Panels are switched off, not destroyed, so the
// wiring and the pointers held to them stay usable.
void OptionMenuHandler::ShowTab(const char* aTitleKey, bool aLanguages, bool aProfiles, bool aSettings)
{
    SetLabel(titleGO.Get(), Text(aTitleKey));
    for (auto [panel, shown] : {std::pair{langGO.Get(), aLanguages}, std::pair{profilesGO.Get(), aProfiles},
                                std::pair{gameOptionsGO.Get(), aSettings}})
    {
        if (panel != nullptr)
        {
            panel->SetActive(shown);
        }
    }
}

// The toggles are set before the comparison, so pressing the button of the open tab leaves it on
// whatever the press did to it. That case ends there, without a sound or a refresh. Otherwise the
// panel is shown and currentState takes the new value, which the next press is compared with.
void OptionMenuHandler::SyncSettingsBTN(OptionMenuState state)
{
    SetTabButtons(state);
    if (state == currentState)
    {
        return;
    }
    Sound(UISound::CHANGE_SELECTION_SOUND);
    switch (state)
    {
        case OptionMenuState::GameSettings:
            ShowGameSettings();
            break;
        case OptionMenuState::ProfileSettings:
            ShowProfileSettings();
            DisplayProfileDetail();
            break;
        case OptionMenuState::LangPage:
            ShowLangSettings();
            break;
        case OptionMenuState::NotDefined:
            break;
    }
    currentState = state;
}

void OptionMenuHandler::OnGameSettings()
{
    // Set before the switch so that IsCurrentTab, which compares against this pointer, already
    // answers for the new tab while the panel is being shown.
    m_selectedTab = Child(SETTINGS_BTN, buttonsGO.Get());
    SyncSettingsBTN(OptionMenuState::GameSettings);
}

void OptionMenuHandler::OnProfileSetting()
{
    m_selectedTab = Child(PROFILES_BTN, buttonsGO.Get());
    SyncSettingsBTN(OptionMenuState::ProfileSettings);
}

void OptionMenuHandler::OnLanguageSelection()
{
    m_selectedTab = Child(LANGUAGES_BTN, buttonsGO.Get());
    SyncSettingsBTN(OptionMenuState::LangPage);
}

void OptionMenuHandler::ShowPartnerSettings()
{
    ShowTab("game_options_partners_title", false, false, false);
}

void OptionMenuHandler::ShowCreditSettings()
{
    ShowTab("game_options_credits_title", false, false, false);
}

void OptionMenuHandler::ShowInternetErrorPopup()
{
    ShowNoConnectionPopup();
}

// A plain notice with neither a target object nor a handler name, so nothing on this screen is
// called when it closes. TryOpenURL and the cheat both end up here.
void OptionMenuHandler::ShowNoConnectionPopup()
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(Text("popup_inapp_error_text"), Text("popup_warning_title"), nullptr, std::nullopt,
                                  false);
    }
}

// Reports the settings in use as one analytics event and returns to the main menu. Nothing is
// saved or rolled back, since the arrows have already written to the profile. A missing profile or
// analytics plugin skips the report but not the exit.
void OptionMenuHandler::OnBack()
{
    if (currentProfile != nullptr)
    {
        if (TqPlugins* plugins = TqPlugins::Instance(); plugins != nullptr && plugins->Analytics() != nullptr)
        {
            plugins->Analytics()->LogEventWithParameters(
                "Options_AllData",
                {{"SteeringModeUsed", std::string(engine::EnumName(currentProfile->GetSteeringSystem()))},
                 {"SensitivityUsed", std::string(engine::EnumName(currentProfile->GetSensitivityLevel()))},
                 {"MusicVolumeUsed", std::string(engine::EnumName(currentProfile->GetMusicLevel()))},
                 {"SFXVolumeUsed", std::string(engine::EnumName(currentProfile->GetSfxLevel()))},
                 {"LanguageUsed", engine::LanguageCodeName(currentProfile->profileLanguage)}});
        }
    }
    Sound(UISound::CONTINUE_SOUND);
    // NotDefined is the value for which Start opens the game settings tab.
    currentState = OptionMenuState::NotDefined;
    SwitchTo(SnowboardConst::MAIN_MENU);
}

void OptionMenuHandler::OnBuyPts()
{
    Sound(UISound::CLICK_SOUND);
    SwitchTo(SnowboardConst::SKATE_SHOP);
}

// Needs both a KitToggle and one of the three tab names. The object is used without a null test,
// so callers have to pass a valid one.
bool OptionMenuHandler::IsTab(const engine::SceneObject* aObject) const
{
    const std::string& name = aObject->GetName();
    return aObject->GetComponent<engine::KitToggle>() != nullptr &&
           (name == SETTINGS_BTN || name == PROFILES_BTN || name == LANGUAGES_BTN);
}

bool OptionMenuHandler::IsCurrentTab(const engine::SceneObject* aObject) const
{
    return aObject == m_selectedTab.Get();
}

// Turns the highlight into a toggle state. Losing it sets the toggle to off. Gaining it leaves a
// toggle that is on as it is, uses the hover states where both exist, and otherwise falls back to
// on. Plain buttons and the tab buttons keep the base class behaviour.
void OptionMenuHandler::SetUIControlState(engine::SceneObject* target, bool active)
{
    auto* toggle = target != nullptr ? target->GetComponent<engine::KitToggle>() : nullptr;
    // The order of the two tests matters: a null target has no toggle, so the first one ends the
    // condition before IsTab can dereference the pointer.
    if (toggle == nullptr || IsTab(target))
    {
        MenuScreen::SetUIControlState(target, active);
        return;
    }
    if (!active)
    {
        toggle->SetToggleState(std::string(TOGGLE_OFF));
        return;
    }
    if (toggle->StateName() == TOGGLE_ON)
    {
        return;
    }
    if (!toggle->HasState("HOVERON") || !toggle->HasState("HOVEROFF"))
    {
        toggle->SetToggleState(std::string(TOGGLE_ON));
        return;
    }
    // The state name is put together from two parts, so TOGGLE_ON and TOGGLE_OFF have to spell the
    // endings of the two states checked above. The current language gets the on variant, every
    // other toggle the off variant.
    toggle->SetToggleState(std::string("HOVER") + (IsCurrentLanguageGO(target) ? TOGGLE_ON : TOGGLE_OFF));
    Utils::TrySetChildActive(target, "HOVER", false, true);
    Utils::TrySetChildActive(target, "NORMAL", true, true);
}

void OptionMenuHandler::OnGamePadOpen()
{
    // While a local popup is open the base handling is held back, so it does not act on the screen
    // behind the popup.
    if (!m_localPopupOpend)
    {
        UIController::OnGamePadOpen();
    }
}

// Moves the highlight in three steps: find the neighbour, return the old item to its resting look,
// then make the new one current and light it. The guards come first because currentNav is
// dereferenced right after them. Without a neighbour in that direction the move is logged and the
// highlight stays.
void OptionMenuHandler::OnChangeNavigation(Navigation direction, InputEvent& /*evt*/)
{
    if (!CanUseCaurrentNav() || !CanBeActiveNav() || navButtonList.empty())
    {
        return;
    }
    engine::SceneObject* current = currentNav->owner.Get();
    UIButtonNavigation* next = GetNavigationObject(current, direction);
    if (next == nullptr)
    {
        engine::Log::Info("OnChangeNavigation -> " + DirectionName(direction) + " no Nav!" + current->GetName(), this);
        return;
    }
    // Language toggles are recognised by their handler's name: "SwitchToDutch" in lower case
    // contains "switchto". A new handler with that text in its name would be treated as a language
    // toggle too.
    const auto isLanguage = [](const UIButtonNavigation* aRecord) {
        return engine::TextCase::ToLowerInvariant(aRecord->CallBack()).find("switchto") != std::string::npos;
    };
    // Decides whether an ordinary toggle lights up on arrival: it does when the highlight comes
    // from another toggle, not when it comes from a plain button. Plain buttons light up in both
    // cases.
    const bool leftToggle = current->GetComponent<engine::KitToggle>() != nullptr;
    if (isLanguage(currentNav))
    {
        LanguageLook(current, nullptr);
    }
    else if (!OwnMusicLook(currentNav, false))
    {
        SetUIControlState(current, false);
    }
    // Replaced once the old item's look is settled, because the checks above still read the old
    // record.
    currentNav = next;
    engine::SceneObject* entered = next->owner.Get();
    if (isLanguage(next))
    {
        LanguageLook(current, entered);
    }
    else if (!OwnMusicLook(next, true) && (entered->GetComponent<engine::KitToggle>() == nullptr || leftToggle))
    {
        SetUIControlState(entered, true);
    }
}

// Returns true when it has set the look itself, which tells the caller to leave SetUIControlState
// out. It returns false for an item without a toggle, for a handler other than OwnMusic, without a
// profile, and when the profile already uses its own music.
bool OptionMenuHandler::OwnMusicLook(const UIButtonNavigation* aRecord, bool aHover)
{
    engine::SceneObject* item = aRecord->owner.Get();
    auto* toggle = item != nullptr ? item->GetComponent<engine::KitToggle>() : nullptr;
    const bool ownMusic = engine::TextCase::ToLowerInvariant(aRecord->CallBack()).find("ownmusic") != std::string::npos;
    if (toggle == nullptr || !ownMusic || currentProfile == nullptr || currentProfile->IsUsingOwnMusic())
    {
        return false;
    }
    toggle->SetToggleState(std::string(aHover ? TOGGLE_ON : TOGGLE_OFF));
    if (auto* look = item->GetComponent<UIToggleExtension>())
    {
        aHover ? look->SetHover() : look->SetNormal();
    }
    return true;
}

// Presses the highlighted item by sending its handler name to this object. An event already marked
// dirty is ignored, as is a language the profile already has: with DE stored, "SwitchToDutch"
// becomes "switchtodutch", equals the table entry, and the method returns.
void OptionMenuHandler::OnItemSelect(InputEvent& evt)
{
    if (evt.isDirty || !CanUseCaurrentNav() || !CanBeActiveNav())
    {
        return;
    }
    const std::string handler = currentNav->CallBack();
    // The names are in lower case because the handler is lowered before the comparison. They have
    // to follow the spelling of the handlers on the language tab, or choosing the current language
    // would be sent on.
    static const std::map<engine::LanguageCode, std::string> OWN = {
        {engine::LanguageCode::EN, "switchtoenglish"},   {engine::LanguageCode::FR, "switchtofrench"},
        {engine::LanguageCode::IT, "switchtoitalian"},   {engine::LanguageCode::ES, "switchtoespano"},
        {engine::LanguageCode::DE, "switchtodutch"},     {engine::LanguageCode::RU, "switchtorussian"},
        {engine::LanguageCode::PT, "switchtoportugues"}, {engine::LanguageCode::KO, "switchtokorean"},
        {engine::LanguageCode::ZH, "switchtochinese"},   {engine::LanguageCode::JA, "switchtojap"}};
    if (currentProfile != nullptr)
    {
        const auto own = OWN.find(currentProfile->profileLanguage);
        if (own != OWN.end() && engine::TextCase::ToLowerInvariant(handler) == own->second)
        {
            return;
        }
    }
    // A record without a handler name can hold the highlight, but pressing it sends nothing.
    if (!handler.empty())
    {
        SendMessage(handler);
    }
}

// Rolls the gained experience from the gain label into the total, one step per call. The step is a
// fixed share, not scaled by elapsed time. If the rolling time were 2, a gain of 600 would give
// 600 / (2 * 60) = 5 per call and take about 120 calls.
void OptionMenuHandler::Update()
{
    if (!isCalculatingEXP || currentProfile == nullptr)
    {
        return;
    }
    const float step = static_cast<float>(m_cashGainAmount) / (SnowboardConst::SESSION_TIME_ROLLING_TIME * 60.0f);
    incrementEXP = step;
    amountToRoll -= step;
    currentEXP += step;
    // The cast drops the fraction, so 12.9 is shown as 12; the running values keep theirs.
    const auto n0 = [](float aValue) { return Utils::FormatN0(static_cast<std::int64_t>(aValue)); };
    SetLabel(userProfileGO.Get(), "EXP", "+" + Format("profile_exp_text", n0(amountToRoll)));
    // The profile total already contains the gain, so it is subtracted first and added back as it
    // rolls. With a total of 1600, a gain of 600 and 5 rolled so far, the label shows 5 + 1600 -
    // 600 = 1005, and it ends at 1600.
    SetLabel(
        userProfileGO.Get(), "PTS",
        Format("profile_exp_text", n0(currentEXP + static_cast<float>(currentProfile->profileEXP - m_cashGainAmount))));
    Sound(UISound::GAIN_EXP);
    // Tests for zero or below, because repeated float subtraction can step past zero without
    // hitting it. The running values are then cleared, so the next roll starts from nothing, and
    // the flag stops further updates.
    if (amountToRoll <= 0.0f)
    {
        amountToRoll = 0.0f;
        incrementEXP = 0.0f;
        currentEXP = 0.0f;
        isCalculatingEXP = false;
        SetHidden(Child("EXP", userProfileGO.Get(), true), true);
        ConfigProfile();
    }
}
