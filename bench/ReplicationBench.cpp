#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqNetworkHashRecorder.h"
#include "framework/TqReplicatedBehaviour.h"
#include "framework/TqWorldInfo.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <vector>

// Live heap bytes, as the allocator hands them out, for the recording's memory figure.
namespace
{
std::atomic<long long> g_liveBytes{0};
} // namespace

void* operator new(std::size_t aSize)
{
    void* memory = std::malloc(aSize == 0 ? 1 : aSize);
    if (!memory)
    {
        throw std::bad_alloc();
    }
    g_liveBytes += static_cast<long long>(malloc_usable_size(memory));
    return memory;
}

// GCC takes the replaced pair for a mismatch, though both ends use malloc and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* aMemory) noexcept
{
    if (aMemory)
    {
        g_liveBytes -= static_cast<long long>(malloc_usable_size(aMemory));
        std::free(aMemory);
    }
}

void operator delete(void* aMemory, std::size_t) noexcept
{
    operator delete(aMemory);
}
#pragma GCC diagnostic pop

namespace
{

using Tq_GameplayFramework::TqNetworkHashRecorder;
using Tq_GameplayFramework::TqReplicatedBehaviour;
using Tq_GameplayFramework::TqWorldInfo;

constexpr double FIXED_STEP_SECONDS = 0.02;
constexpr int STEPS_PER_SECOND = 50;
constexpr int RECORDING_SECONDS = 180;
constexpr int RECORDING_STEPS = RECORDING_SECONDS * STEPS_PER_SECOND;
constexpr int COMPONENT_COUNT = 10;
// Four samples a second.
constexpr int STEPS_PER_SAMPLE = STEPS_PER_SECOND / 4;
// The discrete fields (flags, modes) change about once every two seconds.
constexpr int STEPS_PER_DISCRETE_CHANGE = 2 * STEPS_PER_SECOND;
constexpr double BYTES_PER_MEGABYTE = 1024.0 * 1024.0;

enum class eBenchMode : std::int32_t
{
    A = 0,
    B = 1,
};
ENGINE_ENUM(eBenchMode, "Bench.eBenchMode", A, B)

// The rider's replicated field set: pose, velocities and inputs change every step, the
// flags and modes now and then.
class BenchPawn : public TqReplicatedBehaviour
{
    ENGINE_CLASS(BenchPawn)

public:
    void Move(int aStep)
    {
        const float t = static_cast<float>(aStep) * static_cast<float>(FIXED_STEP_SECONDS);
        position = {t, -t, 2.0f * t};
        rotation = engine::Quaternion::AngleAxis(t * 10.0f, engine::Vector3::Up());
        linearVelocity = {1.0f + t, 0.0f, t};
        angularVelocity = {0.0f, t, 0.0f};
        spinFlipInput = {t, -t};
        brakeInput = speedInput = steeringInput = balanceInput = balancePosition = t;
        if (aStep % STEPS_PER_DISCRETE_CHANGE == 0)
        {
            const bool flag = (aStep / STEPS_PER_DISCRETE_CHANGE) % 2 == 1;
            flipEnabled = preparingToJump = inAirFromJump = inAirFromGrind = reversedStance = switchingStance = flag;
            bailType = pawnMode = grabType = grindTrick = flag ? eBenchMode::B : eBenchMode::A;
        }
    }

    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::Identity();
    engine::Vector3 linearVelocity;
    engine::Vector3 angularVelocity;
    engine::Vector2 spinFlipInput;
    float brakeInput = 0.0f;
    float speedInput = 0.0f;
    float steeringInput = 0.0f;
    float balanceInput = 0.0f;
    float balancePosition = 0.0f;
    bool flipEnabled = false;
    bool preparingToJump = false;
    bool inAirFromJump = false;
    bool inAirFromGrind = false;
    bool reversedStance = false;
    bool switchingStance = false;
    eBenchMode bailType = eBenchMode::A;
    eBenchMode pawnMode = eBenchMode::A;
    eBenchMode grabType = eBenchMode::A;
    eBenchMode grindTrick = eBenchMode::A;
};

const engine::ClassInfo& BenchPawn::StaticClass()
{
    using engine::Visibility;
    static const engine::ClassInfo info =
        engine::ClassBuilder<BenchPawn, TqReplicatedBehaviour>("Bench.BenchPawn")
            .Replicated("position", &BenchPawn::position, Visibility::Public, false)
            .Replicated("rotation", &BenchPawn::rotation, Visibility::Public, false)
            .Replicated("linearVelocity", &BenchPawn::linearVelocity, Visibility::Public, false)
            .Replicated("angularVelocity", &BenchPawn::angularVelocity, Visibility::Public, false)
            .Replicated("spinFlipInput", &BenchPawn::spinFlipInput, Visibility::Public, false)
            .Replicated("brakeInput", &BenchPawn::brakeInput, Visibility::Public, false)
            .Replicated("speedInput", &BenchPawn::speedInput, Visibility::Public, false)
            .Replicated("steeringInput", &BenchPawn::steeringInput, Visibility::Public, false)
            .Replicated("balanceInput", &BenchPawn::balanceInput, Visibility::Public, false)
            .Replicated("balancePosition", &BenchPawn::balancePosition, Visibility::Public, false)
            .Replicated("flipEnabled", &BenchPawn::flipEnabled, Visibility::Public, true)
            .Replicated("preparingToJump", &BenchPawn::preparingToJump, Visibility::Public, true)
            .Replicated("inAirFromJump", &BenchPawn::inAirFromJump, Visibility::Public, true)
            .Replicated("inAirFromGrind", &BenchPawn::inAirFromGrind, Visibility::Public, true)
            .Replicated("reversedStance", &BenchPawn::reversedStance, Visibility::Public, false)
            .Replicated("switchingStance", &BenchPawn::switchingStance, Visibility::Public, false)
            .Replicated("bailType", &BenchPawn::bailType, Visibility::Public, true)
            .Replicated("pawnMode", &BenchPawn::pawnMode, Visibility::Public, true)
            .Replicated("grabType", &BenchPawn::grabType, Visibility::Public, true)
            .Replicated("grindTrick", &BenchPawn::grindTrick, Visibility::Public, true)
            .Build();
    return info;
}

// An engine with the world object and a recorder that keeps every replay message.
struct Recording
{
    Recording()
        : engine(std::make_unique<engine::VirtualClock>(FIXED_STEP_SECONDS))
    {
        TqWorldInfo::Instance()->ReplayDispatcher().ClearReplayRecorder();
        Recorder().SetReplayStartFrame(TqWorldInfo::GlobalFixedFrameCount());
    }

