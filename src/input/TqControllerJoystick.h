#pragma once

#include "input/TqControllerPad.h"

namespace Tq_SnowboardGame::LegacyInput
{

// A generic game pad: face buttons 0-3, start on button 7, the left stick plus the
// D-pad ("Horizontal2", "Vertical2") as the stick. The device choice never makes one;
// tools that feed the engine's input without a device make it always available.
class TqControllerJoystick final : public TqControllerPad
{
public:
    explicit TqControllerJoystick(bool aAlwaysAvailable = false);

    std::string Name() const override { return "Joystick"; }
    eControllerType Type() const override { return eControllerType::Joystick; }
    bool IsAvailable() const override { return m_alwaysAvailable || m_isConnected; }
    void Update() override;

    bool GetKey(eKey aKey) const override;
    bool GetKeyUp(eKey aKey) const override;
    bool GetKeyDown(eKey aKey) const override;
    // Axis0 and Axis1 sum both sticks, clamped to [-1, 1].
    float GetAxis(eAxis aAxis) const override;
    bool HasActivity() const override;

private:
    bool m_alwaysAvailable = false;
};

} // namespace Tq_SnowboardGame::LegacyInput
