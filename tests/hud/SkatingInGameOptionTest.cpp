/*
 * Drives the pause menu end to end with googletest: a shared fixture starts a real run in a test
 * world, and each test then acts through input events, the HUD or the menu's own handlers and
 * reads back the results. State is checked where it ends up, in the game state, the time scale,
 * the profile, the stored settings, the HUD and the log. A test calls Begin or BeginTutorial
 * first, because the HUD, the menu and the profile pointer exist only once a run has started.
 * Raise steps one frame after its event, while direct handler calls are mostly checked at once.
 * Several settings live in SnowboardConst statics, which outlast a test, so the fixture puts them
 * back.
 */
#include "hud/SkatingInGameOption.h"

#include "engine/input/Input.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardEditModeHandler.h"
#include "hud/SnowboardHUD.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardScoringComponent.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tools/RideSession.h"
#include "ui/PopUpController.h"
#include "ui/StoredSettingsExt.h"
#include "ui/UIButtonExtPauseMenu.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

// The pause menu of a run on a shipped track: the HUD's toggles, the refusals, resume,
// quit and restart with the run's experience, the control settings and the objectives.
namespace
{

using Tq_GameplayFramework::TqGameState;
using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::eInputEvent;
using Tq_SnowboardGame::LegacyInput::TqControllerBase;

// Used as the level to start, as an entry of the build list and as the scene name expected after a
// restart, so all three have to agree.
constexpr const char* TRACK = "Level1";
// Must lie under the template base path that the fixture sets, since one test removes elements
// from this layout and expects the menu built afterwards to miss them.
constexpr const char* LAYOUT = "Prefabs/UI/1280/UI_INGAME_OPTION_1280";

// A game pad with a button held, so the input makes it the active controller.
class HeldPad : public TqControllerBase
{
public:
    HeldPad() { SetJoystickSlot(1); }
    std::string Name() const override { return "Pad"; }
    bool IsAvailable() const override { return true; }
    Tq_SnowboardGame::LegacyInput::eControllerType Type() const override
    {
        return Tq_SnowboardGame::LegacyInput::eControllerType::HID;
    }
    bool HasKeyActivity() const override { return true; }
};

// One fixture object is built per test, so the folder, the world and the profile are not shared
// between tests. What is shared are the statics, which the constructor sets and the destructor
// resets.
class PauseMenu : public ::testing::Test
{
protected:
    PauseMenu()
    {
        engine::DataPaths::SetDataFolder(data.Path());
        // The settings live in this test's own temporary folder. That is why reads with a default
        // of -1 can tell a value written by the menu from a key that was not there.
        engine::StoredSettings::Open(data.Path());
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/";
        engine::SceneObject* popup = engine::SceneObject::Create("PopUp");
        // The popup object has to survive the scene loads made by starting, restarting and
        // quitting a run; Popup() dereferences it without a check.
        engine::DontDestroyOnLoad(popup);
        popup->AddComponent<PopUpController>();
    }
    ~PauseMenu() override
    {
        // These are process-wide statics that the tests change through the menu. Left as they are,
        // a test that ends with tilt steering or a steering value of 1.5 would pass them on to the
        // next test in the same process.
        SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
        SnowboardConst::STERRING_TYPE = SteeringSystem::STICK;
        SnowboardConst::STEERING_VALUE = SnowboardConst::INTERP_VALUE = 1.0f;
        SnowboardConst::PLAYING_HAND = PlayingHand::RightHanded;
        engine::StoredSettings::Close();
    }

    // The run on the track, its intro skipped and, unless told, its countdown over.
    void Begin(bool aToTheStart = true, std::optional<double> aMinutes = std::nullopt)
    {
        auto owned = std::make_unique<SnowboardPlayerProfile>();
        owned->Reset();
        owned->SetSteeringSystem(storedSteering);
        // The raw pointer is taken before the unique_ptr is moved away below. Moving hands over
        // ownership but leaves the object where it is, so the tests can go on reading the profile
        // that the run uses.
        profile = owned.get();
        // Restarts and replays load through the screen switch's empty scene, as in the game.
        engine::SceneManager::SetBuildList({TRACK, RideSession::EXIT_SCENE, SnowboardConst::DUMMY_SCENE});
        // A failed ASSERT returns from the function it stands in, so helpers that use it have to
        // return void.
        ASSERT_TRUE(RideSession::StartRun(TRACK, aMinutes, std::move(owned)));
        world.Step(2);
        RideSession::SkipIntro();
        world.Step(2);
        // Waits for the countdown to release the start, for at most 400 frames so that a stuck
        // countdown fails instead of hanging. With aToTheStart false the condition fails at once
        // and the run stays in its countdown.
        for (int frame = 0; aToTheStart && frame < 400 && !State()->GameStartUnlock; ++frame)
        {
            world.Step();
        }
        ASSERT_NE(Menu(), nullptr);
        ASSERT_TRUE(Menu()->templateGO);
    }

