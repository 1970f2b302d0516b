#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "framework/TqHashtable.h"
#include "framework/TqNetworkHashDispatcherInterface.h"

#include <cstdint>
#include <string>

namespace Tq_GameplayFramework
{

enum class eNetworkMode : std::int32_t
{
    None = 0,
    Server = 1,
    Client = 2,
    qty = 3,
};
ENGINE_ENUM(eNetworkMode, "Tq_GameplayFramework.eNetworkMode", None, Server, Client, qty)

// The abstract network transport: hosting and joining a match, sending replication
// messages (in the binary table format) and commands, and telling the framework what
// arrives. No implementation exists in this system, so the world object never holds one
// and every multiplayer path stays inert; an implementation is given to the world object
// with SetNetworkInterface, stepped by NetUpdate each fixed step and ended by ShutDown.
class TqMultiplayerInterface : public TqNetworkHashDispatcherInterface
{
public:
    using ReadyToLoadEvent = engine::Event<const std::string&, eNetworkMode>;

    // On a client, broadcasts the framework event that the server sent; elsewhere nothing.
    virtual void FrameworkEventReceived(const std::string& aCommand);
    // Stores the level; an implementation then starts hosting a match on it.
    virtual void HostGame(const std::string& aLevel, std::int32_t aGameMode, bool aIsPrivate);
    virtual void MatchmakeJoinGame(const std::string& aLevel, std::int32_t aGameMode, bool aPrivateGame,
                                   const std::string& privateHostName) = 0;
    virtual void Connect() = 0;
    // Leaves the match.
    virtual void Disconnect() = 0;
    // Ends all networking; the interface is not used afterwards.
    virtual void ShutDown() = 0;
    virtual std::int32_t UserCount() = 0;
    // Per-step work of the transport.
    virtual void NetUpdate() {}
    // Ping to the matchmaking server in milliseconds.
    virtual std::int32_t GetMasterServerPing() = 0;
    virtual void SendCommand(const std::string& aCommand) = 0;
    virtual void SendFrameworkEvent(const std::string& aCommand) = 0;
    // True exactly while a live connection exists.
    virtual bool HasNetworkAgent() = 0;

    float GetMasterServerPingSeconds() { return static_cast<float>(GetMasterServerPing()) / 1000.0f; }
    eNetworkMode NetMode() const { return netMode; }
    void SetNetMode(eNetworkMode aMode) { netMode = aMode; }
    bool IsPrivate() const { return isPrivate; }
    const std::string& PendingLevel() const { return pendingLevel; }

    static inline engine::Event<> mmConnectedEvent;
    static inline engine::Event<const std::string&> mmDisconnectedEvent;
    static inline ReadyToLoadEvent mmReadyToLoadEvent;
    static inline engine::Event<const std::string&, const TqHashtable&> mmExtensionResponseEevent;
    static inline engine::Event<> EventNetworkConnected;
    static inline engine::Event<> EventNetworkDisconnected;
    static inline engine::Event<> EventLoadingMultiplayerLevel;
    static inline engine::Event<const std::string&> EventCommandReceived;
    static inline engine::Event<const std::string&> EventFrameworkEventReceived;

protected:
    // For implementations: raise the events (nothing without listeners).
    void CallConnectedEvent();
    void CallDisconnectedEvent(const std::string& aReason);
    void CallReadyToLoadEvent(const std::string& aString);
    void CallExtensionResponseEvent(const std::string& aString, const TqHashtable& aHashtable);
    static void OnNetworkConnected();
    static void OnNetworkDisconnected();
    static void OnLoadMultiplayerLevel();
    static void OnCommandReceived(const std::string& aCommand);
    static void OnFrameworkEventReceived(const std::string& aCommand);

    std::string pendingLevel;
    eNetworkMode netMode = eNetworkMode::None;
    bool isWaitingMode = true;
    bool isPrivate = false;
    std::string privateHostName;
};

} // namespace Tq_GameplayFramework
