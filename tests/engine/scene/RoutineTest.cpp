/*
 * Drives coroutines hosted by a component and counts how far they get per world step. Each small
 * routine reports through references to the test's locals, so those locals must outlive its last
 * resume. A routine runs up to its first wait inside StartCoroutine, then goes on as steps pass,
 * until it finishes, is stopped, or loses its active owner.
 */
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"

#include "Probe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using test::Probe;

namespace
{

engine::Routine CountFrames(int& aCounter, int aFrames)
{
    for (int i = 0; i < aFrames; ++i)
    {
        ++aCounter;
        co_await engine::NextFrame{};
    }
    // The extra 100 marks normal completion: with three frames the counter reads 3 while waiting
    // and 103 at the end, so a stopped routine can be told from a finished one.
    aCounter += 100;
}

engine::Routine WaitScaled(bool& aDone, float aSeconds)
{
    co_await engine::WaitForSeconds{aSeconds};
    aDone = true;
}

engine::Routine WaitRealtime(bool& aDone, float aSeconds)
{
    co_await engine::WaitForSecondsRealtime{aSeconds};
    aDone = true;
}

engine::Routine WaitFlag(const bool& aFlag, int& aChecksAfter)
{
    // The condition holds a reference to the caller's flag, so a change made after the wait began
    // is seen.
    co_await engine::WaitUntil{[&aFlag] { return aFlag; }};
    ++aChecksAfter;
}

// The minimal shape these tests hand to WaitFor: an object with an IsDone query.
struct Operation
{
    bool done = false;
    bool IsDone() const { return done; }
};

engine::Routine AwaitOperation(const Operation& aOperation, bool& aResumed)
{
    // The operation is owned by the test and must stay alive while the routine waits on it.
    co_await engine::WaitFor(aOperation);
    aResumed = true;
}

engine::Routine Outer(engine::Component& aHost, int& aCounter, std::vector<std::string>& aOrder)
{
    aOrder.push_back("outer start");
    // The inner routine starts on the same host, and the outer one goes on only after the inner
    // has finished.
    co_await aHost.StartCoroutine(CountFrames(aCounter, 2));
    aOrder.push_back("outer after inner");
}

class RoutineTest : public ::testing::Test
{
protected:
    Probe* MakeHost()
    {
        Probe* host = engine::SceneObject::Create("host")->AddComponent<Probe>();
        // One step passes before the host is returned, so tests count their frames from a
        // component already in the running world.
        world.Step();
        return host;
    }
    test::TestWorld world;
};

} // namespace

TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCall)
{
    Probe* host = MakeHost();
    int counter = 0;
    host->StartCoroutine(CountFrames(counter, 3));
    // The first increment happened during the start call. Two steps bring it to 3, and the third
    // leaves the loop and adds 100.
    EXPECT_EQ(counter, 1);
    world.Step(2);
    EXPECT_EQ(counter, 3);
    world.Step();
    EXPECT_EQ(counter, 103);
    EXPECT_EQ(engine::Engine::Instance().RoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroAndRealWaitsDoNot)
{
    Probe* host = MakeHost();
    bool scaled = false;
    bool real = false;
    host->StartCoroutine(WaitScaled(scaled, 0.1f));
    host->StartCoroutine(WaitRealtime(real, 0.1f));
    engine::Time::SetTimeScale(0.0f);
    // Both waits are 0.1 seconds. Twenty steps at scale zero complete the real-time one alone; six
    // more at scale one complete the other.
    world.Step(20);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    engine::Time::SetTimeScale(1.0f);
    world.Step(6);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, ConditionIsCheckedInTheFrameTheWaitBegins)
{
    Probe* host = MakeHost();
    bool flag = false;
    int after = 0;
    host->onUpdate = [&](Probe& aSelf) {
        aSelf.onUpdate = nullptr;
        aSelf.StartCoroutine(WaitFlag(flag, after));
        // Set after the wait has begun but within the same update; the check still passes in that
        // frame, so one step is enough.
        flag = true;
    };
    world.Step();
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, AsynchronousOperationsAndOtherRoutinesCanBeAwaited)
{
    Probe* host = MakeHost();
    Operation operation;
    bool resumed = false;
    host->StartCoroutine(AwaitOperation(operation, resumed));
    world.Step(3);
    EXPECT_FALSE(resumed);
    operation.done = true;
    world.Step();
    EXPECT_TRUE(resumed);

    int counter = 0;
    std::vector<std::string> order;
    host->StartCoroutine(Outer(*host, counter, order));
    world.Step(4);
    EXPECT_EQ(order, (std::vector<std::string>{"outer start", "outer after inner"}));
    // Two frames plus the completion mark, 2 + 100, confirm that the inner routine ran to its end.
    EXPECT_EQ(counter, 102);
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwnerAndStopOnDeactivation)
{
    Probe* host = MakeHost();
    int destroyed = 0;
    int deactivated = 0;
    host->StartCoroutine(CountFrames(destroyed, 100));
    Probe* other = engine::SceneObject::Create("other")->AddComponent<Probe>();
    other->StartCoroutine(CountFrames(deactivated, 100));
    world.Step(2);
    engine::Destroy(&host->GetSceneObject());
    other->GetSceneObject().SetActive(false);
    world.Step(3);
    // The destroy waits for the end of the frame, so that frame's resume still runs.
    EXPECT_EQ(destroyed, 4);
    // One at the start plus two steps makes 3, and deactivation stops it before the next resume.
    EXPECT_EQ(deactivated, 3);
    EXPECT_EQ(engine::Engine::Instance().RoutineCount(), 0u);
}

TEST_F(RoutineTest, StopOneAndStopAll)
{
    Probe* host = MakeHost();
    int first = 0;
    int second = 0;
    const engine::RoutineHandle handle = host->StartCoroutine(CountFrames(first, 100));
    host->StartCoroutine(CountFrames(second, 100));
    world.Step();
    host->StopCoroutine(handle);
    world.Step();
    EXPECT_TRUE(handle.IsDone());
    // The first counter goes 1, 2 and is then stopped; the second gets one more step and reaches
    // 3.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
    host->StopAllCoroutines();
    world.Step();
    EXPECT_EQ(second, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused)
{
    Probe* host = MakeHost();
    host->GetSceneObject().SetActive(false);
    int counter = 0;
    EXPECT_FALSE(host->StartCoroutine(CountFrames(counter, 3)).IsValid());
    // Still 0, so a refused routine doesn't even run its first segment.
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(world.Logs().Count("Routine not started"), 1);
}
