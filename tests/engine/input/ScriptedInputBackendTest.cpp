/*
 * Checks the backend that plays input from a JSON script. A test creates a TestWorld, loads a
 * script and steps the world; the first Step plays frame 0, and the results are read through
 * Input, TouchScreenKeyboard, DeviceInfo or AndroidBridge. An entry names a frame or a time and
 * one action. Faulty entries are logged by their index and skipped while the others still play,
 * and a file that cannot be used gives a backend with no events.
 */
#include "engine/input/ScriptedInputBackend.h"

#include "engine/device/AndroidJava.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/Time.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInputBackend;
using engine::TouchPhase;

// Call it after the TestWorld is made, because a new engine starts with the null backend. The name
// "test.json" is what log lines use to say where a faulty entry is.
void Play(std::string_view aJson)
{
    Input::SetBackend(ScriptedInputBackend::FromText(aJson, "test.json"));
}

// What one frame should show of the first touch. With a count of 0 the other fields are ignored,
// so those rows hold fillers.
struct TouchStep
{
    int count;
    TouchPhase phase;
    float x;
    float deltaX;
};

// Steps the world once per row, so row 0 matches script frame 0 if the world has not been stepped
// before.
void ExpectTouchSteps(test::TestWorld& aWorld, const std::vector<TouchStep>& aSteps)
{
    for (std::size_t frame = 0; frame < aSteps.size(); ++frame)
    {
        SCOPED_TRACE(frame);
        aWorld.Step();
        const TouchStep& expected = aSteps[frame];
        // A failed ASSERT leaves this helper before GetTouch can ask for a touch that is not
        // there. The calling test carries on.
        ASSERT_EQ(Input::TouchCount(), expected.count);
        if (expected.count == 0)
        {
            continue;
        }
        const engine::Touch touch = Input::GetTouch(0);
        EXPECT_EQ(touch.phase, expected.phase);
        EXPECT_FLOAT_EQ(touch.position.x, expected.x);
        EXPECT_FLOAT_EQ(touch.deltaPosition.x, expected.deltaX);
    }
}

} // namespace

TEST(ScriptedInputBackend, PlaysKeysAndAxesOnTheirFrames)
{
    test::TestWorld world;
    // "Space" and "space" are the enumerator name and the key name of one key, so the entry on
    // frame 4 releases what the entry on frame 2 pressed. Without "down", an entry presses.
    Play(R"({"events": [
        {"frame": 0, "axis": "Horizontal", "value": -1},
        {"frame": 2, "key": "Space"},
        {"frame": 4, "key": "space", "down": false},
        {"frame": 4, "axis": "Horizontal", "value": 0.5}
    ]})");
    struct Expected
    {
        bool held;
        bool down;
        bool up;
        float horizontal;
    };
    // One row for each of frames 0 to 5. The axis keeps -1 until the entry on frame 4 changes it,
    // and the two edges each show in one row.
    const Expected frames[] = {{false, false, false, -1.0f}, {false, false, false, -1.0f}, {true, true, false, -1.0f},
                               {true, false, false, -1.0f},  {false, false, true, 0.5f},   {false, false, false, 0.5f}};
    for (const Expected& expected : frames)
    {
        world.Step();
        SCOPED_TRACE(engine::Time::FrameCount());
        EXPECT_EQ(Input::GetKey(KeyCode::Space), expected.held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), expected.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), expected.up);
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), expected.horizontal);
    }
}

TEST(ScriptedInputBackend, TimedEventsFireOnTheFrameTheirTimeIsReached)
{
    test::TestWorld world;
    // The later event is listed first, so an event must not wait for the ones written before it.
    Play(R"({"events": [{"time": 0.5, "button": "Jump"}, {"time": 0.05, "accel": [0.25, -1, 0]}]})");
    // The step counts fit frames of 0.02 seconds starting at time 0. Three steps reach 0.04, short
    // of 0.05, and the fourth reaches 0.06. After 21 more the time is 0.48, and the next step
    // reaches 0.5 exactly.
    world.Step(3);
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 0.0f);
    world.Step();
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 0.25f);
    world.Step(21);
    EXPECT_FALSE(Input::GetButton("Jump"));
    world.Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