    // The tutorial run with a fresh profile, a few frames in.
    void BeginTutorial()
    {
        auto owned = std::make_unique<SnowboardPlayerProfile>();
        owned->Reset();
        profile = owned.get();
        // Unlike Begin, this neither skips an intro nor waits for GameStartUnlock, so a test must
        // not assume that the start has been released.
        ASSERT_TRUE(RideSession::StartRun("tutorial", std::nullopt, std::move(owned)));
        world.Step(3);
    }

    // Read by Begin when it fills the new profile, so a test has to set it before calling Begin; a
    // later change has no effect on the run.
    SteeringSystem storedSteering = SteeringSystem::STICK;

    // Returns null when no game is active, for example after quitting to the exit scene. Tests
    // that dereference it directly rely on a run being there.
    static const TqGameState* State()
    {
        const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
        return game ? game->GameState() : nullptr;
    }
    // Also false when there is no run at all, so a false result alone does not prove that a run is
    // going on.
    static bool Paused() { return State() && State()->GamePaused; }
    static SnowboardHUD* Hud() { return SnowboardHUD::INSTANCE.Get(); }
    static SkatingInGameOption* Menu() { return Hud() ? Hud()->ingameOption.Get() : nullptr; }
    // Needs an active run with at least one player state, as front() on an empty list is
    // undefined. The cast gives null if the first state is of another type.
    static SnowboardPlayerState* Player()
    {
        return dynamic_cast<SnowboardPlayerState*>(State()->PlayerStates.front().Get());
    }
    // Asks for activity in the hierarchy, so a panel counts as shown only if its parents are
    // active too. Checks on single buttons use IsActiveSelf instead, which ignores the parents.
    static bool Shows(const engine::Ref<engine::SceneObject>& aPanel)
    {
        return aPanel && aPanel->IsActiveInHierarchy();
    }

    // Raises the event as a controller would, then steps one frame so that work left for the next
    // update is done before the caller checks anything.
    void Raise(TqControllerBase::TqControllerEvent& aEvent)
    {
        eInputEvent record;
        aEvent.Raise(record);
        world.Step();
    }

    static PopUpController& Popup() { return *PopUpController::Existing(); }

    // Members are destroyed in reverse order, so the world goes before the folder it may still
    // use. The fixture's destructor body runs before both, which closes the stored settings while
    // their folder still exists.
    test::TempDir data;
    test::TestWorld world;
    SnowboardPlayerProfile* profile = nullptr;
};

// The sections build on each other: each starts from the paused or running state that the one
// before it left, so moving or removing one changes what the later ones test.
TEST_F(PauseMenu, BackStartAndFocusLossToggleThePauseAndItsMenu)
{
    Begin();
    SkatingInGameOption* menu = Menu();
    EXPECT_FALSE(menu->IsActive()) << "the menu starts hidden";
    Raise(TqControllerBase::onDeviceBack);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(menu->IsActive());
    EXPECT_TRUE(Shows(menu->gameOptionGO));
    EXPECT_FALSE(Shows(menu->adjustOptionGO));
    // The pause works through the time scale: 0 stops game time, and resuming must bring back
    // exactly 1.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Raise(TqControllerBase::onDeviceBack);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(menu->IsActive());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    Raise(TqControllerBase::onStart);
    EXPECT_TRUE(Paused() && menu->IsActive());
    Raise(TqControllerBase::onStart);
    EXPECT_FALSE(Paused() || menu->IsActive());

    // Focus loss only ever pauses. Back and start toggle, so a second focus loss handled like them
    // would resume a run that the player is not looking at.
    Hud()->OnApplicationFocus(false);
    EXPECT_TRUE(Paused() && menu->IsActive());
    Hud()->OnApplicationFocus(false);
    EXPECT_TRUE(Paused() && menu->IsActive()) << "losing focus while paused changes nothing";

    // The menu's own back steps out of the objectives panel before it resumes.
    menu->OnViewAchievements();
    EXPECT_TRUE(Shows(menu->achievementGO) && menu->IsShowingLocalPopup());
    Raise(TqControllerBase::onCancel);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Shows(menu->gameOptionGO));
    EXPECT_FALSE(menu->IsShowingLocalPopup());

