#include "engine/core/Ref.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "PilotedRide.h"
#include "framework/TqQualitySettings.h"
#include "presentation/BlobShadow.h"
#include "presentation/DirectionalShadow.h"
#include "presentation/SnowboardEffectsComponent.h"
#include "rider/SnowboardPawn.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

// What the rider's effects and shadows add to one fixed step of a riding rider at Ultra
// quality, Level1 ridden by the course pilot its input script asks for (snow sprays on
// the carves, landings and grinds): the same ride twice, once as shipped and once with
// the effects component and both shadows taken off before the measure.
namespace
{

constexpr double FIXED_STEP_SECONDS = 0.02;
constexpr int WARM_UP_FRAMES = 500;
constexpr double GOAL_MICROSECONDS = 10.0;

void Ride(benchmark::State& aState, bool aWithEffects)
{
    Tq_GameplayFramework::TqQualitySettings::SetPresetAndroidUltra();
    Tq_GameplayFramework::TqQualitySettings::InitialLoadDone = true;
    engine::Engine engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    const engine::Ref<SnowboardPawn> rider = piloted_ride::Start(aState, engine);
    if (!rider)
    {
        return;
    }
    if (!aWithEffects)
    {
        engine::SceneObject& object = rider->GetSceneObject();
        engine::DestroyImmediate(object.GetComponent<SnowboardEffectsComponent>());
        engine::DestroyImmediate(object.GetComponent<BlobShadow>());
        engine::DestroyImmediate(object.GetComponent<DirectionalShadow>());
    }
    engine.RunFrames(WARM_UP_FRAMES);
    piloted_ride::TimeFrames(aState, engine, rider);
}

void BM_RiderWithEffects(benchmark::State& aState)
{
    Ride(aState, true);
}
void BM_RiderWithoutEffects(benchmark::State& aState)
{
    Ride(aState, false);
}
BENCHMARK(BM_RiderWithEffects)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_RiderWithoutEffects)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goal: effects and shadows add under %.0f us to a fixed step at Ultra (with minus without)\n",
                GOAL_MICROSECONDS);
    return 0;
}
