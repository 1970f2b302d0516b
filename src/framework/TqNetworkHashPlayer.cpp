/*
 * Steps a frame counter through a recording and hands out the messages due at each step. FixedStep
 * advances the counter only in the play state, and GetCurrentNetworkHashes then collects that
 * frame's messages through a separate index into the recording. The two are tied only by the frame
 * number, so messages of a frame that was stepped over without a collecting call are skipped.
 */
#include "framework/TqNetworkHashPlayer.h"

#include "engine/core/Log.h"

#include "framework/TqNetworkHashRecorder.h"

namespace Tq_GameplayFramework
{

TqNetworkHashPlayer::TqNetworkHashPlayer(std::shared_ptr<TqNetworkHashRecorder> aRecorder)
    : m_recorder(std::move(aRecorder))
{
}

float TqNetworkHashPlayer::PlaybackFrame() const
{
    const std::int32_t start = m_recorder ? m_recorder->ReplayStartFrame() : 0;
    return static_cast<float>(start + m_playbackFrame);
}

void TqNetworkHashPlayer::Play()
{
    m_state = eState::play;
    // Step 0 is the start frame itself. The message index stays where it is; Restart is what
    // rewinds it.
    m_playbackFrame = 0;
}

void TqNetworkHashPlayer::FixedStep()
{
    if (m_state == eState::play)
    {
        UpdatePlay();
    }
}

void TqNetworkHashPlayer::UpdatePlay()
{
    ++m_playbackFrame;
    // With start 100 and end 105, the fifth step after Play gives 105 >= 105 and stops.
    if (m_recorder && m_recorder->ReplayStartFrame() + m_playbackFrame >= m_recorder->ReplayEndFrame())
    {
        Stop();
    }
}

void TqNetworkHashPlayer::Stop()
{
    engine::Log::Info("REPLAY Stop");
    const bool wasPlaying = m_state == eState::play;
    // Reset before the delegate runs, so a Stop called from inside it returns at the check below.
    m_state = eState::none;
    if (!wasPlaying || m_onPlaybackStopped.Count() == 0)
    {
        return;
    }
    // The delegate usually drops this player, so it runs from a local copy and is the
    // last thing done here.
    NetworkHashPlayerDelegate onStopped = std::move(m_onPlaybackStopped);
    m_onPlaybackStopped.Clear();
    onStopped.Raise();
}

void TqNetworkHashPlayer::Restart()
{
    engine::Log::Info("REPLAY Restart");
    if (!m_recorder)
    {
        return;
    }
    m_state = eState::play;
    // One before the start, so that the next FixedStep lands on step 0.
    m_playbackFrame = -1;
    m_playbackIndex = -1;
    for (const std::shared_ptr<TqNetworkHash>& networkHash : m_recorder->NetworkHashes())
    {
        networkHash->WasSent = false;
    }
}

std::vector<std::shared_ptr<TqNetworkHash>> TqNetworkHashPlayer::GetCurrentNetworkHashes()
{
    std::vector<std::shared_ptr<TqNetworkHash>> current;
    if (!m_recorder)
    {
        return current;
    }
    const std::int32_t frame = m_recorder->ReplayStartFrame() + m_playbackFrame;
    while (std::shared_ptr<TqNetworkHash> next = m_recorder->GetNextNetworkHash(m_playbackIndex))
    {
        // A later message stays unconsumed for its own step. At frame 103, messages of frames 101,
        // 103 and 104 are skipped, returned and kept, which relies on ascending frame numbers.
        if (frame < next->FrameNumber)
        {
            break;
        }
        if (frame == next->FrameNumber)
        {
            current.push_back(std::move(next));
        }
        ++m_playbackIndex;
    }
    return current;
}

} // namespace Tq_GameplayFramework
