#pragma once

#include "input/TqControllerPad.h"

namespace Tq_SnowboardGame::LegacyInput
{

// The TV stick's game pad and remote. It reports the type Joystick, so lookups of the
// generic pad find it. Button 7 or the Menu key is start; button 8 is a second confirm.
class TqControllerAmazon final : public TqControllerPad
{
public:
    TqControllerAmazon();

    std::string Name() const override { return "Joystick"; }
    eControllerType Type() const override { return eControllerType::Joystick; }
    void Update() override;

    // Action9 answers the held state of button 8 in all three queries.
    bool GetKey(eKey aKey) const override;
    bool GetKeyUp(eKey aKey) const override;
    bool GetKeyDown(eKey aKey) const override;
    float GetAxis(eAxis aAxis) const override;
    bool HasActivity() const override;
};

} // namespace Tq_SnowboardGame::LegacyInput
