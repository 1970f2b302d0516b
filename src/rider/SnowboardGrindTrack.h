#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "rider/GrindTrackPoint.h"

#include <functional>
#include <utility>
#include <vector>

// One grind rail of a track: its points in world space, in order along the rail, and a
// bounding sphere. Track scenes make one per rail or box; the level's rail list holds
// them for the rider, whose physics asks for the closest rail point every physics step.
// Queries run on the main thread only: they share one scratch list.
class SnowboardGrindTrack
{
    ENGINE_RECORD(SnowboardGrindTrack)

public:
    using TrackList = std::vector<SnowboardGrindTrack>;
    // Answers the loaded level's rail list, or null when the scene has no level info.
    using LevelTracksSource = std::function<const TrackList*()>;

    SnowboardGrindTrack() = default;
    explicit SnowboardGrindTrack(std::vector<engine::Vector3> aPoints);

    const std::vector<engine::Vector3>& TrackPoints() const { return trackPoints; }
    float Radius() const { return radius; }
    engine::Vector3 Center() const { return center; }

    // The level info registers where its rails are; an empty source means no level info.
    static void SetLevelTracksSource(LevelTracksSource aSource) { levelTracksSource = std::move(aSource); }

    // The closest track's closest point; the default point when no track is near.
    static GrindTrackPoint FindClosestPointAlongTrack(engine::Vector3 aToPosition);
    // Of the tracks whose sphere, widened by a margin, holds the position: the one with
    // the nearest point (the first of equally near ones). Null when there is none.
    static const SnowboardGrindTrack* GetClosestTrack(engine::Vector3 aToPosition);

    // Projects onto the segment picked by a search over every second point and the
    // nearer neighbour of the best one; the default point below two points.
    GrindTrackPoint GetClosestPointAlongTrack(engine::Vector3 aToPosition) const;
    // The distance to the nearest of the points themselves; the largest float when empty.
    float ClosestNodeDistanceFromPoint(engine::Vector3 aPoint) const;

    static engine::Vector3 GetClosestPointOnLineSegment(engine::Vector3 aLinePointA, engine::Vector3 aLinePointB,
                                                        engine::Vector3 aPoint);

private:
    void ComputeBoundingSphere();
    int NearestEvenIndex(engine::Vector3 aToPosition) const;
    int NearerNeighbourIndex(int aIndex, engine::Vector3 aToPosition) const;

    std::vector<engine::Vector3> trackPoints;
    float radius = 0.0f;
    engine::Vector3 center;

    static inline std::vector<const SnowboardGrindTrack*> tempTrackList;
    static inline LevelTracksSource levelTracksSource;
};
