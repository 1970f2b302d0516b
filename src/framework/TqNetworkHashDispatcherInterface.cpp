/*
 * Forwards each arriving message to one static event, so all dispatcher instances feed the same
 * listeners, the recorder among them.
 */
#include "framework/TqNetworkHashDispatcherInterface.h"

namespace Tq_GameplayFramework
{

void TqNetworkHashDispatcherInterface::OnHashtableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash)
{
    if (EventHashtableReceived.HasListeners())
    {
        EventHashtableReceived.Raise(aNetworkHash);
    }
}

} // namespace Tq_GameplayFramework
