#include "framework/TqGameState.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework/TqController.h"
#include "framework/TqGame.h"
#include "framework/TqHUD.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqWorldInfo.h"

#include <algorithm>

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqGameState);

namespace
{
constexpr float SECONDS_PER_MINUTE = 60.0f;
// Delay between the ready test passing and the HUDs skipping their cinematics (scaled seconds).
constexpr float SKIP_CINEMATIC_DELAY = 0.25f;
constexpr bool RELIABLE = true;
} // namespace

const engine::ClassInfo& TqGameState::StaticClass()
{
    using engine::Visibility;
    using Self = TqGameState;
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGameState, TqReplicatedBehaviour>("Tq_GameplayFramework.TqGameState")
            .NonSerialized("PlayerStates", &Self::PlayerStates)
            .NonSerialized("Pawns", &Self::Pawns)
            .Field("StartGameCountdownTimerSeconds", &Self::StartGameCountdownTimerSeconds)
            .Replicated("MatchInProgress", &Self::MatchInProgress, Visibility::Public, RELIABLE)
            .Replicated("WaitingToStart", &Self::WaitingToStart, Visibility::Public, RELIABLE)
            .Replicated("GameOver", &Self::GameOver, Visibility::Public, RELIABLE)
            .Replicated("GameExiting", &Self::GameExiting, Visibility::Public, RELIABLE)
            .Replicated("GamePaused", &Self::GamePaused, Visibility::Public, RELIABLE)
            .Replicated("AllPlayersReady", &Self::AllPlayersReady, Visibility::Public, RELIABLE)
            .Replicated("GameStartUnlock", &Self::GameStartUnlock, Visibility::Public, RELIABLE)
            .Replicated("SkipGameIntro", &Self::SkipGameIntro, Visibility::Public, RELIABLE)
            .Replicated("ElapsedGameTime", &Self::ElapsedGameTime, Visibility::Public, RELIABLE)
            .Replicated("TimeRemaining", &Self::TimeRemaining, Visibility::Public, RELIABLE)
            .Replicated("TimeRunOut", &Self::TimeRunOut, Visibility::Public, RELIABLE)
            .Field("StartCountdownTimer", &Self::StartCountdownTimer)
            .NonSerialized("areAllPlayersReady", &Self::areAllPlayersReady, Visibility::Protected)
            .NonSerialized("isCutsceneSkipped", &Self::isCutsceneSkipped, Visibility::Protected)
            .Method("SkipCinematicAllPlayers", &Self::SkipCinematicAllPlayers)
            .Build();
    return info;
}

void TqGameState::Awake()
{
    TqReplicatedBehaviour::Awake();
    const TqWorldInfo* world = WorldInfo();
    const eNetworkMode mode = world ? world->NetMode() : eNetworkMode::None;
    const bool isClient = mode != eNetworkMode::Server && mode != eNetworkMode::None;
    SetNetAuthority(isClient ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner);
    engine::Log::Info("Net Authority Set " +
                      engine::EnumOf<eNetworkAuthority>().NameOf(engine::EnumInfo::ToInt(NetAuthority())) +
                      " for Game State");
}

void TqGameState::OnEnable()
{
    TqReplicatedBehaviour::OnEnable();
    OnReplicationDataUpdated.Add(this, &TqGameState::OnPawnReplicationUpdate);
}

void TqGameState::OnDisable()
{
    TqReplicatedBehaviour::OnDisable();
    OnReplicationDataUpdated.Remove(this, &TqGameState::OnPawnReplicationUpdate);
}

void TqGameState::Update()
{
    TickTimers();
    if (NetAuthority() != eNetworkAuthority::Owner)
    {
        return;
    }
    CheckPlayersReady();
    BeginCountdownWhenCinematicsEnd();
}

float TqGameState::ElapsedGameMinutes() const
{
    return static_cast<float>(ElapsedGameTime / SECONDS_PER_MINUTE);
}

float TqGameState::TimeRemainingMinutes() const
{
    return static_cast<float>(TimeRemaining / SECONDS_PER_MINUTE);
}

void TqGameState::SkipCinematicAllPlayers()
{
    for (const engine::Ref<TqPlayerState>& entry : PlayerStates)
    {
        TqPlayerState* playerState = entry.Get();
        const TqController* controller = playerState ? playerState->Controller.Get() : nullptr;
        if (TqHUD* hud = controller ? controller->HUD() : nullptr)
        {
            hud->SkipCinematic();
            playerState->DisableFieldsAlwaysSend();
        }
    }
}

