/*
 * Gives three game pads their key tables, axis sums and per-frame menu events. Each Update polls
 * for presence first, returns early if the pad is not available, then raises ok or cancel, then
 * start, and finally navigates. Navigation reads back through the pad's own GetAxis, so a D-pad
 * summed into the stick navigates as the stick does. Key queries share one table lookup that
 * differs only in the table and in whether held, released or pressed is asked. Update is meant to
 * run once a frame, since releases and axis pushes are judged frame by frame.
 */
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

#include "input/TqControllerAmazon.h"
#include "input/TqControllerHIDJoystick.h"
#include "input/TqControllerJoystick.h"

#include <array>

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{

using eKey = TqInput_Old::eKey;
using eAxis = TqInput_Old::eAxis;

using engine::KeyCode;

constexpr float PAD_DEAD_ZONE = 0.5f;
constexpr KeyCode BACK_KEY = KeyCode::Escape;
constexpr KeyCode BUTTON_0 = KeyCode::JoystickButton0;
constexpr KeyCode BUTTON_1 = KeyCode::JoystickButton1;
constexpr KeyCode BUTTON_8 = KeyCode::JoystickButton8;

// Up to two engine keys per mapped action; None where the pad has nothing.
using KeyTable = std::array<std::array<KeyCode, 2>, TqControllerPad::MAPPED_ACTIONS>;

// Rows are indexed by action number, so their order must follow eKey. Action8 has two keys here,
// and either one triggers it.
constexpr KeyTable HID_KEYS = {{{},
                                {},
                                {},
                                {},
                                {KeyCode::JoystickButton0},
                                {KeyCode::JoystickButton2},
                                {KeyCode::JoystickButton3},
                                {KeyCode::JoystickButton1},
                                {KeyCode::Pause, KeyCode::Return},
                                {}}};
// The only table that fills the last row: Action9 is button 8, which GetKeyUp and GetKeyDown of
// this pad treat specially.
constexpr KeyTable TV_KEYS = {{{},
                               {},
                               {},
                               {},
                               {KeyCode::JoystickButton0},
                               {KeyCode::JoystickButton2},
                               {KeyCode::JoystickButton3},
                               {KeyCode::JoystickButton1},
                               {KeyCode::JoystickButton7},
                               {KeyCode::JoystickButton8}}};
constexpr KeyTable PAD_KEYS = {{{},
                                {},
                                {},
                                {},
                                {KeyCode::JoystickButton0},
                                {KeyCode::JoystickButton2},
                                {KeyCode::JoystickButton3},
                                {KeyCode::JoystickButton1},
                                {KeyCode::JoystickButton7},
                                {}}};

enum class Query
{
    Held,
    Up,
    Down,
};

bool Ask(KeyCode aKey, Query aQuery)
{
    switch (aQuery)
    {
        case Query::Held:
            return engine::Input::GetKey(aKey);
        case Query::Up:
            return engine::Input::GetKeyUp(aKey);
        case Query::Down:
            return engine::Input::GetKeyDown(aKey);
    }
    return false;
}

// True if at least one key of the action matches. For HID_KEYS, Action8 and Up, it asks for the
// release of Pause and then of Return; actions from index 10 on are outside the table and read
// false.
bool AskTable(const KeyTable& aTable, eKey aKey, Query aQuery)
{
    const auto index = static_cast<std::size_t>(aKey);
    if (index >= aTable.size())
    {
        return false;
    }
    for (KeyCode key : aTable[index])
    {
        if (key != KeyCode::None && Ask(key, aQuery))
        {
            return true;
        }
    }
    return false;
}

// Relies on Axis2 to Axis5 being consecutive in the enum. The pads handle Axis0 and Axis1 before
// asking, so what fails this test reads 0.
bool IsDeviceAxis(eAxis aAxis)
{
    return aAxis >= eAxis::Axis2 && aAxis <= eAxis::Axis5;
}

} // namespace

