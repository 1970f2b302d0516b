/*
 * Checks the static Input queries against device state that the tests write themselves, either
 * directly through Input::State() or from a backend polled by the engine. A TestWorld sets up the
 * engine that Input reads from and has to exist first; its Step moves on one frame. A change made
 * between two steps is visible at once, and its down or up edge lasts until the next Step. That is
 * why many tests take their readings into locals before stepping and compare them afterwards.
 */
#include "engine/input/Input.h"

#include "engine/input/InputBackend.h"
#include "engine/input/InputConfig.h"
#include "engine/input/InputState.h"
#include "engine/input/TouchScreenKeyboard.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace
{

using engine::Input;
using engine::KeyCode;

// Runs a test-given step on each poll, so a test drives the devices frame by frame.
class CallbackBackend final : public engine::InputBackend
{
public:
    explicit CallbackBackend(std::function<void(engine::InputState&)> aStep)
        : m_step(std::move(aStep))
    {
    }
    void Poll(engine::InputState& aState) override { m_step(aState); }

private:
    std::function<void(engine::InputState&)> m_step;
};

// One moment's answers for a key. Held is a lasting state, while down and up are edges that belong
// to a single frame, so the three must be read before the next Step.
struct KeyReading
{
    bool held;
    bool down;
    bool up;
};

KeyReading ReadSpace()
{
    return {Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space), Input::GetKeyUp(KeyCode::Space)};
}

} // namespace

TEST(Input, KeyEdgesLastExactlyOneFrame)
{
    test::TestWorld world;
    // Expected course: press gives held and down, the next frame held alone, release gives up
    // alone, and the frame after that nothing.
    Input::State().SetKey(KeyCode::Space, true);
    const KeyReading pressed = ReadSpace();
    world.Step();
    const KeyReading held = ReadSpace();
    Input::State().SetKey(KeyCode::Space, false);
    const KeyReading released = ReadSpace();
    world.Step();
    const KeyReading idle = ReadSpace();

    EXPECT_TRUE(pressed.held && pressed.down && !pressed.up);
    EXPECT_TRUE(held.held && !held.down && !held.up);
    EXPECT_TRUE(!released.held && !released.down && released.up);
    EXPECT_TRUE(!idle.held && !idle.down && !idle.up);
}

TEST(Input, PressAndReleaseInOneFrameShowBothEdges)
{
    test::TestWorld world;
    Input::State().SetKey(KeyCode::A, true);
    // No Step in between, so the key is already up when it is read. Both edges must survive, or a
    // tap shorter than a frame would be lost.
    Input::State().SetKey(KeyCode::A, false);
    EXPECT_TRUE(Input::GetKeyDown("a"));
    EXPECT_TRUE(Input::GetKeyUp("a"));
    EXPECT_FALSE(Input::GetKey("a"));
}

TEST(Input, AnyJoystickButtonNameMatchesEverySlot)
{
    test::TestWorld world;
    // Only joystick 3 presses its button 2. The any-joystick code, both spellings and the Fire3
    // button must follow from that one key, while joystick 1 stays untouched.
    Input::State().SetKey(KeyCode::Joystick3Button2, true);
    EXPECT_TRUE(Input::GetKey("joystick button 2"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton2));
    EXPECT_TRUE(Input::GetKey("joystick 3 button 2"));
    EXPECT_FALSE(Input::GetKey("joystick 1 button 2"));
    EXPECT_TRUE(Input::GetButton("Fire3"));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_TRUE(Input::AnyKeyDown());
}

// The any-joystick code stays held while at least one joystick holds the button, yet reports an up
// edge for each joystick that lets go. Held and up can therefore both be true in one frame, as in
// oneLetGo, where joystick 2 has released and joystick 4 has not.
TEST(Input, AnyJoystickButtonFollowsEachJoystickUntilAllLetGo)
{
    test::TestWorld world;
    Input::State().SetKey(KeyCode::Joystick2Button4, true);
    Input::State().SetKey(KeyCode::Joystick4Button4, true);
    world.Step();
    Input::State().SetKey(KeyCode::Joystick2Button4, false);
    const KeyReading oneLetGo = {Input::GetKey(KeyCode::JoystickButton4), Input::GetKeyDown(KeyCode::JoystickButton4),
                                 Input::GetKeyUp(KeyCode::JoystickButton4)};
    world.Step();
    const bool upLastsOneFrame = Input::GetKeyUp(KeyCode::JoystickButton4);
    Input::State().SetKey(KeyCode::Joystick4Button4, false);
    const KeyReading bothLetGo = {Input::GetKey(KeyCode::JoystickButton4), Input::GetKeyDown(KeyCode::JoystickButton4),
                                  Input::GetKeyUp("joystick button 4")};
    // A fresh press just before the reset, so that the checks below cover the down edge as well as
    // the held state.
    Input::State().SetKey(KeyCode::Joystick5Button4, true);
    Input::ResetInputAxes();

    EXPECT_TRUE(oneLetGo.held && !oneLetGo.down && oneLetGo.up);
    EXPECT_FALSE(upLastsOneFrame);
    EXPECT_TRUE(!bothLetGo.held && !bothLetGo.down && bothLetGo.up);
    EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton4)) << "reset lets go of every joystick";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::JoystickButton4));
}

