/*
 * Checks engine time by stepping a test world with frames of a set length, and checks the paced
 * real clock by letting actual time pass. The stepped tests count fixed steps through a probe
 * callback and compare them with the scaled, unscaled and fixed times that the frame length
 * predicts.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Objects.h"

#include "Probe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
constexpr float TOLERANCE = 1e-5f;
} // namespace

TEST(Time, TimeScaleZeroStopsScaledTimeAndFixedStepsButNotUnscaledTime)
{
    test::TestWorld world(0.05);
    test::Probe* probe = engine::SceneObject::Create("p")->AddComponent<test::Probe>();
    int fixedSteps = 0;
    probe->onFixedUpdate = [&](test::Probe&) { ++fixedSteps; };
    // Two frames of 0.05 s make 0.1 s, which holds five fixed steps of 0.02 s: two in the first
    // frame, with 0.01 s carried over, and three in the second.
    world.Step(2);
    EXPECT_EQ(fixedSteps, 5);
    EXPECT_NEAR(engine::Time::GameTime(), 0.1f, TOLERANCE);
    engine::Time::SetTimeScale(0.0f);
    // Ten frames at scale zero add 0.5 s to unscaled and real time only: 12 frames of 0.05 s give
    // 0.6 s.
    world.Step(10);
    EXPECT_EQ(fixedSteps, 5);
    EXPECT_NEAR(engine::Time::GameTime(), 0.1f, TOLERANCE);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 0.6f, TOLERANCE);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 0.6f, TOLERANCE);
    EXPECT_EQ(engine::Time::FrameCount(), 12);
}

TEST(Time, FixedStepSeesTheFixedDeltaAndTime)
{
    test::TestWorld world(0.05);
    test::Probe* probe = engine::SceneObject::Create("p")->AddComponent<test::Probe>();
    std::vector<float> seen;
    probe->onFixedUpdate = [&](test::Probe&) {
        EXPECT_TRUE(engine::Time::InFixedTimeStep());
        EXPECT_NEAR(engine::Time::DeltaTime(), 0.02f, TOLERANCE);
        seen.push_back(engine::Time::GameTime());
    };
    world.Step();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.02f, TOLERANCE);
    EXPECT_NEAR(seen[1], 0.04f, TOLERANCE);
    // Outside the fixed steps the delta is the frame's 0.05 s again.
    EXPECT_NEAR(engine::Time::DeltaTime(), 0.05f, TOLERANCE);
}

TEST(Time, BadSettingsAreRefused)
{
    test::TestWorld world;
    engine::Time::SetTimeScale(-1.0f);
    engine::Time::SetFixedDeltaTime(0.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.02f, TOLERANCE);
    // One warning for each refused setter; the values above are still the defaults.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning), 2);
}

// Lower bounds only: a loaded machine may make frames longer, never shorter.
TEST(Time, PacedRealClockWaitsForEachFrameAndDoesNotCatchUpAfterASlowOne)
{
    constexpr double FRAME = 0.01;
    constexpr double SLOW = 0.03;
    engine::RealClock clock(FRAME);
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_GE(clock.NextFrameDelta(), FRAME);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(SLOW));
    EXPECT_GE(clock.NextFrameDelta(), SLOW);
    // The frame after a slow one still takes its whole frame time.
    EXPECT_GE(clock.NextFrameDelta(), FRAME);
}
