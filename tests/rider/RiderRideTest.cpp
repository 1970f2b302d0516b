/*
 * Runs complete rides through RideSession on tracks built from JSON text and asserts on rider
 * modes, hook counts, speeds and positions. Ride registers the scene builder, installs the
 * scripted input, starts the session and hooks a log onto the rider; a test then advances game
 * time with RunTo or single world steps and reads the body and the log. Several tests move the
 * body by hand in mid-ride, to reach a situation sooner than riding there would. The rider and log
 * pointers are null until Ride has run, so a test calls it before anything else.
 */
#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "presentation/SnowboardCollisionCuller.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "support/TestWorld.h"
#include "tools/RideSession.h"
#include "tools/TrackBuilder.h"
#include "tools/TrackDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Whole rides on small built tracks: the shipped rules and rider templates, the player
// controller reading a scripted pad, the rider's physics on the track. The tests check
// what the rider does (its modes and hooks), not exact trajectories.
namespace
{

using Tq_GameplayFramework::TqController;
using Tq_GameplayFramework::TqWorldInfo;
using Mode = eSnowboardPawnMode;

// Ties three calls in Ride together: the builder registration, the build list and the session
// start must name the same scene.
constexpr const char* TRACK_SCENE = "RideTestTrack";
// Intro skip at frame 2, then the countdown: the input unlocks about 4 s in.
constexpr float GO_SECONDS = 4.5f;

// Joins the rider's hook list, as the ride command's reporter does, and keeps what
// happened.
class HookLog : public SnowboardPawnComponent
{
    ENGINE_CLASS(HookLog)

public:
    void OnPawnModeChanged(Mode, Mode aNewMode) override { modes.push_back(aNewMode); }
    void OnPawnBail() override { ++bails; }
    void OnPawnRespawn() override { ++respawns; }
    void OnPawnSwitchStance(eReorientDirection) override { ++stanceSwitches; }
    void OnStartGrind(SnowboardGrindTrick) override { ++grinds; }

    bool Entered(Mode aMode) const { return std::find(modes.begin(), modes.end(), aMode) != modes.end(); }

    std::vector<Mode> modes;
    int bails = 0;
    int respawns = 0;
    int stanceSwitches = 0;
    int grinds = 0;
};

ENGINE_REGISTER_CLASS(HookLog);

// The info is built on the first call and kept for the rest of the program, so callers share one
// object and may hold the reference.
const engine::ClassInfo& HookLog::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<HookLog, SnowboardPawnComponent>("Test.HookLog").Build();
    return info;
}

