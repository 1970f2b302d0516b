/*
 * Exercises the input singleton and its controllers, from the choice of a controller for the
 * device to the menu events they raise. The choice is made when the instance is first asked for,
 * so device facts, model and bridge failures must be set before that. After that, world steps feed
 * scripted events to the controller, which polls for its pad, maps buttons and axes, and raises
 * static events that MenuLog writes down as lines. Facts, settings and event listeners are shared
 * by the whole process, so the fixtures put them back after a test.
 */
#include "input/TqInput_Old.h"

#include "engine/device/AndroidJava.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"

#include "input/TqControllerAmazon.h"
#include "input/TqControllerBase.h"
#include "input/TqControllerConst.h"
#include "input/TqControllerHIDJoystick.h"
#include "input/TqControllerKeyboard.h"
#include "input/TqControllerXperia.h"
#include "platform/TqEtcetera.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tq_SnowboardGame::LegacyInput;
using eKey = TqInput_Old::eKey;
using eAxis = TqInput_Old::eAxis;
using eNav = TqInput_Old::eInputNavigation;
using eState = TqControllerBase::eJoyStickAxisState;

namespace
{

// Every menu event the controllers raise, as lines in the order raised.
class MenuLog
{
public:
    // The name is captured by value, because the parameter is gone once add returns. The listeners
    // also hold this object's address, so a log must stay where it was created.
    MenuLog()
    {
        const auto add = [this](TqControllerBase::TqControllerEvent& aEvent, std::string aName) {
            aEvent.Add([this, aName](eInputEvent& aEvt) {
                lines.push_back(aName + " " + engine::EnumName(aEvt.controllerType));
            });
        };
        add(TqControllerBase::onOk, "ok");
        add(TqControllerBase::onCancel, "cancel");
        add(TqControllerBase::onStart, "start");
        add(TqControllerBase::onSelect, "select");
        add(TqControllerBase::onActive, "active");
        add(TqControllerBase::onInactive, "inactive");
        add(TqControllerBase::onDeviceBack, "back");
        // Navigation is subscribed separately, since its listeners also receive a direction. It
        // logs that direction and not the controller type.
        TqControllerBase::onNavigation.Add(
            [this](eNav aDirection, eInputEvent&) { lines.push_back("nav " + engine::EnumName(aDirection)); });
    }
    // Clears the menu events for everyone, including listeners that a test added itself.
    ~MenuLog() { TqControllerBase::ClearMenuEvents(); }
    // Returns the lines and empties the list, so the next call gives only what was raised since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

// The slide-out pad writes a stored setting: keep it inside a fresh folder.
struct StoredSettingsInTemp
{
    // The folder member is already built when this body runs, and it is destroyed only after the
    // destructor body has closed the settings.
    StoredSettingsInTemp() { engine::StoredSettings::Open(folder.Path()); }
    ~StoredSettingsInTemp() { engine::StoredSettings::Close(); }
    test::TempDir folder;
};

class InputTest : public ::testing::Test
{
protected:
    // The device facts are static. Without the reset, a test that poses as a TV stick would change
    // the controller chosen in the tests after it.
    ~InputTest() override { TqEtcetera::SetFacts({}); }

    // Declared before the world, so it is destroyed after it and the settings are still open while
    // the world shuts down.
    StoredSettingsInTemp settings;

    void Play(const std::string& aJson)
    {
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(aJson, "pad.json"));
    }
    // The first call creates the instance and picks its controller. Outside play Instance gives
    // null, so use this only while the world is playing.
    TqInput_Old& Input() { return *TqInput_Old::Instance(); }

    test::TestWorld world;
};

using StringList = std::vector<std::string>;

} // namespace

