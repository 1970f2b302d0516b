/*
 * Runs paired benchmarks, one half through the engine's physics layer and the other through
 * Bullet, then divides each layer time by its raw partner and prints the ratio beside a goal. The
 * step and cast pairs share one engine scene, so both halves work on the same Bullet world, while
 * the resting-statics pair compares an engine scene with a separate Bullet world built from the
 * same constants. Benchmark functions fetch their fixture before the timed loop, which keeps setup
 * out of the figures. A reporter collects times as the runs finish, and main drops the engine
 * fixtures before it prints from those times.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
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
#include <type_traits>
#include <vector>

// Each figure timed through the layer and as raw Bullet calls, in one run: a step of a
// body with a wheel, 1,000 ray casts and 1,000 sphere casts on a 200,000-triangle track
// (raw calls on the same world), and a step of 1,000 resting statics with one moving body
// (raw: a Bullet world of the same objects, statics resting).
namespace
{

using namespace engine;

// 400 x 250 quads at two triangles each give the 200,000 triangles of the track.
constexpr int QUADS_X = 400;
constexpr int QUADS_Z = 250;
constexpr float CELL = 1.0f;
constexpr int PROBES = 1000;
// Probes start at y = 60 and reach y = -440, while the track stays above about -21 (its slope
// drops 20 over 400 units and the waves add at most 0.8), so each probe crosses the whole height
// range of the mesh.
constexpr float PROBE_LENGTH = 500.0f;
constexpr float STEP = 0.02f;
constexpr int SETTLE_FRAMES = 100;
constexpr float CAST_RADIUS = 0.3f;
constexpr int STATICS_X = 40;
constexpr int STATICS_Z = 25;
constexpr float STATICS_SPACING = 3.0f;
constexpr float MOVER_HEIGHT = 5.0f;
constexpr float MOVER_RADIUS = 0.5f;
// At 2 units/s and 0.02 s a step, the mover covers 0.04 units per step, or 40 in a leg of 1,000
// steps. The grid is 39 x 3 = 117 units long in x, so a change to speed, step or leg length has to
// keep that product below it.
constexpr float MOVER_SPEED = 2.0f;
// The moving body turns back before it leaves the statics.
constexpr int STEPS_PER_LEG = 1000;
// Steps before the measure: the first ones move the statics to the resting tree, which the
// layer then rebuilds once from the top.
constexpr int STATICS_SETTLE_STEPS = 10;
constexpr int RAW_SOLVER_ITERATIONS = 10;
// Longer than the suspension distance plus radius that BuildRider gives the wheel (1.0 + 0.3 =
// 1.3).
constexpr float WHEEL_RAY_LENGTH = 1.6f;

// Shared by the mesh and the rider's start, so the rider follows any change of shape. At (200,
// 125) it gives about 0.46 - 0.26 - 10 = -9.80.
float TrackHeight(float aX, float aZ)
{
    return 0.5f * std::sin(aX * 0.1f) + 0.3f * std::cos(aZ * 0.13f) - 0.05f * aX;
}

// Vertices go in row by row along x, so vertex (x, z) has index z * 401 + x. The loops run to
// QUADS inclusive because a strip of n quads needs n + 1 vertices.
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
            // The first quad becomes (0, 401, 1) and (1, 401, 402). Both triangles share the
            // diagonal and the same winding, with the cross product of their edges pointing up
            // towards the probes; swapping two indices would flip a face.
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
    // Y stays free so that gravity and the wheel's spring can settle the body, while sliding down
    // the slope and tipping over are ruled out.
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
    // The engine is made in the initialiser list, ahead of the scene objects created in the body.
    // The settle frames let the rider come to rest before anything is timed.
    Fixture()
        : engine(std::make_unique<Engine>())
    {
        BuildTrack();
        BuildRider();
        engine->RunFrames(SETTLE_FRAMES);
        for (int i = 0; i < PROBES; ++i)
        {
            // Lays the probes out 40 to a row, 9.9 units apart. The last one, i = 999, lands at x
            // = 2 + 39 * 9.9 = 388.1 and z = 2 + 24 * 9.9 = 239.6, still inside the 400 x 250
            // track.
            origins.emplace_back(2.0f + (i % 40) * 9.9f, 60.0f, 2.0f + (i / 40) * 9.9f);
        }
    }

    std::unique_ptr<Engine> engine;
    std::vector<Vector3> origins;
};

// 1,000 unit boxes at rest in a grid and one body gliding above them without gravity.
struct StaticsFixture
{
    StaticsFixture()
        : engine(std::make_unique<Engine>())
    {
        for (int z = 0; z < STATICS_Z; ++z)
        {
            for (int x = 0; x < STATICS_X; ++x)
            {
                SceneObject& box = *SceneObject::Create("Static");
                box.GetTransform().SetPosition({x * STATICS_SPACING, 0.0f, z * STATICS_SPACING});
                box.AddComponent<BoxCollider>();
            }
        }
        SceneObject& mover = *SceneObject::Create("Mover");
        mover.GetTransform().SetPosition({0.0f, MOVER_HEIGHT, 0.0f});
        mover.AddComponent<SphereCollider>()->SetRadius(MOVER_RADIUS);
        body = mover.AddComponent<Rigidbody>();
        // Without gravity or drag the speed stays constant. The sphere's underside is at 5 - 0.5 =
        // 4.5 and the unit boxes end at 0.5, so the mover never touches them and the step is timed
        // without contacts.
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        body->SetVelocity({MOVER_SPEED, 0.0f, 0.0f});
        engine->RunFrames(1);
        // These steps bypass Step(), so they do not count towards the first leg; they only shift
        // the mover's path by 10 * 0.04 = 0.4 units.
        for (int i = 0; i < STATICS_SETTLE_STEPS; ++i)
        {
            PhysicsWorld::Get().Step(STEP);
        }
    }

    // Out of line so an instruction count can be taken of exactly the steps.
    [[gnu::noinline]] void Step()
    {
        // The count carries on when the benchmark library calls the function again with more
        // iterations, so the mover keeps going back and forth instead of starting a new leg with
        // each call.
        if (++steps % STEPS_PER_LEG == 0)
        {
            body->SetVelocity(-body->GetVelocity());
        }
        PhysicsWorld::Get().Step(STEP);
    }

    std::unique_ptr<Engine> engine;
    // Borrowed from the mover's scene object and not deleted here; use it only while the engine
    // lives.
    Rigidbody* body = nullptr;
    int steps = 0;
};

// The same objects in a Bullet world of their own: statics resting, bounds refreshed
// only for what is awake.
struct RawStaticsFixture
{
    RawStaticsFixture()
        : dispatcher(&configuration)
        , world(&dispatcher, &broadphase, &solver, &configuration)
        , box(btVector3(0.5f, 0.5f, 0.5f))
        , sphere(MOVER_RADIUS)
    {
        world.getSolverInfo().m_numIterations = RAW_SOLVER_ITERATIONS;
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, 0, 0));
        for (int z = 0; z < STATICS_Z; ++z)
        {
            for (int x = 0; x < STATICS_X; ++x)
            {
                auto object = std::make_unique<btCollisionObject>();
                object->setCollisionShape(&box);
                object->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                                      btVector3(x * STATICS_SPACING, 0.0f, z * STATICS_SPACING)));
                // A new collision object starts out active, even a static one, and the world would
                // then refresh its bounds on every step despite the setting above. Forcing the
                // sleeping state takes the boxes out of that work.
                object->forceActivationState(ISLAND_SLEEPING);
                world.addCollisionObject(object.get());
                statics.push_back(std::move(object));
            }
        }
        btVector3 inertia;
        // For a solid sphere this is 0.4 * mass * radius squared, here 0.4 * 1 * 0.25 = 0.1 on
        // each axis.
        sphere.calculateLocalInertia(1.0f, inertia);
        // With a null motion state, Bullet takes the start position from m_startWorldTransform,
        // which therefore has to be set before the body is constructed.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &sphere, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(0.0f, MOVER_HEIGHT, 0.0f));
        body = std::make_unique<btRigidBody>(info);
        // Keeps the mover from ever being put to sleep, so no step gets cheaper by skipping it.
        body->forceActivationState(DISABLE_DEACTIVATION);
        body->setLinearVelocity(btVector3(MOVER_SPEED, 0.0f, 0.0f));
        world.addRigidBody(body.get());
        for (int i = 0; i < STATICS_SETTLE_STEPS; ++i)
        {
            // Zero substeps makes Bullet advance by exactly the time passed in, as one step with
            // no accumulator, so one call matches one step of the layer.
            world.stepSimulation(STEP, 0, STEP);
        }
    }

    // Members are destroyed in reverse order, so the body and statics would go before the world
    // that still lists them. Taking them out first leaves the world no dangling pointers to walk
    // in its own destructor.
    ~RawStaticsFixture()
    {
        world.removeRigidBody(body.get());
        for (const auto& object : statics)
        {
            world.removeCollisionObject(object.get());
        }
    }

    // Turns the mover at the same step count as StaticsFixture::Step, so both movers fly the same
    // legs; change the two together.
    [[gnu::noinline]] void Step()
    {
        if (++steps % STEPS_PER_LEG == 0)
        {
            body->setLinearVelocity(-body->getLinearVelocity());
        }
        world.stepSimulation(STEP, 0, STEP);
    }

    // Declaration order matters: the world keeps pointers to the four members above it, so they
    // must be constructed before it and outlive it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btBoxShape box;
    btSphereShape sphere;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::unique_ptr<btRigidBody> body;
    int steps = 0;
};

// One engine exists at a time, so the engine fixtures take turns; main drops them before
// the engine's process-wide tables go.
struct EngineFixtures
{
    std::unique_ptr<Fixture> track;
    std::unique_ptr<StaticsFixture> statics;
};

EngineFixtures& Fixtures()
{
    static EngineFixtures fixtures;
    return fixtures;
}

// Returns the fixture of type T, building it if needed and destroying the other one first. The
// reset has to precede make_unique, or two engines would overlap. A reference from an earlier call
// dangles once the other type is asked for, so fetch it anew in each benchmark.
template <class T>
T& Use()
{
    EngineFixtures& fixtures = Fixtures();
    if constexpr (std::is_same_v<T, Fixture>)
    {
        fixtures.statics.reset();
        if (!fixtures.track)
        {
            fixtures.track = std::make_unique<Fixture>();
        }
        return *fixtures.track;
    }
    else
    {
        fixtures.track.reset();
        if (!fixtures.statics)
        {
            fixtures.statics = std::make_unique<StaticsFixture>();
        }
        return *fixtures.statics;
    }
}

Fixture& SharedFixture()
{
    return Use<Fixture>();
}

// Holds no engine, so it can live beside either engine fixture and stay until the program exits.
RawStaticsFixture& SharedRawStatics()
{
    static RawStaticsFixture fixture;
    return fixture;
}

// Times the physics step alone, without the rest of an engine frame. The rider's state carries
// over into RawStep, which advances the same world.
void LayerStep(benchmark::State& aState)
{
    SharedFixture();
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : aState)
    {
        world.Step(STEP);
    }
}

// The bare Bullet step plus the one ray a wheel casts for its suspension.
void RawStep(benchmark::State& aState)
{
    // Called for its effect: it makes sure the track's engine is the live one before the world and
    // the leg are looked up.
    SharedFixture();
    btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Bullet().World();
    const Transform& leg = SceneObject::Find("Leg")->GetTransform();
    for (auto _ : aState)
    {
        const Vector3 origin = leg.GetPosition();
        const btVector3 from(origin.x, origin.y, origin.z);
        const btVector3 to(origin.x, origin.y - WHEEL_RAY_LENGTH, origin.z);
        btCollisionWorld::ClosestRayResultCallback wheelRay(from, to);
        world.rayTest(from, to, wheelRay);
        benchmark::DoNotOptimize(wheelRay.m_closestHitFraction);
        world.stepSimulation(STEP, 0, STEP);
    }
}

void LayerRestingStatics(benchmark::State& aState)
{
    StaticsFixture& fixture = Use<StaticsFixture>();
    for (auto _ : aState)
    {
        fixture.Step();
    }
}

void RawRestingStatics(benchmark::State& aState)
{
    RawStaticsFixture& fixture = SharedRawStatics();
    for (auto _ : aState)
    {
        fixture.Step();
    }
}

// One iteration casts all 1,000 probes, so a reported time of 500 us would mean 0.5 us a ray.
// RawProbes uses the same origins and length, which the ratio depends on.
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
        // Gives the count a visible use, so the compiler cannot drop the casts as dead work.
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

void LayerSphereCasts(benchmark::State& aState)
{
    const Fixture& fixture = SharedFixture();
    for (auto _ : aState)
    {
        int hits = 0;
        for (Vector3 origin : fixture.origins)
        {
            RaycastHit hit;
            hits += Physics::SphereCast(origin, CAST_RADIUS, Vector3::Down(), hit, PROBE_LENGTH) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}

void RawSphereCasts(benchmark::State& aState)
{
    const Fixture& fixture = SharedFixture();
    const btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Bullet().World();
    // Built once outside the loop, so the timing covers the sweeps and not the shape's
    // construction.
    const btSphereShape sphere(CAST_RADIUS);
    for (auto _ : aState)
    {
        int hits = 0;
        for (Vector3 origin : fixture.origins)
        {
            const btVector3 from(origin.x, origin.y, origin.z);
            const btVector3 to(origin.x, origin.y - PROBE_LENGTH, origin.z);
            btCollisionWorld::ClosestConvexResultCallback callback(from, to);
            world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}

// Keeps each run's time per iteration so main can print the ratios.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    struct Figure
    {
        double time = 0.0;
        // Where the figure comes from: a median over repetitions or a single run.
        std::string source = "single run";
    };

    // A median replaces whatever single run was stored and changes the source text, which then
    // blocks later single runs from overwriting it. Without repetitions the last single run
    // stands. The base class is still called, since it prints the usual table.
    void ReportRuns(const std::vector<Run>& aRuns) override
    {
        for (const Run& run : aRuns)
        {
            // The run name leaves out the aggregate suffix, so a median lands under the same key
            // as its single runs.
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            {
                figures[name] = {run.GetAdjustedRealTime(), "median of " + std::to_string(run.repetitions)};
            }
            else if (run.run_type == Run::RT_Iteration && figures[name].source == "single run")
            {
                // The lookup in the condition has already inserted a default Figure for a new
                // name, whose source reads "single run", so the first run passes the test.
                figures[name].time = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(aRuns);
    }

    std::map<std::string, Figure> figures;
};

// Prints nothing if either benchmark did not run, for example under a name filter, or if the raw
// time is zero and cannot divide. Both times must be in the same unit: 210 ns over 200 ns gives
// 1.05, which meets a goal of 1.1.
void PrintRatio(const RatioReporter& aReporter, const char* aLayer, const char* aRaw, double aGoal)
{
    const auto layer = aReporter.figures.find(aLayer);
    const auto raw = aReporter.figures.find(aRaw);
    if (layer == aReporter.figures.end() || raw == aReporter.figures.end() || raw->second.time <= 0.0)
    {
        return;
    }
    const double ratio = layer->second.time / raw->second.time;
    // The verdict uses the unrounded ratio, so 1.104 against a goal of 1.1 prints as 1.10 and
    // still reads MISSED. The source shown is the layer's.
    std::printf("%s / %s = %.2f (goal <= %.1f, %s): %s\n", aLayer, aRaw, ratio, aGoal, layer->second.source.c_str(),
                ratio <= aGoal ? "met" : "MISSED");
}

} // namespace

// Benchmarks that share a fixture are registered next to each other, so in this order the track is
// built once and gives way to the statics once.
BENCHMARK(LayerStep);
BENCHMARK(RawStep);
BENCHMARK(LayerProbes);
BENCHMARK(RawProbes);
BENCHMARK(LayerSphereCasts);
BENCHMARK(RawSphereCasts);
BENCHMARK(LayerRestingStatics);
BENCHMARK(RawRestingStatics);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Assigning an empty value destroys whichever engine fixture is left. The ratios below need
    // only the times already copied into the reporter.
    Fixtures() = {};
    // The names must equal the registered run names, or the ratio is silently left out.
    PrintRatio(reporter, "LayerProbes", "RawProbes", 1.1);
    PrintRatio(reporter, "LayerSphereCasts", "RawSphereCasts", 1.1);
    PrintRatio(reporter, "LayerStep", "RawStep", 4.0);
    PrintRatio(reporter, "LayerRestingStatics", "RawRestingStatics", 1.5);
    benchmark::Shutdown();
    // A missed goal shows only in the printed text; the exit code stays 0.
    return 0;
}
