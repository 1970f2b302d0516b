#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

#include "input/TqControllerAmazon.h"
#include "input/TqControllerHIDJoystick.h"
#include "input/TqControllerJoystick.h"

#include <array>
#include <optional>
#include <string_view>

namespace Tq_SnowboardGame::LegacyInput
{

namespace
{

using eKey = TqInput_Old::eKey;
using eAxis = TqInput_Old::eAxis;

constexpr float PAD_DEAD_ZONE = 0.5f;
constexpr std::string_view BACK_KEY = "escape";
constexpr std::string_view BUTTON_0 = "joystick button 0";
constexpr std::string_view BUTTON_1 = "joystick button 1";
constexpr std::string_view BUTTON_8 = "joystick button 8";

// Up to two engine key names per action; empty where the pad has nothing.
using KeyTable = std::array<std::array<std::string_view, 2>, 10>;

constexpr KeyTable HID_KEYS = {{{},
                                {},
                                {},
                                {},
                                {"joystick button 0"},
                                {"joystick button 2"},
                                {"joystick button 3"},
                                {"joystick button 1"},
                                {"pause", "return"},
                                {}}};
constexpr KeyTable TV_KEYS = {{{},
                               {},
                               {},
                               {},
                               {"joystick button 0"},
                               {"joystick button 2"},
                               {"joystick button 3"},
                               {"joystick button 1"},
                               {"joystick button 7"},
                               {"joystick button 8"}}};
constexpr KeyTable PAD_KEYS = {{{},
                                {},
                                {},
                                {},
                                {"joystick button 0"},
                                {"joystick button 2"},
                                {"joystick button 3"},
                                {"joystick button 1"},
                                {"joystick button 7"},
                                {}}};

enum class Query
{
    Held,
    Up,
    Down,
};

// An engine key name parsed once; a name the engine does not know is asked by name, so
// the read still reports it.
struct TableKey
{
    std::string_view name;
    std::optional<engine::KeyCode> code;
};
using ResolvedTable = std::array<std::array<TableKey, 2>, 10>;

ResolvedTable Resolve(const KeyTable& aTable)
{
    ResolvedTable resolved{};
    for (std::size_t action = 0; action < aTable.size(); ++action)
    {
        for (std::size_t slot = 0; slot < aTable[action].size(); ++slot)
        {
            const std::string_view name = aTable[action][slot];
            resolved[action][slot] = {name, name.empty() ? std::nullopt : engine::ParseKeyCode(name)};
        }
    }
    return resolved;
}

bool Ask(const TableKey& aKey, Query aQuery)
{
    if (aKey.code)
    {
        switch (aQuery)
        {
            case Query::Held:
                return engine::Input::GetKey(*aKey.code);
            case Query::Up:
                return engine::Input::GetKeyUp(*aKey.code);
            case Query::Down:
                return engine::Input::GetKeyDown(*aKey.code);
        }
        return false;
    }
    switch (aQuery)
    {
        case Query::Held:
            return engine::Input::GetKey(aKey.name);
        case Query::Up:
            return engine::Input::GetKeyUp(aKey.name);
        case Query::Down:
            return engine::Input::GetKeyDown(aKey.name);
    }
    return false;
}

bool AskTable(const ResolvedTable& aTable, eKey aKey, Query aQuery)
{
    const auto index = static_cast<std::size_t>(aKey);
    if (index >= aTable.size())
    {
        return false;
    }
    for (const TableKey& key : aTable[index])
    {
        if (!key.name.empty() && Ask(key, aQuery))
        {
            return true;
        }
    }
    return false;
}

const ResolvedTable& HidKeys()
{
    static const ResolvedTable table = Resolve(HID_KEYS);
    return table;
}

const ResolvedTable& TvKeys()
{
    static const ResolvedTable table = Resolve(TV_KEYS);
    return table;
}

const ResolvedTable& PadKeys()
{
    static const ResolvedTable table = Resolve(PAD_KEYS);
    return table;
}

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
    if (EngineKeyUp(BACK_KEY))
    {
        OnDeviceBack(eControllerType::HID);
    }
    PollPresence();
    if (!m_isConnected)
    {
        return;
    }
    if (EngineKeyUp(BUTTON_0))
    {
        OnOk(Type());
    }
    else if (EngineKeyUp(BUTTON_1))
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
    return AskTable(HidKeys(), aKey, Query::Held);
}

bool TqControllerHIDJoystick::GetKeyUp(eKey aKey) const
{
    return AskTable(HidKeys(), aKey, Query::Up);
}

bool TqControllerHIDJoystick::GetKeyDown(eKey aKey) const
{
    return AskTable(HidKeys(), aKey, Query::Down);
}

float TqControllerHIDJoystick::GetAxis(eAxis aAxis) const
{
    switch (aAxis)
    {
        case eAxis::Axis0:
            return SummedAxis("Horizontal", "5th_Axis");
        case eAxis::Axis1:
            // The D-pad's vertical axis is positive downwards.
            return SummedAxis("Vertical", "6th_Axis", -1.0f);
        default:
            return IsDeviceAxis(aAxis) ? TqControllerBase::GetAxis(aAxis) : 0.0f;
    }
}

bool TqControllerHIDJoystick::HasActivity() const
{
    return IsAvailable() && TqControllerBase::HasActivity();
}

// The TV stick.

TqControllerAmazon::TqControllerAmazon()
    : TqControllerPad({eAxis::Axis0, eAxis::Axis4}, {eAxis::Axis1, eAxis::Axis5})
{
}

void TqControllerAmazon::Update()
{
    if (EngineKeyUp(BACK_KEY))
    {
        OnDeviceBack(Type());
    }
    PollPresence();
    if (!m_isConnected)
    {
        return;
    }
    // Button 8 confirms on its release, once per press, like button 0.
    if (GetKeyUp(eKey::Action4) || EngineKeyUp(BUTTON_8))
    {
        OnOk(Type());
    }
    else if (GetKeyUp(eKey::Action7))
    {
        OnCancel(Type());
    }
    if (GetKeyUp(eKey::Action8) || engine::Input::GetKeyUp(engine::KeyCode::Menu))
    {
        OnStart(Type());
    }
    Navigate(AxisButtonDeadZone());
}

bool TqControllerAmazon::GetKey(eKey aKey) const
{
    return AskTable(TvKeys(), aKey, Query::Held);
}

bool TqControllerAmazon::GetKeyUp(eKey aKey) const
{
    return AskTable(TvKeys(), aKey, aKey == eKey::Action9 ? Query::Held : Query::Up);
}

bool TqControllerAmazon::GetKeyDown(eKey aKey) const
{
    return AskTable(TvKeys(), aKey, aKey == eKey::Action9 ? Query::Held : Query::Down);
}

float TqControllerAmazon::GetAxis(eAxis aAxis) const
{
    switch (aAxis)
    {
        case eAxis::Axis0:
            return SummedAxis("Horizontal", "Horizontal3");
        case eAxis::Axis1:
            return SummedAxis("Vertical", "Vertical3");
        default:
            return IsDeviceAxis(aAxis) ? TqControllerBase::GetAxis(aAxis) : 0.0f;
    }
}

bool TqControllerAmazon::HasActivity() const
{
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
    if (!IsAvailable())
    {
        return;
    }
    if (GetKeyUp(eKey::Action4))
    {
        OnOk(Type());
    }
    else if (EngineKeyUp(BUTTON_1))
    {
        OnCancel(Type());
    }
    if (GetKeyUp(eKey::Action8))
    {
        OnStart(Type());
    }
    Navigate(PAD_DEAD_ZONE);
}

bool TqControllerJoystick::GetKey(eKey aKey) const
{
    return AskTable(PadKeys(), aKey, Query::Held);
}

bool TqControllerJoystick::GetKeyUp(eKey aKey) const
{
    return AskTable(PadKeys(), aKey, Query::Up);
}

bool TqControllerJoystick::GetKeyDown(eKey aKey) const
{
    return AskTable(PadKeys(), aKey, Query::Down);
}

float TqControllerJoystick::GetAxis(eAxis aAxis) const
{
    switch (aAxis)
    {
        case eAxis::Axis0:
            return SummedAxis("Horizontal", "Horizontal2");
        case eAxis::Axis1:
            return SummedAxis("Vertical", "Vertical2");
        default:
            return IsDeviceAxis(aAxis) ? TqControllerBase::GetAxis(aAxis) : 0.0f;
    }
}

bool TqControllerJoystick::HasActivity() const
{
    return IsAvailable() && TqControllerBase::HasActivity();
}

} // namespace Tq_SnowboardGame::LegacyInput
