#pragma once

#include "framework/TqNetworkHashDispatcherInterface.h"
#include "framework/TqNetworkHashPlayer.h"

#include <memory>

namespace Tq_GameplayFramework
{

class TqNetworkHashRecorder;

// The world object's replay channel, kept for the whole process: replay messages go
// into its recorder during a run, and during the replay its player hands them back,
// one fixed step at a time, through TqNetworkHashDispatcherInterface::OnHashtableReceived.
class TqReplayDispatcher : public TqNetworkHashDispatcherInterface
{
public:
    TqReplayDispatcher();
    ~TqReplayDispatcher() override;

    TqNetworkHashRecorder* NetworkHashRecorder() const { return m_networkHashRecorder.get(); }
    void SetNetworkHashRecorder(std::shared_ptr<TqNetworkHashRecorder> aRecorder);
    // Exists only while a replay plays.
    TqNetworkHashPlayer* NetworkHashPlayer() const { return m_networkHashPlayer.get(); }
    void SetNetworkHashPlayer(std::unique_ptr<TqNetworkHashPlayer> aPlayer);

    // Hands the message to the recorder when there is one.
    void DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool isReliable) override;
    // Clears the recorder and drops the player.
    void Clear();
    // Clears the recorder, or creates one when there is none.
    void ClearReplayRecorder();
    // A playing player over the current recorder whose stop delegate calls OnPlaybackStop;
    // without a recorder nothing starts. The next fixed step plays the start frame.
    void CreateReplayPlayer(const TqNetworkHashPlayer::NetworkHashPlayerDelegate& OnPlaybackStop);
    // One playback step; the world object calls it right after counting the step.
    void FixedStep();

private:
    std::shared_ptr<TqNetworkHashRecorder> m_networkHashRecorder;
    std::unique_ptr<TqNetworkHashPlayer> m_networkHashPlayer;
};

} // namespace Tq_GameplayFramework
