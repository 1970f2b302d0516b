/*
 * Records a live run's messages and later feeds them back through the same receive event that
 * replicated objects listen to. The recorder is filled by DispatchHash; CreateReplayPlayer then
 * starts a player on it, and FixedUpdate advances that player and delivers what is current. The
 * recorder must exist before a recording can be kept, and it outlives each player.
 */
#include "framework_later/TqReplayDispatcher.h"

#include "framework_later/TqNetworkHash.h"

#include <utility>

namespace TqGameplay
{

void TqReplayDispatcher::DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool /*isReliable*/)
{
    // Without a recorder the message is simply dropped.
    if (m_networkHashRecorder)
    {
        m_networkHashRecorder->AddNetworkHash(aNetworkHash);
    }
}

void TqReplayDispatcher::ClearReplayRecorder()
{
    if (m_networkHashRecorder)
    {
        // Emptied in place, because a player is given a plain pointer to this recorder.
        m_networkHashRecorder->Clear();
        return;
    }
    m_networkHashRecorder = std::make_unique<TqNetworkHashRecorder>();
}

void TqReplayDispatcher::CreateReplayPlayer(PlaybackStop aOnPlaybackStop)
{
    m_networkHashPlayer = std::make_unique<TqNetworkHashPlayer>(m_networkHashRecorder.get());
    // The callback is set before Play, so that it is in place from the first moment of playback.
    m_networkHashPlayer->SetOnPlaybackStop(std::move(aOnPlaybackStop));
    m_networkHashPlayer->Play();
}

void TqReplayDispatcher::StopReplayPlayer()
{
    if (m_networkHashPlayer)
    {
        m_networkHashPlayer->Stop();
    }
}

void TqReplayDispatcher::Clear()
{
    if (m_networkHashRecorder)
    {
        m_networkHashRecorder->Clear();
    }
    m_networkHashPlayer.reset();
}

void TqReplayDispatcher::FixedUpdate(int /*aGlobalFixedFrame*/)
{
    // Remembered so that the check after UpdatePlay can tell whether the same player is still
    // there.
    TqNetworkHashPlayer* player = m_networkHashPlayer.get();
    if (!player)
    {
        return;
    }
    if (player->PlayState() == TqNetworkHashPlayer::eState::play)
    {
        player->UpdatePlay();
    }
    // The stop callback may have cleared the dispatcher and so freed the player.
    if (!m_networkHashPlayer || m_networkHashPlayer.get() != player ||
        player->PlayState() != TqNetworkHashPlayer::eState::play)
    {
        return;
    }
    for (const std::shared_ptr<TqNetworkHash>& hash : player->GetCurrentNetworkHashes())
    {
        // The mark sits on the shared message itself, so a message that stays current for several
        // steps is delivered once.
        if (!hash->WasSent)
        {
            OnHashtableReceived(hash);
            hash->WasSent = true;
        }
    }
}

int TqReplayDispatcher::ReplayStartFrame() const
{
    return m_networkHashRecorder ? m_networkHashRecorder->ReplayStartFrame() : -1;
}

void TqReplayDispatcher::SetReplayStartFrame(int aFrame)
{
    // The start frame may be set before any recording, so a recorder is made to hold it.
    // SetReplayEndFrame makes none and ignores the frame instead.
    if (!m_networkHashRecorder)
    {
        m_networkHashRecorder = std::make_unique<TqNetworkHashRecorder>();
    }
    m_networkHashRecorder->SetReplayStartFrame(aFrame);
}

int TqReplayDispatcher::ReplayEndFrame() const
{
    return m_networkHashRecorder ? m_networkHashRecorder->ReplayEndFrame() : -1;
}

void TqReplayDispatcher::SetReplayEndFrame(int aFrame)
{
    if (m_networkHashRecorder)
    {
        m_networkHashRecorder->SetReplayEndFrame(aFrame);
    }
}

const std::vector<std::shared_ptr<TqNetworkHash>>& TqReplayDispatcher::Recorded() const
{
    // Static, so the returned reference stays valid when there is no recorder.
    static const std::vector<std::shared_ptr<TqNetworkHash>> none;
    return m_networkHashRecorder ? m_networkHashRecorder->NetworkHashes() : none;
}

} // namespace TqGameplay
