/*
 * Runs a small demo on the gameplay framework and prints a line at each stage. Possession locks a
 * live rider's input. The HUD marks the player ready once its intro time has passed, and the pawn
 * moves only after the lock is lifted. In a replay the recorded distance places the pawn instead.
 * The reporters poll the active game's state or read the stored results, and all output goes
 * through PrintStage.
 */
#include "RunDemoComponents.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqGameResults.h"
#include "framework/TqGameState.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "tools/ReportTimestamp.h"

#include <cmath>
#include <cstdio>

using namespace Tq_GameplayFramework;

namespace
{
// Distance between the pawn's progress lines, in metres.
constexpr float MILESTONE_METRES = 25.0f;
// The clock is announced every this many seconds of remaining time.
constexpr int CLOCK_STEP_SECONDS = 5;

// Reports name the player as the player reads it, never the object's temporary id.
std::string DisplayName(const TqController* aController)
{
    const TqPlayerInfo* player = aController ? aController->PlayerInfo() : nullptr;
    return player ? player->GetName() : std::string("the rider");
}

// Null without a world or a running game, so callers test the result. It is looked up on each call
// because the game can change between frames.
TqGame* ActiveGame()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    return world ? world->ActiveGame() : nullptr;
}
} // namespace

ENGINE_REGISTER_CLASS(DemoPawn);
ENGINE_REGISTER_CLASS(DemoPlayerState);
ENGINE_REGISTER_CLASS(DemoHUD);
ENGINE_REGISTER_CLASS(DemoRunReporter);
ENGINE_REGISTER_CLASS(DemoExitReporter);

void PrintStage(const std::string& aText)
{
    // The cast makes the frame count match %lld whatever integer type it has.
    std::printf("%s  frame %5lld  %s\n", ReportTimestamp().c_str(), static_cast<long long>(engine::Time::FrameCount()),
                aText.c_str());
}

const engine::ClassInfo& DemoPawn::StaticClass()
{
    // Built on the first call and shared afterwards. Replicating distance is what lets a replay
    // place the pawn, since OnReplayData reads that field.
    static const engine::ClassInfo info =
        engine::ClassBuilder<DemoPawn, TqPawn>("Demo.DemoPawn")
            .Field("speed", &DemoPawn::speed)
            .Replicated("distance", &DemoPawn::distance, engine::Visibility::Private, false, 1.0f)
            .Build();
    return info;
}

void DemoPawn::OnPosess(TqController* aNewController)
{
    TqPawn::OnPosess(aNewController);
    const TqPlayerInfo* player = aNewController ? aNewController->PlayerInfo() : nullptr;
    const bool replay = player && player->IsReplay();
    // Authority decides who writes distance: FixedUpdate advances it only for Owner, so a replayed
    // pawn never adds its own speed to the recorded value.
    SetNetAuthority(replay ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
    if (replay)
    {
        OnReplicationDataUpdated.Add(this, &DemoPawn::OnReplayData);
        PrintStage(DisplayName(aNewController) + " is driven by the recording");
    }
    else if (aNewController)
    {
        // FixedUpdate leaves the pawn where it is while this lock holds, so the clock and the
        // movement can start together.
        aNewController->LockInput();
        PrintStage(DisplayName(aNewController) + " spawned, input locked");
    }
}

void DemoPawn::FixedUpdate()
{
    const TqController* owner = Controller();
    if (NetAuthority() == eNetworkAuthority::Owner && owner && !owner->IsInputLocked())
    {
        // The position is rebuilt from distance, so distance is the one value to change. At a
        // speed of 10 and a 0.02 s step it grows by 0.2 m per step.
        distance += speed * engine::Time::FixedDeltaTime();
        GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, distance));
        ReportMilestone();
    }
    TqPawn::FixedUpdate();
}

void DemoPawn::OnReplayData(float, const TqNetworkTable&)
{
    // Neither argument is read: distance must already hold the recorded value when this is called.
    GetTransform().SetPosition(engine::Vector3(0.0f, 0.0f, distance));
    ReportMilestone();
}

void DemoPawn::ReportMilestone()
{
    // The division truncates: 60 m gives 2 and prints "passed 50 m". A jump from 20 m to 80 m
    // prints only 75 m, and moving back prints nothing.
    const int reached = static_cast<int>(distance / MILESTONE_METRES);
    if (reached > m_reported)
    {
        m_reported = reached;
        char text[96];
        std::snprintf(text, sizeof(text), " passed %.0f m", static_cast<double>(reached * MILESTONE_METRES));
        PrintStage(DisplayName(Controller()) + text);
    }
}

const engine::ClassInfo& DemoPlayerState::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<DemoPlayerState, TqPlayerState>("Demo.DemoPlayerState").Build();
    return info;
}

void DemoPlayerState::Start()
{
    TqPlayerState::Start();
    isLoadedIntoGame = true;
}

