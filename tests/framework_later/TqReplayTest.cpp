/*
 * Records what an owned object sends over 90 steps, plays the recording back into a proxy and
 * compares the two frame by frame. The dispatcher belongs to the shared world info: setting the
 * start frame opens the recording, setting the end frame closes it, and the player is created
 * after that. Sent and applied values count frames from their own start, of recording or playback,
 * so the lists can be compared directly.
 */
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/SceneObject.h"

#include "framework_later/TqNetworkHash.h"
#include "framework_later/TqNetworkHashPlayer.h"
#include "framework_later/TqReplayDispatcher.h"
#include "framework_later/TqReplicatedBehaviour.h"
#include "framework_later/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{

using TqGameplay::TqHashtable;
using TqGameplay::TqNetworkHash;
using TqGameplay::TqNetworkHashPlayer;
using TqGameplay::TqReplicatedBehaviour;
using TqGameplay::TqWorldInfo;
using Authority = TqReplicatedBehaviour::eNetworkAuthority;

enum class eStance : std::int32_t
{
    Regular = 0,
    Goofy = 1,
};
ENGINE_ENUM(eStance, "LaterReplayTest.eStance", Regular, Goofy)

// A replicated object whose owner moves its fields by the world's frame count,
// and whose proxy notes what it was given on which frame.
class ReplicatedRider : public TqReplicatedBehaviour
{
    ENGINE_CLASS(ReplicatedRider)

public:
    void FixedUpdate() override
    {
        if (NetAuthority() == Authority::Owner)
        {
            const int frame = TqWorldInfo::GlobalFixedFrameCount();
            // Integer division, so the speed changes every 10 frames: 30 to 39 all give 3. The
            // stance changes every 20.
            speed = static_cast<float>(frame / 10);
            stance = frame % 40 < 20 ? eStance::Regular : eStance::Goofy;
        }
        // The base call comes after the fields are set, so that a change is sent on the frame it
        // was made; the test pairs each message with the owner's fields of that step.
        TqReplicatedBehaviour::FixedUpdate();
    }

    float speed = 0.0f;
    eStance stance = eStance::Regular;
};

const engine::ClassInfo& ReplicatedRider::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ReplicatedRider, TqReplicatedBehaviour>("LaterReplayTest.ReplicatedRider")
            .Replicated("speed", &ReplicatedRider::speed, engine::Visibility::Public, false)
            .Replicated("stance", &ReplicatedRider::stance, engine::Visibility::Public, true)
            .Build();
    return info;
}

// One frame's view of the rider: frames counted from the start of the recording
// window.
struct Seen
{
    int frame;
    float speed;
    eStance stance;

    // Compares the floats exactly, which works because the speeds are whole numbers.
    friend bool operator==(const Seen&, const Seen&) = default;
};

TEST(TqGameplayReplay, RecordedFieldsArePlayedBackWithTheSameValuesFrameByFrame)
{
    test::TestWorld world;
    TqWorldInfo* worldInfo = TqWorldInfo::Instance();
    ASSERT_NE(worldInfo, nullptr);
    auto& dispatcher = worldInfo->ReplayDispatcher();
    dispatcher.ClearReplayRecorder();

    auto* owner = engine::SceneObject::Create("Rider")->AddComponent<ReplicatedRider>();
    owner->SetNetAuthority(Authority::Owner);
    const int recordStart = TqWorldInfo::GlobalFixedFrameCount();
    dispatcher.SetReplayStartFrame(recordStart);
    std::vector<Seen> sent;
    for (int i = 0; i < 90; ++i)
    {
        // A step need not send a message, so a grown recording marks the ones that did.
        const std::size_t before = dispatcher.Recorded().size();
        world.Step();
        if (dispatcher.Recorded().size() != before)
        {
            const TqNetworkHash& message = *dispatcher.Recorded().back();
            EXPECT_EQ(message.TravelTime, 0.0f);
            sent.push_back({message.FrameNumber - recordStart, owner->speed, owner->stance});
        }
    }
    dispatcher.SetReplayEndFrame(TqWorldInfo::GlobalFixedFrameCount());
    ASSERT_GE(sent.size(), 4u);
    // The first message holds every field; later ones only what changed.
    EXPECT_EQ(dispatcher.Recorded().front()->Data.Count(), 2u);

    // Once inactive, the owner stops sending, so what reaches the proxy comes from the recording.
    owner->GetSceneObject().SetActive(false);
    auto* proxy = engine::SceneObject::Create("Rider")->AddComponent<ReplicatedRider>();
    proxy->SetNetAuthority(Authority::SimulatedProxy);
    std::vector<Seen> applied;
    int replayStart = 0;
    // The proxy's fields already hold the new values when this is called, so they can be read
    // here.
    proxy->OnReplicationDataUpdated.Add([&](float, const TqHashtable&) {
        applied.push_back({TqWorldInfo::GlobalFixedFrameCount() - replayStart, proxy->speed, proxy->stance});
    });
    int stops = 0;
    // Taken before the player is created, so the first playback step counts as frame 1, the number
    // its message had in the recording.
    replayStart = TqWorldInfo::GlobalFixedFrameCount();
    dispatcher.CreateReplayPlayer([&stops] { ++stops; });
    // Longer than the 90 recorded steps, so that playback reaches its end and stops by itself.
    world.Step(120);

    // Playback's first step plays start + 1, and the step that reaches the end
    // frame stops.
    const int recordLength = dispatcher.ReplayEndFrame() - recordStart;
    std::erase_if(sent, [recordLength](const Seen& aSeen) { return aSeen.frame == 0 || aSeen.frame == recordLength; });
    EXPECT_EQ(applied, sent);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(dispatcher.NetworkHashPlayer()->PlayState(), TqNetworkHashPlayer::eState::none);
}

} // namespace
