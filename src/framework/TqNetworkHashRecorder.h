#pragma once

#include "framework/TqNetworkHash.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tq_GameplayFramework
{

// The replay recording: the replication messages offered between the start frame and
// the end frame, in order of arrival, optionally only those whose label contains a
// filter. Owned by the replay dispatcher, so it outlives the scene reload into the
// replay. It listens to every delivered message, and refuses them once the end frame
// is set, so a replay never records itself.
class TqNetworkHashRecorder
{
public:
    // Frame value meaning "not set".
    static constexpr std::int32_t NO_FRAME = -1;

    TqNetworkHashRecorder();
    ~TqNetworkHashRecorder();
    TqNetworkHashRecorder(const TqNetworkHashRecorder&) = delete;
    TqNetworkHashRecorder& operator=(const TqNetworkHashRecorder&) = delete;

    const std::vector<std::shared_ptr<TqNetworkHash>>& NetworkHashes() const { return m_arNetworkHash; }
    void SetNetworkHashes(std::vector<std::shared_ptr<TqNetworkHash>> aNetworkHashes);
    // Global fixed-step count at which recording began; NO_FRAME: not started.
    std::int32_t ReplayStartFrame() const { return m_replayStartFrame; }
    void SetReplayStartFrame(std::int32_t aFrame) { m_replayStartFrame = aFrame; }
    // Global fixed-step count at which the run ended; NO_FRAME: still recording.
    std::int32_t ReplayEndFrame() const { return m_replayEndFrame; }
    void SetReplayEndFrame(std::int32_t aFrame) { m_replayEndFrame = aFrame; }
    // When not empty, only labels containing it (case-sensitive) are recorded.
    void SetHashLabelFilter(std::string aFilter) { m_hashLabelFilter = std::move(aFilter); }

    // Keeps the message itself (travel time set to 0) while recording is on.
    void AddNetworkHash(const std::shared_ptr<TqNetworkHash>& networkHash);
    void HashTableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash);
    // Empties the recording, sets the end frame to NO_FRAME and the filter to empty.
    void Clear();
    // The message at baseIndex + 1, or null past the end.
    std::shared_ptr<TqNetworkHash> GetNextNetworkHash(std::int32_t baseIndex) const;

private:
    std::vector<std::shared_ptr<TqNetworkHash>> m_arNetworkHash;
    std::int32_t m_replayStartFrame = NO_FRAME;
    std::int32_t m_replayEndFrame = NO_FRAME;
    std::string m_hashLabelFilter;
};

} // namespace Tq_GameplayFramework
