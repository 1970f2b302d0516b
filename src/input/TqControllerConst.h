#pragma once

#include <array>
#include <string>

namespace Tq_SnowboardGame::LegacyInput
{

// The engine's joystick key and axis names, built once from their formats.
class TqControllerConst
{
public:
    static constexpr int MAX_BUTTON = 17;
    static constexpr int MAX_AXIS = 2;
    static constexpr int MAX_JOYSTICK = 5;

    // "joystick button b": that button on any joystick.
    static const std::array<std::string, MAX_BUTTON> FormattedAnyJoystickAllButtonNames;
    // [j][a] = "joystick (j+1) axis a".
    static const std::array<std::array<std::string, MAX_AXIS>, MAX_JOYSTICK> FormattedJoystickAllAxisNames;
    // [j][b] = "joystick (j+1) button b".
    static const std::array<std::array<std::string, MAX_BUTTON>, MAX_JOYSTICK> FormattedJoystickAllButtonNames;
};

} // namespace Tq_SnowboardGame::LegacyInput
