#include "engine/input/InputState.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine
{

namespace
{

constexpr int JOYSTICK_AXES = 2;

constexpr std::array<std::string_view, 8> NAMED_AXES = {
    "Horizontal", "Vertical", "Horizontal2", "Vertical2", "Horizontal3", "Vertical3", "5th_Axis", "6th_Axis",
};

struct AxisKey
{
    std::string_view axis;
    KeyCode key;
    float sign;
};

// The keyboard drives the two main axes, so a keyboard script steers like a stick.
constexpr std::array<AxisKey, 8> AXIS_KEYS = {
    AxisKey{"Horizontal", KeyCode::RightArrow, 1.0f}, AxisKey{"Horizontal", KeyCode::D, 1.0f},
    AxisKey{"Horizontal", KeyCode::LeftArrow, -1.0f}, AxisKey{"Horizontal", KeyCode::A, -1.0f},
    AxisKey{"Vertical", KeyCode::UpArrow, 1.0f},      AxisKey{"Vertical", KeyCode::W, 1.0f},
    AxisKey{"Vertical", KeyCode::DownArrow, -1.0f},   AxisKey{"Vertical", KeyCode::S, -1.0f},
};

struct ButtonKeys
{
    std::string_view name;
    std::array<KeyCode, 3> keys;
};

constexpr std::array<ButtonKeys, 6> BUTTON_KEYS = {
    ButtonKeys{"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0, KeyCode::JoystickButton0}},
    ButtonKeys{"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1, KeyCode::JoystickButton1}},
    ButtonKeys{"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2, KeyCode::JoystickButton2}},
    ButtonKeys{"Jump", {KeyCode::Space, KeyCode::JoystickButton3, KeyCode::None}},
    ButtonKeys{"Submit", {KeyCode::Return, KeyCode::JoystickButton0, KeyCode::None}},
    ButtonKeys{"Cancel", {KeyCode::Escape, KeyCode::JoystickButton1, KeyCode::None}},
};

bool IsJoystickAxisName(std::string_view aName)
{
    for (int joystick = 1; joystick <= JOYSTICK_SLOTS; ++joystick)
    {
        for (int axis = 0; axis < JOYSTICK_AXES; ++axis)
        {
            if (aName == "joystick " + std::to_string(joystick) + " axis " + std::to_string(axis))
            {
                return true;
            }
        }
    }
    return false;
}

void Merge(KeyStatus& aInto, const KeyStatus& aFrom)
{
    aInto.held = aInto.held || aFrom.held;
    aInto.down = aInto.down || aFrom.down;
    aInto.up = aInto.up || aFrom.up;
}

bool IsAnyJoystickButton(KeyCode aCode)
{
    return aCode >= KeyCode::JoystickButton0 && aCode < JoystickButtonCode(1, 0);
}

} // namespace

bool InputState::IsAxisName(std::string_view aName)
{
    return std::find(NAMED_AXES.begin(), NAMED_AXES.end(), aName) != NAMED_AXES.end() || IsJoystickAxisName(aName);
}

bool InputState::IsButtonName(std::string_view aName)
{
    return std::any_of(BUTTON_KEYS.begin(), BUTTON_KEYS.end(),
                       [aName](const ButtonKeys& aButton) { return aButton.name == aName; });
}

KeyStatus InputState::Key(KeyCode aCode) const
{
    KeyStatus status = m_keys[static_cast<std::size_t>(aCode)];
    if (IsAnyJoystickButton(aCode))
    {
        const int button = static_cast<int>(aCode) - static_cast<int>(KeyCode::JoystickButton0);
        for (int joystick = 1; joystick <= JOYSTICK_SLOTS; ++joystick)
        {
            Merge(status, m_keys[static_cast<std::size_t>(JoystickButtonCode(joystick, button))]);
        }
    }
    return status;
}

KeyStatus InputState::Button(std::string_view aName) const
{
    KeyStatus status;
    if (auto found = m_buttons.find(aName); found != m_buttons.end())
    {
        status = found->second;
    }
    for (const ButtonKeys& button : BUTTON_KEYS)
    {
        if (button.name != aName)
        {
            continue;
        }
        for (KeyCode key : button.keys)
        {
            if (key != KeyCode::None)
            {
                Merge(status, Key(key));
            }
        }
    }
    return status;
}

float InputState::Axis(std::string_view aName) const
{
    float value = BoundKeys(aName);
    if (auto found = m_axes.find(aName); found != m_axes.end())
    {
        value += found->second;
    }
    return Mathf::Clamp(value, -1.0f, 1.0f);
}

bool InputState::AnyKey() const
{
    const auto held = [](const KeyStatus& aStatus) { return aStatus.held; };
    return std::any_of(m_keys.begin(), m_keys.end(), held) ||
           std::any_of(m_buttons.begin(), m_buttons.end(), [](const auto& aEntry) { return aEntry.second.held; });
}

bool InputState::AnyKeyDown() const
{
    const auto down = [](const KeyStatus& aStatus) { return aStatus.down; };
    return std::any_of(m_keys.begin(), m_keys.end(), down) ||
           std::any_of(m_buttons.begin(), m_buttons.end(), [](const auto& aEntry) { return aEntry.second.down; });
}

void InputState::BeginFrame()
{
    for (KeyStatus& status : m_keys)
    {
        status.down = false;
        status.up = false;
    }
    for (auto& [name, status] : m_buttons)
    {
        status.down = false;
        status.up = false;
    }
    m_scroll = Vector2();
    m_touches.clear();
    m_rearTouches.clear();
    m_inputString.clear();
}

void InputState::ResetAxes()
{
    m_keys.fill(KeyStatus());
    m_buttons.clear();
    m_axes.clear();
}

void InputState::SetKey(KeyCode aCode, bool aDown)
{
    Apply(m_keys[static_cast<std::size_t>(aCode)], aDown);
}

void InputState::SetButton(const std::string& aName, bool aDown)
{
    Apply(m_buttons[aName], aDown);
}

void InputState::SetAxis(const std::string& aName, float aValue)
{
    m_axes[aName] = aValue;
}

void InputState::ConnectJoystick(const std::string& aName, bool aConnected)
{
    std::vector<std::string> names = JoystickNames();
    if (aConnected)
    {
        names.push_back(aName);
    }
    else if (auto found = std::find(names.rbegin(), names.rend(), aName); found != names.rend())
    {
        names.erase(std::next(found).base());
    }
    m_joystickNames = std::move(names);
}

void InputState::AddScroll(Vector2 aDelta)
{
    m_scroll = m_scroll + aDelta;
}

void InputState::SetRearPad(bool aEnabled, Vector2 aSize)
{
    m_rearPadEnabled = aEnabled;
    m_rearPadSize = aSize;
}

void InputState::Apply(KeyStatus& aStatus, bool aDown)
{
    // A press and a release in one frame both show as edges; the last one sets the hold.
    if (aDown && !aStatus.held)
    {
        aStatus.down = true;
    }
    if (!aDown && aStatus.held)
    {
        aStatus.up = true;
    }
    aStatus.held = aDown;
}

float InputState::BoundKeys(std::string_view aAxis) const
{
    float value = 0.0f;
    for (const AxisKey& binding : AXIS_KEYS)
    {
        if (binding.axis == aAxis && Key(binding.key).held)
        {
            value += binding.sign;
        }
    }
    return value;
}

} // namespace engine
