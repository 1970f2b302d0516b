#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardPlayerProfile.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "tools/RideSession.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

// How a frame's cost grows with the scene: 100, 1,000 and 10,000 scenery objects (a
// static collider and a renderer each) around one moving body, and 1, 4 and 16 riders on
// a full track (the first rides the input script, the others ride without input).
namespace
{

using namespace engine;

constexpr double FIXED_STEP_SECONDS = 0.02;
constexpr float SPACING = 3.0f;
constexpr float MOVER_HEIGHT = 5.0f;
constexpr float MOVER_SPEED = 2.0f;
constexpr int WARM_UP_FRAMES = 300;
constexpr double TIME_LIMIT_MINUTES = 30.0;
constexpr float RIDER_SPACING = 3.0f;
constexpr const char* TRACK = "Level1";
constexpr const char* SCRIPT = "InputScripts/ride_tricks.json";
constexpr const char* RIDER_TEMPLATE = "Rider/SnowboardRider";

void BM_FrameWithObjects(benchmark::State& aState)
{
    Engine engine(std::make_unique<VirtualClock>(FIXED_STEP_SECONDS));
    const int count = static_cast<int>(aState.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i)
    {
        SceneObject& object = *SceneObject::Create("Scenery");
        object.GetTransform().SetPosition({(i % side) * SPACING, 0.0f, (i / side) * SPACING});
        object.AddComponent<BoxCollider>();
        object.AddComponent<MeshRenderer>();
    }
    SceneObject& mover = *SceneObject::Create("Mover");
    mover.GetTransform().SetPosition({0.0f, MOVER_HEIGHT, 0.0f});
    mover.AddComponent<SphereCollider>();
    Rigidbody& body = *mover.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({MOVER_SPEED, 0.0f, MOVER_SPEED});
    engine.RunFrames(1);
    for (auto _ : aState)
    {
        engine.RunFrames(1);
    }
}
BENCHMARK(BM_FrameWithObjects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRiders(benchmark::State& aState)
{
    using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;

    Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    Engine engine(std::make_unique<VirtualClock>(FIXED_STEP_SECONDS));
    SceneManager::LoadBuildList();
    AudioClipList::Register();
    RenderResourceList::Register();
    Input::SetBackend(ScriptedInputBackend::FromFile(std::filesystem::path(SNOWBOARD_BENCH_ASSETS) / SCRIPT));
    TqInput_Old::Instance()->AddController(std::make_unique<TqControllerJoystick>(true));
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->Reset();
    RideSession::Start(TRACK, TIME_LIMIT_MINUTES, std::move(profile));
    engine.RunFrames(2);
    RideSession::SkipIntro();
    engine.RunFrames(1);
    const SnowboardPawn* rider = RideSession::FindRider();
    const SceneObject* original = Resources::LoadTemplate(RIDER_TEMPLATE);
    if (!rider || !original)
    {
        aState.SkipWithError("no rider on the track");
        return;
    }
    const Transform& start = rider->GetTransform();
    for (int i = 1; i < aState.range(0); ++i)
    {
        const Vector3 offset = start.Right() * (RIDER_SPACING * static_cast<float>(i));
        Instantiate(*original, start.GetPosition() + offset, start.GetRotation());
    }
    engine.RunFrames(WARM_UP_FRAMES);
    for (auto _ : aState)
    {
        engine.RunFrames(1);
    }
}
BENCHMARK(BM_FrameWithRiders)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
