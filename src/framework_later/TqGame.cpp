/*
 * Runs a match from setup to replay. Start finds the game state, gives each player a controller
 * and a player state, and prepares the time limit. During the match a pawn request is queued on a
 * timer, which then spawns the pawn and has the controller possess it. ExitGame closes the match,
 * stores the results and asks the world for a replay; in a replay game it stops after the exit
 * event. Nearly every step goes through the shared game state, so it must be found first.
 */
#include "framework_later/TqGame.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "framework_later/TqCameraManager.h"
#include "framework_later/TqController.h"
#include "framework_later/TqFrameworkConst.h"
#include "framework_later/TqGameResults.h"
#include "framework_later/TqGameState.h"
#include "framework_later/TqHUD.h"
#include "framework_later/TqMultiplayerInterface.h"
#include "framework_later/TqPawn.h"
#include "framework_later/TqPlayerInfo.h"
#include "framework_later/TqPlayerState.h"
#include "framework_later/TqSpawnPoint.h"
#include "framework_later/TqWorldInfo.h"

#include <cmath>
#include <limits>

template class TqPattern::TqGameBase<TqGameplay::TqFrameworkBehaviour, TqGameplay::TqGameTypes>;

namespace TqGameplay
{

namespace
{
constexpr double SECONDS_PER_MINUTE = 60.0;

// Does nothing for a null pawn or one without a Rigidbody, so callers need not check either.
void GiveVelocity(TqPawn* aPawn, const engine::Vector3& aVelocity)
{
    if (engine::Rigidbody* body = aPawn ? aPawn->GetSceneObject().GetComponent<engine::Rigidbody>() : nullptr)
    {
        body->SetVelocity(aVelocity);
    }
}
} // namespace

ENGINE_REGISTER_CLASS(TqGame);

// Only the Owner authority does not follow; every other value does.
bool TqGame::FollowsClock(const TqGameState& aState) const
{
    return aState.NetAuthority() != TqReplicatedBehaviour::eNetworkAuthority::Owner;
}

// Zero is ambiguous: before the start is unlocked it means that no time has been set, afterwards
// it is a real clock reading. So 0 counts as unset only while GameStartUnlock is false, whereas
// INVALID_GAME_TIME always does.
bool TqGame::IsClockUnset(const TqGameState& aState) const
{
    const bool unset = aState.TimeRemaining == TqGameState::INVALID_GAME_TIME;
    const bool zeroBeforeUnlock =
        !aState.GameStartUnlock && std::abs(aState.TimeRemaining) < std::numeric_limits<float>::epsilon();
    return unset || zeroBeforeUnlock;
}

void TqGame::DestroyLeavingPawn(TqPawn& aPawn)
{
    engine::Destroy(&aPawn);
}

const engine::ClassInfo& TqGame::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqGame, TqFrameworkBehaviour>("TqGameplay.TqGame")
            .FullNameOnly()
            .Field<engine::Ref<TqHUD>>("hudTemplate", &TqGame::hudTemplate)
            .Field<engine::Ref<TqHUD>>("replayHudTemplate", &TqGame::replayHudTemplate)
            .Field<engine::Ref<TqCameraManager>>("cameraManagerTemplate", &TqGame::cameraManagerTemplate)
            .Field<engine::Ref<TqPawn>>("pawnTemplate", &TqGame::pawnTemplate)
            .Field<engine::Ref<TqController>>("playerControllerTemplate", &TqGame::playerControllerTemplate)
            .Field<engine::Ref<TqController>>("aiControllerTemplate", &TqGame::aiControllerTemplate)
            .Field<engine::Ref<TqController>>("replicationControllerTemplate", &TqGame::replicationControllerTemplate)
            .Field<engine::Ref<TqPlayerState>>("playerStateTemplate", &TqGame::playerStateTemplate)
            .Field<std::string>("gameModeName", &TqGame::gameModeName)
            .Field<float>("startGameDelay", &TqGame::startGameDelay)
            .Field<float>("exitGameDelay", &TqGame::exitGameDelay)
            .Field<bool>("automaticRespawn", &TqGame::automaticRespawn)
            .Field<float>("respawnDelay", &TqGame::respawnDelay)
            .Field<bool>("destroyPawnOnPlayerLeave", &TqGame::destroyPawnOnPlayerLeave)
            .Field<int>("maxPlayers", &TqGame::maxPlayers)
            .Field<float>("timeLimit", &TqGame::timeLimit)
            .Field<bool>("pausable", &TqGame::pausable)
            .Field("isBlackDiamondMode", &TqGame::isBlackDiamondMode)
            .Field<bool>("isReplay", &TqGame::isReplay)
            .Field<bool>("isPrivateMatch", &TqGame::isPrivateMatch)
            .Field<bool>("isMultiplayerGame", &TqGame::isMultiplayerGame)
            .Build();
    return info;
}

