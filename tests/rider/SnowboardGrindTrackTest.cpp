/*
 * Checks a rail as a polyline: its bounding sphere, the projection of a rider's position onto it,
 * and the choice of the nearest rail in a level. Rails are built from short point lists whose
 * answers can be worked out by hand. The instance queries come first, and the static lookups after
 * them read the level's rails through a source callback. The fixture points that callback at its
 * own list, so a test fills the list and the lookups see it at once. A lookup first drops rails
 * whose widened sphere misses the rider, then compares distances to the remaining rails' points,
 * and finally projects onto the winner.
 */
#include "rider/SnowboardGrindTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using engine::Vector3;

namespace
{
// Distances here are sums and square roots of small whole numbers.
constexpr float TOLERANCE = 1e-4f;

// Compares axis by axis, so a failure shows which component is off, and each one may differ by the
// tolerance on its own.
void ExpectNear(Vector3 aActual, Vector3 aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, TOLERANCE);
    EXPECT_NEAR(aActual.y, aExpected.y, TOLERANCE);
    EXPECT_NEAR(aActual.z, aExpected.z, TOLERANCE);
}

// Four points 10 m apart along +x.
SnowboardGrindTrack StraightRail()
{
    return SnowboardGrindTrack({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
}

// 10 m along +x, then 10 m along +z.
SnowboardGrindTrack LShapedRail()
{
    return SnowboardGrindTrack({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
}

// Each test owns the level's rail list; none leaks into the next test.
class SnowboardGrindTrackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The callback hands out the address of the member, not a copy, so rails pushed after
        // SetUp are still found.
        SnowboardGrindTrack::SetLevelTracksSource([this]() { return &tracks; });
    }
    // The callback holds this fixture's address, so it has to go before the fixture is destroyed.
    void TearDown() override { SnowboardGrindTrack::SetLevelTracksSource(nullptr); }

    SnowboardGrindTrack::TrackList tracks;
};
} // namespace

TEST_F(SnowboardGrindTrackTest, BoundingSphereSpansTheBoxOfThePoints)
{
    SnowboardGrindTrack track({{2, 1, 4}, {6, 3, 4}, {4, 5, 8}});
    // Box (2, 1, 4) .. (6, 5, 8): diagonal (4, 4, 4).
    ExpectNear(track.Center(), {4, 3, 6});
    // The radius is half the diagonal: sqrt(16 + 16 + 16) / 2, about 3.46.
    EXPECT_NEAR(track.Radius(), std::sqrt(48.0f) / 2.0f, TOLERANCE);
}

TEST_F(SnowboardGrindTrackTest, BoundAtTheZeroVectorCountsAsUnset)
{
    // A first point at the origin leaves both bounds unset, so the box starts at (40, 0, 0).
    SnowboardGrindTrack fromOrigin({{0, 0, 0}, {40, 0, 0}});
    ExpectNear(fromOrigin.Center(), {40, 0, 0});
    EXPECT_NEAR(fromOrigin.Radius(), 0.0f, TOLERANCE);

    // The running max comes to (0, 0, 0) at the second point, so the third replaces it
    // whole: max (10, -2, 0) instead of (10, 0, 0).
    SnowboardGrindTrack throughOrigin({{-10, 0, 0}, {0, 0, 0}, {10, -2, 0}});
    // The minimum is (-10, -2, 0), so the centre is ((-10 + 10) / 2, -2, 0) and the radius half of
    // 20.
    ExpectNear(throughOrigin.Center(), {0, -2, 0});
    EXPECT_NEAR(throughOrigin.Radius(), 10.0f, TOLERANCE);
}

TEST_F(SnowboardGrindTrackTest, ExistingPointsAreKept)
{
    SnowboardGrindTrack track = LShapedRail();
    ASSERT_EQ(track.TrackPoints().size(), 3u);
    EXPECT_EQ(track.TrackPoints()[2], Vector3(10, 0, 10));
}

TEST_F(SnowboardGrindTrackTest, ClosestPointOnStraightRailProjectsOntoTheNearerSegment)
{
    // Of the even points 0 and 2, point 2 at x = 20 is nearer. Its neighbour at 30 is closer to 26
    // than the one at 10, so the segment is (2, 3). The rail is a temporary, so the result's Track
    // must not be followed after this line.
    GrindTrackPoint point = StraightRail().GetClosestPointAlongTrack({26, 1, 0});
    ASSERT_TRUE(point.IsValid);
    ExpectNear(point.Position, {26, 0, 0});
    ExpectNear(point.Direction, {-1, 0, 0});
    EXPECT_FALSE(point.AtEnd);
}

TEST_F(SnowboardGrindTrackTest, ClosestPointBeyondEitherEndIsThatEndAndAtEnd)
{
    SnowboardGrindTrack rail = StraightRail();
    struct Case
    {
        Vector3 position;
        Vector3 expected;
    };
    for (const Case& beyond : {Case{{35, 1, 0}, {30, 0, 0}}, Case{{-5, 1, 0}, {0, 0, 0}}})
    {
        GrindTrackPoint point = rail.GetClosestPointAlongTrack(beyond.position);
        ASSERT_TRUE(point.IsValid);
        ExpectNear(point.Position, beyond.expected);
        EXPECT_TRUE(point.AtEnd);
        // The direction runs from the later point to the earlier one, whichever end the rider is
        // past.
        ExpectNear(point.Direction, {-1, 0, 0});
    }
}

TEST_F(SnowboardGrindTrackTest, ClosestPointOnLShapedRailFollowsEachLeg)
{
    SnowboardGrindTrack rail = LShapedRail();

    // The squared distance is 27 to point 0 and 147 to point 2, so the first leg is used.
    GrindTrackPoint firstLeg = rail.GetClosestPointAlongTrack({5, 1, -1});
    ExpectNear(firstLeg.Position, {5, 0, 0});
    ExpectNear(firstLeg.Direction, {-1, 0, 0});
    EXPECT_FALSE(firstLeg.AtEnd);

    // Point 2 is the nearest even point and also the last, so the segment is (1, 2).
    GrindTrackPoint secondLeg = rail.GetClosestPointAlongTrack({12, 1, 5});
    ExpectNear(secondLeg.Position, {10, 0, 5});
    ExpectNear(secondLeg.Direction, {0, 0, -1});
    EXPECT_FALSE(secondLeg.AtEnd);

    // The projection would land at z = 14 and is cut back to the last point, which sets AtEnd.
    GrindTrackPoint lastEnd = rail.GetClosestPointAlongTrack({10, 0, 14});
    ExpectNear(lastEnd.Position, {10, 0, 10});
    EXPECT_TRUE(lastEnd.AtEnd);
}

TEST_F(SnowboardGrindTrackTest, InteriorSegmentEndIsNotAtEnd)
{
    // Points 0 and 2 are equally near, the first wins, and the projection onto (0, 1)
    // stops at the corner point 1.
    GrindTrackPoint corner = LShapedRail().GetClosestPointAlongTrack({11, 0, -1});
    ASSERT_TRUE(corner.IsValid);
    ExpectNear(corner.Position, {10, 0, 0});
    EXPECT_FALSE(corner.AtEnd);
}

TEST_F(SnowboardGrindTrackTest, TwoPointRailAlwaysUsesItsOnlySegment)
{
    SnowboardGrindTrack rail({{0, 0, 0}, {0, 0, 10}});
    // Point 1 is nearer here, but the search starts from even points, and point 0 leads to the
    // same segment.
    GrindTrackPoint point = rail.GetClosestPointAlongTrack({1, 0, 9});
    ExpectNear(point.Position, {0, 0, 9});
    ExpectNear(point.Direction, {0, 0, -1});
    // The result refers to the queried rail itself, so that rail must outlive it.
    EXPECT_EQ(point.Track, &rail);
}

TEST_F(SnowboardGrindTrackTest, FewerThanTwoPointsGiveTheEmptyPoint)
{
    // A segment needs two points; one point gives no result even when the rider stands right on
    // it.
    for (const std::vector<Vector3>& points : {std::vector<Vector3>{}, std::vector<Vector3>{{3, 0, 0}}})
    {
        GrindTrackPoint point = SnowboardGrindTrack(points).GetClosestPointAlongTrack({3, 0, 0});
        EXPECT_FALSE(point.IsValid);
        EXPECT_EQ(point.Track, nullptr);
    }
}

TEST_F(SnowboardGrindTrackTest, ClosestPointOnLineSegmentClampsToItsEnds)
{
    const Vector3 a(0, 0, 0);
    const Vector3 b(10, 0, 0);
    // Along the segment the three positions lie at -0.3, 1.4 and 0.4 of its length, so the first
    // two are cut to 0 and 1.
    ExpectNear(SnowboardGrindTrack::GetClosestPointOnLineSegment(a, b, {-3, 2, 0}), a);
    ExpectNear(SnowboardGrindTrack::GetClosestPointOnLineSegment(a, b, {14, -2, 1}), b);
    ExpectNear(SnowboardGrindTrack::GetClosestPointOnLineSegment(a, b, {4, 3, -2}), {4, 0, 0});
    // A segment of zero length has no direction to project on and gives its start point.
    ExpectNear(SnowboardGrindTrack::GetClosestPointOnLineSegment(a, a, {4, 3, -2}), a);
}

TEST_F(SnowboardGrindTrackTest, NodeDistanceMeasuresPointsNotSegments)
{
    SnowboardGrindTrack rail({{0, 0, 0}, {10, 0, 0}});
    // Both ends are 5 m along and 3 m up from the rider, hence sqrt(25 + 9). The segment itself is
    // just 3 m away.
    EXPECT_NEAR(rail.ClosestNodeDistanceFromPoint({5, 3, 0}), std::sqrt(34.0f), TOLERANCE);
    // With no points the largest float comes back, so such a rail cannot beat one that has a point
    // nearby.
    EXPECT_EQ(SnowboardGrindTrack().ClosestNodeDistanceFromPoint({5, 3, 0}), std::numeric_limits<float>::max());
}

TEST_F(SnowboardGrindTrackTest, NoLevelRailsMeansNoTrack)
{
    SnowboardGrindTrack::SetLevelTracksSource(nullptr);
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack({0, 0, 0}), nullptr);
    EXPECT_FALSE(SnowboardGrindTrack::FindClosestPointAlongTrack({0, 0, 0}).IsValid);

    // A source that is set but returns no list must be handled like a missing source.
    SnowboardGrindTrack::SetLevelTracksSource([]() -> const SnowboardGrindTrack::TrackList* { return nullptr; });
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack({0, 0, 0}), nullptr);
}