TEST(ScriptedInputBackend, TapBeginsThenEndsOnTheNextFrame)
{
    test::TestWorld world;
    // The "count" of 2 does not add a finger: the expected touch count stays at 1. Frame 1 begins
    // the touch, frame 2 ends it in the same place, and on frame 3 it is gone.
    Play(R"({"events": [{"frame": 1, "tap": [640, 360], "count": 2}]})");
    ExpectTouchSteps(world, {{0, TouchPhase::Began, 0, 0},
                             {1, TouchPhase::Began, 640, 0},
                             {1, TouchPhase::Ended, 640, 0},
                             {0, TouchPhase::Began, 0, 0}});
}

TEST(ScriptedInputBackend, DragMovesEvenlyAndEndsWithItsLastStep)
{
    test::TestWorld world;
    // Three frames of movement follow the frame that puts the finger down, so the drag spans four.
    // The 300 units split into steps of 100, and the last step arrives at 400 and ends the touch
    // in the same frame.
    Play(R"({"events": [{"frame": 0, "drag": [[100, 50], [400, 50]], "frames": 3}]})");
    ExpectTouchSteps(world, {{1, TouchPhase::Began, 100, 0},
                             {1, TouchPhase::Moved, 200, 100},
                             {1, TouchPhase::Moved, 300, 100},
                             {1, TouchPhase::Ended, 400, 100},
                             {0, TouchPhase::Began, 0, 0}});
}

TEST(ScriptedInputBackend, StillDragIsStationaryAndFingersGetDistinctIds)
{
    test::TestWorld world;
    // The drag starts and ends at one point, so its finger is down without moving. It still holds
    // id 0 when the tap begins on frame 1, which is why the tap gets id 1.
    Play(R"({"events": [{"frame": 0, "drag": [[10, 10], [10, 10]], "frames": 3}, {"frame": 1, "tap": [20, 20]}]})");
    world.Step(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

TEST(ScriptedInputBackend, NamedFingerStaysDownMovesAndLifts)
{
    test::TestWorld world;
    // Unlike a drag, the finger is already down when the move starts, so the first half of the
    // move shows on frame 2 itself: 100 to 200, then 300 on frame 3. Between entries the finger
    // rests as Stationary with a delta of 0, and lifting it ends the touch where it last was.
    Play(R"({"events": [{"frame": 0, "finger": "stick", "down": [100, 50]},
                        {"frame": 2, "finger": "stick", "move": [300, 50], "frames": 2},
                        {"frame": 5, "finger": "stick", "up": true}]})");
    ExpectTouchSteps(world, {{1, TouchPhase::Began, 100, 0},
                             {1, TouchPhase::Stationary, 100, 0},
                             {1, TouchPhase::Moved, 200, 100},
                             {1, TouchPhase::Moved, 300, 100},
                             {1, TouchPhase::Stationary, 300, 0},
                             {1, TouchPhase::Ended, 300, 0},
                             {0, TouchPhase::Began, 0, 0}});
}

TEST(ScriptedInputBackend, NamedFingerMistakesAreLoggedAndTheRestPlays)
{
    test::TestWorld world;
    // Entries of one frame play in list order: the move in entry 0 fails although entry 1 puts the
    // same finger down on that frame.
    Play(R"({"events": [{"frame": 0, "finger": "a", "move": [1, 1]},
                        {"frame": 0, "finger": "a", "down": [10, 10]},
                        {"frame": 1, "finger": "a", "down": [20, 20]},
                        {"frame": 1, "finger": "b", "up": true},
                        {"frame": 1, "finger": "", "down": [0, 0]},
                        {"frame": 1, "finger": "c"}]})");
    world.Step(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Still 10, since the second "down" for a finger already down is refused and does not move it
    // to 20.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 10.0f);
    const std::string logs = world.Logs().Dump();
    for (const char* expected :
         {"entry 0: finger \"a\" is not down", "entry 2: finger \"a\" is already down",
          "entry 3: finger \"b\" is not down", "entry 4: \"finger\" must be a name", "entry 5: a finger needs"})
    {
        EXPECT_NE(logs.find(expected), std::string::npos) << expected << "\n" << logs;
    }
}

