/*
 * Listens on the shared receive event for its whole lifetime and keeps the messages that arrive
 * while the recording window is open. Received messages and direct AddNetworkHash calls go through
 * the same checks, and playback reads the list by index.
 */
#include "framework_later/TqNetworkHashRecorder.h"

#include "framework_later/TqNetworkHash.h"
#include "framework_later/TqNetworkHashDispatcherInterface.h"

namespace TqGameplay
{

TqNetworkHashRecorder::TqNetworkHashRecorder()
    : m_received(TqNetworkHashDispatcherInterface::EventHashtableReceived.Add(
          [this](const std::shared_ptr<TqNetworkHash>& aNetworkHash) { HashTableReceived(aNetworkHash); }))
{
}

TqNetworkHashRecorder::~TqNetworkHashRecorder()
{
    // The listener captures this, so it must not outlive the recorder.
    TqNetworkHashDispatcherInterface::EventHashtableReceived.Remove(m_received);
}

void TqNetworkHashRecorder::AddNetworkHash(const std::shared_ptr<TqNetworkHash>& aNetworkHash)
{
    const bool windowOpen = m_replayStartFrame != -1 && m_replayEndFrame == -1;
    if (!aNetworkHash || !windowOpen ||
        (!m_hashLabelFilter.empty() && aNetworkHash->Label.find(m_hashLabelFilter) == std::string::npos))
    {
        return;
    }
    aNetworkHash->TravelTime = 0.0f;
    m_arNetworkHash.push_back(aNetworkHash);
}

void TqNetworkHashRecorder::HashTableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash)
{
    AddNetworkHash(aNetworkHash);
}

void TqNetworkHashRecorder::Clear()
{
    m_arNetworkHash.clear();
    // If a start frame is set, this opens the window again at once.
    m_replayEndFrame = -1;
    m_hashLabelFilter.clear();
}

std::shared_ptr<TqNetworkHash> TqNetworkHashRecorder::GetNextNetworkHash(int aBaseIndex) const
{
    // A base index of -1 gives 0, the first message. Anything lower wraps to a huge unsigned value
    // and so yields null.
    const auto next = static_cast<std::size_t>(aBaseIndex + 1);
    return next < m_arNetworkHash.size() ? m_arNetworkHash[next] : nullptr;
}

} // namespace TqGameplay
