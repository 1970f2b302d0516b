#include "rules/SnowboardGame.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework/TqController.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqGameState.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqNetworkHashRecorder.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerState.h"
#include "framework/TqSpawnPoint.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "rider/SnowboardController.h"

#include <vector>

using namespace Tq_GameplayFramework;

namespace
{
// Only pawns are recorded for the replay.
constexpr std::string_view REPLAY_LABEL_FILTER = "Pawn";
} // namespace

ENGINE_REGISTER_CLASS(SnowboardGame);

const engine::ClassInfo& SnowboardGame::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<SnowboardGame, TqGame>("Tq_SnowboardGame.SnowboardGame")
                                              .Field("gameMode", &SnowboardGame::gameMode)
                                              .Method("OnGameInitialize", &SnowboardGame::OnGameInitialize)
                                              .Method("OnGameStart", &SnowboardGame::OnGameStart)
                                              .Build();
    return info;
}

void SnowboardGame::Start()
{
    ApplyLevelTimeLimit();
    TqGame::Start();
}

void SnowboardGame::ApplyLevelTimeLimit()
{
    const TqLevelInfo* level = TqLevelInfo::Instance();
    if (!level)
    {
        return;
    }
    for (const TqLevelOverrides& overrides : level->LevelOverrides())
    {
        if (overrides.eSnowboardGameMode() == gameModeName)
        {
            timeLimit = overrides.TimeLimit();
            return;
        }
    }
}

void SnowboardGame::OnGameInitialize()
{
    FrameworkEvent(TqFrameworkConst::EVENT_GAMESTART);
}

void SnowboardGame::OnGameStart()
{
    if (isReplay)
    {
        StartReplay();
    }
    else
    {
        StartGame();
    }
}

void SnowboardGame::BeginStartCountdownGameTimer(float aSeconds)
{
    if (gameMode == eSnowboardGameMode::Tutorial)
    {
        OnCountdownEnd();
        return;
    }
    // A replay plays the recording back: moving its start frame would end the playback.
    TqWorldInfo* world = isReplay ? nullptr : TqWorldInfo::Instance();
    if (world)
    {
        if (TqNetworkHashRecorder* recorder = world->ReplayDispatcher().NetworkHashRecorder())
        {
            recorder->SetHashLabelFilter(std::string(REPLAY_LABEL_FILTER));
            recorder->SetReplayStartFrame(TqWorldInfo::GlobalFixedFrameCount());
        }
    }
    startGameTimer = SetTimer(
        aSeconds, [this] { OnCountdownEnd(); }, false, 0);
}

void SnowboardGame::OnCountdownEnd()
{
    TqGameState* state = GameState();
    if (!state || state->NetAuthority() == TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy)
    {
        return;
    }
    state->GameStartUnlock = true;
    for (const auto& playerState : state->PlayerStates)
    {
        if (playerState && playerState->Controller)
        {
            playerState->Controller->UnlockInput();
        }
    }
    if (!isReplay && gameMode != eSnowboardGameMode::Tutorial && gameTimeLimit)
    {
        gameTimeLimit->Start();
    }
}

void SnowboardGame::GameTimeOver()
{
    if (TqGameState* state = GameState())
    {
        state->TimeRunOut = true;
    }
    engine::Log::Info("GameTimeOver", this);
    EndGame();
}

bool SnowboardGame::CheckForGameWin()
{
    const TqGameState* state = GameState();
    if (!state)
    {
        return true;
    }
    for (const auto& playerState : state->PlayerStates)
    {
        if (playerState && playerState->PlayerFinishState() == TqPlayerState::eFinishState::NONE)
        {
            return false;
        }
    }
    return true;
}

void SnowboardGame::ExitGame()
{
    if (gameMode == eSnowboardGameMode::Tutorial && !isReplay)
    {
        GameLog("Game ended");
        if (TqGameState* state = GameState())
        {
            state->GameExiting = true;
            state->MatchInProgress = false;
        }
        FrameworkEvent(TqFrameworkConst::EVENT_GAMEEXIT);
        if (TqWorldInfo* world = TqWorldInfo::Instance())
        {
            world->QuitGame(false);
        }
        return;
    }
    TqGame::ExitGame();
}

bool SnowboardGame::IsActiveGameMode(eSnowboardGameMode aMode)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const auto* game = world ? dynamic_cast<const SnowboardGame*>(world->ActiveGame()) : nullptr;
    return game && game->gameMode == aMode;
}

void SnowboardGame::StartGame()
{
    TqGame::StartGame();
    for (TqController* controller : Controllers())
    {
        controller->LockInput();
        if (TqPawn* pawn = controller->Pawn())
        {
            const engine::Transform& transform = pawn->GetSceneObject().GetTransform();
            SpawnAtLocation(controller, TqSpawnInfo(transform.GetPosition(), transform.GetRotation()));
        }
    }
}

void SnowboardGame::Update()
{
    RespawnPawns();
    TqGame::Update();
}

void SnowboardGame::RespawnPawns()
{
    for (TqController* controller : Controllers())
    {
        if (!dynamic_cast<SnowboardController*>(controller) || !controller->RequiresPawnRespawn)
        {
            continue;
        }
        controller->RequiresPawnRespawn = false;
        if (auto* hud = dynamic_cast<SnowboardHUD*>(controller->HUD()))
        {
            hud->FadeInAndOutRespawn(false, nullptr);
        }
    }
}

TqSpawnInfo SnowboardGame::FindRespawnPoint(const TqController* aController) const
{
    const std::vector<TqSpawnPoint*> initial = TqSpawnPoint::GetAllInitialSpawnpoints();
    const TqSpawnPoint* chosen = initial.empty() ? nullptr : initial.front();
    const auto* controller = dynamic_cast<const SnowboardController*>(aController);
    if (controller)
    {
        float best = engine::Mathf::MaxValue();
        for (TqSpawnPoint* point : TqSpawnPoint::GetAllSpawnpoints())
        {
            const float distance =
                engine::Vector3::Distance(point->GetSpawnInfo().Position, controller->PawnPosition());
            if (distance < best)
            {
                best = distance;
                chosen = point;
            }
        }
    }
    return chosen ? chosen->GetSpawnInfo() : TqSpawnPoint::DefaultSpawn();
}

TqSpawnInfo SnowboardGame::FindSpawnLocation(TqController* aController)
{
    if (!aController)
    {
        return TqSpawnPoint::DefaultSpawn();
    }
    if (aController->HadInitialSpawn)
    {
        GameLog(aController->GetSceneObject().GetName());
        return dynamic_cast<SnowboardController*>(aController) ? FindRespawnPoint(aController)
                                                               : TqSpawnPoint::DefaultSpawn();
    }
    aController->HadInitialSpawn = true;
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const bool network = world && world->HasNetworkConnected();
    const TqSpawnPoint* chosen = nullptr;
    for (TqSpawnPoint* point : TqSpawnPoint::GetAllInitialSpawnpoints())
    {
        if (!network && point->IsSinglePlayerSpawn())
        {
            chosen = point;
        }
        else if (network && !chosen && (point->IsMultiplayerSpawn1() || point->IsMultiplayerSpawn2()))
        {
            chosen = point;
        }
    }
    return chosen ? chosen->GetSpawnInfo() : TqSpawnPoint::DefaultSpawn();
}
