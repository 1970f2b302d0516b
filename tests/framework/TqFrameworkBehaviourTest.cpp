/*
 * Exercises framework broadcasts and component timers by stepping a small test world frame by
 * frame. The receivers append to one shared call list, so comparing it with an expected vector
 * checks who was called, how often and in what order. A broadcast goes through the static
 * FrameworkEvent and reaches handlers registered in the StaticClass builders. Timer tests instead
 * set a timer on a component, step the world, then read captured counters and the returned
 * handles. The call list outlives a single test, so the fixture empties it before the test body
 * runs.
 */
#include "framework/TqFrameworkBehaviour.h"

#include "engine/math/Vector3.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "framework/TqFrameworkConst.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Tq_GameplayFramework::FrameworkEventArgs;
using Tq_GameplayFramework::TqFrameworkBehaviour;
using Tq_GameplayFramework::TqFrameworkConst;

// Built on first use and returned by reference, so the receivers and the test bodies work on the
// same list. Its entries last until something clears them.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// A framework component that notes the events it receives.
class EventReceiver : public TqFrameworkBehaviour
{
    ENGINE_CLASS(EventReceiver)

public:
    void OnGamePause() { Calls().push_back(label + ":OnGamePause"); }
    void OnGameStart() { Calls().push_back(label + ":OnGameStart"); }
    void OnGameInitialize()
    {
        // Noted before the nested broadcast, so the list shows this call ahead of whatever the
        // nested one adds.
        Calls().push_back(label + ":OnGameInitialize");
        if (nestStart)
        {
            FrameworkEvent(TqFrameworkConst::EVENT_GAMESTART);
        }
    }
    // Keeps its own copy, so a test can look at the arguments after the broadcast has returned.
    void OnUIResize(const FrameworkEventArgs& aArguments) { received = aArguments; }

    // Prefix of the noted calls. It tells apart receivers of the same class, even two on one
    // object.
    std::string label = "receiver";
    bool nestStart = false;
    FrameworkEventArgs received;
};

// An ordinary component: reached only through a framework component on its object.
class PlainReceiver : public engine::Component
{
    ENGINE_CLASS(PlainReceiver)

public:
    void OnGamePause() { Calls().push_back("plain:OnGamePause"); }
};

class FailingReceiver : public TqFrameworkBehaviour
{
    ENGINE_CLASS(FailingReceiver)

public:
    // Throws in the middle of a broadcast and notes nothing, so its only traces are the log and
    // what the later receivers get.
    void OnGamePause() { throw std::runtime_error("receiver failed"); }
};

// Enables another component while it handles the event.
class Enabler : public TqFrameworkBehaviour
{
    ENGINE_CLASS(Enabler)

public:
    void OnGamePause()
    {
        // An unset target, or one whose component is gone, reads as null and the event then does
        // nothing.
        if (engine::Component* other = target.Get())
        {
            other->SetEnabled(true);
        }
    }

    // Registered as a field in StaticClass. The test sets it after both components exist.
    engine::Ref<engine::Component> target;
};

// A framework component whose timers the tests drive.
class TimerOwner : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TimerOwner)
};

// A framework component with an Update of its own, calling the base as subclasses do.
class OwnUpdater : public TqFrameworkBehaviour
{
    ENGINE_CLASS(OwnUpdater)

public:
    void Update() override
    {
        // The base runs first, then the count goes up by one, so updates equals the number of
        // frames in which the engine called this component.
        TqFrameworkBehaviour::Update();
        ++updates;
    }

    int updates = 0;
};

ENGINE_REGISTER_CLASS(EventReceiver);
ENGINE_REGISTER_CLASS(OwnUpdater);
ENGINE_REGISTER_CLASS(PlainReceiver);
ENGINE_REGISTER_CLASS(FailingReceiver);
ENGINE_REGISTER_CLASS(Enabler);
ENGINE_REGISTER_CLASS(TimerOwner);