TEST(TqControllerBase, DefaultNamesCoverEveryActionAndAxis)
{
    for (std::size_t k = 0; k < TqControllerBase::KEY_COUNT; ++k)
    {
        EXPECT_EQ(TqControllerBase::arDefaultActionNames[k], "joystick button " + std::to_string(k));
    }
    const StringList axes = {"Horizontal", "Vertical", "Horizontal2", "Vertical2", "Horizontal3", "Vertical3", "", "",
                             "",           ""};
    EXPECT_EQ(StringList(TqControllerBase::arDefaultAxisNames.begin(), TqControllerBase::arDefaultAxisNames.end()),
              axes);
    // The first index counts joysticks from zero, so 4 is joystick 5. The second index is the axis
    // or button number as it stands.
    EXPECT_EQ(TqControllerConst::FormattedJoystickAllAxisNames[4][1], "joystick 5 axis 1");
    EXPECT_EQ(TqControllerConst::FormattedJoystickAllButtonNames[0][16], "joystick 1 button 16");

    TqControllerHIDJoystick pad;
    // Without a slot the name has no joystick number and stands for any joystick. Once a slot is
    // set, its number goes into the name.
    EXPECT_EQ(pad.GetButtonName(3), "joystick button 3");
    EXPECT_EQ(pad.GetButtonName(17), "joystick button 17");
    pad.SetJoystickSlot(2);
    EXPECT_EQ(pad.GetButtonName(3), "joystick 2 button 3");
    pad.SetJoystickSlot(7);
    EXPECT_EQ(pad.GetButtonName(3), "joystick 7 button 3");
}

// Listeners run in the order they were added and receive the same record by reference, so a flag
// set by the first is seen by the second.
TEST(TqControllerBase, OneRecordIsSharedByTheListenersSoTheFirstCanConsumeIt)
{
    TqControllerHIDJoystick pad;
    std::vector<bool> seen;
    TqControllerBase::onOk.Add([&](eInputEvent& aEvent) {
        seen.push_back(aEvent.isDirty);
        aEvent.isDirty = true;
    });
    TqControllerBase::onOk.Add([&](eInputEvent& aEvent) { seen.push_back(aEvent.isDirty); });
    pad.OnOk(eControllerType::HID);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    // A listener may hand the event on by clearing the flag; the next raise starts clean.
    TqControllerBase::ClearMenuEvents();
    seen.clear();
    TqControllerBase::onOk.Add([&](eInputEvent& aEvent) { aEvent.isDirty = false; });
    TqControllerBase::onOk.Add([&](eInputEvent& aEvent) { seen.push_back(aEvent.isDirty); });
    pad.OnOk(eControllerType::HID);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    // The remaining listeners refer to local variables of this test and have to go before it ends.
    TqControllerBase::ClearMenuEvents();
}

