#pragma once

#include "engine/math/Vector3.h"

#include <utility>
#include <vector>

// One grind rail of a track: its points in world space, in order along the rail. Track
// scenes make one per rail or box; the level's rail list holds them for the rider.
class SnowboardGrindTrack
{
public:
    explicit SnowboardGrindTrack(std::vector<engine::Vector3> aPoints)
        : trackPoints(std::move(aPoints))
    {
    }

    const std::vector<engine::Vector3>& TrackPoints() const { return trackPoints; }

private:
    std::vector<engine::Vector3> trackPoints;
};
