/*
 * Plays a JSON script of input events into InputState, one Poll per frame. Loading parses the
 * text, sets the simulated device when the script has one, and turns the valid entries into Event
 * records; entries that fail are logged and left out. Poll then advances the frame count and the
 * clock, applies the events that have come due, and publishes the touches. Taps, drags and named
 * fingers live in m_touches across frames, while other events go straight to their target. Problem
 * runs the same parsing on a text without playing it and returns the first error as a message.
 */
#include "engine/input/ScriptedInputBackend.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidJava.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/InputState.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/reflection/JsonTextPlace.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine
{

namespace
{

using nlohmann::json;

// Frame deltas are summed in floats by the clock; this keeps "time": 0.5 on frame 25 of 0.02 s.
constexpr double TIME_TOLERANCE = 1e-4;
constexpr int DEFAULT_DRAG_FRAMES = 10;
// Must match the run of mouse codes that starts at KeyCode::Mouse0, since ParseKey adds the button
// number to that code. The error text in ParseKey spells out 0, 1 or 2 and has to change with it.
constexpr int MOUSE_BUTTON_COUNT = 3;
// The Android configuration's navigationHidden: keys exposed, keys hidden.
constexpr int SLIDE_OUT_OPEN = 1;
constexpr int SLIDE_OUT_CLOSED = 2;
constexpr const char* DEVICE_FORM = "\"device\" must be {\"model\", \"manufacturer\", \"android\"}";

// Leaves aOut untouched on failure. JSON booleans and numeric strings do not count as numbers:
// true and "1" are both refused.
bool ReadNumber(const json& aValue, float& aOut)
{
    if (!aValue.is_number() || !std::isfinite(aValue.get<double>()))
    {
        return false;
    }
    aOut = aValue.get<float>();
    return true;
}

// A bad second element leaves aOut.x already written, as in [3, "a"], so a caller must discard the
// event when this fails.
bool ReadVector2(const json& aValue, Vector2& aOut)
{
    return aValue.is_array() && aValue.size() == 2 && ReadNumber(aValue[0], aOut.x) && ReadNumber(aValue[1], aOut.y);
}

bool ReadVector3(const json& aValue, Vector3& aOut)
{
    return aValue.is_array() && aValue.size() == 3 && ReadNumber(aValue[0], aOut.x) && ReadNumber(aValue[1], aOut.y) &&
           ReadNumber(aValue[2], aOut.z);
}

// Returns false in every case, so a parser can end with "check || Fail(...)" and set the error
// just when the check fails.
bool Fail(std::string& aError, std::string aMessage)
{
    aError = std::move(aMessage);
    return false;
}

// A value of another type becomes an empty string instead of an exception, so callers that must
// tell the two apart test is_string themselves.
std::string StringOf(const json& aValue)
{
    return aValue.is_string() ? aValue.get<std::string>() : std::string();
}

// Without "down" an entry is a press. Poll does not release it later by itself: letting go takes a
// second entry with "down": false.
bool ReadDown(const json& aEntry, bool& aOut)
{
    const auto found = aEntry.find("down");
    if (found == aEntry.end())
    {
        aOut = true;
        return true;
    }
    if (!found->is_boolean())
    {
        return false;
    }
    aOut = found->get<bool>();
    return true;
}

bool ReadPositiveInt(const json& aEntry, const char* aField, int aDefault, int& aOut)
{
    const auto found = aEntry.find(aField);
    if (found == aEntry.end())
    {
        aOut = aDefault;
        return true;
    }
    // Read as long long first so that 3000000000 is refused rather than cut to an int. An unsigned
    // value beyond long long turns negative in the conversion and fails the lower bound; 2.0 is a
    // float and is refused too.
    if (!found->is_number_integer() || found->get<long long>() < 1 || found->get<long long>() > INT_MAX)
    {
        return false;
    }
    aOut = found->get<int>();
    return true;
}

} // namespace

// Returns a backend even when the file cannot be read; it then has no events, so Poll plays
// nothing and IsFinished is true at once.
std::unique_ptr<ScriptedInputBackend> ScriptedInputBackend::FromFile(const std::filesystem::path& aPath)
{
    std::unique_ptr<ScriptedInputBackend> backend(new ScriptedInputBackend(aPath.string()));
    std::ifstream file(aPath, std::ios::binary);
    if (!file)
    {
        Log::Error("ScriptedInputBackend: cannot read " + aPath.string() + "; no input is played");
        return backend;
    }
    std::ostringstream text;
    text << file.rdbuf();
    backend->Load(text.str());
    return backend;
}

std::unique_ptr<ScriptedInputBackend> ScriptedInputBackend::FromText(std::string_view aJson, std::string aSourceName)
{
    std::unique_ptr<ScriptedInputBackend> backend(new ScriptedInputBackend(std::move(aSourceName)));
    backend->Load(aJson);
    return backend;
}

ScriptedInputBackend::ScriptedInputBackend(std::string aSourceName)
    : m_source(std::move(aSourceName))
{
}

// The order of steps matters: touches that have shown their last frame go first, the rest grow
// older, and after that events add new ones. A touch added before the ageing step would be
// published at age 1 and never report Began.
void ScriptedInputBackend::Poll(InputState& aState)
{
    m_frame += 1;
    // Frame 0 adds no delta, so with steps of 0.02 s frame 25 has counted 25 deltas, or 0.5 s.
    if (m_frame > 0)
    {
        m_elapsed += Time::UnscaledDeltaTime();
    }
    // A touch whose age has reached frames was published as ended by the previous Poll. Removing
    // it here, and not right after publishing, also keeps its finger id taken during that last
    // frame.
    std::erase_if(m_touches, [](const ActiveTouch& aTouch) { return aTouch.age >= aTouch.frames; });
    for (ActiveTouch& touch : m_touches)
    {
        touch.age += 1;
    }
    // Events run in script order and are not sorted by time, so entries due on the same frame take
    // effect as written: a finger's "down" must stand before its "move".
    for (Event& event : m_events)
    {
        if (!event.applied && IsDue(event))
        {
            event.applied = true;
            Apply(event, aState);
        }
    }
    PublishTouches(aState);
}

// A touch on its last frame counts as over although it is still in the list. A named finger that
// is never lifted keeps its frames at INT_MAX and so holds this at false.
bool ScriptedInputBackend::IsFinished() const
{
    const bool allApplied =
        std::all_of(m_events.begin(), m_events.end(), [](const Event& aEvent) { return aEvent.applied; });
    const bool touchesOver = std::all_of(m_touches.begin(), m_touches.end(),
                                         [](const ActiveTouch& aTouch) { return aTouch.age >= aTouch.frames; });
    return allApplied && touchesOver;
}

void ScriptedInputBackend::Load(std::string_view aJson)
{
    json root;
    try
    {
        root = json::parse(aJson);
    }
    // Any error of the reader, a number out of range included, refuses the whole file.
    catch (const json::exception& error)
    {
        Log::Error("ScriptedInputBackend: " + m_source + " is not valid JSON (" + error.what() +
                   "); no input is played");
        return;
    }
    const auto events = root.is_object() ? root.find("events") : root.end();
    if (!root.is_object() || events == root.end() || !events->is_array())
    {
        Log::Error("ScriptedInputBackend: " + m_source + " has no \"events\" list; no input is played");
        return;
    }
    if (const auto device = root.find("device"); device != root.end())
    {
        LoadDevice(*device);
    }
    for (std::size_t index = 0; index < events->size(); ++index)
    {
        Event event;
        // The position in the script, not in m_events: when entry 1 is skipped, entry 2 sits at
        // m_events[1], but later warnings still name it as 2.
        event.index = index;
        std::string error;
        if (ParseEvent((*events)[index], event, error))
        {
            m_events.push_back(std::move(event));
            continue;
        }
        Log::Error("ScriptedInputBackend: " + m_source + " entry " + std::to_string(index) + ": " + error +
                   "; entry skipped");
    }
}

void ScriptedInputBackend::LoadDevice(const json& aDevice)
{
    // Filled locally first, so a device that fails halfway through never reaches DeviceInfo.
    DeviceFacts facts;
    if (!ReadDevice(aDevice, facts))
    {
        Log::Error("ScriptedInputBackend: " + m_source + ": " + DEVICE_FORM + "; the desktop is kept");
        return;
    }
    DeviceInfo::Set(std::move(facts));
}

// Each field is optional: a missing text keeps the default of DeviceFacts, and a missing "android"
// means false. A field that is present with the wrong type refuses the whole device.
bool ScriptedInputBackend::ReadDevice(const json& aDevice, DeviceFacts& aFacts)
{
    const auto text = [&aDevice](const char* aField, std::string& aOut) {
        const auto found = aDevice.find(aField);
        if (found == aDevice.end())
        {
            return true;
        }
        aOut = StringOf(*found);
        return found->is_string();
    };
    const auto android = aDevice.is_object() ? aDevice.find("android") : aDevice.end();
    const bool androidOk = !aDevice.is_object() || android == aDevice.end() || android->is_boolean();
    if (!aDevice.is_object() || !text("model", aFacts.model) || !text("manufacturer", aFacts.manufacturer) ||
        !androidOk)
    {
        return false;
    }
    aFacts.isAndroid = android != aDevice.end() && android->get<bool>();
    return true;
}

// Returns an empty string when nothing is wrong, otherwise the place and the reason. It stops at
// the first bad entry, where Load would go on to the next, and it leaves DeviceInfo unchanged.
std::string ScriptedInputBackend::Problem(std::string_view aJson)
{
    json root;
    try
    {
        root = json::parse(aJson);
    }
    catch (const json::parse_error& error)
    {
        // The byte counts from 1 and names the last one read.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        return JsonTextPlace::AtByte(aJson, offset).ToString() + ": " + JsonTextPlace::Reason(error.what());
    }
    catch (const json::exception& error)
    {
        // This handler must follow the one for parse_error, a subclass that carries a byte
        // position. Other errors, such as a number out of range, have none, so just the reason is
        // returned.
        return JsonTextPlace::Reason(error.what());
    }
    const auto place = [aJson](const std::string& aPointer) {
        return JsonTextPlace::OfValue(aJson, aPointer).ToString() + ": ";
    };
    const auto events = root.is_object() ? root.find("events") : root.end();
    if (!root.is_object() || events == root.end())
    {
        return place("") + "a script is {\"events\": [...]}";
    }
    if (!events->is_array())
    {
        return place("/events") + "\"events\" is a list";
    }
    if (DeviceFacts facts; root.contains("device") && !ReadDevice(root.at("device"), facts))
    {
        return place("/device") + DEVICE_FORM;
    }
    for (std::size_t index = 0; index < events->size(); ++index)
    {
        Event event;
        if (std::string error; !ParseEvent((*events)[index], event, error))
        {
            return place("/events/" + std::to_string(index)) + "entry " + std::to_string(index) + ": " + error;
        }
    }
    return {};
}

bool ScriptedInputBackend::ParseEvent(const json& aEntry, Event& aEvent, std::string& aError)
{
    if (!aEntry.is_object())
    {
        aError = "not an object";
        return false;
    }
    return ParseTiming(aEntry, aEvent, aError) && ParseAction(aEntry, aEvent, aError);
}

bool ScriptedInputBackend::ParseTiming(const json& aEntry, Event& aEvent, std::string& aError)
{
    const auto frame = aEntry.find("frame");
    const auto time = aEntry.find("time");
    // The two tests are equal when both fields are absent or both are present, so one comparison
    // refuses both cases.
    if ((frame == aEntry.end()) == (time == aEntry.end()))
    {
        aError = "needs exactly one of \"frame\" and \"time\"";
        return false;
    }
    if (frame != aEntry.end())
    {
        if (!frame->is_number_integer() || frame->get<long long>() < 0 || frame->get<long long>() > INT_MAX)
        {
            aError = "\"frame\" must be a whole number of at least 0";
            return false;
        }
        aEvent.frame = frame->get<int>();
        return true;
    }
    if (!time->is_number() || !std::isfinite(time->get<double>()) || time->get<double>() < 0.0)
    {
        aError = "\"time\" must be a number of seconds of at least 0";
        return false;
    }
    // Leaves frame as it was. IsDue tells the two kinds of entry apart by the sign of frame, so
    // the default frame of an Event must be below 0.
    aEvent.time = time->get<double>();
    return true;
}

// The first group that matches wins, and action names of later groups are ignored: an entry with
// both "key" and "tap" is a key press. ParseDevice comes last because it is the one that reports
// an entry with no known action.
bool ScriptedInputBackend::ParseAction(const json& aEntry, Event& aEvent, std::string& aError)
{
    // A name added here needs its own branch in ParseControl. Otherwise the entry falls through to
    // ParseKey, whose at("key") throws when that field is absent, and Load catches exceptions from
    // the JSON reader alone.
    for (const char* control : {"key", "mouseButton", "button", "axis"})
    {
        if (aEntry.contains(control))
        {
            return ParseControl(aEntry, aEvent, aError);
        }
    }
    for (const char* pad : {"padButton", "stick", "connect", "disconnect", "windowFocus", "appFocus", "slideOutPad"})
    {
        if (aEntry.contains(pad))
        {
            return ParsePad(aEntry, aEvent, aError);
        }
    }
    if (aEntry.contains("finger"))
    {
        return ParseFinger(aEntry, aEvent, aError);
    }
    for (const char* touch : {"tap", "drag", "rearTouch"})
    {
        if (aEntry.contains(touch))
        {
            return ParseTouch(aEntry, aEvent, aError);
        }
    }
    return ParseDevice(aEntry, aEvent, aError);
}

bool ScriptedInputBackend::ParseControl(const json& aEntry, Event& aEvent, std::string& aError)
{
    if (aEntry.contains("axis"))
    {
        aEvent.action = Action::Axis;
        aEvent.name = StringOf(aEntry.at("axis"));
        if (!InputState::IsAxisName(aEvent.name))
        {
            return Fail(aError, "unknown axis " + aEntry.at("axis").dump());
        }
        return (aEntry.contains("value") && ReadNumber(aEntry.at("value"), aEvent.value)) ||
               Fail(aError, "\"value\" must be a number");
    }
    if (aEntry.contains("button"))
    {
        aEvent.action = Action::Button;
        aEvent.name = StringOf(aEntry.at("button"));
        if (!InputState::IsButtonName(aEvent.name))
        {
            return Fail(aError, "unknown button " + aEntry.at("button").dump());
        }
    }
    else if (!ParseKey(aEntry, aEvent, aError))
    {
        return false;
    }
    return ReadDown(aEntry, aEvent.on) || Fail(aError, "\"down\" must be true or false");
}

bool ScriptedInputBackend::ParsePad(const json& aEntry, Event& aEvent, std::string& aError)
{
    if (aEntry.contains("padButton"))
    {
        aEvent.action = Action::Key;
        const json& button = aEntry.at("padButton");
        // Joystick 0, the default, is accepted as well as the slots 1 to JOYSTICK_SLOTS, hence the
        // + 1 in the range check below.
        const json joystick = aEntry.value("joystick", json(0));
        const auto inRange = [](const json& aValue, int aCount) {
            return aValue.is_number_integer() && aValue.get<long long>() >= 0 && aValue.get<long long>() < aCount;
        };
        if (!inRange(button, JOYSTICK_BUTTONS) || !inRange(joystick, JOYSTICK_SLOTS + 1))
        {
            return Fail(aError, "\"padButton\" must be 0 to " + std::to_string(JOYSTICK_BUTTONS - 1) +
                                    " and \"joystick\" 0 to " + std::to_string(JOYSTICK_SLOTS));
        }
        aEvent.key = JoystickButtonCode(joystick.get<int>(), button.get<int>());
        return ReadDown(aEntry, aEvent.on) || Fail(aError, "\"down\" must be true or false");
    }
    if (aEntry.contains("stick"))
    {
        aEvent.action = Action::Stick;
        return ReadVector2(aEntry.at("stick"), aEvent.from) || Fail(aError, "\"stick\" must be [x, y]");
    }
    for (const char* field : {"connect", "disconnect"})
    {
        if (aEntry.contains(field))
        {
            aEvent.action = Action::Connect;
            aEvent.on = std::string_view(field) == "connect";
            aEvent.name = StringOf(aEntry.at(field));
            return aEntry.at(field).is_string() || Fail(aError, "\"" + std::string(field) + "\" must be a pad name");
        }
    }
    // Reached when no earlier pad name is present, so "slideOutPad" has to be. The list in
    // ParseAction guarantees that, and at(field) below would throw otherwise.
    const char* field = "slideOutPad";
    aEvent.action = Action::SlideOutPad;
    if (aEntry.contains("windowFocus"))
    {
        field = "windowFocus";
        aEvent.action = Action::WindowFocus;
    }
    else if (aEntry.contains("appFocus"))
    {
        field = "appFocus";
        aEvent.action = Action::AppFocus;
    }
    const json& value = aEntry.at(field);
    aEvent.on = value.is_boolean() && value.get<bool>();
    return value.is_boolean() || Fail(aError, "\"" + std::string(field) + "\" must be true or false");
}

bool ScriptedInputBackend::ParseKey(const json& aEntry, Event& aEvent, std::string& aError)
{
    aEvent.action = Action::Key;
    if (aEntry.contains("mouseButton"))
    {
        const json& button = aEntry.at("mouseButton");
        if (!button.is_number_integer() || button.get<long long>() < 0 || button.get<long long>() >= MOUSE_BUTTON_COUNT)
        {
            return Fail(aError, "\"mouseButton\" must be 0, 1 or 2");
        }
        aEvent.key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button.get<int>());
        return true;
    }
    const std::optional<KeyCode> code = ParseKeyCode(StringOf(aEntry.at("key")));
    if (!code || *code == KeyCode::None)
    {
        return Fail(aError, "unknown key " + aEntry.at("key").dump());
    }
    aEvent.key = *code;
    return true;
}

