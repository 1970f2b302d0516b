/*
 * Builds small slopes in code and checks the centre line sampled from them: its length, drop and
 * turn, the shape of bed and berms across it, and the way back from a point to its distance along
 * the run. MakeSlope supplies the shared step, berm and shoulder values, so a test mostly gives
 * just its sections. SurfacePoint turns a distance and an offset into a point, and AtOf is tested
 * as the way back. The last test holds AtOf to a plain search over the segments.
 */
#include "tools/TrackCentreLine.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace
{
using engine::Vector3;

constexpr float TOLERANCE = 0.01f;
constexpr float HALF_WIDTH = 15.0f;
constexpr float BERM_HEIGHT = 2.0f;
constexpr float BERM_WIDTH = 4.0f;

// The tests write a section as five bare numbers: length, gradient, turn and bank in degrees, then
// width. Reordering those fields in TrackSection would still compile here but swap their meanings.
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
    // Section length is measured on the ground plan, not along the snow, so the drop is length
    // times tangent: 17.63 + 20.02 = 37.65 m below the start.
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
    // Offset 14 is still bed, 17 is halfway up the berm at +1 m, and 19 is its top at +2 m. The
    // negative offset here covers the other side.
    EXPECT_NEAR(flat.SurfacePoint(50.0f, -(HALF_WIDTH + BERM_WIDTH)).y, centre + BERM_HEIGHT, TOLERANCE);
    EXPECT_NEAR(flat.SurfacePoint(50.0f, HALF_WIDTH + BERM_WIDTH * 0.5f).y, centre + BERM_HEIGHT * 0.5f, TOLERANCE);
    EXPECT_NEAR(flat.BermHalfWidth(50.0f), HALF_WIDTH + BERM_WIDTH, TOLERANCE);
    const TrackCentreLine::Frame frame = flat.FrameAt(50.0f, 0.0f);
    EXPECT_NEAR(Vector3::Angle(frame.up, Vector3::Up()), 10.0f, 0.1f);
    EXPECT_NEAR(flat.AtOf(flat.SurfacePoint(42.0f, 7.0f)), 42.0f, TOLERANCE);

    const TrackCentreLine banked(MakeSlope({{100.0f, 10.0f, 0.0f, 12.0f, 2.0f * HALF_WIDTH}}));
    const float rise = banked.SurfacePoint(50.0f, HALF_WIDTH).y - banked.SurfacePoint(50.0f, -HALF_WIDTH).y;
    // A positive bank lifts the side with positive offsets. Across the 30 m bed that is 30 *
    // sin(12) = 6.24 m from edge to edge.
    EXPECT_NEAR(rise, 2.0f * HALF_WIDTH * std::sin(12.0f * engine::Mathf::Deg2Rad()), 0.1f);
}

TEST(TrackCentreLine, FlattenedBermsLeaveTheBedLevelToTheEdge)
{
    TrackCentreLine line(MakeSlope({{100.0f, 10.0f, 0.0f, 0.0f, 2.0f * HALF_WIDTH}}));
    // The range is in metres along the run: the berm is gone at 50 but keeps its full 2 m at 90,
    // outside the range.
    line.FlattenBerms(20.0f, 80.0f);
    EXPECT_NEAR(line.SurfacePoint(50.0f, HALF_WIDTH + BERM_WIDTH).y, line.SurfacePoint(50.0f, 0.0f).y, TOLERANCE);
    EXPECT_NEAR(line.SurfacePoint(90.0f, HALF_WIDTH + BERM_WIDTH).y, line.SurfacePoint(90.0f, 0.0f).y + BERM_HEIGHT,
                TOLERANCE);
}

// The span search must find what a walk over every segment finds, to the bit: the run
// doubles back beside itself (near ties between far apart segments), and the points lie
// on, between and far off the line, some exactly on sample centres.
TEST(TrackCentreLine, NearestPointMatchesAWalkOverEverySegment)
{
    // The first half turn covers 95 m, so its two legs lie 2 * 95 / pi = 60.5 m apart, and points
    // between them have rival segments.
    TrackSlope slope = MakeSlope({{120.0f, 10.0f, 0.0f, 0.0f, 30.0f},
                                  {95.0f, 12.0f, 180.0f, 0.0f, 30.0f},
                                  {130.0f, 8.0f, 0.0f, 0.0f, 30.0f},
                                  {60.0f, 15.0f, -180.0f, 0.0f, 30.0f},
                                  {85.0f, 10.0f, 45.0f, 0.0f, 30.0f}});
    slope.origin = Vector3(1200.0f, 300.0f, -800.0f);
    slope.step = 3.0f;
    const TrackCentreLine line(slope);
    const std::vector<TrackCentreLine::Sample>& samples = line.Samples();
    const auto walk = [&samples](Vector3 aPoint) {
        float bestAt = 0.0f;
        float bestDistance = engine::Mathf::Infinity();
        const Vector3 flat(aPoint.x, 0.0f, aPoint.z);
        for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        {
            const Vector3 a(samples[i].centre.x, 0.0f, samples[i].centre.z);
            const Vector3 b(samples[i + 1].centre.x, 0.0f, samples[i + 1].centre.z);
            const Vector3 along = b - a;
            // The clamp keeps the foot on the segment, so a point past either end measures to that
            // end. Height is left out on both sides of the comparison.
            const float t = engine::Mathf::Clamp01(Vector3::Dot(flat - a, along) / along.SqrMagnitude());
            const float distance = Vector3::Distance(flat, a + along * t);
            // Strictly less keeps the earlier segment on a tie. On a shared sample centre both
            // neighbours can give distance 0, and the first one then decides the result.
            if (distance < bestDistance)
            {
                bestDistance = distance;
                bestAt = engine::Mathf::Lerp(samples[i].at, samples[i + 1].at, t);
            }
        }
        return bestAt;
    };
    std::vector<Vector3> points;
    for (const TrackCentreLine::Sample& sample : samples)
    {
        points.push_back(sample.centre);
    }
    for (float at = 0.0f; at < line.Length(); at += 1.7f)
    {
        for (const float offset : {-60.0f, -14.0f, 0.0f, 3.3f, 25.0f, 400.0f})
        {
            points.push_back(line.SurfacePoint(at, offset));
        }
    }
    points.push_back(slope.origin + Vector3(-5000.0f, 0.0f, 7000.0f));
    for (const Vector3& point : points)
    {
        const float expected = walk(point);
        const float found = line.AtOf(point);
        // Comparing bits instead of using a tolerance also catches a search that picks the other
        // of two tied segments, whose answer may differ by rounding alone.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(found), std::bit_cast<std::uint32_t>(expected))
            << "at (" << point.x << ", " << point.z << "): " << found << " against " << expected;
    }
}