void TqGameState::OnPawnReplicationUpdate(float aTravelTime, const TqNetworkTable& aUpdatedVars)
{
    const bool isClient = IsNetworkClient();
    TqGame* game = WorldInfo() ? WorldInfo()->ActiveGame() : nullptr;
    if (aUpdatedVars.Contains("AllPlayersReady") && AllPlayersReady)
    {
        OnCountdownReplicated(aTravelTime);
    }
    if (aUpdatedVars.Contains("GameStartUnlock") && GameStartUnlock && isClient)
    {
        UnlockAllInput();
    }
    if (aUpdatedVars.Contains("SkipGameIntro") && SkipGameIntro && isClient)
    {
        Invoke("SkipCinematicAllPlayers", SKIP_CINEMATIC_DELAY);
    }
    if (aUpdatedVars.Contains("GameOver") && GameOver && isClient && game)
    {
        game->EndGame();
    }
    if (aUpdatedVars.Contains("TimeRunOut") && TimeRunOut && isClient)
    {
        TimeOutLocalPlayers();
    }
}

void TqGameState::CheckPlayersReady()
{
    if (areAllPlayersReady || !AreAllPlayersLoaded() || !HasReadyPlayer())
    {
        return;
    }
    areAllPlayersReady = true;
    isCutsceneSkipped = true;
    SkipGameIntro = true;
    Invoke("SkipCinematicAllPlayers", SKIP_CINEMATIC_DELAY);
}

void TqGameState::BeginCountdownWhenCinematicsEnd()
{
    if (!isCutsceneSkipped || IsAnyPlayerInCinematic())
    {
        return;
    }
    if (TqGame* game = WorldInfo() ? WorldInfo()->ActiveGame() : nullptr)
    {
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
    }
    AllPlayersReady = true;
    isCutsceneSkipped = false;
}

bool TqGameState::AreAllPlayersLoaded() const
{
    return std::all_of(PlayerStates.begin(), PlayerStates.end(),
                       [](const engine::Ref<TqPlayerState>& aEntry) { return aEntry && aEntry->isLoadedIntoGame; });
}

bool TqGameState::HasReadyPlayer() const
{
    return std::any_of(PlayerStates.begin(), PlayerStates.end(),
                       [](const engine::Ref<TqPlayerState>& aEntry) { return aEntry && aEntry->isReadyToPlay; });
}

bool TqGameState::IsAnyPlayerInCinematic() const
{
    return std::any_of(PlayerStates.begin(), PlayerStates.end(),
                       [](const engine::Ref<TqPlayerState>& aEntry) { return aEntry && aEntry->isCinematic; });
}

bool TqGameState::IsNetworkClient() const
{
    const TqWorldInfo* world = WorldInfo();
    return world && world->HasNetworkConnected() && world->NetMode() == eNetworkMode::Client;
}

void TqGameState::OnCountdownReplicated(float aTravelTime)
{
    StartCountdownTimer -= aTravelTime;
    TqGame* game = WorldInfo() ? WorldInfo()->ActiveGame() : nullptr;
    if (IsNetworkClient() && game)
    {
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
    }
}

void TqGameState::UnlockAllInput() const
{
    for (const engine::Ref<TqPlayerState>& entry : PlayerStates)
    {
        if (TqController* controller = entry ? entry->Controller.Get() : nullptr)
        {
            controller->UnlockInput();
        }
    }
}

void TqGameState::TimeOutLocalPlayers() const
{
    for (const engine::Ref<TqPlayerState>& entry : PlayerStates)
    {
        TqPlayerState* playerState = entry.Get();
        if (!playerState || playerState->PlayerFinishState() != TqPlayerState::eFinishState::NONE ||
            !playerState->PlayerInfo || !playerState->PlayerInfo->IsLocal())
        {
            continue;
        }
        const TqController* controller = playerState->Controller.Get();
        if (TqHUD* hud = controller ? controller->HUD() : nullptr)
        {
            hud->ClearScore();
        }
        playerState->SetPlayerFinishState(TqPlayerState::eFinishState::TIME_OUT);
        playerState->Score = 0;
    }
}

} // namespace Tq_GameplayFramework