// Writes the JSON of a 300 m slope in two sections, 30 m and 270 m long. The features are pasted
// between the array brackets, so they are comma-separated objects without outer brackets, and an
// empty string gives an empty array. The spawn height is pasted as a bare number and must be valid
// JSON as it stands. To each side the slope reaches 15 m of half width, 4 m of berm and 10 m of
// shoulder, which makes 29 m.
std::string Track(const std::string& aFeatures, const std::string& aSpawnHeight)
{
    return R"({"name": "RideTest", "mode": "Freestyle", "levelName": "Ride Test",
               "slope": {"step": 10, "berm": {"height": 2, "width": 4}, "shoulder": 10,
                         "sections": [{"length": 30, "gradient": 6, "width": 30},
                                      {"length": 270, "gradient": 14, "width": 30}]},
               "spawns": [{"name": "start", "at": 8, "height": )" +
           aSpawnHeight + R"(}],
               "finish": {"at": 290, "height": 6, "depth": 4},
               "outOfBounds": {"depth": 20, "margin": 60},
               "features": [)" +
           aFeatures + "]}";
}

class RiderRideTest : public ::testing::Test
{
protected:
    // The ride is not started here, because each test needs its own track, script and session
    // length.
    void SetUp() override { engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS); }

    // Loads a track with the given features and starts a ride under the input script.
    // Without the generic pad the script must connect a game pad for the device's own controller.
    void Ride(const std::string& aFeatures, const std::string& aScript, double aMinutes = 5.0, bool aGenericPad = true,
              const std::string& aSpawnHeight = "1")
    {
        engine::AudioClipList::Register();
        engine::RenderResourceList::Register();
        const std::string description = Track(aFeatures, aSpawnHeight);
        // The scene manager keeps this builder and calls it when the scene loads, so it carries
        // its own copy of the text instead of a reference to the local string.
        engine::SceneManager::RegisterBuilder(TRACK_SCENE, [description](engine::Scene&) {
            // A failed ASSERT returns from the function it stands in, here the lambda: a
            // description that does not parse fails the test, but the scene is left without a
            // track.
            std::optional<TrackDescription> track = TrackDescription::Parse(description, "RideTest.json");
            ASSERT_TRUE(track.has_value());
            TrackBuilder::Build(*track);
        });
        engine::SceneManager::SetBuildList({TRACK_SCENE, RideSession::EXIT_SCENE});
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(aScript, "ride test"));
        using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
        if (aGenericPad)
        {
            Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(
                std::make_unique<TqControllerJoystick>(true));
        }
        ASSERT_TRUE(RideSession::Start(TRACK_SCENE, aMinutes, std::make_unique<SnowboardPlayerProfile>()));
        // Two frames run before the intro is skipped and the rider is looked up; without a rider
        // by then, Ride stops at the check below.
        world.Step(2);
        RideSession::SkipIntro();
        rider = RideSession::FindRider();
        ASSERT_NE(rider, nullptr);
        // The log sits on a scene object of its own and hears the rider just through the hook
        // list. It joins after the intro skip, so hooks from the first two frames are not in its
        // counts.
        log = engine::SceneObject::Create("HookLog")->AddComponent<HookLog>();
        rider->allComponents.push_back(engine::Ref<SnowboardPawnComponent>(log));
    }

    // Runs until the game time reaches aSeconds (or the mode aUntil is entered).
    void RunTo(float aSeconds, std::optional<Mode> aUntil = std::nullopt)
    {
        // Both conditions are tested before a step, so the call returns at once when the time has
        // passed or the mode is already entered. With a mode given, the time is a deadline, and
        // running into it is no failure by itself: the caller has to check the mode afterwards.
        while (engine::Time::GameTime() < aSeconds && !(aUntil && rider->PawnMode() == *aUntil))
        {
            world.Step();
        }
    }

    engine::Rigidbody& Body() const { return *rider->Body(); }
    // The length of the whole velocity, so falling and climbing count as well as riding along the
    // slope.
    float Speed() const { return Body().GetVelocity().Magnitude(); }

    // One step is 0.02 s, so 50 steps make a second; the frame counts in the tests rest on this.
    test::TestWorld world{1.0 / 50.0};
    SnowboardPawn* rider = nullptr;
    HookLog* log = nullptr;
};

// Wraps comma-separated event objects into the script's root object; an empty string gives a
// script without events.
std::string Script(const std::string& aEvents)
{
    return R"({"events": [)" + aEvents + "]}";
}

} // namespace

TEST_F(RiderRideTest, WithoutInputTheRiderStartsAtGoAndRidesDownWithoutBailing)
{
    Ride("", Script(""));
    // 3.5 s, still inside the countdown, so whatever speed is measured here does not come from
    // riding.
    RunTo(GO_SECONDS - 1.0f);
    EXPECT_EQ(rider->PawnMode(), Mode::Idle) << "the rider waits at its spawn point, braking, until go";
    EXPECT_LT(Speed(), 0.5f);
    // 12.5 s of game time, about eight seconds of riding after go.
    RunTo(GO_SECONDS + 8.0f);
    EXPECT_EQ(log->bails, 0);
    EXPECT_EQ(rider->PawnMode(), Mode::OnGround);
    EXPECT_GT(Speed(), 10.0f) << "the minimum-speed push and the slope keep the rider going";
    // The track runs along +z and the spawn lies 8 m down it, so this asks for more than 50 m of
    // progress.
    EXPECT_GT(Body().GetPosition().z, 60.0f);
}

