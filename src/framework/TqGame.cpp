/*
 * Runs one game from player setup to the end of its replay. Start finds the game state, builds
 * each player's controller, state and local views, prepares the time limit and then announces the
 * game. Pawns come either directly from SpawnPawn or through RequestPawn, which queues the
 * controller behind a respawn timer. ExitGame stores the results and asks the world for a replay;
 * in a replay it quits through the world instead. StartReplay spawns the pawns and hooks EndReplay
 * to the replay player's stop, which leads to the exit scene or closes the application.
 */
#include "framework/TqGame.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include "framework/TqCameraManager.h"
#include "framework/TqController.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqGameResults.h"
#include "framework/TqGameState.h"
#include "framework/TqHUD.h"
#include "framework/TqNetworkHashRecorder.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqSpawnPoint.h"
#include "framework/TqWorldInfo.h"

#include <cmath>

// The only instantiation of the base template for these types, matching the extern declaration in
// the header. The full player, pawn, HUD and state types must be included above it.
template class TqPattern::TqGameBase<Tq_GameplayFramework::TqFrameworkBehaviour, Tq_GameplayFramework::TqGameTypes>;

namespace Tq_GameplayFramework
{

namespace
{

constexpr float SECONDS_PER_MINUTE = 60.0f;
// The game state's unset and zero times are compared at single precision.
constexpr double TIME_TOLERANCE = 1e-6;

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

} // namespace

ENGINE_REGISTER_CLASS(TqGame);

bool TqGame::FollowsClock(const TqGameState& aState) const
{
    return aState.NetAuthority() == TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy;
}

bool TqGame::IsClockUnset(const TqGameState& aState) const
{
    const bool unset = std::abs(aState.TimeRemaining - TqGameState::INVALID_GAME_TIME) < TIME_TOLERANCE;
    // Zero has two meanings: before the start unlock no time has arrived yet, while after it the
    // clock has really run down. A remaining time of 0 therefore counts as unset only while
    // GameStartUnlock is false.
    const bool zeroBeforeStart = std::abs(aState.TimeRemaining) < TIME_TOLERANCE && !aState.GameStartUnlock;
    return unset || zeroBeforeStart;
}

void TqGame::DestroyLeavingPawn(TqPawn& aPawn)
{
    engine::Destroy(&aPawn.GetSceneObject());
}

const engine::ClassInfo& TqGame::StaticClass()
{
    using engine::Visibility;
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGame, TqFrameworkBehaviour>("Tq_GameplayFramework.TqGame")
            .SerializeField<engine::Ref<TqHUD>>("hudTemplate", &TqGame::hudTemplate, Visibility::Private)
            .SerializeField<engine::Ref<TqHUD>>("replayHudTemplate", &TqGame::replayHudTemplate, Visibility::Private)
            .SerializeField<engine::Ref<TqCameraManager>>("cameraManagerTemplate", &TqGame::cameraManagerTemplate,
                                                          Visibility::Private)
            .SerializeField<engine::Ref<TqPawn>>("pawnTemplate", &TqGame::pawnTemplate, Visibility::Private)
            .SerializeField<engine::Ref<TqController>>("playerControllerTemplate", &TqGame::playerControllerTemplate,
                                                       Visibility::Private)
            .SerializeField<engine::Ref<TqController>>("aiControllerTemplate", &TqGame::aiControllerTemplate,
                                                       Visibility::Private)
            .SerializeField<engine::Ref<TqController>>("replicationControllerTemplate",
                                                       &TqGame::replicationControllerTemplate, Visibility::Private)
            .SerializeField<engine::Ref<TqPlayerState>>("playerStateTemplate", &TqGame::playerStateTemplate,
                                                        Visibility::Private)
            .SerializeField<std::string>("gameModeName", &TqGame::gameModeName, Visibility::Protected)
            .SerializeField<float>("startGameDelay", &TqGame::startGameDelay, Visibility::Protected)
            .SerializeField<float>("exitGameDelay", &TqGame::exitGameDelay, Visibility::Protected)
            .SerializeField<bool>("automaticRespawn", &TqGame::automaticRespawn, Visibility::Protected)
            .SerializeField<float>("respawnDelay", &TqGame::respawnDelay, Visibility::Protected)
            .SerializeField<bool>("destroyPawnOnPlayerLeave", &TqGame::destroyPawnOnPlayerLeave, Visibility::Protected)
            .SerializeField<int>("maxPlayers", &TqGame::maxPlayers, Visibility::Protected)
            .SerializeField<float>("timeLimit", &TqGame::timeLimit, Visibility::Protected)
            .SerializeField<bool>("pausable", &TqGame::pausable, Visibility::Protected)
            .Field<bool>("isReplay", &TqGame::isReplay)
            .Field<bool>("isPrivateMatch", &TqGame::isPrivateMatch)
            .Field<bool>("isMultiplayerGame", &TqGame::isMultiplayerGame)
            .SerializeField("sceneToLoadOnExit", &TqGame::sceneToLoadOnExit, Visibility::Protected)
            .SerializeField("sceneToLoadOnQuit", &TqGame::sceneToLoadOnQuit, Visibility::Private)
            .Method("ExitGame", &TqGame::ExitGame)
            .Method("EndGame", &TqGame::EndGame)
            .Build();
    return info;
}

// The order matters: SetupPlayer does nothing without the game state, so that is fetched first,
// and the initialize event goes out last so that its receivers find players and time limit in
// place.
void TqGame::Start()
{
    gameState = GetComponent<TqGameState>();
    if (!gameState)
    {
        engine::Log::Error(
            "Error: Missing game state. Game state should exist as a component on the same prefab as game.", this);
    }
    SetupPlayers();
    TqWorldInfo* world = TqWorldInfo::Instance();
    // In a multiplayer game only the server owns the time limit; a missing world counts as not
    // being the server. Replays make no timer either.
    const bool mayKeepTime = !isMultiplayerGame || (world && world->NetMode() == eNetworkMode::Server);
    if (!isReplay && mayKeepTime && timeLimit > 0.0f)
    {
        // The limit is given in minutes and the timer counts seconds, so a timeLimit of 3 gives
        // 180. A limit of 0 or less means no timer at all.
        gameTimeLimit = SetTimer(
            timeLimit * SECONDS_PER_MINUTE, [this] { GameTimeOver(); }, false, 0);
        // Paused straight away, so that setup and the time before the start do not use up the
        // limit.
        gameTimeLimit->Pause();
    }
    FrameworkEvent(TqFrameworkConst::EVENT_GAMEINITIALIZE);
}

void TqGame::UpdateTimeRemaining()
{
    TqGameState* state = gameState.Get();
    if (!state)
    {
        return;
    }
    if (gameTimeLimit)
    {
        state->TimeRemaining = gameTimeLimit->timeRemaining;
    }
    // The clock stops with the run: the timer is gone once it has run out or been stopped.
    else if (timeLimit > 0.0f && !state->GameOver)
    {
        // With a timeLimit of 2 and no timer this shows 120. Once GameOver is set, neither branch
        // writes without a timer, so the last value stays on display.
        state->TimeRemaining = timeLimit * SECONDS_PER_MINUTE;
    }
}

void TqGame::SetupPlayers()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    // A local copy of the list, so the loop below is not disturbed if the world's players change
    // during setup, and the shared pointers keep each player alive meanwhile.
    const auto players = world ? world->GetPlayers() : std::vector<std::shared_ptr<TqPlayerInfo>>();
    if (players.empty())
    {
        engine::Log::Info("No players exist to join the game. Ending game.", this);
        ExitGame();
        return;
    }
    for (const auto& player : players)
    {
        if (player)
        {
            SetupPlayer(player.get());
        }
    }
}