// The handlers are listed under the names the events use. The received member is left out, because
// the test reads it directly from the object.
const engine::ClassInfo& EventReceiver::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<EventReceiver, TqFrameworkBehaviour>("Tests.EventReceiver")
            .Field("label", &EventReceiver::label)
            .Field("nestStart", &EventReceiver::nestStart)
            .Method("OnGamePause", &EventReceiver::OnGamePause)
            .Method("OnGameStart", &EventReceiver::OnGameStart)
            .Method("OnGameInitialize", &EventReceiver::OnGameInitialize)
            .Method("OnUIResize", &EventReceiver::OnUIResize)
            .Build();
    return info;
}

// The parent given here is engine::Component, so no framework base class helps a broadcast find
// this handler. The Method entry is what makes OnGamePause known by name.
const engine::ClassInfo& PlainReceiver::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<PlainReceiver, engine::Component>("Tests.PlainReceiver")
                                              .Method("OnGamePause", &PlainReceiver::OnGamePause)
                                              .Build();
    return info;
}

const engine::ClassInfo& FailingReceiver::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<FailingReceiver, TqFrameworkBehaviour>("Tests.FailingReceiver")
            .Method("OnGamePause", &FailingReceiver::OnGamePause)
            .Build();
    return info;
}

const engine::ClassInfo& Enabler::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Enabler, TqFrameworkBehaviour>("Tests.Enabler")
                                              .Field("target", &Enabler::target)
                                              .Method("OnGamePause", &Enabler::OnGamePause)
                                              .Build();
    return info;
}

const engine::ClassInfo& TimerOwner::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TimerOwner, TqFrameworkBehaviour>("Tests.TimerOwner").Build();
    return info;
}

const engine::ClassInfo& OwnUpdater::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<OwnUpdater, TqFrameworkBehaviour>("Tests.OwnUpdater").Build();
    return info;
}

// The label is set once the component is already on the object, so until then it carries the
// default "receiver". Returns the component so that a caller can go on to change it, for example
// to disable it.
EventReceiver* AddReceiver(engine::SceneObject& aObject, const std::string& aLabel)
{
    auto* receiver = aObject.AddComponent<EventReceiver>();
    receiver->label = aLabel;
    return receiver;
}

class TqFrameworkBehaviourTest : public ::testing::Test
{
protected:
    // Runs after the world member has been built, so anything noted during that construction is
    // dropped as well.
    void SetUp() override { Calls().clear(); }

    // Frames of a quarter second, exact in binary, so timer arithmetic has no residue.
    static constexpr double FRAME_SECONDS = 0.25;
    // gtest makes a new fixture object for each test, so each test steps a world of its own.
    test::TestWorld world{FRAME_SECONDS};
};

// "Both" carries two framework components. Calling the whole object once per framework component
// would give 2 x 3 calls there plus one for "Other", seven entries where four are expected.
TEST_F(TqFrameworkBehaviourTest, BroadcastCallsEveryReceiverOfAnObjectOnce)
{
    engine::SceneObject* both = engine::SceneObject::Create("Both");
    AddReceiver(*both, "first");
    AddReceiver(*both, "second");
    both->AddComponent<PlainReceiver>();
    AddReceiver(*engine::SceneObject::Create("Other"), "other");

    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_GAMEPAUSE);

    // The order counts too: objects in the order they were made and, within one object, components
    // in the order they were added.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first:OnGamePause", "second:OnGamePause", "plain:OnGamePause",
                                                 "other:OnGamePause"}));
}

// The plain component is itself enabled. It still hears nothing, because the one framework
// component that could lead the broadcast to its object is disabled.
TEST_F(TqFrameworkBehaviourTest, ObjectWithoutEnabledFrameworkComponentIsNotReached)
{
    engine::SceneObject* object = engine::SceneObject::Create("Disabled");
    AddReceiver(*object, "disabled")->SetEnabled(false);
    object->AddComponent<PlainReceiver>();

    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_GAMEPAUSE);

    EXPECT_TRUE(Calls().empty());
}

