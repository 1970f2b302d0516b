/*
 * Builds a track into the test world and lets a body slide down it, then checks how the run ended:
 * in the finish, at rest short of it, or out of bounds. DropOn does both steps, and the sections
 * passed to it decide the outcome. A run needs a built track and a start point, and the last test
 * takes these away in turn.
 */
#include "tools/TrackDrop.h"

#include "TrackFixture.h"
#include "tools/TrackBuilder.h"
#include "tools/TrackSceneInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class TrackDropTest : public TrackFixture
{
protected:
    // An empty result means that either the build or the run failed, so the tests assert on it
    // before reading any field.
    std::optional<TrackDrop::Result> DropOn(const std::string& aSections)
    {
        if (!TrackBuilder::BuildNow(Parse(Describe("", aSections))))
        {
            return std::nullopt;
        }
        return TrackDrop::Run(world.Engine());
    }
};
} // namespace

TEST_F(TrackDropTest, SlidesDownASteadySlopeIntoTheFinish)
{
    const std::optional<TrackDrop::Result> result = DropOn(R"({"length": 200, "gradient": 10, "width": 30})");
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->reachedFinish);
    EXPECT_FALSE(result->outOfBounds);
    // The fixture puts the start at 5 m and the finish at 190 m; the bounds here leave some room
    // around both.
    EXPECT_NEAR(result->startAt, 5.0f, 0.5f);
    EXPECT_GT(result->at, 185.0f);
    EXPECT_GT(result->topSpeed, 5.0f);
}

TEST_F(TrackDropTest, StopsOnAFlatRunShortOfTheFinish)
{
    const std::optional<TrackDrop::Result> result =
        DropOn(R"({"length": 30, "gradient": 10, "width": 30}, {"length": 170, "gradient": 0, "width": 30})");
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->reachedFinish);
    EXPECT_FALSE(result->outOfBounds);
    EXPECT_GT(result->at, 30.0f);
    EXPECT_LT(result->at, 190.0f);
    // Ending before the time limit shows that the body came to rest, and was not merely cut off
    // while still sliding.
    EXPECT_LT(result->seconds, TrackDrop::Settings().maxSeconds);
}

// The run is shorter than its finish: the body slides off the end onto the floor below.
TEST_F(TrackDropTest, LeavingTheCourseEndsTheRunOutOfBounds)
{
    world.Logs().Clear();
    const std::optional<TrackDrop::Result> result = DropOn(R"({"length": 60, "gradient": 20, "width": 30})");
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(world.Logs().Contains("finish: lies outside the slope"));
    EXPECT_FALSE(result->reachedFinish);
    EXPECT_TRUE(result->outOfBounds);
}

TEST_F(TrackDropTest, NeedsATrackWithAStart)
{
    // Must come before the build below, because it relies on a scene that holds no track yet.
    EXPECT_FALSE(TrackDrop::Run(world.Engine()).has_value());
    EXPECT_TRUE(world.Logs().Contains("TrackDrop: the loaded scene has no track"));

    TrackDescription track = Parse(Describe(""));
    track.spawns.clear();
    // A track without spawns still builds, so the second refusal comes from the run itself.
    ASSERT_NE(TrackBuilder::BuildNow(track), nullptr);
    EXPECT_FALSE(TrackDrop::Run(world.Engine()).has_value());
    EXPECT_TRUE(world.Logs().Contains("TrackDrop: the loaded scene has no start point"));
}
