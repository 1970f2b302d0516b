/*
 * Follows the start of the game from the intro over the start-up screen to the main menu, and
 * checks the loading overlay and the handling of a damaged profile. Most tests load a scene,
 * advance the world by steps and then read the current scene, the controllers or the profile; the
 * screen width and track title checks call static functions directly. The number of earlier starts
 * matters, because the first launch waits with a different time-out from later ones.
 */
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "MenuWorld.h"
#include "content/EN_LANG.h"
#include "content/ServerManager.h"
#include "menus/IntroLoadingHandler.h"
#include "menus/TqIntroController.h"
#include "ui/LoadingScreenHandler.h"

#include <set>

using test::MenuWorld;

namespace
{

class StartUpTest : public MenuWorld
{
};

} // namespace

TEST_F(StartUpTest, TheIntroInitialisesOnceMakesThePopupScreenAndLoadsTheStartUpScreen)
{
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::INTRO_SCENE));
    // Valid while the intro scene is loaded; its state is not read again once the start-up screen
    // has replaced it.
    auto* intro = engine::SceneObject::Find("TqIntroController")->GetComponent<TqIntroController>();
    // The storage permission is there at once off Android: init in the first update.
    m_world->Step();
    EXPECT_EQ(intro->State(), TqIntroController::eState::init);
    EXPECT_NE(PopUpController::Existing(), nullptr);
    EXPECT_NE(Profile(), nullptr);
    // A false result means the work was done before, here by the intro in its first update.
    EXPECT_FALSE(SnowboardGlobalInit::InitGlobal()) << "the global initialisation runs once";
    m_world->Step();
    EXPECT_EQ(intro->State(), TqIntroController::eState::videos);
    // Two more steps take the intro past the videos state and into the next scene.
    m_world->Step(2);
    EXPECT_EQ(Scene(), SnowboardConst::INTRO_LOADING);
    ASSERT_NE(ServerManager::INSTANCE(), nullptr) << "the online leaderboard's client outlives the intro";
    EXPECT_EQ(ServerManager::INSTANCE()->GetSceneObject().GetName(), "ServerManager");
}

TEST_F(StartUpTest, LargeAndroidScreensAreCorrectedToAHeightOf720)
{
    // The width is scaled by 720 over the height, which keeps the proportions: 2560 x 1600 gives
    // 2560 * 720 / 1600 = 1152. A height below 720 is scaled up in the same way, so 1280 x 600
    // gives 1536.
    const struct
    {
        int width, height, corrected;
    } cases[] = {{1920, 1080, 1280}, {2560, 1600, 1152}, {2340, 1080, 1560}, {1280, 600, 1536}};
    for (const auto& entry : cases)
    {
        EXPECT_EQ(TqIntroController::CorrectedWidth(entry.width, entry.height), entry.corrected) << entry.width;
    }
}

TEST_F(StartUpTest, TheStartUpScreenWaitsForTheServicesWithinItsTimeOut)
{
    // The headless store and game service answer quickly: the main menu comes after the
    // minimum second, far within the time-out.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::INTRO_SCENE));
    ASSERT_TRUE(WaitScene(SnowboardConst::MAIN_MENU));
    // The two bounds show that the screen keeps its minimum time even when the services answer
    // quickly, and then goes on without using up the time-out.
    EXPECT_GT(engine::Time::UnscaledTime(), IntroLoadingHandler::LOAD_PLUGINS_MIN_TIME);
    EXPECT_LT(engine::Time::UnscaledTime(), IntroLoadingHandler::LOAD_PLUGINS_MIN_TIME + 2.0f);
    EXPECT_EQ(SnowboardConst::APP_RUN_COUNT, 1);
    EXPECT_EQ(IntroLoadingHandler::ValidationTimeout(), IntroLoadingHandler::FIRST_LAUNCH_TIMEOUT);

    // A later start with no services at all: the minimum second, then the 10 s time-out.
    Start();
    // Called by hand because this start skips the intro, which would otherwise do it. It has to
    // come before the check below, where the time-out is no longer that of a first launch.
    SnowboardGlobalInit::InitGlobal();
    ASSERT_EQ(IntroLoadingHandler::ValidationTimeout(), IntroLoadingHandler::NORMAL_TIMEOUT);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::INTRO_LOADING));
    // The limit of 20 s has to lie above the expected wait of 1 + 10 = 11 s, or the wait would
    // give up before the menu could appear.
    ASSERT_TRUE(WaitScene(SnowboardConst::MAIN_MENU, 20.0f));
    EXPECT_NEAR(engine::Time::UnscaledTime(),
                IntroLoadingHandler::LOAD_PLUGINS_MIN_TIME + IntroLoadingHandler::NORMAL_TIMEOUT, 0.1);
}

TEST_F(StartUpTest, TheConsentWidgetStaysHiddenAndTheLoadingTextCanBeHiddenAndShown)
{
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SnowboardConst::INTRO_SCENE));
    ASSERT_TRUE(WaitScene(SnowboardConst::INTRO_LOADING));
    m_world->Step();
    auto* screen = engine::FindObjectOfType<IntroLoadingHandler>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->m_gdpr.Get(), nullptr) << "placed with the screen";
    EXPECT_FALSE(screen->m_gdpr->GetSceneObject().IsActiveSelf());
    engine::SceneObject* layout = screen->templateGO.Get();
    ASSERT_NE(layout, nullptr);
    // Hides first and shows second, so both directions are tested whatever the state at the start.
    // The title and the spinner have to change together.
    for (const bool shown : {false, true})
    {
        screen->SetLoadingTextActive(shown);
        for (const char* path : {"BG_IMAGE_SKATE/TITLE_TEXT", "SPINNER"})
        {
            EXPECT_EQ(layout->GetTransform().Find(path)->GetSceneObject().IsActiveSelf(), shown) << path;
        }
    }
}

