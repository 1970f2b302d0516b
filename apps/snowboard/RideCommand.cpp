#include "RideCommand.h"

#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "CommandLine.h"
#include "InputReporter.h"
#include "RideReporter.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "platform/TqEtcetera.h"
#include "tools/RideSession.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

constexpr const char* DEFAULT_SCRIPT = "InputScripts/ride_cruise.json";
constexpr float DEFAULT_MINUTES = 1.0f;
// Intro, countdown and the run's end on top of the time limit.
constexpr float EXTRA_SECONDS = 20.0f;

std::filesystem::path ScriptPath(const CommandLine& aLine)
{
    const std::filesystem::path given = aLine.input.empty() ? DEFAULT_SCRIPT : aLine.input;
    if (std::filesystem::exists(given))
    {
        return given;
    }
    return engine::Resources::AssetsRoot() / given;
}

std::vector<std::string> TrackScenes(const std::string& aArgument)
{
    if (aArgument != "all")
    {
        return {aArgument};
    }
    std::vector<std::string> scenes;
    if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
    {
        for (const SnowboardLevelDefinition& level : database->LevelDefinitions)
        {
            scenes.push_back(level.SceneName());
        }
    }
    return scenes;
}

void PrintSummary(const std::string& aScene, const RideReporter::Summary& aSummary, std::ostream& aOut)
{
    char line[512];
    std::snprintf(line, sizeof line,
                  "summary %s: %.0f m ridden, %.0f m down the track%s, top speed %.1f m/s, %.1f s in the air, "
                  "%.1f s grinding, %d jumps, %d landings, %d grinds, %d bails, %d respawns, %d returns to the "
                  "course\n",
                  aScene.c_str(), aSummary.distance, aSummary.furthest, aSummary.reachedFinish ? " (finish)" : "",
                  aSummary.topSpeed, aSummary.airTime, aSummary.grindTime, aSummary.jumps, aSummary.landings,
                  aSummary.grinds, aSummary.bails, aSummary.respawns, aSummary.outOfBounds);
    aOut << line;
}

// The platform answers for the device the script names (a TV stick, a phone model).
void PlayOnScriptDevice()
{
    const engine::DeviceFacts& device = engine::DeviceInfo::Current();
    TqEtcetera::DeviceFacts facts;
    facts.isAndroid = device.isAndroid;
    facts.model = device.model;
    facts.manufacturer = device.manufacturer;
    facts.deviceModel = device.model;
    TqEtcetera::SetFacts(std::move(facts));
}

bool RideOne(const CommandLine& aLine, const std::string& aScene, const std::filesystem::path& aScript,
             engine::Engine& aEngine, std::ostream& aOut)
{
    engine::Input::SetBackend(engine::ScriptedInputBackend::FromFile(aScript));
    PlayOnScriptDevice();
    engine::SceneObject* watcher = engine::SceneObject::Create("RideReporter");
    engine::DontDestroyOnLoad(watcher);
    RideReporter* reporter = watcher->AddComponent<RideReporter>();
    reporter->SetOutput(&aOut);
    watcher->AddComponent<InputReporter>()->Configure(&aOut, aLine.menuEvents);

    const float minutes = aLine.timeLimitSet ? aLine.timeLimitMinutes : DEFAULT_MINUTES;
    aOut << "ride " << aScene << " (" << engine::EnumName(RideSession::ModeOf(aScene)) << "), input "
         << aScript.filename().string() << ", " << minutes << " min\n";
    // A player's profile at its reset values (sound on, the first rider and board).
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->Reset();
    if (!RideSession::Start(aScene, minutes, std::move(profile)))
    {
        return false;
    }
    const int frameLimit = aLine.frames > 0
                               ? aLine.frames
                               : static_cast<int>(std::ceil((minutes * 60.0f + EXTRA_SECONDS) / aLine.frameSeconds));
    for (int frame = 0; frame < frameLimit && !reporter->IsRunOver(); ++frame)
    {
        aEngine.RunFrames(1);
        if (frame == 1)
        {
            // The player skips the intro at once.
            RideSession::SkipIntro();
        }
    }
    PrintSummary(aScene, reporter->GetSummary(), aOut);
    // A tutorial run has no time limit: its ride ends with the frame budget.
    return reporter->Rider() != nullptr;
}

} // namespace

int RunRideCommand(const CommandLine& aLine, const EngineFactory& aMakeEngine, std::ostream& aOut)
{
    if (aLine.argument.empty())
    {
        aOut << "snowboard: ride needs a track scene name or \"all\"\n";
        return 2;
    }
    std::vector<std::string> scenes;
    std::filesystem::path script;
    {
        const std::unique_ptr<engine::Engine> engine = aMakeEngine();
        scenes = TrackScenes(aLine.argument);
        script = ScriptPath(aLine);
    }
    bool allRan = !scenes.empty();
    for (const std::string& scene : scenes)
    {
        const std::unique_ptr<engine::Engine> engine = aMakeEngine();
        allRan = RideOne(aLine, scene, script, *engine, aOut) && allRan;
    }
    return allRan ? 0 : 1;
}
