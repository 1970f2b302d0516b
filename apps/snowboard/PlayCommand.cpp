/*
 * Checks the plan, its input scripts and the user's choices, then lets a PlayerPlanRunner play the
 * session and turns the result into an exit code. The runner calls back through two hooks into one
 * Session object, which supplies the input of a ride and attaches the reporters that print it.
 * Handlers for loaded scenes and log lines add the start-up and profile lines to the same stream.
 * The hooks and the scene handler refer to locals of the command, so the runner ends and the
 * handlers are removed before it returns.
 */
#include "PlayCommand.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "CommandLine.h"
#include "CourseReporter.h"
#include "PauseMenuReporter.h"
#include "ResultsScreenReporter.h"
#include "RunReporter.h"
#include "SaveReport.h"
#include "ShopReporter.h"
#include "VideoAdReporter.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerJoystick.h"
#include "input/TqInput_Old.h"
#include "menus/PlayerPlan.h"
#include "tools/CourseAutopilot.h"
#include "ui/Utils.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

namespace
{

using Tq_GameplayFramework::TqWorldInfo;

// Goes through Resolve like a plan the user names, so a file of this relative path in the working
// folder is taken before the asset.
constexpr const char* DEFAULT_PLAN = "PlayerPlans/session.json";
// RideStarted creates the watcher under this name and also finds the old one by it, so no other
// scene object may bear it: whatever Find returns is destroyed.
constexpr const char* WATCHER = "PlayWatcher";
constexpr const char* PROFILE_LINE_PREFIX = "SnowboardGlobalInit: the saved profile";

// Null when there is no world, no main player, or a saved profile of another type, which the
// dynamic_cast turns into null. Callers test the result before use.
SnowboardPlayerProfile* MainProfile()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// A file the user names, else the asset of that path.
std::filesystem::path Resolve(const std::string& aPath)
{
    // A relative name is tried against the working folder first, then joined to the assets root
    // without a check that the asset exists. A missing absolute path comes back unchanged, because
    // joining an absolute path replaces the root.
    if (std::filesystem::exists(aPath))
    {
        return aPath;
    }
    return engine::Resources::AssetsRoot() / aPath;
}

// In the culture of the session's language, as the menus show numbers.
std::string Number(std::int64_t aValue)
{
    return Utils::FormatN0(aValue);
}

// What the session keeps between the plan's steps: the run's watchers and the profile
// figures of its summary.
class Session
{
public:
    explicit Session(std::ostream& aOut)
        : m_out(aOut)
    {
    }

    // Remembers the script's file name for the line RideStarted prints, then picks the input. The
    // file is offered to CourseAutopilot first; when that gives null, it is read as a plain input
    // script.
    std::unique_ptr<engine::InputBackend> RideInput(const std::string& aScript)
    {
        const std::filesystem::path path = Resolve(aScript);
        m_script = path.filename().string();
        if (std::unique_ptr<CourseAutopilot> pilot = CourseAutopilot::FromFile(path))
        {
            // The pilot writes the pad's buttons and stick; with no pad plugged in, one that is
            // always there reads them. Beside a plugged-in pad it would read every press twice.
            if (engine::Input::JoystickNameList().value_or(std::vector<std::string>()).empty())
            {
                Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(
                    std::make_unique<Tq_SnowboardGame::LegacyInput::TqControllerJoystick>(true));
            }
            return pilot;
        }
        return engine::ScriptedInputBackend::FromFile(path);
    }

    // Gives the new ride a fresh watcher. The old one is destroyed at once, so two watchers never
    // report the same ride. DontDestroyOnLoad keeps the new one through scene changes, which the
    // results reporter needs because its screen is a scene of its own.
    void RideStarted()
    {
        if (engine::SceneObject* old = engine::SceneObject::Find(WATCHER))
        {
            engine::DestroyImmediate(old);
        }
        engine::SceneObject* watcher = engine::SceneObject::Create(WATCHER);
        engine::DontDestroyOnLoad(watcher);
        m_run = watcher->AddComponent<RunReporter>();
        // m_out is a reference, so its address is that of the caller's stream; the reporters do
        // not point into the Session.
        m_run->SetOutput(&m_out);
        watcher->AddComponent<CourseReporter>()->SetOutput(&m_out);
        watcher->AddComponent<ResultsScreenWatcher>()->SetOutput(&m_out);
        watcher->AddComponent<PauseMenuReporter>()->SetOutput(&m_out);
        m_out << "ride " << engine::SceneManager::GetActiveScene().GetName() << " under " << m_script << '\n';
    }

