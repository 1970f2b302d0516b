/*
 * Exercises both directions of field replication between components. On the sending side, an owner
 * stepped in a test world turns changed fields into messages, which the fixture reads back from a
 * replay recording opened in SetUp. On the receiving side, tables are raised through the static
 * receive event and a proxy with a matching label writes them into its fields. The small component
 * classes at the top supply the field types, visibilities and reliability flags that the tests
 * tell apart. Proxy tests close the recording first, so that delivered messages do not mix with
 * sent ones.
 */
#include "framework/TqReplicatedBehaviour.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "framework/TqNetworkHashDispatcherInterface.h"
#include "framework/TqNetworkHashRecorder.h"
#include "framework/TqWorldInfo.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Tq_GameplayFramework::TqEnumValue;
using Tq_GameplayFramework::TqNetworkHash;
using Tq_GameplayFramework::TqNetworkHashDispatcherInterface;
using Tq_GameplayFramework::TqNetworkTable;
using Tq_GameplayFramework::TqNetworkValue;
using Tq_GameplayFramework::TqReplicatedBehaviour;
using Tq_GameplayFramework::TqWorldInfo;
using eNetworkAuthority = TqReplicatedBehaviour::eNetworkAuthority;

// The numbers matter because enumerations travel as a type and a number: a table value of 2 must
// arrive as Bailed.
enum class eRideMode : std::int32_t
{
    Idle = 0,
    Riding = 1,
    Bailed = 2,
};
ENGINE_ENUM(eRideMode, "Tests.eRideMode", Idle, Riding, Bailed)

// A base with one replicated field of each base visibility.
class ReplicatedBase : public TqReplicatedBehaviour
{
    ENGINE_CLASS(ReplicatedBase)

public:
    engine::Vector3 position;

protected:
    engine::Quaternion rotation = engine::Quaternion::Identity();

private:
    // Replicated like its neighbours, but private to the base, so a derived object's field lists
    // must leave it out.
    float hiddenFromDerived = 0.0f;
};

class ReplicatedRider : public ReplicatedBase
{
    ENGINE_CLASS(ReplicatedRider)

public:
    // rotation is protected in the base, so the tests need this pair to set and read it.
    void SetRotation(const engine::Quaternion& aRotation) { rotation = aRotation; }
    const engine::Quaternion& Rotation() const { return rotation; }

    engine::Vector2 spinFlipInput;
    float speed = 0.0f;
    bool jumping = false;
    eRideMode mode = eRideMode::Idle;
    std::int64_t score = 0;
    // Registered as a plain field, so it is neither sent nor written by a table that names it.
    int notReplicated = 0;
};

// Text goes through the field table rather than straight from memory.
class NamedSign : public TqReplicatedBehaviour
{
    ENGINE_CLASS(NamedSign)

public:
    std::string caption;
};

// Its speed is registered without the replication mark, so even an owner has nothing to send.
class Unmarked : public TqReplicatedBehaviour
{
    ENGINE_CLASS(Unmarked)

public:
    float speed = 0.0f;
};

// The description is built on the first call and kept in a local static, so callers share one
// object whose address stays the same. Registration order is the order in which the replicated
// fields are later listed.
const engine::ClassInfo& ReplicatedBase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ReplicatedBase, TqReplicatedBehaviour>("Tests.ReplicatedBase")
            .Replicated("position", &ReplicatedBase::position, engine::Visibility::Public, false)
            .Replicated("rotation", &ReplicatedBase::rotation, engine::Visibility::Protected, false)
            .Replicated("hiddenFromDerived", &ReplicatedBase::hiddenFromDerived, engine::Visibility::Private, false)
            .Build();
    return info;
}

const engine::ClassInfo& ReplicatedRider::StaticClass()
{
    using engine::Visibility;
    // The last argument is the reliable flag: speed and spinFlipInput are marked unreliable,
    // jumping, mode and score reliable. notReplicated goes through Field instead and gets no
    // replication entry.
    static const engine::ClassInfo info =
        engine::ClassBuilder<ReplicatedRider, ReplicatedBase>("Tests.ReplicatedRider")
            .Replicated("spinFlipInput", &ReplicatedRider::spinFlipInput, Visibility::Public, false)
            .Replicated("speed", &ReplicatedRider::speed, Visibility::Public, false)
            .Replicated("jumping", &ReplicatedRider::jumping, Visibility::Public, true)
            .Replicated("mode", &ReplicatedRider::mode, Visibility::Public, true)
            .Replicated("score", &ReplicatedRider::score, Visibility::Public, true)
            .Field("notReplicated", &ReplicatedRider::notReplicated)
            .Build();
    return info;
}