// The threshold of 0.5 must be exceeded, and the size counts, not the sign, as -0.9 shows. A held
// axis reaches AXIS_UP only on an exact 0; a small rest such as 0.1 skips it. AXIS_UP lasts one
// step, whatever the value.
TEST(TqControllerBase, AxisTrackerStepsByItsTable)
{
    struct Case
    {
        eState from;
        float value;
        eState to;
    };
    const Case cases[] = {
        {eState::AXIS_UNDEFINE, 0.51f, eState::AXIS_DOWN},    {eState::AXIS_UNDEFINE, 0.5f, eState::AXIS_UNDEFINE},
        {eState::AXIS_UNDEFINE, 0.0f, eState::AXIS_UNDEFINE}, {eState::AXIS_DOWN, -0.9f, eState::AXIS_HOLD},
        {eState::AXIS_DOWN, 0.0f, eState::AXIS_UNDEFINE},     {eState::AXIS_DOWN, 0.2f, eState::AXIS_UNDEFINE},
        {eState::AXIS_HOLD, 1.0f, eState::AXIS_HOLD},         {eState::AXIS_HOLD, 0.0f, eState::AXIS_UP},
        {eState::AXIS_HOLD, 0.1f, eState::AXIS_UNDEFINE},     {eState::AXIS_UP, 1.0f, eState::AXIS_UNDEFINE},
        {eState::AXIS_UP, 0.0f, eState::AXIS_UNDEFINE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(engine::EnumName(c.from) + " " + std::to_string(c.value));
        EXPECT_EQ(AxisButtonTracker::Step(c.from, c.value, 0.5f), c.to);
    }
}

// The push on frame 1 navigates and is then held. On frame 4 the value 0.1 resets the tracker at
// once, so frame 5 navigates again. The exact zero on frame 7 gives AXIS_UP, frame 8 is spent
// leaving that state although the stick is already pushed, and frame 9 navigates.
TEST_F(InputTest, StickPushNavigatesOncePerPushAndAfterAReleaseToZeroOnItsSecondFrame)
{
    MenuLog log;
    Play(R"({"events": [{"frame": 0, "connect": "Pad"},
        {"frame": 1, "stick": [1, 0]}, {"frame": 4, "stick": [0.1, 0]}, {"frame": 5, "stick": [1, 0]},
        {"frame": 7, "stick": [0, 0]}, {"frame": 8, "stick": [1, 0]}, {"frame": 9, "stick": [1, 0]}]})");
    // Creates the instance before the first step, so that it sees the script from frame 0 on.
    Input();
    std::vector<int> frames;
    for (int frame = 0; frame < 11; ++frame)
    {
        world.Step();
        for (const std::string& line : log.Take())
        {
            if (line == "nav Right")
            {
                frames.push_back(frame);
            }
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 5, 9}));
}

TEST(TqInput_Old, DeviceChoiceFollowsTheDevice)
{
    struct Case
    {
        const char* what;
        TqEtcetera::DeviceFacts plugin;
        std::string model;
        eControllerType type;
    };
    // Outlives the worlds made in the loop, since the slide-out pad stores a setting when it is
    // chosen.
    StoredSettingsInTemp settings;
    TqEtcetera::DeviceFacts fireTv;
    fireTv.isAndroid = true;
    fireTv.model = "AFTB";
    fireTv.manufacturer = "Amazon";
    // The TV stick is recognised from the plugin's facts and the slide-out pads from the engine's
    // model name, which must match in case. A device that matches neither gets the HID pad.
    const Case cases[] = {{"phone", {}, "Pixel 7", eControllerType::HID},
                          {"TV stick", fireTv, "Amazon AFTB", eControllerType::Joystick},
                          {"slide-out pad", {}, "Sony Ericsson R800i", eControllerType::Xperia},
                          {"other slide-out pad", {}, "Z1i", eControllerType::Xperia},
                          {"case matters", {}, "sony ericsson r800i", eControllerType::HID}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new world for each row, so that the instance is made anew and chooses again.
        test::TestWorld fresh;
        // Facts and model come before Instance, because the choice is made as the instance is
        // created.
        TqEtcetera::SetFacts(c.plugin);
        engine::DeviceInfo::Set({c.model, "", true});
        const TqInput_Old& input = *TqInput_Old::Instance();
        ASSERT_EQ(input.Controllers().size(), 1u);
        EXPECT_EQ(input.Controllers()[0]->Type(), c.type);
        TqEtcetera::SetFacts({});
    }
}

TEST_F(InputTest, SlideOutPadWhoseBridgeFailsFallsBackToTheGamePad)
{
    engine::DeviceInfo::Set({"Sony Ericsson R800i", "Sony Ericsson", true});
    // Set before the first access, so the failure hits while the slide-out controller is being
    // made. The player is left with one HID controller instead of none.
    engine::AndroidBridge::CurrentActivity().SetFailing("getResources", "no resources");
    ASSERT_EQ(Input().Controllers().size(), 1u);
    EXPECT_EQ(Input().Controllers()[0]->Type(), eControllerType::HID);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Slide-out pad unavailable"), 1);
}

