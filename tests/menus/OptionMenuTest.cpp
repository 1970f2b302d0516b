/*
 * Opens the option menu in a test world, works it through its handlers or its named controls, and
 * checks what reaches the profile, the row labels, the popups and the requested scene. Most tests
 * set up the profile first and open the screen second, because opening shows the stored values and
 * takes the snapshot that a rollback returns to. The open tab lives in a static of the handler, so
 * it passes from one screen to the next. A second fixture adds pad moves and reads the focused
 * control.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitPlayer.h"

#include "MenuFixture.h"
#include "content/SnowboardConst.h"
#include "framework/TqWorldInfo.h"
#include "menus/OptionMenuHandler.h"
#include "ui/UIToggleExtension.h"

#include <gtest/gtest.h>

namespace
{

using State = OptionMenuHandler::OptionMenuState;

class OptionMenuTest : public test::MenuFixture
{
protected:
    // The tab state is static and some tests leave it on another value, such as NotDefined after a
    // back or LangPage after a language switch. Setting it before and after each test keeps that
    // from choosing the tab the next screen opens on.
    OptionMenuTest() { OptionMenuHandler::currentState = State::GameSettings; }
    ~OptionMenuTest() override { OptionMenuHandler::currentState = State::GameSettings; }

    OptionMenuHandler* OpenOptions() { return Open<OptionMenuHandler>("OptionMenuHandler"); }
    engine::SceneObject* Layout(OptionMenuHandler* aScreen) const { return aScreen->templateGO.Get(); }
    // Asks for activity in the hierarchy, so an object under a hidden tab counts as hidden
    // whatever its own flag says. A path that finds nothing also gives false, so a false result
    // does not tell a hidden object from an absent one.
    bool Shown(OptionMenuHandler* aScreen, std::string_view aPath) const
    {
        engine::SceneObject* found = Find(Layout(aScreen), aPath);
        return found != nullptr && found->IsActiveInHierarchy();
    }
    // Reads what the player sees in a settings row: "UNIT" becomes the path
    // SETTINGS/UNIT/TOGGLE_TEXT below the layout.
    std::string Row(OptionMenuHandler* aScreen, const char* aRow) const
    {
        return Label(Layout(aScreen), std::string("SETTINGS/") + aRow + "/TOGGLE_TEXT");
    }
    // Looks the text up in the language in use at the time of the call, so expectations hold
    // without spelling out translated words.
    static std::string Key(const char* aKey) { return engine::Localization::Instance().Get(aKey); }
};

TEST_F(OptionMenuTest, EachRowCyclesAndWritesTheProfileAtOnce)
{
    // The music and sensitivity values sit at the ends of their ranges so that a single arrow
    // press has to wrap, while the effects level starts in the middle to show a plain step.
    profile->SetMusicLevel(AudioLevel::MAX);
    profile->SetSfxLevel(AudioLevel::MEDIUM);
    profile->SetSensitivityLevel(SensitivityLevel::LOWEST);
    profile->SetSteeringSystem(SteeringSystem::STICK);
    profile->SetUnitType(eUnitType::Metric);
    OptionMenuHandler* screen = OpenOptions();
    ASSERT_NE(Layout(screen), nullptr);
    EXPECT_TRUE(Shown(screen, "SETTINGS"));
    EXPECT_FALSE(Shown(screen, "PROFILES"));
    EXPECT_FALSE(Shown(screen, "SETTINGS/VIDEO")) << "the recorder is not supported here";
    EXPECT_EQ(Row(screen, "MUSIC_FX"), Key("game_options_sound_fx_level_max"));

    screen->AudioRight();
    EXPECT_EQ(profile->GetMusicLevel(), AudioLevel::OFF) << "MAX wraps to OFF";
    EXPECT_EQ(Row(screen, "MUSIC_FX"), Key("game_options_sound_fx_level_off"));
    screen->SensitivityLeft();
    EXPECT_EQ(profile->GetSensitivityLevel(), SensitivityLevel::MAX) << "LOWEST wraps to MAX";
    // MEDIUM moves one step to HIGH, and the global effects volume must follow in the same call,
    // without waiting for the screen to close.
    screen->SoundRight();
    EXPECT_EQ(profile->GetSfxLevel(), AudioLevel::HIGH);
    EXPECT_FLOAT_EQ(SnowboardConst::GLOBAL_SFX_VOLUME, 0.9f);
    // Tilt is offered where the device can tilt.
    engine::Input::SetAccelerometerSupported(true);
    // Goes through pointers to members so that both arrows get the same check. The value is read
    // again before each press, since the first flip already moved it away from STICK.
    for (auto flip : {&OptionMenuHandler::SteeringLeft, &OptionMenuHandler::SteeringRight})
    {
        const SteeringSystem before = profile->GetSteeringSystem();
        (screen->*flip)();
        EXPECT_NE(profile->GetSteeringSystem(), before) << "both arrows flip";
    }
    // Pressing controls by name also covers the link from the button to its handler, which the
    // direct calls above pass by.
    engine::KitPlayer pad(world.Engine());
    ASSERT_TRUE(pad.Press("UNIT/TAB")) << pad.Error();
    EXPECT_EQ(profile->GetUnitType(), eUnitType::Imperial) << "the row's TAB acts as its right arrow";
    EXPECT_EQ(Row(screen, "UNIT"), Key("game_options_unit_imperial"));
    pad.Frames(2);
    // The music was left at OFF by the wrap above, so one step left wraps the other way, back to
    // MAX.
    ASSERT_TRUE(pad.Press("MUSIC_FX/LEFT")) << pad.Error();
    EXPECT_EQ(profile->GetMusicLevel(), AudioLevel::MAX);
}

// A stored tilt choice met on a device without an accelerometer shows the stick the run
// steers with, as the pause menu does; the arrows refuse and the profile keeps its choice.
TEST_F(OptionMenuTest, WithoutAnAccelerometerTheSteeringRowOffersOnlyTheStick)
{
    // The stored value and the shown one differ on purpose here: the profile holds TILT while the
    // label reads stick. Both are checked again after the arrows.
    profile->SetSteeringSystem(SteeringSystem::TILT);
    OptionMenuHandler* screen = OpenOptions();
    EXPECT_EQ(Row(screen, "STEERING"), Key("game_options_steering_stick"));
    screen->SteeringRight();
    screen->SteeringLeft();
    EXPECT_EQ(profile->GetSteeringSystem(), SteeringSystem::TILT);
    EXPECT_EQ(Row(screen, "STEERING"), Key("game_options_steering_stick"));
}

TEST_F(OptionMenuTest, TheMusicVolumeFollowsTheRowWhileItPlays)
{
    profile->SetMusicLevel(AudioLevel::LOW);
    sounds->PlayUIMusic(false);
    // At 0.02 s a step, the length the restore test reckons with, this is 2.4 s of music before
    // the row is touched.
    world.Step(120);
    OptionMenuHandler* screen = OpenOptions();
    screen->AudioRight();
    ASSERT_NE(sounds->UIMusic(), nullptr);
    // One step right from LOW gives MEDIUM, the third level counted from OFF, hence index 2 in the
    // factor table. The playing source must take the new volume straight away.
    EXPECT_FLOAT_EQ(sounds->UIMusic()->volume, SnowboardConst::VOLUME_FACTOR[2]);
    // Two steps left go from MEDIUM over LOW to OFF. The source still exists at OFF, with its
    // volume at zero.
    screen->AudioLeft();
    screen->AudioLeft();
    EXPECT_FLOAT_EQ(sounds->UIMusic()->volume, 0.0f);
}

TEST_F(OptionMenuTest, TabsSwitchOnlyOnAChangeAndBackLeavesForTheMainMenu)
{
    // One screen is taken through its three tabs. The static state and the visible branch of the
    // layout have to change together, and the title text changes with them.
    OptionMenuHandler* screen = OpenOptions();
    screen->OnProfileSetting();
    EXPECT_EQ(OptionMenuHandler::currentState, State::ProfileSettings);
    EXPECT_TRUE(Shown(screen, "PROFILES"));
    EXPECT_FALSE(Shown(screen, "SETTINGS"));
    EXPECT_EQ(Label(Layout(screen), "PROFILES/DETAILS/1_NAME"), "RIDER");
    EXPECT_EQ(Label(Layout(screen), "TITLE_TEXT"), Key("game_options_profiles_title"));
    screen->OnLanguageSelection();
    EXPECT_TRUE(Shown(screen, "LANGUAGES"));
    screen->OnGameSettings();
    EXPECT_TRUE(Shown(screen, "SETTINGS"));
    // Leaving by back clears the tab state as well as asking for the main menu. A rollback asks
    // for the same scene but keeps the tab.
    screen->OnBack();
    EXPECT_EQ(OptionMenuHandler::currentState, State::NotDefined) << "the next opening starts on the game tab";
    EXPECT_EQ(SwitchedTo(), SnowboardConst::MAIN_MENU);
}

TEST_F(OptionMenuTest, EachValueNameGivesItsRowsLabel)
{
    using Label = std::string (*)(const std::string&);
    // Inside this test Label is the function pointer type declared above, which hides the
    // fixture's Label() helper. The text functions share one signature, so a single table can hold
    // them all.
    struct Case
    {
        Label label;
        const char* name;
        const char* key;
    };
    // The names are spelled as the handlers receive them, which is not uniform: units come as
    // "Metric", levels as "LOWEST", and the top quality as "Ultra", whose key ends in "highest".
    const Case cases[] = {
        {&OptionMenuHandler::GetAudioLevelTxt, "OFF", "game_options_sound_fx_level_off"},
        {&OptionMenuHandler::GetAudioLevelTxt, "HIGH", "game_options_sound_fx_level_high"},
        {&OptionMenuHandler::GetAudioLevelTxt, "MAX", "game_options_sound_fx_level_max"},
        {&OptionMenuHandler::GetSteeringSystemTxt, "STICK", "game_options_steering_stick"},
        {&OptionMenuHandler::GetSteeringSystemTxt, "TILT", "game_options_steering_tilt"},
        {&OptionMenuHandler::GetUnitTxt, "Metric", "game_options_unit_metric"},
        {&OptionMenuHandler::GetUnitTxt, "Imperial", "game_options_unit_imperial"},
        {&OptionMenuHandler::GetTruckLevelTxt, "LOWEST", "game_options_trucks_lowest"},
        {&OptionMenuHandler::GetTruckLevelTxt, "LOW", "game_options_trucks_low"},
        {&OptionMenuHandler::GetTruckLevelTxt, "MAX", "game_options_trucks_max"},
        {&OptionMenuHandler::GetToggleValueTxt, "OFF", "game_options_lb_autosubmit_disabled"},
        {&OptionMenuHandler::GetToggleValueTxt, "ON", "game_options_lb_autosubmit_enabled"},
        {&OptionMenuHandler::GetLBOnlineTxt, "OFF", "game_options_lb_default_local"},
        {&OptionMenuHandler::GetLBOnlineTxt, "ON", "game_options_lb_default_online"},
        {&OptionMenuHandler::GetQLevelTxt, "LOWEST", "game_options_quality_lowest"},
        {&OptionMenuHandler::GetQLevelTxt, "LOW", "game_options_quality_low"},
        {&OptionMenuHandler::GetQLevelTxt, "Ultra", "game_options_quality_highest"},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(test.label(test.name), Key(test.key)) << test.name << " -> " << test.key;
    }
}

TEST_F(OptionMenuTest, ARollBackPutsBackTheSettingsOfTheTabsLastShowing)
{
    profile->SetMusicLevel(AudioLevel::LOW);
    profile->SetSfxLevel(AudioLevel::HIGH);
    profile->SetSensitivityLevel(SensitivityLevel::MEDIUM);
    // Opening the game tab takes the snapshot, so the three levels above must be in the profile
    // before this call.
    OptionMenuHandler* screen = OpenOptions();
    screen->AudioRight();
    screen->SoundLeft();
    screen->SensitivityRight();
    // The arrows have already written to the profile, so undoing means writing the snapshot back.
    // The row label and the global effects volume have to follow, the latter returning to the 0.9
    // that belongs to HIGH.
    screen->OnRollBack();
    EXPECT_EQ(profile->GetMusicLevel(), AudioLevel::LOW) << "the values the tab opened with";
    EXPECT_EQ(profile->GetSfxLevel(), AudioLevel::HIGH);
    EXPECT_EQ(profile->GetSensitivityLevel(), SensitivityLevel::MEDIUM);
    EXPECT_EQ(Row(screen, "MUSIC_FX"), Key("game_options_sound_fx_level_low"));
    EXPECT_FLOAT_EQ(SnowboardConst::GLOBAL_SFX_VOLUME, 0.9f);
    EXPECT_EQ(OptionMenuHandler::currentState, State::GameSettings) << "unlike back, the tab is kept";

    // A worked case for the second snapshot: music goes from LOW to MEDIUM, showing the game tab
    // again records MEDIUM, the next press makes it HIGH, and the rollback returns to MEDIUM
    // rather than to the LOW of the first opening.
    screen->AudioRight();
    screen->OnProfileSetting();
    screen->OnGameSettings();
    screen->AudioRight();
    screen->OnRollBack();
    EXPECT_EQ(profile->GetMusicLevel(), AudioLevel::MEDIUM) << "the last showing took the new snapshot";
    EXPECT_EQ(SwitchedTo(), SnowboardConst::MAIN_MENU);
}

TEST_F(OptionMenuTest, ARenameIsValidatedAndARefusalReopensTheEntry)
{
    struct Case
    {
        const char* typed;
        const char* stored; // empty: refused
    };
    // Accepted names lose spaces and signs, turn to capitals and are cut at 12 characters:
    // "snowman_12345678" has 16 and keeps its underscore but drops the last four digits. The tags
    // in "<b>x</b>" lose their brackets and slash, which leaves BXB. A letter such as ö refuses
    // the whole name instead of being dropped, and the words for "player" are refused in French as
    // well as in English.
    const Case cases[] = {
        {" bob smith! ", "BOBSMITH"},
        {"player", ""},
        {"Jörg", ""},
        {"<b>x</b>", "BXB"},
        {"JOUEUR", ""},
        {"", ""},
        {"snowman_12345678", "SNOWMAN_1234"},
    };
    OptionMenuHandler* screen = OpenOptions();
    for (const Case& test : cases)
    {
        // Puts a known name back before each case, so that a refusal can be recognised by the name
        // staying RIDER and no case sees the name an earlier one stored.
        player->SetName("RIDER");
        screen->OnConfirmSaveProfile(test.typed);
        // An accepted name must leave no popup open, so the walk through the warning below applies
        // to refusals alone.
        if (*test.stored != '\0')
        {
            EXPECT_EQ(profile->GetPlayerName(), test.stored) << test.typed;
            EXPECT_FALSE(popup->IsPopupActive()) << test.typed;
            continue;
        }
        EXPECT_EQ(profile->GetPlayerName(), "RIDER") << test.typed << " is refused";
        ASSERT_TRUE(popup->IsPopupActive()) << test.typed;
        EXPECT_EQ(popup->currentPopUp, PopupType::InfoPopup);
        // The warning and the entry follow one another in the same popup controller. Once the
        // entry is back, its cancel is bound by method name to the screen's rename cancel.
        popup->OnDone();
        EXPECT_EQ(popup->currentPopUp, PopupType::InputPopup) << "closing the warning reopens the entry";
        EXPECT_EQ(popup->targetCancelFunc, "OnRenameCancel");
        // Closes the reopened entry; otherwise the next accepted name would find a popup still
        // active and fail its check.
        popup->HidePopup();
    }
}

TEST_F(OptionMenuTest, AResetKeepsLanguageUnitsHandAndTheUpdateNotice)
{
    OptionMenuHandler* screen = OpenOptions();
    // The four values set first are expected to survive the reset. The email and the music level
    // set after them must go back to their defaults, and MAX is chosen because it differs from the
    // default MEDIUM.
    profile->profileLanguage = engine::LanguageCode::EN;
    profile->SetUnitType(eUnitType::Metric);
    profile->SetPlayingHand(PlayingHand::LeftHanded);
    profile->SetHasShownUpdatePopup(true);
    profile->SetPlayerEmail("rider@example.com");
    profile->AddEXP(5000);
    profile->SetMusicLevel(AudioLevel::MAX);
    // This call opens a question and the reset waits for the answer, so the popup has to be up
    // before yes is given.
    screen->ProfileResetData();
    ASSERT_TRUE(popup->IsPopupActive());
    popup->OnYes();
    EXPECT_EQ(profile->profileLanguage, engine::LanguageCode::EN);
    EXPECT_EQ(profile->GetUnitType(), eUnitType::Metric);
    EXPECT_EQ(profile->PlayingHand(), PlayingHand::LeftHanded);
    EXPECT_TRUE(profile->GetHasShownUpdatePopup());
    EXPECT_EQ(profile->GetPlayerEmail(), "");
    EXPECT_EQ(profile->GetMusicLevel(), AudioLevel::MEDIUM);
    // The reset writes this name although the rename entry would refuse it, so a default name can
    // be in the profile without having passed the validation.
    EXPECT_EQ(profile->GetPlayerName(), "PLAYER") << "the localised default is not a valid name";
    EXPECT_EQ(Label(Layout(screen), "PROFILES/LEFT_SIDE/PLAYER_EMAIL"), Key("profile_enter_email_text"));
}

TEST_F(OptionMenuTest, ARestoreLocksTheMenusUntilItsTimeOut)
{
    OptionMenuHandler* screen = OpenOptions();
    screen->RestoreIAP();
    EXPECT_TRUE(engine::KitManager::Instance().IsInputLocked());
    // Turns the time-out into steps of 0.02 s and stops ten short of it. A time-out of 10 s would
    // be 500 steps, checked after 490 and again after 510; the margin on both sides absorbs
    // rounding in the division.
    world.Step(static_cast<int>(SnowboardConst::IAP_TIME_OUT / 0.02f) - 10);
    EXPECT_TRUE(engine::KitManager::Instance().IsInputLocked()) << "no outcome came yet";
    world.Step(20);
    EXPECT_FALSE(engine::KitManager::Instance().IsInputLocked());
    // The second restore gets its failure event with no step in between, so it cannot be the
    // time-out that unlocks the input.
    screen->RestoreIAP();
    screen->onIAPRestorFailed();
    EXPECT_FALSE(engine::KitManager::Instance().IsInputLocked()) << "an outcome clears it at once";
}

TEST_F(OptionMenuTest, ALanguageSwitchStoresItRenamesADefaultNameAndReloadsOnTheTab)
{
    OptionMenuHandler* screen = OpenOptions();
    screen->OnLanguageSelection();
    // PLAYER is the default name in English, so the switch has to replace it with the default of
    // the new language.
    player->SetName("PLAYER");
    // Kept for comparing addresses after the switch. The old layout may be gone by then, so the
    // pointer must not be followed.
    const engine::SceneObject* popupLayout = popup->templateGO.Get();
    engine::KitPlayer pad(world.Engine());
    ASSERT_TRUE(pad.Press("LANGUAGES/DE")) << pad.Error();
    EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), engine::LanguageCode::DE);
    EXPECT_EQ(profile->profileLanguage, engine::LanguageCode::DE);
    // Looked up after the switch, so this is the German default.
    EXPECT_EQ(profile->GetPlayerName(), engine::Localization::Instance().Get("default_player_name"));
    EXPECT_NE(popup->templateGO.Get(), popupLayout) << "the popup screen is rebuilt in the new language";
    // The tab state is kept across the reload, which brings the player back to the language page
    // instead of the game tab.
    EXPECT_EQ(OptionMenuHandler::currentState, State::LangPage);
    EXPECT_EQ(SwitchedTo(), SnowboardConst::OPTION_MENU);
}

TEST_F(OptionMenuTest, TheLanguageInUseOrOneOutsideTheTenChangesNothing)
{
    OptionMenuHandler* screen = OpenOptions();
    player->SetName("SNOWY");
    // Two calls that must have no effect, for different reasons: the first asks for the language
    // already in use, the second for a code the game does not offer, which is also logged.
    screen->SwitchToEnglish();
    screen->SwitchLanguage(engine::LanguageCode::N);
    EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), engine::LanguageCode::EN);
    EXPECT_EQ(profile->profileLanguage, engine::LanguageCode::EN);
    EXPECT_EQ(profile->GetPlayerName(), "SNOWY");
    EXPECT_TRUE(world.Logs().Contains("is not one of the game's"));
    EXPECT_EQ(SwitchedTo(), "") << "no reload";
}

TEST_F(OptionMenuTest, AnEmailIsStoredAsTypedAndRecordedWithoutSeparators)
{
    OptionMenuHandler* screen = OpenOptions();
    // The separator "|" at the end is dropped, while "#" and the capitals stay in the profile. The
    // label shows the same address in capitals.
    screen->OnEmailEditConfirm("Rider#One@Example.com|");
    EXPECT_EQ(profile->GetPlayerEmail(), "Rider#One@Example.com");
    EXPECT_EQ(Label(Layout(screen), "PROFILES/LEFT_SIDE/PLAYER_EMAIL"), "RIDER#ONE@EXAMPLE.COM");
    // "#" separates the fields of the record, so the one inside the address has to go: rider#one
    // becomes riderone. An address that kept it would raise the count from four to five. The empty
    // second argument leaves two separators side by side.
    const std::string record = OptionMenuHandler::FormatEmailData("rider#one@example.com", "");
    EXPECT_EQ(std::count(record.begin(), record.end(), '#'), 4);
    EXPECT_NE(record.find("#riderone@example.com##"), std::string::npos);

    screen->OnEmailEditConfirm("not an address");
    EXPECT_EQ(profile->GetPlayerEmail(), "Rider#One@Example.com") << "a refused address changes nothing";
    ASSERT_TRUE(popup->IsPopupActive());
    EXPECT_EQ(popup->targetYesFunc, "OnEmail");
}

} // namespace

namespace
{

// Adds pad input to the option menu tests. Moves go straight to the screen's navigation handler,
// and the focus is read back from the screen's current navigation entry.
class OptionPadTest : public OptionMenuTest
{
protected:
    // The pad's move from the focused control, as the input singleton would send it.
    void Move(OptionMenuHandler* aScreen, OptionMenuHandler::Navigation aDirection)
    {
        OptionMenuHandler::InputEvent event;
        aScreen->OnChangeNavigation(aDirection, event);
    }
    // Gives the object's own name without its path, so "LEFT" does not say which row it belongs
    // to. With no focus, or with an entry whose owner is gone, it gives a text that a failed
    // comparison can print.
    static std::string Focus(const OptionMenuHandler* aScreen)
    {
        return aScreen->currentNav != nullptr && aScreen->currentNav->owner ? aScreen->currentNav->owner->GetName()
                                                                            : std::string("<none>");
    }
};

TEST_F(OptionPadTest, ThePadWalksTheShownTabAndOkCallsTheFocusedHandler)
{
    using Nav = OptionMenuHandler::Navigation;
    OptionMenuHandler* screen = OpenOptions();
    // Gives the screen its first focus; the moves below start from the back button it picks.
    screen->FindNextNav();
    EXPECT_EQ(Focus(screen), "BTN_BACK");
    Move(screen, Nav::Up);
    EXPECT_EQ(Focus(screen), "BTN_HOW_TO_PLAY");
    Move(screen, Nav::Up);
    EXPECT_EQ(Focus(screen), "BTN_TRICK_LIST");
    Move(screen, Nav::Up);
    EXPECT_EQ(Focus(screen), "LEFT") << "the units row's left arrow: the video row is hidden";
    const eUnitType units = profile->GetUnitType();
    OptionMenuHandler::InputEvent ok;
    // Settles which LEFT has the focus: the unit changes, so it is the arrow of the units row.
    screen->OnItemSelect(ok);
    EXPECT_NE(profile->GetUnitType(), units);
    Move(screen, Nav::Left);
    EXPECT_EQ(Focus(screen), "BTN_BACK");

    screen->OnLanguageSelection();
    // The focus has to be found again after a tab change, because the control it was on belongs to
    // a tab that is now hidden.
    screen->FindNextNav();
    Move(screen, Nav::Up);
    EXPECT_EQ(Focus(screen), "ZH") << "up from the back button into the shown tab";
    // EN stands four entries above ZH in the same column, and FR lies to the right of EN.
    Move(screen, Nav::Up);
    Move(screen, Nav::Up);
    Move(screen, Nav::Up);
    Move(screen, Nav::Up);
    EXPECT_EQ(Focus(screen), "EN");
    screen->OnItemSelect(ok);
    EXPECT_EQ(SwitchedTo(), "") << "ok on the language in use does nothing";
    Move(screen, Nav::Right);
    EXPECT_EQ(Focus(screen), "FR");
    screen->OnItemSelect(ok);
    EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), engine::LanguageCode::FR);
}

TEST_F(OptionPadTest, TheOwnMusicToggleLightsUpUnderThePadOnlyWhileTheGamesMusicPlays)
{
    using Nav = OptionMenuHandler::Navigation;
    OptionMenuHandler* screen = OpenOptions();
    engine::SceneObject* ownMusic = Find(Layout(screen), "SETTINGS/BTN_OWN_MUSIC");
    ASSERT_NE(ownMusic, nullptr);
    // The test shows the button itself so that the pad can land on it.
    ownMusic->SetActive(true);
    auto* toggle = ownMusic->GetComponent<engine::KitToggle>();
    auto* look = ownMusic->GetComponent<UIToggleExtension>();
    ASSERT_NE(look, nullptr);
    // Puts the focus on the row just above the toggle, so that one move down enters it and one
    // move up leaves it.
    screen->SetNavBy(Find(Layout(screen), "SETTINGS/SOUND_FX/LEFT"));
    Move(screen, Nav::Down);
    ASSERT_EQ(Focus(screen), "BTN_OWN_MUSIC");
    EXPECT_EQ(toggle->StateName(), "ON");
    EXPECT_EQ(look->state, eButtonState::Hover);
    Move(screen, Nav::Up);
    EXPECT_EQ(toggle->StateName(), "OFF");
    EXPECT_EQ(look->state, eButtonState::Normal);

    // The same move again, now with the player's own music in use: entering the toggle must no
    // longer switch it to ON.
    profile->SetIsUsingOwnMusic(true);
    Move(screen, Nav::Down);
    ASSERT_EQ(Focus(screen), "BTN_OWN_MUSIC");
    EXPECT_EQ(toggle->StateName(), "OFF") << "a toggle entered from a plain button keeps its look";
}

TEST_F(OptionPadTest, WhileAPopupShowsTheControllersBackStaysOnTheScreen)
{
    OptionMenuHandler* screen = OpenOptions();
    screen->ProfileResetData();
    ASSERT_TRUE(popup->IsPopupActive());
    // The test tells the screen by hand that a popup has opened, and below that it is done. The
    // back button has to be ignored between the two calls and work again after the second.
    screen->OnPopupOpen();
    OptionMenuHandler::InputEvent back;
    screen->OnControllerBack(back);
    EXPECT_EQ(SwitchedTo(), "");
    popup->OnNo();
    screen->OnPopupDone();
    screen->OnControllerBack(back);
    EXPECT_EQ(SwitchedTo(), SnowboardConst::MAIN_MENU);
}

} // namespace