    // Over a popup, back belongs to the popup: the run stays paused.
    menu->OnReStart();
    ASSERT_TRUE(Popup().IsPopupActive());
    Raise(TqControllerBase::onDeviceBack);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Popup().IsPopupActive());
    // The popup is gone and the main panel is on top again, so this cancel is the one that
    // resumes. Each back press closes one layer.
    Raise(TqControllerBase::onCancel);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(menu->IsActive());

    // Back over the trick list closes the list; the next one resumes.
    Hud()->pause_game();
    menu->OnViewTrick();
    world.Step(); // the list announces itself once it has started
    ASSERT_TRUE(menu->IsTrickListOpen());
    EXPECT_TRUE(menu->IsShowingLocalPopup());
    Raise(TqControllerBase::onDeviceBack);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(menu->IsShowingLocalPopup());
    EXPECT_FALSE(menu->IsTrickListOpen());
    Raise(TqControllerBase::onDeviceBack);
    EXPECT_FALSE(Paused());
}

// The clock's text is written again only when the shown minutes or seconds change; it
// still follows the clock each second, and stands while the run is paused.
TEST_F(PauseMenu, TheTimerShowsTheRunsClockAndStandsWhilePaused)
{
    Begin();
    const auto shown = []() {
        // Works out the expected text independently of the HUD. With 83.4567 seconds left, the
        // floor gives 83456 ms; 83456 / 60000 is 1 minute and 83456 / 1000 is 83, which modulo 60
        // is 23, so the text is 01:23. A negative remainder is raised to 0, and the minutes wrap
        // at 60.
        const auto milliseconds = static_cast<long long>(std::floor(std::max(0.0, State()->TimeRemaining) * 1000.0));
        char text[16];
        std::snprintf(text, sizeof text, "%02lld:%02lld", (milliseconds / 60000) % 60, (milliseconds / 1000) % 60);
        return std::string(text);
    };
    std::set<std::string> texts;
    for (int frame = 0; frame < 200; ++frame)
    {
        world.Step();
        // Compared on every frame, so a text that lags by a single frame at the change of a second
        // fails here.
        ASSERT_EQ(Hud()->TimerText(), shown()) << "frame " << frame;
        texts.insert(Hud()->TimerText());
    }
    EXPECT_GE(texts.size(), 3u) << "three seconds pass";

    Hud()->pause_game();
    ASSERT_TRUE(Paused());
    const std::string paused = Hud()->TimerText();
    // Frames still run while paused, but game time does not, so the text must stay equal over all
    // 120 of them.
    world.Step(120);
    EXPECT_EQ(Hud()->TimerText(), paused);
    Hud()->resume_game();
    world.Step(60);
    EXPECT_EQ(Hud()->TimerText(), shown());
    EXPECT_NE(Hud()->TimerText(), paused);
}

TEST_F(PauseMenu, RefusedDuringTheCountdownAfterTheEndAndInTheReplay)
{
    // 0.05 minutes is a run of 3 seconds, short enough to reach the end and the replay within the
    // frame limits below. The false argument leaves the run in its countdown, where the first
    // refusal is expected.
    Begin(false, 0.05);
    ASSERT_FALSE(State()->GameStartUnlock);
    Hud()->pause_game();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Menu()->IsActive());
    // Each of the three refusals has its own log message. Counting it shows that the pause was
    // refused for the expected reason and not merely ignored.
    EXPECT_EQ(world.Logs().Count("no pause before the run has started"), 1);

    for (int frame = 0; frame < 2000 && !State()->GameOver; ++frame)
    {
        world.Step();
    }
    ASSERT_TRUE(State()->GameOver);
    Hud()->pause_game();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(world.Logs().Count("no pause once the run is over"), 1);

    // Looks up the active game on each call instead of keeping a pointer, because the game may be
    // replaced, or be absent for some frames, while the replay loads.
    auto replaying = [] {
        const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
        return game && game->IsReplay();
    };
    for (int frame = 0; frame < 3000 && !replaying(); ++frame)
    {
        world.Step();
    }
    ASSERT_TRUE(replaying());
    EXPECT_NE(engine::SceneObject::Find("ReplayLoadingScreen"), nullptr) << "the replay's own overlay";
    world.Step(3);
    ASSERT_NE(Hud(), nullptr);
    // Game time is noted before the refused pause, so that its advance afterwards shows that time
    // was not stopped even though no menu appeared.
    const double before = engine::Time::GameTime();
    Hud()->pause_game();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Menu()->IsActive());
    EXPECT_EQ(world.Logs().Count("a replay is not paused"), 1);
    world.Step(5);
    EXPECT_GT(engine::Time::GameTime(), before) << "the replay goes on";
}

