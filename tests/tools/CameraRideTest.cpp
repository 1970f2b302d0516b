/*
 * Rides a slope written as JSON without player input and checks how the chase camera, the replay
 * cameras, the draw distances and the cullers behave. Most tests begin with Ride, which registers
 * the scene, starts the session, skips the intro and fills the shared rider, manager and chase
 * pointers. RunTo then steps the virtual clock to a game time. From there a test writes the state
 * it needs straight into those objects, and either steps the world or calls the camera code by
 * hand. The assets root, random seed, build list and input backend are set through static calls,
 * so the fixture sets them again for each test.
 */
#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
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
#include "framework/TqPlayerState.h"
#include "framework/TqPreloadedManager.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "presentation/SnowboardCameraManager.h"
#include "presentation/SnowboardCollisionCuller.h"
#include "presentation/SnowboardDebugCamera.h"
#include "presentation/SnowboardOffsetPawnViewpoint.h"
#include "presentation/SnowboardReplayCameraTrigger.h"
#include "presentation/SnowboardReplayCameraViewpoint.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardLevelInfo.h"
#include "support/TestWorld.h"
#include "tools/RideSession.h"
#include "tools/TrackBuilder.h"
#include "tools/TrackDescription.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The cameras and the collision culler on real rides of the shipped rider over small
// built tracks.
namespace
{

using engine::Vector3;
using CamMode = Snowboard3rdPersonViewpoint::Mode;
using PawnMode = eSnowboardPawnMode;
using Tq_GameplayFramework::TqPlayerState;

constexpr const char* SCENE = "CameraTestTrack";
// The tests count their riding time from here: RunTo(GO_SECONDS + 6.0f) stops at 10.5 s of game
// time.
constexpr float GO_SECONDS = 4.5f;

// A fenced slope with trees along both sides, a wall beside the line and a replay camera.
constexpr const char* TRACK = R"({"name": "CameraTest", "mode": "Freestyle", "levelName": "Camera Test",
    "slope": {"step": 10, "berm": {"height": 2, "width": 4}, "shoulder": 8,
              "sections": [{"length": 30, "gradient": 6, "width": 30},
                           {"length": 470, "gradient": 14, "width": 30}]},
    "spawns": [{"name": "start", "at": 8, "height": 1}],
    "finish": {"at": 480, "height": 6, "depth": 4},
    "outOfBounds": {"depth": 20, "margin": 60},
    "boundary": {"height": 6, "thickness": 2},
    "drawDistances": {"minimum": 150, "low": 220, "medium": 320, "high": 450, "ultra": 640},
    "features": [
        {"kind": "trees", "from": 20, "to": 480, "spacing": 8, "offset": 16, "height": 9, "radius": 0.5},
        {"kind": "wall", "at": 200, "offset": 13, "size": [1, 3, 12]},
        {"kind": "camera", "at": 60, "size": [40, 12, 4], "view": [18, 6, -10]}
    ]})";

