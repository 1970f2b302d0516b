#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqController.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "presentation/SnowboardCameraManager.h"
#include "presentation/SnowboardCollisionCuller.h"
#include "rider/SnowboardPawn.h"
#include "tools/CourseAutopilot.h"
#include "tools/RideSession.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

// A rider riding a full track on a real input script (jumps, grabs, carves), as the ride
// command rides it: one engine frame holding one fixed step (the steady ride frame), a
// frame at a display rate of 60 Hz, and a whole three-minute ride against real time.
// Beside them, on the track with the most level colliders, the cameras' and the collision
// culler's own work per frame, and the frame with and without culling.
namespace
{

constexpr double FIXED_STEP_SECONDS = 0.02;
constexpr double DISPLAY_FRAME_SECONDS = 1.0 / 60.0;
// Intro, countdown and a few seconds of riding before the measure starts.
constexpr int WARM_UP_FRAMES = 500;
// Long enough that the run never ends while measured.
constexpr double TIME_LIMIT_MINUTES = 30.0;
constexpr double RIDE_SECONDS = 180.0;
constexpr int MEASURED_FRAMES = 2000;
constexpr double GOAL_FRAME_MICROSECONDS = 60.0;
constexpr double GOAL_REAL_TIME_FACTOR = 800.0;
constexpr const char* TRACK = "Level1";
constexpr const char* SCRIPT = "InputScripts/ride_tricks.json";

void StartRide(engine::Engine& aEngine, int aWarmUpFrames)
{
    using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;

    engine::SceneManager::LoadBuildList();
    engine::AudioClipList::Register();
    engine::RenderResourceList::Register();
    engine::Input::SetBackend(
        engine::ScriptedInputBackend::FromFile(std::filesystem::path(SNOWBOARD_BENCH_ASSETS) / SCRIPT));
    TqInput_Old::Instance()->AddController(std::make_unique<TqControllerJoystick>(true));
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->Reset();
    RideSession::Start(TRACK, TIME_LIMIT_MINUTES, std::move(profile));
    aEngine.RunFrames(2);
    RideSession::SkipIntro();
    aEngine.RunFrames(aWarmUpFrames);
}

// Kept out of line so an instruction count can be taken of exactly these frames
// (valgrind --toggle-collect, see bench/README.md).
[[gnu::noinline]] void MeasuredFrame(engine::Engine& aEngine)
{
    aEngine.RunFrames(1);
}

void RideFrames(benchmark::State& aState, double aFrameSeconds)
{
    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    engine::Engine engine(std::make_unique<engine::VirtualClock>(aFrameSeconds));
    StartRide(engine, WARM_UP_FRAMES);
    const SnowboardPawn* rider = RideSession::FindRider();
    if (!rider)
    {
        aState.SkipWithError("no rider on the track");
        return;
    }
    for (auto _ : aState)
    {
        MeasuredFrame(engine);
    }
    aState.counters["mode"] = static_cast<double>(rider->PawnMode());
}

// Every frame holds one fixed step: physics, the rider's fixed updates, and the frame's
// update, animation, IK and camera work.
void BM_RiderFixedStepFrame(benchmark::State& aState)
{
    RideFrames(aState, FIXED_STEP_SECONDS);
}
BENCHMARK(BM_RiderFixedStepFrame)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

// Frames at 60 Hz: five of every six hold a fixed step, so this is the player's frame.
void BM_RiderDisplayFrame(benchmark::State& aState)
{
    RideFrames(aState, DISPLAY_FRAME_SECONDS);
}
BENCHMARK(BM_RiderDisplayFrame)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

// Three minutes of riding (after the intro), simulated as fast as the engine goes.
void BM_ThreeMinuteRide(benchmark::State& aState)
{
    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    const int frames = static_cast<int>(RIDE_SECONDS / FIXED_STEP_SECONDS);
    for (auto _ : aState)
    {
        aState.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
        StartRide(*engine, 0);
        aState.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t startCpu = std::clock();
        engine->RunFrames(frames);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        const double cpu = static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC;
        // The engine runs on one thread: its processor time is the figure that does not
        // depend on what else the machine runs.
        aState.counters["x_real_time"] = RIDE_SECONDS / cpu;
        aState.counters["x_real_time_wall"] = RIDE_SECONDS / wall.count();
        aState.PauseTiming();
        engine.reset();
        aState.ResumeTiming();
    }
}
BENCHMARK(BM_ThreeMinuteRide)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr const char* LARGEST_TRACK = "Boardercross03";
constexpr const char* COURSE_SCRIPT = "InputScripts/ride_cruise.json";
constexpr double GOAL_CAMERA_MICROSECONDS = 10.0;

// The course pilot rides the largest track; without culling the rider's culler is gone
// before the intro ends, so every level collider stays on.
bool StartLargestRide(engine::Engine& aEngine, bool aCulling)
{
    using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;

    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    engine::SceneManager::LoadBuildList();
    engine::AudioClipList::Register();
    engine::RenderResourceList::Register();
    engine::Input::SetBackend(CourseAutopilot::FromFile(std::filesystem::path(SNOWBOARD_BENCH_ASSETS) / COURSE_SCRIPT));
    TqInput_Old::Instance()->AddController(std::make_unique<TqControllerJoystick>(true));
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->Reset();
    RideSession::Start(LARGEST_TRACK, TIME_LIMIT_MINUTES, std::move(profile));
    aEngine.RunFrames(2);
    SnowboardPawn* rider = RideSession::FindRider();
    if (!rider)
    {
        return false;
    }
    if (!aCulling)
    {
        engine::DestroyImmediate(rider->GetComponent<SnowboardCollisionCuller>());
    }
    RideSession::SkipIntro();
    aEngine.RunFrames(WARM_UP_FRAMES);
    return true;
}

// Out of line for an instruction count, as MeasuredFrame.
[[gnu::noinline]] void MeasuredCameraWork(Snowboard3rdPersonViewpoint& aChase, SnowboardCameraManager& aManager,
                                          SnowboardCollisionCuller& aCuller)
{
    benchmark::DoNotOptimize(aChase.UpdateViewInfo());
    aManager.OnPreCull();
    aCuller.Update();
}

// The chase camera's placement, the camera manager's pre-cull (height culling) and the
// culler's update, as one frame runs them; the engine's own frame runs untimed between.
void BM_CameraAndCullerFrame(benchmark::State& aState)
{
    engine::Engine engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    if (!StartLargestRide(engine, true))
    {
        aState.SkipWithError("no rider on the track");
        return;
    }
    SnowboardPawn* rider = RideSession::FindRider();
    auto* manager = dynamic_cast<SnowboardCameraManager*>(rider->Controller()->CameraManager());
    auto* chase = manager ? dynamic_cast<Snowboard3rdPersonViewpoint*>(manager->GetActiveViewpoint()) : nullptr;
    auto* culler = rider->GetComponent<SnowboardCollisionCuller>();
    if (!chase || !culler)
    {
        aState.SkipWithError("no chase camera or culler");
        return;
    }
    for (auto _ : aState)
    {
        aState.PauseTiming();
        engine.RunFrames(1);
        aState.ResumeTiming();
        MeasuredCameraWork(*chase, *manager, *culler);
    }
    aState.counters["goal_us"] = GOAL_CAMERA_MICROSECONDS;
    aState.counters["active_colliders"] = static_cast<double>(SnowboardCollisionCuller::ActiveCount());
}
BENCHMARK(BM_CameraAndCullerFrame)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

void LargestTrackFrames(benchmark::State& aState, bool aCulling)
{
    engine::Engine engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    if (!StartLargestRide(engine, aCulling))
    {
        aState.SkipWithError("no rider on the track");
        return;
    }
    for (auto _ : aState)
    {
        MeasuredFrame(engine);
    }
}

// The whole fixed-step frame on the largest track, culled and with every collider on.
void BM_LargestTrackFrameCulled(benchmark::State& aState)
{
    LargestTrackFrames(aState, true);
}
BENCHMARK(BM_LargestTrackFrameCulled)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

void BM_LargestTrackFrameAllColliders(benchmark::State& aState)
{
    LargestTrackFrames(aState, false);
}
BENCHMARK(BM_LargestTrackFrameAllColliders)->Unit(benchmark::kMicrosecond)->Iterations(MEASURED_FRAMES);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goals: a fixed-step frame under %.0f us; a 3-minute ride at least %.0fx real time (x_real_time, "
                "in the shipped build of scripts/build-profiled.sh); a steady ride frame at most 120k instructions "
                "(scripts/count-frame-instructions.sh)\n",
                GOAL_FRAME_MICROSECONDS, GOAL_REAL_TIME_FACTOR);
    return 0;
}
