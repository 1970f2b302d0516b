#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace TqGameplay
{

class TqNetworkHash;

// The in-memory recording of a run's replication messages. Messages are stored while the
// window is open: after the game writes a start frame and before the rules object writes
// the end frame. A non-empty label filter keeps only the messages whose label holds it.
// The recorder also hears every message raised on the shared receive event, so messages
// a transport receives are recorded too; during playback the window is closed.
class TqNetworkHashRecorder
{
public:
    TqNetworkHashRecorder();
    ~TqNetworkHashRecorder();
    TqNetworkHashRecorder(const TqNetworkHashRecorder&) = delete;
    TqNetworkHashRecorder& operator=(const TqNetworkHashRecorder&) = delete;

    // Stores the message itself (not a copy) with its travel time set to 0.
    void AddNetworkHash(const std::shared_ptr<TqNetworkHash>& aNetworkHash);
    void HashTableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash);
    // Empties the list, reopens the end and drops the filter; the start frame stays.
    void Clear();
    // The message after aBaseIndex, or null past the end.
    std::shared_ptr<TqNetworkHash> GetNextNetworkHash(int aBaseIndex) const;

    const std::vector<std::shared_ptr<TqNetworkHash>>& NetworkHashes() const { return m_arNetworkHash; }
    void SetNetworkHashes(std::vector<std::shared_ptr<TqNetworkHash>> aHashes) { m_arNetworkHash = std::move(aHashes); }
    int ReplayStartFrame() const { return m_replayStartFrame; }
    void SetReplayStartFrame(int aFrame) { m_replayStartFrame = aFrame; }
    int ReplayEndFrame() const { return m_replayEndFrame; }
    void SetReplayEndFrame(int aFrame) { m_replayEndFrame = aFrame; }
    void SetHashLabelFilter(std::string aFilter) { m_hashLabelFilter = std::move(aFilter); }

private:
    std::vector<std::shared_ptr<TqNetworkHash>> m_arNetworkHash;
    int m_replayStartFrame = -1;
    int m_replayEndFrame = -1;
    std::string m_hashLabelFilter;
    engine::EventToken m_received;
};

} // namespace TqGameplay