TEST(ScriptedInputBackend, DrivesMouseTextJoysticksRearPadAndKeyboard)
{
    test::TestWorld world;
    // Opened before the script plays, because the "keyboard" entry answers the keyboard that is
    // open at that moment.
    engine::TouchScreenKeyboard* keyboard =
        engine::TouchScreenKeyboard::Open("", engine::TouchScreenKeyboardType::ASCIICapable);
    // The raw string leaves the backslash for the JSON parser, which turns \b into a backspace
    // character. The check on InputString below uses an ordinary literal, where C++ makes the same
    // character.
    Play(R"({"events": [
        {"frame": 0, "mouse": [320, 200]}, {"frame": 0, "mouseButton": 0}, {"frame": 0, "text": "ab\b"},
        {"frame": 0, "joysticks": ["Pad", ""]}, {"frame": 0, "rearPad": [960, 544]},
        {"frame": 0, "rearTouch": [30, 40], "frames": 2}, {"frame": 0, "keyboard": "RIDER"}, {"frame": 0, "scroll": [0, 1]}
    ]})");
    world.Step();
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 320.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // No other button is pressed by the script, so Fire1 must be reached through its binding to
    // mouse button 0.
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::InputString(), "ab\b");
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad", ""}));
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 1.0f);
    EXPECT_TRUE(Input::RearTouchPadEnabled());
    EXPECT_FLOAT_EQ(Input::RearTouchPadSize().y, 544.0f);
    ASSERT_EQ(Input::RearTouchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetRearTouch(0).position.y, 40.0f);
    // The rear touch is down at this point but must not be counted among the front touches.
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(keyboard->IsDone());
    EXPECT_EQ(keyboard->Text(), "RIDER");
    // Typed text and scrolling belong to one frame and are gone after this step, while the mouse
    // button stays held because nothing released it.
    world.Step();
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0.0f);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST(ScriptedInputBackend, BadEntriesAreLoggedAndSkippedWhileTheRestPlays)
{
    test::TestWorld world;
    // Entry 3 gives both a frame and a time and entry 4 gives neither; each entry needs exactly
    // one. The valid entry comes last, so it plays only if the eight before it do not stop the
    // script.
    Play(R"({"events": [
        {"frame": 0, "key": "Spacebar"},
        {"frame": 0, "axis": "Throttle", "value": 1},
        {"time": -1, "key": "A"},
        {"frame": 0, "time": 1, "key": "B"},
        {"key": "C"},
        {"frame": 0, "drag": [[0, 0]]},
        {"frame": 0, "wave": true},
        7,
        {"frame": 0, "key": "D"}
    ]})");
    world.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    for (KeyCode skipped : {KeyCode::A, KeyCode::B, KeyCode::C})
    {
        EXPECT_FALSE(Input::GetKey(skipped));
    }
    const std::vector<std::string> fragments = {
        "test.json entry 0: unknown key \"Spacebar\"; entry skipped",
        "test.json entry 1: unknown axis \"Throttle\"",
        "test.json entry 2: \"time\" must be",
        "test.json entry 3: needs exactly one",
        "test.json entry 4: needs exactly one",
        "test.json entry 5: \"drag\" must be",
        "test.json entry 6: no known action",
        "test.json entry 7: not an object",
    };
    for (const std::string& fragment : fragments)
    {
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, fragment), 1) << fragment << "\n" << world.Logs().Dump();
    }
    // The total equals the number of fragments, so no faulty entry logs a second error and the
    // valid one logs none.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), static_cast<int>(fragments.size()));
}

