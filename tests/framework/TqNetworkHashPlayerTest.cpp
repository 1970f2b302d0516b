/*
 * Builds short recordings with known frame numbers and steps a player through them to see which
 * messages come out on which step. Messages are told apart by Time, which the Recording helper
 * sets to their position in the list. Play calls UpdatePlay and reads the current messages after
 * each call, while the end-frame test goes through FixedStep. Test and player share one recorder,
 * so a flag on a message, such as WasSent, is seen by both.
 */
#include "framework/TqNetworkHashPlayer.h"

#include "framework/TqNetworkHashRecorder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{

using Tq_GameplayFramework::TqNetworkHash;
using Tq_GameplayFramework::TqNetworkHashPlayer;
using Tq_GameplayFramework::TqNetworkHashRecorder;
using Tq_GameplayFramework::TqNetworkTable;
using eState = TqNetworkHashPlayer::eState;

constexpr std::int32_t START_FRAME = 1000;
constexpr std::int32_t END_FRAME = 4000;
constexpr const char* LABEL = "NetUpdate_Rider_Tests.Pawn";

// A finished recording with one message per given frame; message i has Time i.
std::shared_ptr<TqNetworkHashRecorder> Recording(std::initializer_list<std::int32_t> aFrames)
{
    auto recorder = std::make_shared<TqNetworkHashRecorder>();
    std::vector<std::shared_ptr<TqNetworkHash>> messages;
    float index = 0.0f;
    for (std::int32_t frame : aFrames)
    {
        messages.push_back(std::make_shared<TqNetworkHash>(index++, LABEL, TqNetworkTable(), 0.0f, frame));
    }
    // The messages are put in directly and not through AddNetworkHash, which would also reset
    // their travel time and take them only while a recording is open.
    recorder->SetNetworkHashes(std::move(messages));
    recorder->SetReplayStartFrame(START_FRAME);
    recorder->SetReplayEndFrame(END_FRAME);
    return recorder;
}

// The Time stamps of the messages handed out on each of the first aSteps steps.
std::vector<std::vector<float>> Play(TqNetworkHashPlayer& aPlayer, int aSteps)
{
    std::vector<std::vector<float>> handedOut;
    for (int step = 0; step < aSteps; ++step)
    {
        // The current messages cover just the latest step, so their stamps are copied out before
        // the next call replaces them.
        aPlayer.UpdatePlay();
        std::vector<float> times;
        for (const auto& message : aPlayer.GetCurrentNetworkHashes())
        {
            times.push_back(message->Time);
        }
        handedOut.push_back(times);
    }
    return handedOut;
}

TEST(TqNetworkHashPlayer, HandsOutEachMessageOnceOnTheStepOfItsFrame)
{
    test::LogCapture logs;
    // Messages 0 to 3 are stamped with frames 999, 1000, 1000 and 1003.
    TqNetworkHashPlayer player(Recording({START_FRAME - 1, START_FRAME, START_FRAME, START_FRAME + 3}));
    player.SetPlayState(eState::play);

    const std::vector<std::vector<float>> handedOut = Play(player, 5);

    // Step 0 plays the start frame: the message stamped before it is passed over.
    const std::vector<std::vector<float>> expected = {{1.0f, 2.0f}, {}, {}, {3.0f}, {}};
    EXPECT_EQ(handedOut, expected);
    // The first step plays frame 1000 itself, so five steps end on frame 1004 and not 1005.
    EXPECT_FLOAT_EQ(player.PlaybackFrame(), static_cast<float>(START_FRAME + 4));
}

TEST(TqNetworkHashPlayer, StopRunsTheDelegateOnceAndOnlyWhilePlaying)
{
    test::LogCapture logs;
    TqNetworkHashPlayer player(Recording({}));
    int stops = 0;
    player.OnPlaybackStop().Add([&stops] { ++stops; });

    // Nothing is playing yet, so the delegate stays silent, but the call is still logged and
    // counts towards the three log lines below.
    player.Stop();
    EXPECT_EQ(stops, 0);
    player.SetPlayState(eState::play);
    player.Stop();
    // A second round of play and stop leaves the count at 1: a listener serves for one stop, not
    // for each playback.
    player.SetPlayState(eState::play);
    player.Stop();

    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player.PlayState(), eState::none);
    EXPECT_EQ(logs.Count("REPLAY Stop"), 3);
}

TEST(TqNetworkHashPlayer, ReachingTheEndFrameStops)
{
    test::LogCapture logs;
    TqNetworkHashPlayer player(Recording({}));
    player.Play();
    int stops = 0;
    player.OnPlaybackStop().Add([&stops] { ++stops; });

    // The frames are 3000 apart. The loop makes 2999 steps, after which the player must still be
    // playing; the single step after it is the 3000th and stops it.
    for (int step = 1; step < END_FRAME - START_FRAME; ++step)
    {
        player.FixedStep();
    }
    EXPECT_EQ(player.PlayState(), eState::play);
    player.FixedStep();

    EXPECT_EQ(player.PlayState(), eState::none);
    EXPECT_EQ(stops, 1);
}

TEST(TqNetworkHashPlayer, RestartPlaysFromTheStartFrameAgain)
{
    test::LogCapture logs;
    const std::shared_ptr<TqNetworkHashRecorder> recorder = Recording({START_FRAME, START_FRAME + 1});
    TqNetworkHashPlayer player(recorder);
    player.SetPlayState(eState::play);
    // Uses up both messages, so getting them again after Restart proves that the reading position
    // went back as well as the frame.
    Play(player, 2);
    // Set by hand so that Restart has a flag to clear on the recorder's own message.
    recorder->NetworkHashes()[0]->WasSent = true;

    player.Restart();

    EXPECT_FALSE(recorder->NetworkHashes()[0]->WasSent);
    const std::vector<std::vector<float>> expected = {{0.0f}, {1.0f}};
    // SetPlayState is not called again; after Restart the steps hand out both messages from the
    // start frame on.
    EXPECT_EQ(Play(player, 2), expected);
    EXPECT_EQ(logs.Count("REPLAY Restart"), 1);
}

} // namespace