// Runs the same script twice, first quitting and then restarting, because both have to credit the
// run in the same way and differ only in where they lead.
TEST_F(PauseMenu, QuitAndRestartCreditTheRunsObjectivesOnceThroughTheGenerator)
{
    for (const bool restart : {false, true})
    {
        SCOPED_TRACE(restart ? "restart" : "quit");
        Begin();
        // The expected credit of twice the sum depends on this flag. With two objectives worth 100
        // and 150 the sum is 250, and the profile must gain 500: not 250, and not 1000 from
        // doubling twice.
        profile->Set_bool_prof_p1(true);
        const SnowboardLevelDefinition* level = profile->GetCurrentLevelDefinition();
        ASSERT_NE(level, nullptr);
        ASSERT_GE(level->LevelAchievements().size(), 2u);
        std::int64_t sum = 0;
        for (std::size_t index = 0; index < 2; ++index)
        {
            const engine::SceneObject* objective = level->LevelAchievements()[index].Get();
            Player()->unlockedObjectives->push_back(objective->GetName());
            sum += objective->GetComponent<Tq_GameplayFramework::TqAchievement>()->EXPValue();
        }
        ASSERT_GT(sum, 0);
        // A name that the level does not define must add nothing and be logged once, without
        // spoiling the credit for the two valid names.
        Player()->unlockedObjectives->push_back("NoSuchObjective");
        const std::int64_t before = profile->profileEXP;
        const engine::Ref<Tq_GameplayFramework::TqGame> run = TqWorldInfo::Instance()->ActiveGame();

        Hud()->pause_game();
        restart ? Menu()->OnReStart() : Menu()->OnMainMenu();
        ASSERT_TRUE(Popup().IsPopupActive());
        EXPECT_TRUE(Menu()->IsShowingLocalPopup());
        Popup().OnYes();
        EXPECT_EQ(profile->profileEXP, before + 2 * sum) << "the sum doubled once by the bought generator";
        EXPECT_EQ(world.Logs().Count("Invalid objective name for this level:NoSuchObjective"), 1);
        EXPECT_FALSE(Paused());
        // Sends the confirm a second time by name, before a frame has been stepped and so while
        // the menu is still there. Without a guard the experience would be credited twice.
        Menu()->SendMessage(restart ? "OnRestartConfirm" : "OnMainMenuConfirm");
        EXPECT_EQ(profile->profileEXP, before + 2 * sum) << "a second confirm credits nothing";

        // The scene change takes some frames. The loop ends as soon as the active game is no
        // longer the old run, and gives up after 20 frames.
        for (int frame = 0; frame < 20 && TqWorldInfo::Instance()->ActiveGame() == run.Get(); ++frame)
        {
            world.Step();
        }
        const Tq_GameplayFramework::TqGame* after = TqWorldInfo::Instance()->ActiveGame();
        if (restart)
        {
            ASSERT_NE(after, nullptr);
            EXPECT_NE(after, run.Get()) << "a new run";
            EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), TRACK);
            EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        }
        else
        {
            EXPECT_EQ(after, nullptr);
            EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), RideSession::EXIT_SCENE);
        }
        // The restart pass expects the same message exactly once, so the log of the quit pass has
        // to be cleared first.
        world.Logs().Clear();
        TqWorldInfo* info = TqWorldInfo::Instance();
        // The next pass begins a new run, and Player() reads the first player state, so the
        // players of this run are removed. The list is fetched again each time because a removal
        // changes it.
        while (!info->GetPlayers().empty())
        {
            info->RemovePlayer(info->GetPlayers().front().get());
        }
    }
}