void TqGame::Start()
{
    // SetupPlayer does nothing without the state, so it is fetched before the players are set up.
    // If it is missing, Start ends here and the initialize event is never sent.
    gameState = GetSceneObject().GetComponent<TqGameState>();
    if (gameState.Get() == nullptr)
    {
        engine::Log::Error(
            "Error: Missing game state. Game state should exist as a component on the same prefab as game.", this);
        return;
    }
    SetupPlayers();
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const bool isServer = world && world->HasNetworkInterface() && world->NetMode() == eNetworkMode::Server;
    // In a multiplayer game only the server makes the timer; a single-player game makes its own,
    // and a replay has none.
    if (!isReplay && timeLimit > 0.0f && (!isMultiplayerGame || isServer))
    {
        // The limit is given in minutes: 2.5 becomes a timer of 150 seconds.
        gameTimeLimit = SetTimer(
            static_cast<float>(timeLimit * SECONDS_PER_MINUTE), [this] { GameTimeOver(); }, false, 0);
        // Paused at once, so the limit does not run down until something resumes it.
        gameTimeLimit->Pause();
        // A shared hold on the same timer, from which UpdateTimeRemaining reads the time left.
        m_keptTimeLimit = gameTimeLimit.Share();
    }
    FrameworkEvent(TqFrameworkConst::EVENT_GAMEINITIALIZE);
}

void TqGame::SetupPlayers()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    // A missing world is treated like an empty player list, and both end the game.
    const std::vector<std::shared_ptr<TqPlayerInfo>> players =
        world ? world->GetPlayers() : std::vector<std::shared_ptr<TqPlayerInfo>>();
    if (players.empty())
    {
        GameLog("No players exist to join the game. Ending game.");
        ExitGame();
        return;
    }
    for (const std::shared_ptr<TqPlayerInfo>& player : players)
    {
        SetupPlayer(player);
    }
}

void TqGame::SetupPlayer(const std::shared_ptr<TqPlayerInfo>& aPlayerInfo)
{
    TqGameState* state = gameState.Get();
    // A player who already has a state is skipped, so calling this again for the same player makes
    // no second controller.
    if (!aPlayerInfo || state == nullptr || FindPlayerStateOf(aPlayerInfo.get()))
    {
        return;
    }
    aPlayerInfo->SetReplay(isReplay);
    engine::Ref<TqController> controllerTemplate;
    // The order matters: in a replay even a local human gets the replication controller. An AI
    // player without an AI template is left out entirely.
    if (aPlayerInfo->IsRemote() || isReplay)
    {
        controllerTemplate = replicationControllerTemplate;
    }
    else if (aPlayerInfo->IsHuman())
    {
        controllerTemplate = playerControllerTemplate;
    }
    else if (aiControllerTemplate.Get())
    {
        controllerTemplate = aiControllerTemplate;
    }
    else
    {
        return;
    }
    TqController* controller = GameInstantiate(controllerTemplate);
    if (controller == nullptr)
    {
        return;
    }
    // Listed before the player state is made, so the controller stays in the list even when one of
    // the returns below is taken.
    controllers.emplace_back(controller);
    if (playerStateTemplate.Get() == nullptr)
    {
        engine::Log::Warning("TODO: Fix player state", this);
        return;
    }
    TqPlayerState* playerState = GameInstantiate(playerStateTemplate);
    if (playerState == nullptr)
    {
        return;
    }
    // Must be filled in for FindPlayerStateOf to recognise the player, since it compares this
    // pointer.
    playerState->PlayerInfo = aPlayerInfo;
    playerState->Controller = controller;
    state->PlayerStates.emplace_back(playerState);
    // The test does not look at isReplay, so a local human also gets a camera manager and a HUD in
    // a replay.
    if (!aPlayerInfo->IsAI() && !aPlayerInfo->IsRemote())
    {
        SetupLocalHuman(*controller, *aPlayerInfo);
    }
    // Comes after the camera manager and HUD are attached, so anything this call sets off already
    // finds them on the controller.
    controller->SetPlayerState(playerState);
    CleanSceneObjectName(controller->GetSceneObject(), aPlayerInfo.get());
    CleanSceneObjectName(playerState->GetSceneObject(), aPlayerInfo.get());
}

