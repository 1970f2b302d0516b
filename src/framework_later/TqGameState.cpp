#include "framework_later/TqGameState.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "framework_later/TqController.h"
#include "framework_later/TqGame.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqMultiplayerInterface.h"
#include "framework_later/TqPawn.h"
#include "framework_later/TqPlayerState.h"
#include "framework_later/TqWorldInfo.h"

#include <algorithm>

namespace TqGameplay
{

namespace
{
constexpr float CINEMATIC_SKIP_DELAY = 0.25f;
} // namespace

ENGINE_REGISTER_CLASS(TqGameState);

const engine::ClassInfo& TqGameState::StaticClass()
{
    using engine::Visibility;
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGameState, TqReplicatedBehaviour>("TqGameplay.TqGameState")
            .FullNameOnly()
            .Field("StartGameCountdownTimerSeconds", &TqGameState::StartGameCountdownTimerSeconds)
            .Replicated("MatchInProgress", &TqGameState::MatchInProgress, Visibility::Public, true)
            .Replicated("WaitingToStart", &TqGameState::WaitingToStart, Visibility::Public, true)
            .Replicated("GameOver", &TqGameState::GameOver, Visibility::Public, true)
            .Replicated("GameExiting", &TqGameState::GameExiting, Visibility::Public, true)
            .Replicated("GamePaused", &TqGameState::GamePaused, Visibility::Public, true)
            .Replicated("AllPlayersReady", &TqGameState::AllPlayersReady, Visibility::Public, true)
            .Replicated("GameStartUnlock", &TqGameState::GameStartUnlock, Visibility::Public, true)
            .Replicated("SkipGameIntro", &TqGameState::SkipGameIntro, Visibility::Public, true)
            .Replicated("ElapsedGameTime", &TqGameState::ElapsedGameTime, Visibility::Public, true)
            .Replicated("TimeRemaining", &TqGameState::TimeRemaining, Visibility::Public, true)
            .Replicated("TimeRunOut", &TqGameState::TimeRunOut, Visibility::Public, true)
            .Field("StartCountdownTimer", &TqGameState::StartCountdownTimer)
            .Method("SkipCinematicAllPlayers", &TqGameState::SkipCinematicAllPlayers)
            .Build();
    return info;
}

void TqGameState::Awake()
{
    BuildReplicatedVarInfos();
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const eNetworkMode mode = world ? world->NetMode() : eNetworkMode::None;
    const bool isClient =
        world && world->HasNetworkInterface() && mode != eNetworkMode::None && mode != eNetworkMode::Server;
    netAuthority = isClient ? eNetworkAuthority::SimulatedProxy : eNetworkAuthority::Owner;
    engine::Log::Info("Net Authority Set " + engine::EnumName(netAuthority) + " for Game State");
}

void TqGameState::OnEnable()
{
    TqReplicatedBehaviour::OnEnable();
    m_replicationToken = OnReplicationDataUpdated.Add(
        [this](float aTravelTime, const TqHashtable& aUpdatedVars) {
            OnPawnReplicationUpdate(aTravelTime, aUpdatedVars);
        },
        this);
}

void TqGameState::OnDisable()
{
    TqReplicatedBehaviour::OnDisable();
    OnReplicationDataUpdated.Remove(m_replicationToken);
}

void TqGameState::Update()
{
    TickTimers();
    if (netAuthority != eNetworkAuthority::Owner)
    {
        return;
    }
    if (!areAllPlayersReady)
    {
        CheckAllPlayersReady();
    }
    if (isCutsceneSkipped)
    {
        CheckCutsceneLeft();
    }
}

void TqGameState::CheckAllPlayersReady()
{
    std::vector<const TqPlayerState*> states;
    for (const engine::Ref<TqPlayerState>& entry : PlayerStates)
    {
        if (const TqPlayerState* state = entry.Get())
        {
            states.push_back(state);
        }
    }
    const bool allLoaded =
        std::all_of(states.begin(), states.end(), [](const TqPlayerState* aState) { return aState->isLoadedIntoGame; });
    const bool anyReady =
        std::any_of(states.begin(), states.end(), [](const TqPlayerState* aState) { return aState->isReadyToPlay; });
    if (!states.empty() && allLoaded && anyReady)
    {
        areAllPlayersReady = true;
        isCutsceneSkipped = true;
        SkipGameIntro = true;
        Invoke("SkipCinematicAllPlayers", CINEMATIC_SKIP_DELAY);
    }
}

void TqGameState::CheckCutsceneLeft()
{
    const bool anyInCutscene =
        std::any_of(PlayerStates.begin(), PlayerStates.end(), [](const engine::Ref<TqPlayerState>& aEntry) {
            const TqPlayerState* state = aEntry.Get();
            return state && state->isCinematic;
        });
    if (anyInCutscene)
    {
        return;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    if (TqGame* game = world ? world->ActiveGame() : nullptr)
    {
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
    }
    AllPlayersReady = true;
    isCutsceneSkipped = false;
}

void TqGameState::SkipCinematicAllPlayers()
{
    for (const engine::Ref<TqPlayerState>& entry : PlayerStates)
    {
        TqPlayerState* state = entry.Get();
        const TqController* controller = state ? state->Controller.Get() : nullptr;
        if (TqHUD* hud = controller ? controller->HUD() : nullptr)
        {
            hud->SkipCinematic();
            state->DisableFieldsAlwaysSend();
        }
    }
}

void TqGameState::OnPawnReplicationUpdate(float /*aTravelTime*/, const TqHashtable& /*aUpdatedVars*/) {}

} // namespace TqGameplay
