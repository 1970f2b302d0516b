#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "PilotedRide.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPlayerController.h"
#include "rider/eSnowboardPawnMode.h"
#include "tools/CourseAutopilot.h"
#include "tools/TrackCentreLine.h"
#include "tools/TrackSceneInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

// How a frame's cost grows with the scene: 100, 1,000 and 10,000 scenery objects (a
// static collider and a renderer each) under one rolling ball, and 1, 4 and 16 riders on
// a full track (each with a player's controller played by a course pilot of its own, as
// `snowboard ride` plays the input script, the others starting ahead of the first on the
// track's centre line), timed before the run ends. The bench fails when a rider is not
// riding in a timed frame (a bail counts as riding: the rider gets up and rides on).
// `touching` is the share of the ball's timed frames on the boxes and `speed_m_s` its mean
// speed over them; `riding` counts the riders riding at the end, `bailed` is the share of
// timed rider-frames spent in a bail and `least_travel_m` how far the rider that moved
// least went.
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
// 40 s of riding: the pilot reaches the finish about 90 s into the run.
constexpr int MEASURED_RIDER_FRAMES = 2000;
// The extra riders start in a file down the centre line, this far apart.
constexpr float RIDER_SPACING = 12.0f;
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

// A player's controller whose game pad is a course pilot of its own, steering this
// controller's rider: the pilot's state stands in for the engine's input while the
// controller reads it.
class PilotedController final : public SnowboardPlayerController
{
public:
    void Take(std::unique_ptr<CourseAutopilot> aPilot) { m_pilot = std::move(aPilot); }

    void UpdateInput() override
    {
        if (!m_pilot)
        {
            return;
        }
        m_state.BeginFrame();
        m_pilot->Poll(m_state);
        std::swap(Input::State(), m_state);
        SnowboardPlayerController::UpdateInput();
        std::swap(Input::State(), m_state);
    }

private:
    std::unique_ptr<CourseAutopilot> m_pilot;
    InputState m_state;
};

void BM_FrameWithRiders(benchmark::State& aState)
{
    Engine engine(std::make_unique<VirtualClock>(FIXED_STEP_SECONDS));
    SnowboardPawn* rider = piloted_ride::Start(aState, engine);
    if (!rider)
    {
        return;
    }
    engine.RunFrames(1);
    const SceneObject* original = Resources::LoadTemplate(RIDER_TEMPLATE);
    if (!original)
    {
        aState.SkipWithError("no rider template");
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
        // Each extra rider gets a player's controller of its own, played by a pilot of its own.
        auto* pawn = extra != nullptr ? extra->GetComponent<SnowboardPawn>() : nullptr;
        std::unique_ptr<CourseAutopilot> pilot = piloted_ride::LoadPilot();
        if (pawn != nullptr && pilot)
        {
            pilot->Follow(*pawn);
            auto* controller = SceneObject::Create("ExtraController")->AddComponent<PilotedController>();
            controller->Take(std::move(pilot));
            controller->Posess(pawn);
            riders.emplace_back(pawn);
        }
    }
    std::vector<Vector3> starts;
    for (const Ref<SnowboardPawn>& each : riders)
    {
        starts.push_back(each->GetTransform().GetPosition());
    }
    engine.RunFrames(WARM_UP_FRAMES);
    int stops = 0;
    int bailed = 0;
    for (auto _ : aState)
    {
        engine.RunFrames(1);
        for (const Ref<SnowboardPawn>& each : riders)
        {
            const SnowboardPawn* pawn = each.Get();
            stops += piloted_ride::IsRiding(pawn) ? 0 : 1;
            bailed += pawn != nullptr && pawn->PawnMode() == eSnowboardPawnMode::Bailed ? 1 : 0;
        }
    }
    if (!piloted_ride::AllRode(aState, stops))
    {
        return;
    }
    int riding = 0;
    float leastTravel = Mathf::Infinity();
    for (std::size_t i = 0; i < riders.size(); ++i)
    {
        if (const SnowboardPawn* pawn = riders[i].Get())
        {
            riding += piloted_ride::IsRiding(pawn) ? 1 : 0;
            leastTravel = std::min(leastTravel, Vector3::Distance(starts[i], pawn->GetTransform().GetPosition()));
        }
    }
    aState.counters["riding"] = riding;
    aState.counters["bailed"] =
        static_cast<double>(bailed) / (static_cast<double>(riders.size()) * MEASURED_RIDER_FRAMES);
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