// A touch is published for frames + 1 Polls: with "frames": 2 it begins at age 0, stays or moves
// at age 1 and ends at age 2.
bool ScriptedInputBackend::ParseTouch(const json& aEntry, Event& aEvent, std::string& aError)
{
    aEvent.action = Action::Touch;
    if (aEntry.contains("drag"))
    {
        const json& points = aEntry.at("drag");
        if (!points.is_array() || points.size() != 2 || !ReadVector2(points[0], aEvent.from) ||
            !ReadVector2(points[1], aEvent.to))
        {
            return Fail(aError, "\"drag\" must be [[x, y], [x, y]]");
        }
        return ReadPositiveInt(aEntry, "frames", DEFAULT_DRAG_FRAMES, aEvent.frames) ||
               Fail(aError, "\"frames\" must be a whole number above 0");
    }
    aEvent.rear = aEntry.contains("rearTouch");
    const char* field = aEvent.rear ? "rearTouch" : "tap";
    if (!ReadVector2(aEntry.at(field), aEvent.from))
    {
        return Fail(aError, "\"" + std::string(field) + "\" must be [x, y]");
    }
    aEvent.to = aEvent.from;
    if (!ReadPositiveInt(aEntry, "count", 1, aEvent.tapCount))
    {
        return Fail(aError, "\"count\" must be a whole number above 0");
    }
    return ReadPositiveInt(aEntry, "frames", 1, aEvent.frames) ||
           Fail(aError, "\"frames\" must be a whole number above 0");
}