// The three pointers stay null until Ride has run, and the helpers dereference them unchecked, so
// a test that stops at StartRide must not call CameraPosition, Camera or State.
class CameraRideTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        // A fixed seed makes the draws from the global generator repeat, so a ride goes the same
        // way on each run.
        engine::Random::InitGlobal(1);
        engine::AudioClipList::Register();
        engine::RenderResourceList::Register();
    }

    // Starts the run and leaves it in its intro.
    void StartRide(const char* aTrack)
    {
        // The builder owns a copy of the text, so it does not depend on how long the characters
        // behind aTrack live; the preload test passes those of a local string.
        const std::string description = aTrack;
        engine::SceneManager::RegisterBuilder(SCENE, [description](engine::Scene&) {
            std::optional<TrackDescription> track = TrackDescription::Parse(description, "CameraTest.json");
            // This returns from the lambda alone: a track that does not parse is not built, and
            // the recorded failure is left for the check in Ride.
            ASSERT_TRUE(track.has_value());
            TrackBuilder::Build(*track);
        });
        engine::SceneManager::SetBuildList({SCENE, RideSession::EXIT_SCENE});
        // With an empty event list no input is played, so the slope and the game code alone decide
        // the rider's line.
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(R"({"events": []})", "camera test"));
        Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(
            std::make_unique<Tq_SnowboardGame::LegacyInput::TqControllerJoystick>(true));
        ASSERT_TRUE(RideSession::Start(SCENE, 5.0, std::make_unique<SnowboardPlayerProfile>()));
        world.Step(2);
    }

    void Ride(const char* aTrack = TRACK)
    {
        StartRide(aTrack);
        // A failed assert inside StartRide leaves just StartRide, so Ride has to ask for it before
        // it uses the session.
        ASSERT_FALSE(HasFatalFailure());
        RideSession::SkipIntro();
        rider = RideSession::FindRider();
        ASSERT_NE(rider, nullptr);
        // The cast gives null for a manager of another class, so the assert below checks the type
        // as well as the presence. The same goes for the chase viewpoint.
        manager = dynamic_cast<SnowboardCameraManager*>(rider->Controller()->CameraManager());
        ASSERT_NE(manager, nullptr);
        chase = dynamic_cast<Snowboard3rdPersonViewpoint*>(manager->GetActiveViewpoint());
        ASSERT_NE(chase, nullptr) << "the run is seen through the chase camera";
    }

    // Steps whole frames, so it can end up to one frame (0.02 s) past the asked time, and does
    // nothing when that time has already passed. The loop ends because each step moves the game
    // time on.
    void RunTo(float aSeconds)
    {
        while (engine::Time::GameTime() < aSeconds)
        {
            world.Step();
        }
    }

    // The manager and the Camera component sit on the same scene object, so the manager's
    // transform is the place the picture is taken from.
    Vector3 CameraPosition() const { return manager->GetTransform().GetPosition(); }
    engine::Camera& Camera() const { return *manager->GetComponent<engine::Camera>(); }
    TqPlayerState& State() const { return *rider->Controller()->PlayerState(); }

    // Fifty frames make a second, which is why tests turn seconds into steps by multiplying by 50.
    test::TestWorld world{1.0 / 50.0};
    // These point to objects of the running scene, and the fixture does not delete them.
    SnowboardPawn* rider = nullptr;
    SnowboardCameraManager* manager = nullptr;
    Snowboard3rdPersonViewpoint* chase = nullptr;
};

TEST_F(CameraRideTest, TheChaseCameraFollowsBehindAndAboveTheRiderAndNeverSinksIntoTheSlope)
{
    Ride();
    float widest = 0.0f;
    while (engine::Time::GameTime() < GO_SECONDS + 14.0f)
    {
        world.Step();
        const Vector3 camera = CameraPosition();
        // A hit on the way straight up means a surface lies over the camera. The check runs after
        // each frame, as a camera that dips into the slope and comes out again would look right at
        // the end of the ride.
        ASSERT_FALSE(engine::Physics::Raycast(camera, Vector3::Up(), 500.0f, 1))
            << "at " << engine::Time::GameTime() << " s the camera is under the snow";
        // The widest view of the whole ride is kept, because the rider may be slower again, and
        // the view narrower, at the moment the loop ends.
        widest = std::max(widest, Camera().fieldOfView);
    }
    // This points from the rider to the camera, so its dot product with the velocity is negative
    // when the camera trails. An offset of (0, 2, -4) and a velocity of (0, -3, 12) give -6 - 48 =
    // -54.
    const Vector3 toCamera = CameraPosition() - rider->GetTransform().GetPosition();
    EXPECT_EQ(chase->ActiveCameraMode(), CamMode::Follow);
    EXPECT_GT(toCamera.Magnitude(), 2.0f);
    EXPECT_LT(toCamera.Magnitude(), 8.0f);
    EXPECT_GT(toCamera.y, 0.5f) << "above the rider";
    EXPECT_LT(Vector3::Dot(toCamera, rider->Body()->GetVelocity()), 0.0f) << "behind the rider";
    EXPECT_GT(widest, 62.0f) << "the view widens with speed";
    EXPECT_LE(widest, 80.0f);
    EXPECT_FLOAT_EQ(Camera().farClipPlane, manager->GetDrawDistance());
}

