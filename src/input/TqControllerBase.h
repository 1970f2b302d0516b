#pragma once

#include "engine/reflection/EnumInfo.h"

#include "input/TqInput_Old.h"

#include <cstdint>
#include <string>

namespace Tq_SnowboardGame::LegacyInput
{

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

// Base of an input device controller, owned by the input singleton. A device answers
// abstract actions and axes; the base answers none, as a device without engine input.
class TqControllerBase
{
public:
    virtual ~TqControllerBase() = default;

    virtual std::string Name() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual eControllerType Type() const = 0;
    // Whether the device steers by tilting, delivering its tilt as the stick axes.
    virtual bool UsesTiltControls() const { return false; }

    virtual bool GetKey(TqInput_Old::eKey /*aKey*/) const { return false; }
    virtual bool GetKeyUp(TqInput_Old::eKey /*aKey*/) const { return false; }
    virtual float GetAxis(TqInput_Old::eAxis /*aAxis*/) const { return 0.0f; }

    // Used since the screen was last touched.
    bool HadActivity() const { return m_hadActivity; }
    void SetActivityState(bool aHadActivity) { m_hadActivity = aHadActivity; }
    // 0 reads every joystick.
    int JoystickSlot() const { return m_joystickSlot; }
    void SetJoystickSlot(int aSlot) { m_joystickSlot = aSlot; }

private:
    bool m_hadActivity = false;
    int m_joystickSlot = 0;
};

} // namespace Tq_SnowboardGame::LegacyInput
