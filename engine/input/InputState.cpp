/*
 * Holds the input that a backend writes through the setters and Input reads. A KeyStatus joins a
 * lasting hold with down and up edges that live for one frame: BeginFrame clears edges, scroll,
 * touches and typed text, while holds, set axis values and joystick names stay. Configured buttons
 * and axes are worked out on reading, from values set by name combined with their bound keys.
 */
#include "engine/input/InputState.h"

#include "engine/input/InputConfig.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine
{

namespace
{

void Merge(KeyStatus& aInto, const KeyStatus& aFrom)
{
    aInto.held = aInto.held || aFrom.held;
    aInto.down = aInto.down || aFrom.down;
    aInto.up = aInto.up || aFrom.up;
}

// A button of any joystick or of one slot.
bool IsJoystickButton(KeyCode aCode)
{
    return aCode >= KeyCode::JoystickButton0 && aCode <= JoystickButtonCode(JOYSTICK_SLOTS, JOYSTICK_BUTTONS - 1);
}

int JoystickButtonOf(KeyCode aCode)
{
    // Relies on each joystick slot taking a block of JOYSTICK_BUTTONS consecutive codes: an offset
    // of two blocks plus 3 gives button 3.
    return (static_cast<int>(aCode) - static_cast<int>(KeyCode::JoystickButton0)) % JOYSTICK_BUTTONS;
}

bool HasEdge(const KeyStatus& aStatus)
{
    return aStatus.down || aStatus.up;
}

void ClearEdges(KeyStatus& aStatus)
{
    aStatus.down = false;
    aStatus.up = false;
}

} // namespace

bool InputState::IsAxisName(std::string_view aName)
{
    return InputConfig::Current().FindAxis(aName) != nullptr;
}

bool InputState::IsButtonName(std::string_view aName)
{
    return InputConfig::Current().FindButton(aName) != nullptr;
}

// Merges the status set by name with that of each bound key, so releasing one key shows as up even
// while another still holds the button.
KeyStatus InputState::Button(std::string_view aName) const
{
    KeyStatus status;
    if (auto found = m_buttons.find(aName); found != m_buttons.end())
    {
        status = found->second;
    }
    if (const InputConfig::Button* button = InputConfig::Current().FindButton(aName))
    {
        for (KeyCode key : button->keys)
        {
            Merge(status, Key(key));
        }
    }
    return status;
}

// One counter serves all InputState objects, so a number handed to one state never turns up in
// another, and values cached by version are not mixed up.
std::uint64_t InputState::NextVersion()
{
    // The engine runs on one thread; a 64-bit count does not wrap.
    static std::uint64_t s_last = 0;
    return ++s_last;
}

float InputState::Axis(std::string_view aName) const
{
    return Axis(aName, InputConfig::Current().FindAxis(aName));
}

float InputState::Axis(std::string_view aName, const InputConfig::Axis* aDefinition) const
{
    // Two positive keys held give +2, which the clamp below cuts to 1; a set value of 0.5 with one
    // negative key held gives -0.5.
    float value = aDefinition ? BoundKeys(*aDefinition) : 0.0f;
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
    Advance();
    // The list holds the indices of keys with an edge, so the whole key table need not be scanned
    // each frame.
    for (std::size_t key : m_keysWithEdges)
    {
        ClearEdges(m_keys[key]);
    }
    m_keysWithEdges.clear();
    for (KeyStatus& status : m_anyJoystickButtons)
    {
        ClearEdges(status);
    }
    for (auto& [name, status] : m_buttons)
    {
        ClearEdges(status);
    }
    m_scroll = Vector2();
    m_touches.clear();
    m_rearTouches.clear();
    m_inputString.clear();
}

void InputState::ResetAxes()
{
    Advance();
    // Wiping the holds makes no up edge, and a key reported as down afterwards counts as a new
    // press.
    m_keys.fill(KeyStatus());
    m_anyJoystickButtons.fill(KeyStatus());
    m_keysWithEdges.clear();
    m_buttons.clear();
    m_axes.clear();
}

void InputState::SetKey(KeyCode aCode, bool aDown)
{
    Advance();
    const auto index = static_cast<std::size_t>(aCode);
    KeyStatus& status = m_keys[index];
    const bool hadEdge = HasEdge(status);
    Apply(status, aDown);
    // Lists a key once per frame: a release after a press finds an edge already there.
    if (!hadEdge && HasEdge(status))
    {
        m_keysWithEdges.push_back(index);
    }
    if (IsJoystickButton(aCode))
    {
        MergeJoystickButton(JoystickButtonOf(aCode));
    }
}

// Rebuilds the status shared by all joysticks from m_keys, so SetKey must call it after Apply.
// Releasing the button on one joystick leaves it held here while another still holds it.
void InputState::MergeJoystickButton(int aButton)
{
    KeyStatus merged;
    for (int joystick = 0; joystick <= JOYSTICK_SLOTS; ++joystick)
    {
        Merge(merged, m_keys[static_cast<std::size_t>(JoystickButtonCode(joystick, aButton))]);
    }
    m_anyJoystickButtons[static_cast<std::size_t>(aButton)] = merged;
}

void InputState::SetButton(const std::string& aName, bool aDown)
{
    Advance();
    Apply(m_buttons[aName], aDown);
}

void InputState::SetAxis(const std::string& aName, float aValue)
{
    Advance();
    m_axes[aName] = aValue;
}

void InputState::ConnectJoystick(const std::string& aName, bool aConnected)
{
    Advance();
    std::vector<std::string> names = JoystickNames();
    if (aConnected)
    {
        names.push_back(aName);
    }
    else if (auto found = std::find(names.rbegin(), names.rend(), aName); found != names.rend())
    {
        // A reverse iterator's base lies one past its element, so next is needed to land on the
        // match. The last match goes: from A, B, A, disconnecting A leaves A, B.
        names.erase(std::next(found).base());
    }
    m_joystickNames = std::move(names);
}

void InputState::AddScroll(Vector2 aDelta)
{
    Advance();
    m_scroll = m_scroll + aDelta;
}

void InputState::SetRearPad(bool aEnabled, Vector2 aSize)
{
    Advance();
    m_rearPadEnabled = aEnabled;
    m_rearPadSize = aSize;
}

// Repeating the current state makes no edge, so reporting a key as down on every frame gives a
// single down.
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

float InputState::BoundKeys(const InputConfig::Axis& aAxis) const
{
    const auto held = [this](KeyCode aKey) { return Key(aKey).held; };
    return static_cast<float>(std::count_if(aAxis.positive.begin(), aAxis.positive.end(), held) -
                              std::count_if(aAxis.negative.begin(), aAxis.negative.end(), held));
}

} // namespace engine
