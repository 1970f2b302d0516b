#include "engine/core/Ref.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "PilotedRide.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardScoringComponent.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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
constexpr double GOAL_MICROSECONDS = 5.0;

void Ride(benchmark::State& aState, bool aWithScoring)
{
    engine::Engine engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    const engine::Ref<SnowboardPawn> rider = piloted_ride::Start(aState, engine);
    if (!rider)
    {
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
    if (!piloted_ride::TimeFrames(aState, engine, rider))
    {
        return;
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
