/*
 * Checks which messages a recorder keeps and in which frame steps a player hands them back. The
 * player works on the same recorder through a pointer, so the window and filter are set before
 * messages are added, and the end frame before playback starts.
 */
#include "framework_later/TqNetworkHashPlayer.h"

#include "framework_later/TqHashtable.h"
#include "framework_later/TqNetworkHash.h"
#include "framework_later/TqNetworkHashRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using TqGameplay::TqHashtable;
using TqGameplay::TqNetworkHash;
using TqGameplay::TqNetworkHashPlayer;
using TqGameplay::TqNetworkHashRecorder;

std::shared_ptr<TqNetworkHash> Message(int aFrame, const char* aLabel = "NetUpdate_x_Pawn")
{
    return std::make_shared<TqNetworkHash>(0.5f, aLabel, TqHashtable(), 0.25f, aFrame);
}

TEST(TqGameplayReplay, RecorderWindowFilterAndPlayerSelection)
{
    TqNetworkHashRecorder recorder;
    // With no start frame set, the window is closed and the message is dropped.
    recorder.AddNetworkHash(Message(100));
    EXPECT_TRUE(recorder.NetworkHashes().empty());
    recorder.SetReplayStartFrame(100);
    recorder.SetHashLabelFilter("Pawn");
    recorder.AddNetworkHash(Message(100, "NetUpdate_x_TqGameplay.TqGameState"));
    // Frame 102 comes twice and 103 is left out, so playback has to show a shared step and an
    // empty one.
    for (int frame : {100, 101, 102, 102, 104, 105})
    {
        recorder.AddNetworkHash(Message(frame));
    }
    recorder.SetReplayEndFrame(105);
    recorder.AddNetworkHash(Message(105));
    ASSERT_EQ(recorder.NetworkHashes().size(), 6u);
    EXPECT_EQ(recorder.NetworkHashes().front()->TravelTime, 0.0f);

    TqNetworkHashPlayer player(&recorder);
    int stops = 0;
    player.SetOnPlaybackStop([&stops] { ++stops; });
    player.Play();
    std::vector<std::vector<int>> frames;
    while (player.PlayState() == TqNetworkHashPlayer::eState::play)
    {
        player.UpdatePlay();
        // The update that reaches the end frame has already left the play state, so it must not be
        // counted as a step.
        if (player.PlayState() != TqNetworkHashPlayer::eState::play)
        {
            break;
        }
        std::vector<int> step;
        for (const auto& hash : player.GetCurrentNetworkHashes())
        {
            step.push_back(hash->FrameNumber);
        }
        frames.push_back(step);
    }
    // Playback begins one past the start frame, at 101, and stops on 105 without handing that
    // frame out.
    EXPECT_EQ(frames, (std::vector<std::vector<int>>{{101}, {102, 102}, {}, {104}}));
    EXPECT_EQ(stops, 1);
    player.Stop();
    EXPECT_EQ(stops, 1);

    // Clearing keeps the start frame, so the window is open again at once.
    recorder.Clear();
    recorder.AddNetworkHash(Message(200));
    EXPECT_EQ(recorder.NetworkHashes().size(), 1u);
}

} // namespace