    BenchPawn* AddPawn(const char* aName)
    {
        BenchPawn* pawn = engine::SceneObject::Create(aName)->AddComponent<BenchPawn>();
        pawn->SetNetAuthority(TqReplicatedBehaviour::eNetworkAuthority::Owner);
        return pawn;
    }
    TqNetworkHashRecorder& Recorder() { return *TqWorldInfo::Instance()->ReplayDispatcher().NetworkHashRecorder(); }

    engine::Engine engine;
};

// One frame holds exactly one fixed step, so this is the cost of a fixed step of ten
// owners sampling, sending and recording (engine frame overhead included).
void BM_ReplicationStep10Components(benchmark::State& aState)
{
    Recording recording;
    std::vector<BenchPawn*> pawns;
    for (int i = 0; i < COMPONENT_COUNT; ++i)
    {
        pawns.push_back(recording.AddPawn("Rider"));
    }
    int step = 0;
    for (auto _ : aState)
    {
        ++step;
        for (BenchPawn* pawn : pawns)
        {
            pawn->Move(step);
        }
        recording.engine.RunFrame();
        if (step % RECORDING_STEPS == 0)
        {
            // A run's recording lasts a run; start a new one outside the timing.
            aState.PauseTiming();
            recording.Recorder().SetNetworkHashes({});
            aState.ResumeTiming();
        }
    }
    aState.SetLabel("goal: under 5 us per fixed step");
}
BENCHMARK(BM_ReplicationStep10Components)->Unit(benchmark::kMicrosecond);

// Out of line so an instruction count can be taken of exactly the sampling.
[[gnu::noinline]] void SampleAll(const std::vector<BenchPawn*>& aPawns)
{
    for (BenchPawn* pawn : aPawns)
    {
        pawn->UpdateReplayReplicationData();
        pawn->SendReplayUpdate();
    }
}

// The sampling step alone, as the owners run it four times a second: every replicated
// field of ten components read and compared, the changed ones sent and recorded. The
// fields move between samples outside the timing.
void BM_ReplicationSamplingStep10Components(benchmark::State& aState)
{
    Recording recording;
    std::vector<BenchPawn*> pawns;
    for (int i = 0; i < COMPONENT_COUNT; ++i)
    {
        pawns.push_back(recording.AddPawn("Rider"));
    }
    recording.engine.RunFrame();
    int step = 0;
    for (auto _ : aState)
    {
        step += STEPS_PER_SAMPLE;
        for (BenchPawn* pawn : pawns)
        {
            pawn->Move(step);
        }
        const auto start = std::chrono::steady_clock::now();
        SampleAll(pawns);
        aState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (step % RECORDING_STEPS == 0)
        {
            recording.Recorder().SetNetworkHashes({});
        }
    }
    aState.SetLabel("goal: under 5 us per sampling step");
}
BENCHMARK(BM_ReplicationSamplingStep10Components)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Heap bytes held by the recording of one rider over a three-minute run. Run it alone
// (--benchmark_filter=Memory): message storage kept from the benchmarks before it would
// be taken again and hide the recording's bytes.
void BM_RecordingMemory3Minutes(benchmark::State& aState)
{
    for (auto _ : aState)
    {
        Recording recording;
        BenchPawn* pawn = recording.AddPawn("Rider");
        const long long before = g_liveBytes.load();
        for (int step = 1; step <= RECORDING_STEPS; ++step)
        {
            pawn->Move(step);
            recording.engine.RunFrame();
        }
        const long long bytes = g_liveBytes.load() - before;
        aState.counters["recording_MB"] = static_cast<double>(bytes) / BYTES_PER_MEGABYTE;
        aState.counters["messages"] = static_cast<double>(recording.Recorder().NetworkHashes().size());
    }
    aState.SetLabel("goal: under 1 MB for 3 minutes");
}
BENCHMARK(BM_RecordingMemory3Minutes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