// The parameter is the stick value, so one test body covers a right and a left turn.
class RiderSteeringTest : public RiderRideTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(RiderSteeringTest, SteeringTurnsTheHeadingTowardsTheStick)
{
    const float stick = GetParam();
    // The stick moves at 7.0 s, when the rider has been going for a while and has a heading to
    // turn. No later event centres it, so it stays pushed for the measurement.
    Ride("", Script(R"({"time": 7.0, "axis": "Horizontal", "value": )" + std::to_string(stick) + "}"));
    RunTo(7.0f);
    const engine::Vector3 before = Body().GetVelocity().Normalized();
    // Gives the steering 0.6 s, or 30 steps. Both velocities are normalized, so speed drops out
    // and the y of their cross product is about the sine of the turn; 0.05 is roughly 3 degrees.
    // Multiplying by the stick makes a left turn, negative about +y, come out positive too.
    RunTo(7.6f);
    // Positive about +y turns the heading to the right.
    EXPECT_GT(engine::Vector3::Cross(before, Body().GetVelocity().Normalized()).y * stick, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(RightAndLeft, RiderSteeringTest, ::testing::Values(1.0f, -1.0f));

TEST_F(RiderRideTest, BrakingSlowsTheRiderAndAStandstillTurnsIdle)
{
    // The axis is not released again, so the brake stays on through both checks below.
    Ride("", Script(R"({"time": 9.0, "axis": "Vertical", "value": -1})"));
    RunTo(9.0f);
    // Measured as the brake goes on; 1.5 s later more than a fifth of this speed must be gone.
    const float cruising = Speed();
    RunTo(10.5f);
    EXPECT_LT(Speed(), cruising * 0.8f);
    // Stops as soon as the rider is Idle, with 20 s as the limit; the check below tells the two
    // apart.
    RunTo(20.0f, Mode::Idle);
    EXPECT_EQ(rider->PawnMode(), Mode::Idle) << "braking to a stop sends the rider to Idle";
}

TEST_F(RiderRideTest, AGamePadBrakesThroughTheDevicesControllerAndReadsNeutralOncePulledOut)
{
    // The stick is not centred anywhere in the script, so the neutral reading at the end must come
    // from the disconnect and not from a released stick.
    Ride("", Script(R"({"frame": 0, "connect": "Pad"}, {"time": 9.0, "stick": [0, -1]},
                   {"time": 10.5, "disconnect": "Pad"})"),
         5.0, false);
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    RunTo(9.0f);
    const float cruising = Speed();
    RunTo(10.5f);
    EXPECT_LT(Speed(), cruising * 0.8f) << "the HID pad's stick brakes";
    EXPECT_TRUE(TqInput_Old::IsActive(Tq_SnowboardGame::LegacyInput::eControllerType::HID));
    // Well past the disconnect at 10.5 s, so the reading below is not taken in the frame where the
    // pad goes.
    RunTo(13.0f);
    EXPECT_FLOAT_EQ(TqInput_Old::Instance()->GetAxis(TqInput_Old::eAxis::Axis1), 0.0f)
        << "a pulled-out pad answers nothing, though its stick was left pushed";
}

TEST_F(RiderRideTest, AKickerLaunchesTheRiderWhoSpinsWhenAskedAndLands)
{
    Ride(R"({"kind": "kicker", "at": 50, "length": 6, "width": 24, "height": 1.5})", Script(""));
    // Past the hop at go: the air phase off the kicker.
    while (engine::Time::GameTime() < 30.0f && (rider->PawnMode() != Mode::InAir || Body().GetPosition().z < 45.0f))
    {
        // The loop ends when the rider is in the air and beyond 45 m at the same time, or after 30
        // s. An earlier air phase, such as the hop, keeps it running.
        world.Step();
    }
    ASSERT_EQ(rider->PawnMode(), Mode::InAir);
    auto* controller = dynamic_cast<SnowboardController*>(rider->Controller());
    ASSERT_NE(controller, nullptr);
    // The flight may already carry some rotation, so the effect of the input is measured as a
    // difference from here.
    const float spinBefore = Body().GetAngularVelocity().y;
    // At most 0.2 s of input, cut short if the rider leaves the air, since spin on the ground
    // would prove nothing about the air control.
    for (int frame = 0; frame < 10 && rider->PawnMode() == Mode::InAir; ++frame)
    {
        // Set again before each step, so each of these frames has the spin request whatever the
        // scripted pad reports. The first component is the spin.
        controller->SetPawnSpinFlipInput({1.0f, 0.0f});
        world.Step();
    }
    // Keeps the measurement tied to the flight off the kicker at 50 m and not to some later hop.
    ASSERT_LT(Body().GetPosition().z, 60.0f) << "in the air off the kicker";
    EXPECT_GT(Body().GetAngularVelocity().y - spinBefore, 0.2f)
        << "spin input turns the rider about the vertical, the way asked";
    RunTo(engine::Time::GameTime() + 5.0f, Mode::OnGround);
    EXPECT_EQ(rider->PawnMode(), Mode::OnGround);
}

TEST_F(RiderRideTest, ARiderLeavingTheLevelsCollisionIsBroughtBack)
{
    Ride("", Script(""));
    RunTo(GO_SECONDS + 3.0f);
    const engine::Vector3 onTrack = Body().GetPosition();
    // 500 m sideways is far beyond the 29 m half width of the slope, so nothing of the track lies
    // below the rider.
    rider->GetTransform().SetPosition(onTrack + engine::Vector3(500.0f, 0.0f, 0.0f));
    // Three steps are 0.06 s. No ride covers 500 m in that time, so ending within 5 m of the old
    // position takes a put-back.
    world.Step(3);
    EXPECT_TRUE(SnowboardCollisionCuller::IsBlocked());
    EXPECT_LT(engine::Vector3::Distance(Body().GetPosition(), onTrack), 5.0f)
        << "back on the last point with collision below it";
}

TEST_F(RiderRideTest, ARiderTryingToGrindEngagesARailInReachAndLeavesItAtTheEnd)
{
    // The kicker lifts the rider towards a rail 0.8 m high that runs from 58 m to 85 m. The button
    // goes down at 5.0 s and has no up event, so it is already held when the rail comes into
    // reach.
    Ride(R"({"kind": "kicker", "at": 50, "length": 6, "width": 24, "height": 1.5},
            {"kind": "box", "points": [[58, 0, 0.8], [85, 0, 0.8]], "width": 3})",
         Script(R"({"time": 5.0, "key": "JoystickButton3", "down": true})"));
    RunTo(40.0f, Mode::Grinding);
    ASSERT_EQ(rider->PawnMode(), Mode::Grinding);
    RunTo(engine::Time::GameTime() + 5.0f, Mode::InAir);
    EXPECT_EQ(rider->PawnMode(), Mode::InAir);
    // Exactly one start: the rider must not drop off and engage the same rail again on the way.
    EXPECT_EQ(log->grinds, 1);
    // The rail ends at 85 m, so leaving it up to 5 m early is still accepted.
    EXPECT_GT(Body().GetPosition().z, 80.0f) << "off the rail near its end, not before";
}

TEST_F(RiderRideTest, ARiderHittingAWallInTheAirWithTrickInputBailsAndComesBack)
{
    // The wall stands 10 m behind the kicker position and spans the full 30 m of the slope, so the
    // rider cannot pass beside it.
    Ride(R"({"kind": "kicker", "at": 50, "length": 6, "width": 24, "height": 1.5},
            {"kind": "wall", "at": 60, "size": [30, 6, 1]})",
         Script(""));
    auto* controller = dynamic_cast<SnowboardController*>(rider->Controller());
    ASSERT_NE(controller, nullptr);
    while (engine::Time::GameTime() < 40.0f && log->bails == 0)
    {
        // The position test keeps the trick input away from the hop at go, so that the bail
        // happens at the wall.
        if (rider->PawnMode() == Mode::InAir && Body().GetPosition().z > 45.0f)
        {
            controller->SetPawnSpinFlipInput({0.5f, 0.0f});
        }
        world.Step();
    }
    // The loop stops at the first bail, so a count of zero here means that the 40 s ran out.
    ASSERT_EQ(log->bails, 1);
    EXPECT_EQ(rider->PawnMode(), Mode::Bailed);
    // Respawns are compared with this count because the ride may have had some before the bail.
    const int respawnsBefore = log->respawns;
    const float bailedAt = engine::Time::GameTime();
    while (engine::Time::GameTime() < bailedAt + 12.0f && rider->PawnMode() == Mode::Bailed)
    {
        world.Step();
    }
    // It stands up when it comes to rest upright, else it is put back at a respawn point.
    const bool stoodUp = rider->PawnMode() == Mode::OnGround && log->respawns == respawnsBefore;
    // Mode and count are checked together: an Idle rider without a new respawn, or more than one
    // respawn, matches neither outcome.
    const bool respawned = rider->PawnMode() == Mode::Idle && log->respawns == respawnsBefore + 1;
    EXPECT_TRUE(stoodUp || respawned) << "mode " << static_cast<int>(rider->PawnMode());
}

