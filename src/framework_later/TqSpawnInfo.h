#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace TqGameplay
{

// Where a pawn enters the run and how fast it starts.
struct TqSpawnInfo
{
    TqSpawnInfo() = default;
    TqSpawnInfo(const engine::Vector3& aPosition, const engine::Quaternion& aRotation, const engine::Vector3& aVelocity)
        : Position(aPosition)
        , Rotation(aRotation)
        , Velocity(aVelocity)
    {
    }

    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Vector3 Velocity;
};

} // namespace TqGameplay
