/*
 * Collects delivered messages while a recording is open and serves them by index to the player.
 * The constructor subscribes to the shared event and the destructor unsubscribes, so an instance
 * records without being called directly. The two frame numbers act as the on and off switch.
 */
#include "framework/TqNetworkHashRecorder.h"

#include "framework/TqNetworkHashDispatcherInterface.h"

#include <iterator>

namespace Tq_GameplayFramework
{

TqNetworkHashRecorder::TqNetworkHashRecorder()
{
    TqNetworkHashDispatcherInterface::EventHashtableReceived.Add(this, &TqNetworkHashRecorder::HashTableReceived);
}

TqNetworkHashRecorder::~TqNetworkHashRecorder()
{
    TqNetworkHashDispatcherInterface::EventHashtableReceived.Remove(this, &TqNetworkHashRecorder::HashTableReceived);
}

void TqNetworkHashRecorder::SetNetworkHashes(std::vector<std::shared_ptr<TqNetworkHash>> aNetworkHashes)
{
    // The recording's storage stays for the next one.
    m_arNetworkHash.clear();
    m_arNetworkHash.insert(m_arNetworkHash.end(), std::make_move_iterator(aNetworkHashes.begin()),
                           std::make_move_iterator(aNetworkHashes.end()));
}

void TqNetworkHashRecorder::AddNetworkHash(const std::shared_ptr<TqNetworkHash>& networkHash)
{
    // Recording is open only with a start frame set and no end frame: 100 and -1 accept, 100 and
    // 250 refuse.
    if (!networkHash || m_replayStartFrame == NO_FRAME || m_replayEndFrame != NO_FRAME)
    {
        return;
    }
    if (!m_hashLabelFilter.empty() && networkHash->Label.Str().find(m_hashLabelFilter) == std::string::npos)
    {
        return;
    }
    // The message is shared, not copied, so other holders see this reset too.
    networkHash->TravelTime = 0.0f;
    m_arNetworkHash.push_back(networkHash);
}

void TqNetworkHashRecorder::HashTableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash)
{
    AddNetworkHash(aNetworkHash);
}

void TqNetworkHashRecorder::Clear()
{
    m_arNetworkHash.clear();
    // The start frame is kept, so if one is set, messages are accepted again right after Clear.
    m_replayEndFrame = NO_FRAME;
    m_hashLabelFilter.clear();
}

std::shared_ptr<TqNetworkHash> TqNetworkHashRecorder::GetNextNetworkHash(std::int32_t baseIndex) const
{
    // An index of -1 yields the first message; anything lower wraps to a huge unsigned value and
    // yields null.
    const std::size_t next = static_cast<std::size_t>(baseIndex + 1);
    return next < m_arNetworkHash.size() ? m_arNetworkHash[next] : nullptr;
}

} // namespace Tq_GameplayFramework