// Builds everything one player needs, in dependent order: controller, player state, local views,
// then the link from controller to state. Without a game state or a fitting controller template
// the player is left out.
void TqGame::SetupPlayer(TqPlayerInfo* aPlayerInfo)
{
    TqGameState* state = gameState.Get();
    if (!aPlayerInfo || !state)
    {
        return;
    }
    // A player who already has a state is skipped, so calling this again for the same player does
    // not create a second controller.
    for (const auto& existing : state->PlayerStates)
    {
        if (existing && existing->PlayerInfo == aPlayerInfo)
        {
            return;
        }
    }
    aPlayerInfo->SetIsReplay(isReplay);
    TqController* controller = InstantiateController(*aPlayerInfo);
    if (!controller)
    {
        return;
    }
    controllers.emplace_back(controller);
    auto* playerState =
        playerStateTemplate ? static_cast<TqPlayerState*>(GameInstantiate(*playerStateTemplate)) : nullptr;
    if (playerState)
    {
        playerState->PlayerInfo = aPlayerInfo;
        playerState->Controller = controller;
        state->PlayerStates.emplace_back(playerState);
    }
    // Only a human on this machine needs a camera and HUD; remote and computer players get
    // neither.
    if (aPlayerInfo->IsHuman() && aPlayerInfo->IsLocal())
    {
        SetupLocalViews(*controller, *aPlayerInfo);
    }
    // Comes after the views, so the controller already has its camera manager and HUD when the
    // state arrives. The state is null when there is no template for it.
    controller->SetPlayerState(playerState);
    CleanSceneObjectName(controller->GetSceneObject(), aPlayerInfo);
    if (playerState)
    {
        CleanSceneObjectName(playerState->GetSceneObject(), aPlayerInfo);
    }
}