const engine::ClassInfo& NamedSign::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<NamedSign, TqReplicatedBehaviour>("Tests.NamedSign")
            .Replicated("caption", &NamedSign::caption, engine::Visibility::Public, true)
            .Build();
    return info;
}

const engine::ClassInfo& Unmarked::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Unmarked, TqReplicatedBehaviour>("Tests.Unmarked")
                                              .Field("speed", &Unmarked::speed)
                                              .Build();
    return info;
}

// The parts are a fixed prefix, the object's name and the full class name, joined by underscores.
constexpr const char* RIDER_LABEL = "NetUpdate_Rider_Tests.ReplicatedRider";
// Sending needs more than 0.25 s since the last message: 13 steps of 0.02 s.
constexpr int STEPS_PER_MESSAGE = 13;
// Two visible base fields plus five of the rider's own; the private base field and the plain one
// do not count.
constexpr int ALL_RIDER_FIELDS = 7;

// A world whose replay recorder keeps every replay message from now on.
class TqReplicatedBehaviourTest : public ::testing::Test
{
protected:
    // A fatal failure here makes the test framework skip the test body, so the bodies may use the
    // world object without asking again. The recorder is replaced before the start frame is set,
    // as the start belongs to the new recorder.
    void SetUp() override
    {
        ASSERT_NE(TqWorldInfo::Instance(), nullptr) << "the world object cannot be made in this process";
        TqWorldInfo::Instance()->ReplayDispatcher().ClearReplayRecorder();
        Recorder().SetReplayStartFrame(TqWorldInfo::GlobalFixedFrameCount());
    }

    template <class T>
    T& Make(const char* aName, eNetworkAuthority aAuthority)
    {
        T& component = *engine::SceneObject::Create(aName)->AddComponent<T>();
        component.SetNetAuthority(aAuthority);
        return component;
    }

    Tq_GameplayFramework::TqNetworkHashRecorder& Recorder()
    {
        return *TqWorldInfo::Instance()->ReplayDispatcher().NetworkHashRecorder();
    }
    const std::vector<std::shared_ptr<TqNetworkHash>>& Sent() { return Recorder().NetworkHashes(); }

    // A proxy called "Rider" that counts its update events and keeps the last table. The
    // recording is closed first, as in a replay, so it leaves delivered messages alone.
    ReplicatedRider& MakeProxy()
    {
        Recorder().SetReplayEndFrame(TqWorldInfo::GlobalFixedFrameCount());
        ReplicatedRider& proxy = Make<ReplicatedRider>("Rider", eNetworkAuthority::SimulatedProxy);
        proxy.OnReplicationDataUpdated.Add([this](float aTravelTime, const TqNetworkTable& aTable) {
            ++updates;
            travelTime = aTravelTime;
            received = aTable;
        });
        return proxy;
    }

    static void Deliver(std::string aLabel, TqNetworkTable aTable, float aTravelTime = 0.0f)
    {
        // Raised on the static event, so the message reaches whichever components listen, and each
        // has to check the label itself.
        TqNetworkHashDispatcherInterface::OnHashtableReceived(
            std::make_shared<TqNetworkHash>(0.0f, std::move(aLabel), std::move(aTable), aTravelTime, 0));
    }

    test::TestWorld world;
    int updates = 0;
    float travelTime = 0.0f;
    TqNetworkTable received;
};

TEST_F(TqReplicatedBehaviourTest, DiscoversOwnFieldsAndVisibleBaseFieldsIntoSeparateLists)
{
    ReplicatedRider& rider = Make<ReplicatedRider>("Rider", eNetworkAuthority::None);

    std::vector<std::string> names;
    for (const auto& entry : rider.ReplayReplicatedFieldInfos())
    {
        names.push_back(entry.variableName.Str());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"position", "rotation", "spinFlipInput", "speed", "jumping", "mode", "score"}));
    ASSERT_EQ(rider.NetReplicatedFieldInfos().size(), names.size());
    // The same field has one entry in each list, at different addresses, so a flag changed for the
    // network does not touch replay.
    EXPECT_NE(rider.GetNetReplicatedFieldInfo("jumping"), rider.GetReplayReplicatedFieldInfo("jumping"));
    EXPECT_TRUE(rider.GetNetReplicatedFieldInfo("jumping")->reliable);
    EXPECT_FALSE(rider.GetReplayReplicatedFieldInfo("speed")->reliable);
    EXPECT_EQ(rider.GetNetReplicatedFieldInfo("hiddenFromDerived"), nullptr);
    // Lookup is case-sensitive, and an unknown name gives null.
    EXPECT_EQ(rider.GetNetReplicatedFieldInfo("Speed"), nullptr);
}

