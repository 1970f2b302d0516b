#pragma once

#include "engine/reflection/EnumInfo.h"

// The way the rider is pushed off a rail.
enum class eGrindEjectDirection
{
    Up = 0,
    Left = 1,
    Right = 2,
};

ENGINE_ENUM(eGrindEjectDirection, "Tq_SnowboardGame.eGrindEjectDirection", Up, Left, Right)
