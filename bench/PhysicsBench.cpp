#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One physics step and 1,000 ground probes on a 200,000-triangle track, each timed
// through the layer and as raw Bullet calls on the same world.
namespace
{

using namespace engine;

constexpr int QUADS_X = 400;
constexpr int QUADS_Z = 250;
constexpr float CELL = 1.0f;
constexpr int PROBES = 1000;
constexpr float PROBE_LENGTH = 500.0f;
constexpr float STEP = 0.02f;
constexpr int SETTLE_FRAMES = 100;

float TrackHeight(float aX, float aZ)
{
    return 0.5f * std::sin(aX * 0.1f) + 0.3f * std::cos(aZ * 0.13f) - 0.05f * aX;
}

void BuildTrack()
{
    std::vector<Vector3> vertices;
    for (int z = 0; z <= QUADS_Z; ++z)
    {
        for (int x = 0; x <= QUADS_X; ++x)
        {
            vertices.emplace_back(x * CELL, TrackHeight(x * CELL, z * CELL), z * CELL);
        }
    }
    std::vector<int> triangles;
    const int row = QUADS_X + 1;
    for (int z = 0; z < QUADS_Z; ++z)
    {
        for (int x = 0; x < QUADS_X; ++x)
        {
            const int i = z * row + x;
            triangles.insert(triangles.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
    }
    SceneObject::Create("Track")->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
}

// A rider-sized capsule whose soft leg lets it rest on the track, so both the layer's
// step and the bare Bullet step carry the same contact; kept in place so every step
// costs the same.
void BuildRider()
{
    const Vector3 start{200.0f, TrackHeight(200.0f, 125.0f) + 0.35f, 125.0f};
    SceneObject& rider = *SceneObject::Create("Rider");
    rider.GetTransform().SetPosition(start);
    CapsuleCollider& capsule = *rider.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.2f);
    capsule.SetCenter({0.0f, 0.3f, 0.0f});
    Rigidbody& body = *rider.AddComponent<Rigidbody>();
    body.SetMass(70.0f);
    body.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                        RigidbodyConstraints::FreezeRotation);
    SceneObject& leg = *SceneObject::Create("Leg");
    leg.GetTransform().SetParent(&rider.GetTransform(), false);
    WheelCollider& wheel = *leg.AddComponent<WheelCollider>();
    wheel.radius = 0.3f;
    wheel.suspensionDistance = 1.0f;
    wheel.suspensionSpring = {2000.0f, 500.0f, 0.1f};
}

struct Fixture
{
    Fixture()
        : engine(std::make_unique<Engine>())
    {
        BuildTrack();
        BuildRider();
        engine->RunFrames(SETTLE_FRAMES);
        for (int i = 0; i < PROBES; ++i)
        {
            origins.emplace_back(2.0f + (i % 40) * 9.9f, 60.0f, 2.0f + (i / 40) * 9.9f);
        }
    }

    std::unique_ptr<Engine> engine;
    std::vector<Vector3> origins;
};

Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

void LayerStep(benchmark::State& aState)
{
    SharedFixture();
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : aState)
    {
        world.Step(STEP);
    }
}

void RawStep(benchmark::State& aState)
{
    SharedFixture();
    btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Bullet().World();
    for (auto _ : aState)
    {
        world.stepSimulation(STEP, 0, STEP);
    }
}

void LayerProbes(benchmark::State& aState)
{
    const Fixture& fixture = SharedFixture();
    for (auto _ : aState)
    {
        int hits = 0;
        for (Vector3 origin : fixture.origins)
        {
            RaycastHit hit;
            hits += Physics::Raycast(origin, Vector3::Down(), hit, PROBE_LENGTH) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}

void RawProbes(benchmark::State& aState)
{
    const Fixture& fixture = SharedFixture();
    const btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Bullet().World();
    for (auto _ : aState)
    {
        int hits = 0;
        for (Vector3 origin : fixture.origins)
        {
            const btVector3 from(origin.x, origin.y, origin.z);
            const btVector3 to(origin.x, origin.y - PROBE_LENGTH, origin.z);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            world.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}

// Keeps each run's time per iteration so main can print the ratios.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& aRuns) override
    {
        for (const Run& run : aRuns)
        {
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(aRuns);
    }

    std::map<std::string, double> times;
};

void PrintRatio(const RatioReporter& aReporter, const char* aLayer, const char* aRaw, double aGoal)
{
    const auto layer = aReporter.times.find(aLayer);
    const auto raw = aReporter.times.find(aRaw);
    if (layer == aReporter.times.end() || raw == aReporter.times.end() || raw->second <= 0.0)
    {
        return;
    }
    const double ratio = layer->second / raw->second;
    std::printf("%s / %s = %.2f (goal <= %.1f): %s\n", aLayer, aRaw, ratio, aGoal, ratio <= aGoal ? "met" : "MISSED");
}

} // namespace

BENCHMARK(LayerStep);
BENCHMARK(RawStep);
BENCHMARK(LayerProbes);
BENCHMARK(RawProbes);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "LayerProbes", "RawProbes", 1.2);
    PrintRatio(reporter, "LayerStep", "RawStep", 4.0);
    benchmark::Shutdown();
    return 0;
}
