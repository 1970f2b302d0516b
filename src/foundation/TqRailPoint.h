#pragma once

#include "engine/math/Vector3.h"

namespace TqPattern
{

// An answer of a rail search: the nearest point on the nearest rail to a position, the
// rail's direction there (from its later points towards its earlier ones) and whether the
// point is one of the rail's ends. The default value (not valid, no track) means no rail
// point was found. Track points into the searched rail list and stays good while that
// list is unchanged. The rider's rails and the later framework's grind track share it.
template <class Rail>
struct TqRailPoint
{
    TqRailPoint() = default;
    TqRailPoint(const engine::Vector3& aPosition, const engine::Vector3& aDirection, bool aAtEnd, const Rail* aTrack)
        : IsValid(true)
        , AtEnd(aAtEnd)
        , Position(aPosition)
        , Direction(aDirection)
        , Track(aTrack)
    {
    }

    bool IsValid = false;
    bool AtEnd = false;
    engine::Vector3 Position;
    engine::Vector3 Direction;
    const Rail* Track = nullptr;
};

} // namespace TqPattern
