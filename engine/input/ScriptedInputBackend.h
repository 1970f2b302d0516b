#pragma once

#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

struct DeviceFacts;

// Plays a timeline of input events, for tests, bots and the ride command.
//
// A script is {"events": [ ... ]}. Each event names when it happens, with exactly one of
// "frame" (frames since the first poll, which is frame 0) or "time" (seconds of unscaled
// time since the first poll; the event plays on the first frame at or past it), and one
// action:
//   {"key": "Space", "down": true}          press ("down" false releases; default true);
//                                           enumerator or key names ("left shift")
//   {"button": "Jump", "down": true}        a virtual button
//   {"axis": "Horizontal", "value": -1}     held until changed
//   {"tap": [640, 360], "count": 1}         a touch that begins and ends a frame later
//                                           ("count" is its tap count; "frames" holds it)
//   {"drag": [[100, 300], [500, 300]], "frames": 10}
//                                           begins at the first point, moves evenly and
//                                           ends on the last point "frames" frames later
//   {"finger": "stick", "down": [200, 200]} a named finger that stays on the screen until
//   {"finger": "stick", "move": [260, 320], "frames": 5}
//                                           moved (evenly over "frames", default 1) or
//   {"finger": "stick", "up": true}         lifted; an unknown or doubled name is logged
//   {"accel": [0.3, -1, 0]}                 held until changed
//   {"mouse": [320, 200]}, {"mouseButton": 0, "down": true}, {"scroll": [0, 1]}
//   {"text": "ab\b"}                        typed characters for that frame
//   {"keyboard": "RIDER"}                   submits the open on-screen keyboard (null cancels it)
//   {"joysticks": ["Pad", ""]}              connected joystick names; null: no list at all
//   {"connect": "Pad"}, {"disconnect": "Pad"}
//                                           a game pad plugged in or pulled out
//   {"padButton": 0, "joystick": 1, "down": true}
//                                           a game-pad button (joystick 0 or absent: any)
//   {"stick": [x, y]}                       the left stick ("Horizontal", "Vertical")
//   {"windowFocus": false}                  the Android activity loses or gains focus
//   {"appFocus": false}                     the application loses or gains focus
//   {"slideOutPad": true}                   the slide-out pad opens (false: closes)
//   {"rearPad": [960, 544]} or {"rearPad": false}, {"rearTouch": [x, y], "frames": 5}
// The script may name the device it plays on, set when it loads (before the game picks
// its controller): "device": {"model": "...", "manufacturer": "...", "android": true}.
// Events due on the same frame apply in file order. A bad entry is logged with the file
// and its index and skipped; the rest still play. Commands refuse such a script before
// they start (Problem), so a person's typo never plays as a run without input.
class ScriptedInputBackend final : public InputBackend
{
public:
    // An unreadable or malformed file gives one log line and an empty timeline.
    static std::unique_ptr<ScriptedInputBackend> FromFile(const std::filesystem::path& aPath);
    static std::unique_ptr<ScriptedInputBackend> FromText(std::string_view aJson, std::string aSourceName);
    // Why the text is not a script that plays whole, "LINE:COLUMN: what" (the place of the
    // fault), or empty when every part of it plays.
    static std::string Problem(std::string_view aJson);

    void Poll(InputState& aState) override;

    std::size_t EventCount() const { return m_events.size(); }
    // Every event has been applied and every scripted touch has ended.
    bool IsFinished() const;

private:
    enum class Action
    {
        Key,
        Button,
        Axis,
        Touch,
        Finger,
        Accel,
        Mouse,
        Scroll,
        Text,
        Keyboard,
        Joysticks,
        Connect,
        Stick,
        WindowFocus,
        AppFocus,
        SlideOutPad,
        RearPad,
    };

    struct Event
    {
        Action action = Action::Key;
        std::size_t index = 0;
        int frame = -1;
        double time = -1.0;
        KeyCode key = KeyCode::None;
        std::string name;
        // Pressed, or the rear pad switched on.
        bool on = true;
        float value = 0.0f;
        Vector2 from;
        Vector2 to;
        Vector3 vector;
        int frames = 1;
        int tapCount = 1;
        bool rear = false;
        // A named finger: 0 puts it down, 1 moves it, 2 lifts it.
        int fingerStep = 0;
        std::optional<std::vector<std::string>> names;
        bool applied = false;
    };

    struct ActiveTouch
    {
        int fingerId = 0;
        Vector2 from;
        Vector2 to;
        Vector2 position;
        int frames = 1;
        int age = 0;
        int tapCount = 1;
        bool rear = false;
        // A named finger has no end until it is lifted; its moves start at moveStart.
        std::string name;
        int moveStart = 0;
        int moveFrames = 1;
    };

    explicit ScriptedInputBackend(std::string aSourceName);

    void Load(std::string_view aJson);
    static bool ParseEvent(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    static bool ParseTiming(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    static bool ParseAction(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    static bool ParseControl(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    static bool ParseKey(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    static bool ParseTouch(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    static bool ParseFinger(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    static bool ParseDevice(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    static bool ParsePad(const nlohmann::json& aEntry, Event& aEvent, std::string& aError);
    void LoadDevice(const nlohmann::json& aDevice);
    static bool ReadDevice(const nlohmann::json& aDevice, DeviceFacts& aFacts);
    bool IsDue(const Event& aEvent) const;
    void Apply(const Event& aEvent, InputState& aState);
    void SubmitKeyboard(const Event& aEvent) const;
    void StartTouch(const Event& aEvent);
    void StepFinger(const Event& aEvent);
    int FreeFingerId(bool aRear) const;
    void PublishTouches(InputState& aState);

    std::string m_source;
    std::vector<Event> m_events;
    std::vector<ActiveTouch> m_touches;
    int m_frame = -1;
    double m_elapsed = 0.0;
};

} // namespace engine
