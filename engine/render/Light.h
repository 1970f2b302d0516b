#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

namespace engine
{

enum class LightType
{
    Spot = 0,
    Directional = 1,
    Point = 2,
    Area = 3,
};
ENGINE_ENUM(LightType, "Engine.LightType", Spot, Directional, Point, Area)

enum class LightShadows
{
    None = 0,
    Hard = 1,
    Soft = 2,
};
ENGINE_ENUM(LightShadows, "Engine.LightShadows", None, Hard, Soft)

// A light: state only. It shines along its transform's forward axis.
class Light : public Component
{
    ENGINE_CLASS(Light)

public:
    // The transform's rotation applied to +z.
    Vector3 Forward() const;

    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    // Full cone angle in degrees, for spot lights.
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;
};

} // namespace engine
