#include "framework/TqGame.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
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

namespace Tq_GameplayFramework
{

namespace
{

constexpr std::string_view CLONE_SUFFIX = "(Clone)";
constexpr float SECONDS_PER_MINUTE = 60.0f;
// The game state's unset and zero times are compared at single precision.
constexpr double TIME_TOLERANCE = 1e-6;

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

} // namespace

ENGINE_REGISTER_CLASS(TqGame);

const engine::ClassInfo& TqGame::StaticClass()
{
    using engine::Visibility;
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGame, TqFrameworkBehaviour>("Tq_GameplayFramework.TqGame")
            .SerializeField("hudTemplate", &TqGame::hudTemplate, Visibility::Private)
            .SerializeField("replayHudTemplate", &TqGame::replayHudTemplate, Visibility::Private)
            .SerializeField("cameraManagerTemplate", &TqGame::cameraManagerTemplate, Visibility::Private)
            .SerializeField("pawnTemplate", &TqGame::pawnTemplate, Visibility::Private)
            .SerializeField("playerControllerTemplate", &TqGame::playerControllerTemplate, Visibility::Private)
            .SerializeField("aiControllerTemplate", &TqGame::aiControllerTemplate, Visibility::Private)
            .SerializeField("replicationControllerTemplate", &TqGame::replicationControllerTemplate,
                            Visibility::Private)
            .SerializeField("playerStateTemplate", &TqGame::playerStateTemplate, Visibility::Private)
            .SerializeField("gameModeName", &TqGame::gameModeName, Visibility::Protected)
            .SerializeField("startGameDelay", &TqGame::startGameDelay, Visibility::Protected)
            .SerializeField("exitGameDelay", &TqGame::exitGameDelay, Visibility::Protected)
            .SerializeField("automaticRespawn", &TqGame::automaticRespawn, Visibility::Protected)
            .SerializeField("respawnDelay", &TqGame::respawnDelay, Visibility::Protected)
            .SerializeField("destroyPawnOnPlayerLeave", &TqGame::destroyPawnOnPlayerLeave, Visibility::Protected)
            .SerializeField("maxPlayers", &TqGame::maxPlayers, Visibility::Protected)
            .SerializeField("timeLimit", &TqGame::timeLimit, Visibility::Protected)
            .SerializeField("pausable", &TqGame::pausable, Visibility::Protected)
            .Field("isReplay", &TqGame::isReplay)
            .Field("isPrivateMatch", &TqGame::isPrivateMatch)
            .Field("isMultiplayerGame", &TqGame::isMultiplayerGame)
            .SerializeField("sceneToLoadOnExit", &TqGame::sceneToLoadOnExit, Visibility::Protected)
            .SerializeField("sceneToLoadOnQuit", &TqGame::sceneToLoadOnQuit, Visibility::Private)
            .Method("ExitGame", &TqGame::ExitGame)
            .Method("EndGame", &TqGame::EndGame)
            .Build();
    return info;
}

void TqGame::OnEnable()
{
    CleanSceneObjectName(GetSceneObject());
    TqFrameworkBehaviour::OnEnable();
}

void TqGame::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
}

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
    const bool mayKeepTime = !isMultiplayerGame || (world && world->NetMode() == eNetworkMode::Server);
    if (!isReplay && mayKeepTime && timeLimit > 0.0f)
    {
        gameTimeLimit = SetTimer(
            timeLimit * SECONDS_PER_MINUTE, [this] { GameTimeOver(); }, false, 0);
        gameTimeLimit->Pause();
    }
    FrameworkEvent(TqFrameworkConst::EVENT_GAMEINITIALIZE);
}

void TqGame::Update()
{
    TickTimers();
    if (isReplay)
    {
        return;
    }
    TqGameState* state = gameState.Get();
    if (!state)
    {
        return;
    }
    if (state->NetAuthority() == TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy)
    {
        const bool unset = std::abs(state->TimeRemaining - TqGameState::INVALID_GAME_TIME) < TIME_TOLERANCE;
        const bool zeroBeforeStart = std::abs(state->TimeRemaining) < TIME_TOLERANCE && !state->GameStartUnlock;
        if (unset || zeroBeforeStart)
        {
            UpdateTimeRemaining();
        }
        return;
    }
    UpdateTimeRemaining();
    if (state->MatchInProgress && CheckForGameWin() && !state->GameOver)
    {
        EndGame();
    }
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
        state->TimeRemaining = timeLimit * SECONDS_PER_MINUTE;
    }
}

void TqGame::SetupPlayers()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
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

void TqGame::SetupPlayer(TqPlayerInfo* aPlayerInfo)
{
    TqGameState* state = gameState.Get();
    if (!aPlayerInfo || !state)
    {
        return;
    }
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
    if (aPlayerInfo->IsHuman() && aPlayerInfo->IsLocal())
    {
        SetupLocalViews(*controller, *aPlayerInfo);
    }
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
        cameraManager->SetController(&aController);
        CleanSceneObjectName(cameraManager->GetSceneObject(), &aPlayerInfo);
    }
    TqHUD* hudChoice = isReplay ? replayHudTemplate.Get() : hudTemplate.Get();
    if (hudChoice)
    {
        auto* hud = static_cast<TqHUD*>(GameInstantiate(*hudChoice));
        aController.SetHud(hud);
        CleanSceneObjectName(hud->GetSceneObject(), &aPlayerInfo);
    }
}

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