TEST_F(StartUpTest, TheOverlayTitlesTheTrackByTheFirstMatchingSceneFragment)
{
    // A fragment of the scene name is enough: "Level12" gets the same row as "Level1", and the
    // suffix of "Halfpipe3_LOWRES" does not matter. A scene that matches no row gives null, which
    // a caller has to expect.
    const struct
    {
        const char* scene;
        const char* title;
        const char* mode;
    } cases[] = {{"Level1", "loading_title_freestyle_01", "loading_gamemode_freestyle"},
                 {"Level12", "loading_title_freestyle_01", "loading_gamemode_freestyle"},
                 {"Halfpipe3_LOWRES", "loading_title_halfpipe_03", "loading_gamemode_halfpipe"},
                 {"Boardercross02", "loading_title_boardercross_02", "loading_gamemode_timeattack"}};
    for (const auto& entry : cases)
    {
        const LoadingScreenHandler::TitleRow* row = LoadingScreenHandler::TitleFor(entry.scene);
        ASSERT_NE(row, nullptr) << entry.scene;
        EXPECT_EQ(row->titleKey, entry.title);
        EXPECT_EQ(row->modeKey, entry.mode);
    }
    EXPECT_EQ(LoadingScreenHandler::TitleFor("tutorial"), nullptr);
}

TEST_F(StartUpTest, OverlaysCycleTheirBackgroundsThroughTheProfileAndNeverRepeatATip)
{
    BootToMainMenu();
    SnowboardPlayerProfile* profile = Profile();
    ASSERT_NE(profile, nullptr);
    // Fixes the starting point of the cycle, so the first overlay shows index 1.
    profile->SetLastLoadingScreenIndex(0);
    std::vector<int> backgrounds;
    std::set<std::string> tips;
    // Without multiplayer and social sharing, the overlay takes three tips out for good.
    LoadingScreenHandler::TryRemoveTwitterMessage();
    LoadingScreenHandler::TryRemoveMultiplayerTips();
    // Counted after the removals, because the loop needs exactly one overlay for each tip that is
    // left.
    const std::size_t tipCount = EN_LANG::TIPS_STRING.size();
    EXPECT_EQ(tipCount, 29u);
    for (std::size_t overlay = 0; overlay < tipCount; ++overlay)
    {
        engine::SceneObject* root = engine::SceneObject::Create("Overlay");
        auto* handler = root->AddComponent<LoadingScreenHandler>();
        m_world->Step();
        // The index counts from 0, so index 1 is background 2. The cycle has seven entries and
        // runs from 6 back to 0.
        backgrounds.push_back(handler->BackgroundIndex());
        tips.insert(handler->TipKey());
        EXPECT_FALSE(handler->ShowsTrack()) << "no run pending: the plain title";
        // Takes the overlay away and lets a step pass before the next one is made.
        LoadingScreenHandler::ClearLoadingScreens();
        m_world->Step();
    }
    // A new profile shows background 2 first; after 7 comes 1.
    EXPECT_EQ(std::vector<int>(backgrounds.begin(), backgrounds.begin() + 8),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
    // The position is kept in the profile. After 29 overlays in a cycle of seven, the last index
    // is 1, since 29 = 4 * 7 + 1.
    EXPECT_EQ(profile->GetLastLoadingScreenIndex(), backgrounds.back());
    // The set drops duplicates, so 29 different keys from 29 overlays mean that none came twice.
    EXPECT_EQ(tips.size(), tipCount) << "every tip once before any repeats";
    for (const char* removed : {"loading_tips2", "loading_tips8", "loading_tips14"})
    {
        EXPECT_FALSE(tips.contains(removed)) << removed;
    }
}

TEST_F(StartUpTest, ADamagedProfileIsKeptAsideAndAFreshOneUsed)
{
    // The identifier has to be set before the key is made from it, and the key before the text is
    // stored, so that the game can open the entry when it boots.
    TqSystemInfo::CUSTOM_UUID = SnowboardConst::encryptKey;
    engine::EncryptedStore::SetKey(TqSystemInfo::deviceUniqueIdentifier());
    // A profile cut off in the middle of an element: it can be decrypted but not parsed. It is
    // saved before the boot, which is when the profile is read.
    engine::EncryptedStore::SetString("PROFILES", "<SnowboardPlayerProfile><profileEXP>12");
    engine::EncryptedStore::Save();
    BootToMainMenu();
    ASSERT_NE(Profile(), nullptr);
    EXPECT_TRUE(m_world->Logs().Contains("cannot be read; it is kept as \"PROFILES_RECOVERY_1\""))
        << m_world->Logs().Dump();
    // The copy holds the damaged text unchanged, so nothing of the old profile is lost when the
    // new one takes its place.
    EXPECT_EQ(engine::EncryptedStore::GetString("PROFILES_RECOVERY_1", ""), "<SnowboardPlayerProfile><profileEXP>12");
}