// The Enabler's object is made before the late one, so the late receiver becomes enabled while its
// object's turn would still be ahead. An empty list shows that the receivers were chosen before
// the first handler ran.
TEST_F(TqFrameworkBehaviourTest, ComponentEnabledDuringBroadcastWaitsForTheNextOne)
{
    engine::SceneObject* first = engine::SceneObject::Create("First");
    auto* enabler = first->AddComponent<Enabler>();
    EventReceiver* late = AddReceiver(*engine::SceneObject::Create("Late"), "late");
    late->SetEnabled(false);
    enabler->target = late;

    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_GAMEPAUSE);
    EXPECT_TRUE(Calls().empty());

    // Now the receiver is enabled from the start and gets exactly one entry. Enabling it again
    // from the Enabler adds no second call.
    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_GAMEPAUSE);
    EXPECT_EQ(Calls(), std::vector<std::string>{"late:OnGamePause"});
}

// The failing object is made first, so its exception comes before the other object's turn. An
// exception that left the broadcast would keep "after" from being noted and would also end the
// test.
TEST_F(TqFrameworkBehaviourTest, FailingReceiverIsLoggedAndLaterObjectsStillReceive)
{
    engine::SceneObject::Create("Failing")->AddComponent<FailingReceiver>();
    AddReceiver(*engine::SceneObject::Create("After"), "after");

    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_GAMEPAUSE);

    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "receiver failed"), 1);
    EXPECT_EQ(Calls(), std::vector<std::string>{"after:OnGamePause"});
}

// Rules notes OnGameInitialize and then broadcasts the start event from inside that handler. Both
// objects get OnGameStart before the outer loop moves on to give hud its OnGameInitialize. The
// start handler broadcasts nothing, so the nesting ends after one level.
TEST_F(TqFrameworkBehaviourTest, NestedBroadcastRunsToItsEndBeforeTheOuterGoesOn)
{
    AddReceiver(*engine::SceneObject::Create("Rules"), "rules")->nestStart = true;
    AddReceiver(*engine::SceneObject::Create("Hud"), "hud");

    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_GAMEINITIALIZE);

    EXPECT_EQ(Calls(), (std::vector<std::string>{"rules:OnGameInitialize", "rules:OnGameStart", "hud:OnGameStart",
                                                 "hud:OnGameInitialize"}));
}

TEST_F(TqFrameworkBehaviourTest, ResizeArgumentReachesTheReceiverAsElementZero)
{
    EventReceiver* receiver = AddReceiver(*engine::SceneObject::Create("Screen"), "screen");
    const engine::Vector3 scale(1.2f, 1.0f, 1.0f);

    TqFrameworkBehaviour::FrameworkEvent(TqFrameworkConst::EVENT_UI_RESIZE, FrameworkEventArgs{scale});

    // Stops the test here when the count is wrong, since reading element zero of an empty list
    // would be undefined.
    ASSERT_EQ(receiver->received.size(), 1u);
    // The pointer form of any_cast gives null on a type mismatch where the reference form would
    // throw. The type must match exactly: a Vector3 has to arrive as a Vector3.
    const auto* received = std::any_cast<engine::Vector3>(&receiver->received[0]);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(*received, scale);
}