// Follows the settings panels in the order a player would open them. The current state is checked
// along the way, as each handler works from the panel that the previous one opened.
TEST_F(PauseMenu, ControlSettingsGoToTheProfileAndStoredSettingsAndTheHud)
{
    Begin();
    SkatingInGameOption* menu = Menu();
    Hud()->pause_game();
    menu->OnAdjustControl();
    EXPECT_EQ(menu->currentState, eIngameOptionState::AdjustControl);
    EXPECT_TRUE(Shows(menu->adjustOptionGO));

    // Opacity steps through its four levels, wrapping; the toggle reaches the handler by name.
    for (const int expected : {1, 2, 3, 0})
    {
        menu->opacityGO->NextItem();
        EXPECT_EQ(StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_OPACITY, -1), expected);
        EXPECT_EQ(profile->GetUIOpacityLevel(), static_cast<OpacityLevel>(expected));
        // Four levels map to an alpha of (level + 1) / 4: level 0 gives 0.25, level 1 gives 0.5
        // and level 3 gives 1. The lowest level therefore still leaves the button visible.
        EXPECT_FLOAT_EQ(Hud()->grabBTN->color.a, (static_cast<float>(expected) + 1.0f) * 0.25f);
    }

    menu->OnNavigation();
    EXPECT_EQ(menu->currentState, eIngameOptionState::Navigation);
    EXPECT_EQ(menu->pTypeGO->GetCurrentIndex(), 1) << "no stored lock shows LOCKED";
    menu->pTypeGO->NextItem();
    EXPECT_EQ(StoredSettingsExt::GetInt(SnowboardConst::KEY_STICK_LOCK, -1), 0);
    EXPECT_FALSE(Hud()->isStickLock);

    // Starts from the highest level so that the next toggle has to wrap round to the lowest. The
    // steering value runs against the level: 0.5 at the highest and 1.5 at the lowest.
    menu->SetSensitivity(static_cast<int>(SensitivityLevel::MAX));
    EXPECT_FLOAT_EQ(SnowboardConst::STEERING_VALUE, 0.5f);
    menu->OnTrucksToggle();
    EXPECT_EQ(profile->GetSensitivityLevel(), SensitivityLevel::LOWEST);
    EXPECT_FLOAT_EQ(SnowboardConst::STEERING_VALUE, 1.5f);
    EXPECT_FLOAT_EQ(SnowboardConst::INTERP_VALUE, 0.5f);
    EXPECT_FLOAT_EQ(SnowboardConst::ACCEL_VALUE, 0.75f);

    // Tilt needs an accelerometer; without one the toggle falls back to the stick.
    menu->steerGO->NextItem();
    EXPECT_EQ(profile->GetSteeringSystem(), SteeringSystem::STICK);
    EXPECT_EQ(menu->steerGO->GetCurrentIndex(), 0);
    // The same toggle step is repeated with the sensor reported as present. Now the profile, the
    // static and the shown index must all move to tilt together.
    engine::Input::SetAccelerometerSupported(true);
    menu->steerGO->NextItem();
    EXPECT_EQ(profile->GetSteeringSystem(), SteeringSystem::TILT);
    EXPECT_EQ(SnowboardConst::STERRING_TYPE, SteeringSystem::TILT);
    EXPECT_EQ(menu->steerGO->GetCurrentIndex(), 1);
    menu->OnNavigationConfirm();
    EXPECT_EQ(menu->currentState, eIngameOptionState::AdjustControl);

    // Two hand switches put the stored hand and the buttons back where they were.
    const engine::Vector3 grab = Hud()->grabBTN->GetTransform().GetPosition();
    menu->OnChangeHand();
    EXPECT_EQ(StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_PLAYING_HAND, -1), 1);
    EXPECT_EQ(profile->PlayingHand(), PlayingHand::LeftHanded);
    menu->OnChangeHand();
    EXPECT_EQ(StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_PLAYING_HAND, -1), 0);
    EXPECT_EQ(profile->PlayingHand(), PlayingHand::RightHanded);
    // A small tolerance is allowed, since moving the button away and back in floating point need
    // not restore every bit.
    EXPECT_LT((Hud()->grabBTN->GetTransform().GetPosition() - grab).Magnitude(), 1e-4f);

    menu->OnAdjustPosition();
    EXPECT_EQ(menu->currentState, eIngameOptionState::AdjustPosition);
    EXPECT_EQ(Hud()->MODE, SnowboardHUD::eUIMode::edit);
    menu->OnLayoutToggle();
    EXPECT_EQ(StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_LAYOUT, -1), 1);
    menu->OnResetConfirm();
    EXPECT_EQ(Hud()->MODE, SnowboardHUD::eUIMode::edit) << "the editor stays on until the panel closes";
    menu->OnControlsClose();
    EXPECT_EQ(menu->currentState, eIngameOptionState::GameSettings);
    EXPECT_EQ(Hud()->MODE, SnowboardHUD::eUIMode::normal);
    EXPECT_TRUE(Shows(menu->gameOptionGO));
}

