#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/FieldInfo.h"

#include <algorithm>
#include <vector>

namespace TqPattern
{

// The replicated state of one run that both gameplay frameworks' game states share: its
// player states, phase flags and clocks. The owner waits for every player to load and
// one to be ready, skips the opening cinematic for all, and starts the countdown once
// nobody is in one; a network client follows the flags that arrive. Base is the
// framework's replicated behaviour, World its world object (made on first use). A
// framework instantiates it once, in its game state's source, with every type complete.
template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
class TqGameStateFlow : public Base
{
public:
    // Minus three hours in seconds: the time has not been set yet.
    static constexpr float INVALID_GAME_TIME = -10800.0f;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    // Runs after received values were written into the fields.
    virtual void OnPawnReplicationUpdate(float aTravelTime, const Table& aUpdatedVars);

    float ElapsedGameMinutes() const { return static_cast<float>(ElapsedGameTime / 60.0); }
    float TimeRemainingMinutes() const { return static_cast<float>(TimeRemaining / 60.0); }
    // Every HUD of a player state skips its cinematic; that player stops sending its
    // readiness in every message. Called by name.
    void SkipCinematicAllPlayers();

    std::vector<engine::Ref<PlayerState>> PlayerStates;
    std::vector<engine::Ref<Pawn>> Pawns;
    float StartGameCountdownTimerSeconds = 3.0f;
    bool MatchInProgress = false;
    bool WaitingToStart = true;
    bool GameOver = false;
    bool GameExiting = false;
    bool GamePaused = false;
    bool AllPlayersReady = false;
    bool GameStartUnlock = false;
    bool SkipGameIntro = false;
    double ElapsedGameTime = 0.0;
    double TimeRemaining = INVALID_GAME_TIME;
    bool TimeRunOut = false;
    // Length of the pre-start countdown, seconds.
    float StartCountdownTimer = 4.0f;

protected:
    // The settable fields from StartGameCountdownTimerSeconds on, the flags and clocks
    // replicated reliably, and the cinematic skip by name.
    template <class Builder>
    static auto& DescribeRunFields(Builder&& aBuilder);

    // The ready test has passed (once per run).
    bool areAllPlayersReady = false;
    // The cinematic skip is ordered and the countdown not yet begun.
    bool isCutsceneSkipped = false;

private:
    // Between the ready test passing and the HUDs skipping their cinematics, scaled seconds.
    static constexpr float SKIP_CINEMATIC_DELAY = 0.25f;

