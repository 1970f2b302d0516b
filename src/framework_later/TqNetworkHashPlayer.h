#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace TqGameplay
{

class TqNetworkHash;
class TqNetworkHashRecorder;

// Plays a recording back one physics step at a time: step k hands out the messages
// recorded at the recording's start frame + k, and the step that reaches the end frame
// stops playback, running the stop callback once.
class TqNetworkHashPlayer
{
public:
    using NetworkHashPlayerDelegate = std::function<void()>;
    enum class eState
    {
        none = 0,
        play = 1,
    };

    explicit TqNetworkHashPlayer(TqNetworkHashRecorder* aRecorder);

    void Play();
    // One physics step: the frame advances, and playback stops at the end frame.
    void UpdatePlay();
    // The physics-step operation: UpdatePlay while playing.
    void FixedUpdate();
    // The recorded messages of the current frame, each handed out once.
    std::vector<std::shared_ptr<TqNetworkHash>> GetCurrentNetworkHashes();
    void Stop();
    // Plays the recording again from the message list's start; the frame stays.
    void Restart();

    float PlaybackFrame() const;
    eState PlayState() const { return m_state; }
    void SetPlayState(eState aState) { m_state = aState; }
    const NetworkHashPlayerDelegate& OnPlaybackStop() const { return m_onPlaybackStopped; }
    void SetOnPlaybackStop(NetworkHashPlayerDelegate aDelegate) { m_onPlaybackStopped = std::move(aDelegate); }

private:
    NetworkHashPlayerDelegate m_onPlaybackStopped;
    eState m_state = eState::none;
    int m_playbackFrame = -1;
    TqNetworkHashRecorder* m_recorder = nullptr;
    int m_playbackIndex = -1;
};

} // namespace TqGameplay