// A stored tilt choice met on a device without an accelerometer: the run steers by the
// stick, the pause menu shows the stick, and the profile keeps the choice.
TEST_F(PauseMenu, AStoredTiltOnADeviceWithoutAnAccelerometerSteersByTheStick)
{
    storedSteering = SteeringSystem::TILT;
    Begin();
    EXPECT_EQ(SnowboardConst::STERRING_TYPE, SteeringSystem::STICK);
    EXPECT_EQ(profile->GetSteeringSystem(), SteeringSystem::TILT);
    ASSERT_TRUE(Menu()->steerGO);
    EXPECT_EQ(Menu()->steerGO->GetCurrentIndex(), 0);
}

TEST_F(PauseMenu, ObjectivesPageByFivesWithTheirArrows)
{
    Begin();
    SkatingInGameOption* menu = Menu();
    auto* level = const_cast<SnowboardLevelDefinition*>(profile->GetCurrentLevelDefinition());
    ASSERT_NE(level, nullptr);
    // The level definition is edited in place below, so its list is copied first and written back
    // at the end for whoever reads the definition next.
    const auto kept = level->levelAchievements;
    ASSERT_FALSE(kept.empty());
    struct Case
    {
        std::size_t count;
        int pages;
    };
    // The counts sit on the edges of a page of five: 0 gives no page, 5 fills one exactly and 6
    // spills a single entry onto a second.
    for (const Case& test : {Case{0, 0}, Case{5, 1}, Case{6, 2}})
    {
        SCOPED_TRACE(test.count);
        level->levelAchievements.clear();
        for (std::size_t index = 0; index < test.count; ++index)
        {
            // The index wraps, so a level with fewer objectives than the case needs repeats them.
            // With four kept entries, index 5 takes entry 1.
            level->levelAchievements.push_back(kept[index % kept.size()]);
        }
        Hud()->pause_game();
        menu->OnViewAchievements();
        EXPECT_EQ(menu->ObjectivePageCount(), test.pages);
        EXPECT_FALSE(menu->achievLeftArrow->IsActiveSelf());
        EXPECT_EQ(menu->achievRightArrow->IsActiveSelf(), test.pages > 1);
        int rows = 0;
        for (int row = 1; row <= SkatingInGameOption::OBJECTIVES_PER_PAGE; ++row)
        {
            rows += Utils::FindChildByName(menu->achiListGO.Get(), std::to_string(row), true)->IsActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(rows, static_cast<int>(std::min<std::size_t>(test.count, 5)));
        if (test.pages > 1)
        {
            menu->OnAchievementRightArrow();
            EXPECT_EQ(menu->achievementViewPage, 1);
            EXPECT_TRUE(menu->achievLeftArrow->IsActiveSelf());
            EXPECT_FALSE(menu->achievRightArrow->IsActiveSelf());
            // Of six objectives the second page holds only the last, so row 1 is shown and row 2
            // must be hidden again after the full first page.
            EXPECT_TRUE(Utils::FindChildByName(menu->achiListGO.Get(), "1", true)->IsActiveSelf());
            EXPECT_FALSE(Utils::FindChildByName(menu->achiListGO.Get(), "2", true)->IsActiveSelf());
            menu->OnAchievementRightArrow();
            EXPECT_EQ(menu->achievementViewPage, 1) << "no page past the last";
            menu->OnAchievementLeftArrow();
            // The second step left is taken on the first page already and must leave the page at 0
            // rather than go negative.
            menu->OnAchievementLeftArrow();
            EXPECT_EQ(menu->achievementViewPage, 0);
        }
        menu->OnAchievementClose();
        EXPECT_TRUE(Shows(menu->gameOptionGO));
        Hud()->pause_game();
    }
    level->levelAchievements = kept;
}

TEST_F(PauseMenu, ObjectiveMarksShowTheirStateButATapLeavesThemAlone)
{
    Begin();
    SkatingInGameOption* menu = Menu();
    Hud()->pause_game();
    menu->OnViewAchievements();
    int marks = 0;
    for (int row = 1; row <= SkatingInGameOption::OBJECTIVES_PER_PAGE; ++row)
    {
        engine::SceneObject* rowGO = Utils::FindChildByName(menu->achiListGO.Get(), std::to_string(row), true);
        // Rows without an objective are hidden and are not tested.
        if (!rowGO->IsActiveSelf())
        {
            continue;
        }
        SCOPED_TRACE(row);
        auto* mark = Utils::FindChildByName(rowGO, "MARK", true)->GetComponent<engine::KitToggle>();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->StateName(), "OFF") << "nothing is completed on a fresh profile";
        // Both events go straight to the toggle, bypassing any hit test, so the mark itself has to
        // ignore them.
        for (engine::KitPointerKind kind : {engine::KitPointerKind::PRESS, engine::KitPointerKind::TAP})
        {
            engine::KitPointerEvent pointer;
            pointer.evt = kind;
            pointer.targetObj = mark;
            mark->OnInput(pointer);
        }
        EXPECT_EQ(mark->StateName(), "OFF");
        EXPECT_EQ(mark->GetControlState(), engine::KitControlState::NORMAL) << "no pressed look either";
        ++marks;
    }
    // The loop skips hidden rows and would pass with none shown, so at least one mark must have
    // been checked.
    EXPECT_GT(marks, 0);
}

