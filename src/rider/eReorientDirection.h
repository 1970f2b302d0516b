#pragma once

#include "engine/reflection/EnumInfo.h"

// The way the rider turns when switching stance.
enum class eReorientDirection
{
    Left = 0,
    Right = 1,
};

ENGINE_ENUM(eReorientDirection, "Tq_SnowboardGame.eReorientDirection", Left, Right)