// Polls come on the 1st, 121st and 241st update. The pad connected on frame 3 is missed by the
// first and found by the second, after 4 + 117 steps.
TEST_F(InputTest, PadIsNoticedAtThePollAndAPulledPadReadsNeutral)
{
    MenuLog log;
    Play(R"({"events": [{"frame": 3, "connect": "Pad"}, {"frame": 3, "padButton": 0},
                        {"frame": 130, "disconnect": "Pad"}, {"frame": 300, "joysticks": null}]})");
    TqInput_Old& input = Input();
    world.Step(4);
    EXPECT_FALSE(input.GetKey(eKey::Action4)) << "the first poll saw no pad";
    EXPECT_EQ(input.CurrentController(), nullptr);
    world.Step(117);
    EXPECT_TRUE(input.GetKey(eKey::Action4)) << "the 121st update polls again";
    EXPECT_EQ(input.CurrentController(), input.Controllers()[0].get());
    EXPECT_EQ(log.Take(), StringList{"active HID"});
    // Update 241 is the next poll, and the pad has been gone since frame 130. Its button was never
    // released in the script, yet the key reads as up.
    world.Step(120);
    EXPECT_FALSE(input.GetKey(eKey::Action4));
    EXPECT_FLOAT_EQ(input.GetAxis(eAxis::Axis0), 0.0f);
    EXPECT_FALSE(TqInput_Old::AnyActiveController());
    // Runs past frame 300, where the list of joysticks itself becomes null. Neither that nor the
    // pulled pad raises a menu event.
    world.Step(200);
    EXPECT_EQ(log.Take(), StringList{});
}

TEST_F(InputTest, ControllerTablesMapButtonsAndAxes)
{
    Play(R"({"events": [{"frame": 0, "connect": "Pad"},
        {"frame": 0, "padButton": 0}, {"frame": 0, "padButton": 2}, {"frame": 0, "padButton": 8},
        {"frame": 0, "key": "Return"},
        {"frame": 0, "axis": "Horizontal", "value": 0.7}, {"frame": 0, "axis": "5th_Axis", "value": 1},
        {"frame": 0, "axis": "6th_Axis", "value": -1}, {"frame": 0, "axis": "Horizontal3", "value": -0.2},
        {"frame": 0, "axis": "Vertical3", "value": 0.5}, {"frame": 0, "axis": "Horizontal2", "value": 0.4}]})");
    // Built directly, next to each other, so that one script shows how the two tables differ. Each
    // needs an Update after the step to notice the pad.
    TqControllerHIDJoystick hid;
    TqControllerAmazon tv;
    world.Step();
    hid.Update();
    tv.Update();
    EXPECT_TRUE(hid.GetKey(eKey::Action4));
    EXPECT_TRUE(hid.GetKey(eKey::Action5));
    EXPECT_FALSE(hid.GetKey(eKey::Action6));
    EXPECT_TRUE(hid.GetKey(eKey::Action8)) << "Return is start on the HID pad";
    EXPECT_FALSE(hid.GetKey(eKey::Action9));
    // The stick's 0.7 and the D-pad's 1 make 1.7, which is cut to 1.
    EXPECT_FLOAT_EQ(hid.GetAxis(eAxis::Axis0), 1.0f) << "stick and D-pad sum, clamped";
    // The stick is at 0 and the D-pad at -1, so 0 - (-1) = 1.
    EXPECT_FLOAT_EQ(hid.GetAxis(eAxis::Axis1), 1.0f) << "the D-pad's vertical axis is subtracted";
    EXPECT_FLOAT_EQ(hid.GetAxis(eAxis::Axis2), 0.4f);
    EXPECT_FLOAT_EQ(hid.GetAxis(eAxis::Axis6), 0.0f);

    EXPECT_FALSE(tv.GetKey(eKey::Action8)) << "start is button 7 on the TV stick";
    EXPECT_TRUE(tv.GetKey(eKey::Action9));
    EXPECT_TRUE(tv.GetKeyUp(eKey::Action9)) << "Action9 answers the held state";
    // 0.7 from Horizontal and -0.2 from Horizontal3 make 0.5. The 5th and 6th axes are not part of
    // this table, or the sum would have been cut to 1.
    EXPECT_FLOAT_EQ(tv.GetAxis(eAxis::Axis0), 0.5f);
    EXPECT_FLOAT_EQ(tv.GetAxis(eAxis::Axis1), 0.5f);
    EXPECT_FLOAT_EQ(tv.GetAxis(eAxis::Axis4), -0.2f);

    TqControllerKeyboard keyboard;
    EXPECT_EQ(keyboard.BoundKey(eKey::Action4), engine::KeyCode::DownArrow);
    EXPECT_EQ(keyboard.BoundKey(eKey::Action8), engine::KeyCode::Escape);
    // An action without a key is bound to None.
    EXPECT_EQ(keyboard.BoundKey(eKey::Action9), engine::KeyCode::None);
}

