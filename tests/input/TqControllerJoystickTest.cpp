/*
 * Checks how the joystick controller turns engine keys and axes into game actions. Scripted events
 * or direct writes to the input state supply the raw values, and the controller is then asked for
 * keys and axes. Those reads go to the current engine state, so most tests never call Update; only
 * availability depends on it, since that is where the controller looks for a joystick.
 */
#include "input/TqControllerJoystick.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using Tq_SnowboardGame::LegacyInput::TqControllerJoystick;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;
using eAxis = TqInput_Old::eAxis;
using eKey = TqInput_Old::eKey;

namespace
{

class TqControllerJoystickTest : public ::testing::Test
{
protected:
    void Play(std::string_view aJson)
    {
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(aJson, "pad.json"));
    }

    test::TestWorld world;
    // Made always available, so the mapping tests need no joystick connected in their scripts.
    TqControllerJoystick pad{true};
};

} // namespace

TEST_F(TqControllerJoystickTest, AnswersOnceItsPollHasSeenAJoystickOrWhenMadeAlwaysAvailable)
{
    // The first step runs frame 0, with no joystick yet, and the second runs frame 1. A second
    // controller is made for the later check, so that its own first Update does the looking.
    Play(R"({"events": [{"frame": 1, "joysticks": ["Pad"]}]})");
    TqControllerJoystick unplugged;
    world.Step();
    unplugged.Update();
    EXPECT_FALSE(unplugged.IsAvailable());
    EXPECT_TRUE(pad.IsAvailable());
    TqControllerJoystick later;
    world.Step();
    later.Update();
    EXPECT_TRUE(later.IsAvailable());
    EXPECT_EQ(later.Name(), "Joystick");
}

TEST_F(TqControllerJoystickTest, MapsTheFaceButtonsAndStartToTheirActions)
{
    struct ButtonCase
    {
        const char* key;
        eKey action;
    };
    // The action numbers do not follow the button numbers: button 1 answers Action7, and button 2
    // answers Action5.
    const ButtonCase cases[] = {{"JoystickButton0", eKey::Action4},
                                {"JoystickButton2", eKey::Action5},
                                {"JoystickButton3", eKey::Action6},
                                {"JoystickButton1", eKey::Action7},
                                {"JoystickButton7", eKey::Action8}};
    for (const ButtonCase& c : cases)
    {
        SCOPED_TRACE(c.key);
        // Pressed on frame 0 and released on frame 1. A new script starts at frame 0 again, so
        // each row needs just two steps.
        Play(std::string(R"({"events": [{"frame": 0, "key": ")") + c.key + R"("}, {"frame": 1, "key": ")" + c.key +
             R"(", "down": false}]})");
        world.Step();
        EXPECT_TRUE(pad.GetKey(c.action));
        EXPECT_FALSE(pad.GetKeyUp(c.action));
        world.Step();
        EXPECT_FALSE(pad.GetKey(c.action));
        EXPECT_TRUE(pad.GetKeyUp(c.action));
    }
}

// Button 0 and the left arrow are both down, yet none of these actions reports it. The button
// belongs to Action4, and the arrow shows up only as an axis.
TEST_F(TqControllerJoystickTest, DigitalDirectionsAreNotButtonsOfThePad)
{
    Play(R"({"events": [{"frame": 0, "key": "JoystickButton0"}, {"frame": 0, "key": "LeftArrow"}]})");
    world.Step();
    for (eKey action : {eKey::Action0, eKey::Action1, eKey::Action2, eKey::Action3, eKey::Action9})
    {
        EXPECT_FALSE(pad.GetKey(action));
    }
}

TEST_F(TqControllerJoystickTest, StickAxesSumBothSticksClamped)
{
    Play(R"({"events": [
        {"frame": 0, "axis": "Horizontal", "value": 0.6},
        {"frame": 0, "axis": "Horizontal2", "value": 0.6},
        {"frame": 0, "axis": "Vertical", "value": -0.25},
        {"frame": 0, "axis": "Vertical2", "value": 0.5},
        {"frame": 0, "axis": "Horizontal3", "value": 0.75}
    ]})");
    world.Step();
    EXPECT_FLOAT_EQ(pad.GetAxis(eAxis::Axis0), 1.0f);
    EXPECT_FLOAT_EQ(pad.GetAxis(eAxis::Axis1), 0.25f);
    EXPECT_FLOAT_EQ(pad.GetAxis(eAxis::Axis2), 0.6f);
    EXPECT_FLOAT_EQ(pad.GetAxis(eAxis::Axis4), 0.75f);
    EXPECT_FLOAT_EQ(pad.GetAxis(eAxis::Axis6), 0.0f);
}

// The state is changed without a step in between, so a value remembered for the frame would fail
// here. The arrow counts as -1 on Axis0, giving 0.5 - 1 = -0.5, while Axis2 leaves the arrow out
// and stays at 0.5.
TEST_F(TqControllerJoystickTest, ReadsSeeAChangeMadeBetweenTwoReadsOfOneFrame)
{
    world.Step();
    const bool idle = pad.HasActivity();
    engine::Input::State().SetAxis("Horizontal2", 0.5f);
    const bool pushed = pad.HasActivity();
    const float stick = pad.GetAxis(eAxis::Axis0);
    engine::Input::State().SetKey(engine::KeyCode::LeftArrow, true);
    const float withArrow = pad.GetAxis(eAxis::Axis0);
    engine::Input::State().SetKey(engine::KeyCode::Joystick2Button3, true);

    EXPECT_FALSE(idle);
    EXPECT_TRUE(pushed);
    EXPECT_FLOAT_EQ(stick, 0.5f);
    EXPECT_FLOAT_EQ(pad.GetAxis(eAxis::Axis2), 0.5f);
    EXPECT_FLOAT_EQ(withArrow, -0.5f);
    EXPECT_TRUE(pad.GetKeyDown(eKey::Action6)) << "a button of the second joystick";
}
