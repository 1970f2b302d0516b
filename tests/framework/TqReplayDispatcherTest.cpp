/*
 * Checks that a recorded run of network messages plays back on the same fixed-step offsets at
 * which it was made. The fixture fills a recorder with hand-stamped messages, starts a player and
 * steps the dispatcher, while a listener on the static receive event notes which frame arrived on
 * which step. The last test runs the whole path in a test world instead: an owner sends, the
 * recorder keeps its messages, and a proxy of the same name applies them. In both, the recording
 * is opened, filled and closed before playback starts.
 */
#include "framework/TqReplayDispatcher.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqNetworkHashRecorder.h"
#include "framework/TqReplicatedBehaviour.h"
#include "framework/TqWorldInfo.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Tq_GameplayFramework::TqNetworkHash;
using Tq_GameplayFramework::TqNetworkHashDispatcherInterface;
using Tq_GameplayFramework::TqNetworkHashPlayer;
using Tq_GameplayFramework::TqNetworkHashRecorder;
using Tq_GameplayFramework::TqNetworkTable;
using Tq_GameplayFramework::TqReplayDispatcher;
using Tq_GameplayFramework::TqReplicatedBehaviour;
using Tq_GameplayFramework::TqWorldInfo;

// The span is half open: frame 1000 plays on step 0 and frame 3999 on step 2999, while step 3000
// stops the replay.
constexpr std::int32_t START_FRAME = 1000;
constexpr std::int32_t END_FRAME = 4000;
constexpr const char* LABEL = "NetUpdate_Rider_Tests.Pawn";

// Counts the messages delivered on each dispatcher step, by their frame stamps.
class TqReplayDispatcherTest : public ::testing::Test
{
protected:
    TqReplayDispatcherTest()
    {
        // The event is static and outlives the fixture, and the lambda holds this, so the token is
        // kept for the destructor to remove.
        m_listener = TqNetworkHashDispatcherInterface::EventHashtableReceived.Add(
            [this](const std::shared_ptr<TqNetworkHash>& aMessage) {
                delivered.push_back({step, aMessage->FrameNumber});
            });
    }
    ~TqReplayDispatcherTest() override { TqNetworkHashDispatcherInterface::EventHashtableReceived.Remove(m_listener); }

    // A finished recording from START_FRAME to END_FRAME with one message per frame given.
    void Record(std::initializer_list<std::int32_t> aFrames)
    {
        // Clearing comes first because it supplies the new, empty recorder that the next line
        // dereferences. Messages must then fall between the start and end calls, since a closed
        // recording takes in no more.
        dispatcher.ClearReplayRecorder();
        TqNetworkHashRecorder& recorder = *dispatcher.NetworkHashRecorder();
        recorder.SetReplayStartFrame(START_FRAME);
        for (std::int32_t frame : aFrames)
        {
            dispatcher.DispatchHash(std::make_shared<TqNetworkHash>(0.0f, LABEL, TqNetworkTable(), 0.0f, frame), false);
        }
        recorder.SetReplayEndFrame(END_FRAME);
    }

    // Starts playback whose stop clears the dispatcher, as the rules object's replay end does.
    void StartReplay()
    {
        TqNetworkHashPlayer::NetworkHashPlayerDelegate onStop;
        onStop.Add([this] {
            ++stops;
            dispatcher.Clear();
        });
        dispatcher.CreateReplayPlayer(onStop);
    }

    void Run(int aSteps)
    {
        // step moves on after each FixedStep, so a delivery is noted with the zero-based step that
        // caused it, and the count runs on across several Run calls.
        for (int i = 0; i < aSteps; ++i, ++step)
        {
            dispatcher.FixedStep();
        }
    }

    struct Delivery
    {
        int step;
        std::int32_t frame;
        friend bool operator==(const Delivery&, const Delivery&) = default;
    };

    test::LogCapture logs;
    TqReplayDispatcher dispatcher;
    std::vector<Delivery> delivered;
    int step = 0;
    int stops = 0;

private:
    engine::EventToken m_listener;
};

TEST_F(TqReplayDispatcherTest, DeliversEachFrameAtItsOffsetFromTheStartAndStopsAtTheEnd)
{
    // Frames 999 and 4000 lie just outside the span and must not arrive; the doubled 1000 must
    // arrive twice on one step. Frame 2500 is due on step 2500 - 1000 = 1500.
    Record({START_FRAME - 1, START_FRAME, START_FRAME, 2500, END_FRAME - 1, END_FRAME});
    StartReplay();

    Run(END_FRAME - START_FRAME);
    EXPECT_EQ(stops, 0);
    Run(1);

    const std::vector<Delivery> expected = {{0, START_FRAME}, {0, START_FRAME}, {1500, 2500}, {2999, END_FRAME - 1}};
    EXPECT_EQ(delivered, expected);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(dispatcher.NetworkHashPlayer(), nullptr);
    // Clear in the stop handler drops the player but leaves a recorder object that can still be
    // asked, now empty.
    EXPECT_TRUE(dispatcher.NetworkHashRecorder()->NetworkHashes().empty());
}

