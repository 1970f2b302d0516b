#include "tools/TrackCentreLine.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using engine::Vector3;

constexpr float TOLERANCE = 0.01f;
constexpr float HALF_WIDTH = 15.0f;
constexpr float BERM_HEIGHT = 2.0f;
constexpr float BERM_WIDTH = 4.0f;

TrackSlope MakeSlope(std::vector<TrackSection> aSections)
{
    TrackSlope slope;
    slope.step = 10.0f;
    slope.bermHeight = BERM_HEIGHT;
    slope.bermWidth = BERM_WIDTH;
    slope.shoulder = 10.0f;
    slope.sections = std::move(aSections);
    return slope;
}

float Tan(float aDegrees)
{
    return std::tan(aDegrees * engine::Mathf::Deg2Rad());
}
} // namespace

TEST(TrackCentreLine, FollowsTheSectionsGradientsAndTurns)
{
    const TrackCentreLine line(MakeSlope({{100.0f, 10.0f, 0.0f, 0.0f, 30.0f}, {55.0f, 20.0f, 90.0f, 0.0f, 30.0f}}));
    EXPECT_NEAR(line.Length(), 155.0f, TOLERANCE);
    const TrackCentreLine::Sample& last = line.Samples().back();
    EXPECT_NEAR(last.centre.y, -(100.0f * Tan(10.0f) + 55.0f * Tan(20.0f)), TOLERANCE);
    EXPECT_NEAR(last.heading, 90.0f, TOLERANCE);
    for (std::size_t i = 1; i < line.Samples().size(); ++i)
    {
        EXPECT_LE(line.Samples()[i].at - line.Samples()[i - 1].at, 10.0f + TOLERANCE);
    }
    // A quarter turn of arc length 55 m ends 55 / (pi / 2) m to the right.
    const float radius = 55.0f / (engine::Mathf::PI() * 0.5f);
    EXPECT_NEAR(last.centre.x, radius, 0.2f);
    EXPECT_NEAR(line.HeadingAt(155.0f).x, 1.0f, TOLERANCE);
}

TEST(TrackCentreLine, CrossSectionIsAFlatBedBetweenBermsAndTheBankTiltsIt)
{
    const TrackCentreLine flat(MakeSlope({{100.0f, 10.0f, 0.0f, 0.0f, 2.0f * HALF_WIDTH}}));
    const float centre = flat.SurfacePoint(50.0f, 0.0f).y;
    EXPECT_NEAR(flat.SurfacePoint(50.0f, HALF_WIDTH - 1.0f).y, centre, TOLERANCE);
    EXPECT_NEAR(flat.SurfacePoint(50.0f, -(HALF_WIDTH + BERM_WIDTH)).y, centre + BERM_HEIGHT, TOLERANCE);
    EXPECT_NEAR(flat.SurfacePoint(50.0f, HALF_WIDTH + BERM_WIDTH * 0.5f).y, centre + BERM_HEIGHT * 0.5f, TOLERANCE);
    EXPECT_NEAR(flat.BermHalfWidth(50.0f), HALF_WIDTH + BERM_WIDTH, TOLERANCE);
    const TrackCentreLine::Frame frame = flat.FrameAt(50.0f, 0.0f);
    EXPECT_NEAR(Vector3::Angle(frame.up, Vector3::Up()), 10.0f, 0.1f);
    EXPECT_NEAR(flat.AtOf(flat.SurfacePoint(42.0f, 7.0f)), 42.0f, TOLERANCE);

    const TrackCentreLine banked(MakeSlope({{100.0f, 10.0f, 0.0f, 12.0f, 2.0f * HALF_WIDTH}}));
    const float rise = banked.SurfacePoint(50.0f, HALF_WIDTH).y - banked.SurfacePoint(50.0f, -HALF_WIDTH).y;
    EXPECT_NEAR(rise, 2.0f * HALF_WIDTH * std::sin(12.0f * engine::Mathf::Deg2Rad()), 0.1f);
}

TEST(TrackCentreLine, FlattenedBermsLeaveTheBedLevelToTheEdge)
{
    TrackCentreLine line(MakeSlope({{100.0f, 10.0f, 0.0f, 0.0f, 2.0f * HALF_WIDTH}}));
    line.FlattenBerms(20.0f, 80.0f);
    EXPECT_NEAR(line.SurfacePoint(50.0f, HALF_WIDTH + BERM_WIDTH).y, line.SurfacePoint(50.0f, 0.0f).y, TOLERANCE);
    EXPECT_NEAR(line.SurfacePoint(90.0f, HALF_WIDTH + BERM_WIDTH).y, line.SurfacePoint(90.0f, 0.0f).y + BERM_HEIGHT,
                TOLERANCE);
}
