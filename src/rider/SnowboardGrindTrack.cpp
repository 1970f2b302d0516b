/*
 * Finds the rail point closest to a position in two stages: bounding spheres and nearest points
 * choose one track, then a projection onto one of its segments gives the result. The level's rails
 * come through a registered source, and the candidates sit in a static scratch list that
 * GetClosestTrack refills before searching. Track pointers handed out lead into the level's own
 * list, so they hold only while that list stays unchanged.
 */
#include "rider/SnowboardGrindTrack.h"

#include "engine/reflection/ClassBuilder.h"

#include <algorithm>
#include <limits>

using engine::Vector3;

namespace
{
// How far outside its bounding sphere a track still counts as near, m.
constexpr float TRACK_SEARCH_MARGIN = 5.0f;
// The coarse search measures every second point.
constexpr int COARSE_SEARCH_STRIDE = 2;
constexpr int MIN_SEGMENT_POINTS = 2;
// The sphere spans half the bounding box's diagonal.
constexpr float HALF = 0.5f;

// The zero vector marks a bound not yet set, even after a point has set it.
Vector3 ExtendBound(Vector3 aBound, Vector3 aPoint, Vector3 (*aCombine)(Vector3, Vector3))
{
    return aBound == Vector3::Zero() ? aPoint : aCombine(aPoint, aBound);
}
} // namespace

const engine::ClassInfo& SnowboardGrindTrack::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardGrindTrack>("Tq_SnowboardGame.SnowboardGrindTrack")
            .SerializeField("trackPoints", &SnowboardGrindTrack::trackPoints)
            .SerializeField("radius", &SnowboardGrindTrack::radius)
            .SerializeField("center", &SnowboardGrindTrack::center)
            .Build();
    return info;
}

SnowboardGrindTrack::SnowboardGrindTrack(std::vector<Vector3> aPoints)
    : trackPoints(std::move(aPoints))
{
    ComputeBoundingSphere();
}

GrindTrackPoint SnowboardGrindTrack::FindClosestPointAlongTrack(Vector3 aToPosition)
{
    const SnowboardGrindTrack* track = GetClosestTrack(aToPosition);
    return track ? track->GetClosestPointAlongTrack(aToPosition) : GrindTrackPoint();
}

// Spheres come first because measuring a track costs a distance per point. With a radius of 5 and
// the margin of 5, a track whose center is 10 m away is still measured, and one at 10.1 m is
// dropped.
const SnowboardGrindTrack* SnowboardGrindTrack::GetClosestTrack(Vector3 aToPosition)
{
    const TrackList* levelTracks = levelTracksSource ? levelTracksSource() : nullptr;
    if (!levelTracks)
    {
        return nullptr;
    }
    tempTrackList.clear();
    for (const SnowboardGrindTrack& track : *levelTracks)
    {
        tempTrackList.push_back(&track);
    }
    std::erase_if(tempTrackList, [aToPosition](const SnowboardGrindTrack* aTrack) {
        return Vector3::Distance(aTrack->center, aToPosition) > aTrack->radius + TRACK_SEARCH_MARGIN;
    });

    const SnowboardGrindTrack* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (const SnowboardGrindTrack* track : tempTrackList)
    {
        float distance = track->ClosestNodeDistanceFromPoint(aToPosition);
        // The null test lets the first candidate in whatever its distance; the strict comparison
        // then keeps the earlier of two equal tracks.
        if (!closest || distance < closestDistance)
        {
            closest = track;
            closestDistance = distance;
        }
    }
    return closest;
}