std::unique_ptr<TqPlayerResults> DemoPlayerState::CreatePlayerResults() const
{
    // A player without info gets an empty name in the results.
    return std::make_unique<TqPlayerResults>(PlayerInfo ? PlayerInfo->GetName() : std::string(), false, Score);
}

const engine::ClassInfo& DemoHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<DemoHUD, TqHUD>("Demo.DemoHUD").Field("introSeconds", &DemoHUD::introSeconds).Build();
    return info;
}

void DemoHUD::Update()
{
    TqHUD::Update();
    // Sampled before the age advances, so the crossing is seen on one frame only. With
    // introSeconds at 3, going from 2.99 to 3.01 fires, and the next frame starts past the limit.
    // The player state must exist by that frame.
    const bool wasPlaying = m_age < introSeconds;
    m_age += engine::Time::DeltaTime();
    if (wasPlaying && m_age >= introSeconds)
    {
        TqController* owner = Controller();
        if (TqPlayerState* state = owner ? owner->PlayerState() : nullptr)
        {
            state->isReadyToPlay = true;
            PrintStage("intro fly-by over, player ready");
        }
    }
}

void DemoHUD::SkipCinematic()
{
    TqController* owner = Controller();
    if (TqPlayerState* state = owner ? owner->PlayerState() : nullptr)
    {
        // Clears only the cinematic flag; readiness still comes from the timer in Update.
        state->isCinematic = false;
        PrintStage("HUD skips the intro");
    }
}

const engine::ClassInfo& DemoRunReporter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<DemoRunReporter, TqFrameworkBehaviour>("Demo.DemoRunReporter")
            .Method("OnGameInitialize", &DemoRunReporter::OnGameInitialize)
            .Method("OnGameStart", &DemoRunReporter::OnGameStart)
            .Method("OnGameEnd", &DemoRunReporter::OnGameEnd)
            .Method("OnGameExit", &DemoRunReporter::OnGameExit)
            .Method("OnReplayEnd", &DemoRunReporter::OnReplayEnd)
            .Build();
    return info;
}

void DemoRunReporter::Report(const std::string& aText) const
{
    // Without an active game the line is marked as a run.
    const TqGame* game = ActiveGame();
    PrintStage((game && game->IsReplay() ? "replay: " : "run: ") + aText);
}

void DemoRunReporter::Update()
{
    TqFrameworkBehaviour::Update();
    WatchCountdown();
    WatchClock();
}

void DemoRunReporter::WatchCountdown()
{
    const TqGame* game = ActiveGame();
    const TqGameState* state = game ? game->GameState() : nullptr;
    if (!state || game->IsReplay())
    {
        return;
    }
    // Each flag is latched, so its line prints once per reporter. The two tests are independent:
    // if both states turn true within one frame, both lines still print in order.
    if (state->AllPlayersReady && !m_countdownSeen)
    {
        m_countdownSeen = true;
        Report("countdown begins");
    }
    if (state->GameStartUnlock && !m_unlockSeen)
    {
        m_unlockSeen = true;
        Report("GO! countdown over, input unlocked, the clock runs");
    }
}

void DemoRunReporter::WatchClock()
{
    const TqGame* game = ActiveGame();
    const TqGameState* state = game ? game->GameState() : nullptr;
    // The replay plays the recording back; its clock is not the run's.
    if (!state || game->IsReplay() || !state->GameStartUnlock || state->GameOver || state->TimeRemaining < 0.0f)
    {
        return;
    }
    // Rounding up announces a step as its second begins: 10.4 gives 11 and is passed over, 9.8
    // gives 10 and prints "10 s left", and 9.5 gives 10 again but is held back by
    // m_lastWholeSeconds.
    const int whole = static_cast<int>(std::ceil(state->TimeRemaining));
    if (whole % CLOCK_STEP_SECONDS == 0 && whole != m_lastWholeSeconds)
    {
        m_lastWholeSeconds = whole;
        Report(std::to_string(whole) + " s left");
    }
}

const engine::ClassInfo& DemoExitReporter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<DemoExitReporter, TqFrameworkBehaviour>("Demo.DemoExitReporter").Build();
    return info;
}

void DemoExitReporter::Start()
{
    PrintStage("exit scene \"" + engine::SceneManager::GetActiveScene().GetName() + "\" reached");
    const TqWorldInfo* world = TqWorldInfo::Instance();
    // The results are null when no finished game stored any; the scene line above still prints.
    if (const TqGameResults* results = world ? world->PreviousGameResults() : nullptr)
    {
        PrintStage("results: level \"" + results->levelName +
                   "\", time ran out: " + (results->didTimeRunOut ? "yes" : "no") +
                   ", players: " + std::to_string(results->PlayerStateList().size()));
    }
    // Reached with or without results, so arriving in this scene ends the program.
    engine::Application::Quit();
}
