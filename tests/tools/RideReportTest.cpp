/*
 * Runs whole rides on shipped tracks and on a small fenced one, then judges them by the figures
 * that RideReporter gathers on the way. SetUp prepares assets, seed and resource lists; Start then
 * installs the input, adds the pad if wanted, creates the reporter and starts the run, in that
 * order. RunFor steps the world until the time is up or the run is over. The parameterized suites
 * ride under autopilot scripts, while the fenced track serves the tests that need scripted sticks,
 * a forced respawn or a plain stand at the start.
 */
#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardPlayerProfile.h"
#include "hud/TutorialHandler.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "support/TestWorld.h"
#include "tools/CourseAutopilot.h"
#include "tools/RideReporter.h"
#include "tools/RideSession.h"
#include "tools/TrackBuilder.h"
#include "tools/TrackCentreLine.h"
#include "tools/TrackDescription.h"
#include "tools/TrackSceneInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

// Whole rides of the shipped rider under the shipped course-following script, read
// through the ride report's figures.
namespace
{

using Mode = eSnowboardPawnMode;

constexpr const char* COURSE_SCRIPT = "InputScripts/ride_cruise.json";
constexpr const char* TEST_SCENE = "FencedTestTrack";
// The length of one world step in seconds, so at normal time scale RunFor(20.0) takes about 1200
// steps.
constexpr double FRAME = 1.0 / 60.0;

// A plain slope with the shipped tracks' fences and respawn points.
constexpr const char* FENCED_TRACK = R"({"name": "Fenced", "mode": "Freestyle",
    "slope": {"step": 10, "berm": {"height": 2, "width": 4}, "shoulder": 6,
              "sections": [{"length": 30, "gradient": 6, "width": 24},
                           {"length": 570, "gradient": 14, "width": 24}]},
    "spawns": [{"name": "start", "at": 8, "height": 0}],
    "outOfBounds": {"depth": 20, "margin": 60},
    "boundary": {"height": 6, "thickness": 2},
    "respawns": {"spacing": 120, "lead": 12, "height": 0},
    "features": []})";

class RideReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        // The ride command's seed, so the rides are the ones it shows.
        engine::Random::InitGlobal(1);
        engine::SceneManager::LoadBuildList();
        engine::AudioClipList::Register();
        engine::RenderResourceList::Register();
    }

    // Starts a ride on a scene under an input backend, with the reporter on the rider.
    void Start(const std::string& aScene, std::unique_ptr<engine::InputBackend> aInput, bool aPad = true)
    {
        engine::Input::SetBackend(std::move(aInput));
        using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
        // The touch ride passes false, so no joystick is registered there and the push has to come
        // through the HUD's own controls.
        if (aPad)
        {
            Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(
                std::make_unique<TqControllerJoystick>(true));
        }
        // The reporter is created before StartRun changes the scene, and DontDestroyOnLoad carries
        // it across. Without that, the reporter pointer would dangle as soon as the track is
        // loaded.
        engine::SceneObject* watcher = engine::SceneObject::Create("RideReporter");
        engine::DontDestroyOnLoad(watcher);
        reporter = watcher->AddComponent<RideReporter>();
        // The ride command's run: a profile at its reset values under the track's own
        // rules and time limit. The intro is left as the command leaves it: the course
        // pilot keeps its hands off until the fly-by ends.
        auto profile = std::make_unique<SnowboardPlayerProfile>();
        profile->Reset();
        ASSERT_TRUE(RideSession::StartRun(aScene, std::nullopt, std::move(profile)));
    }

    // The test track has no fly-by: its player leaves the intro with a tap at once, then
    // plays the given events (a JSON list body).
    void StartFenced(const std::string& aEvents)
    {
        const std::string tap = R"({"frame": 2, "mouseButton": 0, "down": true},
                                   {"frame": 3, "mouseButton": 0, "down": false})";
        // The caller's events are a list body without brackets, and the comma is added only when
        // there are some. With none, the list holds just the two tap events and is still valid
        // JSON.
        std::unique_ptr<engine::InputBackend> input = engine::ScriptedInputBackend::FromText(
            R"({"events": [)" + tap + (aEvents.empty() ? "" : ", " + aEvents) + "]}", "fenced ride");
        // The builder makes the scene from the text above instead of a track file. It must be
        // registered, and the scene put on the build list, before Start asks for the scene by
        // name.
        engine::SceneManager::RegisterBuilder(TEST_SCENE, [](engine::Scene&) {
            std::optional<TrackDescription> track = TrackDescription::Parse(FENCED_TRACK, "Fenced.json");
            ASSERT_TRUE(track.has_value());
            TrackBuilder::Build(*track);
        });
        engine::SceneManager::SetBuildList({TEST_SCENE, RideSession::EXIT_SCENE});
        Start(TEST_SCENE, std::move(input));
    }

    // Counts game time from the moment of the call, so calls can follow one another: 8.0 and later
    // 0.2 add up. It returns early when the run is over, which makes the five minutes used below a
    // ceiling and not the length of a ride.
    void RunFor(double aSeconds)
    {
        const double end = engine::Time::GameTime() + aSeconds;
        while (engine::Time::GameTime() < end && !reporter->IsRunOver())
        {
            world.Step();
            // The tutorial's how-to-play pages hold the run until the player goes on, as the
            // ride's player does at once.
            TutorialHandler* pages =
                engine::Time::TimeScale() == 0.0f ? engine::FindObjectOfType<TutorialHandler>() : nullptr;
            // The pages are looked up only while the time scale is zero. If nobody continued, game
            // time would stand still and the loop would never reach its end.
            if (pages != nullptr)
            {
                pages->OnContinue();
            }
        }
    }

    // Looks the rider up anew on each call. Use it only after Start, as the pointer from FindRider
    // is dereferenced as it is.
    SnowboardPawn& Rider() const { return *RideSession::FindRider(); }

    test::TestWorld world{FRAME};
    RideReporter* reporter = nullptr;
};