    // Called for every load of the main menu but acts on the first alone, so a return from a ride
    // does not overwrite the starting experience or print a second start-up line.
    void MenuReached()
    {
        if (m_menuReached)
        {
            return;
        }
        m_menuReached = true;
        // In seconds, as the summary gives the session's wall time.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        char line[160];
        std::snprintf(line, sizeof line, "start-up: main menu after %.1f s of game time (%.3f s of wall time)\n",
                      static_cast<double>(engine::Time::UnscaledTime()), wall);
        m_out << line;
        if (const SnowboardPlayerProfile* profile = MainProfile())
        {
            m_startExp = profile->profileEXP;
            m_out << "profile: " << (profile->GetPlayerName().empty() ? "(no name)" : profile->GetPlayerName()) << ", "
                  << Number(profile->profileEXP) << " experience\n";
        }
    }

    // aStop: what stopped the plan, empty when it played to its end.
    void Summary(const char* aOutcome, int aRuns, const std::string& aStop)
    {
        const SnowboardPlayerProfile* profile = MainProfile();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        const double game = engine::Time::UnscaledTime();
        char speed[96];
        // For example, 600 s of game time in 4 s of wall time prints "150x real time". The test
        // for a positive wall time keeps the division from a zero divisor.
        std::snprintf(speed, sizeof speed, "%.0f s of game time in %.2f s (%.0fx real time)", game, wall,
                      wall > 0.0 ? game / wall : 0.0);
        m_out << "summary: session " << aOutcome << (aStop.empty() ? "" : " (" + aStop + ")") << ", " << aRuns
              << (aRuns == 1 ? " run" : " runs");
        if (profile != nullptr)
        {
            // With 1200 experience at the first menu and 1450 now, the gain is 250 and prints as
            // "+250". A negative gain gets no plus, since the number carries its own sign.
            const std::int64_t gained = profile->profileEXP - m_startExp;
            m_out << ", " << profile->GetPlayerName() << " has " << Number(profile->profileEXP) << " experience ("
                  << (gained < 0 ? "" : "+") << Number(gained) << "), " << Number(profile->GetCareerPoints())
                  << " career points";
        }
        m_out << ", " << speed << '\n';
    }

private:
    std::ostream& m_out;
    engine::Ref<RunReporter> m_run;
    std::string m_script;
    std::int64_t m_startExp = 0;
    bool m_menuReached = false;
    // Starts when the Session is built, after the engine was made, so making the engine is not
    // part of the wall time. A steady clock is unaffected by changes to the system time.
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Every input script the plan rides under plays whole, or one line names the first fault.
bool ScriptsPlayable(const PlayerPlan& aPlan, const std::string& aPlanPath)
{
    for (const std::string& script : aPlan.Scripts())
    {
        // Resolved the same way as in RideInput, so the file checked here is the one the ride
        // opens.
        if (const std::string problem = CourseAutopilot::FileProblem(Resolve(script)); !problem.empty())
        {
            std::cerr << "snowboard play: " << problem << " (an input script of " << aPlanPath << ")\n";
            return false;
        }
    }
    return true;
}

// An empty name means that no rider was chosen and passes. A named rider passes only if the
// content database exists and defines it.
bool KnownRider(const std::string& aRider)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return aRider.empty() || (database != nullptr && database->GetCharacterDefinition(aRider) != nullptr);
}

} // namespace