TEST_F(TqReplayDispatcherTest, SkippingStopsOnceAndLaterStepsDoNothing)
{
    Record({START_FRAME, END_FRAME - 1});
    StartReplay();
    Run(1);

    dispatcher.NetworkHashPlayer()->Stop();
    // The stop handler has already removed the player, so these 3000 steps must neither deliver
    // frame 3999 nor stop again.
    Run(END_FRAME - START_FRAME);

    EXPECT_EQ(stops, 1);
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(logs.Count("REPLAY Stop"), 1);
}

TEST_F(TqReplayDispatcherTest, RestartDeliversTheRecordingAgain)
{
    Record({START_FRAME, START_FRAME + 1});
    StartReplay();
    Run(2);

    dispatcher.NetworkHashPlayer()->Restart();
    Run(2);

    // Restart takes the player back to offset 0, so the step after it, step 2, delivers frame 1000
    // once more.
    const std::vector<Delivery> expected = {
        {0, START_FRAME}, {1, START_FRAME + 1}, {2, START_FRAME}, {3, START_FRAME + 1}};
    EXPECT_EQ(delivered, expected);
}

TEST_F(TqReplayDispatcherTest, DeliveredMessagesAreNotRecordedAgain)
{
    Record({START_FRAME});
    StartReplay();

    Run(1);

    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(dispatcher.NetworkHashRecorder()->NetworkHashes().size(), 1u);
}

TEST_F(TqReplayDispatcherTest, WithoutARecordingNoReplayStarts)
{
    StartReplay();
    Run(1);

    EXPECT_EQ(dispatcher.NetworkHashPlayer(), nullptr);
    EXPECT_EQ(logs.Count(engine::LogType::Error, "no recording exists"), 1);
}

class ReplayedPawn : public TqReplicatedBehaviour
{
    ENGINE_CLASS(ReplayedPawn)

public:
    float speed = 0.0f;
};

const engine::ClassInfo& ReplayedPawn::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ReplayedPawn, TqReplicatedBehaviour>("Tests.ReplayedPawn")
            .Replicated("speed", &ReplayedPawn::speed, engine::Visibility::Public, false)
            .Build();
    return info;
}

TEST_F(TqReplayDispatcherTest, ReplayAppliesTheRunsMessagesOnTheSameFixedStepOffsets)
{
    test::TestWorld world;
    ASSERT_NE(TqWorldInfo::Instance(), nullptr) << "the world object cannot be made in this process";
    TqReplayDispatcher& worldDispatcher = TqWorldInfo::Instance()->ReplayDispatcher();
    worldDispatcher.ClearReplayRecorder();
    TqNetworkHashRecorder& recorder = *worldDispatcher.NetworkHashRecorder();
    recorder.SetHashLabelFilter("Pawn");

    // The run: recording starts (as at the countdown) after a few steps; the owner
    // changes its speed every step.
    auto* owner = engine::SceneObject::Create("Rider")->AddComponent<ReplayedPawn>();
    owner->SetNetAuthority(TqReplicatedBehaviour::eNetworkAuthority::Owner);
    world.Step(3);
    recorder.SetReplayStartFrame(TqWorldInfo::GlobalFixedFrameCount());
    constexpr int RUN_STEPS = 60;
    std::vector<std::pair<int, float>> sent;
    for (int i = 1; i <= RUN_STEPS; ++i)
    {
        owner->speed = static_cast<float>(i);
        world.Step();
        // A grown recording means a message went out in this step. With one message per 13 steps
        // and 3 steps already run, the first falls at i = 10.
        if (recorder.NetworkHashes().size() > sent.size())
        {
            sent.push_back({i, owner->speed});
        }
    }
    recorder.SetReplayEndFrame(TqWorldInfo::GlobalFixedFrameCount());
    engine::DestroyImmediate(&owner->GetSceneObject());
    ASSERT_FALSE(sent.empty());

    // The replay: a proxy of the same name, played from the next step on.
    auto* proxy = engine::SceneObject::Create("Rider")->AddComponent<ReplayedPawn>();
    proxy->SetNetAuthority(TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy);
    std::vector<std::pair<int, float>> applied;
    int replayStep = 0;
    proxy->OnReplicationDataUpdated.Add([&](float, const TqNetworkTable&) {
        applied.push_back({replayStep, proxy->speed});
    });
    // No stop handler is given, so nothing clears the dispatcher and the player can still be asked
    // for its state at the end.
    worldDispatcher.CreateReplayPlayer({});
    // One step more than the run: a message sent in run step i carries start + i and plays on
    // replay step i, so offsets 0 to 60 take 61 steps.
    for (; replayStep < RUN_STEPS + 1; ++replayStep)
    {
        world.Step();
    }

    EXPECT_EQ(applied, sent);
    EXPECT_EQ(worldDispatcher.NetworkHashPlayer()->PlayState(), TqNetworkHashPlayer::eState::none);
}

} // namespace
