/*
 * Passes a received command on as a framework event when a world object exists and its net mode is
 * Client, and otherwise drops it.
 */
#include "framework_later/TqMultiplayerInterface.h"

#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqWorldInfo.h"

namespace TqGameplay
{

void TqMultiplayerInterface::FrameworkEventReceived(const std::string& aCommand)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    if (world && world->NetMode() == eNetworkMode::Client)
    {
        TqFrameworkBehaviour::FrameworkEvent(aCommand);
    }
}

} // namespace TqGameplay
