/*
 * Feeds messages to a recorder and checks which ones it keeps. It accepts them only once a start
 * frame is set and until an end frame is set, and a label filter can narrow the choice further.
 * Messages come in through AddNetworkHash or through the dispatcher's static event, to which a
 * recorder listens for as long as it lives. Kept messages are shared with the sender and not
 * copied.
 */
#include "framework/TqNetworkHashRecorder.h"

#include "framework/TqNetworkHashDispatcherInterface.h"

#include <gtest/gtest.h>

namespace
{

using Tq_GameplayFramework::TqNetworkHash;
using Tq_GameplayFramework::TqNetworkHashDispatcherInterface;
using Tq_GameplayFramework::TqNetworkHashRecorder;
using Tq_GameplayFramework::TqNetworkTable;

constexpr const char* RIDER_LABEL = "NetUpdate_Rider_Tq_SnowboardGame.SnowboardPawn";
constexpr const char* GAME_STATE_LABEL = "NetUpdate_GameState_Tq_GameplayFramework.TqGameState";
constexpr std::int32_t START_FRAME = 100;

std::shared_ptr<TqNetworkHash> Message(const char* aLabel, std::int32_t aFrame = START_FRAME)
{
    // Deliberately not zero, so that the later check for a travel time of 0 shows a change made by
    // the recorder.
    constexpr float TRAVEL_TIME = 0.26f;
    return std::make_shared<TqNetworkHash>(1.0f, aLabel, TqNetworkTable(), TRAVEL_TIME, aFrame);
}

TEST(TqNetworkHashRecorder, RecordsOnlyBetweenStartAndEndFrame)
{
    TqNetworkHashRecorder recorder;
    // No start frame is set yet, so this message is dropped.
    recorder.AddNetworkHash(Message(RIDER_LABEL));
    recorder.SetReplayStartFrame(START_FRAME);
    recorder.AddNetworkHash(Message(RIDER_LABEL));
    // Setting an end frame closes the recording at once. The message after it is refused although
    // its own frame, 100, lies before the end frame, 101.
    recorder.SetReplayEndFrame(START_FRAME + 1);
    recorder.AddNetworkHash(Message(RIDER_LABEL));

    EXPECT_EQ(recorder.NetworkHashes().size(), 1u);
}

TEST(TqNetworkHashRecorder, KeepsTheMessageItselfWithTravelTimeZero)
{
    TqNetworkHashRecorder recorder;
    recorder.SetReplayStartFrame(START_FRAME);
    const std::shared_ptr<TqNetworkHash> message = Message(RIDER_LABEL);

    recorder.AddNetworkHash(message);

    ASSERT_EQ(recorder.NetworkHashes().size(), 1u);
    // Compares pointers, so the recorder must hold the very object it was given. Zeroing the
    // travel time is therefore visible to anyone else who holds that message.
    EXPECT_EQ(recorder.NetworkHashes()[0], message);
    EXPECT_EQ(message->TravelTime, 0.0f);
}

TEST(TqNetworkHashRecorder, LabelFilterIsACaseSensitiveSubstring)
{
    struct FilterCase
    {
        const char* filter;
        const char* label;
        bool recorded;
    };
    // The third row differs from the filter only in the case of one letter. The fourth has its
    // match at the very start of the label, where a search that took position 0 for "not found"
    // would fail.
    const FilterCase cases[] = {
        {"Pawn", RIDER_LABEL, true},
        {"Pawn", GAME_STATE_LABEL, false},
        {"Pawn", "NetUpdate_Rider_Tests.pawn", false},
        {"Pawn", "PawnAtTheStart", true},
        {"", GAME_STATE_LABEL, true},
    };
    for (const FilterCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.filter) + " / " + c.label);
        TqNetworkHashRecorder recorder;
        recorder.SetReplayStartFrame(START_FRAME);
        recorder.SetHashLabelFilter(c.filter);
        recorder.AddNetworkHash(Message(c.label));
        EXPECT_EQ(recorder.NetworkHashes().size(), c.recorded ? 1u : 0u);
    }
}

TEST(TqNetworkHashRecorder, ClearEmptiesAndReopensButKeepsTheStartFrame)
{
    TqNetworkHashRecorder recorder;
    recorder.SetReplayStartFrame(START_FRAME);
    recorder.SetHashLabelFilter("Pawn");
    recorder.AddNetworkHash(Message(RIDER_LABEL));
    recorder.SetReplayEndFrame(START_FRAME + 1);

    recorder.Clear();
    // This label does not contain the filter text set earlier, so its being recorded shows that
    // Clear drops the filter along with the end frame.
    recorder.AddNetworkHash(Message(GAME_STATE_LABEL));

    EXPECT_EQ(recorder.ReplayStartFrame(), START_FRAME);
    EXPECT_EQ(recorder.ReplayEndFrame(), TqNetworkHashRecorder::NO_FRAME);
    ASSERT_EQ(recorder.NetworkHashes().size(), 1u);
    EXPECT_EQ(recorder.NetworkHashes()[0]->Label, GAME_STATE_LABEL);
}

TEST(TqNetworkHashRecorder, RecordsDeliveredMessagesUntilItIsDestroyed)
{
    // The event is static and may already have listeners, so the final count is compared with this
    // one and not with zero.
    const std::size_t listenersBefore = TqNetworkHashDispatcherInterface::EventHashtableReceived.Count();
    auto recorder = std::make_unique<TqNetworkHashRecorder>();
    recorder->SetReplayStartFrame(START_FRAME);
    TqNetworkHashDispatcherInterface::OnHashtableReceived(Message(RIDER_LABEL));
    EXPECT_EQ(recorder->NetworkHashes().size(), 1u);

    // Destruction has to remove the listener; one left behind would be called on a dead recorder
    // when the next message arrives.
    recorder.reset();

    EXPECT_EQ(TqNetworkHashDispatcherInterface::EventHashtableReceived.Count(), listenersBefore);
}

TEST(TqNetworkHashRecorder, NextMessageIsNullPastTheEnd)
{
    TqNetworkHashRecorder recorder;
    recorder.SetReplayStartFrame(START_FRAME);
    recorder.AddNetworkHash(Message(RIDER_LABEL));

    // The argument is the index of the message before the wanted one, so -1 asks for the first.
    // With a single message recorded, nothing follows index 0 and the answer is null.
    EXPECT_NE(recorder.GetNextNetworkHash(-1), nullptr);
    EXPECT_EQ(recorder.GetNextNetworkHash(0), nullptr);
}

} // namespace