TqController* TqGame::InstantiateController(const TqPlayerInfo& aPlayerInfo)
{
    TqController* chosen = nullptr;
    // Checked first, so in a replay even the local human gets the replication controller instead
    // of the input-driven one. A local non-human without an AI template ends up with no
    // controller.
    if (aPlayerInfo.IsRemote() || isReplay)
    {
        chosen = replicationControllerTemplate.Get();
    }
    else if (aPlayerInfo.IsHuman())
    {
        chosen = playerControllerTemplate.Get();
    }
    else if (aiControllerTemplate)
    {
        chosen = aiControllerTemplate.Get();
    }
    return chosen ? static_cast<TqController*>(GameInstantiate(*chosen)) : nullptr;
}

void TqGame::SetupLocalViews(TqController& aController, const TqPlayerInfo& aPlayerInfo)
{
    if (cameraManagerTemplate)
    {
        auto* cameraManager = static_cast<TqCameraManager*>(GameInstantiate(*cameraManagerTemplate));
        aController.SetCameraManager(cameraManager);
        // Controller and camera manager each hold the other, so both directions are set here
        // together.
        cameraManager->SetController(&aController);
        CleanSceneObjectName(cameraManager->GetSceneObject(), &aPlayerInfo);
    }
    // There is no fallback between the two templates: a replay without its own HUD template shows
    // no HUD.
    TqHUD* hudChoice = isReplay ? replayHudTemplate.Get() : hudTemplate.Get();
    if (hudChoice)
    {
        auto* hud = static_cast<TqHUD*>(GameInstantiate(*hudChoice));
        aController.SetHud(hud);
        CleanSceneObjectName(hud->GetSceneObject(), &aPlayerInfo);
    }
}

// Callers static_cast the result back to the type of the template they passed, so an override must
// return a component of the same class as aOriginal.
engine::Component* TqGame::GameInstantiate(const engine::Component& aOriginal, const engine::Vector3& aPosition,
                                           const engine::Quaternion& aRotation)
{
    engine::Component* copy = engine::Instantiate(aOriginal, aPosition, aRotation);
    if (copy)
    {
        copy->GetTransform().SetParent(&GetTransform(), true);
    }
    return copy;
}

TqPawn* TqGame::SpawnPawn(TqController* aController)
{
    if (!aController || !pawnTemplate)
    {
        return nullptr;
    }
    const TqSpawnInfo location = FindSpawnLocation(aController);
    auto* pawn = static_cast<TqPawn*>(GameInstantiate(*pawnTemplate, location.Position, location.Rotation));
    if (auto* body = pawn->GetComponent<engine::Rigidbody>())
    {
        // Gives the new pawn the spawn point's velocity, so that it can enter the game already
        // moving; a pawn without a rigidbody skips this.
        body->SetVelocity(location.Velocity);
    }
    CleanSceneObjectName(pawn->GetSceneObject(), aController->PlayerInfo());
    // Done before possession, so a handler that asks for a new pawn while possession runs is not
    // turned away as still queued. Entries whose controller has died go too: spawning for A turns
    // a queue of A, dead, B into just B.
    std::erase_if(m_queuedControllers, [aController](const auto& ref) { return !ref || ref.Get() == aController; });
    aController->Posess(pawn);
    return pawn;
}

// Ignores the controller and gives every caller the first spawn point, or a default spawn info
// when the level has none. Override it to spread players out.
TqSpawnInfo TqGame::FindSpawnLocation(TqController*)
{
    const std::vector<TqSpawnPoint*> points = TqSpawnPoint::GetAllSpawnpoints();
    return points.empty() ? TqSpawnInfo() : points.front()->GetSpawnInfo();
}

// Creates no pawn itself. It hands the velocity to the current pawn, if there is one with a
// rigidbody, and raises the respawn flag even when the controller has no pawn.
void TqGame::SpawnAtLocation(TqController* aController, const TqSpawnInfo& aLocation)
{
    if (!aController)
    {
        return;
    }
    if (TqPawn* pawn = aController->Pawn())
    {
        if (auto* body = pawn->GetComponent<engine::Rigidbody>())
        {
            body->SetVelocity(aLocation.Velocity);
        }
    }
    aController->RequiresPawnRespawn = true;
}

