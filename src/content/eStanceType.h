#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

// Which foot leads on the board. The saved profile stores the name.
enum class eStanceType : std::int32_t
{
    Regular = 0,
    Goofy = 1,
};

ENGINE_ENUM(eStanceType, "eStanceType", Regular, Goofy)
