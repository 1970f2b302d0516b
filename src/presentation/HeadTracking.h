#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{
class Transform;
}

// Settings of a head-tracked view; nothing in this build reads them.
class HeadTracking : public engine::Component
{
    ENGINE_CLASS(HeadTracking)

public:
    float ScreenDistance = 20.0f;
    float PerspectiveScale = 1.5f;
    float Smoothing = 0.5f;
    engine::Ref<engine::Transform> HeadPosOverride;
    engine::Vector3 TargetHeadPosition;
    engine::Vector3 currentHeadPosition;
    float trackingController = 0.0f;
};
