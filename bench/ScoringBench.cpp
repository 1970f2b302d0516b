#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardPlayerProfile.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardScoringComponent.h"
#include "tools/CourseAutopilot.h"
#include "tools/RideSession.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

// What the trick scoring and the run's player state add to one fixed step of a riding
// rider: Level1 ridden by the course pilot its input script asks for, as `snowboard ride`
// rides it (airs with spins and grabs, grinds), once as shipped and once with the rider's
// scoring component taken off before the measure. `tricks_banked` counts the tricks whose
// points reached the score in the timed frames.
namespace
{

constexpr double FIXED_STEP_SECONDS = 0.02;
constexpr int WARM_UP_FRAMES = 500;
constexpr double TIME_LIMIT_MINUTES = 30.0;
constexpr double GOAL_MICROSECONDS = 5.0;
constexpr const char* TRACK = "Level1";
constexpr const char* SCRIPT = "InputScripts/ride_tricks.json";

// Kept out of line so an instruction count can be taken of exactly these frames
// (valgrind --toggle-collect, see bench/README.md).
[[gnu::noinline]] void MeasuredFrame(engine::Engine& aEngine)
{
    aEngine.RunFrames(1);
}

void Ride(benchmark::State& aState, bool aWithScoring)
{
    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    engine::Engine engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    engine::SceneManager::LoadBuildList();
    engine::AudioClipList::Register();
    engine::RenderResourceList::Register();
    using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;

    // The script asks for the course pilot, which rides the course and tries tricks on the
    // pad as `snowboard ride` plays it.
    std::unique_ptr<CourseAutopilot> pilot =
        CourseAutopilot::FromFile(std::filesystem::path(SNOWBOARD_BENCH_ASSETS) / SCRIPT);
    if (!pilot)
    {
        aState.SkipWithError("the input script asks for no course pilot");
        return;
    }
    engine::Input::SetBackend(std::move(pilot));
    TqInput_Old::Instance()->AddController(std::make_unique<TqControllerJoystick>(true));
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->Reset();
    RideSession::Start(TRACK, TIME_LIMIT_MINUTES, std::move(profile));
    engine.RunFrames(2);
    RideSession::SkipIntro();
    SnowboardPawn* rider = RideSession::FindRider();
    if (!rider)
    {
        aState.SkipWithError("no rider on the track");
        return;
    }
    auto* scoring = rider->GetSceneObject().GetComponent<SnowboardScoringComponent>();
    int landed = 0;
    int banked = 0;
    if (!aWithScoring)
    {
        engine::DestroyImmediate(scoring);
    }
    else if (scoring)
    {
        scoring->OnTrickLanded().Add([&landed](const SnowboardScoringTrickRef&) { ++landed; });
        scoring->OnTrickConsumed().Add([&banked](const SnowboardScoringTrickRef&) { ++banked; });
    }
    engine.RunFrames(WARM_UP_FRAMES);
    landed = 0;
    banked = 0;
    for (auto _ : aState)
    {
        MeasuredFrame(engine);
    }
    // Landed airs, and every trick whose points went to the score (grinds too).
    aState.counters["tricks_landed"] = landed;
    aState.counters["tricks_banked"] = banked;
}

void BM_RiderWithScoring(benchmark::State& aState)
{
    Ride(aState, true);
}
void BM_RiderWithoutScoring(benchmark::State& aState)
{
    Ride(aState, false);
}
BENCHMARK(BM_RiderWithScoring)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_RiderWithoutScoring)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goal: scoring adds under %.0f us to a fixed step (with minus without)\n", GOAL_MICROSECONDS);
    return 0;
}