void TqGame::SetupLocalHuman(TqController& aController, const TqPlayerInfo& aPlayerInfo)
{
    // An unset template makes GameInstantiate return null, and the player then simply goes without
    // that part. The camera manager and the controller are linked in both directions.
    if (TqCameraManager* cameras = GameInstantiate(cameraManagerTemplate))
    {
        aController.SetCameraManager(cameras);
        cameras->SetController(&aController);
        CleanSceneObjectName(cameras->GetSceneObject(), &aPlayerInfo);
    }
    if (TqHUD* hud = GameInstantiate(isReplay ? replayHudTemplate : hudTemplate))
    {
        aController.SetHud(hud);
        CleanSceneObjectName(hud->GetSceneObject(), &aPlayerInfo);
    }
}

TqPlayerState* TqGame::FindPlayerStateOf(const TqPlayerInfo* aPlayerInfo) const
{
    const TqGameState* state = gameState.Get();
    if (state == nullptr)
    {
        return nullptr;
    }
    // Expired entries are passed over. A null argument would match a state whose PlayerInfo is
    // empty; SetupPlayer rules out null before it asks.
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        TqPlayerState* playerState = entry.Get();
        if (playerState && playerState->PlayerInfo.get() == aPlayerInfo)
        {
            return playerState;
        }
    }
    return nullptr;
}

void TqGame::ExitGame()
{
    GameLog("Game ended");
    TqGameState* state = gameState.Get();
    if (state)
    {
        // The flags change before the event goes out, so a handler that calls RequestPawn is
        // already refused.
        state->GameExiting = true;
        state->MatchInProgress = false;
    }
    FrameworkEvent(TqFrameworkConst::EVENT_GAMEEXIT);
    // Stops a finished replay from storing results and starting another replay.
    if (isReplay)
    {
        return;
    }
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (world == nullptr)
    {
        return;
    }
    // The state may be null here, as ExitGame does not require one.
    world->previousGameResults = std::make_shared<TqGameResults>(state);
    // The end frame is set before the replay starts, so the recording's end is known by then.
    world->ReplayDispatcher().SetReplayEndFrame(TqWorldInfo::GlobalFixedFrameCount());
    world->StartReplay();
}

void TqGame::StartReplay()
{
    LogWithReplayFlag("StartReplay");
    SpawnPawnsForAll();
    if (TqWorldInfo* world = TqWorldInfo::Instance())
    {
        // The callback holds a reference and asks it again when the replay finishes, so it does
        // nothing if the game no longer exists.
        engine::Ref<TqGame> self(this);
        world->ReplayDispatcher().CreateReplayPlayer([self] {
            if (TqGame* game = self.Get())
            {
                game->EndReplay();
            }
        });
    }
}

void TqGame::EndReplay()
{
    LogWithReplayFlag("EndReplay");
    if (TqWorldInfo* world = TqWorldInfo::Instance())
    {
        world->ReplayDispatcher().Clear();
    }
    FrameworkEvent(TqFrameworkConst::EVENT_REPLAYEND);
}