TEST_F(RiderRideTest, ADoubleTapOfTheStickSwitchesTheStance)
{
    // The two pushes start 0.12 s apart and last 0.06 s and 0.08 s, three and four steps, with a
    // centred stick between them. Without that gap they would be one long push.
    Ride("", Script(R"({"time": 8.0, "axis": "Horizontal", "value": -1},
                       {"time": 8.06, "axis": "Horizontal", "value": 0},
                       {"time": 8.12, "axis": "Horizontal", "value": -1},
                       {"time": 8.2, "axis": "Horizontal", "value": 0})"));
    RunTo(7.9f);
    ASSERT_EQ(rider->PawnMode(), Mode::OnGround);
    // The stance is compared with its value just before the first tap, so the test does not depend
    // on the stance the rider starts in.
    const bool reversed = rider->ReversedStance();
    RunTo(8.5f);
    EXPECT_EQ(log->stanceSwitches, 1);
    EXPECT_NE(rider->ReversedStance(), reversed);
}

TEST_F(RiderRideTest, TheReplayedRiderFollowsItsRecordedRun)
{
    // Steering right and then left puts a curve into the path, which a replay running straight
    // downhill would miss. The 0.12 minutes are 7.2 s, short enough for run and replay to fit into
    // the 5000 frames, or 100 s, below.
    Ride("", Script(R"({"time": 6.0, "axis": "Horizontal", "value": 0.5},
                       {"time": 7.0, "axis": "Horizontal", "value": -0.5},
                       {"time": 8.0, "axis": "Horizontal", "value": 0})"),
         0.12);
    std::vector<engine::Vector3> run;
    std::vector<engine::Vector3> replay;
    for (int frame = 0; frame < 5000; ++frame)
    {
        world.Step();
        // Asked for anew at each step, because the active game can change or be absent between the
        // run and its replay.
        const Tq_GameplayFramework::TqGame* game = TqWorldInfo::Instance()->ActiveGame();
        if (!game)
        {
            // A missing game means two things: before any replay point it is a gap to wait
            // through, afterwards the replay is over.
            if (!replay.empty())
            {
                break;
            }
            continue;
        }
        for (TqController* controller : game->Controllers())
        {
            const auto* pawn = dynamic_cast<SnowboardPawn*>(controller->Pawn());
            // One sample in five frames is one per 0.1 s, so the 50 points asked for below stand
            // for more than 5 s of riding.
            if (pawn && pawn->Body() && engine::Time::FrameCount() % 5 == 0)
            {
                (game->IsReplay() ? replay : run).push_back(pawn->Body()->GetPosition());
            }
        }
    }
    ASSERT_GT(run.size(), 50u);
    ASSERT_GT(replay.size(), 50u);
    // Every replayed position lies on the recorded path: snapped at each recorded table and
    // flying on with the recorded velocity in between.
    float worst = 0.0f;
    // Takes the distance from each replayed point to the nearest recorded one and keeps the
    // largest. Time is not compared, so a replay running early or late on the same path passes
    // here; the last check pins down where it ends.
    for (const engine::Vector3& point : replay)
    {
        float nearest = std::numeric_limits<float>::max();
        for (const engine::Vector3& recorded : run)
        {
            nearest = std::min(nearest, engine::Vector3::Distance(point, recorded));
        }
        worst = std::max(worst, nearest);
    }
    EXPECT_LT(worst, 2.0f);
    EXPECT_LT(engine::Vector3::Distance(replay.back(), run.back()), 3.0f) << "the replay ends where the run ended";
}

TEST_F(RiderRideTest, ARiderStandingOnTheSnowHopsOffDownTheSlopeAtGo)
{
    // Height 0 starts the rider on the snow instead of 1 m above it. The two arguments before it
    // repeat the defaults, to reach the last one.
    Ride("", Script(""), 5.0, true, "0");
    RunTo(GO_SECONDS - 1.0f);
    ASSERT_EQ(rider->PawnMode(), Mode::Idle);
    const engine::Vector3 start = Body().GetPosition();
    // Just 0.3 s after the go mark, so the speed down the track has to come from the hop and not
    // from a long glide.
    RunTo(GO_SECONDS + 0.3f);
    EXPECT_GT(Body().GetVelocity().z, 1.0f) << "the hop off a stand pushes down the slope, not only up";
    RunTo(GO_SECONDS + 4.0f);
    EXPECT_EQ(rider->PawnMode(), Mode::OnGround);
    EXPECT_GT(Body().GetPosition().z - start.z, 25.0f);
    EXPECT_GT(Speed(), 5.0f);
}

TEST_F(RiderRideTest, ARiderRidingOffAnUnfencedSideIsBroughtBackOntoTheCourse)
{
    Ride("", Script(""));
    RunTo(GO_SECONDS + 3.0f);
    // Near the slope's outer edge (29 m out), riding at it at speed.
    const engine::Vector3 onTrack = Body().GetPosition();
    engine::RaycastHit hit;
    // Looks for the snow 26 m to the side, on the shoulder that begins at 15 + 4 = 19 m and ends
    // at 29 m. The ray starts 50 m up to be above the surface there.
    ASSERT_TRUE(engine::Physics::Raycast(onTrack + engine::Vector3(26.0f, 50.0f, 0.0f), engine::Vector3::Down(), hit));
    rider->GetTransform().SetPosition(hit.point + engine::Vector3::Up() * 0.3f);
    // At 12 m/s sideways the remaining 3 m to the edge take about a quarter of a second.
    Body().SetVelocity({12.0f, 0.0f, 6.0f});
    while (engine::Time::GameTime() < GO_SECONDS + 6.0f && !SnowboardCollisionCuller::IsBlocked())
    {
        world.Step();
    }
    ASSERT_TRUE(SnowboardCollisionCuller::IsBlocked()) << "the rider went over the edge";
    const float leftAt = engine::Time::GameTime();
    std::vector<engine::Vector3> path;
    // Six seconds give about 300 positions, one per step.
    while (engine::Time::GameTime() < leftAt + 6.0f)
    {
        world.Step();
        path.push_back(Body().GetPosition());
    }
    EXPECT_LT(std::abs(Body().GetPosition().x), 29.0f) << "over the slope again";
    EXPECT_TRUE(rider->PawnMode() == Mode::OnGround || rider->PawnMode() == Mode::Idle)
        << "mode " << static_cast<int>(rider->PawnMode());
    // A sixth of the path is its last second, about 50 positions. The rider must end more than 1 m
    // from where it was a second earlier.
    const std::size_t second = path.size() / 6;
    EXPECT_GT(engine::Vector3::Distance(path.back(), path[path.size() - second]), 1.0f)
        << "not pinned at the edge: it rides on, or has stood at a respawn point and left it";
}

TEST_F(RiderRideTest, ARiderClimbingAHalfpipeWallLosesSpeedOnlyToTheClimb)
{
    Ride(R"({"kind": "halfpipe", "from": 20, "to": 280, "radius": 5.0, "vert": 0.4, "deck": 4})", Script(""));
    RunTo(GO_SECONDS + 2.0f);
    engine::RaycastHit floor;
    const engine::Vector3 along = Body().GetPosition();
    // Finds the pipe's surface 6 m to the side of the middle, level with the rider along the
    // track, for both the height and the normal of the starting point.
    ASSERT_TRUE(engine::Physics::Raycast({6.0f, along.y + 50.0f, along.z}, engine::Vector3::Down(), floor));
    // The sideways direction laid into the surface, so that the starting speed points up the wall
    // and none of it into the snow.
    const engine::Vector3 across = engine::Vector3::ProjectOnPlane({1.0f, 0.0f, 0.0f}, floor.normal).Normalized();
    rider->GetTransform().SetPosition(floor.point + floor.normal * 0.3f);
    rider->GetTransform().SetRotation(engine::Quaternion::LookRotation(across, floor.normal));
    // Clears the rotation left from the ride, which would otherwise turn the board away from the
    // heading just set.
    Body().SetAngularVelocity(engine::Vector3::Zero());
    Body().SetVelocity(across * 11.0f);
    const float gravity = -engine::Physics::GetGravity().y;
    // The square of the 11 m/s starting speed, in the same unit as the sum in the loop: twice the
    // energy per kilogram.
    const float startEnergy = 121.0f;
    float climbed = 0.0f;
    float lowestShare = 1.0f;
    // Until it falls back from the climb.
    for (int step = 0; step < 150 && (climbed < 1.0f || Body().GetVelocity().y > -0.5f); ++step)
    {
        // At most 150 steps, or 3 s. The loop goes on until the rider has climbed at least 1 m and
        // is falling faster than 0.5 m/s, so a small dip at the start does not end it.
        world.Step();
        const float height = Body().GetPosition().y - floor.point.y;
        climbed = std::max(climbed, height);
        // Speed squared plus 2gh stays constant without losses. With a gravity of 10, a rider 4 m
        // up has 80 of the 121 in height, and a share of 1 would leave it 6.4 m/s. The minimum is
        // kept, so one step with a sudden loss shows up.
        lowestShare = std::min(lowestShare, (Speed() * Speed() + 2.0f * gravity * height) / startEnergy);
    }
    EXPECT_GT(climbed, 4.5f) << "up the 5 m wall";
    EXPECT_GT(lowestShare, 0.75f) << "the climb kept its energy but for friction";
}
