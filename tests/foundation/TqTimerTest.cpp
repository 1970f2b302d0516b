#include "foundation/TqTimer.h"

#include "engine/scene/Objects.h"

#include "foundation/TqTimerTicker.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Tq_Timers::TqTimer;
using Tq_Timers::TqTimerT;
using Tq_Timers::TqTimerTicker;

constexpr bool HAND_TICKED = false;

struct TickCase
{
    const char* name;
    bool countUp;
    float length;
    int loops;
    double step;
    int ticks;
    std::vector<int> firings;
    bool activeAfter;
    double timeAfter;
};

// The 1-based tick numbers at which the timer fired.
std::vector<int> FiringsOver(TqTimer& aTimer, double aStep, int aTicks)
{
    std::vector<int> firings;
    int tick = 0;
    aTimer.action = [&] { firings.push_back(tick); };
    for (tick = 1; tick <= aTicks; ++tick)
    {
        aTimer.ManualTick(aStep);
    }
    return firings;
}

TEST(TqTimer, FiresOnTheTickAfterItsTimeIsUsedUpForItsLoopCount)
{
    const TickCase cases[] = {
        {"count-down once", false, 1.0f, 0, 0.5, 6, {3}, false, 0.0},
        {"count-down one loop", false, 1.0f, 1, 0.5, 9, {3, 6}, false, 0.0},
        {"count-down endless", false, 1.0f, -1, 0.5, 12, {3, 6, 9, 12}, true, 1.0},
        {"count-down other negative is endless", false, 1.0f, -3, 0.5, 9, {3, 6, 9}, true, 1.0},
        {"zero length fires at once", false, 0.0f, 0, 0.5, 3, {1}, false, 0.0},
        {"count-up once", true, 1.0f, 0, 0.25, 8, {5}, false, 1.0},
        {"count-up loop restarts at zero", true, 1.0f, 1, 0.25, 6, {5}, true, 0.25},
        {"count-up without length never fires", true, 0.0f, 0, 0.25, 4, {}, true, 1.0},
    };
    for (const TickCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TqTimer timer(c.length, nullptr, c.countUp, c.loops, HAND_TICKED);
        EXPECT_EQ(FiringsOver(timer, c.step, c.ticks), c.firings);
        EXPECT_EQ(timer.bActive, c.activeAfter);
        EXPECT_EQ(timer.bTimerFinished, !c.activeAfter);
        EXPECT_DOUBLE_EQ(timer.timeRemaining, c.timeAfter);
    }
}

TEST(TqTimer, CountUpReachesItsLengthBeforeFiring)
{
    TqTimer timer(1.0f, nullptr, true, 0, HAND_TICKED);
    EXPECT_EQ(FiringsOver(timer, 0.25, 4), std::vector<int>{});
    EXPECT_DOUBLE_EQ(timer.timeRemaining, 1.0);
}

TEST(TqTimer, PauseFreezesTimeUntilStart)
{
    TqTimer timer(1.0f, nullptr, 0, HAND_TICKED);
    timer.ManualTick(0.25);
    timer.Pause();
    timer.ManualTick(0.25);
    timer.ManualTick(0.25);
    EXPECT_DOUBLE_EQ(timer.timeRemaining, 0.75);
    EXPECT_TRUE(timer.bActive);

    timer.Start();
    timer.ManualTick(0.25);
    EXPECT_DOUBLE_EQ(timer.timeRemaining, 0.5);
}

TEST(TqTimer, StopFinishesWithoutFiringAndStartFiresAtTheNextTick)
{
    TqTimer timer(1.0f, nullptr, 0, HAND_TICKED);
    timer.Stop();
    EXPECT_TRUE(timer.bTimerFinished);
    EXPECT_FALSE(timer.bActive);
    EXPECT_EQ(FiringsOver(timer, 0.5, 3), std::vector<int>{});

    // Start does not reload the time, which the last firing left at 0.
    TqTimer fired(0.0f, nullptr, 0, HAND_TICKED);
    FiringsOver(fired, 0.5, 1);
    fired.Start();
    EXPECT_EQ(FiringsOver(fired, 0.5, 1), std::vector<int>{1});
}

TEST(TqTimer, ResetReloadsLengthAndLoops)
{
    TqTimer timer(1.0f, nullptr, 1, HAND_TICKED);
    FiringsOver(timer, 0.5, 6);
    ASSERT_TRUE(timer.bTimerFinished);

    timer.Reset();
    EXPECT_DOUBLE_EQ(timer.timeRemaining, 1.0);
    EXPECT_EQ(timer.loopsLeft, 1);
    EXPECT_EQ(FiringsOver(timer, 0.5, 6), (std::vector<int>{3, 6}));

    TqTimer countUp(1.0f, nullptr, true, 0, HAND_TICKED);
    countUp.Reset();
    EXPECT_EQ(FiringsOver(countUp, 0.25, 1), std::vector<int>{1});
}

TEST(TqTimer, StopInsideTheActionEndsAnEndlessTimer)
{
    TqTimer timer(0.0f, nullptr, -1, HAND_TICKED);
    int fired = 0;
    timer.action = [&] {
        ++fired;
        timer.Stop();
    };
    timer.ManualTick(0.5);
    timer.ManualTick(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer.bTimerFinished);
}

TEST(TqTimer, GenericVariantsDeliverTheirArguments)
{
    std::vector<std::string> calls;
    TqTimerT<int, std::string> two(
        0.0f, [&](int aNumber, std::string aText) { calls.push_back(std::to_string(aNumber) + aText); }, 7,
        std::string("x"), 0, HAND_TICKED);
    TqTimerT<bool, int, char, double> four(
        0.0f,
        [&](bool aFlag, int aNumber, char aLetter, double aValue) {
            calls.push_back(std::to_string(aFlag) + std::to_string(aNumber) + aLetter + std::to_string(aValue));
        },
        true, 3, 'c', 0.5, 0, HAND_TICKED);
    two.ManualTick(0.1);
    four.ManualTick(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"7x", "13c0.500000"}));
}

TEST(TqTimer, AutoTimerIgnoresManualTicksAndRunsOnTheTicker)
{
    test::TestWorld world;
    int fired = 0;
    // 0.05 s at 0.02 s frames: the third frame uses the time up, the fourth fires.
    TqTimer timer(0.05f, [&] { ++fired; });
    timer.ManualTick(1.0);
    EXPECT_DOUBLE_EQ(timer.timeRemaining, static_cast<double>(0.05f));

    world.Step(3);
    EXPECT_EQ(fired, 0);
    world.Step();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(TqTimerTicker::Timers().empty());
}

TEST(TqTimer, DestroyedTimerLeavesTheTicker)
{
    test::TestWorld world;
    auto timer = std::make_unique<TqTimer>(1.0f, nullptr);
    ASSERT_EQ(TqTimerTicker::Timers().size(), 1u);
    timer.reset();
    EXPECT_TRUE(TqTimerTicker::Timers().empty());
    world.Step();
}

TEST(TqTimer, TickerDisabledDropsItsTimersUntilStart)
{
    test::TestWorld world;
    int fired = 0;
    TqTimer timer(
        0.0f, [&] { ++fired; }, -1);
    engine::DestroyImmediate(&TqTimerTicker::Instance()->GetSceneObject());
    world.Step();
    EXPECT_EQ(fired, 0);

    timer.Start();
    world.Step();
    EXPECT_EQ(fired, 1);
}

} // namespace
