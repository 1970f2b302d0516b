#include "framework_later/TqMultiplayerInterface.h"

#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqWorldInfo.h"

namespace TqGameplay
{

namespace
{

// Raising an event with no listener does nothing, whatever its arguments.
template <class E, class... A>
void RaiseIfHeard(E& aEvent, const A&... aArgs)
{
    if (aEvent.HasListeners())
    {
        aEvent.Raise(aArgs...);
    }
}

} // namespace

void TqMultiplayerInterface::FrameworkEventReceived(const std::string& aCommand)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    if (world && world->NetMode() == eNetworkMode::Client)
    {
        TqFrameworkBehaviour::FrameworkEvent(aCommand);
    }
}

void TqMultiplayerInterface::HostGame(const std::string& aLevel, std::int32_t /*aGameMode*/, bool /*aIsPrivate*/)
{
    pendingLevel = aLevel;
}

void TqMultiplayerInterface::CallConnectedEvent()
{
    RaiseIfHeard(mmConnectedEvent);
}

void TqMultiplayerInterface::CallDisconnectedEvent(const std::string& reason)
{
    RaiseIfHeard(mmDisconnectedEvent, reason);
}

void TqMultiplayerInterface::CallReadyToLoadEvent(const std::string& aString)
{
    RaiseIfHeard(mmReadyToLoadEvent, aString, netMode);
}

void TqMultiplayerInterface::CallExtensionResponseEvent(const std::string& aString, const TqHashtable& aHashtable)
{
    RaiseIfHeard(mmExtensionResponseEevent, aString, aHashtable);
}

void TqMultiplayerInterface::OnNetworkConnected()
{
    RaiseIfHeard(EventNetworkConnected);
}

void TqMultiplayerInterface::OnNetworkDisconnected()
{
    RaiseIfHeard(EventNetworkDisconnected);
}

void TqMultiplayerInterface::OnLoadMultiplayerLevel()
{
    RaiseIfHeard(EventLoadingMultiplayerLevel);
}

void TqMultiplayerInterface::OnCommandReceived(const std::string& aCommand)
{
    RaiseIfHeard(EventCommandReceived, aCommand);
}

void TqMultiplayerInterface::OnFrameworkEventReceived(const std::string& aCommand)
{
    RaiseIfHeard(EventFrameworkEventReceived, aCommand);
}

} // namespace TqGameplay
