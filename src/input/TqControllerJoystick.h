#pragma once

#include "input/TqControllerBase.h"

#include <string>

namespace Tq_SnowboardGame::LegacyInput
{

// A generic game pad read through the engine's joystick names: the four face buttons
// and start as actions, the left stick plus the second stick as the stick axes. It
// answers while the engine lists a joystick, or always when made for a run that feeds
// the engine's input without a device (scripted and headless rides).
class TqControllerJoystick final : public TqControllerBase
{
public:
    explicit TqControllerJoystick(bool aAlwaysAvailable = false);

    std::string Name() const override;
    bool IsAvailable() const override;
    eControllerType Type() const override { return eControllerType::Joystick; }

    bool GetKey(TqInput_Old::eKey aKey) const override;
    bool GetKeyUp(TqInput_Old::eKey aKey) const override;
    // Axis0 and Axis1 sum both sticks, clamped to [-1, 1].
    float GetAxis(TqInput_Old::eAxis aAxis) const override;

    // The engine lists at least one joystick.
    static bool IsJoystickConnected();

private:
    bool m_alwaysAvailable = false;
};

} // namespace Tq_SnowboardGame::LegacyInput