bool ScriptedInputBackend::ParseFinger(const json& aEntry, Event& aEvent, std::string& aError)
{
    aEvent.action = Action::Finger;
    const json& name = aEntry.at("finger");
    // An empty name is refused because taps and drags share m_touches without a name being set,
    // and StepFinger finds its finger by name.
    if (!name.is_string() || name.get<std::string>().empty())
    {
        return Fail(aError, "\"finger\" must be a name");
    }
    aEvent.name = name.get<std::string>();
    if (aEntry.contains("down"))
    {
        aEvent.fingerStep = 0;
        return ReadVector2(aEntry.at("down"), aEvent.from) || Fail(aError, "\"down\" must be [x, y]");
    }
    if (aEntry.contains("move"))
    {
        aEvent.fingerStep = 1;
        if (!ReadVector2(aEntry.at("move"), aEvent.to))
        {
            return Fail(aError, "\"move\" must be [x, y]");
        }
        return ReadPositiveInt(aEntry, "frames", 1, aEvent.frames) ||
               Fail(aError, "\"frames\" must be a whole number above 0");
    }
    if (aEntry.contains("up"))
    {
        aEvent.fingerStep = 2;
        return true;
    }
    return Fail(aError, "a finger needs \"down\", \"move\" or \"up\"");
}