// An InputAxisId is made once and read many times. Its reads must not go stale within a frame, so
// no Step separates the three changes below.
TEST(Input, AxisIdSeesEachChangeMadeBetweenTwoReadsOfOneFrame)
{
    test::TestWorld world;
    const engine::InputAxisId horizontal("Horizontal");
    world.Step();
    Input::State().SetAxis("Horizontal", 0.25f);
    const float scripted = Input::GetAxis(horizontal);
    Input::State().SetAxis("Horizontal", -0.5f);
    const float rescripted = Input::GetAxis(horizontal);
    // The key adds to the scripted value instead of replacing it: -0.5 plus 1 from D gives 0.5.
    Input::State().SetKey(KeyCode::D, true);
    const float withKey = Input::GetAxis(horizontal);

    EXPECT_FLOAT_EQ(scripted, 0.25f);
    EXPECT_FLOAT_EQ(rescripted, -0.5f);
    EXPECT_FLOAT_EQ(withKey, 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis(horizontal), Input::GetAxis("Horizontal"));
    // An id made without a name reads as 0.
    EXPECT_FLOAT_EQ(Input::GetAxis(engine::InputAxisId()), 0.0f);
}

TEST(Input, AxisIdFollowsARebindingAndAnotherEnginesState)
{
    // Made before any engine exists and used across two configurations, so it cannot rely on a
    // lookup done at construction.
    const engine::InputAxisId throttle("Throttle");
    {
        test::TestWorld world;
        // A copy, so the original configuration can be put back after SetCurrent has replaced it.
        const engine::InputConfig shipped = engine::InputConfig::Current();
        EXPECT_FLOAT_EQ(Input::GetAxis(throttle), 0.0f);
        std::string error;
        engine::InputConfig::SetCurrent(
            *engine::InputConfig::Parse(R"({"axes": [{"name": "Throttle", "positive": ["w"]}]})", error));
        Input::State().SetKey(KeyCode::W, true);
        const float bound = Input::GetAxis(throttle);
        // W stays pressed while its key moves from the positive to the negative list, so the same
        // id has to turn from 1 to -1 without any input change.
        engine::InputConfig::SetCurrent(
            *engine::InputConfig::Parse(R"({"axes": [{"name": "Throttle", "negative": ["w"]}]})", error));
        const float rebound = Input::GetAxis(throttle);
        engine::InputConfig::SetCurrent(shipped);

        EXPECT_FLOAT_EQ(bound, 1.0f);
        EXPECT_FLOAT_EQ(rebound, -1.0f) << "nothing pressed changed, only the binding";
        EXPECT_FLOAT_EQ(Input::GetAxis(throttle), 0.0f);
        // Throttle is unknown both before the first binding and after the configuration is
        // restored, but it is logged once.
        EXPECT_EQ(world.Logs().Count("unknown axis \"Throttle\""), 1);
    }
    const engine::InputAxisId horizontal("Horizontal");
    {
        // The first engine ends with this scope, before the second begins. The id has read 1.0
        // here and must not carry that value over.
        test::TestWorld first;
        Input::State().SetAxis("Horizontal", 1.0f);
        ASSERT_FLOAT_EQ(Input::GetAxis(horizontal), 1.0f);
    }
    test::TestWorld second;
    second.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis(horizontal), 0.0f);
}

TEST(Input, AxisHoldsItsValueUntilChanged)
{
    test::TestWorld world;
    Input::State().SetAxis("Horizontal", -0.5f);
    // Several frames pass without a new SetAxis. Unlike a key edge, an axis value is not cleared
    // at the end of a frame.
    world.Step(3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);
    Input::State().SetAxis("Horizontal", 0.25f);
    world.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST(Input, KeyboardKeysDriveTheMainAxesClamped)
{
    test::TestWorld world;
    Input::State().SetKey(KeyCode::RightArrow, true);
    // The right arrow gives 1 and the axis 0.5; the sum of 1.5 is clamped to 1.
    Input::State().SetAxis("Horizontal", 0.5f);
    Input::State().SetKey(KeyCode::S, true);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1.0f);
}