TEST_F(TqFrameworkBehaviourTest, DisabledComponentLeavesTheRegistry)
{
    EventReceiver* receiver = AddReceiver(*engine::SceneObject::Create("Leaving"), "leaving");
    // Asks for the registry again on each call, so the second check sees its state after the
    // disable and not an earlier copy.
    const auto isRegistered = [receiver] {
        for (const auto& entry : TqFrameworkBehaviour::AllBehaviours())
        {
            if (entry.Get() == receiver)
            {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(isRegistered());
    // No frame is stepped between this and the check, so leaving the registry must take effect
    // within the call.
    receiver->SetEnabled(false);
    EXPECT_FALSE(isRegistered());
}

// Covers actions with one to four arguments. The lengths are zero, so a single frame is enough to
// fire them all, and they fire in the order they were set.
TEST_F(TqFrameworkBehaviourTest, TimersHandTheirStoredArgumentsToTheirActions)
{
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<TimerOwner>();
    std::vector<std::string> fired;
    owner->SetTimer<int>(
        0.0f, [&fired](int a) { fired.push_back("1:" + std::to_string(a)); }, 5, false);
    // The template arguments are written out so that "x" is stored as a std::string and not as a
    // pointer to characters.
    owner->SetTimer<int, std::string>(
        0.0f, [&fired](int a, std::string b) { fired.push_back("2:" + std::to_string(a) + b); }, 7, "x", false);
    owner->SetTimer<int, int, int>(
        0.0f, [&fired](int a, int b, int c) { fired.push_back("3:" + std::to_string(a + b + c)); }, 1, 2, 3, false);
    owner->SetTimer<char, char, char, char>(
        0.0f, [&fired](char a, char b, char c, char d) { fired.push_back(std::string("4:") + a + b + c + d); }, 'a',
        'b', 'c', 'd', false);

    world.Step();

    EXPECT_EQ(fired, (std::vector<std::string>{"1:5", "2:7x", "3:6", "4:abcd"}));
    // All four have also left the list by the end of the frame in which they fired.
    EXPECT_TRUE(owner->Timers().empty());
}

TEST_F(TqFrameworkBehaviourTest, TimerStandsStillWhileItsComponentIsDisabled)
{
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<TimerOwner>();
    int fired = 0;
    constexpr float LENGTH = 2.0f;
    owner->SetTimer(
        LENGTH, [&fired] { ++fired; }, false);

    // Four enabled frames use 1 s of the 2 s. The 20 disabled frames that follow last 5 s, so a
    // timer that kept running while disabled would have fired long before the first check.
    world.Step(4);
    owner->SetEnabled(false);
    world.Step(20);
    owner->SetEnabled(true);
    // 2 s at 0.25 s per frame use up the time on the 8th enabled frame; it fires on the 9th.
    world.Step(4);
    EXPECT_EQ(fired, 0);
    world.Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(TqFrameworkBehaviourTest, TimersFreezeAtTimeScaleZero)
{
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<TimerOwner>();
    int fired = 0;
    const Tq_Timers::TqTimerHandle timer = owner->SetTimer(
        1.0f, [&fired] { ++fired; }, false);
    // One normal frame first, so that the timer has already begun to run when its remaining time
    // is noted.
    world.Step();
    const double remaining = timer->timeRemaining;

    engine::Time::SetTimeScale(0.0f);
    world.Step(20);
    engine::Time::SetTimeScale(1.0f);

    EXPECT_EQ(fired, 0);
    // An exact comparison of doubles is right here: a frame of zero scaled length must take
    // nothing off, not even a rounding error.
    EXPECT_EQ(timer->timeRemaining, remaining);
}

// The action adds a timer to the same owner whose timers are being ticked, so the pass has to cope
// with its list growing under it. Both timers have length zero and both must be done after one
// frame.
TEST_F(TqFrameworkBehaviourTest, TimerMadeByAnActionIsTickedInTheSamePass)
{
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<TimerOwner>();
    int innerFired = 0;
    owner->SetTimer(
        0.0f,
        [owner, &innerFired] {
            // The inner action captures the counter by reference, so the counter has to outlive
            // both timers. It does, being a local of the test that also steps the world.
            owner->SetTimer(
                0.0f, [&innerFired] { ++innerFired; }, false);
        },
        false);

    world.Step();

    EXPECT_EQ(innerFired, 1);
    EXPECT_TRUE(owner->Timers().empty());
}

// An owner with no timer is no longer called each frame; a timer set later still ticks
// from its place in run order, whether set by an earlier component's timer in the same
// pass or while the owner is disabled.
TEST_F(TqFrameworkBehaviourTest, IdleOwnerTicksTimersSetLater)
{
    auto* first = engine::SceneObject::Create("First")->AddComponent<TimerOwner>();
    auto* idle = engine::SceneObject::Create("Idle")->AddComponent<TimerOwner>();
    // Three frames without a timer give the owner time to drop out of the per-frame calls before
    // the first timer is set on it.
    world.Step(3);
    int fired = 0;
    // The first owner was made earlier and runs earlier. Its action sets the idle owner's timer
    // while that owner's turn in the same frame is still to come, so one step is enough for both.
    first->SetTimer(
        0.0f,
        [idle, &fired] {
            idle->SetTimer(
                0.0f, [&fired] { ++fired; }, false);
        },
        false);
    world.Step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(idle->OwnedTimerCount(), 0u);

    world.Step(3);
    idle->SetEnabled(false);
    // Setting a timer is allowed while the owner is disabled. The next three frames last 0.75 s,
    // more than the 0.5 s length, yet nothing may fire.
    idle->SetTimer(
        0.5f, [&fired] { ++fired; }, false);
    world.Step(3);
    EXPECT_EQ(fired, 1);
    idle->SetEnabled(true);
    // Two enabled frames use up the 0.5 s and the timer fires on the third, which shows that no
    // time was counted while the owner was disabled.
    world.Step(3);
    EXPECT_EQ(fired, 2);
}

// No timer is ever set here, so the count of three comes purely from the overridden Update. The
// saving made for idle owners must not reach a subclass that has work of its own.
TEST_F(TqFrameworkBehaviourTest, SubclassWithItsOwnUpdateIsCalledWithoutTimers)
{
    auto* updater = engine::SceneObject::Create("Updater")->AddComponent<OwnUpdater>();
    world.Step(3);
    EXPECT_EQ(updater->updates, 3);
}

TEST_F(TqFrameworkBehaviourTest, PausedTimerStaysListedAndStoppedTimerLeaves)
{
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<TimerOwner>();
    const Tq_Timers::TqTimerHandle paused = owner->SetTimer(
        1.0f, [] {}, false);
    const Tq_Timers::TqTimerHandle stopped = owner->SetTimer(
        1.0f, [] {}, false);
    paused->Pause();
    stopped->Stop();

    // Ten frames last 2.5 s, well beyond both 1 s lengths. A paused timer that still ran would
    // have finished and left the list.
    world.Step(10);

    EXPECT_EQ(owner->Timers(), std::vector<Tq_Timers::TqTimer*>{paused.Get()});
    // The stopped timer is freed; the caller's handle reads empty and finished.
    EXPECT_FALSE(stopped);
    EXPECT_EQ(stopped.Get(), nullptr);
    EXPECT_TRUE(stopped.IsFinished());
    EXPECT_EQ(owner->OwnedTimerCount(), 1u);
}

// Fifty rounds make growth plain: a store that kept finished timers would hold 50 at the end, not
// 0. The handles are kept in a vector, so they all outlive their timers.
TEST_F(TqFrameworkBehaviourTest, FinishedTimersAreFreedAndTheStoreStaysAsSmallAsTheRunningOnes)
{
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<TimerOwner>();
    std::vector<Tq_Timers::TqTimerHandle> held;
    int fired = 0;
    for (int round = 0; round < 50; ++round)
    {
        held.push_back(owner->SetTimer(
            0.01f, [&fired] { ++fired; }, false));
        // The length is shorter than a frame, so the first frame uses it up and the second fires
        // it. The third leaves room for the timer to be gone before the next round.
        world.Step(3);
    }
    EXPECT_EQ(fired, 50);
    EXPECT_EQ(owner->OwnedTimerCount(), 0u) << "every finished timer was freed";
    for (const Tq_Timers::TqTimerHandle& timer : held)
    {
        // Reaching a freed timer through its handle is safe: it reads empty.
        EXPECT_FALSE(timer);
        EXPECT_EQ(timer.operator->(), nullptr);
        EXPECT_TRUE(timer.IsFinished());
    }
}

TEST_F(TqFrameworkBehaviourTest, ATimerStoppedByAnotherTimersActionStaysReadableUntilTheTickEnds)
{
    auto* owner = engine::SceneObject::Create("Owner")->AddComponent<TimerOwner>();
    Tq_Timers::TqTimerHandle victim = owner->SetTimer(
        5.0f, [] {}, false);
    // Starts at a value no timer length here has, so an action that never ran cannot pass for a
    // reading of 5.
    double readInAction = -1.0;
    owner->SetTimer(
        0.0f,
        [&victim, &readInAction] {
            victim->Stop();
            // Still the same timer within this tick.
            readInAction = victim->timerLength;
        },
        false);
    world.Step();
    EXPECT_DOUBLE_EQ(readInAction, 5.0);
    EXPECT_FALSE(victim) << "freed at the end of the tick";
}

} // namespace
