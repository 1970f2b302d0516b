#include "RideCommand.h"

#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitCamera.h"

#include "CommandLine.h"
#include "CourseReporter.h"
#include "EffectsReporter.h"
#include "HudReporter.h"
#include "InputReporter.h"
#include "MusicReporter.h"
#include "PauseMenuReporter.h"
#include "ResultsScreenReporter.h"
#include "RunReporter.h"
#include "SaveReport.h"
#include "TutorialReporter.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "platform/TqEtcetera.h"
#include "rules/BoardercrossCourseElements.h"
#include "rules/SnowboardAchievementController.h"
#include "tools/CourseAutopilot.h"
#include "tools/RideReporter.h"
#include "tools/RideSession.h"
#include "ui/PopUpController.h"
#include "ui/UILanguage.h"
#include "ui/UISoundController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Each track also has a scene for weak devices under this suffix; `ride all` skips them.
constexpr std::string_view LOW_RESOLUTION_SUFFIX = "_LOWRES";
constexpr const char* DEFAULT_SCRIPT = "InputScripts/ride_cruise.json";
// The intro fly-by when the player waits it out (three 3 s views), its fade, the countdown
// and the run's end on top of the time limit.
constexpr float EXTRA_SECONDS = 35.0f;
// The seven tutorial tasks at their longest: 90 s each and their delays, with the pages.
constexpr double TUTORIAL_SECONDS = 7 * (90.0 + 2.0 + 3.0 + 0.5) + 30.0;
// Frames the run's end may take to store its results (its exit delay).
constexpr int RESULTS_WAIT_FRAMES = 900;

// The seconds every time gate of the loaded track can add to a race's allowance.
double TimeGateSeconds()
{
    double seconds = 0.0;
    for (const BoardercrossTimegateController* gate : engine::FindObjectsOfType<BoardercrossTimegateController>())
    {
        seconds += gate->IsInitialTimeGate ? 0.0 : gate->TimeBonus;
    }
    return seconds;
}

std::filesystem::path ScriptPath(const CommandLine& aLine)
{
    const std::filesystem::path given = aLine.input.empty() ? DEFAULT_SCRIPT : aLine.input;
    if (std::filesystem::exists(given))
    {
        return given;
    }
    return engine::Resources::AssetsRoot() / given;
}

std::vector<std::string> AllTrackScenes()
{
    std::vector<std::string> scenes;
    if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
    {
        for (const SnowboardLevelDefinition& level : database->LevelDefinitions)
        {
            scenes.push_back(level.SceneName());
            scenes.push_back(level.SceneName() + std::string(LOW_RESOLUTION_SUFFIX));
        }
    }
    return scenes;
}

// The scenes to ride, or one line on stderr and nothing when the name is no track's.
std::vector<std::string> TrackScenes(const std::string& aArgument)
{
    std::vector<std::string> scenes = AllTrackScenes();
    if (aArgument == "all")
    {
        std::erase_if(scenes, [](const std::string& aScene) { return aScene.ends_with(LOW_RESOLUTION_SUFFIX); });
        return scenes;
    }
    if (std::find(scenes.begin(), scenes.end(), aArgument) == scenes.end())
    {
        std::cerr << "snowboard: \"" << aArgument << "\" is not a track (see 'snowboard --help' for the tracks)\n";
        return {};
    }
    return {aArgument};
}

// "1 jump", "2 jumps": a count with its noun in the right number.
std::string Count(int aCount, const char* aOne, const char* aMany)
{
    return std::to_string(aCount) + " " + (aCount == 1 ? aOne : aMany);
}

