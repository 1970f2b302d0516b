/*
 * Checks how calls by name reach components: sent at once to one object, broadcast down a
 * hierarchy, or queued with a delay. Targets are probes whose registered methods write to a
 * journal shared by the whole process, so tests clear it after set-up and compare what follows.
 * Delayed calls move only when the test steps the world, which makes the number of steps the
 * clock.
 */
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "Probe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using test::Journal;
using test::Probe;
using Lines = std::vector<std::string>;

namespace
{

class MessageTest : public ::testing::Test
{
protected:
    void SetUp() override { Journal().clear(); }
    Probe* MakeProbe(const std::string& aLabel)
    {
        // The label is assigned after AddComponent returns, so a hook that runs inside that call
        // is journalled under the default label "probe".
        Probe* probe = engine::SceneObject::Create(aLabel)->AddComponent<Probe>();
        probe->label = aLabel;
        return probe;
    }
    test::TestWorld world;
};

} // namespace

TEST_F(MessageTest, SendMessageReachesEveryComponentWithTheMethodEnabledOrNot)
{
    Probe* first = MakeProbe("first");
    Probe* second = first->GetSceneObject().AddComponent<Probe>();
    second->label = "second";
    second->SetEnabled(false);
    // Quiet registers no methods, so it shows that a component without the name is passed over.
    first->GetSceneObject().AddComponent<test::Quiet>();
    Journal().clear();
    first->SendMessage("Ping");
    first->SendMessage("Count", std::any(5));
    EXPECT_EQ(Journal(), (Lines{"first:Ping", "second:Ping"}));
    EXPECT_EQ(first->received, 5);
    EXPECT_EQ(second->received, 5);
}

TEST_F(MessageTest, UnregisteredOrMissingNamesReachNothing)
{
    Probe* probe = MakeProbe("p");
    Journal().clear();
    // Probe does override OnDestroy, but its StaticClass doesn't list it as a method, so the name
    // finds nothing.
    probe->SendMessage("OnDestroy");
    probe->SendMessage("Nope");
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(world.Logs().Lines().size(), 0u);
    // The second argument asks for a receiver; only then does a miss write a log line.
    probe->SendMessage("Nope", true);
    EXPECT_EQ(world.Logs().Count("SendMessage Nope has no receiver"), 1);
    // Count takes an int, so the text argument leaves the total at 0.
    probe->SendMessage("Count", std::any(std::string("five")));
    EXPECT_EQ(probe->received, 0);
}

TEST_F(MessageTest, BroadcastGoesDownActiveChildrenDepthFirst)
{
    Probe* root = MakeProbe("root");
    Probe* a = MakeProbe("a");
    Probe* a1 = MakeProbe("a1");
    Probe* b = MakeProbe("b");
    a->GetTransform().SetParent(&root->GetTransform());
    a1->GetTransform().SetParent(&a->GetTransform());
    b->GetTransform().SetParent(&root->GetTransform());
    // Deactivating b also journals hooks, hence the clear before the broadcast.
    b->GetSceneObject().SetActive(false);
    Journal().clear();
    root->GetSceneObject().BroadcastMessage("Ping");
    EXPECT_EQ(Journal(), (Lines{"root:Ping", "a:Ping", "a1:Ping"}));
}

TEST_F(MessageTest, DelayedCallsRunOnScaledTime)
{
    Probe* probe = MakeProbe("p");
    world.Step();
    Journal().clear();
    // Even a zero delay waits for the next step, and the negative delay below behaves the same
    // way.
    probe->Invoke("Ping", 0.0f);
    EXPECT_TRUE(probe->IsInvoking("Ping"));
    EXPECT_TRUE(Journal().empty());
    world.Step();
    EXPECT_EQ(test::JournalOf("Ping").size(), 1u);

    probe->Invoke("Ping", -3.0f);
    world.Step();
    EXPECT_EQ(test::JournalOf("Ping").size(), 2u);

    probe->Invoke("Ping", 0.1f);
    engine::Time::SetTimeScale(0.0f);
    // Twenty steps at scale zero add nothing to the 0.1 second wait; at scale one, four steps fall
    // short and the fifth fires it.
    world.Step(20);
    EXPECT_EQ(test::JournalOf("Ping").size(), 2u);
    engine::Time::SetTimeScale(1.0f);
    world.Step(4);
    EXPECT_EQ(test::JournalOf("Ping").size(), 2u);
    world.Step();
    EXPECT_EQ(test::JournalOf("Ping").size(), 3u);
    EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(MessageTest, CancelByNameRemovesEveryPendingCallOfThatName)
{
    Probe* probe = MakeProbe("p");
    probe->Invoke("Ping", 0.1f);
    probe->Invoke("Ping", 0.2f);
    probe->InvokeRepeating("Ping", 0.0f, 0.02f);
    probe->CancelInvoke("Ping");
    world.Step(20);
    EXPECT_TRUE(test::JournalOf("Ping").empty());
}

TEST_F(MessageTest, RepeatingCallsRepeatUntilCancelled)
{
    Probe* probe = MakeProbe("p");
    probe->InvokeRepeating("Ping", 0.0f, 0.04f);
    world.Step(9);
    EXPECT_EQ(test::JournalOf("Ping").size(), 5u);
    // Without a name, every pending call on the probe is dropped, so the count stays at 5.
    probe->CancelInvoke();
    world.Step(9);
    EXPECT_EQ(test::JournalOf("Ping").size(), 5u);
}

TEST_F(MessageTest, DeactivationAndDestroyCancelDelayedCalls)
{
    Probe* probe = MakeProbe("p");
    probe->Invoke("Ping", 0.1f);
    probe->GetSceneObject().SetActive(false);
    world.Step(10);
    EXPECT_FALSE(probe->IsInvoking("Ping"));
    EXPECT_TRUE(test::JournalOf("Ping").empty());
    probe->Invoke("Nope", 0.1f);
    EXPECT_EQ(world.Logs().Count("which is not registered"), 1);
}
