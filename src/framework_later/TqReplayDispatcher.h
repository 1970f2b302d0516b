#pragma once

#include "framework_later/TqNetworkHashDispatcherInterface.h"
#include "framework_later/TqNetworkHashPlayer.h"
#include "framework_later/TqNetworkHashRecorder.h"

#include <functional>
#include <memory>
#include <vector>

namespace TqGameplay
{

// The replay channel of the world object: it stores the replication messages of a live
// run in its recorder and, in the replay, drives a player over that recording and
// delivers each physics step's messages on the shared receive event. The recorder is made
// by the first live run of the process and kept from then on.
class TqReplayDispatcher : public TqNetworkHashDispatcherInterface
{
public:
    using PlaybackStop = std::function<void()>;

    // Stored in the recorder when there is one; the reliable flag does not matter here.
    void DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool isReliable) override;
    // Clears the recording, or makes the recorder when there is none.
    void ClearReplayRecorder();
    // A new player over the recording, started; aOnPlaybackStop runs once when it stops.
    void CreateReplayPlayer(PlaybackStop aOnPlaybackStop);
    bool HasReplayPlayer() const { return m_networkHashPlayer != nullptr; }
    // Stops the player when there is one (its stop callback runs when it was playing).
    void StopReplayPlayer();
    // Clears the recorder and drops the player.
    void Clear();
    // The playback step, once per physics step after the world's frame count moved on.
    void FixedUpdate(int aGlobalFixedFrame);

    TqNetworkHashRecorder* NetworkHashRecorder() const { return m_networkHashRecorder.get(); }
    TqNetworkHashPlayer* NetworkHashPlayer() const { return m_networkHashPlayer.get(); }

    // The recording window, as the game and the rules object write it (-1 without a recorder).
    int ReplayStartFrame() const;
    void SetReplayStartFrame(int aFrame);
    int ReplayEndFrame() const;
    void SetReplayEndFrame(int aFrame);
    const std::vector<std::shared_ptr<TqNetworkHash>>& Recorded() const;

private:
    std::unique_ptr<TqNetworkHashRecorder> m_networkHashRecorder;
    std::unique_ptr<TqNetworkHashPlayer> m_networkHashPlayer;
};

} // namespace TqGameplay