    void CheckPlayersReady();
    void BeginCountdownWhenCinematicsEnd();
    bool AnyPlayer(bool PlayerState::*aFlag) const;
    bool AllPlayers(bool PlayerState::*aFlag) const;
    void OnCountdownReplicated(float aTravelTime);
    void UnlockAllInput() const;
    void TimeOutLocalPlayers() const;
    // The run's rules object, or none.
    static auto* ActiveRules();
    // A client with a live connection.
    static bool IsNetworkClient();
};

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
template <class Builder>
auto& TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::DescribeRunFields(Builder&& aBuilder)
{
    using engine::Visibility;
    constexpr bool reliable = true;
    aBuilder.template Field<float>("StartGameCountdownTimerSeconds", &Derived::StartGameCountdownTimerSeconds)
        .template Replicated<bool>("MatchInProgress", &Derived::MatchInProgress, Visibility::Public, reliable)
        .template Replicated<bool>("WaitingToStart", &Derived::WaitingToStart, Visibility::Public, reliable)
        .template Replicated<bool>("GameOver", &Derived::GameOver, Visibility::Public, reliable)
        .template Replicated<bool>("GameExiting", &Derived::GameExiting, Visibility::Public, reliable)
        .template Replicated<bool>("GamePaused", &Derived::GamePaused, Visibility::Public, reliable)
        .template Replicated<bool>("AllPlayersReady", &Derived::AllPlayersReady, Visibility::Public, reliable)
        .template Replicated<bool>("GameStartUnlock", &Derived::GameStartUnlock, Visibility::Public, reliable)
        .template Replicated<bool>("SkipGameIntro", &Derived::SkipGameIntro, Visibility::Public, reliable)
        .template Replicated<double>("ElapsedGameTime", &Derived::ElapsedGameTime, Visibility::Public, reliable)
        .template Replicated<double>("TimeRemaining", &Derived::TimeRemaining, Visibility::Public, reliable)
        .template Replicated<bool>("TimeRunOut", &Derived::TimeRunOut, Visibility::Public, reliable)
        .template Field<float>("StartCountdownTimer", &Derived::StartCountdownTimer)
        .Method("SkipCinematicAllPlayers", &TqGameStateFlow::SkipCinematicAllPlayers);
    return aBuilder;
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
auto* TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::ActiveRules()
{
    const World* world = World::Instance();
    return world ? world->ActiveGame() : nullptr;
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
bool TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::IsNetworkClient()
{
    const World* world = World::Instance();
    using Mode = decltype(world->NetMode());
    return world && world->HasNetworkConnected() && world->NetMode() == Mode::Client;
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::Update()
{
    this->TickTimers();
    if (this->NetAuthority() != Base::eNetworkAuthority::Owner)
    {
        return;
    }
    CheckPlayersReady();
    BeginCountdownWhenCinematicsEnd();
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::OnEnable()
{
    Base::OnEnable();
    this->OnReplicationDataUpdated.Add(this, &TqGameStateFlow::OnPawnReplicationUpdate);
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::OnDisable()
{
    Base::OnDisable();
    this->OnReplicationDataUpdated.Remove(this, &TqGameStateFlow::OnPawnReplicationUpdate);
}

// Each reaction needs its key received with the flag set; all but the countdown's
// shortening also need a connected network client.
template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::OnPawnReplicationUpdate(float aTravelTime,
                                                                                              const Table& aUpdatedVars)
{
    const bool isClient = IsNetworkClient();
    if (aUpdatedVars.Find("AllPlayersReady") && AllPlayersReady)
    {
        OnCountdownReplicated(aTravelTime);
    }
    if (aUpdatedVars.Find("GameStartUnlock") && GameStartUnlock && isClient)
    {
        UnlockAllInput();
    }
    if (aUpdatedVars.Find("SkipGameIntro") && SkipGameIntro && isClient)
    {
        this->Invoke("SkipCinematicAllPlayers", SKIP_CINEMATIC_DELAY);
    }
    if (aUpdatedVars.Find("GameOver") && GameOver && isClient)
    {
        if (auto* game = ActiveRules())
        {
            game->EndGame();
        }
    }
    if (aUpdatedVars.Find("TimeRunOut") && TimeRunOut && isClient)
    {
        TimeOutLocalPlayers();
    }
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::SkipCinematicAllPlayers()
{
    for (const engine::Ref<PlayerState>& entry : PlayerStates)
    {
        PlayerState* playerState = entry.Get();
        const auto* controller = playerState ? playerState->Controller.Get() : nullptr;
        if (auto* hud = controller ? controller->HUD() : nullptr)
        {
            hud->SkipCinematic();
            playerState->DisableFieldsAlwaysSend();
        }
    }
}

// With no player state nothing fires.
template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::CheckPlayersReady()
{
    if (areAllPlayersReady || PlayerStates.empty() || !AllPlayers(&PlayerState::isLoadedIntoGame) ||
        !AnyPlayer(&PlayerState::isReadyToPlay))
    {
        return;
    }
    areAllPlayersReady = true;
    isCutsceneSkipped = true;
    SkipGameIntro = true;
    this->Invoke("SkipCinematicAllPlayers", SKIP_CINEMATIC_DELAY);
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::BeginCountdownWhenCinematicsEnd()
{
    if (!isCutsceneSkipped || AnyPlayer(&PlayerState::isCinematic))
    {
        return;
    }
    if (auto* game = ActiveRules())
    {
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
    }
    AllPlayersReady = true;
    isCutsceneSkipped = false;
}

// A player state destroyed during the run takes no part.
template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
bool TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::AnyPlayer(bool PlayerState::*aFlag) const
{
    return std::any_of(PlayerStates.begin(), PlayerStates.end(),
                       [aFlag](const engine::Ref<PlayerState>& aEntry) { return aEntry && (*aEntry.Get()).*aFlag; });
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
bool TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::AllPlayers(bool PlayerState::*aFlag) const
{
    return std::all_of(PlayerStates.begin(), PlayerStates.end(),
                       [aFlag](const engine::Ref<PlayerState>& aEntry) { return !aEntry || (*aEntry.Get()).*aFlag; });
}

// The countdown is shortened by the message's travel time whenever it arrives.
template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::OnCountdownReplicated(float aTravelTime)
{
    StartCountdownTimer -= aTravelTime;
    auto* game = ActiveRules();
    if (game && IsNetworkClient())
    {
        game->BeginStartCountdownGameTimer(StartCountdownTimer);
    }
}

template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::UnlockAllInput() const
{
    for (const engine::Ref<PlayerState>& entry : PlayerStates)
    {
        if (auto* controller = entry ? entry->Controller.Get() : nullptr)
        {
            controller->UnlockInput();
        }
    }
}

// Local players still without a finish state.
template <class Derived, class Base, class PlayerState, class Pawn, class Table, class World>
void TqGameStateFlow<Derived, Base, PlayerState, Pawn, Table, World>::TimeOutLocalPlayers() const
{
    for (const engine::Ref<PlayerState>& entry : PlayerStates)
    {
        PlayerState* playerState = entry.Get();
        if (!playerState || playerState->PlayerFinishState() != PlayerState::eFinishState::NONE ||
            !playerState->PlayerInfo || !playerState->PlayerInfo->IsLocal())
        {
            continue;
        }
        const auto* controller = playerState->Controller.Get();
        if (auto* hud = controller ? controller->HUD() : nullptr)
        {
            hud->ClearScore();
        }
        playerState->SetPlayerFinishState(PlayerState::eFinishState::TIME_OUT);
        playerState->Score = 0;
    }
}

} // namespace TqPattern