TEST_F(SnowboardGrindTrackTest, EmptyRailListGivesNoTrack)
{
    // Here the source does return a list, the fixture's, with nothing in it.
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack({0, 0, 0}), nullptr);
    EXPECT_FALSE(SnowboardGrindTrack::FindClosestPointAlongTrack({0, 0, 0}).IsValid);
}

TEST_F(SnowboardGrindTrackTest, NearestNodeChoosesTheTrack)
{
    // Both spheres hold the rider; the second track's first point is the nearer.
    tracks.push_back(SnowboardGrindTrack({{1, 0, 14}, {11, 0, 14}}));
    // Squared distances from the rider to the nearest points are 25 + 1 + 36 = 62 for the first
    // rail and 25 + 1 + 16 = 42 for this one.
    tracks.push_back(SnowboardGrindTrack({{1, 0, 4}, {11, 0, 4}}));
    const Vector3 rider(6, 1, 8);

    // The address is taken after the last push_back, since a growing vector may move its elements.
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack(rider), &tracks[1]);
    GrindTrackPoint point = SnowboardGrindTrack::FindClosestPointAlongTrack(rider);
    ASSERT_TRUE(point.IsValid);
    EXPECT_EQ(point.Track, &tracks[1]);
    ExpectNear(point.Position, {6, 0, 4});
}

