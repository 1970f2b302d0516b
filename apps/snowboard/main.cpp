#include "engine/audio/AudioClipList.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Random.h"
#include "engine/render/RenderResourceList.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataPaths.h"
#include "engine/web/WebClient.h"

#include "AssetsLocation.h"
#include "CommandLine.h"
#include "DemoComponents.h"
#include "LeaderboardCommand.h"
#include "PlatformCommand.h"
#include "PlayCommand.h"
#include "ProfileCommand.h"
#include "RideCommand.h"
#include "RunDemoComponents.h"
#include "TrackCommands.h"
#include "UiCommand.h"
#include "content/SnowboardGlobalInit.h"
#include "framework/TqGame.h"
#include "framework/TqGameDatabase.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "ui/UILanguage.h"
#include "ui/UISoundController.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int DEMO_FRAMES = 300;
// Far more than one session on the test track needs; a stuck run still ends.
constexpr int TESTTRACK_FRAME_LIMIT = 20000;
constexpr const char* DEMO_RULES = "Demo/DemoRules";

int FramesOr(const CommandLine& aLine, int aDefault)
{
    return aLine.frames > 0 ? aLine.frames : aDefault;
}

std::unique_ptr<engine::Clock> MakeClock(const CommandLine& aLine)
{
    if (aLine.realtime)
    {
        return std::make_unique<engine::RealClock>(aLine.frameSeconds);
    }
    return std::make_unique<engine::VirtualClock>(aLine.frameSeconds);
}

std::unique_ptr<engine::Engine> MakeEngine(const CommandLine& aLine)
{
    auto engine = std::make_unique<engine::Engine>(MakeClock(aLine));
    engine->AddPhaseHook(engine::FramePhase::EarlyFrame, [] { engine::WebClient::Instance().Poll(); });
    engine::SceneManager::LoadBuildList();
    // Headless clips, meshes and textures; each new engine starts with an empty cache.
    engine::AudioClipList::Register();
    UISoundController::RegisterClips();
    engine::RenderResourceList::Register();
    return engine;
}

engine::ConsoleLevel ConsoleLevelOf(Verbosity aVerbosity)
{
    switch (aVerbosity)
    {
        case Verbosity::Quiet:
            return engine::ConsoleLevel::Errors;
        case Verbosity::Verbose:
            return engine::ConsoleLevel::Everything;
        case Verbosity::Normal:
            break;
    }
    return engine::ConsoleLevel::Warnings;
}

// A data folder the user named must be a folder, or one that can be made; an empty
// text when it is. Whether it can be written is the stores' to report.
std::string DataFolderProblem(const std::filesystem::path& aFolder)
{
    std::error_code error;
    std::filesystem::create_directories(aFolder, error);
    if (error || !std::filesystem::is_directory(aFolder, error))
    {
        return error ? error.message() : "not a folder";
    }
    return {};
}

// A whole framework run on the test track: start description, rules object, countdown
// with input locked, time limit, end, the replay from the recording, the exit scene.
// The demo rules need the demo classes of this program, so they join the game
// database here instead of being listed in the shared asset.
bool AddDemoRules()
{
    using namespace Tq_GameplayFramework;
    engine::SceneObject* rules = engine::Resources::LoadTemplate(DEMO_RULES);
    TqGameDatabase* database = TqGameDatabase::Instance();
    if (!rules || !rules->GetComponent<TqGame>() || !database)
    {
        std::cerr << "snowboard: the test track's rules \"" << DEMO_RULES << "\" did not load\n";
        return false;
    }
    database->GameModeTemplates.emplace_back(rules->GetComponent<TqGame>());
    return true;
}

int RunTestTrack(const CommandLine& aLine)
{
    const std::unique_ptr<engine::Engine> engine = MakeEngine(aLine);
    if (!AddDemoRules())
    {
        return CommandLine::RUN_FAILED;
    }
    using namespace Tq_GameplayFramework;
    TqWorldInfo* world = TqWorldInfo::Instance();
    world->AddPlayer(std::make_shared<TqPlayerInfo>("Player", false, false, false));
    const std::vector<GameParam> overrides{GameParam("timeLimit", static_cast<double>(aLine.timeLimitMinutes))};
    TqGameStartInfo start("DemoRules", "DemoExit", "DemoExit", overrides);
    world->SetPendingGame(start);
    char stage[160];
    std::snprintf(stage, sizeof stage,
                  "start description: rules \"DemoRules\", exit scene \"DemoExit\", time limit %g min",
                  static_cast<double>(aLine.timeLimitMinutes));
    PrintStage(stage);
    if (!engine::SceneManager::LoadSceneNow("DemoTrack"))
    {
        return CommandLine::RUN_FAILED;
    }
    engine->RunFrames(FramesOr(aLine, TESTTRACK_FRAME_LIMIT));
    const bool finished = engine->IsQuitRequested();
    std::printf("snowboard: %s after %lld frames, %.2f s of game time\n",
                finished ? "session over" : "frame limit reached", static_cast<long long>(engine::Time::FrameCount()),
                static_cast<double>(engine::Time::GameTime()));
    // A frame limit the user asked for is a successful end; the built-in one means a stuck run.
    return finished || aLine.frames > 0 ? CommandLine::SUCCESS : CommandLine::RUN_FAILED;
}

