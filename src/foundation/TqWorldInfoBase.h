#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TqPattern
{

// The types a framework's world object works with.
template <class PlayerInfoT, class StartInfoT, class GameT, class InterfaceT, class ModeT, class HashT,
          class DispatcherT>
struct TqWorldInfoTypes
{
    using PlayerInfo = PlayerInfoT;
    using StartInfo = StartInfoT;
    using Game = GameT;
    using Interface = InterfaceT;
    // The network mode, with a None value.
    using Mode = ModeT;
    using Hash = HashT;
    using Dispatcher = DispatcherT;
};

// What both gameplay frameworks' world objects share: the players in the order they were
// added (the first is the main player), the pending start description, the rules object
// of the current run and its template, the replay dispatcher, an optional network
// interface that is shut down with the world, the physics-step count of the whole process
// and the quitting flag, and the debug text. Base is the framework's behaviour, Types its
// TqWorldInfoTypes. A framework instantiates it once, in its world object's source, with
// every type complete.
template <class Base, class Types>
class TqWorldInfoBase : public Base
{
public:
    using PlayerInfo = typename Types::PlayerInfo;
    using StartInfo = typename Types::StartInfo;
    using Game = typename Types::Game;
    using Interface = typename Types::Interface;
    using Mode = typename Types::Mode;
    using Hash = typename Types::Hash;
    using Players = std::vector<std::shared_ptr<PlayerInfo>>;

    void OnDestroy() override;
    void OnApplicationQuit() override { applicationQuitting = true; }

    static bool ApplicationQuitting() { return applicationQuitting; }
    static int GlobalFixedFrameCount() { return globalFixedFrameCount; }

    void AddPlayer(std::shared_ptr<PlayerInfo> aPlayer);
    void RemovePlayer(const PlayerInfo* aPlayer);
    void RemoveRemotePlayers();
    Players GetPlayers() const { return players; }
    Players GetLocalPlayers() const;
    PlayerInfo* GetMainPlayer() const;

    void SetPendingGame(std::optional<StartInfo> aStartInfo) { pendingGame = std::move(aStartInfo); }
    const StartInfo* GetPendingGame() const { return pendingGame ? &*pendingGame : nullptr; }
    Game* ActiveGame() const;
    Game* ActiveGameTemplate() const;
    void setActiveGame(Game* aActiveGame);

    typename Types::Dispatcher& ReplayDispatcher() { return replayDispatcher; }
    // A replay message goes to the replay dispatcher only; a live one to a connected network.
    void SendHash(std::shared_ptr<Hash> aNetworkHash, bool isReliable, bool aForReplay);
    void SetNetworkInterface(std::shared_ptr<Interface> aNewInteface) { networkInterface = std::move(aNewInteface); }
    // Shuts the interface down, then forgets it.
    void ClearNetworkInterface();
    bool HasNetworkInterface() const { return networkInterface != nullptr; }
    bool HasNetworkConnected() const;
    // Logged when there is none.
    Interface* MultiplayerInterface() const;
    Mode NetMode() const;

    void GUILog(const std::string& aMessage) { guiLogMessage += aMessage + "\n"; }
    const std::string& GUILogMessage() const { return guiLogMessage; }

protected:
    // After a player joined the list.
    virtual void OnPlayerAdded() {}
    // The interface's step, when there is one; the world calls it every physics step.
    void StepNetwork();

    static inline int globalFixedFrameCount = 0;
    static inline bool applicationQuitting = false;

    Players players;
    std::optional<StartInfo> pendingGame;
    engine::Ref<Game> activeGame;
    engine::Ref<Game> activeGameTemplate;
    std::shared_ptr<Interface> networkInterface;
    typename Types::Dispatcher replayDispatcher;
    std::string guiLogMessage;
};

// The interface stays referenced.
template <class Base, class Types>
void TqWorldInfoBase<Base, Types>::OnDestroy()
{
    if (networkInterface)
    {
        networkInterface->ShutDown();
    }
}

template <class Base, class Types>
void TqWorldInfoBase<Base, Types>::AddPlayer(std::shared_ptr<PlayerInfo> aPlayer)
{
    players.push_back(std::move(aPlayer));
    OnPlayerAdded();
}

// The first occurrence.
template <class Base, class Types>
void TqWorldInfoBase<Base, Types>::RemovePlayer(const PlayerInfo* aPlayer)
{
    const auto found =
        std::find_if(players.begin(), players.end(), [aPlayer](const auto& aEntry) { return aEntry.get() == aPlayer; });
    if (found != players.end())
    {
        players.erase(found);
    }
}

template <class Base, class Types>
void TqWorldInfoBase<Base, Types>::RemoveRemotePlayers()
{
    std::erase_if(players, [](const auto& aEntry) { return aEntry && aEntry->IsRemote(); });
}

template <class Base, class Types>
auto TqWorldInfoBase<Base, Types>::GetLocalPlayers() const -> Players
{
    Players local;
    std::copy_if(players.begin(), players.end(), std::back_inserter(local),
                 [](const auto& aEntry) { return aEntry && aEntry->IsLocal(); });
    return local;
}

template <class Base, class Types>
auto TqWorldInfoBase<Base, Types>::GetMainPlayer() const -> PlayerInfo*
{
    return players.empty() ? nullptr : players.front().get();
}

template <class Base, class Types>
auto TqWorldInfoBase<Base, Types>::ActiveGame() const -> Game*
{
    return activeGame.Get();
}

template <class Base, class Types>
auto TqWorldInfoBase<Base, Types>::ActiveGameTemplate() const -> Game*
{
    return activeGameTemplate.Get();
}

template <class Base, class Types>
void TqWorldInfoBase<Base, Types>::setActiveGame(Game* aActiveGame)
{
    activeGame = aActiveGame;
}

template <class Base, class Types>
void TqWorldInfoBase<Base, Types>::SendHash(std::shared_ptr<Hash> aNetworkHash, bool isReliable, bool aForReplay)
{
    if (aForReplay)
    {
        replayDispatcher.DispatchHash(std::move(aNetworkHash), isReliable);
        return;
    }
    if (HasNetworkConnected())
    {
        networkInterface->DispatchHash(std::move(aNetworkHash), isReliable);
    }
}

template <class Base, class Types>
void TqWorldInfoBase<Base, Types>::ClearNetworkInterface()
{
    if (networkInterface)
    {
        networkInterface->ShutDown();
    }
    networkInterface.reset();
}

template <class Base, class Types>
bool TqWorldInfoBase<Base, Types>::HasNetworkConnected() const
{
    return networkInterface && networkInterface->HasNetworkAgent();
}

template <class Base, class Types>
auto TqWorldInfoBase<Base, Types>::MultiplayerInterface() const -> Interface*
{
    if (!networkInterface)
    {
        engine::Log::Error("Error: A network interface has not been created");
    }
    return networkInterface.get();
}

template <class Base, class Types>
auto TqWorldInfoBase<Base, Types>::NetMode() const -> Mode
{
    return networkInterface ? networkInterface->NetMode() : Mode::None;
}

template <class Base, class Types>
void TqWorldInfoBase<Base, Types>::StepNetwork()
{
    if (networkInterface)
    {
        networkInterface->NetUpdate();
    }
}

} // namespace TqPattern
