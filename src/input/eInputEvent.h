#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

namespace Tq_SnowboardGame::LegacyInput
{

enum class eInputNavigation : std::int32_t
{
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};
ENGINE_ENUM(eInputNavigation, "Tq_SnowboardGame.LegacyInput.eInputNavigation", Up, Down, Left, Right)

// One menu event as its listeners share it: the first listener that handles it sets
// isDirty, and the later ones see the event as consumed.
struct eInputEvent
{
    int type = 0;
    bool isDirty = false;
};

} // namespace Tq_SnowboardGame::LegacyInput
