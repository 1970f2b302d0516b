/*
 * Times the stages of a level intro, from its first camera view to the start of the countdown, and
 * then the exit from a replay. Begin starts the run and listens for the end of the cinematic,
 * counting the calls and noting the game time. A case feeds in a scripted tap or click, a pad key
 * or nothing, and StepUntil moves the world on until a state flag turns. The order under test is
 * ready, a short wait, the fade, the cinematic's end and then the countdown. The input backend is
 * global, so a case that installs one removes it at its end.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoredSettings.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqCameraManager.h"
#include "framework/TqCameraViewpoint.h"
#include "framework/TqCinematicViewpoint.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardRunHUD.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tools/RideSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The level intro of a run on a shipped track, left by the player's own hand (a tap, a
// click, the skip key) or by the end of its fly-by, and the replay left by a tap.
namespace
{

using Tq_GameplayFramework::TqGameState;
using Tq_GameplayFramework::TqWorldInfo;

constexpr const char* TRACK = "Level1";
constexpr double FRAME = 0.02;

// A pad whose keys are pressed while the test says so.
class PressedPad : public Tq_SnowboardGame::LegacyInput::TqControllerBase
{
public:
    std::string Name() const override { return "Pad"; }
    bool IsAvailable() const override { return true; }
    Tq_SnowboardGame::LegacyInput::eControllerType Type() const override
    {
        return Tq_SnowboardGame::LegacyInput::eControllerType::HID;
    }
    bool HasKeyActivity() const override { return *pressed; }
    // Points at a flag held by the case, which can then press the key after the pad has been moved
    // into the input system. It must be set before HasKeyActivity is called.
    const bool* pressed = nullptr;
};

class LevelIntro : public ::testing::Test
{
protected:
    LevelIntro() { engine::StoredSettings::Open(data.Path()); }
    ~LevelIntro() override
    {
        // The listener captures this fixture, so it has to be removed before the fixture is gone.
        SnowboardRunHUD::OnCinematicOver.Remove(overToken);
        engine::StoredSettings::Close();
    }

    void Begin(std::optional<double> aMinutes = std::nullopt)
    {
        auto profile = std::make_unique<SnowboardPlayerProfile>();
        profile->Reset();
        engine::SceneManager::SetBuildList({TRACK, RideSession::EXIT_SCENE});
        ASSERT_TRUE(RideSession::StartRun(TRACK, aMinutes, std::move(profile)));
        // Calls are counted rather than flagged, so that a second hand-over would show. The
        // listener is in place before Begin steps the world.
        overToken = SnowboardRunHUD::OnCinematicOver.Add([this](SnowboardPlayerState*) {
            ++cinematicOvers;
            overAt = engine::Time::GameTime();
        });
        world.Step(2);
        ASSERT_NE(Player(), nullptr);
    }

    void Play(const std::string& aEvents)
    {
        // Frame numbers in the script count from this call, not from the start of the run: the
        // replay case sends its tap at frame 1 after many seconds of play.
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(R"({"events": [)" + aEvents + "]}", "t.json"));
    }

    // Steps until the test holds, at most the seconds; the game time it held at, or -1.
    template <typename Test>
    double StepUntil(Test aTest, double aSeconds)
    {
        // The test runs before each step, so a condition that already holds costs no time. The
        // call after the loop covers the state left by the last step; for 0.2 s that is about ten
        // steps.
        for (int frame = 0; frame * FRAME < aSeconds; ++frame)
        {
            if (aTest())
            {
                return engine::Time::GameTime();
            }
            world.Step();
        }
        return aTest() ? engine::Time::GameTime() : -1.0;
    }

    static const TqGameState* State()
    {
        const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
        return game ? game->GameState() : nullptr;
    }
    static SnowboardPlayerState* Player()
    {
        const TqGameState* state = State();
        // Gives null while there is no game state, no player or a player of another type. Begin
        // asserts on this before the other helpers rely on it.
        return state && !state->PlayerStates.empty()
                   ? dynamic_cast<SnowboardPlayerState*>(state->PlayerStates.front().Get())
                   : nullptr;
    }
    static std::string ActiveView()
    {
        const Tq_GameplayFramework::TqController* controller = Player()->Controller.Get();
        const Tq_GameplayFramework::TqCameraManager* cameras = controller ? controller->CameraManager() : nullptr;
        const Tq_GameplayFramework::TqCameraViewpoint* view = cameras ? cameras->GetActiveViewpoint() : nullptr;
        // An empty name stands for a missing controller, camera manager or view. The player itself
        // must exist.
        return view ? view->GetSceneObject().GetName() : std::string();
    }
    static bool InIntro() { return Player()->isCinematic; }

    test::TempDir data;
    test::TestWorld world{FRAME};
    engine::EventToken overToken;
    int cinematicOvers = 0;
    // Stays at -1 until the cinematic ends, a value no game time takes.
    double overAt = -1.0;
};

struct SkipCase
{
    // Becomes part of the test's name, where only letters, digits and underscores are allowed.
    const char* name;
    // The player's input: the first press at frame 10, a second one during the fade.
    const char* events;
    bool byKey;
};

class LevelIntroSkip : public LevelIntro, public ::testing::WithParamInterface<SkipCase>
{
};

TEST_P(LevelIntroSkip, LeavesItAfterTheReadyDelayAndTheFadeOnce)
{
    const SkipCase& skip = GetParam();
    Begin();
    // Only the pad reads this flag, so setting it changes nothing in the tap and click cases.
    bool pressed = false;
    if (skip.byKey)
    {
        auto pad = std::make_unique<PressedPad>();
        pad->pressed = &pressed;
        Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(std::move(pad));
    }
    Play(skip.events);
    // Ten steps play frames 0 to 9, so the press scripted for frame 10 falls in the next step. The
    // key is set after them to arrive at the same moment.
    world.Step(10);
    EXPECT_FALSE(Player()->isReadyToPlay) << "nothing pressed yet";
    EXPECT_EQ(ActiveView(), "intro_01");
    pressed = true;
    const double readyAt = StepUntil([] { return Player()->isReadyToPlay; }, 0.2);
    pressed = false;
    ASSERT_GE(readyAt, 0.0);
    // The game state waits 0.25 s, then the white fade covers the screen over 1.5 s; a
    // second press meanwhile starts no second hand-over.
    world.Step(static_cast<int>(1.5 / FRAME));
    // 75 frames after ready the hand-over is still a quarter of a second away.
    EXPECT_TRUE(InIntro());
    EXPECT_EQ(cinematicOvers, 0);
    // The key's second press comes here, while the fade still runs. The scripted second tap or
    // click at frame 60 has gone by already.
    pressed = skip.byKey;
    world.Step(2);
    pressed = false;
    ASSERT_GE(StepUntil([] { return !InIntro(); }, 1.0), 0.0);
    // 0.25 s of waiting and 1.5 s of fade make 1.75 s. The tolerance is three frames.
    EXPECT_NEAR(overAt - readyAt, 1.75, 0.06);
    world.Step();
    EXPECT_TRUE(State()->AllPlayersReady) << "the countdown follows";
    // Searching backwards from position 0 can match only at the start of the name, so any other
    // result means no intro view is active.
    EXPECT_NE(ActiveView().rfind("intro_", 0), 0u) << "the intro's views are taken back";
    // Two more seconds give a late second hand-over time to show up in the count.
    world.Step(100);
    EXPECT_EQ(cinematicOvers, 1);
    engine::Input::SetBackend(nullptr);
}

// A tap is one event, while a click needs its release a frame after the press. The key case has an
// empty script and relies on the pad.
INSTANTIATE_TEST_SUITE_P(
    ByHand, LevelIntroSkip,
    ::testing::Values(SkipCase{"tap", R"({"frame": 10, "tap": [640, 360]}, {"frame": 60, "tap": [640, 360]})", false},
                      SkipCase{"click",
                               R"({"frame": 10, "mouseButton": 0, "down": true},
                                  {"frame": 11, "mouseButton": 0, "down": false},
                                  {"frame": 60, "mouseButton": 0, "down": true},
                                  {"frame": 61, "mouseButton": 0, "down": false})",
                               false},
                      SkipCase{"key", "", true}),
    [](const ::testing::TestParamInfo<SkipCase>& aInfo) { return std::string(aInfo.param.name); });

TEST_F(LevelIntro, WaitedOutItShowsEachViewThreeSecondsAndEndsByItself)
{
    Begin();
    std::vector<std::string> views;
    // StepUntil calls this lambda once per frame, so it also serves as the recorder. A name is
    // kept only when it differs from the last, so 150 frames of one view give one entry.
    const double readyAt = StepUntil(
        [&] {
            const std::string view = ActiveView();
            if (views.empty() || views.back() != view)
            {
                views.push_back(view);
            }
            return Player()->isReadyToPlay;
        },
        15.0);
    EXPECT_EQ(views, (std::vector<std::string>{"intro_01", "intro_02", "intro_03"}));
    // Three views of 3 s each make 9 s.
    EXPECT_NEAR(readyAt, 9.0, 0.1);
    // The limit counts from ready. The unlock is due after 1.75 s of hand-over and 4 s of
    // countdown, 5.75 s in all.
    const double unlockAt = StepUntil([] { return State()->GameStartUnlock; }, 10.0);
    EXPECT_NEAR(overAt, readyAt + 1.75, 0.06);
    EXPECT_NEAR(unlockAt, overAt + 4.0, 0.1) << "the countdown starts once the fade has covered the screen";
    EXPECT_EQ(cinematicOvers, 1);
}

TEST_F(LevelIntro, ATapOnTheReplayStopsIt)
{
    Begin(0.05);
    RideSession::SkipIntro();
    const auto replaying = [] {
        const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
        // Both conditions must hold: the game is a replay and the dispatcher has its player.
        return game && game->IsReplay() && TqWorldInfo::Instance()->ReplayDispatcher().NetworkHashPlayer();
    };
    ASSERT_GE(StepUntil(replaying, 30.0), 0.0);
    // Ten frames without input show that the replay does not end by itself here, so leaving it can
    // be put down to the tap.
    world.Step(10);
    ASSERT_TRUE(replaying()) << "the replay plays on by itself";
    Play(R"({"frame": 1, "tap": [640, 360]})");
    const double leftAt =
        StepUntil([] { return engine::SceneManager::GetActiveScene().GetName() == RideSession::EXIT_SCENE; }, 1.0);
    EXPECT_GE(leftAt, 0.0) << "the replay ends at the tap and the exit scene loads";
    engine::Input::SetBackend(nullptr);
}

} // namespace
