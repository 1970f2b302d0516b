/*
 * Answers abstract actions and axes for a generic game pad by turning the enum value into an
 * engine input name and querying the engine with it. Two constant tables indexed by the enum value
 * hold the names, and an empty name means that nothing is mapped. Key and axis reads go through
 * these tables, while availability combines a constructor flag with the engine's joystick list.
 */
#include "input/TqControllerJoystick.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{
using eKey = TqInput_Old::eKey;
using eAxis = TqInput_Old::eAxis;

// Engine key name of each action; empty where the pad has no button for it.
constexpr std::array<std::string_view, static_cast<std::size_t>(eKey::Qty)> BUTTON_NAMES = {"",
                                                                                            "",
                                                                                            "",
                                                                                            "",
                                                                                            "joystick button 0",
                                                                                            "joystick button 2",
                                                                                            "joystick button 3",
                                                                                            "joystick button 1",
                                                                                            "joystick button 7"};

// Engine axis name of each abstract axis beyond the two summed stick axes.
constexpr std::array<std::string_view, static_cast<std::size_t>(eAxis::Qty)> AXIS_NAMES = {
    "Horizontal", "Vertical", "Horizontal2", "Vertical2", "Horizontal3", "Vertical3"};

// The tables rely on the order of the enum: index 4 gives "joystick button 0". A value past the
// end gives an empty name, which the callers treat as unmapped.
std::string_view ButtonName(eKey aKey)
{
    const auto index = static_cast<std::size_t>(aKey);
    return index < BUTTON_NAMES.size() ? BUTTON_NAMES[index] : std::string_view{};
}

float EngineAxis(eAxis aAxis)
{
    const auto index = static_cast<std::size_t>(aAxis);
    const std::string_view name = index < AXIS_NAMES.size() ? AXIS_NAMES[index] : std::string_view{};
    return name.empty() ? 0.0f : engine::Input::GetAxis(name);
}

// Clamping keeps two inputs pushed together within the range of one: 0.8 + 0.6 gives 1.0, not 1.4.
// Opposite pushes cancel, so 1.0 and -1.0 read 0.
float SummedAxis(eAxis aFirst, eAxis aSecond)
{
    return engine::Mathf::Clamp(EngineAxis(aFirst) + EngineAxis(aSecond), -1.0f, 1.0f);
}
} // namespace

TqControllerJoystick::TqControllerJoystick(bool aAlwaysAvailable)
    : m_alwaysAvailable(aAlwaysAvailable)
{
}

std::string TqControllerJoystick::Name() const
{
    return engine::EnumName(Type());
}

bool TqControllerJoystick::IsAvailable() const
{
    return m_alwaysAvailable || IsJoystickConnected();
}

bool TqControllerJoystick::GetKey(TqInput_Old::eKey aKey) const
{
    const std::string_view name = ButtonName(aKey);
    // The empty check comes first so that an unmapped action reads as not pressed without the
    // engine being asked for a key with no name.
    return !name.empty() && engine::Input::GetKey(name);
}

bool TqControllerJoystick::GetKeyUp(TqInput_Old::eKey aKey) const
{
    const std::string_view name = ButtonName(aKey);
    return !name.empty() && engine::Input::GetKeyUp(name);
}

float TqControllerJoystick::GetAxis(TqInput_Old::eAxis aAxis) const
{
    // Only the first two axes are sums. Axis2 and Axis3 can still be read alone, although their
    // values also count towards Axis0 and Axis1.
    switch (aAxis)
    {
        case eAxis::Axis0:
            return SummedAxis(eAxis::Axis0, eAxis::Axis2);
        case eAxis::Axis1:
            return SummedAxis(eAxis::Axis1, eAxis::Axis3);
        default:
            return EngineAxis(aAxis);
    }
}

bool TqControllerJoystick::IsJoystickConnected()
{
    return !engine::Input::GetJoystickNames().empty();
}

} // namespace Tq_SnowboardGame::LegacyInput
