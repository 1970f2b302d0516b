#pragma once

#include "foundation/TqRailPoint.h"

class SnowboardGrindTrack;

// The nearest point on the nearest rail of the level's rail list to a position; the list
// is unchanged for the life of the track scene.
using GrindTrackPoint = TqPattern::TqRailPoint<SnowboardGrindTrack>;
