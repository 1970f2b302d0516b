#pragma once

#include "engine/reflection/EnumInfo.h"

// The kind of a bail: a fall, a slide with the board forward or backward, or an
// extreme fall at high speed.
enum class eBailType
{
    None = 0,
    Fall = 1,
    SlideForward = 2,
    SlideBackward = 3,
    Extreme = 4,
};

ENGINE_ENUM(eBailType, "Tq_SnowboardGame.eBailType", None, Fall, SlideForward, SlideBackward, Extreme)