int RunDemo(const CommandLine& aLine)
{
    const std::unique_ptr<engine::Engine> engine = MakeEngine(aLine);
    if (!engine::SceneManager::LoadSceneNow("Demo"))
    {
        return CommandLine::RUN_FAILED;
    }
    std::cout << "snowboard: demo scene \"" << engine::SceneManager::GetActiveScene().GetName() << "\", "
              << FramesOr(aLine, DEMO_FRAMES) << " frames\n";
    engine->RunFrames(FramesOr(aLine, DEMO_FRAMES));
    std::printf("snowboard: ran %lld frames, %.2f s of game time\n", static_cast<long long>(engine::Time::FrameCount()),
                static_cast<double>(engine::Time::GameTime()));
    return CommandLine::SUCCESS;
}

int RunCommand(const CommandLine& aLine)
{
    if (aLine.command == "demo")
    {
        return RunDemo(aLine);
    }
    if (aLine.command == "testtrack")
    {
        return RunTestTrack(aLine);
    }
    if (aLine.command == "play")
    {
        return RunPlayCommand(
            aLine, [&] { return MakeEngine(aLine); }, std::cout);
    }
    if (aLine.command == "ride")
    {
        return RunRideCommand(
            aLine, [&] { return MakeEngine(aLine); }, std::cout);
    }
    const std::unique_ptr<engine::Engine> engine = MakeEngine(aLine);
    if (aLine.command == "profile")
    {
        return RunProfileCommand(std::cout);
    }
    if (aLine.command == "leaderboard")
    {
        return RunLeaderboardCommand(aLine, *engine, std::cout);
    }
    if (aLine.command == "track")
    {
        return RunTrackCommand(aLine.argument, std::cout);
    }
    if (aLine.command == "platform")
    {
        return RunPlatformCommand(*engine, aLine.purchase, aLine.outcome, aLine.watchVideo, std::cout);
    }
    if (aLine.command == "ui")
    {
        return RunUiCommand(*engine, aLine.argument, aLine.language, std::cout);
    }
    if (aLine.command == "tracks")
    {
        return RunTracksCommand(std::cout);
    }
    return RunDropCommand(*engine, aLine.argument, std::cout);
}

extern "C" void OnStopSignal(int aSignal)
{
    engine::Engine::Interrupt(aSignal);
}

// A run ends at its next frame on Ctrl-C or a polite kill, saving as a quit does. The
// handler is reset once it has run, so a second signal ends a run that does not stop.
void StopRunsOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
    {
        sigaction(signal, &action, nullptr);
    }
}

// Where the game reads and stores; false with one line on stderr when it cannot.
bool SetUpFolders(const CommandLine& aLine)
{
    if (const std::string problem = AssetsLocation::Problem(aLine.assets); !problem.empty())
    {
        std::cerr << "snowboard: " << problem << " (see 'snowboard --help')\n";
        return false;
    }
    engine::Resources::SetAssetsRoot(AssetsLocation::Find(aLine.assets));
    // The text tables live with the other assets, wherever the game is started from.
    engine::Localization::Instance().SetTablesFolder(engine::Resources::AssetsRoot() / "Localization");
    if (aLine.data.empty())
    {
        return true;
    }
    if (const std::string problem = DataFolderProblem(aLine.data); !problem.empty())
    {
        std::cerr << "snowboard: cannot use the data folder " << aLine.data << ": " << problem << '\n';
        return false;
    }
    engine::DataPaths::SetDataFolder(aLine.data);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Line by line, so that output sent to a file is whole up to a kill.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    CommandLine::Exit exit;
    const std::optional<CommandLine> line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), exit);
    if (!line)
    {
        (exit.code == CommandLine::SUCCESS ? std::cout : std::cerr) << exit.text;
        return exit.code;
    }
    engine::Log::SetConsoleLevel(ConsoleLevelOf(line->verbosity));
    engine::Application::SetVersion(SNOWBOARD_VERSION);
    if (!SetUpFolders(*line))
    {
        return CommandLine::USAGE_ERROR;
    }
    engine::Random::InitGlobal(static_cast<int>(line->seed));
    if (!line->device.empty())
    {
        // The device stays for the whole process; its profile is an asset, read with an engine.
        const std::unique_ptr<engine::Engine> engine = MakeEngine(*line);
        if (!UseDeviceProfile(line->device))
        {
            return CommandLine::USAGE_ERROR;
        }
    }
    if (line->language)
    {
        // For this process only: the start-up shows it over the profile's stored language,
        // and a profile made now starts in it, as on a device set to that language.
        engine::Localization::Instance().SetSystemLanguage(*line->language);
        SnowboardGlobalInit::SetSessionLanguage(line->language);
        Pk::UI::UILanguage::SetLanguage(*line->language);
    }
    ShiftPlatformClock(line->clockShiftHours);
    if (line->offline)
    {
        TakeNetworkAway();
    }
    if (line->command == "play" || line->command == "ride")
    {
        StopRunsOnSignals();
    }
    return RunCommand(*line);
}