struct ShippedTrack
{
    const char* scene;
    bool hasRails;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class RideReportAimsTest : public RideReportTest, public ::testing::WithParamInterface<ShippedTrack>
{
};

TEST_P(RideReportAimsTest, TheCoursePilotMeetsTheReportsAims)
{
    auto pilot = CourseAutopilot::FromFile(engine::Resources::AssetsRoot() / COURSE_SCRIPT);
    ASSERT_NE(pilot, nullptr) << "the shipped ride script follows the course";
    Start(GetParam().scene, std::move(pilot));
    RunFor(5.0 * 60.0);
    const RideReporter::Summary& figures = reporter->GetSummary();
    EXPECT_EQ(figures.flickerBursts, 0);
    EXPECT_EQ(figures.modeChangeRespawns, 0);
    EXPECT_EQ(figures.stalls, 0);
    EXPECT_EQ(figures.exits, 0);
    EXPECT_TRUE(figures.reachedFinish);
    // The floor is one grind on a track with rails. Elsewhere it is zero, which asks for nothing.
    EXPECT_GE(figures.grinds, GetParam().hasRails ? 1 : 0);
    EXPECT_GT(figures.topSpeed, 8.0f);
    EXPECT_LT(figures.topSpeed, 25.0f) << "a speed a player would believe";
}

TEST_F(RideReportTest, TheTouchPilotRidesThroughTheHudsStickAndButtonsAtABelievableSpeed)
{
    auto pilot = CourseAutopilot::FromFile(engine::Resources::AssetsRoot() / "InputScripts/touch_ride.json");
    ASSERT_NE(pilot, nullptr);
    // Secures the premise of the test: a script not read as a touch script would say nothing about
    // the HUD's controls.
    EXPECT_TRUE(pilot->UsesTouch());
    Start("Level1", std::move(pilot), false);
    RunFor(5.0 * 60.0);
    const RideReporter::Summary& figures = reporter->GetSummary();
    EXPECT_TRUE(figures.reachedFinish);
    EXPECT_EQ(figures.exits, 0);
    EXPECT_GE(figures.grinds, 1) << "the grind button reached the rider";
    EXPECT_EQ(figures.grabsBailed, 0) << "grabs are let go before the landing";
    EXPECT_LE(figures.bails, 1);
    EXPECT_GT(figures.topSpeed, 8.0f) << "the stick's push reached the rider";
    EXPECT_LT(figures.topSpeed, 25.0f) << "a speed a player would believe";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RideReportAimsTest,
                         ::testing::Values(ShippedTrack{"Level1", true}, ShippedTrack{"Level2", true},
                                           ShippedTrack{"Level8", true}, ShippedTrack{"BigAir1", false},
                                           ShippedTrack{"Halfpipe1", false}, ShippedTrack{"Boardercross03", false},
                                           ShippedTrack{"tutorial", true}),
                         [](const ::testing::TestParamInfo<ShippedTrack>& aInfo) {
                             // The scene name becomes part of the test's name, so it has to be
                             // unique in the list and made of letters, digits or underscores.
                             return std::string(aInfo.param.scene);
                         });

class RideReportTricksTest : public RideReportTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RideReportTricksTest, TheTricksPilotScoresItsAirsAndLetsEveryGrabGoBeforeTheLanding)
{
    auto pilot = CourseAutopilot::FromFile(engine::Resources::AssetsRoot() / "InputScripts/ride_tricks.json");
    ASSERT_NE(pilot, nullptr);
    Start(GetParam(), std::move(pilot));
    RunFor(5.0 * 60.0);
    const RideReporter::Summary& figures = reporter->GetSummary();
    EXPECT_TRUE(figures.reachedFinish);
    EXPECT_EQ(figures.grabsBailed, 0);
    EXPECT_EQ(figures.bails, 0);
    EXPECT_GE(figures.airs, 3);
    EXPECT_GE(figures.tricksScored, 2) << "the airs carry tricks that bank points";
    // Leaves room for a few touches per air: 3 airs allow up to 9 landings. More than that means
    // bounces off one landing are being counted as new ones.
    EXPECT_LE(figures.landings, figures.airs * 3) << "a bounce is no landing of its own";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RideReportTricksTest,
                         ::testing::Values("Level3", "Level5", "BigAir3", "Halfpipe2", "Halfpipe3"),
                         [](const ::testing::TestParamInfo<const char*>& aInfo) { return std::string(aInfo.param); });

