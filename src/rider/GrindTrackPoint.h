#pragma once

#include "engine/math/Vector3.h"

class SnowboardGrindTrack;

// The nearest point on the nearest rail to a position. The default value (not valid, no
// track) means no rail point was found. Track points into the level's rail list and stays
// good while that list is unchanged, which it is for the life of the track scene.
struct GrindTrackPoint
{
    GrindTrackPoint() = default;
    GrindTrackPoint(engine::Vector3 aPosition, engine::Vector3 aDirection, bool aAtEnd,
                    const SnowboardGrindTrack* aTrack)
        : IsValid(true)
        , AtEnd(aAtEnd)
        , Position(aPosition)
        , Direction(aDirection)
        , Track(aTrack)
    {
    }

    bool IsValid = false;
    // The point is the rail's first or last point.
    bool AtEnd = false;
    engine::Vector3 Position;
    // Along the rail, from its later points towards its earlier ones.
    engine::Vector3 Direction;
    const SnowboardGrindTrack* Track = nullptr;
};
