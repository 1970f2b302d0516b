/*
 * Boots the game to its main menu and checks what the player meets there: the mode buttons, the
 * name prompt, the question on exit, the music banner and the interstitial. The tests press
 * controls by name through the scripted player and read the outcome from the scene, the profile or
 * the log. Calling Start() within a test begins a new process on the same data folder, which is
 * how saved values are shown to last. A menu pointer taken before such a start must not be used
 * after it.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitText.h"

#include "MenuWorld.h"
#include "content/SnowboardMenuHelper.h"
#include "menus/MainMenuHandler.h"
#include "menus/MusicBarController.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqMediationController.h"

using test::MenuWorld;

namespace
{

class MainMenuTest : public MenuWorld
{
protected:
    // Looks the menu up on each call, so it finds the current one after a restart. Gives null when
    // the scene has no menu.
    static MainMenuHandler* Menu()
    {
        engine::SceneObject* menu = engine::SceneObject::Find("MainMenuHandler");
        return menu != nullptr ? menu->GetComponent<MainMenuHandler>() : nullptr;
    }
};

} // namespace

TEST_F(MainMenuTest, WithoutMultiplayerTheFifthModeButtonIsTheShop)
{
    EXPECT_EQ(MainMenuHandler::ModeMethods(false),
              (std::vector<std::string>{"OnFreestyle", "OnHalfPipe", "OnBigAir", "OnBoardercross", "OnShop"}));
    // Both lists are checked through the static method, since the booted menu shows only one of
    // them: the one with multiplayer and without the shop.
    EXPECT_EQ(MainMenuHandler::ModeMethods(true).size(), 6u);
    BootToMainMenu();
    EXPECT_FALSE(PopupShown()) << "the signed-in player is named after the game service's alias";
    EXPECT_NE(engine::KitPlayer::FindControl("MULTIPLAYER"), nullptr);
    EXPECT_EQ(engine::KitPlayer::FindControl("SHOP"), nullptr);
}

TEST_F(MainMenuTest, ANewProfileOfASignedInPlayerTakesTheAliasWithoutAsking)
{
    BootToMainMenu();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Profile()->GetPlayerName(), "POWDERHOUND");
}

TEST_F(MainMenuTest, ANewProfileIsAskedItsNameAndAnInvalidOneIsRefused)
{
    // Without the game service there is no alias to take.
    TqPlugin::TqGameNetwork::SetGameNetworkLoginState(TqPlugin::TqGameNetwork::eGameNetworkLoginState::userLogout);
    // The logout comes before the boot, because the menu settles the name while it starts.
    BootToMainMenu();
    ASSERT_TRUE(PopupShown()) << "the default name fails the test, so the prompt opens";
    ASSERT_TRUE(m_player->Press("INPUT_AREA"));
    ASSERT_TRUE(m_player->Type("player"));
    ASSERT_TRUE(m_player->Press("BTN_CONFIRM"));
    ASSERT_TRUE(m_player->WaitForText(engine::Localization::Instance().Get("popup_not_valid_text")));
    ASSERT_TRUE(m_player->Press("BTN_CLOSE"));
    // The prompt again, then a name with blanks and punctuation keeps its word characters.
    ASSERT_TRUE(m_player->Press("INPUT_AREA"));
    ASSERT_TRUE(m_player->Type("ice, cold 9"));
    ASSERT_TRUE(m_player->Press("BTN_CONFIRM"));
    // The comma and the blanks are dropped and the letters raised: "ice, cold 9" becomes ICECOLD9.
    EXPECT_EQ(Profile()->GetPlayerName(), "ICECOLD9");
    EXPECT_TRUE(Profile()->GetHasShownCreatePopfile());

    Start();
    BootToMainMenu();
    EXPECT_FALSE(PopupShown()) << "the name was saved: no prompt on the next start";
}

TEST_F(MainMenuTest, AModeButtonSetsTheModeAndSwitchesToTheRiderRoom)
{
    BootToMainMenu();
    // Cleared first, so that Halfpipe below can only come from the button.
    SnowboardConst::GAME_MODE = eSnowboardGameMode::None;
    ASSERT_TRUE(m_player->Press("HALFPIPE"));
    EXPECT_EQ(SnowboardConst::GAME_MODE, eSnowboardGameMode::Halfpipe);
    EXPECT_EQ(SnowboardConst::GAME_TYPE, eGameType::Singleplayer);
    // The switch passes through an in-between scene; the real target is already held in
    // KEY_CURRENT_SCENE.
    ASSERT_TRUE(WaitScene(SnowboardConst::DUMMY_SCENE, 5.0f));
    EXPECT_EQ(SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE, SnowboardConst::CHARA_MOD);
}

// The quit on "yes" is played by the session test of the command: a quit here would stay
// with the process.
TEST_F(MainMenuTest, ExitAsksFirstAndNoStaysOnTheMenu)
{
    BootToMainMenu();
    ASSERT_TRUE(m_player->Press("EXIT"));
    ASSERT_TRUE(m_player->WaitForText(engine::Localization::Instance().Get("popup_quit_app_text")));
    // Calls the handler directly, as a second exit while the question is open. If it had stacked
    // another popup, one would remain after the single "no" below.
    Menu()->OnExitGame();
    ASSERT_TRUE(m_player->Press("BTN_NO"));
    EXPECT_FALSE(PopupShown()) << "a second exit while the first shows opened nothing more";
    EXPECT_FALSE(m_world->Engine().IsQuitRequested());
    EXPECT_EQ(Scene(), SnowboardConst::MAIN_MENU);
}

TEST_F(MainMenuTest, TheMusicBannerSlidesInAndOutUnlessTheMusicIsOff)
{
    BootToMainMenu();
    MainMenuHandler* menu = Menu();
    engine::SceneObject* banner = menu->m_uiMusicGO.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->GetComponent<MusicBarController>(), nullptr);
    // 1.2 s after the start: fully in, the text the localised one.
    EXPECT_FLOAT_EQ(banner->GetTransform().GetLocalPosition().y, 0.0f);
    // Long enough for the banner to stay and slide out again, so it rests exactly at its hidden
    // offset.
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(banner->GetTransform().GetLocalPosition().y, MusicBarController::HIDDEN_OFFSET);

    // The setting is saved before the restart because the menu decides on the banner when it
    // starts. With the music off the object is still there, but the controller isn't attached.
    Profile()->SetMusicLevel(AudioLevel::OFF);
    SaveProfile();
    Start();
    BootToMainMenu();
    EXPECT_EQ(Menu()->m_uiMusicGO->GetComponent<MusicBarController>(), nullptr);
}

TEST_F(MainMenuTest, ALoadedInterstitialShowsOverTheBannerOnlyWhileTheMenuIsUp)
{
    constexpr const char* SHOWN = "Displaying Interstitial from: ";
    BootToMainMenu();
    TqMediationController* mediator = TqMediationController::Instance();
    ASSERT_NE(mediator, nullptr);
    mediator->RequestInterstitialAd();
    Seconds(3.0f);
    // Counted rather than just found, so that a second showing later in the test would be noticed.
    EXPECT_EQ(m_world->Logs().Count(SHOWN), 1);
    EXPECT_TRUE(mediator->ForcedBannerAdClose()) << "the banner is closed first";
    EXPECT_EQ(Scene(), SnowboardConst::MAIN_MENU);

    ASSERT_TRUE(m_player->Press("OPTIONS"));
    ASSERT_TRUE(WaitScene(SnowboardConst::OPTION_MENU, 10.0f));
    mediator->RequestInterstitialAd();
    Seconds(3.0f);
    // Two loads prove that the second ad did arrive; it stays unshown because the menu is gone,
    // not because nothing was loaded.
    EXPECT_EQ(m_world->Logs().Count("Interstitial ad loaded by: "), 2);
    EXPECT_EQ(m_world->Logs().Count(SHOWN), 1) << "the menu left: nobody shows the second";
}