void PrintReport(const std::string& aScene, const RideReporter::Summary& aSummary, std::ostream& aOut)
{
    char finish[32] = "no finish";
    if (aSummary.hasFinish)
    {
        std::snprintf(finish, sizeof finish, "finish %s", aSummary.reachedFinish ? "reached" : "NOT reached");
    }
    char line[640];
    std::snprintf(line, sizeof line,
                  "report %s: %s off the course, %s, %s (%d by mode changes), %s over 3 s, %s (%d with a speed jump "
                  "over 3 m/s), %s over 0.5 s, %s scored (%d with a flip, %d with a special trick), %s started, %d "
                  "engaged, %d held into the landing, %s, %.0f of %.0f m down the track, top speed %.1f m/s, %s, "
                  "%.0f of %d level colliders active on average\n",
                  aScene.c_str(), Count(aSummary.exits, "exit", "exits").c_str(),
                  Count(aSummary.flickerBursts, "flicker burst", "flicker bursts").c_str(),
                  Count(aSummary.respawns, "respawn", "respawns").c_str(), aSummary.modeChangeRespawns,
                  Count(aSummary.stalls, "stall", "stalls").c_str(),
                  Count(aSummary.landings, "landing", "landings").c_str(), aSummary.hardLandings,
                  Count(aSummary.airs, "air", "airs").c_str(), Count(aSummary.tricksScored, "trick", "tricks").c_str(),
                  aSummary.flipTricks, aSummary.specialTricks, Count(aSummary.grabsStarted, "grab", "grabs").c_str(),
                  aSummary.grabsEngaged, aSummary.grabsBailed, Count(aSummary.grinds, "grind", "grinds").c_str(),
                  aSummary.furthest, aSummary.trackLength, aSummary.topSpeed, finish, aSummary.activeColliders,
                  aSummary.levelColliders);
    aOut << line;
}

void PrintSummary(const std::string& aScene, const RideReporter::Summary& aSummary, std::ostream& aOut)
{
    char line[512];
    std::snprintf(
        line, sizeof line,
        "summary %s: %.0f m ridden, %.0f m down the track%s, top speed %.1f m/s, %.1f s in the air, "
        "%.1f s grinding, %s, %s, %s, %s, %s, %s to the course\n",
        aScene.c_str(), aSummary.distance, aSummary.furthest, aSummary.reachedFinish ? " (finish)" : "",
        aSummary.topSpeed, aSummary.airTime, aSummary.grindTime, Count(aSummary.jumps, "jump", "jumps").c_str(),
        Count(aSummary.landings, "landing", "landings").c_str(), Count(aSummary.grinds, "grind", "grinds").c_str(),
        Count(aSummary.bails, "bail", "bails").c_str(), Count(aSummary.respawns, "respawn", "respawns").c_str(),
        Count(aSummary.outOfBounds, "return", "returns").c_str());
    aOut << line;
}

// The framework's preset of that name, in place of the device's own.
void UseQualityPreset(const std::string& aPreset)
{
    using Tq_GameplayFramework::TqQualitySettings;
    if (aPreset == "Low")
    {
        TqQualitySettings::SetPresetAndroidLow();
    }
    else if (aPreset == "Med")
    {
        TqQualitySettings::SetPresetAndroidMed();
    }
    else if (aPreset == "High")
    {
        TqQualitySettings::SetPresetAndroidHigh();
    }
    else
    {
        TqQualitySettings::SetPresetAndroidUltra();
    }
    // The level would otherwise profile the device and load its own preset.
    TqQualitySettings::InitialLoadDone = true;
}

// The platform answers for the device the script names (a TV stick, a phone model); a
// script that names none keeps the device of the command line.
void PlayOnScriptDevice()
{
    const engine::DeviceFacts& device = engine::DeviceInfo::Current();
    if (!device.isAndroid)
    {
        return;
    }
    TqEtcetera::DeviceFacts facts;
    facts.isAndroid = device.isAndroid;
    facts.model = device.model;
    facts.manufacturer = device.manufacturer;
    facts.deviceModel = device.model;
    TqEtcetera::SetFacts(std::move(facts));
}

