/*
 * Records replay messages and later delivers them again in fixed steps. DispatchHash fills the
 * recorder, CreateReplayPlayer puts a player over that same recorder, and FixedStep advances the
 * player and raises the current messages. A recorder has to be set or created first: without one,
 * messages are dropped and playback does not start.
 */
#include "framework/TqReplayDispatcher.h"

#include "engine/core/Log.h"

#include "framework/TqNetworkHashRecorder.h"

namespace Tq_GameplayFramework
{

TqReplayDispatcher::TqReplayDispatcher() = default;

TqReplayDispatcher::~TqReplayDispatcher() = default;

void TqReplayDispatcher::SetNetworkHashRecorder(std::shared_ptr<TqNetworkHashRecorder> aRecorder)
{
    m_networkHashRecorder = std::move(aRecorder);
}

void TqReplayDispatcher::SetNetworkHashPlayer(std::unique_ptr<TqNetworkHashPlayer> aPlayer)
{
    m_networkHashPlayer = std::move(aPlayer);
}

void TqReplayDispatcher::DispatchHash(std::shared_ptr<TqNetworkHash> aNetworkHash, bool /*isReliable*/)
{
    if (m_networkHashRecorder)
    {
        m_networkHashRecorder->AddNetworkHash(aNetworkHash);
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

void TqReplayDispatcher::ClearReplayRecorder()
{
    if (m_networkHashRecorder)
    {
        // The existing recorder is emptied and kept, so other holders of the shared pointer still
        // see the one in use.
        m_networkHashRecorder->Clear();
        return;
    }
    m_networkHashRecorder = std::make_shared<TqNetworkHashRecorder>();
}

void TqReplayDispatcher::CreateReplayPlayer(const TqNetworkHashPlayer::NetworkHashPlayerDelegate& OnPlaybackStop)
{
    if (!m_networkHashRecorder)
    {
        engine::Log::Error("TqReplayDispatcher: no recording exists; the replay does not start");
        return;
    }
    m_networkHashPlayer = std::make_unique<TqNetworkHashPlayer>(m_networkHashRecorder);
    // The delegate is in place before the state changes to play, so no stop can go unreported.
    m_networkHashPlayer->SetOnPlaybackStop(OnPlaybackStop);
    m_networkHashPlayer->SetPlayState(TqNetworkHashPlayer::eState::play);
}

void TqReplayDispatcher::FixedStep()
{
    if (!m_networkHashPlayer)
    {
        return;
    }
    if (m_networkHashPlayer->PlayState() == TqNetworkHashPlayer::eState::play)
    {
        // Reaching the end frame runs the stop delegate, which may drop the player.
        m_networkHashPlayer->UpdatePlay();
        if (!m_networkHashPlayer)
        {
            return;
        }
    }
    // The update may also have ended playback while keeping the player; this step then delivers
    // nothing.
    if (m_networkHashPlayer->PlayState() != TqNetworkHashPlayer::eState::play)
    {
        return;
    }
    for (const std::shared_ptr<TqNetworkHash>& networkHash : m_networkHashPlayer->GetCurrentNetworkHashes())
    {
        // The flag stays on the message, so one that is listed again in a later step is not
        // delivered twice.
        if (!networkHash->WasSent)
        {
            OnHashtableReceived(networkHash);
            networkHash->WasSent = true;
        }
    }
}

} // namespace Tq_GameplayFramework