TEST_F(CameraRideTest, TheModeTableFollowsTheRidersState)
{
    Ride();
    RunTo(GO_SECONDS + 6.0f);
    engine::Rigidbody& body = *rider->Body();
    // The piece is not ridden over: rows that need a loop put its collider into the rider's ground
    // hit, where the tag marks it as one.
    auto* loop = engine::SceneObject::Create("LoopPiece");
    loop->SetTag("collision_loop");
    auto* loopCollider = loop->AddComponent<engine::CapsuleCollider>();

    // One row is one call of UpdateCamMode: the mode before it, the rider's state during it and
    // the mode expected after it.
    struct Row
    {
        const char* name;
        CamMode from;
        Vector3 velocity;
        Vector3 forward;
        bool fromHalfpipe;
        PawnMode pawn;
        bool finished;
        bool onLoop;
        CamMode expected;
    };
    // The heading of a rider going down the slope; normalised, its y is about -0.29.
    const Vector3 down(0.0f, -0.3f, 1.0f);
    // The heading of a rider shooting up a halfpipe wall; normalised, its y is about 0.995.
    const Vector3 upright(0.0f, 1.0f, 0.1f);
    // Neighbouring rows differ in little, to pin down one condition each. Airborne from a
    // halfpipe, rising at 6 and upright gives Halfpipe, while rising at 4.9, or at 6 with the flat
    // heading, stays in Follow. Some rows repeat the state and change just the starting mode: on
    // plain ground Loop goes to LoopEnd, but LoopEnd stays where it is.
    const Row rows[] = {
        {"follow stays", CamMode::Follow, {0, -3, 12}, down, false, PawnMode::OnGround, false, false, CamMode::Follow},
        {"halfpipe air rising",
         CamMode::Follow,
         {0, 6, 2},
         upright,
         true,
         PawnMode::InAir,
         false,
         false,
         CamMode::Halfpipe},
        {"halfpipe air too slow",
         CamMode::Follow,
         {0, 4.9f, 2},
         upright,
         true,
         PawnMode::InAir,
         false,
         false,
         CamMode::Follow},
        {"halfpipe air lying flat",
         CamMode::Follow,
         {0, 6, 2},
         down,
         true,
         PawnMode::InAir,
         false,
         false,
         CamMode::Follow},
        {"halfpipe falling",
         CamMode::Halfpipe,
         {0, -2.6f, 1},
         upright,
         true,
         PawnMode::InAir,
         false,
         false,
         CamMode::HalfpipeFalling},
        {"halfpipe landing",
         CamMode::Halfpipe,
         {0, -1, 5},
         down,
         false,
         PawnMode::OnGround,
         false,
         false,
         CamMode::Follow},
        {"falling landing",
         CamMode::HalfpipeFalling,
         {0, -1, 5},
         down,
         false,
         PawnMode::OnGround,
         false,
         false,
         CamMode::Follow},
        {"finished and moving",
         CamMode::Follow,
         {0, 0, 5},
         down,
         false,
         PawnMode::OnGround,
         true,
         false,
         CamMode::EndgameBrake},
        {"finished and standing",
         CamMode::EndgameBrake,
         {0, 0, 0},
         down,
         false,
         PawnMode::OnGround,
         true,
         false,
         CamMode::EndgameStop},
        {"stop is final",
         CamMode::EndgameStop,
         {0, 0, 8},
         down,
         false,
         PawnMode::OnGround,
         true,
         false,
         CamMode::EndgameStop},
        {"onto a loop", CamMode::Follow, {0, 5, 10}, down, false, PawnMode::OnGround, false, true, CamMode::Loop},
        {"off the loop", CamMode::Loop, {0, 0, 10}, down, false, PawnMode::OnGround, false, false, CamMode::LoopEnd},
        {"loop end waits",
         CamMode::LoopEnd,
         {0, 0, 10},
         down,
         false,
         PawnMode::OnGround,
         false,
         false,
         CamMode::LoopEnd},
    };
    for (const Row& row : rows)
    {
        // Setting the starting mode by hand keeps a row independent of the mode the row before it
        // ended in. No frame is stepped inside the loop, so physics cannot change the velocity or
        // the ground hit before the camera reads them.
        chase->TransitionToCameraMode(row.from);
        chase->isBackward = false;
        body.SetVelocity(row.velocity);
        rider->GetTransform().SetRotation(engine::Quaternion::LookRotation(row.forward));
        rider->inAirFromHalfpipe = row.fromHalfpipe;
        rider->pawnMode = row.pawn;
        State().SetPlayerFinishState(row.finished ? TqPlayerState::eFinishState::LEVEL_COMPLETE
                                                  : TqPlayerState::eFinishState::NONE);
        // The fresh hit drops the loop collider of an earlier row; without it "off the loop",
        // which follows "onto a loop", would still find the rider on the loop.
        rider->GroundHit = engine::RaycastHit{};
        if (row.onLoop)
        {
            rider->GroundHit.collider = loopCollider;
        }
        chase->UpdateCamMode();
        EXPECT_EQ(chase->ActiveCameraMode(), row.expected) << row.name;
    }

    // A switch to the active mode keeps its clock.
    chase->TransitionToCameraMode(CamMode::Follow);
    // Five frames bring the mode's clock to a value other than zero. Without them a switch that
    // restarted the clock could not be told from one that kept it.
    world.Step(5);
    const float clock = chase->ActiveCameraModeTime();
    chase->TransitionToCameraMode(CamMode::Follow);
    EXPECT_FLOAT_EQ(chase->ActiveCameraModeTime(), clock);
}

