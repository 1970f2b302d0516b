#pragma once

#include "engine/reflection/EnumInfo.h"

// Set while something outside the physics moves the rider to a spawn point.
enum class ePawnRespawnState
{
    None = 0,
    Respawning = 1,
};

ENGINE_ENUM(ePawnRespawnState, "Tq_SnowboardGame.ePawnRespawnState", None, Respawning)
