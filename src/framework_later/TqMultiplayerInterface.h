#pragma once

#include "engine/core/Event.h"

#include "framework_later/TqHashtable.h"
#include "framework_later/TqNetworkHashDispatcherInterface.h"

#include <cstdint>
#include <string>

namespace TqGameplay
{

enum class eNetworkMode : std::int32_t
{
    None = 0,
    Server = 1,
    Client = 2,
    qty = 3,
};

// The abstract network transport. No transport derives from it in this system, so the
// world object never holds one and every multiplayer path runs as single player. A
// transport is handed to the world object, stepped on each physics step and shut down
// when it is cleared or the world goes; it reports what arrives through the static events.
class TqMultiplayerInterface : public TqNetworkHashDispatcherInterface
{
public:
    // On a client, broadcasts the received command as a framework event.
    virtual void FrameworkEventReceived(const std::string& aCommand);
    virtual void HostGame(const std::string& aLevel, std::int32_t aGameMode, bool aIsPrivate);
    virtual void MatchmakeJoinGame(const std::string& aLevel, std::int32_t aGameMode, bool aPrivateGame,
                                   const std::string& privateHostName) = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual void ShutDown() = 0;
    virtual std::int32_t UserCount() = 0;
    virtual void NetUpdate() {}
    // Milliseconds.
    virtual std::int32_t GetMasterServerPing() = 0;
    virtual void SendCommand(const std::string& aCommand) = 0;
    virtual void SendFrameworkEvent(const std::string& aCommand) = 0;
    // A live connection exists.
    virtual bool HasNetworkAgent() = 0;

    float GetMasterServerPingSeconds() { return static_cast<float>(GetMasterServerPing()) / 1000.0f; }
    eNetworkMode NetMode() const { return netMode; }
    void SetNetMode(eNetworkMode aMode) { netMode = aMode; }
    bool IsPrivate() const { return isPrivate; }
    const std::string& PendingLevel() const { return pendingLevel; }

    static inline engine::Event<> mmConnectedEvent;
    static inline engine::Event<const std::string&> mmDisconnectedEvent;
    static inline engine::Event<const std::string&, eNetworkMode> mmReadyToLoadEvent;
    static inline engine::Event<const std::string&, const TqHashtable&> mmExtensionResponseEevent;
    static inline engine::Event<> EventNetworkConnected;
    static inline engine::Event<> EventNetworkDisconnected;
    static inline engine::Event<> EventLoadingMultiplayerLevel;
    static inline engine::Event<const std::string&> EventCommandReceived;
    static inline engine::Event<const std::string&> EventFrameworkEventReceived;

    bool isWaitingMode = true;

protected:
    void CallConnectedEvent();
    void CallDisconnectedEvent(const std::string& reason);
    void CallReadyToLoadEvent(const std::string& aString);
    void CallExtensionResponseEvent(const std::string& aString, const TqHashtable& aHashtable);
    static void OnNetworkConnected();
    static void OnNetworkDisconnected();
    static void OnLoadMultiplayerLevel();
    static void OnCommandReceived(const std::string& aCommand);
    static void OnFrameworkEventReceived(const std::string& aCommand);

    std::string pendingLevel;
    eNetworkMode netMode = eNetworkMode::None;
    bool isPrivate = false;
    std::string privateHostName;
};

} // namespace TqGameplay
