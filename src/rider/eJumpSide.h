#pragma once

#include "engine/reflection/EnumInfo.h"

// Which way the rider spins on a jump, relative to its stance.
enum class eJumpSide
{
    None = 0,
    Frontside = 1,
    Backside = 2,
};

ENGINE_ENUM(eJumpSide, "Tq_SnowboardGame.eJumpSide", None, Frontside, Backside)