// The HID game pad.

TqControllerHIDJoystick::TqControllerHIDJoystick()
    : TqControllerPad({eAxis::Axis0}, {eAxis::Axis1})
{
}

void TqControllerHIDJoystick::Update()
{
    // Checked before the presence poll and the early return, so the device's back key works even
    // with no pad connected.
    if (engine::Input::GetKeyUp(BACK_KEY))
    {
        OnDeviceBack(eControllerType::HID);
    }
    PollPresence();
    if (!m_isConnected)
    {
        return;
    }
    // Ok wins over cancel if both buttons are released in the same frame. Start is tested
    // separately and may follow either one.
    if (engine::Input::GetKeyUp(BUTTON_0))
    {
        OnOk(Type());
    }
    else if (engine::Input::GetKeyUp(BUTTON_1))
    {
        OnCancel(Type());
    }
    if (GetKeyUp(eKey::Action8))
    {
        OnStart(Type());
    }
    Navigate(AxisButtonDeadZone());
}

bool TqControllerHIDJoystick::GetKey(eKey aKey) const
{
    return AskTable(HID_KEYS, aKey, Query::Held);
}

bool TqControllerHIDJoystick::GetKeyUp(eKey aKey) const
{
    return AskTable(HID_KEYS, aKey, Query::Up);
}

bool TqControllerHIDJoystick::GetKeyDown(eKey aKey) const
{
    return AskTable(HID_KEYS, aKey, Query::Down);
}

float TqControllerHIDJoystick::GetAxis(eAxis aAxis) const
{
    switch (aAxis)
    {
        case eAxis::Axis0:
            return SummedAxis(DefaultAxis(eAxis::Axis0), m_dpadX);
        case eAxis::Axis1:
            // The D-pad's vertical axis is positive downwards.
            return SummedAxis(DefaultAxis(eAxis::Axis1), m_dpadY, -1.0f);
        default:
            return IsDeviceAxis(aAxis) ? TqControllerBase::GetAxis(aAxis) : 0.0f;
    }
}

bool TqControllerHIDJoystick::HasActivity() const
{
    // The connection test comes first, so a pad that is not connected reports no activity even if
    // the engine sees keys or axes move.
    return IsAvailable() && TqControllerBase::HasActivity();
}

// The TV stick.

TqControllerAmazon::TqControllerAmazon()
    : TqControllerPad({eAxis::Axis0, eAxis::Axis4}, {eAxis::Axis1, eAxis::Axis5})
{
}

void TqControllerAmazon::Update()
{
    // As on the HID pad, the back key is handled whether or not a pad is connected.
    if (engine::Input::GetKeyUp(BACK_KEY))
    {
        OnDeviceBack(Type());
    }
    PollPresence();
    if (!m_isConnected)
    {
        return;
    }
    // Button 8 confirms on its release, once per press, like button 0.
    if (GetKeyUp(eKey::Action4) || engine::Input::GetKeyUp(BUTTON_8))
    {
        OnOk(Type());
    }
    else if (GetKeyUp(eKey::Action7))
    {
        OnCancel(Type());
    }
    // The Menu key is outside the key table, so it raises start here but GetKey does not report it
    // for Action8.
    if (GetKeyUp(eKey::Action8) || engine::Input::GetKeyUp(engine::KeyCode::Menu))
    {
        OnStart(Type());
    }
    Navigate(AxisButtonDeadZone());
}

bool TqControllerAmazon::GetKey(eKey aKey) const
{
    return AskTable(TV_KEYS, aKey, Query::Held);
}

bool TqControllerAmazon::GetKeyUp(eKey aKey) const
{
    // Action9 is asked as held, so it reads true on each frame button 8 is down and false on the
    // frame of its release. That is why Update asks the engine directly for the release of button
    // 8 instead of using this method.
    return AskTable(TV_KEYS, aKey, aKey == eKey::Action9 ? Query::Held : Query::Up);
}