TEST_F(SnowboardGrindTrackTest, TrackOutsideItsWidenedSphereIsNeverChosen)
{
    // Its sphere sits at (40, 0, 0) with radius 0, although its first point is 1 m away.
    tracks.push_back(SnowboardGrindTrack({{0, 0, 0}, {40, 0, 0}}));
    // Centre (10, 0, 10), radius 10: 13.5 m from the rider, within 10 + 5.
    tracks.push_back(SnowboardGrindTrack({{0, 0, 10}, {20, 0, 10}}));

    // The first rail's centre is 39 m away against a limit of 0 + 5, so its near point is never
    // compared.
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack({1, 0, 0}), &tracks[1]);
}

TEST_F(SnowboardGrindTrackTest, SphereMarginIsFiveMetres)
{
    // A single point at (20, 0, 0): centre there, radius 0.
    tracks.push_back(SnowboardGrindTrack({{20, 0, 0}, {20, 0, 0}}));
    // The rider is 4.5 m from the centre here and 5.5 m in the next check, one on each side of the
    // limit.
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack({15.5f, 0, 0}), &tracks[0]);
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack({14.5f, 0, 0}), nullptr);
}

TEST_F(SnowboardGrindTrackTest, EquallyNearTracksChooseTheFirstInTheList)
{
    // Each rail's first point is 3 m from the rider, and each centre is 8 m away with a radius of
    // 5, so both pass the sphere test.
    tracks.push_back(SnowboardGrindTrack({{-3, 5, 0}, {-13, 5, 0}}));
    tracks.push_back(SnowboardGrindTrack({{3, 5, 0}, {13, 5, 0}}));
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack({0, 5, 0}), &tracks[0]);

    // After the swap the other rail is first and wins, so list order settles the tie, not the side
    // the rail lies on.
    std::swap(tracks[0], tracks[1]);
    EXPECT_EQ(SnowboardGrindTrack::GetClosestTrack({0, 5, 0}), &tracks[0]);
}