GrindTrackPoint SnowboardGrindTrack::GetClosestPointAlongTrack(Vector3 aToPosition) const
{
    int count = static_cast<int>(trackPoints.size());
    if (count < MIN_SEGMENT_POINTS)
    {
        return {};
    }
    // With points at x = 0, 2, 4, 6 and a position at x = 5, the coarse search measures 0 and 4
    // and keeps index 2. Its neighbours are 3 m and 1 m away, so the segment runs from index 2 to
    // 3 and the projection lands on x = 5.
    int nearest = NearestEvenIndex(aToPosition);
    int neighbour = NearerNeighbourIndex(nearest, aToPosition);
    int low = std::min(nearest, neighbour);
    int high = std::max(nearest, neighbour);
    Vector3 lowPoint = trackPoints[low];
    Vector3 highPoint = trackPoints[high];

    Vector3 position = GetClosestPointOnLineSegment(lowPoint, highPoint, aToPosition);
    // Points from the higher index to the lower one, so the order of the points sets the rail's
    // direction, which grinding follows.
    Vector3 direction = Vector3::Normalize(lowPoint - highPoint);
    // The projection hands back an end point itself when it clamps, so comparing positions finds
    // the rail's ends. An inner segment's ends do not count, hence the index tests.
    bool atEnd = (position == lowPoint && low == 0) || (position == highPoint && high == count - 1);
    return {position, direction, atEnd, this};
}

float SnowboardGrindTrack::ClosestNodeDistanceFromPoint(Vector3 aPoint) const
{
    float closest = std::numeric_limits<float>::max();
    for (const Vector3& point : trackPoints)
    {
        closest = std::min(closest, Vector3::Distance(point, aPoint));
    }
    return closest;
}

// Measures how far along A to B the point falls and clamps to the ends. For A at x = 0 and B at x
// = 10, a point at (4, 3, 0) gives (4, 0, 0), and one at x = 12 gives B.
Vector3 SnowboardGrindTrack::GetClosestPointOnLineSegment(Vector3 aLinePointA, Vector3 aLinePointB, Vector3 aPoint)
{
    Vector3 along = Vector3::Normalize(aLinePointB - aLinePointA);
    float distanceAlong = Vector3::Dot(along, aPoint - aLinePointA);
    if (distanceAlong <= 0.0f)
    {
        return aLinePointA;
    }
    if (distanceAlong >= Vector3::Distance(aLinePointA, aLinePointB))
    {
        return aLinePointB;
    }
    return aLinePointA + along * distanceAlong;
}

// Builds the box first, then the sphere around it. Points (1, 0, 0) and (7, 0, 8) give an extent
// of (6, 0, 8), so the radius is 5 and the center (4, 0, 4).
void SnowboardGrindTrack::ComputeBoundingSphere()
{
    Vector3 max;
    Vector3 min;
    for (const Vector3& point : trackPoints)
    {
        max = ExtendBound(max, point, &Vector3::Max);
        min = ExtendBound(min, point, &Vector3::Min);
    }
    Vector3 extent = max - min;
    radius = extent.Magnitude() * HALF;
    center = max - extent * HALF;
}

// Reads point 0 before the loop, so the track must not be empty.
int SnowboardGrindTrack::NearestEvenIndex(Vector3 aToPosition) const
{
    int nearest = 0;
    float nearestDistance = Vector3::Distance(trackPoints[0], aToPosition);
    for (int index = COARSE_SEARCH_STRIDE; index < static_cast<int>(trackPoints.size()); index += COARSE_SEARCH_STRIDE)
    {
        float distance = Vector3::Distance(trackPoints[index], aToPosition);
        if (distance < nearestDistance)
        {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Needs two points or more, since the ends have a single neighbour to return. An even index can be
// the last one when the count is odd; a tie between inner neighbours goes to the previous point.
int SnowboardGrindTrack::NearerNeighbourIndex(int aIndex, Vector3 aToPosition) const
{
    int last = static_cast<int>(trackPoints.size()) - 1;
    if (aIndex == 0)
    {
        return 1;
    }
    if (aIndex == last)
    {
        return last - 1;
    }
    float nextDistance = Vector3::Distance(trackPoints[aIndex + 1], aToPosition);
    float previousDistance = Vector3::Distance(trackPoints[aIndex - 1], aToPosition);
    return nextDistance < previousDistance ? aIndex + 1 : aIndex - 1;
}