class RideReportHalfpipeTest : public RideReportTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RideReportHalfpipeTest, TheCoursePilotRidesThePipeWallToWallWithoutLeavingIt)
{
    Start(GetParam(), CourseAutopilot::FromFile(engine::Resources::AssetsRoot() / COURSE_SCRIPT));
    const std::string& file = TrackSceneInfo::Instance()->DescriptionFile();
    // Load is given the name without its suffix, so "X.json" is cut to "X". If the suffix were
    // absent, rfind would return npos and substr would keep the whole name.
    const std::optional<TrackDescription> track = TrackDescription::Load(file.substr(0, file.rfind(".json")));
    ASSERT_TRUE(track.has_value());
    const TrackHalfpipe* pipe = nullptr;
    for (const TrackFeature& feature : track->features)
    {
        // Keeps the first half-pipe: once pipe is set, later features cannot replace it. For a
        // feature of another kind get_if yields null and the search goes on.
        pipe = pipe ? pipe : std::get_if<TrackHalfpipe>(&feature);
    }
    ASSERT_NE(pipe, nullptr);
    const TrackCentreLine& line = TrackSceneInfo::Instance()->CentreLine();
    float furthestOut = -INFINITY;
    // Steps the world itself instead of calling RunFor, because the rider's place has to be
    // sampled after each step. The limit here is the game clock's own value, not a span counted
    // from this point.
    while (engine::Time::GameTime() < 5.0 * 60.0 && !reporter->IsRunOver())
    {
        world.Step();
        const engine::Vector3 position = Rider().Body()->GetPosition();
        const float at = line.AtOf(position);
        // Only samples between the pipe's ends count, since the sum below has no meaning on the
        // run-in or the run-out.
        if (at > pipe->from && at < pipe->to)
        {
            const TrackCentreLine::Sample sample = line.SampleAt(at);
            // The offset is the distance to the side, along the course's right vector. Taking off
            // half the width and the pipe's radius leaves the distance past the pipe's edge,
            // negative inside it. With width 10 and radius 4, a rider 8 out gives 8 - 5 - 4 = -1,
            // and one 10.5 out gives 1.5, over the limit of 1.
            const float offset = engine::Vector3::Dot(position - sample.centre, line.FrameAt(at, 0.0f).right);
            furthestOut = std::max(furthestOut, std::abs(offset) - sample.width * 0.5f - pipe->radius);
        }
    }
    const RideReporter::Summary& figures = reporter->GetSummary();
    EXPECT_TRUE(figures.reachedFinish);
    EXPECT_EQ(figures.bails, 0);
    EXPECT_GE(figures.jumps, 1) << "the walls are climbed high enough for air";
    EXPECT_LT(furthestOut, 1.0f) << "the rider never lands on the deck or beyond it";
    EXPECT_LT(figures.topSpeed, 18.0f) << "a speed a player would believe in a pipe";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RideReportHalfpipeTest, ::testing::Values("Halfpipe1", "Halfpipe2", "Halfpipe3"),
                         [](const ::testing::TestParamInfo<const char*>& aInfo) { return std::string(aInfo.param); });

TEST_F(RideReportTest, RidingHardIntoTheSideAtSpeedKeepsTheRiderOnTheCourseWithoutFlicker)
{
    // Both axes go to full at eight seconds and no later event releases them, so the rider is
    // pressed towards the side for the remaining twelve.
    StartFenced(R"({"time": 8.0, "axis": "Horizontal", "value": 1}, {"time": 8.0, "axis": "Vertical", "value": 1})");
    RunFor(20.0);
    const RideReporter::Summary& figures = reporter->GetSummary();
    EXPECT_EQ(figures.exits, 0) << "the fence keeps the rider on the slope";
    EXPECT_EQ(figures.flickerBursts, 0);
    EXPECT_EQ(figures.modeChangeRespawns, 0);
    const TrackCentreLine& line = TrackSceneInfo::Instance()->CentreLine();
    const engine::Vector3 position = Rider().Body()->GetPosition();
    const TrackCentreLine::Sample sample = line.SampleAt(line.AtOf(position));
    // Half the width of 24, the berm of 4 and the shoulder of 6 come to 22, so 30 from the centre
    // leaves some room for a rider at the side.
    EXPECT_LT(engine::Vector3::Distance(position, sample.centre), 30.0f);
}