bool RideOne(const CommandLine& aLine, const std::string& aScene, const std::filesystem::path& aScript,
             engine::Engine& aEngine, std::ostream& aOut, std::string& aResultsLine)
{
    using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;

    std::unique_ptr<CourseAutopilot> pilot = CourseAutopilot::FromFile(aScript);
    const bool piloted = pilot != nullptr;
    // A pilot on the touch controls plays as a phone player does, with no pad connected.
    const bool padPiloted = piloted && !pilot->UsesTouch();
    if (piloted)
    {
        engine::Input::SetBackend(std::move(pilot));
    }
    else
    {
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromFile(aScript));
    }
    PlayOnScriptDevice();
    if (padPiloted)
    {
        // The pilot writes the pad's buttons and stick with no device connected.
        TqInput_Old::Instance()->AddController(std::make_unique<TqControllerJoystick>(true));
    }
    engine::SceneObject* watcher = engine::SceneObject::Create("RideReporter");
    engine::DontDestroyOnLoad(watcher);
    RideReporter* reporter = watcher->AddComponent<RideReporter>();
    reporter->SetOutput(&aOut);
    reporter->SetQuiet(aLine.report);
    reporter->SetSounds(aLine.sounds);
    reporter->SetCameras(aLine.cameras);
    RunReporter* run = watcher->AddComponent<RunReporter>();
    run->SetOutput(&aOut);
    watcher->AddComponent<CourseReporter>()->SetOutput(&aOut);
    watcher->AddComponent<HudReporter>()->SetOutput(&aOut);
    watcher->AddComponent<PauseMenuReporter>()->SetOutput(&aOut);
    // The achievement queue the run's unlocks wait in, as the intro scene would make it.
    watcher->AddComponent<SnowboardAchievementController>();
    watcher->AddComponent<InputReporter>()->Configure(&aOut, aLine.menuEvents);
    EffectsReporter* effects = nullptr;
    if (!aLine.quality.empty())
    {
        UseQualityPreset(aLine.quality);
        effects = watcher->AddComponent<EffectsReporter>();
    }
    else if (!aLine.device.empty())
    {
        // The device's own preset, loaded now as the level would load it.
        Tq_GameplayFramework::TqQualitySettings::LoadQualitySettings(false);
        effects = watcher->AddComponent<EffectsReporter>();
    }
    watcher->AddComponent<MusicReporter>()->SetOutput(&aOut);
    engine::SceneObject* sounds = engine::SceneObject::Create(UISoundController::OBJECT_NAME);
    sounds->AddComponent<UISoundController>();

    const std::optional<double> given =
        aLine.timeLimitSet ? std::optional<double>(aLine.timeLimitMinutes) : std::nullopt;
    // The player's saved profile as the game's start-up takes it, else a new one; the
    // results screen applies the run to it and saves it.
    std::unique_ptr<SnowboardPlayerProfile> profile = SnowboardGlobalInit::LoadProfile();
    // The profile's language, unless the command line chose one for the session.
    if (!aLine.language && profile->profileLanguage != engine::LanguageCode::N)
    {
        Pk::UI::UILanguage::SetLanguage(profile->profileLanguage);
    }
    if (!RideSession::StartRun(aScene, given, std::move(profile)))
    {
        return false;
    }
    const double minutes = RideSession::RunMinutes(given);
    TutorialReporter* tutorial = nullptr;
    if (RideSession::ModeOf(aScene) == eSnowboardGameMode::Tutorial)
    {
        tutorial = watcher->AddComponent<TutorialReporter>();
        tutorial->SetOutput(&aOut);
        // The tutorial talks through the popup screen the intro scene would have made.
        engine::SceneObject* camera = engine::SceneObject::Create("UICamera");
        engine::DontDestroyOnLoad(camera);
        camera->AddComponent<engine::KitCamera>();
        engine::SceneObject* popup = engine::SceneObject::Create("PopUpController");
        engine::DontDestroyOnLoad(popup);
        popup->AddComponent<PopUpController>();
    }
    aOut << "ride " << aScene << " (" << engine::EnumName(RideSession::ModeOf(aScene)) << "), input "
         << aScript.filename().string() << ", " << minutes << " min\n"
         << MusicReporter::LanguageLine() << '\n';
    if (effects != nullptr)
    {
        aOut << EffectsReporter::QualityLine(aLine.quality.empty() ? "for " + aLine.device : aLine.quality) << "\n";
    }
    const double seconds = tutorial ? TUTORIAL_SECONDS : minutes * 60.0 + EXTRA_SECONDS;
    int frameLimit = aLine.frames > 0 ? aLine.frames : static_cast<int>(std::ceil(seconds / aLine.frameSeconds));
    // The tutorial goes on past the finish line: each task respawns the rider at its start.
    auto over = [&] { return tutorial ? tutorial->IsFinished() : reporter->IsRunOver(); };
    for (int frame = 0; frame < frameLimit && !over() && !aEngine.IsQuitRequested(); ++frame)
    {
        aEngine.RunFrames(1);
        if (frame == 1 && aLine.frames <= 0)
        {
            frameLimit += static_cast<int>(std::ceil(TimeGateSeconds() / aLine.frameSeconds));
        }
    }
    const bool interrupted = engine::Engine::InterruptSignal() != 0;
    if (interrupted && !aEngine.IsQuitting())
    {
        // The quit's frame, for a signal that came after the last one.
        aEngine.RunFrame();
    }
    PrintSummary(aScene, reporter->GetSummary(), aOut);
    if (effects != nullptr)
    {
        effects->Print(aScene, aOut);
    }
    if (aLine.report)
    {
        PrintReport(aScene, reporter->GetSummary(), aOut);
    }
    aResultsLine = tutorial ? tutorial->ResultsLine(aScene) : run->ResultsLine(aScene);
    if (interrupted)
    {
        // The quit has saved; a run left before its results screen is not applied.
        return false;
    }
    // A tutorial run has no time limit: its ride ends with the frame budget, or with its
    // last task, after which the game heads back to the menus and takes the rider along.
    if (tutorial)
    {
        return tutorial->IsFinished() || reporter->Rider() != nullptr;
    }
    if (reporter->Rider() == nullptr)
    {
        return false;
    }
    if (!reporter->IsRunOver())
    {
        return true;
    }
    // The exit delay (and the last trick of the run-out), then the rules object stores the
    // results and the run's reporter prints them; the player skips the replay.
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    for (int frame = 0; frame < RESULTS_WAIT_FRAMES && !world->PreviousGameResults(); ++frame)
    {
        aEngine.RunFrames(1);
    }
    aResultsLine = run->ResultsLine(aScene);
    return ShowResultsScreen(aEngine, aOut);
}

} // namespace

