#include "engine/audio/AudioClipList.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/render/RenderResourceList.h"
#include "engine/math/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataPaths.h"
#include "engine/web/WebClient.h"

#include "CommandLine.h"
#include "DemoComponents.h"
#include "ProfileCommand.h"
#include "RideCommand.h"
#include "RunDemoComponents.h"
#include "TrackCommands.h"
#include "UiCommand.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int DEMO_FRAMES = 300;
// Far more than one session on the test track needs; a stuck run still ends.
constexpr int TESTTRACK_FRAME_LIMIT = 20000;

int FramesOr(const CommandLine& aLine, int aDefault)
{
    return aLine.frames > 0 ? aLine.frames : aDefault;
}

std::unique_ptr<engine::Clock> MakeClock(const CommandLine& aLine)
{
    if (aLine.realtime)
    {
        return std::make_unique<engine::RealClock>();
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
    engine::RenderResourceList::Register();
    return engine;
}

// A whole framework run on the test track: start description, rules object, countdown
// with input locked, time limit, end, the replay from the recording, the exit scene.
int RunTestTrack(const CommandLine& aLine)
{
    const std::unique_ptr<engine::Engine> engine = MakeEngine(aLine);
    using namespace Tq_GameplayFramework;
    TqWorldInfo* world = TqWorldInfo::Instance();
    world->AddPlayer(std::make_shared<TqPlayerInfo>("Player", false, false, false));
    const std::vector<GameParam> overrides{GameParam("timeLimit", static_cast<double>(aLine.timeLimitMinutes))};
    TqGameStartInfo start("DemoRules", "DemoExit", "DemoExit", overrides);
    world->SetPendingGame(start);
    PrintStage("start description: rules \"DemoRules\", exit scene \"DemoExit\", time limit " +
               std::to_string(aLine.timeLimitMinutes) + " min");
    if (!engine::SceneManager::LoadSceneNow("DemoTrack"))
    {
        return 1;
    }
    engine->RunFrames(aLine.frames > 0 ? aLine.frames : TESTTRACK_FRAME_LIMIT);
    const bool finished = engine->IsQuitRequested();
    std::cout << "snowboard: " << (finished ? "session over" : "frame limit reached") << " after "
              << engine::Time::FrameCount() << " frames, " << engine::Time::GameTime() << " s of game time\n";
    return finished ? 0 : 1;
}

int RunDemo(const CommandLine& aLine)
{
    const std::unique_ptr<engine::Engine> engine = MakeEngine(aLine);
    if (!engine::SceneManager::LoadSceneNow("Demo"))
    {
        return 1;
    }
    std::cout << "snowboard: demo scene \"" << engine::SceneManager::GetActiveScene().GetName() << "\", "
              << FramesOr(aLine, DEMO_FRAMES) << " frames\n";
    engine->RunFrames(FramesOr(aLine, DEMO_FRAMES));
    std::cout << "snowboard: ran " << engine::Time::FrameCount() << " frames, " << engine::Time::GameTime()
              << " s of game time\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<CommandLine> line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line)
    {
        std::cerr << "snowboard: " << error << "\n\n" << CommandLine::Usage();
        return 2;
    }
    if (line->help)
    {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (line->version)
    {
        std::cout << "snowboard " << SNOWBOARD_VERSION << '\n';
        return 0;
    }
    engine::Application::SetVersion(SNOWBOARD_VERSION);
    engine::Resources::SetAssetsRoot(line->assets.empty() ? SNOWBOARD_DEFAULT_ASSETS : line->assets);
    // The text tables live with the other assets, wherever the game is started from.
    engine::Localization::Instance().SetTablesFolder(engine::Resources::AssetsRoot() / "Localization");
    engine::Random::InitGlobal(static_cast<int>(line->seed));
    if (!line->data.empty())
    {
        engine::DataPaths::SetDataFolder(line->data);
    }
    if (line->command == "demo")
    {
        return RunDemo(*line);
    }
    if (line->command == "testtrack")
    {
        return RunTestTrack(*line);
    }
    if (line->command == "profile")
    {
        const std::unique_ptr<engine::Engine> engine = MakeEngine(*line);
        return RunProfileCommand(std::cout);
    }
    if (line->command == "track")
    {
        const std::unique_ptr<engine::Engine> engine = MakeEngine(*line);
        return RunTrackCommand(line->argument, std::cout);
    }
    if (line->command == "ride")
    {
        return RunRideCommand(*line, [&] { return MakeEngine(*line); }, std::cout);
    }
    if (line->command == "drop")
    {
        const std::unique_ptr<engine::Engine> engine = MakeEngine(*line);
        return RunDropCommand(*engine, line->argument, std::cout);
    }
    if (line->command == "ui")
    {
        const std::unique_ptr<engine::Engine> engine = MakeEngine(*line);
        return RunUiCommand(*engine, line->argument, std::cout);
    }
    std::cerr << "snowboard: unknown command " << line->command << "\n\n" << CommandLine::Usage();
    return 2;
}