TEST_F(CameraRideTest, AReplayNeverEntersTheLoopView)
{
    Ride();
    RunTo(GO_SECONDS + 2.0f);
    auto* loop = engine::SceneObject::Create("LoopPiece");
    loop->SetTag("collision_loop");
    rider->GroundHit.collider = loop->AddComponent<engine::CapsuleCollider>();
    // A live run with a loop piece under the rider goes from Follow to Loop, as the row "onto a
    // loop" of the mode table shows. The replay flag is what has to hold the mode back here.
    Tq_GameplayFramework::TqWorldInfo::Instance()->ActiveGame()->SetIsReplay(true);
    chase->TransitionToCameraMode(CamMode::Follow);
    chase->UpdateCamMode();
    EXPECT_EQ(chase->ActiveCameraMode(), CamMode::Follow);
}

TEST_F(CameraRideTest, TheFieldOfViewWidensWithSpeedByALimitedStepAndHoldsWhilePaused)
{
    Ride();
    RunTo(GO_SECONDS + 1.0f);
    engine::Rigidbody& body = *rider->Body();
    chase->TransitionToCameraMode(CamMode::Follow);
    // Follow mode, at the speed of full widening: the target is the base plus the offset.
    body.SetVelocity({0.0f, 0.0f, chase->maxFOVVelocity});
    // GetFOV moves the view by one step as well as returning it, so the old value has to be read
    // first.
    const float before = chase->LastFOV();
    const float next = chase->GetFOV();
    // The step is the smaller of the limit and the way still to go, so the view does not
    // overshoot. With a limit of 0.3, a target 12 degrees away gives a step of 0.3, and one 0.1
    // away a step of 0.1.
    EXPECT_NEAR(next - before, std::min(chase->maxFOVDelta, chase->baseFieldOfView + chase->maxFOVOffset - before),
                1e-4f);
    // Far past full speed the target stays clamped; the view never leaves [1, 179].
    chase->maxFOVOffset = 500.0f;
    // A limit this large lets a single call reach the target, so the upper clamp shows at once
    // instead of after many frames.
    chase->maxFOVDelta = 1000.0f;
    body.SetVelocity({0.0f, 0.0f, 500.0f});
    EXPECT_FLOAT_EQ(chase->GetFOV(), 179.0f);
    chase->maxFOVOffset = 20.0f;
    chase->maxFOVDelta = 0.3f;

    engine::Time::SetTimeScale(0.0f);
    // The view has just been driven to 179 while the restored offset aims lower, so a step taken
    // during the pause would show as a change.
    const float held = chase->LastFOV();
    world.Step(10);
    EXPECT_FLOAT_EQ(chase->LastFOV(), held) << "paused, the view holds";
    // The time scale is set through a static call, so the test puts it back before it ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CameraRideTest, FirstViewInFrontOfAWallStandsBeforeTheWall)
{
    Ride();
    RunTo(GO_SECONDS - 1.0f);
    const Vector3 centre = rider->GetMeshCenter();
    // The first reset, with nothing in the way, shows where the camera would like to stand; the
    // wall is then placed from that.
    chase->HardResetViewpoint();
    const Vector3 open = chase->GetTransform().GetPosition();
    // Earlier resets may have logged the same message, so the test compares with a count taken
    // here instead of expecting exactly one.
    const int before = world.Logs().Count("wall at first view");
    // A wall across the line from the rider to where the camera would stand.
    const Vector3 line = open - centre;
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    // The wall stands at the midpoint, turned so that its thin z side (0.2) runs along the line
    // and its 10 by 10 face blocks it.
    wall->GetTransform().SetPositionAndRotation(centre + line * 0.5f, engine::Quaternion::LookRotation(line));
    wall->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 10.0f, 0.2f});
    world.Step();
    chase->HardResetViewpoint();
    // The camera's offset is projected on the old line, which measures how far it got towards the
    // wall. On a line of 5 the wall's centre is at 2.5 and its near face at 2.4, and the camera
    // must stay below 2.2.
    const float reach = Vector3::Dot(chase->GetTransform().GetPosition() - centre, line.Normalized());
    EXPECT_LT(reach, line.Magnitude() * 0.5f - 0.3f) << "the camera stands on the rider's side of the wall";
    EXPECT_EQ(world.Logs().Count("wall at first view"), before + 1);
}

