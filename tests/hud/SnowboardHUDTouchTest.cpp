/*
 * Puts scripted fingers on the drawn controls and follows their effect to the controller's inputs.
 * A case first sets what the HUD takes up when it is built, such as the stick lock or the stretch,
 * then calls MakeHud. It gets pixel positions from the controls' world rectangles, writes them
 * into a script with Point and Play, and runs that script with Frame. Frame clears the
 * controller's inputs before each step, so a value read afterwards was offered in the last step.
 * The later cases call the HUD directly to check opacity, hiding, the tutorial bar and the glows.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "hud/SnowboardEditModeHandler.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardSpriteOffset.h"
#include "hud/SnowboardTutorialController.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "rider/SnowboardController.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The HUD's touch stick and action buttons on the shipped layout, driven by scripted
// fingers: what the stick offers the controller and which button is held.
namespace
{

using Button = SnowboardHUD::ButtonInput;
using Task = SnowboardTutorialController::TutorialState;

class ActivePad : public Tq_SnowboardGame::LegacyInput::TqControllerBase
{
public:
    // The pad counts as in use from the start, with no key pressed.
    ActivePad() { SetActivityState(true); }
    std::string Name() const override { return "HID"; }
    bool IsAvailable() const override { return true; }
    Tq_SnowboardGame::LegacyInput::eControllerType Type() const override
    {
        return Tq_SnowboardGame::LegacyInput::eControllerType::HID;
    }
};

std::string Point(engine::Vector2 aPoint)
{
    // Writes a JSON pair with six decimals, so (640, 360) becomes [640.000000, 360.000000].
    return "[" + std::to_string(aPoint.x) + ", " + std::to_string(aPoint.y) + "]";
}

class HudTouch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::StoredSettings::Open(data.Path());
        // These settings are global. Fixed values keep the expected numbers below independent of
        // whatever ran before.
        SnowboardConst::STERRING_TYPE = SteeringSystem::STICK;
        SnowboardConst::STEERING_VALUE = 1.0f;
        SnowboardConst::INTERP_VALUE = 1.0f;
    }
    void TearDown() override
    {
        SnowboardConst::STERRING_TYPE = SteeringSystem::STICK;
        SnowboardConst::PLAYING_HAND = PlayingHand::RightHanded;
        engine::StoredSettings::Close();
    }

    // The HUD set up with its layout and a controller; the fingers come later.
    void MakeHud()
    {
        controller = engine::SceneObject::Create("Controller")->AddComponent<SnowboardController>();
        hud = engine::SceneObject::Create("HUD")->AddComponent<SnowboardHUD>();
        // Handed over before the first step, so the HUD has its controller when it first updates.
        hud->SetController(controller);
        world.Step();
        ASSERT_NE(hud->stickBaseBTN.Get(), nullptr);
        // The intro is over: the controls show and the HUD runs them every frame.
        hud->OnFadInDone();
        world.Step();
    }

    void Play(const std::string& aEvents)
    {
        // Each call replaces the script and starts its frames at 0 again, which lets a case play
        // several scripts in a row.
        engine::Input::SetBackend(engine::ScriptedInputBackend::FromText(R"({"events": [)" + aEvents + "]}", "t.json"));
    }

    void Frame(int aFrames = 1)
    {
        for (int frame = 0; frame < aFrames; ++frame)
        {
            // Cleared before every step, not once per call, so after Frame(3) only the third
            // step's offers remain.
            ClearOffers();
            world.Step();
        }
    }

    // Without a rider the controller keeps its offers; each frame starts from none here.
    void ClearOffers() const
    {
        controller->steeringInput = controller->brakeInput = controller->speedInput = 0.0f;
        controller->balanceInput = controller->horizontalTrickInput = controller->verticalTrickInput = 0.0f;
        controller->spinFlipInput = {};
    }

    engine::Vector2 ScreenOf(const engine::KitButton* aButton) const
    {
        // Scripts speak in screen pixels while rectangles are in world units, so the point goes
        // through the camera that draws the UI.
        const engine::KitCamera* camera = engine::KitManager::Instance().UICamera();
        const engine::Vector2 centre = aButton->WorldRect().Center();
        return camera->WorldToScreenPoint({centre.x, centre.y, 0.0f});
    }

    engine::Vector2 StickCentre() const { return ScreenOf(hud->stickBaseBTN.Get()); }
    // Turns a world length into pixels, for pushes measured against the stick's size.
    float PixelsPerUnit() const { return engine::KitManager::Instance().UICamera()->PixelsPerUnit(); }

    test::TempDir data;
    test::TestWorld world;
    SnowboardController* controller = nullptr;
    SnowboardHUD* hud = nullptr;
};

TEST_F(HudTouch, StickPushedBeyondTheRimGivesFullSpeedAndRecentresWhenLifted)
{
    MakeHud();
    const engine::Vector2 centre = StickCentre();
    Play(R"({"frame": 0, "finger": "s", "down": )" + Point(centre) + R"(},
            {"frame": 1, "finger": "s", "move": )" +
         Point(centre + engine::Vector2(0, 400)) + R"(},
            {"frame": 4, "finger": "s", "up": true})");
    // Plays frames 0 to 2: the finger lands on the centre, then stands 400 pixels above it and is
    // still down.
    Frame(3);
    EXPECT_NEAR(hud->LastRawJoystickInput.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hud->LastRawJoystickInput.y, 1.0f, 1e-4f);
    // One push feeds several inputs. Full up gives speed 1 and brake -1, plus the vertical trick
    // and flip directions.
    EXPECT_NEAR(controller->speedInput, 1.0f, 1e-4f);
    EXPECT_NEAR(controller->brakeInput, -1.0f, 1e-4f);
    EXPECT_NEAR(controller->verticalTrickInput, 1.0f, 1e-4f);
    EXPECT_NEAR(controller->spinFlipInput.y, 1.0f, 1e-4f);
    EXPECT_NEAR(controller->balanceInput, 0.0f, 1e-4f);
    // The knob stays pinned to the rim, half the base's width above its centre.
    const float radius = hud->stickBaseBTN->WorldRect().width / 2.0f;
    const engine::Vector2 knob = hud->stickBTN->WorldRect().Center() - hud->stickBaseBTN->WorldRect().Center();
    EXPECT_NEAR(knob.x, 0.0f, 1e-3f);
    EXPECT_NEAR(knob.y, radius, 1e-3f);
    // Plays frames 3 and 4, the second of which lifts the finger.
    Frame(2);
    // -1 means that no finger holds the stick.
    EXPECT_EQ(hud->currentFingerId, -1);
    EXPECT_EQ(hud->LastRawJoystickInput, engine::Vector2());
    EXPECT_EQ(controller->speedInput, 0.0f);
    EXPECT_EQ(hud->stickBTN->WorldRect().Center(), hud->stickBaseBTN->WorldRect().Center());
}

// On a screen wider than the layout the HUD is stretched across; the stick rests where
// it is drawn, so a thumb held on the knob asks for nothing.
TEST_F(HudTouch, AThumbRestingOnTheDrawnKnobOfAStretchedHudSteersNothing)
{
    const float savedDelta = SnowboardConst::DELTA_RATIO;
    // Set before MakeHud, so the layout is stretched from the start.
    SnowboardConst::DELTA_RATIO = 1.2f;
    MakeHud();
    const engine::Vector2 centre = StickCentre();
    Play(R"({"frame": 0, "finger": "s", "down": )" + Point(centre) + R"(},
            {"frame": 4, "finger": "s", "up": true})");
    Frame(3);
    // Put back before the checks, which need only what the steps left behind.
    SnowboardConst::DELTA_RATIO = savedDelta;
    // Zero steering would also come from a thumb that missed the stick, so the hold is checked
    // first.
    EXPECT_GE(hud->stickTouchHoldCount, 1) << "the thumb took the stick";
    EXPECT_NEAR(hud->LastRawJoystickInput.x, 0.0f, 1e-4f);
    EXPECT_NEAR(controller->steeringInput, 0.0f, 1e-4f);
    EXPECT_EQ(hud->stickBTN->WorldRect().Center(), hud->stickBaseBTN->WorldRect().Center());
}

TEST_F(HudTouch, StickShapesDiagonalsDeadZonesAndSteersSmoothly)
{
    MakeHud();
    const engine::Vector2 centre = StickCentre();
    // Half the base's width in pixels, so each push is given as a share of the rim's distance.
    const float radius = hud->stickBaseBTN->WorldRect().width / 2.0f * PixelsPerUnit();
    struct Case
    {
        engine::Vector2 push;
        engine::Vector2 raw;
    };
    // The push of half a radius loses the dead zone of 0.1, and the rest is stretched over 0.9:
    // 0.4 / 0.9 = 0.444. Cut to a circle, the full diagonal would give only 0.707 per axis, so
    // reaching 1 shows the extra shaping. The middle case has a y of 0.15, so the vertical dead
    // zone is at least that wide.
    const Case cases[] = {
        {{radius * 3.0f, radius * 3.0f}, {1.0f, 1.0f}},   // a full diagonal reaches the corner
        {{radius * 0.08f, radius * 0.15f}, {0.0f, 0.0f}}, // inside both dead zones
        {{-radius * 0.5f, 0.0f}, {-(0.5f - 0.1f) / 0.9f, 0.0f}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.push.x);
        Play(R"({"frame": 0, "finger": "s", "down": )" + Point(centre) + R"(},
                {"frame": 1, "finger": "s", "move": )" +
             Point(centre + test.push) + R"(},
                {"frame": 3, "finger": "s", "up": true})");
        Frame(3);
        EXPECT_NEAR(hud->LastRawJoystickInput.x, test.raw.x, 1e-3f);
        EXPECT_NEAR(hud->LastRawJoystickInput.y, test.raw.y, 1e-3f);
        // Runs past the lift at frame 3, so the next round starts with no finger down.
        Frame(2);
    }
    // Steering follows the curved target at 3 stick units a second, never overshooting.
    Play(R"({"frame": 0, "finger": "s", "down": )" + Point(centre) + R"(},
            {"frame": 1, "finger": "s", "move": )" +
         Point(centre + engine::Vector2(radius * 3.0f, 0)) + R"(})");
    Frame(3);
    // Of the three frames the first only puts the finger down. The other two each add 3 * 0.02 =
    // 0.06, giving 0.12.
    EXPECT_NEAR(hud->CurrentInterpolatedJoystickPosition.x, 2.0f * 3.0f * 0.02f, 1e-3f);
    // The target of 1 takes about 17 steps of 0.06. The remaining frames would show any overshoot.
    Frame(30);
    EXPECT_NEAR(hud->CurrentInterpolatedJoystickPosition.x, 1.0f, 1e-5f);
    EXPECT_NEAR(controller->steeringInput, 1.0f, 1e-5f);
    // With tilt steering the stick no longer steers, but still gives the trick direction.
    hud->change_steer(SteeringSystem::TILT);
    // The last script has no lift, so the stick is still pushed fully right here. The zero
    // steering therefore comes from the change of mode.
    Frame();
    EXPECT_EQ(controller->steeringInput, 0.0f);
    EXPECT_NEAR(controller->horizontalTrickInput, 1.0f, 1e-5f);
}

TEST_F(HudTouch, OnlyATouchBeginningOutsideTheButtonHalfNearTheStickSteers)
{
    MakeHud();
    const engine::Vector2 centre = StickCentre();
    // Three quarters of the width is the middle of the right half, where the buttons are for a
    // right-handed player.
    const engine::Vector2 buttonHalf(static_cast<float>(engine::Screen::Width()) * 0.75f, 400.0f);
    // Begun on the buttons' half and slid onto the stick: never the stick's finger.
    Play(R"({"frame": 0, "finger": "b", "down": )" + Point(buttonHalf) + R"(},
            {"frame": 1, "finger": "b", "move": )" +
         Point(centre + engine::Vector2(0, 60)) + R"(, "frames": 2},
            {"frame": 5, "finger": "b", "up": true})");
    // The finger has slid to 60 pixels from the stick's centre and is still down. Where it began
    // decides, not where it is now.
    Frame(4);
    EXPECT_EQ(hud->currentFingerId, -1);
    EXPECT_EQ(hud->LastRawJoystickInput, engine::Vector2());
    // Plays the lift at frame 5, so the next script begins without a finger.
    Frame(2);
    // Begun on the stick's half but beyond the engage radius of a locked stick: nothing.
    const engine::Vector2 far = centre + engine::Vector2(0, SnowboardConst::MAGNITUDE_FACTOR * PixelsPerUnit() + 40);
    Play(R"({"frame": 0, "finger": "f", "down": )" + Point(far) + R"(},
            {"frame": 3, "finger": "f", "up": true})");
    Frame(2);
    // The HUD does take this finger as the stick's candidate, but the hold count of 0 shows that
    // it never engaged the stick.
    EXPECT_NE(hud->currentFingerId, -1);
    EXPECT_EQ(hud->stickTouchHoldCount, 0);
    EXPECT_EQ(hud->LastRawJoystickInput, engine::Vector2());
    EXPECT_EQ(hud->stickBaseBTN->WorldRect().Center(), hud->stickBTN->WorldRect().Center());
    Frame(2);
}

TEST_F(HudTouch, FloatingStickJumpsUnderTheFingerThenDrivesFromThere)
{
    // Stored before MakeHud, because the HUD takes up the lock setting while it is built. The
    // assertion below confirms it.
    engine::StoredSettings::SetInt(SnowboardConst::KEY_STICK_LOCK, 0);
    MakeHud();
    ASSERT_FALSE(hud->isStickLock);
    const engine::Vector2 centre = StickCentre();
    // Lies 60 pixels beyond the engage radius in height alone, so a locked stick would ignore it.
    const engine::Vector2 touch =
        centre + engine::Vector2(150, SnowboardConst::MAGNITUDE_FACTOR * PixelsPerUnit() + 60);
    // The point must also lie in the block on the stick's side, or the case would test the wrong
    // thing.
    ASSERT_TRUE(hud->editModeHandler->SideUIBlock.Contains(touch));
    Play(R"({"frame": 0, "finger": "f", "down": )" + Point(touch) + R"(},
            {"frame": 2, "finger": "f", "move": )" +
         Point(touch + engine::Vector2(0, 200)) + R"(},
            {"frame": 5, "finger": "f", "up": true})");
    // One step plays only the touch down, so the base has moved before any push.
    Frame();
    const engine::Vector2 moved = StickCentre();
    EXPECT_NEAR(moved.x, touch.x, 0.5f);
    EXPECT_NEAR(moved.y, touch.y, 0.5f);
    // The finger is now 200 pixels above the touch point. A full 1 with the base's new place as
    // centre shows that the push is measured from there.
    Frame(2);
    EXPECT_NEAR(hud->LastRawJoystickInput.y, 1.0f, 1e-3f);
    // Lifted, the stick goes back to its stored place.
    Frame(3);
    EXPECT_NEAR(StickCentre().x, centre.x, 0.5f);
    EXPECT_NEAR(StickCentre().y, centre.y, 0.5f);
}

TEST_F(HudTouch, OneActionButtonAtATimeFromPointerEvents)
{
    MakeHud();
    const engine::Vector2 ollie = ScreenOf(hud->ollieBTN.Get());
    const engine::Vector2 grab = ScreenOf(hud->grabBTN.Get());
    // Makes sure that nothing lies over the button at this point, or the presses below would go to
    // another control.
    ASSERT_EQ(engine::KitManager::Instance().RaycastControls(ollie), hud->ollieBTN.Get()) << Point(ollie);
    // The second finger presses and leaves while the first holds its button, so it must change
    // nothing. Later it presses alone, then slides 300 pixels off the button without lifting.
    Play(R"({"frame": 0, "finger": "o", "down": )" + Point(ollie) + R"(},
            {"frame": 2, "finger": "g", "down": )" +
         Point(grab) + R"(},
            {"frame": 4, "finger": "g", "up": true},
            {"frame": 6, "finger": "o", "up": true},
            {"frame": 8, "finger": "g", "down": )" +
         Point(grab) + R"(},
            {"frame": 9, "finger": "g", "move": )" +
         Point(grab + engine::Vector2(0, 300)) + R"(})");
    // Each pair is the number of frames played so far and the button held then. After 3 frames the
    // grab press of frame 2 has been seen and ignored; after 7 the ollie finger is up; after 10
    // the grab finger has slid away.
    const std::pair<int, Button> expected[] = {{1, Button::OllieButton}, {3, Button::OllieButton},
                                               {5, Button::OllieButton}, {7, Button::NotActive},
                                               {9, Button::GrabButton},  {10, Button::NotActive}};
    int frame = 0;
    for (const auto& [until, button] : expected)
    {
        // The numbers are totals, so the difference is what is still to be played: 1, 2, 2, 2, 2
        // and 1 frames.
        Frame(until - frame);
        frame = until;
        EXPECT_EQ(hud->activeButton, button) << "frame " << frame;
    }
    // A finger on a button never steers.
    EXPECT_EQ(hud->currentFingerId, -1);
}

TEST_F(HudTouch, OpacityTintsTheButtonsAndTheStickBase)
{
    MakeHud();
    hud->set_opacity(OpacityLevel::MAX);
    EXPECT_FLOAT_EQ(hud->ollieBTN->color.a, 1.0f);
    EXPECT_FLOAT_EQ(hud->stickBaseBTN->color.a, 1.0f);
    hud->set_opacity(OpacityLevel::LOW);
    EXPECT_FLOAT_EQ(hud->grabBTN->color.a, 0.25f);
    // The knob is not tinted and keeps full opacity at the low level too.
    EXPECT_FLOAT_EQ(hud->stickBTN->color.a, 1.0f);
}

TEST_F(HudTouch, HiddenControlsComeBackOnTouchExceptAfterTheFinish)
{
    MakeHud();
    hud->HideOnScreenControls();
    EXPECT_TRUE(hud->ollieBTN->IsHidden());
    hud->OnTouchActivity();
    EXPECT_FALSE(hud->ollieBTN->IsHidden());
    // The two ways of hiding differ: a touch undoes HideOnScreenControls but not HideControls,
    // which therefore has to come last here.
    hud->HideControls();
    hud->OnTouchActivity();
    EXPECT_TRUE(hud->ollieBTN->IsHidden());
    EXPECT_TRUE(hud->stickBaseBTN->IsHidden());
}

TEST_F(HudTouch, TutorialTipBarSlidesUpIntoSightAndBackDownOverASecond)
{
    MakeHud();
    engine::SceneObject* bar = hud->tutorialBarGO.Get();
    ASSERT_NE(bar, nullptr);
    // Reads the height anew on every call, as the bar moves between checks.
    const auto y = [bar] { return bar->GetTransform().GetLocalPosition().y; };
    EXPECT_FLOAT_EQ(y(), SnowboardHUD::TIP_BAR_HIDDEN_Y) << "out of sight before the first tip";
    const float x = bar->GetTransform().GetLocalPosition().x;

    hud->ShowTutorialTipBar("Jump off the kickers.");
    EXPECT_EQ(hud->tutorialText->ShownText(), "Jump off the kickers.");
    // 25 frames are 0.5 s of the one-second slide, so the bar must be strictly between its two
    // places.
    Frame(25);
    EXPECT_GT(y(), SnowboardHUD::TIP_BAR_HIDDEN_Y);
    EXPECT_LT(y(), SnowboardHUD::TIP_BAR_SHOWN_Y) << "half way after half a second";
    // 55 frames in all make 1.1 s, just past the end of the slide.
    Frame(30);
    EXPECT_FLOAT_EQ(y(), SnowboardHUD::TIP_BAR_SHOWN_Y);
    EXPECT_FLOAT_EQ(bar->GetTransform().GetLocalPosition().x, x) << "only the height moves";

    // Hidden and shown again before the slide out ends: the new slide alone moves the bar.
    hud->HideTutorialTipBar();
    // Only 0.2 s of the slide out has passed. Left running, it would end 0.8 s later, within the
    // next 55 frames, and could pull the bar away from its shown height.
    Frame(10);
    hud->ShowTutorialTipBar("Land a flip.");
    Frame(55);
    EXPECT_FLOAT_EQ(y(), SnowboardHUD::TIP_BAR_SHOWN_Y);
    hud->HideTutorialTipBar();
    Frame(55);
    EXPECT_FLOAT_EQ(y(), SnowboardHUD::TIP_BAR_HIDDEN_Y);
}

TEST_F(HudTouch, TutorialGlowsLightEachTasksControlsButNoneWithAGamePad)
{
    MakeHud();
    using Glows = std::vector<std::string>;
    // Whole lists are compared, names in order. A glow left lit by the task before would make the
    // next row fail, and the last task must put out the grind button's.
    const std::vector<std::pair<Task, Glows>> table = {
        {Task::Task1Navigate, {"up"}},         {Task::Task2Jump, {"jump button"}},
        {Task::Task3Spins, {"left", "right"}}, {Task::Task4Grabs, {"rear grab button", "front grab button"}},
        {Task::Task5Flips, {"up", "down"}},    {Task::Task6Slides, {"grind button"}},
        {Task::Task7SpecialTrick, {}},
    };
    for (const auto& [task, glows] : table)
    {
        hud->ActivateTutorialGlow(static_cast<int>(task));
        EXPECT_EQ(hud->LitGlows(), glows) << "task " << static_cast<int>(task);
        EXPECT_EQ(hud->tutorialState, static_cast<int>(task));
    }
    // Lit again first, so that the empty list below is the work of the deactivation.
    hud->ActivateTutorialGlow(static_cast<int>(Task::Task3Spins));
    hud->DeactiveTutorialGlow();
    EXPECT_TRUE(hud->LitGlows().empty());

    // Added last, because an active pad would leave every row of the table above without glows.
    Tq_SnowboardGame::LegacyInput::TqInput_Old::Instance()->AddController(std::make_unique<ActivePad>());
    hud->ActivateTutorialGlow(static_cast<int>(Task::Task2Jump));
    EXPECT_TRUE(hud->LitGlows().empty()) << "a game pad shows no touch controls to light";
    // The task number is still recorded with a pad in use, though nothing lights up.
    EXPECT_EQ(hud->tutorialState, static_cast<int>(Task::Task2Jump));
}

} // namespace