bool TqGame::CheckForGameWin()
{
    return false;
}

void TqGame::BeginStartCountdownGameTimer(float) {}

void TqGame::GameTimeOver() {}

void TqGame::OnGameStart() {}

void TqGame::StartGame()
{
    GameLog("Game has started");
    if (TqGameState* state = gameState.Get())
    {
        state->MatchInProgress = true;
    }
    for (TqController* controller : Controllers())
    {
        SpawnPawn(controller);
    }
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
        body->SetVelocity(location.Velocity);
    }
    CleanSceneObjectName(pawn->GetSceneObject(), aController->PlayerInfo());
    std::erase_if(m_queuedControllers, [aController](const auto& ref) { return !ref || ref.Get() == aController; });
    aController->Posess(pawn);
    return pawn;
}

TqSpawnInfo TqGame::FindSpawnLocation(TqController*)
{
    const std::vector<TqSpawnPoint*> points = TqSpawnPoint::GetAllSpawnpoints();
    return points.empty() ? TqSpawnInfo() : points.front()->GetSpawnInfo();
}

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

void TqGame::QueuePawnSpawn(TqController* aController)
{
    if (!aController)
    {
        return;
    }
    m_queuedControllers.emplace_back(aController);
    aController->OnQueuePawn();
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
    for (const Tq_Timers::TqTimerHandle& timer : respawnTimers)
    {
        timer.Stop();
    }
    respawnTimers.clear();
    m_queuedControllers.clear();
}

void TqGame::EndGame()
{
    if (!isReplay && gameTimeLimit)
    {
        gameTimeLimit->Stop();
    }
    if (TqGameState* state = gameState.Get())
    {
        state->GameOver = true;
    }
    ClearRespawnTimers();
    FrameworkEvent(TqFrameworkConst::EVENT_GAMEEND);
    SetGameExit();
}

void TqGame::SetGameExit()
{
    SetTimer(
        exitGameDelay, [this] { ExitGame(); }, false, 0);
    engine::Log::Info("Game Over", this);
}

void TqGame::ExitGame()
{
    GameLog("Game ended");
    if (TqGameState* state = gameState.Get())
    {
        state->GameExiting = true;
        state->MatchInProgress = false;
    }
    FrameworkEvent(TqFrameworkConst::EVENT_GAMEEXIT);
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (!world)
    {
        return;
    }
    if (isReplay)
    {
        world->QuitGame(false);
        return;
    }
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
        SetTimer(
            0.0f, [this] { QuitApplication(); }, false, 0);
    }
}

void TqGame::QuitApplication()
{
    engine::Application::Quit();
}

void TqGame::PauseGame()
{
    if (pausable)
    {
        GameLog("Game paused");
        if (TqGameState* state = gameState.Get())
        {
            state->GamePaused = true;
        }
        engine::Time::SetTimeScale(0.0f);
    }
    FrameworkEvent(TqFrameworkConst::EVENT_GAMEPAUSE);
}

void TqGame::ResumeGame()
{
    if (pausable)
    {
        GameLog("Game resumed");
        if (TqGameState* state = gameState.Get())
        {
            state->GamePaused = false;
        }
        engine::Time::SetTimeScale(1.0f);
    }
    FrameworkEvent(TqFrameworkConst::EVENT_GAMERESUME);
}

TqGameState* TqGame::GameState() const
{
    return gameState.Get();
}

std::vector<TqController*> TqGame::Controllers() const
{
    std::vector<TqController*> live;
    for (const auto& controller : controllers)
    {
        if (TqController* alive = controller.Get())
        {
            live.push_back(alive);
        }
    }
    return live;
}

void TqGame::GameLog(const std::string& aMessage) const
{
    engine::Log::Info("Game: " + aMessage, this);
}

void TqGame::CleanSceneObjectName(engine::SceneObject& aObject, const TqPlayerInfo* aOwner)
{
    std::string name = aObject.GetName();
    const std::size_t clone = name.rfind(CLONE_SUFFIX);
    if (clone != std::string::npos)
    {
        name.resize(clone);
    }
    if (aOwner)
    {
        name = aOwner->TempGUID() + " " + name;
    }
    aObject.SetName(name);
}

TqController* TqGame::GetControllerForPlayer(const TqPlayerState* aPlayer) const
{
    for (TqController* controller : Controllers())
    {
        if (controller->PlayerState() == aPlayer)
        {
            return controller;
        }
    }
    return nullptr;
}

void TqGame::DropPlayer(TqPlayerState* aPlayer)
{
    TqGameState* state = gameState.Get();
    const bool participating = state && aPlayer &&
                               std::any_of(state->PlayerStates.begin(), state->PlayerStates.end(),
                                           [aPlayer](const auto& ref) { return ref.Get() == aPlayer; });
    const std::string text = aPlayer ? aPlayer->ToString() : std::string("null");
    if (!participating)
    {
        GameLog("Cannot drop player " + text + " because they are not participating in the current game");
        return;
    }
    if (TqController* controller = GetControllerForPlayer(aPlayer))
    {
        if (destroyPawnOnPlayerLeave && controller->Pawn())
        {
            engine::Destroy(&controller->Pawn()->GetSceneObject());
        }
        controller->OnLeaveGame();
    }
    GameLog("Player " + text + " has left the game");
}

} // namespace Tq_GameplayFramework
