/*
 * Builds the engine's joystick button and axis names as string tables during static
 * initialization, so later uses index an array instead of formatting text. Static initializers in
 * other source files must not read these tables, because the order between source files is not
 * fixed.
 */
#include "input/TqControllerConst.h"

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{

template <std::size_t N>
std::array<std::string, N> Numbered(const std::string& aPrefix)
{
    std::array<std::string, N> names;
    for (std::size_t i = 0; i < N; ++i)
    {
        names[i] = aPrefix + std::to_string(i);
    }
    return names;
}

template <std::size_t N>
std::array<std::array<std::string, N>, TqControllerConst::MAX_JOYSTICK> PerJoystick(const std::string& aKind)
{
    std::array<std::array<std::string, N>, TqControllerConst::MAX_JOYSTICK> names;
    for (std::size_t j = 0; j < names.size(); ++j)
    {
        // The engine's joystick numbers start at 1 and the array at 0, so for kind "axis" names[0]
        // holds "joystick 1 axis 0" and "joystick 1 axis 1".
        names[j] = Numbered<N>("joystick " + std::to_string(j + 1) + " " + aKind + " ");
    }
    return names;
}

} // namespace

const std::array<std::string, TqControllerConst::MAX_BUTTON> TqControllerConst::FormattedAnyJoystickAllButtonNames =
    Numbered<MAX_BUTTON>("joystick button ");
const std::array<std::array<std::string, TqControllerConst::MAX_AXIS>, TqControllerConst::MAX_JOYSTICK>
    TqControllerConst::FormattedJoystickAllAxisNames = PerJoystick<MAX_AXIS>("axis");
const std::array<std::array<std::string, TqControllerConst::MAX_BUTTON>, TqControllerConst::MAX_JOYSTICK>
    TqControllerConst::FormattedJoystickAllButtonNames = PerJoystick<MAX_BUTTON>("button");

} // namespace Tq_SnowboardGame::LegacyInput
