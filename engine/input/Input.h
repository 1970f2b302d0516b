#pragma once

#include "engine/input/InputConfig.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class InputBackend;
class InputState;

// An axis name resolved once: reads through it skip searching the configuration, and the
// value read is reused until the input state or the configuration changes, so reading one
// axis several times a frame costs one reading. After the configuration is replaced it
// finds the name again; another engine's input state is read anew.
class InputAxisId
{
public:
    // No name: reads 0.
    InputAxisId() = default;
    explicit InputAxisId(std::string_view aName)
        : m_name(aName)
    {
    }

    const std::string& Name() const { return m_name; }

private:
    friend class Input;

    std::string m_name;
    mutable std::uint64_t m_configGeneration = 0;
    mutable const InputConfig::Axis* m_definition = nullptr;
    mutable std::uint64_t m_stateVersion = 0;
    mutable float m_value = 0.0f;
};

// The input the game reads from everywhere. Each engine gets its own input: the first
// call after an engine is made registers the poll in that engine's early frame phase,
// and when the engine goes the state, the backend (back to NullInputBackend) and the
// on-screen keyboard are reset. Unknown names read as nothing, with one log line per name.
class Input
{
public:
    static bool GetKey(KeyCode aKey);
    static bool GetKeyDown(KeyCode aKey);
    static bool GetKeyUp(KeyCode aKey);
    // Key names as in KeyName ("space", "left shift", "joystick button 0", "joystick 2 button 3");
    // enumerator names ("Space") are accepted too.
    static bool GetKey(std::string_view aName);
    static bool GetKeyDown(std::string_view aName);
    static bool GetKeyUp(std::string_view aName);

    static bool GetButton(std::string_view aName);
    static bool GetButtonDown(std::string_view aName);
    static bool GetButtonUp(std::string_view aName);
    // Values in [-1, 1]. Both read the same value: axes are not smoothed, so scripted
    // input acts on the frame it is given.
    static float GetAxis(std::string_view aName);
    static float GetAxisRaw(std::string_view aName);
    static float GetAxis(const InputAxisId& aAxis);
    static bool AnyKey();
    static bool AnyKeyDown();
    // Everything let go and every axis at 0 until the backend reports again.
    static void ResetInputAxes();

    // An empty entry is a disconnected joystick.
    static std::vector<std::string> GetJoystickNames();
    // Missing (not just empty) when the platform gives no list.
    static std::optional<std::vector<std::string>> JoystickNameList();

    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int aButton);
    static bool GetMouseButtonDown(int aButton);
    static bool GetMouseButtonUp(int aButton);

    // With multi-touch off only the first finger is reported.
    static int TouchCount();
    static Touch GetTouch(int aIndex);
    static std::vector<Touch> Touches();
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool aEnabled);

    // In units of gravity, device held upright: x right, y up, z towards the user.
    static Vector3 Acceleration();
    // Whether the device has an accelerometer (Android devices unless a test says otherwise).
    static bool AccelerometerSupported();
    static void SetAccelerometerSupported(bool aSupported);
    // Characters typed this frame; '\b' is a backspace, '\n' and '\r' end a line.
    static std::string InputString();

    // The rear touch pad (sizes and positions in pad pixels).
    static bool RearTouchPadEnabled();
    static Vector2 RearTouchPadSize();
    static int RearTouchCount();
    static Touch GetRearTouch(int aIndex);

    // Null restores NullInputBackend.
    static void SetBackend(std::unique_ptr<InputBackend> aBackend);
    static InputBackend& Backend();
    static InputState& State();
};

} // namespace engine
