#include "engine/core/Ref.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

#include "PilotedRide.h"
#include "framework/TqController.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "presentation/SnowboardCameraManager.h"
#include "presentation/SnowboardCollisionCuller.h"
#include "rider/SnowboardPawn.h"
#include "tools/RideSession.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

// A rider riding a full track under the course pilot its input script asks for (airs
// with spins and grabs, grinds, carves), as the ride command rides it, the bench failing
// if it stops riding in a timed frame: one engine frame holding one fixed step (the
// steady ride frame), a frame at a display rate of 60 Hz, and a whole three-minute ride
// against real time. Beside them, on the track with the most level colliders, the
// cameras' and the collision culler's own work per frame, and the frame with and without
// culling.
namespace
{

constexpr double FIXED_STEP_SECONDS = 0.02;
constexpr double DISPLAY_FRAME_SECONDS = 1.0 / 60.0;
// Intro, countdown and a few seconds of riding before the measure starts.
constexpr int WARM_UP_FRAMES = 500;
constexpr double RIDE_SECONDS = 180.0;
// Each stretch ends well before the finish.
constexpr int RIDE_STRETCHES = 3;
constexpr int MEASURED_FRAMES = 2000;
constexpr double GOAL_FRAME_MICROSECONDS = 60.0;
constexpr double GOAL_REAL_TIME_FACTOR = 800.0;

void RideFrames(benchmark::State& aState, double aFrameSeconds)
{
    engine::Engine engine(std::make_unique<engine::VirtualClock>(aFrameSeconds));
    const engine::Ref<SnowboardPawn> rider = piloted_ride::Start(aState, engine);
    if (!rider)
    {
        return;
    }
    engine.RunFrames(WARM_UP_FRAMES);
    piloted_ride::TimeFrames(aState, engine, rider);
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

// One stretch of a three-minute ride: a fresh start of the track, ridden untimed through
// the countdown and the warm-up, then the stretch's frames timed one by one. Adds its
// processor and wall seconds; false when the bench failed.
bool RideStretch(benchmark::State& aState, int aFrames, double& aCpuSeconds, double& aWallSeconds)
{
    aState.PauseTiming();
    auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    const engine::Ref<SnowboardPawn> rider = piloted_ride::Start(aState, *engine);
    if (!rider)
    {
        return false;
    }
    engine->RunFrames(WARM_UP_FRAMES);
    aState.ResumeTiming();
    int stops = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startCpu = std::clock();
    for (int frame = 0; frame < aFrames; ++frame)
    {
        engine->RunFrames(1);
        stops += piloted_ride::IsRiding(rider.Get()) ? 0 : 1;
    }
    aCpuSeconds += static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC;
    aWallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!piloted_ride::AllRode(aState, stops))
    {
        return false;
    }
    aState.PauseTiming();
    engine.reset();
    aState.ResumeTiming();
    return true;
}

// Three minutes of riding, simulated as fast as the engine goes. The pilot reaches the
// finish about 90 s after the start, so the three minutes are ridden in stretches, each
// on a fresh start of the track; only the stretches' frames are timed.
void BM_ThreeMinuteRide(benchmark::State& aState)
{
    const int frames = static_cast<int>(RIDE_SECONDS / FIXED_STEP_SECONDS) / RIDE_STRETCHES;
    for (auto _ : aState)
    {
        double cpu = 0.0;
        double wall = 0.0;
        for (int stretch = 0; stretch < RIDE_STRETCHES; ++stretch)
        {
            if (!RideStretch(aState, frames, cpu, wall))
            {
                return;
            }
        }
        // The engine runs on one thread: its processor time is the figure that does not
        // depend on what else the machine runs.
        aState.counters["x_real_time"] = RIDE_SECONDS / cpu;
        aState.counters["x_real_time_wall"] = RIDE_SECONDS / wall;
    }
}
BENCHMARK(BM_ThreeMinuteRide)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr const char* LARGEST_TRACK = "Boardercross03";
constexpr const char* COURSE_SCRIPT = "InputScripts/ride_cruise.json";
constexpr double GOAL_CAMERA_MICROSECONDS = 10.0;

// The course pilot rides the largest track; without culling the rider's culler is gone
// before the intro ends, so every level collider stays on.
SnowboardPawn* StartLargestRide(benchmark::State& aState, engine::Engine& aEngine, bool aCulling)
{
    SnowboardPawn* rider = piloted_ride::Load(aState, aEngine, LARGEST_TRACK, COURSE_SCRIPT);
    if (!rider)
    {
        return nullptr;
    }
    if (!aCulling)
    {
        engine::DestroyImmediate(rider->GetComponent<SnowboardCollisionCuller>());
    }
    RideSession::SkipIntro();
    aEngine.RunFrames(WARM_UP_FRAMES);
    return rider;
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
    SnowboardPawn* rider = StartLargestRide(aState, engine, true);
    if (!rider)
    {
        return;
    }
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
    const engine::Ref<SnowboardPawn> rider = StartLargestRide(aState, engine, aCulling);
    if (rider)
    {
        piloted_ride::TimeFrames(aState, engine, rider);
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