int RunPlayCommand(const CommandLine& aLine, const EngineFactory& aMakeEngine, std::ostream& aOut)
{
    const SaveReport saves;
    std::string error;
    const std::string planPath = aLine.plan.empty() ? DEFAULT_PLAN : aLine.plan;
    const std::optional<PlayerPlan> plan = PlayerPlan::Load(Resolve(planPath).string(), error);
    if (!plan)
    {
        std::cerr << "snowboard play: " << error << '\n';
        return CommandLine::USAGE_ERROR;
    }
    // The plan and its scripts are checked before the engine is made, so a bad file ends the
    // command without a start-up.
    if (!ScriptsPlayable(*plan, planPath))
    {
        return CommandLine::USAGE_ERROR;
    }
    const std::unique_ptr<engine::Engine> engine = aMakeEngine();
    // Has to follow the making of the engine, because the answer comes from the content database.
    if (!KnownRider(aLine.rider))
    {
        std::cerr << "snowboard play: no rider \"" << aLine.rider << "\" in the content\n";
        return CommandLine::USAGE_ERROR;
    }
    if (!aLine.track.empty() && !PlayerPlanRunner::IsTrack(aLine.track))
    {
        std::cerr << "snowboard play: \"" << aLine.track
                  << "\" is not a track (see 'snowboard --help' for the tracks)\n";
        return CommandLine::USAGE_ERROR;
    }
    const std::string firstScene = aLine.scene.empty() ? std::string(SnowboardConst::INTRO_SCENE) : aLine.scene;
    // A negative index means the build has no such scene. This is the last usage check; none of
    // the early returns above leaves an event handler behind.
    if (engine::SceneManager::BuildIndexOf(firstScene) < 0)
    {
        std::cerr << "snowboard play: \"" << firstScene << "\" is not a scene of the build\n";
        return CommandLine::USAGE_ERROR;
    }
    Session session(aOut);
    // A damaged profile is kept aside by the start-up; the player hears it once.
    const engine::EventToken profileLine =
        engine::Log::MessageReceived().Add([&aOut](const std::string& aText, const std::string&, engine::LogType) {
            if (aText.starts_with(PROFILE_LINE_PREFIX))
            {
                // Cuts only the "SnowboardGlobalInit: " part, so "SnowboardGlobalInit: the saved
                // profile X" prints as "profile: the saved profile X". PROFILE_LINE_PREFIX must
                // keep that beginning.
                aOut << "profile: " << aText.substr(std::string_view("SnowboardGlobalInit: ").size()) << '\n';
            }
        });
    // Subscribed before the first scene loads, so that no menu load is missed. The chosen rider is
    // set again at each main menu, which also undoes a different choice made since the last one.
    const engine::EventToken menuToken = engine::SceneManager::SceneLoaded().Add([&](engine::Scene& aScene) {
        if (aScene.GetName() != SnowboardConst::MAIN_MENU)
        {
            return;
        }
        session.MenuReached();
        if (SnowboardPlayerProfile* profile = MainProfile(); profile != nullptr && !aLine.rider.empty())
        {
            profile->SetCurrentCharacterID(aLine.rider);
        }
    });
    aOut << "session: plan " << planPath << ", seed " << aLine.seed << '\n';
    // Purchases and rewarded videos in the menus, and the choices the next run rides with.
    engine::SceneObject* shopWatcher = engine::SceneObject::Create("PlayShopWatcher");
    engine::DontDestroyOnLoad(shopWatcher);
    shopWatcher->AddComponent<ShopReporter>()->SetOutput(&aOut);
    shopWatcher->AddComponent<VideoAdReporter>()->SetOutput(&aOut);
    PlayerPlanHooks hooks;
    hooks.rideInput = [&session](const std::string& aScript) { return session.RideInput(aScript); };
    hooks.rideStarted = [&session] { session.RideStarted(); };
    PlayerPlanOptions options{aLine.mode, aLine.track, aLine.runs};
    bool played = false;
    int runs = 0;
    std::string stop;
    {
        // The block ends the runner, and with it the hooks, before the summary; the run count and
        // error text are copied out first.
        PlayerPlanRunner runner(*engine, aOut, std::move(hooks), options);
        // If the first scene does not load, the plan is not run and played stays false.
        played = engine::SceneManager::LoadSceneNow(firstScene) && runner.Run(*plan);
        runs = runner.RunsRidden();
        stop = runner.Error();
    }
    const bool interrupted = engine::Engine::InterruptSignal() != 0;
    if (interrupted && !engine->IsQuitting())
    {
        // The quit's frame, for a signal that came after the last one.
        engine->RunFrame();
    }
    // An interrupt takes precedence over the plan's own result, and its stop text is left out.
    session.Summary(interrupted ? "interrupted" : (played ? "played" : "stopped"), runs,
                    interrupted ? std::string() : stop);
    engine::SceneManager::SceneLoaded().Remove(menuToken);
    engine::Log::MessageReceived().Remove(profileLine);
    // The exit code follows played, not the interrupt: a signal that arrives after the plan has
    // played through still passes SUCCESS to Finish.
    return saves.Finish(played ? CommandLine::SUCCESS : CommandLine::RUN_FAILED, aOut);
}