// Both pad buttons come up on frame 2, and that frame raises ok alone. The second release of
// button 1 on frame 3 changes nothing, as it is already up. Start follows the release of Return on
// frame 3, and back the release of Escape on frame 5.
TEST_F(InputTest, OkCancelStartAndBackRaiseOnReleases)
{
    MenuLog log;
    Play(R"({"events": [{"frame": 0, "connect": "Pad"},
        {"frame": 1, "padButton": 0}, {"frame": 1, "padButton": 1}, {"frame": 1, "key": "Return"},
        {"frame": 2, "padButton": 0, "down": false}, {"frame": 2, "padButton": 1, "down": false},
        {"frame": 3, "padButton": 1, "down": false}, {"frame": 3, "key": "Return", "down": false},
        {"frame": 4, "key": "Escape"}, {"frame": 5, "key": "Escape", "down": false}]})");
    Input();
    world.Step(6);
    EXPECT_EQ(log.Take(), (StringList{"active HID", "ok HID", "start HID", "back HID"}));
}

// Button 8 is Action9, whose GetKeyUp answers the held state. It is down from frame 1 to frame 3,
// so a plain check of that answer could confirm on several frames; exactly one ok is expected. The
// Menu key supplies start.
TEST_F(InputTest, TvStickConfirmsOnceWithButtonEight)
{
    MenuLog log;
    TqEtcetera::DeviceFacts fireTv;
    fireTv.isAndroid = true;
    fireTv.model = "AFTM";
    fireTv.manufacturer = "Amazon";
    // Must come before Input, which fixes the controller type.
    TqEtcetera::SetFacts(fireTv);
    Input();
    Play(R"({"events": [{"frame": 0, "connect": "TV"}, {"frame": 1, "padButton": 8},
        {"frame": 4, "padButton": 8, "down": false}, {"frame": 5, "key": "Menu"}, {"frame": 6, "key": "Menu", "down": false}]})");
    world.Step(7);
    EXPECT_EQ(log.Take(), (StringList{"active Joystick", "ok Joystick", "start Joystick"}));
}