bool ScriptedInputBackend::ParseDevice(const json& aEntry, Event& aEvent, std::string& aError)
{
    if (aEntry.contains("rearPad"))
    {
        aEvent.action = Action::RearPad;
        const json& pad = aEntry.at("rearPad");
        // A size turns the pad on and false turns it off. The value true is refused: it does not
        // equal false and is no vector either, so the checks end in Fail.
        aEvent.on = !pad.is_boolean();
        return pad == false || ReadVector2(pad, aEvent.from) ||
               Fail(aError, "\"rearPad\" must be [width, height] or false");
    }
    if (aEntry.contains("accel"))
    {
        aEvent.action = Action::Accel;
        return ReadVector3(aEntry.at("accel"), aEvent.vector) || Fail(aError, "\"accel\" must be [x, y, z]");
    }
    for (const auto& [field, action] : {std::pair{"mouse", Action::Mouse}, std::pair{"scroll", Action::Scroll}})
    {
        if (aEntry.contains(field))
        {
            aEvent.action = action;
            return ReadVector2(aEntry.at(field), aEvent.from) ||
                   Fail(aError, "\"" + std::string(field) + "\" must be [x, y]");
        }
    }
    for (const auto& [field, action] : {std::pair{"text", Action::Text}, std::pair{"keyboard", Action::Keyboard}})
    {
        if (aEntry.contains(field))
        {
            aEvent.action = action;
            aEvent.name = StringOf(aEntry.at(field));
            // A null keyboard entry is the user backing out.
            aEvent.on = !aEntry.at(field).is_null();
            const bool cancel = action == Action::Keyboard && !aEvent.on;
            return aEntry.at(field).is_string() || cancel ||
                   Fail(aError, "\"" + std::string(field) + "\" must be a string");
        }
    }
    if (aEntry.contains("joysticks"))
    {
        aEvent.action = Action::Joysticks;
        const json& names = aEntry.at("joysticks");
        if (names.is_null())
        {
            // Null stands for a platform that gives no list, which differs from [], a list without
            // joysticks.
            aEvent.names.reset();
            return true;
        }
        const bool isList = names.is_array() && std::all_of(names.begin(), names.end(),
                                                            [](const json& aName) { return aName.is_string(); });
        if (!isList)
        {
            return Fail(aError, "\"joysticks\" must be a list of names");
        }
        aEvent.names = names.get<std::vector<std::string>>();
        return true;
    }
    return Fail(aError, "no known action");
}

