/*
 * Passes a received framework event on to the local broadcast, but only when the world's network
 * mode is Client.
 */
#include "framework/TqMultiplayerInterface.h"

#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqWorldInfo.h"

namespace Tq_GameplayFramework
{

void TqMultiplayerInterface::FrameworkEventReceived(const std::string& aCommand)
{
    if (TqWorldInfo::Instance()->NetMode() == eNetworkMode::Client)
    {
        TqFrameworkBehaviour::FrameworkEvent(aCommand);
    }
}

} // namespace Tq_GameplayFramework