TEST_F(CameraRideTest, FarClipAndDecorationCullDistancesFollowTheQuality)
{
    Ride();
    using Tq_GameplayFramework::eQualityLevel;
    using Tq_GameplayFramework::TqQualitySettings;
    SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    ASSERT_NE(level, nullptr);
    // The track's drawDistances block gives 320 for medium and 150 for minimum, and these take the
    // place of the general distance of the quality settings.
    TqQualitySettings::SetLevelDrawDistanceQuality(eQualityLevel::Med);
    EXPECT_FLOAT_EQ(manager->GetDrawDistance(), 320.0f) << "the track's own medium distance";
    TqQualitySettings::SetLevelDrawDistanceQuality(eQualityLevel::Min);
    EXPECT_FLOAT_EQ(manager->GetDrawDistance(), 150.0f);
    // The cast makes a level with no entry in the track's list, which has five; the manager then
    // falls back on the general distance.
    TqQualitySettings::SetLevelDrawDistanceQuality(static_cast<eQualityLevel>(7));
    EXPECT_FLOAT_EQ(manager->GetDrawDistance(), TqQualitySettings::DrawDistance()) << "outside 0 to 4";
    TqQualitySettings::SetLevelDrawDistanceQuality(eQualityLevel::Med);

    const int small = engine::SceneObject::NameToLayer("terrain_deco_small");
    const int trees = engine::SceneObject::NameToLayer("terrain_deco_trees");
    // The cull distances are shares of this general distance and not of the track's own, which
    // GetDrawDistance would return.
    const float drawDistance = TqQualitySettings::DrawDistance();
    for (const auto& [quality, share] : {std::pair(eQualityLevel::Min, 0.1f), std::pair(eQualityLevel::High, 0.2f)})
    {
        TqQualitySettings::SetEnvironmentGeometryQuality(quality);
        // The manager is switched off and on so that it takes up the new geometry quality. With a
        // draw distance of 300, Min would cut small decoration at 30 and trees at 60, and High at
        // 60 and 120.
        manager->SetEnabled(false);
        manager->SetEnabled(true);
        EXPECT_FLOAT_EQ(Camera().layerCullDistances[static_cast<std::size_t>(small)], share * drawDistance);
        EXPECT_FLOAT_EQ(Camera().layerCullDistances[static_cast<std::size_t>(trees)], 2.0f * share * drawDistance);
        EXPECT_FLOAT_EQ(Camera().layerCullDistances[0], 0.0f) << "the slope is drawn to the far clip";
    }
}

TEST_F(CameraRideTest, HeightCullingWalksThirtyAFrameAndRefreshesAllAfterAViewChange)
{
    Ride();
    RunTo(GO_SECONDS);
    SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    // More than two batches of 30 are needed, or a frame that refreshes everything would look the
    // same as a frame that handles one batch.
    ASSERT_GT(level->heightCullingData.size(), 60u);
    // Every canopy far above the camera: a full refresh switches them all off at once.
    manager->YCullDistance = -1000.0f;
    // Choosing a viewpoint asks for a full refresh, which the next step carries out over all
    // records instead of one batch.
    manager->SetCurrentViewpoint(0);
    EXPECT_TRUE(manager->IsYCullRefreshPending());
    world.Step();
    for (const CullableSceneObject& record : level->heightCullingData)
    {
        ASSERT_FALSE(record.sceneObject.Get()->IsActiveSelf());
    }
    // Back in range, only 30 come back per frame.
    manager->YCullDistance = 100.0f;
    // No view change comes before this step, so it handles a single batch. All records are off at
    // this point, so the number that are on afterwards is the size of that batch.
    world.Step();
    int active = 0;
    for (const CullableSceneObject& record : level->heightCullingData)
    {
        active += record.sceneObject.Get()->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, manager->objectsToCullUpdatePerFrame);
}