int RunRideCommand(const CommandLine& aLine, const EngineFactory& aMakeEngine, std::ostream& aOut)
{
    const SaveReport saves;
    std::vector<std::string> scenes;
    {
        const std::unique_ptr<engine::Engine> engine = aMakeEngine();
        scenes = TrackScenes(aLine.argument);
    }
    const std::filesystem::path script = ScriptPath(aLine);
    if (const std::string problem = CourseAutopilot::FileProblem(script); !problem.empty())
    {
        std::cerr << "snowboard: " << problem << '\n';
        return CommandLine::USAGE_ERROR;
    }
    if (scenes.empty())
    {
        return CommandLine::USAGE_ERROR;
    }
    bool allRan = true;
    std::vector<std::string> results;
    for (const std::string& scene : scenes)
    {
        if (engine::Engine::InterruptSignal() != 0)
        {
            break;
        }
        const std::unique_ptr<engine::Engine> engine = aMakeEngine();
        std::string line;
        allRan = RideOne(aLine, scene, script, *engine, aOut, line) && allRan;
        results.push_back(line);
    }
    if (scenes.size() > 1)
    {
        for (const std::string& line : results)
        {
            aOut << line << "\n";
        }
    }
    return saves.Finish(allRan ? CommandLine::SUCCESS : CommandLine::RUN_FAILED, aOut);
}
