#pragma once

#include "engine/audio/AudioClipList.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rider/eSnowboardPawnMode.h"
#include "tools/CourseAutopilot.h"
#include "tools/RideSession.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

// The ride benchmarks' start: a track ridden by the course pilot its input script asks
// for, as `snowboard ride` rides it (it steers the course, jumps the kickers with spins and
// grabs, grinds the rails), under a time limit the measured frames never reach. A bench
// fails, by its state's error, when the script asks for no pilot, the track has no rider,
// a rider stops riding while timed or the run ends.
namespace piloted_ride
{

constexpr double TIME_LIMIT_MINUTES = 30.0;
// What the ride benchmarks ride unless they say otherwise.
constexpr const char* TRACK = "Level1";
constexpr const char* SCRIPT = "InputScripts/ride_tricks.json";

// The pilot an input script of the assets asks for, or null.
inline std::unique_ptr<CourseAutopilot> LoadPilot(const char* aScript = SCRIPT)
{
    return CourseAutopilot::FromFile(std::filesystem::path(SNOWBOARD_BENCH_ASSETS) / aScript);
}

// Loads the track with the pilot on the game pad and runs two frames, the intro still on:
// the rider, or null with the bench failed.
inline SnowboardPawn* Load(benchmark::State& aState, engine::Engine& aEngine, const char* aTrack = TRACK,
                           const char* aScript = SCRIPT)
{
    using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;

    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    engine::SceneManager::LoadBuildList();
    engine::AudioClipList::Register();
    engine::RenderResourceList::Register();
    std::unique_ptr<CourseAutopilot> pilot = LoadPilot(aScript);
    if (!pilot)
    {
        aState.SkipWithError((std::string(aScript) + " asks for no course pilot").c_str());
        return nullptr;
    }
    engine::Input::SetBackend(std::move(pilot));
    TqInput_Old::Instance()->AddController(std::make_unique<TqControllerJoystick>(true));
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->Reset();
    RideSession::Start(aTrack, TIME_LIMIT_MINUTES, std::move(profile));
    aEngine.RunFrames(2);
    SnowboardPawn* rider = RideSession::FindRider();
    if (!rider)
    {
        aState.SkipWithError("no rider on the track");
    }
    return rider;
}

// The same with the intro skipped, so the countdown begins.
inline SnowboardPawn* Start(benchmark::State& aState, engine::Engine& aEngine, const char* aTrack = TRACK,
                            const char* aScript = SCRIPT)
{
    SnowboardPawn* rider = Load(aState, aEngine, aTrack, aScript);
    if (rider)
    {
        RideSession::SkipIntro();
    }
    return rider;
}

// In the run and moving: on the snow, in the air, on a rail, or down in a bail (the rider
// gets up and rides on); not standing, noclipping or gone.
inline bool IsRiding(const SnowboardPawn* aRider)
{
    const eSnowboardPawnMode mode = aRider ? aRider->PawnMode() : eSnowboardPawnMode::None;
    return mode == eSnowboardPawnMode::OnGround || mode == eSnowboardPawnMode::InAir ||
           mode == eSnowboardPawnMode::Grinding || mode == eSnowboardPawnMode::Bailed;
}

// False, with the bench failed, when the run is over or riders were not riding in timed
// frames (aStops counts one for each rider in each such frame).
inline bool AllRode(benchmark::State& aState, int aStops)
{
    const Tq_GameplayFramework::TqGame* game = Tq_GameplayFramework::TqWorldInfo::Instance()->ActiveGame();
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    if (!state || state->GameOver)
    {
        aState.SkipWithError("the run ended while measured");
        return false;
    }
    if (aStops > 0)
    {
        aState.SkipWithError(("a rider was not riding in " + std::to_string(aStops) + " timed rider-frames").c_str());
    }
    return aStops == 0;
}

// Kept out of line so an instruction count can be taken of exactly these frames
// (valgrind --toggle-collect='*MeasuredFrame*', see bench/README.md).
[[gnu::noinline]] inline void MeasuredFrame(engine::Engine& aEngine)
{
    aEngine.RunFrames(1);
}

// The bench's timed frames, one engine frame each; false, with the bench failed, when the
// rider was not riding in one of them.
inline bool TimeFrames(benchmark::State& aState, engine::Engine& aEngine, const engine::Ref<SnowboardPawn>& aRider)
{
    int stops = 0;
    for (auto _ : aState)
    {
        MeasuredFrame(aEngine);
        stops += IsRiding(aRider.Get()) ? 0 : 1;
    }
    return AllRode(aState, stops);
}

} // namespace piloted_ride
