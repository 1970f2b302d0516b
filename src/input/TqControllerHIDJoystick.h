#pragma once

#include "input/TqControllerPad.h"

namespace Tq_SnowboardGame::LegacyInput
{

// Any game pad on a phone or tablet, the default device: face buttons 0-3, start on
// Pause or Return, the left stick plus the D-pad ("5th_Axis", "6th_Axis", the latter
// positive downwards) as the stick.
class TqControllerHIDJoystick final : public TqControllerPad
{
public:
    TqControllerHIDJoystick();

    std::string Name() const override { return "HID"; }
    eControllerType Type() const override { return eControllerType::HID; }
    void Update() override;

    bool GetKey(eKey aKey) const override;
    bool GetKeyUp(eKey aKey) const override;
    bool GetKeyDown(eKey aKey) const override;
    float GetAxis(eAxis aAxis) const override;
    bool HasActivity() const override;

private:
    engine::InputAxisId m_dpadX{"5th_Axis"};
    engine::InputAxisId m_dpadY{"6th_Axis"};
};

} // namespace Tq_SnowboardGame::LegacyInput
