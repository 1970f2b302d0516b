#pragma once

#include "engine/reflection/EnumInfo.h"

// The rider's mode; None until the first queued change is applied.
enum class eSnowboardPawnMode
{
    None = 0,
    InAir = 1,
    OnGround = 2,
    Idle = 3,
    Grinding = 4,
    Bailed = 5,
    Noclip = 6,
};

ENGINE_ENUM(eSnowboardPawnMode, "Tq_SnowboardGame.eSnowboardPawnMode", None, InAir, OnGround, Idle, Grinding, Bailed,
            Noclip)