bool ScriptedInputBackend::IsDue(const Event& aEvent) const
{
    if (aEvent.frame >= 0)
    {
        // At or after the moment, not exactly on it, so a time that falls between two frames plays
        // on the later one: with steps of 0.02 s, 0.03 is due at 0.04.
        return m_frame >= aEvent.frame;
    }
    return m_elapsed + TIME_TOLERANCE >= aEvent.time;
}

void ScriptedInputBackend::Apply(const Event& aEvent, InputState& aState)
{
    switch (aEvent.action)
    {
        case Action::Key:
            aState.SetKey(aEvent.key, aEvent.on);
            break;
        case Action::Button:
            aState.SetButton(aEvent.name, aEvent.on);
            break;
        case Action::Axis:
            aState.SetAxis(aEvent.name, aEvent.value);
            break;
        case Action::Touch:
            // Touches are just recorded here; Poll publishes them after the due events have run,
            // so one that starts now is seen in this same frame.
            StartTouch(aEvent);
            break;
        case Action::Finger:
            StepFinger(aEvent);
            break;
        case Action::Accel:
            aState.SetAcceleration(aEvent.vector);
            break;
        case Action::Mouse:
            aState.SetMousePosition(Vector3(aEvent.from.x, aEvent.from.y, 0.0f));
            break;
        case Action::Scroll:
            aState.AddScroll(aEvent.from);
            break;
        case Action::Text:
            aState.AppendInputString(aEvent.name);
            break;
        case Action::Keyboard:
            SubmitKeyboard(aEvent);
            break;
        case Action::Joysticks:
            aState.SetJoystickNames(aEvent.names);
            break;
        case Action::Connect:
            aState.ConnectJoystick(aEvent.name, aEvent.on);
            break;
        case Action::Stick:
            aState.SetAxis("Horizontal", aEvent.from.x);
            aState.SetAxis("Vertical", aEvent.from.y);
            break;
        case Action::WindowFocus:
            AndroidBridge::SetWindowFocus(aEvent.on);
            break;
        case Action::AppFocus:
            Engine::Instance().SetFocused(aEvent.on);
            break;
        case Action::SlideOutPad:
            // The event's flag means that the keys are out, the opposite sense of the method's
            // name: true sends 1 and false sends 2.
            AndroidBridge::SetNavigationHidden(aEvent.on ? SLIDE_OUT_OPEN : SLIDE_OUT_CLOSED);
            break;
        case Action::RearPad:
            aState.SetRearPad(aEvent.on, aEvent.from);
            break;
    }
}

