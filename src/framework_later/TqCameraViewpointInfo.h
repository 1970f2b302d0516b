#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace TqGameplay
{

// Where a camera should be, how it is turned (both in world space) and its vertical
// field of view in degrees.
struct TqCameraViewpointInfo
{
    TqCameraViewpointInfo() = default;
    TqCameraViewpointInfo(engine::Vector3 aPosition, engine::Quaternion aRotation, float aFieldOfView)
        : Position(aPosition)
        , Rotation(aRotation)
        , FieldOfView(aFieldOfView)
    {
    }
    TqCameraViewpointInfo(float x, float y, float z, float rx, float ry, float rz, float rw, float aFieldOfView)
        : TqCameraViewpointInfo(engine::Vector3(x, y, z), engine::Quaternion(rx, ry, rz, rw), aFieldOfView)
    {
    }

    engine::Vector3 Position;
    engine::Quaternion Rotation;
    float FieldOfView = 60.0f;
};

} // namespace TqGameplay
