#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace TqPattern
{

// The abstract network transport of a gameplay framework whose message sink is Base,
// network mode Mode (with a None value) and value table Table: hosting and joining a
// match, connecting, sending messages, commands and framework events, and the static
// events that report what arrives. A raise without listeners does nothing. Owner keeps
// each framework's events apart; the owner says what a received framework event does.
template <class Owner, class Mode, class Table, class Base>
class TqMultiplayerInterfaceBase : public Base
{
public:
    using ReadyToLoadEvent = engine::Event<const std::string&, Mode>;

    virtual void FrameworkEventReceived(const std::string& aCommand) = 0;
    // Stores the level; an implementation then starts hosting a match on it.
    virtual void HostGame(const std::string& aLevel, std::int32_t /*aGameMode*/, bool /*aIsPrivate*/)
    {
        pendingLevel = aLevel;
    }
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
    Mode NetMode() const { return netMode; }
    void SetNetMode(Mode aMode) { netMode = aMode; }
    bool IsPrivate() const { return isPrivate; }
    const std::string& PendingLevel() const { return pendingLevel; }

    static inline engine::Event<> mmConnectedEvent;
    static inline engine::Event<const std::string&> mmDisconnectedEvent;
    static inline ReadyToLoadEvent mmReadyToLoadEvent;
    static inline engine::Event<const std::string&, const Table&> mmExtensionResponseEevent;
    static inline engine::Event<> EventNetworkConnected;
    static inline engine::Event<> EventNetworkDisconnected;
    static inline engine::Event<> EventLoadingMultiplayerLevel;
    static inline engine::Event<const std::string&> EventCommandReceived;
    static inline engine::Event<const std::string&> EventFrameworkEventReceived;

    bool isWaitingMode = true;

protected:
    void CallConnectedEvent() { RaiseIfHeard(mmConnectedEvent); }
    void CallDisconnectedEvent(const std::string& aReason) { RaiseIfHeard(mmDisconnectedEvent, aReason); }
    // With the level and this interface's mode.
    void CallReadyToLoadEvent(const std::string& aString) { RaiseIfHeard(mmReadyToLoadEvent, aString, netMode); }
    void CallExtensionResponseEvent(const std::string& aString, const Table& aHashtable)
    {
        RaiseIfHeard(mmExtensionResponseEevent, aString, aHashtable);
    }
    static void OnNetworkConnected() { RaiseIfHeard(EventNetworkConnected); }
    static void OnNetworkDisconnected() { RaiseIfHeard(EventNetworkDisconnected); }
    static void OnLoadMultiplayerLevel() { RaiseIfHeard(EventLoadingMultiplayerLevel); }
    static void OnCommandReceived(const std::string& aCommand) { RaiseIfHeard(EventCommandReceived, aCommand); }
    static void OnFrameworkEventReceived(const std::string& aCommand)
    {
        RaiseIfHeard(EventFrameworkEventReceived, aCommand);
    }

    std::string pendingLevel;
    Mode netMode = Mode::None;
    bool isPrivate = false;
    std::string privateHostName;

private:
    template <class E, class... A>
    static void RaiseIfHeard(E& aEvent, const A&... aArgs)
    {
        if (aEvent.HasListeners())
        {
            aEvent.Raise(aArgs...);
        }
    }
};

} // namespace TqPattern