TEST(ScriptedInputBackend, MalformedOrMissingFileGivesOneLineAndNoInput)
{
    test::TestWorld world;
    test::TempDir dir;
    const std::filesystem::path broken = dir / "broken.json";
    // The list and the outer object are left unclosed. The temporary stream is destroyed at the
    // end of this statement, which flushes and closes the file before it is read.
    std::ofstream(broken) << R"({"events": [{"frame": 0, "key": "A"})";
    const auto fromBroken = ScriptedInputBackend::FromFile(broken);
    const auto fromMissing = ScriptedInputBackend::FromFile(dir / "missing.json");
    const auto noEvents = ScriptedInputBackend::FromText(R"({"frames": []})", "plain.json");
    // Loading gives a backend even on failure, so the caller can install it without a null check
    // and simply gets no input.
    EXPECT_EQ(fromBroken->EventCount(), 0u);
    EXPECT_EQ(fromMissing->EventCount(), 0u);
    EXPECT_EQ(noEvents->EventCount(), 0u);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, broken.string() + " is not valid JSON"), 1);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "cannot read " + (dir / "missing.json").string()), 1);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "plain.json has no \"events\" list"), 1);
    EXPECT_EQ(world.Logs().Lines().size(), 3u);
}

TEST(ScriptedInputBackend, ShippedScriptsLoadCleanlyAndFinish)
{
    for (const char* name : {"straight_jump.json", "carve_trick.json"})
    {
        SCOPED_TRACE(name);
        test::TestWorld world;
        auto backend =
            ScriptedInputBackend::FromFile(std::filesystem::path(SNOWBOARD_TEST_ASSETS) / "InputScripts" / name);
        // Taken before the move below, which empties the unique pointer. It stays usable while
        // Input keeps this backend installed.
        ScriptedInputBackend* script = backend.get();
        EXPECT_GT(script->EventCount(), 0u);
        Input::SetBackend(std::move(backend));
        // After 200 frames a script must still be playing, and after 600 it must be done with its
        // keys released and Vertical back at 0. A script edited to run longer or shorter has to
        // stay within these bounds.
        world.Step(200);
        EXPECT_FALSE(script->IsFinished());
        world.Step(400);
        EXPECT_TRUE(script->IsFinished());
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
        EXPECT_FALSE(Input::AnyKey());
        EXPECT_TRUE(world.Logs().Lines().empty()) << world.Logs().Dump();
    }
}

TEST(ScriptedInputBackend, StraightRunJumpsAtTwoSeconds)
{
    test::TestWorld world;
    Input::SetBackend(ScriptedInputBackend::FromFile(std::filesystem::path(SNOWBOARD_TEST_ASSETS) /
                                                     "InputScripts/straight_jump.json"));
    // At 0.02 seconds a frame, 100 steps play the times 0 to 1.98, so the jump button is still up.
    // The next step reaches 2 seconds and presses it.
    world.Step(100);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_FALSE(Input::GetKey("joystick button 0"));
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown("joystick button 0"));
    // Must be exactly 20 steps, since the up edge is visible for one frame.
    world.Step(20);
    EXPECT_TRUE(Input::GetKeyUp("joystick button 0"));
}

