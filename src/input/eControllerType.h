#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>

namespace Tq_SnowboardGame::LegacyInput
{

// Device kinds other code may test for; only Joystick, Keyboard, Xperia and HID are
// reported by controller classes.
enum class eControllerType : std::int32_t
{
    Hardware = -1,
    Joystick = 0,
    Keyboard = 1,
    MogaWP8 = 2,
    MogaIOS = 3,
    Xperia = 4,
    HID = 5,
    TVOSRemote = 6,
    qty = 7,
};
ENGINE_ENUM(eControllerType, "Tq_SnowboardGame.LegacyInput.eControllerType", Hardware, Joystick, Keyboard, MogaWP8,
            MogaIOS, Xperia, HID, TVOSRemote, qty)

enum class eTouchType : std::int32_t
{
    None = 0,
    Touch = 1,
    Mouse = 2,
};
ENGINE_ENUM(eTouchType, "Tq_SnowboardGame.LegacyInput.eTouchType", None, Touch, Mouse)

// A menu event as its listeners see it, passed by reference: the first listener that acts
// on it sets isDirty, and the listeners after it leave it alone.
struct eInputEvent
{
    eControllerType controllerType = eControllerType::Joystick;
    bool isDirty = false;
};

} // namespace Tq_SnowboardGame::LegacyInput