TEST_F(CameraRideTest, TheCullerKeepsOnlyNearbyObstaclesAndTheRiderStaysOnTheCourse)
{
    Ride();
    RunTo(GO_SECONDS + 20.0f);
    EXPECT_TRUE(SnowboardCollisionCuller::IsInit());
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    // With over 100 records, fewer than 40 active ones can only come from culling.
    ASSERT_GT(level->collisionCullingData.size(), 100u);
    const Vector3 at = rider->GetTransform().GetPosition();
    int active = 0;
    for (const CullableCollision& record : level->collisionCullingData)
    {
        const bool on = record.sceneObject.Get()->IsActiveSelf();
        active += on ? 1 : 0;
        // Clamping the rider's position to the box, axis by axis, gives the box's nearest point.
        // For a box from x = 10 to 12 and a rider at x = 7 that is x = 10, a distance of 3; inside
        // the box the distance is 0.
        const Vector3 nearest = Vector3::Max(record.bounds.Min(), Vector3::Min(record.bounds.Max(), at));
        // The check goes one way: an obstacle within 10 must be on, while a farther one may be on
        // too, limited just by the total below.
        if ((nearest - at).Magnitude() < 10.0f)
        {
            EXPECT_TRUE(on) << record.sceneObject.Get()->GetName() << " near the rider is on";
        }
    }
    EXPECT_LT(active, 40);
    EXPECT_GT(rider->GetTransform().GetPosition().z, 150.0f) << "the rider rode on down the slope";
    EXPECT_GT(rider->GetTransform().GetPosition().y, -200.0f);
    EXPECT_FALSE(SnowboardCollisionCuller::IsBlocked()) << "the rider never lost the ground";
}

TEST_F(CameraRideTest, AReplayCameraTakesTheViewOnlyInAReplayAndOnlyAfterThreeSeconds)
{
    Ride();
    RunTo(GO_SECONDS + 1.0f);
    auto* trigger = engine::FindObjectOfType<SnowboardReplayCameraTrigger>();
    ASSERT_NE(trigger, nullptr);
    SnowboardReplayCameraViewpoint* camera = trigger->viewpoint.Get();
    ASSERT_NE(camera, nullptr);
    engine::Collider& riderCollider = *rider->GetComponent<engine::CapsuleCollider>();

    // The trigger is called by hand instead of by contact, so the test picks the exact moment.
    trigger->OnTriggerEnter(riderCollider);
    EXPECT_EQ(manager->GetActiveViewpoint(), chase) << "the live run keeps its camera";

    Tq_GameplayFramework::TqWorldInfo::Instance()->ActiveGame()->SetIsReplay(true);
    // This counts as a view change and starts the three-second wait anew. The 145 frames that
    // follow make 2.9 s, too early, and the ten after them bring it to 3.1 s.
    manager->SetCurrentViewpoint(0);
    world.Step(static_cast<int>(2.9f * 50.0f));
    trigger->OnTriggerEnter(riderCollider);
    EXPECT_EQ(manager->GetActiveViewpoint(), chase) << "within 3 s of the last change";
    world.Step(10);
    trigger->OnTriggerEnter(riderCollider);
    EXPECT_EQ(manager->GetActiveViewpoint(), camera);
    EXPECT_TRUE(manager->HasReplayCycleTimer()) << "restarted just before the replay camera took over";

    // Held in the air the rider is shown for the longest view, then the view moves on.
    rider->pawnMode = PawnMode::InAir;
    // With the cut on landing off, the longest view time is what can end this view; three spare
    // frames cover rounding.
    camera->cutOnLand = false;
    world.Step(static_cast<int>(camera->maxViewTime * 50.0f) + 3);
    EXPECT_NE(manager->GetActiveViewpoint(), camera);
    EXPECT_EQ(manager->GetViewpointIndex(camera), -1) << "the replay camera left the list";

    // A trigger whose camera is gone says so once and leaves the view as it is.
    const auto* before = manager->GetActiveViewpoint();
    // From here on camera points to a destroyed object and must not be used. The trigger has to
    // notice the loss through its own reference.
    engine::DestroyImmediate(&camera->GetSceneObject());
    // A forced trigger does not wait out the three seconds, so the wait cannot be the reason why
    // the view stays.
    trigger->forceTrigger = true;
    trigger->OnTriggerEnter(riderCollider);
    EXPECT_EQ(manager->GetActiveViewpoint(), before);
    EXPECT_EQ(world.Logs().Count("its replay camera is gone"), 1);
}