TEST_F(TqReplicatedBehaviourTest, LabelIsBuiltOnceFromObjectNameAndFullClassName)
{
    ReplicatedRider& rider = Make<ReplicatedRider>("Rider", eNetworkAuthority::None);

    EXPECT_EQ(rider.GetUpdateCommand(), RIDER_LABEL);
    // Renaming the object after the first request must not change the label, or later messages
    // would no longer match proxies made under the first name.
    rider.GetSceneObject().SetName("Renamed");
    EXPECT_EQ(rider.GetUpdateCommand(), RIDER_LABEL);
}

TEST_F(TqReplicatedBehaviourTest, UnchangedOwnerSendsEveryFieldOnceThenNothing)
{
    Make<ReplicatedRider>("Rider", eNetworkAuthority::Owner);
    const int startFrame = TqWorldInfo::GlobalFixedFrameCount();

    // That is 52 steps, time for four messages. The first carries all seven fields because nothing
    // has been sent before; later turns find no difference and stay silent.
    world.Step(STEPS_PER_MESSAGE * 4);

    ASSERT_EQ(Sent().size(), 1u);
    const TqNetworkHash& message = *Sent()[0];
    EXPECT_EQ(message.Label, RIDER_LABEL);
    EXPECT_EQ(message.Data.Count(), static_cast<std::size_t>(ALL_RIDER_FIELDS));
    // Twelve steps give 0.24 s, which is not more than 0.25 s; the thirteenth gives 0.26 s and
    // sends.
    EXPECT_EQ(message.FrameNumber, startFrame + STEPS_PER_MESSAGE);
    EXPECT_FLOAT_EQ(message.Time, STEPS_PER_MESSAGE * 0.02f);
    EXPECT_EQ(*message.Data.Find("mode"), TqNetworkValue(TqEnumValue{&engine::EnumOf<eRideMode>(), 0}));
}

// Messages share their label, keys and text with the sender, so a recording must keep
// them readable after the sender is gone, as the replay after a scene reload reads them.
TEST_F(TqReplicatedBehaviourTest, RecordedMessagesOutliveTheirSenderAndCarryText)
{
    NamedSign& sign = Make<NamedSign>("Sign", eNetworkAuthority::Owner);
    sign.caption = "Start";
    world.Step(STEPS_PER_MESSAGE);
    sign.caption = "Finish";
    world.Step(STEPS_PER_MESSAGE);
    // The sender is destroyed before the checks on purpose: text, keys and label are read
    // afterwards through the recorded message alone.
    engine::DestroyImmediate(&sign.GetSceneObject());

    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[1]->Label, "NetUpdate_Sign_Tests.NamedSign");
    ASSERT_EQ(Sent()[1]->Data.Count(), 1u);
    EXPECT_EQ(Sent()[1]->Data.begin()->first, "caption");
    EXPECT_EQ(*Sent()[1]->Data.Find("caption"), TqNetworkValue(Tq_GameplayFramework::TqNetworkText("Finish")));

    // Closing the recording first keeps the list still while one of its own messages is delivered
    // again.
    Recorder().SetReplayEndFrame(TqWorldInfo::GlobalFixedFrameCount());
    NamedSign& copy = Make<NamedSign>("Sign", eNetworkAuthority::SimulatedProxy);
    TqNetworkHashDispatcherInterface::OnHashtableReceived(Sent()[1]);
    EXPECT_EQ(copy.caption, "Finish");
}

TEST_F(TqReplicatedBehaviourTest, OnlyOwnersAndComponentsWithMarkedFieldsSend)
{
    for (eNetworkAuthority authority :
         {eNetworkAuthority::None, eNetworkAuthority::SimulatedProxy, eNetworkAuthority::AutonomousProxy})
    {
        Make<ReplicatedRider>("Rider", authority);
    }
    // The changed value makes sure it is the missing mark, and not a lack of change, that keeps
    // this owner quiet.
    Make<Unmarked>("Quiet", eNetworkAuthority::Owner).speed = 1.0f;

    world.Step(STEPS_PER_MESSAGE * 2);

    EXPECT_TRUE(Sent().empty());
}

