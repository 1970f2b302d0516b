#pragma once

#include "engine/input/InputConfig.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

// Held state and this frame's edges of one key or button.
struct KeyStatus
{
    bool held = false;
    bool down = false;
    bool up = false;
};

// Everything the input devices report for the current frame. A backend writes it once
// per frame after BeginFrame; the Input facade reads it. Held keys, axis values, the
// accelerometer and the mouse position persist until changed; edges, touches, scroll and
// typed text last one frame.
class InputState
{
public:
    // Every virtual axis and button the game reads by name.
    static bool IsAxisName(std::string_view aName);
    static bool IsButtonName(std::string_view aName);

    // "joystick button N" merges that button on every joystick. Inline: every key read
    // of the game comes here.
    KeyStatus Key(KeyCode aCode) const
    {
        const std::size_t button = static_cast<std::size_t>(aCode) - static_cast<std::size_t>(KeyCode::JoystickButton0);
        return button < m_anyJoystickButtons.size() ? m_anyJoystickButtons[button]
                                                    : m_keys[static_cast<std::size_t>(aCode)];
    }
    KeyStatus Button(std::string_view aName) const;
    // The set value plus the keys bound to the axis, clamped to [-1, 1].
    float Axis(std::string_view aName) const;
    // The same with the axis's definition already found (null when it has none).
    float Axis(std::string_view aName, const InputConfig::Axis* aDefinition) const;
    bool AnyKey() const;
    bool AnyKeyDown() const;
    // Moves on every write, and no two states ever share a value, so a reading remembered
    // with it is current exactly while the version is the same.
    std::uint64_t Version() const { return m_version; }

    Vector3 MousePosition() const { return m_mousePosition; }
    Vector2 MouseScrollDelta() const { return m_scroll; }
    const std::vector<Touch>& Touches() const { return m_touches; }
    Vector3 Acceleration() const { return m_acceleration; }
    // Empty when the list is missing.
    std::vector<std::string> JoystickNames() const { return m_joystickNames.value_or(std::vector<std::string>()); }
    // Missing when the platform gives no list at all.
    const std::optional<std::vector<std::string>>& JoystickNameList() const { return m_joystickNames; }
    const std::string& InputString() const { return m_inputString; }
    bool IsRearPadEnabled() const { return m_rearPadEnabled; }
    Vector2 RearPadSize() const { return m_rearPadSize; }
    const std::vector<Touch>& RearTouches() const { return m_rearTouches; }

    void BeginFrame();
    // Drops every held key and button and every axis value, as if all were let go unseen.
    void ResetAxes();

    void SetKey(KeyCode aCode, bool aDown);
    void SetButton(const std::string& aName, bool aDown);
    void SetAxis(const std::string& aName, float aValue);
    void SetMousePosition(Vector3 aPosition) { Write(m_mousePosition, aPosition); }
    void AddScroll(Vector2 aDelta);
    void SetTouches(std::vector<Touch> aTouches) { Write(m_touches, std::move(aTouches)); }
    void SetAcceleration(Vector3 aAcceleration) { Write(m_acceleration, aAcceleration); }
    void SetJoystickNames(std::optional<std::vector<std::string>> aNames) { Write(m_joystickNames, std::move(aNames)); }
    // Adds a joystick by name (a connect), or drops the last one of that name (a disconnect).
    void ConnectJoystick(const std::string& aName, bool aConnected);
    void AppendInputString(std::string_view aText)
    {
        m_inputString += aText;
        Advance();
    }
    void SetRearPad(bool aEnabled, Vector2 aSize);
    void SetRearTouches(std::vector<Touch> aTouches) { Write(m_rearTouches, std::move(aTouches)); }

private:
    static std::uint64_t NextVersion();
    void Advance() { m_version = NextVersion(); }
    template <class T, class V>
    void Write(T& aField, V&& aValue)
    {
        aField = std::forward<V>(aValue);
        Advance();
    }
    static void Apply(KeyStatus& aStatus, bool aDown);
    float BoundKeys(const InputConfig::Axis& aAxis) const;
    void MergeJoystickButton(int aButton);

    std::array<KeyStatus, KEY_CODE_COUNT> m_keys{};
    // "joystick button N" merged with that button on every joystick, kept on each write
    // so that reading it is one look-up.
    std::array<KeyStatus, JOYSTICK_BUTTONS> m_anyJoystickButtons{};
    // The keys with an edge this frame: the next frame clears only those.
    std::vector<std::size_t> m_keysWithEdges;
    std::map<std::string, KeyStatus, std::less<>> m_buttons;
    std::map<std::string, float, std::less<>> m_axes;
    Vector3 m_mousePosition;
    Vector2 m_scroll;
    std::vector<Touch> m_touches;
    Vector3 m_acceleration;
    std::optional<std::vector<std::string>> m_joystickNames = std::vector<std::string>();
    std::string m_inputString;
    bool m_rearPadEnabled = false;
    Vector2 m_rearPadSize;
    std::vector<Touch> m_rearTouches;
    std::uint64_t m_version = NextVersion();
};

} // namespace engine