TEST_F(CameraRideTest, AReplayCameraCutsOneSecondAfterALandingOnceItHasShownOneSecond)
{
    Ride();
    RunTo(GO_SECONDS + 1.0f);
    auto* trigger = engine::FindObjectOfType<SnowboardReplayCameraTrigger>();
    SnowboardReplayCameraViewpoint* camera = trigger->viewpoint.Get();
    trigger->forceTrigger = true;
    // Without this the trigger would ignore the rider, since the run is live and not a replay.
    trigger->replayOnly = false;
    trigger->OnTriggerEnter(*rider->GetComponent<engine::CapsuleCollider>());
    ASSERT_EQ(manager->GetActiveViewpoint(), camera) << "a forced trigger takes the live run's view at once";
    const float shownAt = engine::Time::GameTime();
    // The rider is on the ground from the start: the cut waits for the first second, then
    // one second more.
    while (manager->GetActiveViewpoint() == camera && engine::Time::GameTime() < shownAt + 6.0f)
    {
        // The limit of 6 s in the condition ends the loop if the camera does not cut; the checks
        // below then fail instead of the test hanging.
        world.Step();
    }
    // One second of showing and one of delay make 2 s; the tolerance of 0.1 s is five frames.
    EXPECT_NEAR(engine::Time::GameTime() - shownAt, camera->minViewTime + camera->cutOnLandDelay, 0.1f);
    EXPECT_EQ(manager->GetActiveViewpoint(), chase) << "the view goes back to the rider's cameras";
}

TEST_F(CameraRideTest, AnOffsetViewPassesTheViewOnInAModeItIsNotMeantFor)
{
    Ride();
    RunTo(GO_SECONDS + 2.0f);
    SnowboardOffsetPawnViewpoint* offset = nullptr;
    for (int index = 0; !offset && index < 3; ++index)
    {
        // The offset view is found by its class among the first three viewpoints, so the test does
        // not depend on its place in the list.
        manager->SetCurrentViewpoint(index);
        offset = dynamic_cast<SnowboardOffsetPawnViewpoint*>(manager->GetActiveViewpoint());
    }
    ASSERT_NE(offset, nullptr);
    EXPECT_TRUE(offset->IsAvailableForGameMode()) << "freestyle is one of its modes";
    // The view must be left before the mode changes, so that the later switch really shows it
    // anew.
    manager->SetCurrentViewpoint(0);
    auto* game = dynamic_cast<SnowboardGame*>(Tq_GameplayFramework::TqWorldInfo::Instance()->ActiveGame());
    game->gameMode = eSnowboardGameMode::Boardercross;
    EXPECT_FALSE(offset->IsAvailableForGameMode());
    // No frame is stepped before the check: the view has to be passed on within this very call.
    manager->SetCurrentViewpoint(manager->GetViewpointIndex(offset));
    EXPECT_NE(manager->GetActiveViewpoint(), offset) << "shown in boardercross, it hands the view on at once";
}