TEST(ScriptedInputBackend, PlaysGamePadsTheDeviceAndTheAndroidActivity)
{
    test::TestWorld world;
    // A pad's number is its place in the connected list, so joystick 2 is Pad B. The "device" part
    // stands outside the events and takes effect on loading, before the first Step.
    Play(R"({"device": {"model": "AFTB", "manufacturer": "Amazon", "android": true}, "events": [
        {"frame": 0, "connect": "Pad A"}, {"frame": 0, "connect": "Pad B"}, {"frame": 0, "padButton": 3, "joystick": 2},
        {"frame": 0, "stick": [0.5, -1]}, {"frame": 0, "windowFocus": false}, {"frame": 0, "slideOutPad": true},
        {"frame": 1, "disconnect": "Pad A"}, {"frame": 1, "padButton": 3, "joystick": 2, "down": false},
        {"frame": 2, "joysticks": null}
    ]})");
    EXPECT_EQ(engine::DeviceInfo::Model(), "AFTB") << "the device is set when the script loads";
    EXPECT_TRUE(engine::DeviceInfo::IsAndroid());
    world.Step();
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad A", "Pad B"}));
    EXPECT_TRUE(Input::GetKey("joystick 2 button 3"));
    EXPECT_TRUE(Input::GetKey("joystick button 3"));
    EXPECT_FALSE(Input::GetKey("joystick 1 button 3"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
    EXPECT_FALSE(engine::AndroidBridge::CurrentActivity().CallBool("hasWindowFocus"));
    // The slide-out pad entry shows up as navigationHidden 1 in the Android configuration, where
    // the game would read it.
    EXPECT_EQ(engine::AndroidBridge::CurrentConfiguration().GetInt("navigationHidden"), 1);
    world.Step();
    // Removing Pad A shortens the list, but the release on the same frame still names joystick 2,
    // the slot in which the button was pressed.
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"Pad B"}));
    EXPECT_TRUE(Input::GetKeyUp("joystick button 3"));
    world.Step();
    // A null list differs from an empty one: JoystickNameList passes it on as an empty optional,
    // while GetJoystickNames turns it into an empty list.
    EXPECT_FALSE(Input::JoystickNameList().has_value());
    EXPECT_TRUE(Input::GetJoystickNames().empty());
}

TEST(ScriptedInputBackend, ANullKeyboardEntryCancelsTheOpenKeyboard)
{
    test::TestWorld world;
    engine::TouchScreenKeyboard* keyboard = engine::TouchScreenKeyboard::Open("RIDER");
    Play(R"({"events": [{"frame": 0, "keyboard": null}]})");
    world.Step();
    // Cancelling also counts as done, so IsDone alone does not tell whether the text was accepted.
    // The text is the one the keyboard was opened with.
    EXPECT_TRUE(keyboard->IsDone());
    EXPECT_TRUE(keyboard->WasCanceled());
    EXPECT_EQ(keyboard->Text(), "RIDER");
}

TEST(ScriptedInputBackend, BadGamePadEntriesAreLoggedAndSkipped)
{
    test::TestWorld world;
    // The model is a number and not a string, so the device part is refused and the default facts
    // stay, but the events still play. Entries 0 and 1 each go one past a limit: buttons end at 19
    // and joysticks at 5.
    Play(R"({"device": {"model": 7}, "events": [
        {"frame": 0, "padButton": 20}, {"frame": 0, "padButton": 1, "joystick": 6}, {"frame": 0, "stick": [1]},
        {"frame": 0, "connect": 5}, {"frame": 0, "slideOutPad": "open"}, {"frame": 0, "padButton": 1}
    ]})");
    world.Step();
    // The last entry names no joystick, and its button must still answer to the any-joystick name.
    EXPECT_TRUE(Input::GetKey("joystick button 1"));
    EXPECT_EQ(engine::DeviceInfo::Model(), engine::DeviceFacts().model);
    for (const char* fragment : {"\"device\" must be", "entry 0: \"padButton\" must be 0 to 19",
                                 "entry 1: \"padButton\" must be", "entry 2: \"stick\" must be [x, y]",
                                 "entry 3: \"connect\" must be a pad name", "entry 4: \"slideOutPad\" must be"})
    {
        EXPECT_EQ(world.Logs().Count(engine::LogType::Error, fragment), 1) << fragment << "\n" << world.Logs().Dump();
    }
}