// One change made after the first full message; sent says whether it must bring a second message,
// and field names the single key expected in it.
struct ChangeCase
{
    const char* name;
    std::function<void(ReplicatedRider&)> change;
    const char* field;
    bool sent;
};

TEST_F(TqReplicatedBehaviourTest, SendsOnlyChangesBeyondStrictThresholds)
{
    const std::vector<ChangeCase> cases = {
        {"position by exactly 0.001",
         [](auto& r) {
             r.position = {0.001f, 0.0f, 0.0f};
         },
         "position", false},
        {"position by just over 0.001",
         [](auto& r) {
             r.position = {0.0011f, 0.0f, 0.0f};
         },
         "position", true},
        {"2-vector by exactly 0.001",
         [](auto& r) {
             r.spinFlipInput = {0.0f, 0.001f};
         },
         "spinFlipInput", false},
        {"2-vector by just over 0.001",
         [](auto& r) {
             r.spinFlipInput = {0.0f, 0.0011f};
         },
         "spinFlipInput", true},
        {"float by exactly 0.001", [](auto& r) { r.speed = 0.001f; }, "speed", false},
        {"float by just over 0.001", [](auto& r) { r.speed = 0.0011f; }, "speed", true},
        {"rotation by exactly 0.5 degrees",
         [](auto& r) { r.SetRotation(engine::Quaternion::AngleAxis(0.5f, engine::Vector3::Up())); }, "rotation", false},
        {"rotation by 0.51 degrees",
         [](auto& r) { r.SetRotation(engine::Quaternion::AngleAxis(0.51f, engine::Vector3::Right())); }, "rotation",
         true},
        {"bool", [](auto& r) { r.jumping = true; }, "jumping", true},
        {"enumeration", [](auto& r) { r.mode = eRideMode::Bailed; }, "mode", true},
        {"64-bit int", [](auto& r) { r.score = 1; }, "score", true},
    };
    for (const ChangeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Recorder().SetNetworkHashes({});
        ReplicatedRider& rider = Make<ReplicatedRider>("Rider", eNetworkAuthority::Owner);
        // By the end of these steps the owner has sent its full first message, which sets the
        // values that the change is measured against.
        world.Step(STEPS_PER_MESSAGE);
        c.change(rider);
        world.Step(STEPS_PER_MESSAGE);

        // One message is the opening one alone; two means the change was large enough.
        ASSERT_EQ(Sent().size(), c.sent ? 2u : 1u);
        if (c.sent)
        {
            EXPECT_EQ(Sent()[1]->Data.Count(), 1u);
            EXPECT_TRUE(Sent()[1]->Data.Contains(c.field));
        }
        engine::DestroyImmediate(&rider.GetSceneObject());
    }
}

TEST_F(TqReplicatedBehaviourTest, SmallRotationsAddUpAgainstTheLastSentValue)
{
    ReplicatedRider& rider = Make<ReplicatedRider>("Rider", eNetworkAuthority::Owner);
    world.Step(STEPS_PER_MESSAGE);

    rider.SetRotation(engine::Quaternion::AngleAxis(0.4f, engine::Vector3::Up()));
    world.Step(STEPS_PER_MESSAGE);
    EXPECT_EQ(Sent().size(), 1u);

    // The last message sent the identity rotation, so the difference is 0.8 degrees and exceeds
    // 0.5. Measured from the previous check it would be 0.4, and slow turning would never be sent.
    rider.SetRotation(engine::Quaternion::AngleAxis(0.8f, engine::Vector3::Up()));
    world.Step(STEPS_PER_MESSAGE);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_TRUE(Sent()[1]->Data.Contains("rotation"));
}

TEST_F(TqReplicatedBehaviourTest, SendsAtMostFourTimesASecondWithTheNewestValue)
{
    ReplicatedRider& rider = Make<ReplicatedRider>("Rider", eNetworkAuthority::Owner);
    constexpr int STEPS = 100;
    for (int step = 1; step <= STEPS; ++step)
    {
        rider.speed = static_cast<float>(step);
        world.Step();
    }

    // Messages on steps 13, 26, ..., 91 of the 100, each 0.26 s apart.
    ASSERT_EQ(Sent().size(), static_cast<std::size_t>(STEPS / STEPS_PER_MESSAGE));
    for (std::size_t i = 1; i < Sent().size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Sent()[i]->FrameNumber - Sent()[i - 1]->FrameNumber, STEPS_PER_MESSAGE);
        // Index 1 is the second message, sent on step 2 * 13 = 26 with speed 26; the values set in
        // between are never sent.
        const int step = static_cast<int>(i + 1) * STEPS_PER_MESSAGE;
        EXPECT_EQ(*Sent()[i]->Data.Find("speed"), TqNetworkValue(static_cast<float>(step)));
    }
}