void ScriptedInputBackend::SubmitKeyboard(const Event& aEvent) const
{
    TouchScreenKeyboard* keyboard = TouchScreenKeyboard::Current();
    // Poll has already marked the event as applied, so a text that comes too early is not tried
    // again when a keyboard opens later.
    if (!keyboard || !keyboard->IsActive())
    {
        Log::Warning("ScriptedInputBackend: " + m_source + " entry " + std::to_string(aEvent.index) +
                     ": no on-screen keyboard is open; the text is dropped");
        return;
    }
    if (aEvent.on)
    {
        keyboard->Submit(aEvent.name);
        return;
    }
    keyboard->Cancel();
}

void ScriptedInputBackend::StartTouch(const Event& aEvent)
{
    ActiveTouch touch;
    touch.fingerId = FreeFingerId(aEvent.rear);
    touch.from = aEvent.from;
    touch.to = aEvent.to;
    touch.frames = aEvent.frames;
    touch.tapCount = aEvent.tapCount;
    touch.rear = aEvent.rear;
    touch.position = aEvent.from;
    // The movement takes as long as the touch itself, so with moveStart at 0 a drag reaches its
    // end point on the frame that reports Ended.
    touch.moveFrames = aEvent.frames;
    m_touches.push_back(touch);
}

void ScriptedInputBackend::StepFinger(const Event& aEvent)
{
    // A lifted finger stays in the list until the next Poll, and the age test skips it, so the
    // same name can go down again at once as a new touch.
    const auto held = std::find_if(m_touches.begin(), m_touches.end(), [&aEvent](const ActiveTouch& aTouch) {
        return aTouch.name == aEvent.name && aTouch.age < aTouch.frames;
    });
    const std::string where = "ScriptedInputBackend: " + m_source + " entry " + std::to_string(aEvent.index) + ": ";
    if (aEvent.fingerStep == 0)
    {
        if (held != m_touches.end())
        {
            Log::Warning(where + "finger \"" + aEvent.name + "\" is already down; entry skipped");
            return;
        }
        ActiveTouch touch;
        touch.fingerId = FreeFingerId(false);
        touch.from = aEvent.from;
        touch.to = aEvent.from;
        touch.position = aEvent.from;
        // Too large to be reached in practice, so the finger stays down until "up" cuts frames to
        // the current age.
        touch.frames = INT_MAX;
        touch.name = aEvent.name;
        m_touches.push_back(touch);
        return;
    }
    if (held == m_touches.end())
    {
        Log::Warning(where + "finger \"" + aEvent.name + "\" is not down; entry skipped");
        return;
    }
    if (aEvent.fingerStep == 2)
    {
        // It ends on this frame, where it stands.
        held->from = held->position;
        held->to = held->position;
        // At age 7 frames becomes 7, so the publishing step later in this Poll reports Ended and
        // the next Poll removes the touch.
        held->frames = held->age;
        return;
    }
    held->from = held->position;
    held->to = aEvent.to;
    // The move shows from this frame on.
    held->moveStart = held->age - 1;
    // With age 5 and "frames": 4, moveStart is 4: this frame shows a quarter of the way and age 8
    // shows the end. Counting from age itself would show no movement on this frame.
    held->moveFrames = aEvent.frames;
}

