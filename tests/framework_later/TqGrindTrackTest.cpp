#include "framework_later/TqGrindTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using engine::Vector3;
using TqGameplay::GrindTrackPoint;
using TqGameplay::TqGrindTrack;

constexpr float TOLERANCE = 1e-4f;

void ExpectNear(const Vector3& aActual, const Vector3& aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, TOLERANCE);
    EXPECT_NEAR(aActual.y, aExpected.y, TOLERANCE);
    EXPECT_NEAR(aActual.z, aExpected.z, TOLERANCE);
}

TEST(LaterGrindTrack, BoundingSphereSpansThePoints)
{
    const TqGrindTrack rail({Vector3(2, 0, 0), Vector3(6, 0, 0), Vector3(6, 4, 0)});
    ExpectNear(rail.Center(), Vector3(4, 2, 0));
    EXPECT_NEAR(rail.Radius(), std::sqrt(32.0f) * 0.5f, TOLERANCE);
}

// Where a position finds its nearest point on a straight rail along x, from 0 to 4
// through 1, 2, 3: the answer, whether it is an end, and the direction towards the start.
TEST(LaterGrindTrack, NearestPointOnARail)
{
    const TqGrindTrack rail({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)});
    struct Case
    {
        Vector3 from;
        Vector3 expected;
        bool atEnd;
    };
    const std::vector<Case> cases = {
        {Vector3(-3, 1, 0), Vector3(0, 0, 0), true},       // beyond the start
        {Vector3(9, 0, 2), Vector3(4, 0, 0), true},        // beyond the end
        {Vector3(1.2f, 2, 0), Vector3(1.2f, 0, 0), false}, // odd point 1 found as a neighbour
        {Vector3(2.5f, -1, 0), Vector3(2.5f, 0, 0), false},
        {Vector3(2, 3, 0), Vector3(2, 0, 0), false}, // on an inner point
    };
    for (const Case& c : cases)
    {
        const GrindTrackPoint answer = rail.GetClosestPointAlongTrack(c.from);
        ASSERT_TRUE(answer.IsValid);
        ExpectNear(answer.Position, c.expected);
        EXPECT_EQ(answer.AtEnd, c.atEnd) << c.from.x;
        ExpectNear(answer.Direction, Vector3(-1, 0, 0));
        EXPECT_EQ(answer.Track, &rail);
    }
}

TEST(LaterGrindTrack, TwoPointRailStaysOnItsSegment)
{
    const TqGrindTrack rail({Vector3(0, 0, 0), Vector3(0, 0, 10)});
    EXPECT_TRUE(rail.GetClosestPointAlongTrack(Vector3(0, 5, -4)).AtEnd);
    const GrindTrackPoint middle = rail.GetClosestPointAlongTrack(Vector3(3, 0, 5));
    ExpectNear(middle.Position, Vector3(0, 0, 5));
    EXPECT_FALSE(middle.AtEnd);
    EXPECT_FALSE(TqGrindTrack({Vector3(1, 1, 1)}).GetClosestPointAlongTrack(Vector3()).IsValid);
}

TEST(LaterGrindTrack, NearestRailAmongALevelsRails)
{
    const std::vector<TqGrindTrack> rails = {
        TqGrindTrack({Vector3(1, 0, 0), Vector3(11, 0, 0)}),
        TqGrindTrack({Vector3(1, 2, 0), Vector3(11, 2, 0)}),
        TqGrindTrack({Vector3(1, 0, 0), Vector3(11, 0, 0)}),
        TqGrindTrack({Vector3(101, 0, 0), Vector3(111, 0, 0)}),
    };
    // Inside the first three spheres: the second rail's node is nearer.
    EXPECT_EQ(TqGrindTrack::GetClosestTrack(Vector3(2, 1.5f, 0), &rails, 0.0f), &rails[1]);
    // Equal rails: the first listed wins.
    EXPECT_EQ(TqGrindTrack::GetClosestTrack(Vector3(2, -0.5f, 0), &rails, 0.0f), &rails[0]);
    // Outside every sphere with no buffer; a buffer brings the far rail in.
    EXPECT_EQ(TqGrindTrack::GetClosestTrack(Vector3(61, 0, 0), &rails, 0.0f), nullptr);
    EXPECT_EQ(TqGrindTrack::GetClosestTrack(Vector3(61, 0, 0), &rails, 45.0f), &rails[3]);

    const GrindTrackPoint found = TqGrindTrack::FindClosestPointAlongTrack(Vector3(5, 1.9f, 0), &rails, 0.0f);
    ASSERT_TRUE(found.IsValid);
    ExpectNear(found.Position, Vector3(5, 2, 0));
}

TEST(LaterGrindTrack, AnEmptyLevelHasNoRail)
{
    const std::vector<TqGrindTrack> none;
    EXPECT_EQ(TqGrindTrack::GetClosestTrack(Vector3(), &none, 100.0f), nullptr);
    EXPECT_EQ(TqGrindTrack::GetClosestTrack(Vector3(), nullptr, 100.0f), nullptr);
    EXPECT_FALSE(TqGrindTrack::FindClosestPointAlongTrack(Vector3(), &none, 100.0f).IsValid);
}

} // namespace
