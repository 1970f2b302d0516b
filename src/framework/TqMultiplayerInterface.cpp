#include "framework/TqMultiplayerInterface.h"

#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqWorldInfo.h"

namespace Tq_GameplayFramework
{

namespace
{

template <class EventType, class... Args>
void RaiseIfHeard(EventType& aEvent, const Args&... aArgs)
{
    if (aEvent.HasListeners())
    {
        aEvent.Raise(aArgs...);
    }
}

} // namespace

void TqMultiplayerInterface::FrameworkEventReceived(const std::string& aCommand)
{
    if (TqWorldInfo::Instance()->NetMode() == eNetworkMode::Client)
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

void TqMultiplayerInterface::CallDisconnectedEvent(const std::string& aReason)
{
    RaiseIfHeard(mmDisconnectedEvent, aReason);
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

} // namespace Tq_GameplayFramework