TEST_F(InputTest, SlideOutPadOpensAndClosesOnceAndRaisesOkThenCancel)
{
    MenuLog log;
    engine::DeviceInfo::Set({"Sony Ericsson R800i", "Sony Ericsson", true});
    Play(R"({"events": [{"frame": 2, "slideOutPad": true},
        {"frame": 3, "padButton": 0}, {"frame": 3, "padButton": 1}, {"frame": 3, "key": "LeftArrow"},
        {"frame": 4, "padButton": 0, "down": false}, {"frame": 4, "padButton": 1, "down": false},
        {"frame": 4, "key": "LeftArrow", "down": false}, {"frame": 6, "slideOutPad": false}]})");
    TqInput_Old& input = Input();
    // The setting is written as the controller is created, before any frame has run.
    EXPECT_EQ(engine::StoredSettings::GetInt(std::string(TqControllerXperia::SONY_ERICSSON_DEVICE_KEY)), 1);
    // Frames 0 to 2, with the pad sliding open on the last of them.
    world.Step(3);
    EXPECT_EQ(log.Take(), StringList{"active Xperia"});
    EXPECT_TRUE(TqInput_Old::IsActive(eControllerType::Xperia));
    // Frames 3 and 4. The arrow navigates when pressed, while ok and cancel wait for the release.
    // Unlike the HID pad, this one raises both when the two buttons come up together.
    world.Step(2);
    EXPECT_EQ(log.Take(), (StringList{"nav Left", "ok Xperia", "cancel Xperia"}));
    // Frames 5 to 7, with the pad closed on frame 6. The lines are compared as a whole list, so a
    // repeated event would fail.
    world.Step(3);
    EXPECT_EQ(log.Take(), StringList{"inactive Xperia"});
    EXPECT_FALSE(input.Controllers()[0]->IsAvailable());
}

TEST_F(InputTest, FailingBridgeMidRunLogsOnceAndThePadReadsClosed)
{
    engine::DeviceInfo::Set({"Z1i", "Sony Ericsson", true});
    Play(R"({"events": [{"frame": 0, "slideOutPad": true}, {"frame": 0, "padButton": 0}]})");
    TqInput_Old& input = Input();
    world.Step(2);
    // Shows that the pad was open and readable first, so the later false comes from the failure.
    EXPECT_TRUE(input.GetKey(eKey::Action4));
    engine::AndroidBridge::CurrentActivity().SetFailing("hasWindowFocus", "dead object");
    // Several updates meet the failing call, but the error may be logged only once.
    world.Step(3);
    EXPECT_FALSE(input.GetKey(eKey::Action4));
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "Java bridge failed"), 1);
}

// The press on frame 1 goes unnoticed because no listener is bound yet. On frame 3 a button and a
// tap arrive together, and the tap leaves the activity flag false.
TEST_F(InputTest, ActivityIsSeenOnlyWhileListenedAndTouchClearsIt)
{
    Play(R"({"events": [{"frame": 0, "connect": "Pad"}, {"frame": 1, "padButton": 0},
        {"frame": 2, "padButton": 0, "down": false}, {"frame": 3, "padButton": 0}, {"frame": 3, "tap": [10, 10]},
        {"frame": 4, "padButton": 0, "down": false}, {"frame": 5, "padButton": 0}]})");
    TqInput_Old& input = Input();
    world.Step(2);
    EXPECT_FALSE(input.AnyControllerHadActivity()) << "nobody listened";
    std::vector<std::string> seen;
    input.BindListenToActivity([&](bool aHad) { seen.push_back(aHad ? "activity true" : "activity false"); });
    input.BindListenToTouch([&](eTouchType aType) { seen.push_back("touch " + engine::EnumName(aType)); });
    world.Step(2);
    EXPECT_EQ(seen, (StringList{"activity false", "touch Touch"}));
    EXPECT_FALSE(input.AnyControllerHadActivity());
    world.Step(2);
    EXPECT_EQ(seen.back(), "activity false");
    EXPECT_TRUE(TqInput_Old::AnyActiveController());
}