TEST_F(TqReplicatedBehaviourTest, AlwaysSendChangesTheNetworkEntryOnly)
{
    ReplicatedRider& rider = Make<ReplicatedRider>("Rider", eNetworkAuthority::Owner);
    rider.SetFieldAlwaysSendEnabled("score", true);
    // A name without an entry is passed over, with no effect on the other fields.
    rider.SetFieldAlwaysSendEnabled("noSuchField", true);

    world.Step(STEPS_PER_MESSAGE * 3);

    EXPECT_TRUE(rider.GetNetReplicatedFieldInfo("score")->alwaysSend);
    EXPECT_FALSE(rider.GetReplayReplicatedFieldInfo("score")->alwaysSend);
    // The recording follows the replay entries, so 39 steps still give just the first message.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(TqReplicatedBehaviourTest, ProxyAppliesItsOwnTableConvertingNumbersAndRaisesTheUpdate)
{
    ReplicatedRider& rider = MakeProxy();
    rider.speed = 3.0f;
    TqNetworkTable table;
    table.Set("position", engine::Vector3(1.0f, 2.0f, 3.0f));
    table.Set("score", std::int32_t{7});
    table.Set("mode", TqEnumValue{&engine::EnumOf<eRideMode>(), 2});
    // Neither this key nor the next has a replication entry, so both are skipped without stopping
    // the rest.
    table.Set("notReplicated", std::int32_t{9});
    table.Set("unknownKey", true);

    Deliver(RIDER_LABEL, table, 0.25f);

    EXPECT_EQ(rider.position, engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(rider.score, 7);
    EXPECT_EQ(rider.mode, eRideMode::Bailed);
    EXPECT_EQ(rider.notReplicated, 0);
    EXPECT_FLOAT_EQ(rider.speed, 3.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(travelTime, 0.25f);
    // The event hands on the table as it came, with the two skipped keys still in it.
    EXPECT_EQ(received.Count(), 5u);
    // What is remembered is the value as received, a 32-bit 7, even though the field itself holds
    // 64 bits.
    EXPECT_EQ(*rider.GetReplayReplicatedFieldInfo("score")->lastReplicatedValue, TqNetworkValue(std::int32_t{7}));
}

TEST_F(TqReplicatedBehaviourTest, IgnoresOtherLabelsOwnersAndDisabledComponentsSilently)
{
    ReplicatedRider& rider = MakeProxy();
    ReplicatedRider& owner = Make<ReplicatedRider>("Rider", eNetworkAuthority::Owner);
    TqNetworkTable table;
    table.Set("speed", 5.0f);

    Deliver("NetUpdate_Other_Tests.ReplicatedRider", table);
    EXPECT_FLOAT_EQ(rider.speed, 0.0f);
    Deliver(RIDER_LABEL, table);
    // The owner has the same label, so it is its authority that makes it ignore the message.
    EXPECT_FLOAT_EQ(owner.speed, 0.0f);
    EXPECT_FLOAT_EQ(rider.speed, 5.0f);
    rider.SetEnabled(false);
    table.Set("speed", 6.0f);
    Deliver(RIDER_LABEL, table);

    EXPECT_FLOAT_EQ(rider.speed, 5.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(world.Logs().Lines().empty()) << world.Logs().Dump();
}

TEST_F(TqReplicatedBehaviourTest, LogsAValueThatDoesNotFitItsFieldAndAppliesTheRest)
{
    ReplicatedRider& rider = MakeProxy();
    TqNetworkTable table;
    // A vector cannot become a float, nor a float a rotation; both fields keep their values and
    // log one warning each, while jumping is still applied.
    table.Set("speed", engine::Vector3(1.0f, 0.0f, 0.0f));
    table.Set("rotation", 2.0f);
    table.Set("jumping", true);

    Deliver(RIDER_LABEL, table);

    EXPECT_FLOAT_EQ(rider.speed, 0.0f);
    EXPECT_EQ(rider.Rotation(), engine::Quaternion::Identity());
    EXPECT_TRUE(rider.jumping);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "for speed does not convert to"), 1);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "for rotation does not convert to"), 1);
}

} // namespace
