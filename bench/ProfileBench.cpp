#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace
{

// Progress a player has after many runs: a record for every track and rider, and the
// objectives of half the tracks done.
constexpr int OBJECTIVES_PER_TRACK = 5;
constexpr double KILOBYTES_PER_MEGABYTE = 1024.0;
constexpr double MICROSECONDS_PER_SECOND = 1e6;
constexpr double MILLISECONDS_PER_SECOND = 1e3;

class QuietLog final : public engine::LogSink
{
public:
    QuietLog()
        : m_previous(engine::Log::SetSink(this))
    {
    }
    ~QuietLog() override { engine::Log::SetSink(m_previous); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    void Write(engine::LogType, const std::string&) override {}

private:
    engine::LogSink* m_previous;
};

SnowboardPlayerProfile* MainProfile()
{
    const Tq_GameplayFramework::TqPlayerInfo* player = Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer();
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

void OpenStores(const std::filesystem::path& aFolder)
{
    engine::EncryptedStore::Open(aFolder);
    engine::StoredSettings::Open(aFolder);
}

void CloseStores()
{
    engine::EncryptedStore::Close();
    engine::StoredSettings::Close();
}

void FillWithProgress(SnowboardPlayerProfile& aProfile)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    bool done = false;
    for (const SnowboardLevelDefinition& level : database->LevelDefinitions)
    {
        aProfile.SetHighScoreForLevel(level.ID(), level.Order() + 1);
        for (int objective = 0; done && objective < OBJECTIVES_PER_TRACK; ++objective)
        {
            aProfile.SetObjectiveUnlocked(level.ID() + "_" + std::to_string(objective));
        }
        done = !done;
    }
    aProfile.UnlockAllCharacters();
    aProfile.UnlockAllBoards();
}

// A first start that leaves a saved profile with progress, as a later start finds it.
void SaveExistingProfile(const std::filesystem::path& aFolder)
{
    engine::Engine engine;
    OpenStores(aFolder);
    SnowboardGlobalInit::ResetProcessState();
    SnowboardGlobalInit::InitGlobal();
    FillWithProgress(*MainProfile());
    MainProfile()->Save(TqSystemInfo::deviceUniqueIdentifier());
    engine::StoredSettings::Save();
    CloseStores();
}

void Setup()
{
    engine::Resources::SetAssetsRoot(SNOWBOARD_BENCH_ASSETS);
    engine::Localization::Instance().SetTablesFolder(std::filesystem::path(SNOWBOARD_BENCH_ASSETS) / "Localization");
}

// A later start of the game: the stores opened cold, the content database loaded, the
// saved profile read and the main player made. Goal: under 20 ms.
void GlobalInitialisationWithAnExistingProfile(benchmark::State& aState)
{
    const QuietLog quiet;
    const test::TempDir folder;
    Setup();
    SaveExistingProfile(folder.Path());
    for (auto _ : aState)
    {
        aState.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        SnowboardGlobalInit::ResetProcessState();
        aState.ResumeTiming();

        OpenStores(folder.Path());
        benchmark::DoNotOptimize(SnowboardGlobalInit::InitGlobal());

        aState.PauseTiming();
        if (MainProfile() == nullptr || MainProfile()->levelProgresses.empty())
        {
            aState.SkipWithError("the saved profile was not loaded");
        }
        CloseStores();
        engine.reset();
        aState.ResumeTiming();
    }
    SnowboardGlobalInit::ResetProcessState();
    aState.SetLabel("goal: under 20 ms");
}

// One save of that profile: its document written, enciphered and committed to disk.
// Goal: under 5 ms.
void ProfileSave(benchmark::State& aState)
{
    const QuietLog quiet;
    const test::TempDir folder;
    Setup();
    SaveExistingProfile(folder.Path());
    engine::Engine engine;
    OpenStores(folder.Path());
    SnowboardGlobalInit::ResetProcessState();
    SnowboardGlobalInit::InitGlobal();
    SnowboardPlayerProfile* profile = MainProfile();
    const std::string key = TqSystemInfo::deviceUniqueIdentifier();
    for (auto _ : aState)
    {
        profile->AddCareerPoints(1);
        profile->Save(key);
    }
    CloseStores();
    SnowboardGlobalInit::ResetProcessState();
    aState.SetLabel("goal: under 5 ms");
}

struct ChildRun
{
    double seconds = 0.0;
    // User and system time of the child: what the start costs, whatever else runs.
    double cpuSeconds = 0.0;
    double peakMegabytes = 0.0;
    bool succeeded = false;
};

// One run of the game's profile command as its own process, its output discarded: the
// wall time from the spawn to its exit and its peak resident memory.
ChildRun RunProfileCommand(const std::filesystem::path& aDataFolder)
{
    const std::string program = SNOWBOARD_BENCH_GAME;
    const std::string data = aDataFolder.string();
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("profile"),
                               const_cast<char*>("--data"), const_cast<char*>(data.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0)
    {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child)
        {
            run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / KILOBYTES_PER_MEGABYTE;
            run.cpuSeconds =
                static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / MICROSECONDS_PER_SECOND;
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// `snowboard profile` from process start to the saved profile loaded and printed.
// Goals: under 30 ms wall and 25 MB peak memory.
void ProfileCommandFromProcessStart(benchmark::State& aState)
{
    const test::TempDir folder;
    if (!RunProfileCommand(folder.Path()).succeeded)
    {
        aState.SkipWithError("the profile command failed");
        return;
    }
    double peak = 0.0;
    double cpu = 0.0;
    for (auto _ : aState)
    {
        const ChildRun run = RunProfileCommand(folder.Path());
        aState.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
        cpu += run.cpuSeconds;
    }
    aState.counters["peak_MB"] = peak;
    aState.counters["cpu_ms"] = cpu * MILLISECONDS_PER_SECOND / static_cast<double>(aState.iterations());
    aState.SetLabel("goal: under 30 ms and 25 MB");
}

// The same command as a first start: each run in an empty folder, so the store file is
// created. Goal: at most 40 ms wall.
void FirstStartInAnEmptyFolder(benchmark::State& aState)
{
    double cpu = 0.0;
    for (auto _ : aState)
    {
        const test::TempDir folder;
        const ChildRun run = RunProfileCommand(folder.Path() / "data");
        if (!run.succeeded)
        {
            aState.SkipWithError("the profile command failed");
            return;
        }
        aState.SetIterationTime(run.seconds);
        cpu += run.cpuSeconds;
    }
    aState.counters["cpu_ms"] = cpu * MILLISECONDS_PER_SECOND / static_cast<double>(aState.iterations());
    aState.SetLabel("goal: at most 40 ms");
}

BENCHMARK(ProfileCommandFromProcessStart)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(FirstStartInAnEmptyFolder)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(GlobalInitialisationWithAnExistingProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int aArgc, char** aArgv)
{
    benchmark::Initialize(&aArgc, aArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout << "Goals: the profile command from process start under 30 ms and 25 MB peak "
                 "(ProfileCommandFromProcessStart, Time column and peak_MB), global initialisation with an existing "
                 "profile under 20 ms "
                 "(GlobalInitialisationWithAnExistingProfile), profile save under 5 ms (ProfileSave), Time column\n";
    return 0;
}
