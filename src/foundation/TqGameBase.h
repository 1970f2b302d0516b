#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "foundation/TqRunRecords.h"
#include "foundation/TqTimer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace TqPattern
{

// The types a framework's rules object works with: its controller's (a TqControllerTypes)
// and its game state.
template <class GameStateT, class ControllerTypesT>
struct TqGameTypes : ControllerTypesT
{
    using GameState = GameStateT;
};

// What both gameplay frameworks' rules objects share: the templates and tuning a game
// mode sets, the run's timers, game state and controllers, the frame's clock and win
// check, starting, ending, pausing and resuming the run, dropping a player and the
// names of what it made. Base is the framework's behaviour, Types its TqGameTypes. A
// framework instantiates it once, in its rules object's source, with every type complete.
template <class Base, class Types>
class TqGameBase : public Base
{
protected:
    using GameStateType = typename Types::GameState;
    using ControllerType = typename Types::Controller;
    using PawnType = typename Types::Pawn;
    using PlayerStateType = typename Types::PlayerState;
    using PlayerInfoType = typename Types::PlayerInfo;

public:
    // Cleans its own name first.
    void OnEnable() override;
    void Update() override;

    virtual bool CheckForGameWin() { return false; }
    virtual void BeginStartCountdownGameTimer(float /*aSeconds*/) {}
    virtual void StartGame();
    virtual void EndGame();
    virtual void ExitGame() = 0;
    // Without the pausable flag only the event goes out.
    virtual void PauseGame() { SetPaused(true); }
    virtual void ResumeGame() { SetPaused(false); }
    virtual void SetGameExit();
    virtual void GameTimeOver() {}
    virtual void OnGameStart() {}
    virtual void ClearRespawnTimers();
    virtual PawnType* SpawnPawn(ControllerType* aController) = 0;
    // Copies the game state's clock from the time-limit timer.
    virtual void UpdateTimeRemaining() = 0;

    // Cuts the last "(Clone)" and what follows; with an owner, puts its id and a space first.
    static void CleanSceneObjectName(engine::SceneObject& aObject, const PlayerInfoType* aOwner = nullptr);
    // Logs "Game: " + the message, with the rules object as context.
    void GameLog(const std::string& aMessage) const;
    void DropPlayer(PlayerStateType* aPlayer);
    ControllerType* GetControllerForPlayer(const PlayerStateType* aPlayer) const;

    float ExitGameDelay() const { return exitGameDelay; }
    float TimeLimit() const { return timeLimit; }
    const Tq_Timers::TqTimerHandle& StartGameTimer() const { return startGameTimer; }
    GameStateType* GameState() const { return gameState.Get(); }
    // The controllers still alive.
    std::vector<ControllerType*> Controllers() const;
    bool IsTimeUnlimited() const { return isTimeUnlimited; }
    bool IsGameInitialized() const { return isGameInitialized; }
    bool IsReplay() const { return isReplay; }
    void SetIsReplay(bool aValue) { isReplay = aValue; }
    bool IsPrivateMatch() const { return isPrivateMatch; }
    void SetIsPrivateMatch(bool aValue) { isPrivateMatch = aValue; }
    bool IsMultiplayerGame() const { return isMultiplayerGame; }
    void SetIsMultiplayerGame(bool aValue) { isMultiplayerGame = aValue; }

    engine::Ref<typename Types::HUD> hudTemplate;
    engine::Ref<typename Types::HUD> replayHudTemplate;
    engine::Ref<typename Types::CameraManager> cameraManagerTemplate;
    engine::Ref<PawnType> pawnTemplate;
    engine::Ref<ControllerType> playerControllerTemplate;
    engine::Ref<ControllerType> aiControllerTemplate;
    engine::Ref<ControllerType> replicationControllerTemplate;
    engine::Ref<PlayerStateType> playerStateTemplate;
    std::string gameModeName = "Default";
    float startGameDelay = 1.0f;
    float exitGameDelay = 1.0f;
    bool automaticRespawn = true;
    float respawnDelay = 1.0f;
    bool destroyPawnOnPlayerLeave = true;
    int maxPlayers = 2;
    // Minutes; 0 or less means no limit.
    float timeLimit = 10.0f;
    bool pausable = true;
    bool isReplay = false;
    bool isPrivateMatch = false;
    bool isMultiplayerGame = false;

protected:
    // Whether this copy's clock follows the game state's owner rather than keeping its own.
    virtual bool FollowsClock(const GameStateType& aState) const = 0;
    // Whether a following copy's clock is still to be set from the time limit.
    virtual bool IsClockUnset(const GameStateType& aState) const = 0;
    // A leaving player's pawn, when the mode destroys it.
    virtual void DestroyLeavingPawn(PawnType& aPawn) = 0;
    // How a missing player reads in the log.
    virtual std::string NoPlayerText() const = 0;
    void SpawnPawnsForAll();
    void SetPaused(bool aPaused);

    Tq_Timers::TqTimerHandle startGameTimer;
    std::vector<Tq_Timers::TqTimerHandle> respawnTimers;
    Tq_Timers::TqTimerHandle gameTimeLimit;
    engine::Ref<GameStateType> gameState;
    std::vector<engine::Ref<ControllerType>> controllers;
    bool isTimeUnlimited = false;
    bool isGameInitialized = false;
};

template <class Base, class Types>
void TqGameBase<Base, Types>::OnEnable()
{
    CleanSceneObjectName(this->GetSceneObject());
    Base::OnEnable();
}

template <class Base, class Types>
void TqGameBase<Base, Types>::Update()
{
    this->TickTimers();
    GameStateType* state = gameState.Get();
    if (isReplay || state == nullptr)
    {
        return;
    }
    if (FollowsClock(*state))
    {
        if (IsClockUnset(*state))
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

template <class Base, class Types>
void TqGameBase<Base, Types>::StartGame()
{
    GameLog("Game has started");
    if (GameStateType* state = gameState.Get())
    {
        state->MatchInProgress = true;
    }
    SpawnPawnsForAll();
}

template <class Base, class Types>
void TqGameBase<Base, Types>::SpawnPawnsForAll()
{
    for (ControllerType* controller : Controllers())
    {
        SpawnPawn(controller);
    }
}

template <class Base, class Types>
void TqGameBase<Base, Types>::EndGame()
{
    if (!isReplay)
    {
        gameTimeLimit.Stop();
    }
    if (GameStateType* state = gameState.Get())
    {
        state->GameOver = true;
    }
    ClearRespawnTimers();
    Base::FrameworkEvent(TqFrameworkEventNames::EVENT_GAMEEND);
    SetGameExit();
}

template <class Base, class Types>
void TqGameBase<Base, Types>::SetGameExit()
{
    this->SetTimer(
        exitGameDelay, [this] { ExitGame(); }, false, 0);
    engine::Log::Info("Game Over", this);
}

template <class Base, class Types>
void TqGameBase<Base, Types>::SetPaused(bool aPaused)
{
    if (pausable)
    {
        GameLog(aPaused ? "Game paused" : "Game resumed");
        if (GameStateType* state = gameState.Get())
        {
            state->GamePaused = aPaused;
        }
        engine::Time::SetTimeScale(aPaused ? 0.0f : 1.0f);
    }
    Base::FrameworkEvent(aPaused ? TqFrameworkEventNames::EVENT_GAMEPAUSE : TqFrameworkEventNames::EVENT_GAMERESUME);
}

template <class Base, class Types>
void TqGameBase<Base, Types>::ClearRespawnTimers()
{
    for (const Tq_Timers::TqTimerHandle& timer : respawnTimers)
    {
        timer.Stop();
    }
    respawnTimers.clear();
}

template <class Base, class Types>
void TqGameBase<Base, Types>::CleanSceneObjectName(engine::SceneObject& aObject, const PlayerInfoType* aOwner)
{
    constexpr std::string_view cloneSuffix = "(Clone)";
    std::string name = aObject.GetName();
    const std::size_t clone = name.rfind(cloneSuffix);
    if (clone != std::string::npos)
    {
        name.erase(clone);
    }
    if (aOwner)
    {
        name = aOwner->TempGUID() + " " + name;
    }
    aObject.SetName(name);
}

template <class Base, class Types>
void TqGameBase<Base, Types>::GameLog(const std::string& aMessage) const
{
    engine::Log::Info("Game: " + aMessage, this);
}

template <class Base, class Types>
void TqGameBase<Base, Types>::DropPlayer(PlayerStateType* aPlayer)
{
    const GameStateType* state = gameState.Get();
    const bool participating = aPlayer && state &&
                               std::any_of(state->PlayerStates.begin(), state->PlayerStates.end(),
                                           [aPlayer](const auto& aEntry) { return aEntry.Get() == aPlayer; });
    const std::string text = aPlayer ? aPlayer->ToString() : NoPlayerText();
    if (!participating)
    {
        GameLog("Cannot drop player " + text + " because they are not participating in the current game");
        return;
    }
    if (ControllerType* controller = GetControllerForPlayer(aPlayer))
    {
        if (PawnType* pawn = destroyPawnOnPlayerLeave ? controller->Pawn() : nullptr)
        {
            DestroyLeavingPawn(*pawn);
        }
        controller->OnLeaveGame();
    }
    GameLog("Player " + text + " has left the game");
}

template <class Base, class Types>
typename Types::Controller* TqGameBase<Base, Types>::GetControllerForPlayer(const PlayerStateType* aPlayer) const
{
    for (ControllerType* controller : Controllers())
    {
        if (controller->PlayerState() == aPlayer)
        {
            return controller;
        }
    }
    return nullptr;
}

template <class Base, class Types>
std::vector<typename Types::Controller*> TqGameBase<Base, Types>::Controllers() const
{
    std::vector<ControllerType*> live;
    for (const engine::Ref<ControllerType>& entry : controllers)
    {
        if (ControllerType* controller = entry.Get())
        {
            live.push_back(controller);
        }
    }
    return live;
}

} // namespace TqPattern
