#include "engine/core/Log.h"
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

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::unique_ptr<engine::Clock> MakeClock(const CommandLine& aLine)
{
    if (aLine.realtime)
    {
        return std::make_unique<engine::RealClock>();
    }
    return std::make_unique<engine::VirtualClock>(aLine.frameSeconds);
}

int RunDemo(const CommandLine& aLine)
{
    engine::Engine engine(MakeClock(aLine));
    engine.AddPhaseHook(engine::FramePhase::EarlyFrame, [] { engine::WebClient::Instance().Poll(); });
    engine::SceneManager::LoadBuildList();
    if (!engine::SceneManager::LoadSceneNow("Demo"))
    {
        return 1;
    }
    std::cout << "snowboard: demo scene \"" << engine::SceneManager::GetActiveScene().GetName() << "\", "
              << aLine.frames << " frames\n";
    engine.RunFrames(aLine.frames);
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
    engine::Random::InitGlobal(static_cast<int>(line->seed));
    if (!line->data.empty())
    {
        engine::DataPaths::SetDataFolder(line->data);
    }
    if (line->command == "demo")
    {
        return RunDemo(*line);
    }
    std::cerr << "snowboard: unknown command " << line->command << "\n\n" << CommandLine::Usage();
    return 2;
}
