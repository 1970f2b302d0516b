#pragma once

#include "engine/core/Event.h"

#include "framework/TqNetworkHash.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tq_GameplayFramework
{

class TqNetworkHashRecorder;

// A playback cursor over one recording. Playback step n plays the recorded frame
// start + n; each message is handed out once, on the step whose frame equals its own.
// The replay dispatcher creates it when the replay starts and drops it when the replay
// ends; the stop delegate runs once, and may destroy the player, so nothing touches the
// player after calling it.
class TqNetworkHashPlayer
{
public:
    // Multicast, no arguments; bind components with Add(component, &Class::Method) so a
    // destroyed listener is skipped.
    using NetworkHashPlayerDelegate = engine::Event<>;

    enum class eState : std::int32_t
    {
        none = 0,
        play = 1,
    };

    explicit TqNetworkHashPlayer(std::shared_ptr<TqNetworkHashRecorder> aRecorder);

    // The recorded frame being played: the start frame plus the steps taken.
    float PlaybackFrame() const;
    NetworkHashPlayerDelegate& OnPlaybackStop() { return m_onPlaybackStopped; }
    void SetOnPlaybackStop(NetworkHashPlayerDelegate aDelegate) { m_onPlaybackStopped = std::move(aDelegate); }
    eState PlayState() const { return m_state; }
    void SetPlayState(eState aState) { m_state = aState; }

    void Play();
    void FixedStep();
    // One step; the step that reaches the end frame stops playback.
    void UpdatePlay();
    // Logs "REPLAY Stop"; while playing, runs the stop delegate once.
    void Stop();
    // Logs "REPLAY Restart"; plays the recording again from its start frame.
    void Restart();
    // The messages of the frame being played that were not handed out yet.
    std::vector<std::shared_ptr<TqNetworkHash>> GetCurrentNetworkHashes();

private:
    NetworkHashPlayerDelegate m_onPlaybackStopped;
    eState m_state = eState::none;
    std::int32_t m_playbackFrame = -1;
    std::shared_ptr<TqNetworkHashRecorder> m_recorder;
    std::int32_t m_playbackIndex = -1;
};

} // namespace Tq_GameplayFramework
