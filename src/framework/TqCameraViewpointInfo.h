#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tq_GameplayFramework
{

// What a viewpoint computes each frame: where the camera is (world), which way it looks
// and how wide it sees (degrees). All zero until a viewpoint first computes it.
struct TqCameraViewpointInfo
{
    TqCameraViewpointInfo() = default;
    TqCameraViewpointInfo(const engine::Vector3& aPosition, const engine::Quaternion& aRotation, float aFOV)
        : Position(aPosition)
        , Rotation(aRotation)
        , FieldOfView(aFOV)
    {
    }

    engine::Vector3 Position;
    engine::Quaternion Rotation;
    float FieldOfView = 0.0f;
};

} // namespace Tq_GameplayFramework
