#pragma once

#include "engine/math/Vector3.h"

#include "foundation/TqRailPoint.h"

#include <vector>

namespace TqGameplay
{

class TqGrindTrack;

// An answer of the rail search; the empty answer has IsValid false.
using GrindTrackPoint = TqPattern::TqRailPoint<TqGrindTrack>;

// One grindable rail: a polyline of points with a bounding sphere. The search drops the
// rails whose sphere is too far first, and along a rail measures only every second point
// before taking the nearer neighbour of the best one.
class TqGrindTrack
{
public:
    TqGrindTrack() = default;
    explicit TqGrindTrack(std::vector<engine::Vector3> aPoints);

    // The rail with the nearest point among those whose sphere, grown by the buffer,
    // holds the position; ties go to the one listed first. None for none.
    static const TqGrindTrack* GetClosestTrack(const engine::Vector3& aToPosition,
                                               const std::vector<TqGrindTrack>* aSerializedGrindTracks,
                                               float aGrindBoundingSphereBuffer);
    static GrindTrackPoint FindClosestPointAlongTrack(const engine::Vector3& aToPosition,
                                                      const std::vector<TqGrindTrack>* aSerializedGrindTracks,
                                                      float aGrindBoundingSphereBuffer);
    GrindTrackPoint GetClosestPointAlongTrack(const engine::Vector3& aToPosition) const;
    // The largest float for a rail without points.
    float ClosestNodeDistanceFromPoint(const engine::Vector3& aPoint) const;
    static engine::Vector3 GetClosestPointOnLineSegment(const engine::Vector3& aLinePointA,
                                                        const engine::Vector3& aLinePointB,
                                                        const engine::Vector3& aPoint);

    const std::vector<engine::Vector3>& TrackPoints() const { return trackPoints; }
    float Radius() const { return radius; }
    const engine::Vector3& Center() const { return center; }

private:
    std::vector<engine::Vector3> trackPoints;
    float radius = 0.0f;
    engine::Vector3 center;

    // Reused by every search, so a search allocates nothing after the first.
    static inline std::vector<const TqGrindTrack*> tempTrackList;
};

} // namespace TqGameplay