TEST_F(RideReportTest, AFallFarDownTheCourseRespawnsNearIt)
{
    StartFenced("");
    RunFor(8.0);
    const TrackCentreLine& line = TrackSceneInfo::Instance()->CentreLine();
    const engine::Vector3 fall = line.SurfacePoint(430.0f, 3.0f) + engine::Vector3::Up() * 0.5f;
    // Transform and body each hold a position, so both are moved to keep them in agreement. The
    // velocity is cleared as well, or the rider would race on from the new place at its old speed.
    Rider().GetTransform().SetPosition(fall);
    Rider().Body()->SetPosition(fall);
    Rider().Body()->SetVelocity(engine::Vector3::Zero());
    world.Step(2);
    // Read only after the move has had two steps to settle, so that the difference below belongs
    // to the requested respawn and not to the move.
    const int before = reporter->GetSummary().respawns;
    Rider().RequestRespawn();
    RunFor(0.2);
    EXPECT_EQ(reporter->GetSummary().respawns, before + 1);
    const float at = line.AtOf(Rider().Body()->GetPosition());
    // With respawn points 120 apart, the nearest is at most 60 away from 430. The 75 leaves room
    // for the lead of 12 and for the moment since the respawn, while the start, at 8, is far out
    // of range.
    EXPECT_NEAR(at, 430.0f, 75.0f) << "back at the respawn point nearest the fall, not at the start";
}

TEST_F(RideReportTest, TheSpawnKeepsItsFirstAirPhaseAndQueuesNoModeChangeOverAnother)
{
    StartFenced("");
    RunFor(1.0);
    EXPECT_EQ(Rider().PawnMode(), Mode::Idle) << "stood at the spawn point after its first air phase";
    // The rider has not ridden yet, but it comes down onto the snow at the spawn, and that first
    // touch has to go through the same landing path as a later one.
    EXPECT_GE(reporter->GetSummary().landings, 1) << "the first air phase ends with its landing hooks";
    EXPECT_EQ(world.Logs().Count("mode change already queued"), 0);
    EXPECT_EQ(reporter->GetSummary().respawns, 0) << "the stand at the start is no respawn";
}

TEST_F(RideReportTest, APilotFollowingARiderThatIsGoneLeavesThePadAloneInsteadOfPlayingForTheFirst)
{
    // The pilot plans with a shipped track's description.
    Start("Level1", engine::ScriptedInputBackend::FromText(R"({"events": []})", "plain"));
    // Past the level's fly-by, in the countdown: a pilot has the pad, the rider still stands.
    RunFor(12.0);
    ASSERT_EQ(Rider().PawnMode(), Mode::Idle) << "the first rider stands at the start without input";
    constexpr const char* PILOT = R"({"follow": "course", "events": []})";
    // Both pilots get the same script, so the only difference is the rider: the first is never
    // told whom to follow, the second is bound to one by Follow.
    std::unique_ptr<CourseAutopilot> forFirst = CourseAutopilot::FromText(PILOT, "first");
    std::unique_ptr<CourseAutopilot> forSecond = CourseAutopilot::FromText(PILOT, "second");
    ASSERT_TRUE(forFirst && forSecond);
    const engine::SceneObject* original = engine::Resources::LoadTemplate("Rider/SnowboardRider");
    ASSERT_NE(original, nullptr);
    const engine::Vector3 place = Rider().GetTransform().GetPosition() + engine::Vector3(4.0f, 0.0f, 0.0f);
    engine::SceneObject* second = engine::Instantiate(*original, place, Rider().GetTransform().GetRotation());
    forSecond->Follow(*second->GetComponent<SnowboardPawn>());
    // Destroyed at once and not at the end of the frame, so the followed rider is already gone
    // when forSecond polls. The first rider is still in the scene, and the pilot must not fall
    // back on it.
    engine::DestroyImmediate(second);
    // Each pilot fills a state of its own; a shared one would not tell which of them pushed the
    // stick.
    engine::InputState firstPad;
    engine::InputState secondPad;
    forFirst->Poll(firstPad);
    forSecond->Poll(secondPad);
    EXPECT_EQ(firstPad.Axis("Vertical"), 1.0f) << "the standing first rider is pushed off";
    EXPECT_EQ(secondPad.Axis("Vertical"), 0.0f) << "no stick for a rider that is gone";
}

} // namespace
