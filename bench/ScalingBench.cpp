#include "engine/audio/AudioClipList.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/math/Mathf.h"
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
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPlayerController.h"
#include "tools/RideSession.h"
#include "tools/TrackCentreLine.h"
#include "tools/TrackSceneInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

// How a frame's cost grows with the scene: 100, 1,000 and 10,000 scenery objects (a
// static collider and a renderer each) under one rolling ball, and 1, 4 and 16 riders on
// a full track (each with a player's controller reading the same input script, the
// others starting ahead of the first on the track's centre line), timed before the run
// ends; the bench fails when a rider is not riding in a timed frame. `touching` is the
// share of the ball's timed frames on the boxes and `speed_m_s` its mean speed over them;
// `riding` counts the riders riding at the end, `least_travel_m` how far the one that
// moved least went.
namespace
{

using namespace engine;

constexpr double FIXED_STEP_SECONDS = 0.02;
// The boxes tile a floor, so the ball always rolls on one or more of them.
constexpr float SPACING = 3.0f;
constexpr float BOX_HEIGHT = 1.0f;
constexpr float MOVER_RADIUS = 0.5f;
constexpr float MOVER_SPEED = 2.0f;
// The ball turns back before it leaves the smallest floor (10 boxes a side).
constexpr int FRAMES_PER_LEG = 300;
constexpr int SETTLE_FRAMES = 50;
constexpr int WARM_UP_FRAMES = 300;
// 40 s of riding: the scripted rider reaches the finish about 80 s into the run.
constexpr int MEASURED_RIDER_FRAMES = 2000;
constexpr double TIME_LIMIT_MINUTES = 30.0;
// The extra riders start in a file down the centre line, this far apart, so the same
// input steers each along the course.
constexpr float RIDER_SPACING = 12.0f;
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
        object.AddComponent<BoxCollider>()->SetSize({SPACING, BOX_HEIGHT, SPACING});
        object.AddComponent<MeshRenderer>();
    }
    SceneObject& mover = *SceneObject::Create("Mover");
    mover.GetTransform().SetPosition({SPACING, BOX_HEIGHT / 2.0f + MOVER_RADIUS, SPACING});
    mover.AddComponent<SphereCollider>()->SetRadius(MOVER_RADIUS);
    Rigidbody& body = *mover.AddComponent<Rigidbody>();
    engine.RunFrames(SETTLE_FRAMES);
    Vector3 velocity{MOVER_SPEED, 0.0f, MOVER_SPEED};
    int frames = 0;
    int touching = 0;
    double travel = 0.0;
    for (auto _ : aState)
    {
        if (frames++ % FRAMES_PER_LEG == 0)
        {
            body.SetVelocity(velocity);
            velocity = -velocity;
        }
        const Vector3 before = body.GetPosition();
        engine.RunFrames(1);
        const Vector3 after = body.GetPosition();
        touching += after.y < BOX_HEIGHT / 2.0f + MOVER_RADIUS * 1.1f ? 1 : 0;
        travel += Vector3::Distance(before, after);
    }
    aState.counters["touching"] = static_cast<double>(touching) / frames;
    aState.counters["speed_m_s"] = travel / (frames * FIXED_STEP_SECONDS);
}
BENCHMARK(BM_FrameWithObjects)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

bool IsRiding(eSnowboardPawnMode aMode)
{
    return aMode == eSnowboardPawnMode::OnGround || aMode == eSnowboardPawnMode::InAir ||
           aMode == eSnowboardPawnMode::Grinding;
}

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
    SnowboardPawn* rider = RideSession::FindRider();
    const SceneObject* original = Resources::LoadTemplate(RIDER_TEMPLATE);
    if (!rider || !original)
    {
        aState.SkipWithError("no rider on the track");
        return;
    }
    const TrackSceneInfo* track = TrackSceneInfo::Instance();
    if (!track)
    {
        aState.SkipWithError("no track info");
        return;
    }
    const TrackCentreLine& line = track->CentreLine();
    const Vector3 first = rider->GetTransform().GetPosition();
    const float firstAt = line.AtOf(first);
    const float height = first.y - line.SurfacePoint(firstAt, 0.0f).y;
    std::vector<Ref<SnowboardPawn>> riders{Ref<SnowboardPawn>(rider)};
    for (int i = 1; i < aState.range(0); ++i)
    {
        const float at = firstAt + RIDER_SPACING * static_cast<float>(i);
        const Vector3 place = line.SurfacePoint(at, 0.0f) + Vector3::Up() * height;
        SceneObject* extra = Instantiate(*original, place, Quaternion::LookRotation(line.HeadingAt(at), Vector3::Up()));
        // Each extra rider gets a player's controller of its own, reading the same script.
        auto* pawn = extra != nullptr ? extra->GetComponent<SnowboardPawn>() : nullptr;
        if (pawn != nullptr)
        {
            SceneObject::Create("ExtraController")->AddComponent<SnowboardPlayerController>()->Posess(pawn);
            riders.emplace_back(pawn);
        }
    }
    std::vector<Vector3> starts;
    for (const Ref<SnowboardPawn>& each : riders)
    {
        starts.push_back(each->GetTransform().GetPosition());
    }
    engine.RunFrames(WARM_UP_FRAMES);
    int notRiding = 0;
    for (auto _ : aState)
    {
        engine.RunFrames(1);
        for (const Ref<SnowboardPawn>& each : riders)
        {
            const SnowboardPawn* pawn = each.Get();
            notRiding += pawn != nullptr && IsRiding(pawn->PawnMode()) ? 0 : 1;
        }
    }
    using Tq_GameplayFramework::TqWorldInfo;
    const Tq_GameplayFramework::TqGame* active = TqWorldInfo::Instance()->ActiveGame();
    const Tq_GameplayFramework::TqGameState* game = active ? active->GameState() : nullptr;
    if (!game || game->GameOver)
    {
        aState.SkipWithError("the run ended while measured");
        return;
    }
    if (notRiding > 0)
    {
        aState.SkipWithError(("a rider was not riding in " + std::to_string(notRiding) + " rider-frames").c_str());
        return;
    }
    int riding = 0;
    float leastTravel = Mathf::Infinity();
    for (std::size_t i = 0; i < riders.size(); ++i)
    {
        if (const SnowboardPawn* pawn = riders[i].Get())
        {
            riding += IsRiding(pawn->PawnMode()) ? 1 : 0;
            leastTravel = std::min(leastTravel, Vector3::Distance(starts[i], pawn->GetTransform().GetPosition()));
        }
    }
    aState.counters["riding"] = riding;
    aState.counters["least_travel_m"] = leastTravel;
}
BENCHMARK(BM_FrameWithRiders)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(MEASURED_RIDER_FRAMES)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
