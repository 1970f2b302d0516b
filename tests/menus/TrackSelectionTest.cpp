/*
 * Drives the track selection screen through simulated button presses, taps and direct handler
 * calls, then checks the shown track, the player's experience and the pending run. The tests share
 * a fixture on top of MenuWorld, whose helpers bring the game from the main menu into the screen
 * and find its handler and labels. Game mode, quality setting and pending game are static state
 * that the screen reads or writes, so the mode has to be set before the scene loads. Purchases and
 * videos are followed through to the profile, including a reward that outlives the screen it was
 * asked from.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "MenuWorld.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqQualitySettings.h"
#include "hud/TutorialHandler.h"
#include "menus/TrackSelectionHandler.h"
#include "platform/PluginDatabase.h"
#include "ui/Utils.h"

using test::MenuWorld;

namespace
{

class TrackSelectionTest : public MenuWorld
{
protected:
    // The mode is set between booting and loading because the scene picks its tracks by it. The
    // two steps give the tutorial offer time to open; it is declined here so that later presses
    // reach the screen and not the popup.
    void OpenTrackSelection(eSnowboardGameMode aMode)
    {
        BootToMainMenu();
        SnowboardConst::GAME_MODE = aMode;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::LEVEL_SELECTION));
        m_world->Step(2);
        if (PopupShown())
        {
            ASSERT_TRUE(m_player->Press("BTN_NO")) << "the tutorial offer of a first visit";
        }
    }

    // Short of experience for the next, locked track, the player declines the shop and
    // takes the video the screen offers instead.
    void WatchAVideoForALockedTrack()
    {
        // Experience is emptied once the locked track is shown and before the purchase is pressed.
        // The first BTN_NO turns down the shop, the second popup is recognised by its title, and
        // its BTN_YES asks for the video. Experience is still 0 at that point, so a later rise can
        // be put down to the reward.
        OpenTrackSelection(eSnowboardGameMode::Freestyle);
        ASSERT_TRUE(m_player->Press("BTN_RIGHT_ARROW"));
        Profile()->profileEXP = 0;
        ASSERT_TRUE(m_player->Press("BTN_PURCHASE"));
        ASSERT_TRUE(m_player->Press("BTN_NO"));
        ASSERT_TRUE(m_player->WaitForText(engine::Localization::Instance().Get("reward_popup_sessionresults_title")));
        ASSERT_EQ(Profile()->profileEXP, 0);
        ASSERT_TRUE(m_player->Press("BTN_YES"));
        ASSERT_TRUE(Screen()->m_wantedToWatch);
    }

    // Looks the handler up afresh at each call, so a test that changes scenes does not hold on to
    // the old one. The track selection scene must be loaded, since the found object is used
    // directly.
    static TrackSelectionHandler* Screen()
    {
        return engine::SceneObject::Find("TrackSelectionHandler")->GetComponent<TrackSelectionHandler>();
    }

    // Reads a text from the screen's current layout. A name that is not found gives an empty
    // string, so a comparison fails with a readable message instead of a crash.
    static std::string Label(const std::string& aName)
    {
        engine::SceneObject* object = Utils::FindChildByName(Screen()->templateGO.Get(), aName, true);
        return object != nullptr ? object->GetComponent<engine::KitText>()->Text() : std::string();
    }
};

} // namespace

TEST_F(TrackSelectionTest, BrowsingWrapsBothWays)
{
    // With nine tracks the index after 8 is 0 and the one before 0 is 8. A single track is its own
    // neighbour in both directions.
    EXPECT_EQ(TrackSelectionHandler::NextIndex(8, 9), 0);
    EXPECT_EQ(TrackSelectionHandler::PreviousIndex(0, 9), 8);
    EXPECT_EQ(TrackSelectionHandler::NextIndex(0, 1), 0);
    EXPECT_EQ(TrackSelectionHandler::PreviousIndex(0, 1), 0);
    OpenTrackSelection(eSnowboardGameMode::BigAir);
    std::vector<std::string> shown;
    for (int press = 0; press < 4; ++press)
    {
        // The track is noted before each press, so four presses record three tracks and the first
        // one again. The fourth press then leaves the screen on DB_BIGAIR_ALPS_01.
        shown.push_back(Screen()->ShownLevel()->ID());
        ASSERT_TRUE(m_player->Press("BTN_RIGHT_ARROW"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"DB_BIGAIR_ROCKIES_01", "DB_BIGAIR_ALPS_01", "DB_BIGAIR_JAPAN_01",
                                               "DB_BIGAIR_ROCKIES_01"}));
    // Now on the second track: back twice wraps from the first to the last.
    Screen()->PrevLevel();
    Screen()->PrevLevel();
    EXPECT_EQ(Screen()->ShownLevel()->ID(), "DB_BIGAIR_JAPAN_01");

    // Swipes: the whole drag's length counts, above 200 units; its x picks the way.
    const struct
    {
        // Each row continues from the track the row before it left. A drag of exactly 200 does
        // nothing, so Japan stays; 201 to the right goes on and wraps to Rockies; a vertical drag
        // of 250 has x 0, which counts as forward, to Alps; x of -250 goes back to Rockies.
        float x, y;
        const char* shown;
    } swipes[] = {{200.0f, 0.0f, "DB_BIGAIR_JAPAN_01"},
                  {201.0f, 0.0f, "DB_BIGAIR_ROCKIES_01"},
                  {0.0f, -250.0f, "DB_BIGAIR_ALPS_01"},
                  {-250.0f, 0.0f, "DB_BIGAIR_ROCKIES_01"}};
    for (const auto& swipe : swipes)
    {
        Screen()->OnSwipe(swipe.x, swipe.y);
        EXPECT_EQ(Screen()->ShownLevel()->ID(), swipe.shown) << swipe.x << ", " << swipe.y;
    }
}

TEST_F(TrackSelectionTest, ContinueDescribesTheRunOfTheShownTrack)
{
    OpenTrackSelection(eSnowboardGameMode::Freestyle);
    EXPECT_EQ(Screen()->levelViewType, TrackSelectionHandler::eLevelViewType::unlocked);
    // The scene name depends on this setting, so it is fixed before BTN_CONTINUE builds the run;
    // with it on, the expected Level1 would carry a suffix.
    Tq_GameplayFramework::TqQualitySettings::SetUseLowResScene(false);
    ASSERT_TRUE(m_player->Press("BTN_CONTINUE"));
    const Tq_GameplayFramework::TqGameStartInfo* run = Tq_GameplayFramework::TqWorldInfo::Instance()->GetPendingGame();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GameModeTemplate, "SnowboardFreestyleGame");
    EXPECT_EQ(run->GameOverScene, "session_results");
    EXPECT_EQ(run->GameQuitScene, "track_selection");
    EXPECT_EQ(LoadingScreenHandler::LevelToLoad, "Level1");
    ASSERT_TRUE(WaitScene("Level1", 10.0f)) << "the overlay stays 2 s, then the track loads";

    const SnowboardLevelDefinition* level = SnowboardGameDatabase::Instance()->GetLevelDefinition("DB_BIGAIR_ALPS_01");
    // RunScene is static and takes the level, so the suffix can be checked without starting a
    // second run: BigAir2 becomes BigAir2_LOWRES. The setting is switched off again afterwards
    // because it outlives this test.
    Tq_GameplayFramework::TqQualitySettings::SetUseLowResScene(true);
    EXPECT_EQ(TrackSelectionHandler::RunScene(*level), "BigAir2_LOWRES");
    Tq_GameplayFramework::TqQualitySettings::SetUseLowResScene(false);
}

TEST_F(TrackSelectionTest, ObjectivesAreListedFiveAPage)
{
    // The page count rounds up: no objectives need no page, five fill one page exactly, and the
    // sixth opens a second.
    EXPECT_EQ(TrackSelectionHandler::PageCount(0), 0);
    EXPECT_EQ(TrackSelectionHandler::PageCount(5), 1);
    EXPECT_EQ(TrackSelectionHandler::PageCount(6), 2);
    OpenTrackSelection(eSnowboardGameMode::Freestyle);
    const SnowboardLevelDefinition* level = Screen()->ShownLevel();
    // The count label reads earned over total, and the first text found belongs to objective 0, so
    // the list starts on its first page.
    EXPECT_EQ(Label("ACHIEVEMENTS_COUNT"), "0/" + std::to_string(level->GetAchievementCount()));
    EXPECT_EQ(Label("TEXT"), level->GetAchievementDescription(0));
}

TEST_F(TrackSelectionTest, ALockedTrackIsBoughtWithExperienceOrOffersTheShop)
{
    OpenTrackSelection(eSnowboardGameMode::Freestyle);
    ASSERT_TRUE(m_player->Press("BTN_RIGHT_ARROW"));
    const SnowboardLevelDefinition* level = Screen()->ShownLevel();
    ASSERT_EQ(level->ID(), "DB_FREESTYLE_ROCKIES_02");
    EXPECT_EQ(Screen()->levelViewType, TrackSelectionHandler::eLevelViewType::locked);
    EXPECT_EQ(engine::KitPlayer::FindControl("BTN_CONTINUE"), nullptr);

    // One point short: the purchase panel with the shop.
    Profile()->profileEXP = level->Price() - 1;
    ASSERT_TRUE(m_player->Press("BTN_PURCHASE"));
    ASSERT_TRUE(PopupShown());
    EXPECT_NE(engine::KitPlayer::FindControl("BTN_YES"), nullptr);
    ASSERT_TRUE(m_player->Press("BTN_NO"));

    // Exactly the price: bought, the change line shows the amount spent.
    Profile()->profileEXP = level->Price();
    ASSERT_TRUE(m_player->Press("BTN_PURCHASE"));
    ASSERT_TRUE(m_player->Press("BTN_YES"));
    EXPECT_EQ(Profile()->profileEXP, 0);
    EXPECT_TRUE(Profile()->LevelIsPurchased(level->ID()));
    EXPECT_EQ(Screen()->levelViewType, TrackSelectionHandler::eLevelViewType::unlocked);
    // The amount is searched for inside the label, so the other text around it does not matter.
    // The price goes through the same FormatN0 as the expectation, which keeps digit grouping out
    // of the test.
    EXPECT_NE(Label("EXP").find("-" + Utils::FormatN0(level->Price())), std::string::npos) << Label("EXP");
    EXPECT_NE(engine::KitPlayer::FindControl("BTN_CONTINUE"), nullptr);
}

TEST_F(TrackSelectionTest, ShortOfExperienceTheShopIsDeclinedForARewardedVideo)
{
    // A failed ASSERT inside a helper leaves just that helper. The wrapper makes the test stop as
    // well, instead of waiting for a video that was not asked for.
    ASSERT_NO_FATAL_FAILURE(WatchAVideoForALockedTrack());
    // The video plays its time and rewards; the header credits it.
    const float asked = engine::Time::UnscaledTime();
    ASSERT_TRUE(m_player->WaitUntil([] { return Profile()->profileEXP > 0; }, 30.0f, "the video's reward"));
    EXPECT_GT(engine::Time::UnscaledTime() - asked, 1.0f) << "a video takes its time";
    EXPECT_EQ(Profile()->profileEXP, PluginDatabase::Instance()->DefaultReward());
    Seconds(6.0f);
    EXPECT_FALSE(engine::KitManager::Instance().IsInputLocked()) << "the wait for the video always ends";
}

TEST_F(TrackSelectionTest, TheFirstVisitOffersTheTutorialWhichStartsItsOwnRun)
{
    // OpenTrackSelection is not used here because it would answer the tutorial offer with BTN_NO.
    BootToMainMenu();
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Boardercross;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::LEVEL_SELECTION));
    m_world->Step(2);
    ASSERT_TRUE(PopupShown()) << "a first visit offers the tutorial";
    // The flag is already set while the popup is still open, so it does not depend on which answer
    // the player gives.
    EXPECT_TRUE(Profile()->GetHasShownTrackSelectionHandlerTip()) << "the offer is made once";
    ASSERT_TRUE(m_player->Press("BTN_YES"));

    // The mode left behind is kept for the way back; the tutorial is played alone.
    EXPECT_EQ(SnowboardConst::PRE_TUTORIAL_GAME_MODE, eSnowboardGameMode::Boardercross);
    EXPECT_EQ(SnowboardConst::GAME_MODE, eSnowboardGameMode::Tutorial);
    EXPECT_EQ(SnowboardConst::GAME_TYPE, eGameType::Singleplayer);
    const Tq_GameplayFramework::TqGameStartInfo* pending =
        Tq_GameplayFramework::TqWorldInfo::Instance()->GetPendingGame();
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->GameModeTemplate, TrackSelectionHandler::TUTORIAL_TEMPLATE);
    EXPECT_EQ(pending->GameOverScene, SnowboardConst::MAIN_MENU);
    EXPECT_EQ(pending->GameQuitScene, SnowboardConst::MAIN_MENU);
    // The quality setting is left as it is found, so the expected name takes the suffix from the
    // same setting.
    const std::string scene = std::string(TrackSelectionHandler::TUTORIAL_SCENE) +
                              (Tq_GameplayFramework::TqQualitySettings::UseLowResScene() ? "_LOWRES" : "");
    EXPECT_TRUE(WaitScene(scene)) << Scene();
}

TEST_F(TrackSelectionTest, ADoubleTapOnTheLockPadOffersThePurchase)
{
    OpenTrackSelection(eSnowboardGameMode::Freestyle);
    ASSERT_TRUE(m_player->Press("BTN_RIGHT_ARROW"));
    ASSERT_EQ(Screen()->levelViewType, TrackSelectionHandler::eLevelViewType::locked);
    engine::SceneObject* pad = Utils::FindChildByName(Screen()->templateGO.Get(), "LOCK_PAD", true);
    ASSERT_NE(pad, nullptr);
    const engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
    ASSERT_NE(camera, nullptr);
    // The pad is a scene object and taps are given in screen points, so its world position is
    // projected through the UI camera that draws it.
    const engine::Vector2 point = camera->WorldToScreenPoint(pad->GetTransform().GetPosition());
    m_player->TapAt(point);
    EXPECT_FALSE(PopupShown()) << "one tap only looks";
    m_player->TapAt(point, 2);
    EXPECT_TRUE(PopupShown()) << "a double tap on the pad buys as the purchase button does";
}

// The player leaves while the video plays: the main menu credits nothing, so the reward
// waits and the next visit to the track selection grants it once.
TEST_F(TrackSelectionTest, AVideoThatEndsAfterItsScreenClosedIsGrantedOnTheNextVisit)
{
    ASSERT_NO_FATAL_FAILURE(WatchAVideoForALockedTrack());
    // Two seconds leave the video still running when the scene changes. The twenty seconds after
    // that let it end with the main menu open.
    Seconds(2.0f);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::MAIN_MENU));
    Seconds(20.0f);
    EXPECT_EQ(Profile()->profileEXP, 0) << "the main menu credits no video";

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::LEVEL_SELECTION));
    ASSERT_TRUE(m_player->WaitUntil([] { return Profile()->profileEXP > 0; }, 10.0f, "the pending reward"));
    EXPECT_EQ(Profile()->profileEXP, PluginDatabase::Instance()->DefaultReward());
    // The exact amount is compared again after more time has passed; a pending reward that was not
    // cleared when granted would have been added a second time.
    Seconds(5.0f);
    EXPECT_EQ(Profile()->profileEXP, PluginDatabase::Instance()->DefaultReward()) << "granted once";
}

TEST_F(TrackSelectionTest, ThePadActsOnlyWithTheFocusAndTheHowToPlayPagesParkIt)
{
    using Nav = TrackSelectionHandler::Navigation;
    OpenTrackSelection(eSnowboardGameMode::Freestyle);
    TrackSelectionHandler* screen = Screen();
    // Puts the highlight on a first control, since the moves below need a starting point. Owners
    // are compared by address to tell whether the highlight moved.
    screen->FindNextNav();
    ASSERT_NE(screen->currentNav, nullptr);
    const engine::SceneObject* first = screen->currentNav->owner.Get();
    TrackSelectionHandler::InputEvent event;
    screen->OnApplicationFocus(false);
    screen->OnChangeNavigation(Nav::Left, event);
    EXPECT_EQ(screen->currentNav->owner.Get(), first) << "no move while another application has the focus";
    screen->OnItemSelect(event);
    m_world->Step(2);
    EXPECT_FALSE(screen->isLoading) << "ok started no run";
    screen->OnApplicationFocus(true);
    // The same move as before now succeeds. This shows that the missing focus stopped the earlier
    // one, and not a lack of neighbours on the left.
    screen->OnChangeNavigation(Nav::Left, event);
    EXPECT_NE(screen->currentNav->owner.Get(), first);

    TutorialHandler::onTutorialOpen.Raise();
    EXPECT_EQ(screen->currentNav, nullptr) << "the pages take the highlight away";
}
