#pragma once

#include "framework_later/TqNetworkHashDispatcherInterface.h"

#include <functional>
#include <memory>
#include <vector>

namespace TqGameplay
{

// The replay channel of the world object: it keeps the replication messages of a live
// run and, in its replay, plays the recording back one physics step at a time. This is
// the part the world and rules objects drive; the recording itself is a plain list here.
class TqReplayDispatcher : public TqNetworkHashDispatcherInterface
{
public:
    using PlaybackStop = std::function<void()>;

    // Kept while a recording is open.
    void DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool isReliable) override;
    // Empties the recording (the world object does so when a live run is made).
    void ClearReplayRecorder();
    // Starts playing the recording back; aOnPlaybackStop runs once when it stops.
    void CreateReplayPlayer(PlaybackStop aOnPlaybackStop);
    bool HasReplayPlayer() const { return m_playing; }
    // Stops a running playback (its stop callback runs once).
    void StopReplayPlayer();
    // Forgets the recording and the player.
    void Clear();
    // The playback step, once per physics step; stops at the recording's end frame.
    void FixedUpdate(int aGlobalFixedFrame);

    int ReplayStartFrame() const { return m_replayStartFrame; }
    void SetReplayStartFrame(int aFrame) { m_replayStartFrame = aFrame; }
    int ReplayEndFrame() const { return m_replayEndFrame; }
    void SetReplayEndFrame(int aFrame) { m_replayEndFrame = aFrame; }
    const std::vector<std::shared_ptr<TqNetworkHash>>& Recorded() const { return m_recorded; }

private:
    std::vector<std::shared_ptr<TqNetworkHash>> m_recorded;
    int m_replayStartFrame = -1;
    int m_replayEndFrame = -1;
    int m_playbackFrame = 0;
    bool m_playing = false;
    PlaybackStop m_onPlaybackStop;
};

} // namespace TqGameplay
