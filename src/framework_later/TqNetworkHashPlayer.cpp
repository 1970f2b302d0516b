/*
 * Steps a playback position through a recording and hands out the messages that fall on it. Two
 * counters drive this: m_playbackFrame counts steps from the recorder's start frame, and
 * m_playbackIndex is the last message consumed, -1 before the first. FixedUpdate moves the frame
 * while GetCurrentNetworkHashes moves the index.
 */
#include "framework_later/TqNetworkHashPlayer.h"

#include "engine/core/Log.h"

#include "framework_later/TqNetworkHash.h"
#include "framework_later/TqNetworkHashRecorder.h"

#include <utility>

namespace TqGameplay
{

TqNetworkHashPlayer::TqNetworkHashPlayer(TqNetworkHashRecorder* aRecorder)
    : m_recorder(aRecorder)
{
}

void TqNetworkHashPlayer::Play()
{
    m_state = eState::play;
    m_playbackFrame = 0;
}

float TqNetworkHashPlayer::PlaybackFrame() const
{
    const int start = m_recorder ? m_recorder->ReplayStartFrame() : 0;
    return static_cast<float>(start + m_playbackFrame);
}

void TqNetworkHashPlayer::UpdatePlay()
{
    ++m_playbackFrame;
    // With start 100 and end 103, the third step after Play reaches 103 and stops. With the end
    // still unset at -1, the first step stops.
    if (m_recorder && m_recorder->ReplayStartFrame() + m_playbackFrame >= m_recorder->ReplayEndFrame())
    {
        Stop();
    }
}

void TqNetworkHashPlayer::FixedUpdate()
{
    if (m_state == eState::play)
    {
        UpdatePlay();
    }
}

std::vector<std::shared_ptr<TqNetworkHash>> TqNetworkHashPlayer::GetCurrentNetworkHashes()
{
    std::vector<std::shared_ptr<TqNetworkHash>> current;
    if (!m_recorder)
    {
        return current;
    }
    const float frame = PlaybackFrame();
    // The list has to be in ascending frame order, because the first later message ends the loop.
    // At frame 12 with messages at 11, 12, 12 and 13, the two 12s are returned and 13 waits for a
    // later call.
    while (const std::shared_ptr<TqNetworkHash> next = m_recorder->GetNextNetworkHash(m_playbackIndex))
    {
        if (frame < static_cast<float>(next->FrameNumber))
        {
            break;
        }
        // A message of a frame already passed is consumed without being handed out.
        if (frame == static_cast<float>(next->FrameNumber))
        {
            current.push_back(next);
        }
        ++m_playbackIndex;
    }
    return current;
}

void TqNetworkHashPlayer::Stop()
{
    engine::Log::Info("REPLAY Stop");
    // Read before the state is reset, so stopping an idle player runs no callback. The callback is
    // used up when it runs and has to be set again for another playback.
    const bool wasPlaying = m_state == eState::play;
    m_state = eState::none;
    if (wasPlaying && m_onPlaybackStopped)
    {
        // Cleared first, so the callback runs once even if it stops the player again.
        NetworkHashPlayerDelegate onStop = std::exchange(m_onPlaybackStopped, nullptr);
        onStop();
    }
}

void TqNetworkHashPlayer::Restart()
{
    engine::Log::Info("REPLAY Restart");
    if (!m_recorder)
    {
        return;
    }
    m_state = eState::play;
    // Before the first message, so the restarted playback hands the first one out too.
    m_playbackIndex = -1;
    // The recorder holds the very message objects that were sent, so flags from an earlier pass
    // would still be set on them.
    for (const std::shared_ptr<TqNetworkHash>& hash : m_recorder->NetworkHashes())
    {
        hash->WasSent = false;
    }
}

} // namespace TqGameplay
