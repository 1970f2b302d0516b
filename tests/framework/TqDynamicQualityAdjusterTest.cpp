/*
 * Checks how measured frame rates lower the quality bias. Some tests step the world at a fixed
 * frame time and let the timer take the samples; others write frame times straight into the
 * adjuster and call TakeSample, which fixes the exact order of slow and fast. Bias and load flag
 * are static, so they are reset before and after each test.
 */
#include "framework/TqDynamicQualityAdjuster.h"

#include "engine/scene/Time.h"

#include "framework/TqQualitySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Tq_GameplayFramework::TqDynamicQualityAdjuster;
using Tq_GameplayFramework::TqQualitySettings;

constexpr double SLOW_FRAME = 0.05; // 20 frames per second
// A 0.7 s timer fires on the frame after its time is used up: every 15th frame of 0.05 s,
// so 5 slow samples take 75 frames.
constexpr int FRAMES_PER_STEP = 75;

class TqDynamicQualityAdjusterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TqQualitySettings::qualityBias = 0;
        TqQualitySettings::InitialLoadDone = false;
    }
    void TearDown() override
    {
        TqQualitySettings::qualityBias = 0;
        TqQualitySettings::InitialLoadDone = false;
    }

    static TqDynamicQualityAdjuster& Adjuster()
    {
        // Loading the settings is what creates the adjuster, so Instance may be dereferenced only
        // after it. The caller needs a live TestWorld first.
        TqQualitySettings::LoadQualitySettings(false);
        return *TqDynamicQualityAdjuster::Instance();
    }

    static void Samples(TqDynamicQualityAdjuster& aAdjuster, std::initializer_list<float> aFps)
    {
        for (float fps : aFps)
        {
            // Thirty equal frame times make the sample exactly the wanted rate: 20 frames per
            // second means 0.05 s each.
            aAdjuster.frameTimes.assign(30, 1.0f / fps);
            aAdjuster.TakeSample();
        }
    }
};

TEST_F(TqDynamicQualityAdjusterTest, LoadingTheSettingsCreatesOnePersistentAdjuster)
{
    test::TestWorld world;
    TqQualitySettings::LoadQualitySettings(false);
    TqDynamicQualityAdjuster* first = TqDynamicQualityAdjuster::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject().GetName(), "TqDynamicQualityAdjuster");
    TqQualitySettings::LoadQualitySettings(false);
    EXPECT_EQ(TqDynamicQualityAdjuster::Instance(), first);
}

TEST_F(TqDynamicQualityAdjusterTest, ASteadyTwentyFramesPerSecondStepsTheBiasDownToItsFloor)
{
    test::TestWorld world(SLOW_FRAME);
    Adjuster();
    // After 74 frames four samples have been taken, at frames 15, 30, 45 and 60. The fifth comes
    // with frame 75.
    world.Step(FRAMES_PER_STEP - 1);
    EXPECT_EQ(TqQualitySettings::qualityBias, 0);
    world.Step(1);
    EXPECT_EQ(TqQualitySettings::qualityBias, -1) << "the fifth sample";
    world.Step(FRAMES_PER_STEP);
    EXPECT_EQ(TqQualitySettings::qualityBias, -2);
    // These 300 frames would be enough for four more steps, down to -6, but the bias stops at -4.
    // Steps no longer empty the samples there, so they fill up to the limit of eight.
    world.Step(FRAMES_PER_STEP * 4);
    EXPECT_EQ(TqQualitySettings::qualityBias, -4);
    EXPECT_EQ(TqDynamicQualityAdjuster::Instance()->fpsSamples.size(), 8u) << "samples go on at the floor";
}

TEST_F(TqDynamicQualityAdjusterTest, FiveOfTheLastEightSamplesMustBeSlow)
{
    test::TestWorld world;
    TqDynamicQualityAdjuster& adjuster = Adjuster();
    Samples(adjuster, {20, 30, 20, 30, 20, 30, 20, 30, 20, 30, 20, 30});
    EXPECT_EQ(TqQualitySettings::qualityBias, 0) << "alternating never gives 5 of 8";
    // The last eight samples hold four slow ones. The first new 20 pushes out an old 20 and leaves
    // four; the second pushes out a 30 and makes five.
    Samples(adjuster, {20, 20});
    EXPECT_EQ(TqQualitySettings::qualityBias, -1);
    // A step empties the samples, so the next one needs five new slow samples.
    EXPECT_TRUE(adjuster.fpsSamples.empty());
    Samples(adjuster, {25, 25, 25, 25, 25, 25});
    EXPECT_EQ(TqQualitySettings::qualityBias, -1) << "25 frames per second is not slow";
}

TEST_F(TqDynamicQualityAdjusterTest, AHitchLeavesNoFrameTimeAndNoFramesGiveNoSlowSample)
{
    test::TestWorld world;
    TqDynamicQualityAdjuster& adjuster = Adjuster();
    world.Step(3);
    const std::size_t before = adjuster.frameTimes.size();
    // Moving the last frame 1.5 s into the past makes the next one look like a hitch, which must
    // be left out of the frame times.
    adjuster.lastFrameRealtimeSinceStartup = engine::Time::RealtimeSinceStartup() - 1.5f;
    world.Step(1);
    EXPECT_EQ(adjuster.frameTimes.size(), before);
    adjuster.frameTimes.clear();
    // Eight samples without frame times would fill the whole window. If they counted as zero
    // frames per second, the bias would drop.
    for (int i = 0; i < 8; ++i)
    {
        adjuster.TakeSample();
    }
    EXPECT_EQ(TqQualitySettings::qualityBias, 0);
}

TEST_F(TqDynamicQualityAdjusterTest, ThePausedGameTakesNoSamplesAndResetEmptiesThem)
{
    test::TestWorld world(SLOW_FRAME);
    TqDynamicQualityAdjuster& adjuster = Adjuster();
    world.Step(30);
    const std::size_t samples = adjuster.fpsSamples.size();
    engine::Time::SetTimeScale(0.0f);
    // At normal speed these 60 frames of 0.05 s would bring four more samples.
    world.Step(60);
    EXPECT_EQ(adjuster.fpsSamples.size(), samples);
    EXPECT_EQ(adjuster.frameTimes.size(), 30u);
    engine::Time::SetTimeScale(1.0f);
    // Resetting the bias must also empty the adjuster's samples, so that slow ones from before do
    // not count towards the next step.
    TqQualitySettings::ResetQualityBias();
    EXPECT_TRUE(adjuster.fpsSamples.empty());
}

} // namespace
