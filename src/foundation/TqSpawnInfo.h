#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace TqShared
{

// Where and how a pawn enters the world. The defaults are all zero; note that the
// all-zero rotation is not the identity (the scene treats it as one when placing).
struct TqSpawnInfo
{
    TqSpawnInfo() = default;
    explicit TqSpawnInfo(const engine::Vector3& aPosition, const engine::Quaternion& aRotation = engine::Quaternion(),
                         const engine::Vector3& aVelocity = engine::Vector3())
        : Position(aPosition)
        , Rotation(aRotation)
        , Velocity(aVelocity)
    {
    }

    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Vector3 Velocity;
};

} // namespace TqShared