TEST_F(PauseMenu, ALayoutMissingAnElementLogsItAndTheRunGoesOn)
{
    // The cached layout loses a button and a panel before the run makes its menu.
    engine::SceneObject* layout = engine::Resources::LoadTemplate(LAYOUT);
    ASSERT_NE(layout, nullptr);
    // The elements are destroyed immediately, because a removal put off to a later frame could
    // leave them in place when the menu is built from this layout.
    engine::DestroyImmediate(Utils::FindChildByName(layout, "2_BTN_RESTART", true));
    engine::DestroyImmediate(Utils::FindChildByName(layout, "POSITION", true));
    Begin();
    EXPECT_EQ(world.Logs().Count("2_BTN_RESTART"), 1) << world.Logs().Dump();
    EXPECT_EQ(world.Logs().Count("has no panel POSITION"), 1) << world.Logs().Dump();
    Hud()->pause_game();
    EXPECT_TRUE(Paused() && Menu()->IsActive());
    Menu()->OnAdjustControl();
    // Opens the panel that was removed above. The handlers have to cope with its absence, and
    // closing and resuming must still work afterwards.
    Menu()->OnAdjustPosition();
    Menu()->OnControlsClose();
    Menu()->OnResumeGame();
    EXPECT_FALSE(Paused());
    const double before = engine::Time::GameTime();
    world.Step(5);
    EXPECT_GT(engine::Time::GameTime(), before);
}

TEST_F(PauseMenu, AGamePadWalksTheControllerPanelAndCannotReachTheTouchSettings)
{
    Begin();
    Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(std::make_unique<HeldPad>());
    world.Step(3);
    // The pad has to be active before the pause, as the buttons checked below are the ones offered
    // for a controller.
    ASSERT_TRUE(Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController());
    SkatingInGameOption* menu = Menu();
    Hud()->pause_game();
    EXPECT_FALSE(menu->m_adjustControlGO->IsActiveSelf());
    EXPECT_FALSE(menu->m_resumeGO->IsActiveSelf());
    EXPECT_TRUE(menu->m_resumeControllerGO->IsActiveSelf());
    // Gives an empty string when nothing is focused, so a lost focus shows up as a failed
    // comparison instead of a crash.
    auto current = [menu] { return menu->currentNav ? menu->currentNav->owner->GetName() : std::string(); };
    EXPECT_EQ(current(), "1_BTN_MAIN_MENU");
    using Navigation = Tq_SnowboardGame::LegacyInput::TqInput_Old::eInputNavigation;
    // The walk goes from the item numbered 4 straight to 6, so a focus that stops at a button
    // hidden from the pad would fail here.
    for (const char* expected :
         {"2_BTN_RESTART", "3_BTN_VIEW_TRICK", "4_BTN_VIEW_ACHIEVEMENT", "6_BTN_RESUME_CONTROLLER"})
    {
        eInputEvent record;
        // No frame is stepped after the event, so the focus has to move while the event is being
        // handled.
        TqControllerBase::OnNavigationChange(Navigation::Down, record);
        EXPECT_EQ(current(), expected);
    }
    // The touch-only toggles refuse a pad; the sensitivity still steps.
    menu->NextOpacityExtra();
    // The default is 0 here, so a key that was not written and a stored 0 both count as an
    // unchanged opacity.
    EXPECT_EQ(StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_OPACITY, 0), 0);
    const SensitivityLevel level = profile->GetSensitivityLevel();
    menu->TrucksToggleExtra();
    EXPECT_NE(profile->GetSensitivityLevel(), level);
    // The walk above ended on the resume item, and ok acts on whatever has the focus, so this step
    // depends on that order.
    Raise(TqControllerBase::onOk);
    EXPECT_FALSE(Paused()) << "ok on the resume item resumes";
    EXPECT_FALSE(menu->IsActive());
}