// UI and Game alternate from row to row, so each load has to change the mode and none can pass on
// a leftover value. The names also vary in case and in what surrounds the telling part.
TEST_F(InputTest, GameInputModeFollowsTheSceneName)
{
    TqInput_Old& input = Input();
    struct Case
    {
        const char* scene;
        TqInput_Old::eGameInputMode mode;
    };
    const Case cases[] = {
        {"main_menu", TqInput_Old::eGameInputMode::UI},       {"Level_03_HalfPipe", TqInput_Old::eGameInputMode::Game},
        {"session_results", TqInput_Old::eGameInputMode::UI}, {"BigAir_Night", TqInput_Old::eGameInputMode::Game},
        {"dummy_scene", TqInput_Old::eGameInputMode::UI},     {"TUTORIAL", TqInput_Old::eGameInputMode::Game},
        {"track_selection", TqInput_Old::eGameInputMode::UI}};
    std::vector<std::string> names;
    for (const Case& c : cases)
    {
        names.emplace_back(c.scene);
        // Empty scenes are enough, since only the name is looked at.
        engine::SceneManager::RegisterBuilder(c.scene, [](engine::Scene&) {});
    }
    // The whole list is registered before the first load.
    engine::SceneManager::SetBuildList(names);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scene);
        engine::SceneManager::LoadScene(c.scene);
        // The mode is checked after a step, when the new scene is in place.
        world.Step();
        EXPECT_EQ(input.GameInputMode(), c.mode);
    }
    // Drops the mode lines logged by the loads. The last row left the mode at UI, so setting UI
    // again is no change and must log nothing.
    world.Logs().Clear();
    input.SetGameInputMode(TqInput_Old::eGameInputMode::UI);
    EXPECT_FALSE(world.Logs().Contains("GameInputMode:"));
}

TEST(TqInput_Old, JoystickNamesGiveTheirSlotAndEngineName)
{
    test::TestWorld world;
    // A slot is given only for the full form with a number and a button. The three names that
    // break the form give 0 and log one error apiece.
    EXPECT_EQ(TqInput_Old::GetJoystickEngineNameSlot("joystick 2 button 3"), 2);
    EXPECT_EQ(TqInput_Old::GetJoystickEngineNameSlot("joystick 2"), 0);
    EXPECT_EQ(TqInput_Old::GetJoystickEngineNameSlot("pad x"), 0);
    EXPECT_EQ(TqInput_Old::GetJoystickEngineNameSlot("joystick x button 3"), 0);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 3);
    // The name is the part after "by".
    EXPECT_EQ(TqInput_Old::GetJoystickEngineName("joystick 1 by Acme Pad"), "Acme Pad");
}

// On a pad of 960 by 360, the touch at the left edge and half height gives -1 and 0. The touch at
// the right edge with y at 0 gives 1 and 1, so y grows downwards on the pad while up is positive
// on the stick.
TEST_F(InputTest, RearPadSticksSpanThePadHeight)
{
    Play(R"({"events": [{"frame": 0, "rearPad": [960, 360]}, {"frame": 0, "rearTouch": [0, 180], "frames": 3},
        {"frame": 0, "rearTouch": [960, 0], "frames": 3}]})");
    world.Step();
    EXPECT_EQ(TqInput_Old::LeftStick(), engine::Vector2(-1.0f, 0.0f));
    EXPECT_EQ(TqInput_Old::RightStick(), engine::Vector2(1.0f, 1.0f));
}

// Outside play (a tool editing a layout) an input singleton met on access is destroyed at
// once and none is made; back in play the next access makes one again.
TEST(TqInput_Old, AnInstanceMetOutsidePlayIsDestroyedAtOnce)
{
    // Asked before the world is made, because the world is what puts the engine into play.
    EXPECT_FALSE(engine::Application::IsPlaying()) << "no engine, no play";
    test::TestWorld world;
    ASSERT_TRUE(engine::Application::IsPlaying());
    ASSERT_NE(TqInput_Old::Instance(), nullptr);
    // The instance already exists at this point, so the next access meets it outside play.
    engine::Engine::Instance().SetPlaying(false);
    EXPECT_EQ(TqInput_Old::Instance(), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("Tq_Input_Old"), nullptr) << "its object is gone at once";
    // The refused access is logged once.
    EXPECT_EQ(world.Logs().Count("INSTANCE NULL - Forgot to init TqCore?"), 1);
    // Back in play, the next access must build a new instance and not return the destroyed one.
    engine::Engine::Instance().SetPlaying(true);
    EXPECT_NE(TqInput_Old::Instance(), nullptr);
}