TEST_F(CameraRideTest, ReplayCyclingHoldsEachViewFiveToTenSeconds)
{
    Ride();
    RunTo(GO_SECONDS + 1.0f);
    // Only the timer moves the view: no replay camera on the way.
    engine::DestroyImmediate(&engine::FindObjectOfType<SnowboardReplayCameraTrigger>()->GetSceneObject());
    Tq_GameplayFramework::TqWorldInfo::Instance()->ActiveGame()->SetIsReplay(true);
    manager->SetReplayCycleTimer();
    ASSERT_TRUE(manager->HasReplayCycleTimer());
    // The first view is timed from the start of the timer, as the last change of view lies further
    // back.
    float changedAt = engine::Time::GameTime();
    int changes = 0;
    while (engine::Time::GameTime() < GO_SECONDS + 40.0f && changes < 3)
    {
        world.Step();
        // The time of the last change moves just when the view does, and storing it below makes
        // each change count once.
        if (manager->LastViewpointChangedTime() > changedAt)
        {
            const float held = manager->LastViewpointChangedTime() - changedAt;
            // The bounds of 5 and 10 s are widened by 0.1 s, since a change can fall only on a
            // whole frame. Three views of 10 s fit in the 39 s the loop may run, so asking for two
            // changes leaves room.
            EXPECT_GE(held, 4.9f);
            EXPECT_LE(held, 10.1f);
            changedAt = manager->LastViewpointChangedTime();
            ++changes;
        }
    }
    EXPECT_GE(changes, 2);
}

TEST_F(CameraRideTest, WithoutCullingRecordsTheRunGoesOnWithEveryColliderActive)
{
    // This track has no trees, walls or boundary, so nothing on it yields a culling record.
    Ride(R"({"name": "Bare", "mode": "Freestyle",
        "slope": {"step": 10, "berm": {"height": 2, "width": 4}, "shoulder": 8,
                  "sections": [{"length": 30, "gradient": 6, "width": 30}, {"length": 270, "gradient": 14, "width": 30}]},
        "spawns": [{"name": "start", "at": 8, "height": 1}],
        "outOfBounds": {"depth": 20, "margin": 60}, "features": []})");
    RunTo(GO_SECONDS + 3.0f);
    // Each message is expected once although the run lasts for hundreds of frames, so neither may
    // be logged per frame.
    EXPECT_EQ(world.Logs().Count("Collision culling data is empty!"), 1);
    EXPECT_EQ(world.Logs().Count("!!!HeightCullingData is empty!!!"), 1);
    EXPECT_EQ(rider->GetComponent<SnowboardCollisionCuller>(), nullptr);
    EXPECT_EQ(manager->GetActiveViewpoint(), chase);
}

TEST_F(CameraRideTest, TheDebugCameraTakesOverFromTheManagerAndHandsBack)
{
    Ride();
    RunTo(GO_SECONDS);
    auto* debug = manager->GetComponent<SnowboardDebugCamera>();
    ASSERT_NE(debug, nullptr);
    const Vector3 before = CameraPosition();
    world.Step();
    EXPECT_EQ(debug->GetTouchPosition(), Vector3::Zero()) << "nobody touches the screen";
    // One toggle has to switch off both the manager and the active viewpoint, or they would go on
    // moving the camera that the debug view steers; the second toggle brings both back.
    debug->ToggleEnabled();
    EXPECT_FALSE(manager->IsEnabled());
    EXPECT_FALSE(chase->IsEnabled());
    debug->ToggleEnabled();
    EXPECT_TRUE(manager->IsEnabled());
    EXPECT_TRUE(chase->IsEnabled());
    EXPECT_NE(CameraPosition(), before) << "the manager went on following the rider";
}

} // namespace

// Decoration spawned for the run is warmed up out of sight during the intro and the copies
// go once the intro is over.
TEST_F(CameraRideTest, TheRunsDecorationIsPreloadedDuringTheIntro)
{
    // Replacing zero characters inserts the decoration before the wall entry. The inserted text
    // ends in a comma, which keeps the feature list valid JSON.
    const std::string track = std::string(TRACK).replace(
        std::string(TRACK).find(R"({"kind": "wall")"), 0,
        R"({"kind": "decoration", "template": "Scenery/Snowman", "at": 100, "offset": 25, "minQuality": "Min"},
           )");
    // Ride would skip the intro, and the copies exist just during it, so this test calls StartRide
    // and leaves rider, manager and chase null.
    StartRide(track.c_str());
    const auto& copies = TqPreloadedManager::GetInstance()->PreloadedObjects();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->GetName(), "preloaded_Snowman(Clone)");
    RideSession::SkipIntro();
    // The list is asked for again after these two frames, when the copies must be gone.
    world.Step(2);
    EXPECT_TRUE(TqPreloadedManager::GetInstance()->PreloadedObjects().empty());
}