TEST(Input, EveryGameAxisNameIsDefined)
{
    test::TestWorld world;
    for (std::string_view name : {"Horizontal", "Vertical", "Horizontal2", "Vertical2", "Horizontal3", "Vertical3",
                                  "5th_Axis", "6th_Axis", "joystick 1 axis 0", "joystick 5 axis 1"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::InputState::IsAxisName(name));
    }
    // Joystick axis names go up to joystick 5, so 6 is the first one refused.
    EXPECT_FALSE(engine::InputState::IsAxisName("joystick 6 axis 0"));
}

TEST(Input, UnknownNamesReadNothingAndLogOncePerName)
{
    test::TestWorld world;
    // Repeated reads show that a name is reported once and not on each read, which would flood the
    // log of a game that polls it every frame.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 0.0f);
        EXPECT_FALSE(Input::GetKey("hyper"));
        EXPECT_FALSE(Input::GetButtonDown("Boost"));
    }
    EXPECT_FLOAT_EQ(Input::GetAxis(""), 0.0f);
    EXPECT_FALSE(Input::GetKey(std::string_view()));
    EXPECT_EQ(world.Logs().Count("unknown axis \"Throttle\""), 1) << world.Logs().Dump();
    EXPECT_EQ(world.Logs().Count("unknown key \"hyper\""), 1);
    EXPECT_EQ(world.Logs().Count("unknown button \"Boost\""), 1);
    // One line for each of the three unknown names; the two reads after the loop add none.
    EXPECT_EQ(world.Logs().Lines().size(), 3u);
}

TEST(Input, BackendIsPolledOnceEachFrameBeforeUpdates)
{
    test::TestWorld world;
    int polls = 0;
    Input::SetBackend(std::make_unique<CallbackBackend>([&polls](engine::InputState& aState) {
        ++polls;
        // Presses Return on the second poll and releases it on the others. Three steps thus read
        // as nothing, down and up, which also shows that the poll's changes are visible by the
        // time Step returns.
        aState.SetKey(KeyCode::Return, polls == 2);
    }));
    world.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_EQ(polls, 3);
}

TEST(Input, MultiTouchOffReportsOnlyTheFirstFinger)
{
    test::TestWorld world;
    engine::Touch second;
    second.fingerId = 1;
    // The first touch keeps its default finger id of 0, and the second has 1.
    Input::State().SetTouches({engine::Touch(), second});
    EXPECT_EQ(Input::TouchCount(), 2);
    // The touches were set before the switch, so the limit is applied when they are read and not
    // when they arrive.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches().size(), 1u);
    // With one touch visible, index 1 is out of range: it gives a touch with finger id 0 and logs
    // an error.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "no touch at index 1"), 1);
}

TEST(Input, ResetInputAxesLetsGoOfEverything)
{
    test::TestWorld world;
    // W drives the Vertical axis, while Vertical2 is set directly, so both sources of an axis
    // value have to be cleared.
    Input::State().SetKey(KeyCode::W, true);
    Input::State().SetAxis("Vertical2", 1.0f);
    Input::ResetInputAxes();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical2"), 0.0f);
}

// Input is static, so each new engine has to clear what the previous one left. The first world
// changes the backend, the multi-touch switch, an axis, the on-screen keyboard and the record of
// names already logged; the second must see none of it.
TEST(Input, NewEngineStartsFromNothingPressedWithTheNullBackend)
{
    {
        test::TestWorld first;
        Input::SetBackend(std::make_unique<CallbackBackend>(
            [](engine::InputState& aState) { aState.SetKey(KeyCode::Escape, true); }));
        Input::SetMultiTouchEnabled(false);
        Input::State().SetAxis("Horizontal", 1.0f);
        engine::TouchScreenKeyboard::Open("name");
        first.Step();
        EXPECT_FLOAT_EQ(Input::GetAxis("Nope"), 0.0f);
        ASSERT_TRUE(Input::GetKey(KeyCode::Escape));
    }
    test::TestWorld second;
    second.Step(2);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_EQ(engine::TouchScreenKeyboard::Current(), nullptr);
    EXPECT_FLOAT_EQ(Input::GetAxis("Nope"), 0.0f);
    // The first engine already reported this name. A new line here shows that the once-per-name
    // record starts again with the engine.
    EXPECT_EQ(second.Logs().Count("unknown axis \"Nope\""), 1);
}
