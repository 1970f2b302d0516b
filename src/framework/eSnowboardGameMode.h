#pragma once

#include "engine/reflection/EnumInfo.h"

// The game's modes. Stored formats use the names, never the numbers.
enum class eSnowboardGameMode
{
    Freestyle = 0,
    BigAir = 1,
    Halfpipe = 2,
    Boardercross = 3,
    Any = 4,
    Tutorial = 5,
    None = 6,
};

ENGINE_ENUM(eSnowboardGameMode, "eSnowboardGameMode", Freestyle, BigAir, Halfpipe, Boardercross, Any, Tutorial, None)

enum class eGameType
{
    Singleplayer = 0,
    Multiplayer = 1,
};

ENGINE_ENUM(eGameType, "eGameType", Singleplayer, Multiplayer)
