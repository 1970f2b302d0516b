#pragma once

#include "engine/reflection/EnumInfo.h"

namespace engine
{

enum class EaseType
{
    Linear = 0,
    EaseInSine = 1,
    EaseOutSine = 2,
    EaseInOutSine = 3,
    EaseInQuad = 4,
    EaseOutQuad = 5,
    EaseInOutQuad = 6,
    EaseOutBack = 7,
    // Overshoots, swings back and settles: a damped oscillation that ends exactly at 1.
    Spring = 8,
};
ENGINE_ENUM(EaseType, "Engine.EaseType", Linear, EaseInSine, EaseOutSine, EaseInOutSine, EaseInQuad, EaseOutQuad,
            EaseInOutQuad, EaseOutBack, Spring)

// Progress t in [0, 1] (clamped) shaped by the curve; 0 maps to 0 and 1 to 1.
float Ease(EaseType aType, float aT);

} // namespace engine