bool TqControllerAmazon::GetKeyDown(eKey aKey) const
{
    // Action9 also reads as pressed for as long as button 8 is held, so a caller that needs one
    // reaction per press must not rely on it.
    return AskTable(TV_KEYS, aKey, aKey == eKey::Action9 ? Query::Held : Query::Down);
}

float TqControllerAmazon::GetAxis(eAxis aAxis) const
{
    switch (aAxis)
    {
        case eAxis::Axis0:
            // Axis0 and Axis4 are both tracked for navigation, and the sum already contains Axis4:
            // 0.4 on the stick and 0.3 on Axis4 give 0.7, which passes the 0.5 threshold that
            // neither reaches alone.
            return SummedAxis(DefaultAxis(eAxis::Axis0), DefaultAxis(eAxis::Axis4));
        case eAxis::Axis1:
            return SummedAxis(DefaultAxis(eAxis::Axis1), DefaultAxis(eAxis::Axis5));
        default:
            return IsDeviceAxis(aAxis) ? TqControllerBase::GetAxis(aAxis) : 0.0f;
    }
}

bool TqControllerAmazon::HasActivity() const
{
    // Asks the engine for any key instead of scanning the mapped actions, so keys missing from the
    // table, such as Menu, count as activity too.
    return IsAvailable() && (engine::Input::AnyKey() || HasAxisActivity());
}

// The generic pad.

TqControllerJoystick::TqControllerJoystick(bool aAlwaysAvailable)
    : TqControllerPad({eAxis::Axis0, eAxis::Axis2}, {eAxis::Axis1, eAxis::Axis3})
    , m_alwaysAvailable(aAlwaysAvailable)
{
}

void TqControllerJoystick::Update()
{
    PollPresence();
    // Tests IsAvailable rather than the connection flag, so a pad built as always available raises
    // menu events and navigates with no joystick listed. The poll above still runs and keeps the
    // connection state current.
    if (!IsAvailable())
    {
        return;
    }
    if (GetKeyUp(eKey::Action4))
    {
        OnOk(Type());
    }
    else if (engine::Input::GetKeyUp(BUTTON_1))
    {
        OnCancel(Type());
    }
    if (GetKeyUp(eKey::Action8))
    {
        OnStart(Type());
    }
    // Passes this file's constant, unlike the other two pads, which use the dead zone kept in the
    // base class.
    Navigate(PAD_DEAD_ZONE);
}

bool TqControllerJoystick::GetKey(eKey aKey) const
{
    return AskTable(PAD_KEYS, aKey, Query::Held);
}

bool TqControllerJoystick::GetKeyUp(eKey aKey) const
{
    return AskTable(PAD_KEYS, aKey, Query::Up);
}

bool TqControllerJoystick::GetKeyDown(eKey aKey) const
{
    return AskTable(PAD_KEYS, aKey, Query::Down);
}

float TqControllerJoystick::GetAxis(eAxis aAxis) const
{
    switch (aAxis)
    {
        case eAxis::Axis0:
            // The second axis is added with its sign unchanged, so for Axis1 below both inputs
            // must be positive upwards; the HID pad has to flip its D-pad instead.
            return SummedAxis(DefaultAxis(eAxis::Axis0), DefaultAxis(eAxis::Axis2));
        case eAxis::Axis1:
            return SummedAxis(DefaultAxis(eAxis::Axis1), DefaultAxis(eAxis::Axis3));
        default:
            return IsDeviceAxis(aAxis) ? TqControllerBase::GetAxis(aAxis) : 0.0f;
    }
}

bool TqControllerJoystick::HasActivity() const
{
    // An always available pad passes the first test without a joystick, so its activity then
    // depends only on the keys and axes the engine reports.
    return IsAvailable() && TqControllerBase::HasActivity();
}

} // namespace Tq_SnowboardGame::LegacyInput
