/*
 * Answers the game's reads of keys, buttons, axes, pointer, touches and sensors from one
 * InputStorage made on first use. Bound registers Poll with the engine when no binding exists,
 * then hands out that storage. A poll clears the one-frame data in InputState and then lets the
 * backend write new data. Names are checked against InputConfig or ParseKeyCode before the state
 * is asked, and unknown ones read as nothing.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidJava.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/InputState.h"
#include "engine/input/NullInputBackend.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineBinding.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine
{

namespace
{

constexpr int MOUSE_BUTTON_COUNT = 3;

struct InputStorage
{
    InputState state;
    std::unique_ptr<InputBackend> backend = std::make_unique<NullInputBackend>();
    // Holds "kind:name" keys, so a key and an axis with the same unknown name are logged
    // separately.
    std::set<std::string, std::less<>> reportedNames;
    bool multiTouchEnabled = true;
    std::optional<bool> accelerometerSupported;
};

EngineBinding s_binding;
// Every read goes through here: a pointer test is cheaper than the guarded static's call.
InputStorage* s_storage = nullptr;

InputStorage& MakeStorage()
{
    static InputStorage storage;
    s_storage = &storage;
    return storage;
}

InputStorage& Storage()
{
    return s_storage ? *s_storage : MakeStorage();
}

void Poll()
{
    InputStorage& storage = Storage();
    // Clearing must come before the backend's poll; the other way round, presses and touches just
    // reported would be wiped before the game reads them.
    storage.state.BeginFrame();
    storage.backend->Poll(storage.state);
}

// Out of line, so that the test in Bound stays small enough to inline into every read.
[[gnu::noinline]] void BindToEngine()
{
    // When an engine goes, the next one starts from nothing pressed.
    s_binding.Bind({{FramePhase::EarlyFrame, Poll}}, [] {
        // Assigns into the same object, so s_storage stays valid. The fresh value brings back
        // NullInputBackend, turns multi-touch on and forgets the reported names, so the next
        // engine logs them again.
        Storage() = InputStorage();
        TouchScreenKeyboard::Reset();
        DeviceInfo::Reset();
        AndroidBridge::Reset();
    });
}

// Public calls enter the storage through here rather than through Storage, which would not
// register the poll.
InputStorage& Bound()
{
    if (!s_binding.IsBound())
    {
        BindToEngine();
    }
    return Storage();
}

void ReportUnknown(std::string_view aKind, std::string_view aName, std::string_view aReading)
{
    InputStorage& storage = Bound();
    const std::string key = std::string(aKind) + ":" + std::string(aName);
    if (storage.reportedNames.insert(key).second)
    {
        Log::Warning("Input: unknown " + std::string(aKind) + " \"" + std::string(aName) + "\"; it reads " +
                     std::string(aReading));
    }
}

KeyStatus KeyByName(std::string_view aName)
{
    if (aName.empty())
    {
        return {};
    }
    if (std::optional<KeyCode> code = ParseKeyCode(aName))
    {
        return Bound().state.Key(*code);
    }
    ReportUnknown("key", aName, "false");
    return {};
}

KeyStatus ButtonByName(std::string_view aName)
{
    // Only configured names pass, so a button set in the state under another name reads as not
    // held.
    if (!InputState::IsButtonName(aName))
    {
        ReportUnknown("button", aName, "false");
        return {};
    }
    return Bound().state.Button(aName);
}

KeyStatus MouseButton(int aButton)
{
    // Without this check a number such as 3 would select whichever key code follows the mouse
    // buttons handled here.
    if (aButton < 0 || aButton >= MOUSE_BUTTON_COUNT)
    {
        return {};
    }
    return Bound().state.Key(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + aButton));
}

// aCount may be smaller than the list: with three touches and multi-touch off it is 1, so index 1
// logs an error and gives an empty Touch although aTouches has that element.
Touch TouchAt(const std::vector<Touch>& aTouches, int aCount, int aIndex, std::string_view aSurface)
{
    if (aIndex < 0 || aIndex >= aCount)
    {
        Log::Error("Input: no " + std::string(aSurface) + " at index " + std::to_string(aIndex) + " (count " +
                   std::to_string(aCount) + "); an empty touch is used");
        return {};
    }
    return aTouches[static_cast<std::size_t>(aIndex)];
}

} // namespace

bool Input::GetKey(KeyCode aKey)
{
    return Bound().state.Key(aKey).held;
}

bool Input::GetKeyDown(KeyCode aKey)
{
    return Bound().state.Key(aKey).down;
}

bool Input::GetKeyUp(KeyCode aKey)
{
    return Bound().state.Key(aKey).up;
}

bool Input::GetKey(std::string_view aName)
{
    return KeyByName(aName).held;
}

bool Input::GetKeyDown(std::string_view aName)
{
    return KeyByName(aName).down;
}

bool Input::GetKeyUp(std::string_view aName)
{
    return KeyByName(aName).up;
}

bool Input::GetButton(std::string_view aName)
{
    return ButtonByName(aName).held;
}

bool Input::GetButtonDown(std::string_view aName)
{
    return ButtonByName(aName).down;
}

bool Input::GetButtonUp(std::string_view aName)
{
    return ButtonByName(aName).up;
}

float Input::GetAxis(std::string_view aName)
{
    return GetAxisRaw(aName);
}

float Input::GetAxisRaw(std::string_view aName)
{
    if (aName.empty())
    {
        return 0.0f;
    }
    const InputConfig::Axis* definition = InputConfig::Current().FindAxis(aName);
    if (!definition)
    {
        ReportUnknown("axis", aName, "0");
        return 0.0f;
    }
    return Bound().state.Axis(aName, definition);
}

// Caches in two steps: the definition is kept while the configuration generation stands, and the
// value while the state version stands. The fields written here are mutable, so a const id can be
// refreshed.
float Input::GetAxis(const InputAxisId& aAxis)
{
    if (aAxis.m_name.empty())
    {
        return 0.0f;
    }
    // Generation 0 is before any configuration was read.
    if (aAxis.m_configGeneration == 0 || aAxis.m_configGeneration != InputConfig::Generation())
    {
        // Current must run before Generation is read: a first load raises the count from 0 to 1,
        // and storing 0 would make the next read search again. The old m_definition pointed into
        // the replaced configuration.
        aAxis.m_definition = InputConfig::Current().FindAxis(aAxis.m_name);
        aAxis.m_configGeneration = InputConfig::Generation();
        // Drops the cached value: NextVersion counts from 1, so 0 is none of its numbers.
        aAxis.m_stateVersion = 0;
    }
    if (!aAxis.m_definition)
    {
        ReportUnknown("axis", aAxis.m_name, "0");
        return 0.0f;
    }
    const InputState& state = Bound().state;
    if (aAxis.m_stateVersion != state.Version())
    {
        aAxis.m_value = state.Axis(aAxis.m_name, aAxis.m_definition);
        aAxis.m_stateVersion = state.Version();
    }
    return aAxis.m_value;
}

bool Input::AnyKey()
{
    return Bound().state.AnyKey();
}

bool Input::AnyKeyDown()
{
    return Bound().state.AnyKeyDown();
}

void Input::ResetInputAxes()
{
    Bound().state.ResetAxes();
}

std::vector<std::string> Input::GetJoystickNames()
{
    return Bound().state.JoystickNames();
}

std::optional<std::vector<std::string>> Input::JoystickNameList()
{
    return Bound().state.JoystickNameList();
}

Vector3 Input::MousePosition()
{
    return Bound().state.MousePosition();
}

Vector2 Input::MouseScrollDelta()
{
    return Bound().state.MouseScrollDelta();
}

bool Input::GetMouseButton(int aButton)
{
    return MouseButton(aButton).held;
}

bool Input::GetMouseButtonDown(int aButton)
{
    return MouseButton(aButton).down;
}

bool Input::GetMouseButtonUp(int aButton)
{
    return MouseButton(aButton).up;
}

int Input::TouchCount()
{
    const int count = static_cast<int>(Bound().state.Touches().size());
    return Storage().multiTouchEnabled ? count : std::min(count, 1);
}

Touch Input::GetTouch(int aIndex)
{
    return TouchAt(Bound().state.Touches(), TouchCount(), aIndex, "touch");
}

std::vector<Touch> Input::Touches()
{
    const std::vector<Touch>& touches = Bound().state.Touches();
    // Copies just the first TouchCount touches, so the result stays usable after the next poll
    // clears the state's list.
    return {touches.begin(), touches.begin() + TouchCount()};
}

bool Input::MultiTouchEnabled()
{
    return Bound().multiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool aEnabled)
{
    Bound().multiTouchEnabled = aEnabled;
}

Vector3 Input::Acceleration()
{
    return Bound().state.Acceleration();
}

bool Input::AccelerometerSupported()
{
    // Android phones and tablets carry one; a desktop has none.
    const std::optional<bool>& supported = Bound().accelerometerSupported;
    // A set value wins, even when it is false on an Android device.
    return supported.value_or(DeviceInfo::IsAndroid());
}

void Input::SetAccelerometerSupported(bool aSupported)
{
    Bound().accelerometerSupported = aSupported;
}

std::string Input::InputString()
{
    return Bound().state.InputString();
}

bool Input::RearTouchPadEnabled()
{
    return Bound().state.IsRearPadEnabled();
}

Vector2 Input::RearTouchPadSize()
{
    return Bound().state.RearPadSize();
}

int Input::RearTouchCount()
{
    // A disabled pad counts 0 whatever touches the state holds, so GetRearTouch then gives an
    // empty touch for every index.
    return RearTouchPadEnabled() ? static_cast<int>(Storage().state.RearTouches().size()) : 0;
}

Touch Input::GetRearTouch(int aIndex)
{
    return TouchAt(Bound().state.RearTouches(), RearTouchCount(), aIndex, "rear touch");
}

void Input::SetBackend(std::unique_ptr<InputBackend> aBackend)
{
    // Poll and Backend dereference the pointer without a test, so it must never be null. The
    // previous backend is destroyed here, which ends references obtained from Backend.
    Bound().backend = aBackend ? std::move(aBackend) : std::make_unique<NullInputBackend>();
}

InputBackend& Input::Backend()
{
    return *Bound().backend;
}

InputState& Input::State()
{
    return Bound().state;
}

} // namespace engine
