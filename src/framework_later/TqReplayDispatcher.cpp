#include "framework_later/TqReplayDispatcher.h"

#include "engine/core/Log.h"

#include <utility>

namespace TqGameplay
{

void TqReplayDispatcher::DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool /*isReliable*/)
{
    if (m_replayStartFrame != -1 && m_replayEndFrame == -1)
    {
        m_recorded.push_back(std::move(aNetworkHash));
    }
}

void TqReplayDispatcher::ClearReplayRecorder()
{
    m_recorded.clear();
    m_replayStartFrame = -1;
    m_replayEndFrame = -1;
}

void TqReplayDispatcher::CreateReplayPlayer(PlaybackStop aOnPlaybackStop)
{
    m_onPlaybackStop = std::move(aOnPlaybackStop);
    m_playbackFrame = 0;
    m_playing = true;
}

void TqReplayDispatcher::StopReplayPlayer()
{
    engine::Log::Info("REPLAY Stop");
    if (!m_playing)
    {
        return;
    }
    m_playing = false;
    // Cleared before the call, so a callback that stops again does not run twice.
    PlaybackStop onStop = std::exchange(m_onPlaybackStop, nullptr);
    if (onStop)
    {
        onStop();
    }
}

void TqReplayDispatcher::Clear()
{
    m_playing = false;
    m_onPlaybackStop = nullptr;
    ClearReplayRecorder();
}

void TqReplayDispatcher::FixedUpdate(int /*aGlobalFixedFrame*/)
{
    if (!m_playing)
    {
        return;
    }
    ++m_playbackFrame;
    if (m_replayStartFrame + m_playbackFrame >= m_replayEndFrame)
    {
        StopReplayPlayer();
    }
}

} // namespace TqGameplay