TEST_F(PauseMenu, TheTutorialOffersHelpAndItsQuitCreditsNothing)
{
    BeginTutorial();
    SkatingInGameOption* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->m_achievementGO->IsActiveSelf()) << "the help button";
    EXPECT_FALSE(Utils::FindChildByName(menu->gameOptionGO.Get(), "4_BTN_VIEW_ACHIEVEMENT", true)->IsActiveSelf());
    // An invalid name serves as a probe: had the objectives been processed, it would have left a
    // message in the log, even with no experience gained.
    Player()->unlockedObjectives->push_back("NoSuchObjective");
    const std::int64_t before = profile->profileEXP;
    menu->OnMainMenuConfirm();
    EXPECT_EQ(profile->profileEXP, before);
    EXPECT_FALSE(menu->isQuitting);
    EXPECT_EQ(world.Logs().Count("Invalid objective name"), 0) << "nothing is credited";
}

// Restarting the tutorial resumes the run and starts its task again in the same run; the
// experience is not credited and the menu is not left.
TEST_F(PauseMenu, RestartingTheTutorialResumesAndRestartsTheTaskWithoutCredit)
{
    BeginTutorial();
    SkatingInGameOption* menu = Menu();
    SnowboardPawn* rider = RideSession::FindRider();
    ASSERT_TRUE(menu && rider);
    auto* scoring = rider->GetSceneObject().GetComponent<SnowboardScoringComponent>();
    ASSERT_NE(scoring, nullptr);
    // A combo of 700 points is planted so that the reset to 0 can be seen; without it the check
    // would pass even if nothing was reset.
    scoring->ScoringMultiplier().SetPointsSum(700);
    Player()->unlockedObjectives->push_back("NoSuchObjective");
    const std::int64_t before = profile->profileEXP;
    const Tq_GameplayFramework::TqGame* run = TqWorldInfo::Instance()->ActiveGame();

    // Paused through the game itself, so the test does not depend on the HUD, which refuses a
    // pause before the run has started.
    TqWorldInfo::Instance()->ActiveGame()->PauseGame();
    ASSERT_TRUE(Paused());
    menu->OnRestartConfirm();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(scoring->ScoringMultiplier().PointsSum(), 0) << "the task starts with no combo";
    EXPECT_EQ(profile->profileEXP, before);
    EXPECT_FALSE(menu->isQuitting);
    EXPECT_EQ(world.Logs().Count("Invalid objective name"), 0) << "nothing is credited";
    world.Step(5);
    // The restart of a normal track replaces the game object, whereas here the pointer must stay
    // the same.
    EXPECT_EQ(TqWorldInfo::Instance()->ActiveGame(), run) << "the same run goes on";
}

// Leaving credits each achievement of the run that the profile holds, each through the
// generator; one the profile does not hold earns nothing.
TEST_F(PauseMenu, QuitCreditsTheRunsHeldAchievementsEachThroughTheGenerator)
{
    Begin();
    profile->Set_bool_prof_p1(true);
    const auto& definitions = SnowboardGameDatabase::Instance()->AchievementDefinitions;
    ASSERT_GE(definitions.size(), 2u);
    const engine::SceneObject& held = *definitions[0].Get();
    const engine::SceneObject& notHeld = *definitions[1].Get();
    // Only the first of the two achievements is unlocked in the profile, although both names are
    // entered for the run below. The difference between them is what the test measures.
    profile->SetAchievementUnlocked(held.GetName());
    auto* achievement = held.GetComponent<Tq_GameplayFramework::TqAchievement>();
    ASSERT_TRUE(achievement && achievement->IsUnlocked(profile));
    ASSERT_GT(achievement->EXPValue(), 0);
    ASSERT_FALSE(notHeld.GetComponent<Tq_GameplayFramework::TqAchievement>()->IsUnlocked(profile));
    Player()->unlockedAchievements->push_back(held.GetName());
    Player()->unlockedAchievements->push_back(notHeld.GetName());
    const std::int64_t before = profile->profileEXP;
    Menu()->OnMainMenuConfirm();
    // If the held achievement is worth 50, the profile must gain exactly 100; a credit for the
    // other one would push it above that.
    EXPECT_EQ(profile->profileEXP, before + 2 * achievement->EXPValue()) << "doubled by the bought generator";
}

} // namespace