void TqGame::LogWithReplayFlag(const std::string& aMessage) const
{
    engine::Log::Info(aMessage + (isReplay ? "True" : "False"), this);
}

// True means that a pawn is on its way, whether queued now or earlier; a repeated request does not
// start a second timer. It is refused outside a running match.
bool TqGame::RequestPawn(TqController* aController)
{
    const TqGameState* state = gameState.Get();
    if (aController == nullptr || state == nullptr || !state->MatchInProgress || state->GameExiting)
    {
        return false;
    }
    if (!aController->IsPawnQueued())
    {
        QueuePawnSpawn(aController);
    }
    return true;
}

void TqGame::QueuePawnSpawn(TqController* aController)
{
    aController->OnQueuePawn();
    // The controller travels as a reference, because it may be gone once the delay has passed;
    // DoSpawnPawn then drops the spawn.
    respawnTimers.push_back(SetTimer<engine::Ref<TqController>>(
        respawnDelay, [this](engine::Ref<TqController> aQueued) { DoSpawnPawn(aQueued.Get()); },
        engine::Ref<TqController>(aController), false, 0));
}

void TqGame::DoSpawnPawn(TqController* aController)
{
    if (aController)
    {
        SpawnPawn(aController);
    }
}

// Needs a non-null controller, which DoSpawnPawn checks. Possession comes last, when the pawn
// already has its place, velocity and name.
TqPawn* TqGame::SpawnPawn(TqController* aController)
{
    const TqSpawnInfo location = FindSpawnLocation(aController);
    TqPawn* pawn = GameInstantiate(pawnTemplate, location.Position, location.Rotation);
    if (pawn == nullptr)
    {
        return nullptr;
    }
    GiveVelocity(pawn, location.Velocity);
    CleanSceneObjectName(pawn->GetSceneObject(), aController->PlayerInfo());
    aController->Posess(pawn);
    return pawn;
}

engine::Component* TqGame::GameInstantiate(const engine::Component* aOriginal, const engine::Vector3& aPosition,
                                           const engine::Quaternion& aRotation)
{
    if (aOriginal == nullptr)
    {
        return nullptr;
    }
    engine::Component* copy = engine::Instantiate(*aOriginal, aPosition, aRotation);
    if (copy)
    {
        // Every copy is placed under the game's own transform, which keeps what the match creates
        // together in the scene.
        copy->GetTransform().SetParent(&GetTransform());
    }
    return copy;
}

TqSpawnInfo TqGame::FindSpawnLocation(TqController* /*aController*/)
{
    // The first enabled point wins and the controller plays no part, so all players get the same
    // point while it stays enabled. With none enabled, a default-constructed location is used.
    for (TqSpawnPoint* point : TqSpawnPoint::GetAllSpawnpoints())
    {
        if (point->IsEnabled())
        {
            return point->GetSpawnInfo();
        }
    }
    return TqSpawnInfo();
}

// Creates no pawn itself. It gives the current pawn, if there is one, the location's velocity and
// flags the controller as needing a respawn; the location's position and rotation are not used
// here.
void TqGame::SpawnAtLocation(TqController* aController, TqSpawnPoint* aLocation)
{
    if (aController == nullptr || aLocation == nullptr)
    {
        return;
    }
    GiveVelocity(aController->Pawn(), aLocation->GetSpawnInfo().Velocity);
    aController->RequiresPawnRespawn = true;
}

void TqGame::UpdateTimeRemaining()
{
    TqGameState* state = gameState.Get();
    if (state == nullptr)
    {
        return;
    }
    if (const Tq_Timers::TqTimer* timer = m_keptTimeLimit.get())
    {
        state->TimeRemaining = timer->timeRemaining;
    }
    else if (timeLimit > 0.0f)
    {
        state->TimeRemaining = timeLimit * SECONDS_PER_MINUTE;
    }
}

} // namespace TqGameplay
