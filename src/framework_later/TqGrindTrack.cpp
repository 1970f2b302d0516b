/*
 * Finds the point on a set of rails nearest to a position. FindClosestPointAlongTrack lets
 * GetClosestTrack pick one rail, by bounding sphere and then by node distance, and only then
 * projects the position onto a segment of that rail. Answers point into the caller's vector of
 * rails, so they hold only while its elements stay in place. The searches share one scratch list,
 * so they must not overlap.
 */
#include "framework_later/TqGrindTrack.h"

#include <limits>
#include <utility>

namespace TqGameplay
{

namespace
{

// A running bound that sits on the zero vector restarts from the next point.
engine::Vector3 Grow(const engine::Vector3& aBound, const engine::Vector3& aPoint, bool aUpper)
{
    if (aBound == engine::Vector3())
    {
        return aPoint;
    }
    return aUpper ? engine::Vector3::Max(aBound, aPoint) : engine::Vector3::Min(aBound, aPoint);
}

bool IsEndIndex(std::size_t aIndex, std::size_t aLastIndex)
{
    return aIndex == 0 || aIndex == aLastIndex;
}

} // namespace

TqGrindTrack::TqGrindTrack(std::vector<engine::Vector3> aPoints)
    : trackPoints(std::move(aPoints))
{
    // Points (1,0,0) and (5,0,0) give maximum (5,0,0), minimum (1,0,0) and extent (4,0,0), so
    // radius is 2 and center is (3,0,0). Without points both stay zero.
    engine::Vector3 maximum;
    engine::Vector3 minimum;
    for (const engine::Vector3& point : trackPoints)
    {
        maximum = Grow(maximum, point, true);
        minimum = Grow(minimum, point, false);
    }
    const engine::Vector3 extent = maximum - minimum;
    radius = extent.Magnitude() * 0.5f;
    center = maximum - extent * 0.5f;
}

const TqGrindTrack* TqGrindTrack::GetClosestTrack(const engine::Vector3& aToPosition,
                                                  const std::vector<TqGrindTrack>* aSerializedGrindTracks,
                                                  float aGrindBoundingSphereBuffer)
{
    if (aSerializedGrindTracks == nullptr)
    {
        return nullptr;
    }
    tempTrackList.clear();
    for (const TqGrindTrack& track : *aSerializedGrindTracks)
    {
        // The test is inclusive: with radius 2 and buffer 1, a rail whose center is exactly 3 away
        // stays in.
        if (engine::Vector3::Distance(track.center, aToPosition) <= track.radius + aGrindBoundingSphereBuffer)
        {
            tempTrackList.push_back(&track);
        }
    }
    const TqGrindTrack* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (const TqGrindTrack* track : tempTrackList)
    {
        // Rails are ranked by their nearest node, not by their segments. A rail without points is
        // never picked, since its distance only equals the starting maximum.
        const float distance = track->ClosestNodeDistanceFromPoint(aToPosition);
        if (distance < closestDistance)
        {
            closestDistance = distance;
            closest = track;
        }
    }
    return closest;
}

GrindTrackPoint TqGrindTrack::FindClosestPointAlongTrack(const engine::Vector3& aToPosition,
                                                         const std::vector<TqGrindTrack>* aSerializedGrindTracks,
                                                         float aGrindBoundingSphereBuffer)
{
    const TqGrindTrack* track = GetClosestTrack(aToPosition, aSerializedGrindTracks, aGrindBoundingSphereBuffer);
    return track ? track->GetClosestPointAlongTrack(aToPosition) : GrindTrackPoint();
}

GrindTrackPoint TqGrindTrack::GetClosestPointAlongTrack(const engine::Vector3& aToPosition) const
{
    // A segment needs two points; this also keeps size() - 1 from wrapping round on an empty rail.
    if (trackPoints.size() < 2)
    {
        return GrindTrackPoint();
    }
    const std::size_t last = trackPoints.size() - 1;
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    // For nodes at x = 0, 2, 4, 6, 8 and a position at x = 5, indexes 0, 2 and 4 are measured and
    // index 2 wins. Its neighbour at 6 is nearer than the one at 2, so the segment from 4 to 6 is
    // used and gives 5.
    for (std::size_t index = 0; index <= last; index += 2)
    {
        const float distance = engine::Vector3::Distance(trackPoints[index], aToPosition);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = index;
        }
    }
    std::size_t neighbour = 0;
    if (best == 0)
    {
        neighbour = 1;
    }
    else if (best == last)
    {
        neighbour = best - 1;
    }
    else
    {
        // Both neighbours exist here because the two ends were handled above. Equal distances take
        // the earlier one.
        const float after = engine::Vector3::Distance(trackPoints[best + 1], aToPosition);
        const float before = engine::Vector3::Distance(trackPoints[best - 1], aToPosition);
        neighbour = after < before ? best + 1 : best - 1;
    }
    // With the indexes in order, direction runs from the higher index to the lower, whichever of
    // the two was nearest.
    const std::size_t lo = std::min(best, neighbour);
    const std::size_t hi = std::max(best, neighbour);
    const engine::Vector3 position = GetClosestPointOnLineSegment(trackPoints[lo], trackPoints[hi], aToPosition);
    const engine::Vector3 direction = (trackPoints[lo] - trackPoints[hi]).Normalized();
    bool atEnd = false;
    // A clamped projection returns the endpoint itself, so equality detects it. An inner node
    // where two segments meet does not count as an end.
    if (position == trackPoints[lo])
    {
        atEnd = IsEndIndex(lo, last);
    }
    else if (position == trackPoints[hi])
    {
        atEnd = IsEndIndex(hi, last);
    }
    return GrindTrackPoint(position, direction, atEnd, this);
}

float TqGrindTrack::ClosestNodeDistanceFromPoint(const engine::Vector3& aPoint) const
{
    float closest = std::numeric_limits<float>::max();
    for (const engine::Vector3& node : trackPoints)
    {
        closest = std::min(closest, engine::Vector3::Distance(node, aPoint));
    }
    return closest;
}

engine::Vector3 TqGrindTrack::GetClosestPointOnLineSegment(const engine::Vector3& aLinePointA,
                                                           const engine::Vector3& aLinePointB,
                                                           const engine::Vector3& aPoint)
{
    // Projects onto the segment and clamps: from (0,0,0) to (4,0,0), the point (3,2,0) has along 3
    // and gives (3,0,0), while (9,2,0) gives the second endpoint and (-1,2,0) the first.
    const engine::Vector3 toB = aLinePointB - aLinePointA;
    const float length = toB.Magnitude();
    const engine::Vector3 direction = toB.Normalized();
    const float along = engine::Vector3::Dot(direction, aPoint - aLinePointA);
    if (along <= 0.0f)
    {
        return aLinePointA;
    }
    if (along >= length)
    {
        return aLinePointB;
    }
    return aLinePointA + direction * along;
}

} // namespace TqGameplay
