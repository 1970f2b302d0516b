#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

#include "content/SnowboardPlayerProfile.h"
#include "rider/SnowboardPawn.h"
#include "tools/RideSession.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

// One fixed step of a riding rider on a full track: the rider, its physics component
// and active mode, its controller, and the physics step of the whole track, run as one
// engine frame of one fixed step.
namespace
{

constexpr double FIXED_STEP_SECONDS = 0.02;
// Intro, countdown and a few seconds of riding before the measure starts.
constexpr int WARM_UP_FRAMES = 500;
// Long enough that the run never ends while measured.
constexpr double TIME_LIMIT_MINUTES = 30.0;
constexpr double GOAL_MICROSECONDS = 60.0;
constexpr const char* TRACK = "Level1";

void StartRide(engine::Engine& aEngine)
{
    engine::SceneManager::LoadBuildList();
    engine::AudioClipList::Register();
    engine::RenderResourceList::Register();
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(R"({"events": []})", "bench"));
    RideSession::Start(TRACK, TIME_LIMIT_MINUTES, std::make_unique<SnowboardPlayerProfile>());
    aEngine.RunFrames(2);
    RideSession::SkipIntro();
    aEngine.RunFrames(WARM_UP_FRAMES);
}

void BM_RiderFixedStep(benchmark::State& aState)
{
    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    engine::Engine engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    StartRide(engine);
    const SnowboardPawn* rider = RideSession::FindRider();
    if (!rider)
    {
        aState.SkipWithError("no rider on the track");
        return;
    }
    for (auto _ : aState)
    {
        engine.RunFrames(1);
    }
    aState.counters["mode"] = static_cast<double>(rider->PawnMode());
}
BENCHMARK(BM_RiderFixedStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goal: one fixed step of a riding rider under %.0f us\n", GOAL_MICROSECONDS);
    return 0;
}
