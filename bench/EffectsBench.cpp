#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqQualitySettings.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "presentation/BlobShadow.h"
#include "presentation/DirectionalShadow.h"
#include "presentation/SnowboardEffectsComponent.h"
#include "rider/SnowboardPawn.h"
#include "tools/RideSession.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

// What the rider's effects and shadows add to one fixed step of a riding rider at Ultra
// quality: the same ride twice, once as shipped and once with the effects component and
// both shadows taken off before the measure.
namespace
{

constexpr double FIXED_STEP_SECONDS = 0.02;
constexpr int WARM_UP_FRAMES = 500;
constexpr double TIME_LIMIT_MINUTES = 30.0;
constexpr double GOAL_MICROSECONDS = 10.0;
constexpr const char* TRACK = "Level1";
constexpr const char* SCRIPT = "InputScripts/ride_tricks.json";

void Ride(benchmark::State& aState, bool aWithEffects)
{
    using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;

    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    Tq_GameplayFramework::TqQualitySettings::SetPresetAndroidUltra();
    Tq_GameplayFramework::TqQualitySettings::InitialLoadDone = true;
    engine::Engine engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    engine::SceneManager::LoadBuildList();
    engine::AudioClipList::Register();
    engine::RenderResourceList::Register();
    engine::Input::SetBackend(
        engine::ScriptedInputBackend::FromFile(std::filesystem::path(SNOWBOARD_BENCH_ASSETS) / SCRIPT));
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
    if (!aWithEffects)
    {
        engine::SceneObject& object = rider->GetSceneObject();
        engine::DestroyImmediate(object.GetComponent<SnowboardEffectsComponent>());
        engine::DestroyImmediate(object.GetComponent<BlobShadow>());
        engine::DestroyImmediate(object.GetComponent<DirectionalShadow>());
    }
    engine.RunFrames(WARM_UP_FRAMES);
    for (auto _ : aState)
    {
        engine.RunFrames(1);
    }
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