// Gives the lowest number not in use on that pad: with 0 and 2 taken the result is 1. Front and
// rear are numbered apart. An ended touch still in the list keeps its number, so two touches
// published together on one pad do not share an id.
int ScriptedInputBackend::FreeFingerId(bool aRear) const
{
    int id = 0;
    while (std::any_of(m_touches.begin(), m_touches.end(), [id, aRear](const ActiveTouch& aTouch) {
        return aTouch.rear == aRear && aTouch.fingerId == id;
    }))
    {
        ++id;
    }
    return id;
}

void ScriptedInputBackend::PublishTouches(InputState& aState)
{
    std::vector<Touch> front;
    std::vector<Touch> rear;
    for (ActiveTouch& active : m_touches)
    {
        // With moveStart 0 and moveFrames 10, age 3 gives 0.3. The upper clamp keeps a named
        // finger at its goal while its age goes on growing.
        const float progress = std::clamp(
            static_cast<float>(active.age - active.moveStart) / static_cast<float>(active.moveFrames), 0.0f, 1.0f);
        const Vector2 position = active.from + (active.to - active.from) * progress;
        Touch touch;
        touch.fingerId = active.fingerId;
        touch.position = position;
        touch.deltaPosition = position - active.position;
        touch.tapCount = active.tapCount;
        if (active.age == 0)
        {
            touch.phase = TouchPhase::Began;
        }
        else if (active.age >= active.frames)
        {
            touch.phase = TouchPhase::Ended;
        }
        else
        {
            touch.phase = touch.deltaPosition == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        // Stored after the delta is taken; the other order would make deltaPosition zero on every
        // frame. StepFinger also reads it as the place where the finger stands.
        active.position = position;
        (active.rear ? rear : front).push_back(touch);
    }
    aState.SetTouches(std::move(front));
    aState.SetRearTouches(std::move(rear));
}

} // namespace engine
