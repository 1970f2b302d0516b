#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/render/RenderResourceList.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/GameParam.h"
#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqHUD.h"
#include "framework/TqWorldInfo.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardPlayerInfo.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// One fixed step of a riding rider on a full track: the rider, its physics component
// and active mode, its controller, and the physics step of the whole track, run as one
// engine frame of one fixed step.
namespace
{

using namespace Tq_GameplayFramework;

constexpr double FIXED_STEP_SECONDS = 0.02;
// Intro, countdown and a few seconds of riding before the measure starts.
constexpr int WARM_UP_FRAMES = 500;
constexpr double GOAL_MICROSECONDS = 60.0;
constexpr const char* TRACK = "Level1";

SnowboardPawn* FindRider()
{
    TqGame* game = TqWorldInfo::Instance()->ActiveGame();
    if (!game)
    {
        return nullptr;
    }
    for (TqController* controller : game->Controllers())
    {
        if (auto* rider = dynamic_cast<SnowboardPawn*>(controller->Pawn()))
        {
            return rider;
        }
    }
    return nullptr;
}

void StartRide(engine::Engine& aEngine)
{
    engine::SceneManager::LoadBuildList();
    engine::AudioClipList::Register();
    engine::RenderResourceList::Register();
    TqWorldInfo* world = TqWorldInfo::Instance();
    world->AddPlayer(std::make_shared<SnowboardPlayerInfo>("Rider", false, false, false,
                                                           std::make_unique<SnowboardPlayerProfile>()));
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(R"({"events": []})", "bench"));
    // Long enough that the run never ends while measured.
    const std::vector<GameParam> overrides{GameParam("timeLimit", 30.0), GameParam("gameModeName", std::string("Ride"))};
    world->SetPendingGame(TqGameStartInfo("RideRules", "DemoExit", "DemoExit", overrides));
    engine::SceneManager::LoadSceneNow(TRACK);
    aEngine.RunFrames(2);
    for (TqController* controller : world->ActiveGame()->Controllers())
    {
        if (TqHUD* hud = controller->HUD())
        {
            hud->SkipCinematic();
        }
    }
    aEngine.RunFrames(WARM_UP_FRAMES);
}

void BM_RiderFixedStep(benchmark::State& aState)
{
    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    engine::Engine engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS));
    StartRide(engine);
    const SnowboardPawn* rider = FindRider();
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