// True means that a spawn is pending, including one queued by an earlier call, so it can be
// repeated without piling up timers. False means that no match is running or the game is leaving.
bool TqGame::RequestPawn(TqController* aController)
{
    const TqGameState* state = gameState.Get();
    if (!state || !state->MatchInProgress || state->GameExiting)
    {
        return false;
    }
    if (!IsQueued(aController))
    {
        QueuePawnSpawn(aController);
    }
    return true;
}

bool TqGame::IsQueued(const TqController* aController) const
{
    for (const auto& queued : m_queuedControllers)
    {
        if (queued.Get() == aController)
        {
            return true;
        }
    }
    return false;
}

// Does not look for an existing entry; RequestPawn makes that check, and a direct caller has to
// make it too.
void TqGame::QueuePawnSpawn(TqController* aController)
{
    if (!aController)
    {
        return;
    }
    m_queuedControllers.emplace_back(aController);
    aController->OnQueuePawn();
    // The timer holds a reference instead of a raw pointer because the controller may be destroyed
    // during the delay. It then reads null, and SpawnPawn returns without spawning.
    const engine::Ref<TqController> target(aController);
    const Tq_Timers::TqTimerHandle timer = SetTimer<engine::Ref<TqController>>(
        respawnDelay, [this](engine::Ref<TqController> aTarget) { DoSpawnPawn(aTarget.Get()); }, target, false, 0);
    respawnTimers.push_back(timer);
}

void TqGame::DoSpawnPawn(TqController* aController)
{
    SpawnPawn(aController);
}

void TqGame::ClearRespawnTimers()
{
    TqGameBase::ClearRespawnTimers();
    // Queue and timers must go together: an entry left without its timer would make RequestPawn
    // report a pending spawn that never comes.
    m_queuedControllers.clear();
}

void TqGame::ExitGame()
{
    GameLog("Game ended");
    if (TqGameState* state = gameState.Get())
    {
        // Set before the exit event, so receivers already see the match as over and RequestPawn
        // refuses new pawns from here on.
        state->GameExiting = true;
        state->MatchInProgress = false;
    }
    FrameworkEvent(TqFrameworkConst::EVENT_GAMEEXIT);
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (!world)
    {
        return;
    }
    // A replay ends here, so it neither replaces the stored results of the real run nor starts
    // another replay.
    if (isReplay)
    {
        world->QuitGame(false);
        return;
    }
    // The results are taken from the game state before the replay is created.
    world->SetPreviousGameResults(std::make_shared<TqGameResults>(gameState.Get()));
    if (TqNetworkHashRecorder* recorder = world->ReplayDispatcher().NetworkHashRecorder())
    {
        recorder->SetReplayEndFrame(TqWorldInfo::GlobalFixedFrameCount());
    }
    world->InstantiateReplay();
}

void TqGame::StartReplay()
{
    engine::Log::Info(std::string("StartReplay") + BoolText(isReplay), this);
    // Pawns are spawned directly, without queue or respawn delay, so that they exist before the
    // replay player is created.
    for (TqController* controller : Controllers())
    {
        SpawnPawn(controller);
    }
    if (TqWorldInfo* world = TqWorldInfo::Instance())
    {
        TqNetworkHashPlayer::NetworkHashPlayerDelegate onStop;
        onStop.Add([this] { EndReplay(); }, this);
        world->ReplayDispatcher().CreateReplayPlayer(onStop);
    }
}

// Runs when the replay player stops. The dispatcher is cleared before the event goes out, so
// receivers no longer find the finished replay in it.
void TqGame::EndReplay()
{
    engine::Log::Info(std::string("EndReplay") + BoolText(isReplay), this);
    if (TqWorldInfo* world = TqWorldInfo::Instance())
    {
        world->ReplayDispatcher().Clear();
    }
    FrameworkEvent(TqFrameworkConst::EVENT_REPLAYEND);
    if (!sceneToLoadOnExit.empty())
    {
        engine::SceneManager::LoadScene(sceneToLoadOnExit);
    }
    else
    {
        // Without an exit scene the application closes, but through a zero-delay timer instead of
        // a direct call. It depends on this component's timers being ticked, which does not happen
        // while it is disabled.
        SetTimer(
            0.0f, [this] { QuitApplication(); }, false, 0);
    }
}

void TqGame::QuitApplication()
{
    engine::Application::Quit();
}

} // namespace Tq_GameplayFramework
