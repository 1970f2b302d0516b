// The touch stick and the four action buttons of the HUD.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardEditModeHandler.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardSpriteOffset.h"
#include "hud/SnowboardTutorialController.h"
#include "input/InputAdjustments.h"
#include "input/TqInput_Old.h"
#include "platform/DEVICE.h"
#include "platform/TqEtcetera.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "ui/StoredSettingsExt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using Tq_SnowboardGame::InputAdjustments;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

// StickOriginOf gives the stick's origin this z. The lengths measured from that origin are
// three-dimensional, so a gap between this depth and the z returned by ScreenToWorld would count
// as distance from the stick.
constexpr float STICK_ORIGIN_DEPTH = -15.0f;
constexpr float STEERING_CURVE = 1.7f;
constexpr float SPIN_FLIP_CURVE = 0.7f;
// The alpha gained per opacity level. set_opacity adds one to the level first, so level 0 gives
// 0.25 and level 3 gives 1.0.
constexpr float OPACITY_STEP = 0.25f;
// Where the button container sits when the safe area is narrower than the screen.
constexpr engine::Vector3 BUTTONS_SHIFT_RIGHT_HANDED = {-1.5f, 0.5f, 0.0f};
// The mirror image of the right-handed shift: the x changes sign, the lift in y stays.
constexpr engine::Vector3 BUTTONS_SHIFT_LEFT_HANDED = {1.5f, 0.5f, 0.0f};
constexpr const char* BUTTONS_PATH = "GAMEPLAY/BUTTONS";
// Indexes of stickGlows and buttonGlows.
enum StickGlow : std::size_t
{
    // The order must match stickGlowNames in SetUpControls and STICK_GLOW_NAMES below, because the
    // glows are stored and named by these positions.
    UP_GLOW,
    DOWN_GLOW,
    LEFT_GLOW,
    RIGHT_GLOW,
};
// The order must match the buttons array in SetUpControls: grabBTN, grindBTN, kickBTN, ollieBTN.
// Moving an entry in one place alone would light the glow of another button.
enum ButtonGlow : std::size_t
{
    REAR_GRAB_GLOW,
    GRIND_GLOW,
    FRONT_GRAB_GLOW,
    JUMP_GLOW,
};
// LitGlows reads these two tables by glow index, so their order follows the enums above.
constexpr std::array<const char*, 4> STICK_GLOW_NAMES = {"up", "down", "left", "right"};
constexpr std::array<const char*, 4> BUTTON_GLOW_NAMES = {"rear grab button", "grind button", "front grab button",
                                                          "jump button"};
// The controls each tutorial task lights: its stick glows and its button glows.
struct TaskGlows
{
    std::vector<StickGlow> stick;
    std::vector<ButtonGlow> buttons;
};

// Turns a tutorial state into the glows to light. A state without a case, including a number
// outside the enum, gives two empty lists, and ActivateTutorialGlow then leaves the HUD dark.
TaskGlows GlowsOf(int aState)
{
    using Task = SnowboardTutorialController::TutorialState;
    switch (static_cast<Task>(aState))
    {
        case Task::Task1Navigate:
            return {{UP_GLOW}, {}};
        case Task::Task2Jump:
            return {{}, {JUMP_GLOW}};
        case Task::Task3Spins:
            return {{LEFT_GLOW, RIGHT_GLOW}, {}};
        case Task::Task4Grabs:
            return {{}, {FRONT_GRAB_GLOW, REAR_GRAB_GLOW}};
        case Task::Task5Flips:
            return {{UP_GLOW, DOWN_GLOW}, {}};
        case Task::Task6Slides:
            return {{}, {GRIND_GLOW}};
        default:
            return {};
    }
}

// The centre of a button's drawn rectangle, flattened to z = 0. A null button gives the centre of
// a default vector, so callers need no check of their own.
engine::Vector3 CentreOf(const engine::KitButton* aButton)
{
    const engine::Vector2 centre = aButton ? aButton->WorldRect().Center() : engine::Vector2();
    return {centre.x, centre.y, 0.0f};
}

// The base's drawn centre already carries the layout's width scale: scaling it again put
// the stick's rest off the drawn knob on every screen wider than the layout, so a thumb
// resting on the knob steered.
engine::Vector3 StickOriginOf(const engine::KitButton* aBase)
{
    const engine::Vector3 centre = CentreOf(aBase);
    return {centre.x, centre.y, STICK_ORIGIN_DEPTH};
}

bool IsTelevision()
{
    return DEVICE::IsTelevision();
}

// Accepts null, so a glow that the layout lacks can be passed straight in from the stored handles.
void SetActive(engine::SceneObject* aObject, bool aActive)
{
    if (aObject)
    {
        aObject->SetActive(aActive);
    }
}
} // namespace

engine::Vector2 SnowboardHUD::GetStickDeadzone() const
{
    return isTablet ? RegularStickDeadzone * TabletStickDeadzoneMultiplier : RegularStickDeadzone;
}

float SnowboardHUD::StickSteeringCurve() const
{
    const float curve = STEERING_CURVE * SnowboardConst::STEERING_VALUE;
    return isTablet ? curve * TabletStickCurveMultiplier : curve;
}

float SnowboardHUD::StickSpeedCurve() const
{
    return isTablet ? TabletStickCurveMultiplier : 1.0f;
}

float SnowboardHUD::StickSpinFlipCurve() const
{
    return isTablet ? SPIN_FLIP_CURVE * TabletStickCurveMultiplier : SPIN_FLIP_CURVE;
}

float SnowboardHUD::StickSteeringInterpolationRate() const
{
    // A rate per second: DriveStick multiplies it by the frame time to get the largest steering
    // change of that frame.
    return stickInterpolationRate * SnowboardConst::INTERP_VALUE;
}

// Finds the parts by path and keeps them for the other methods. A missing part stays null and is
// skipped wherever it is used. This has to run before PlaceControls, whose set_opacity colours the
// buttons found here.
void SnowboardHUD::SetUpControls()
{
    stickBaseBTN = ButtonInLayout("GAMEPLAY/STICK/BACKGROUND_IMAGE");
    stickBTN = ButtonInLayout("GAMEPLAY/STICK/STICK_IMAGE");
    const std::array<const char*, 4> stickGlowNames = {"UP_GLOW", "DOWN_GLOW", "LEFT_GLOW", "RIGHT_GLOW"};
    for (std::size_t index = 0; index < stickGlows.size(); ++index)
    {
        engine::Transform* glow = stickBTN ? stickBTN->GetTransform().Find(stickGlowNames[index]) : nullptr;
        stickGlows[index] = glow ? &glow->GetSceneObject() : nullptr;
        if (!glow)
        {
            engine::Log::Warning(std::string("HUD layout has no stick glow ") + stickGlowNames[index]);
        }
        // Glows start dark, whatever state the layout gave them, until ActivateTutorialGlow lights
        // some.
        SetActive(stickGlows[index].Get(), false);
    }
    sync_stick_lock();
    grabBTN = ButtonInLayout("GAMEPLAY/BUTTONS/GRAB_BUTTON");
    grindBTN = ButtonInLayout("GAMEPLAY/BUTTONS/GRIND_BUTTON");
    kickBTN = ButtonInLayout("GAMEPLAY/BUTTONS/KICK_BUTTON");
    ollieBTN = ButtonInLayout("GAMEPLAY/BUTTONS/OLLIE_BUTTON");
    using Handler = void (SnowboardHUD::*)(engine::KitPointerEvent&);
    // Pairs each button with its handler in ButtonGlow order, since the loop index below is also
    // the index into buttonGlows.
    const std::array<std::pair<engine::KitButton*, Handler>, 4> buttons = {{
        {grabBTN.Get(), &SnowboardHUD::grabButtonDelegate},
        {grindBTN.Get(), &SnowboardHUD::grindButtonDelegate},
        {kickBTN.Get(), &SnowboardHUD::kickButtonDelegate},
        {ollieBTN.Get(), &SnowboardHUD::ollieButtonDelegate},
    }};
    for (std::size_t index = 0; index < buttons.size(); ++index)
    {
        engine::KitButton* button = buttons[index].first;
        engine::Transform* glow = button ? button->GetTransform().Find("GLOW") : nullptr;
        buttonGlows[index] = glow ? &glow->GetSceneObject() : nullptr;
        SetActive(buttonGlows[index].Get(), false);
        if (button)
        {
            const Handler handler = buttons[index].second;
            // The lambda copies the handler because the buttons array is local and is gone by the
            // time an event arrives.
            button->AddInputDelegate(
                {this, "HUD", [this, handler](engine::KitPointerEvent& aEvent) { (this->*handler)(aEvent); }});
        }
    }
    balanceBar = ButtonInLayout("BALANCEBAR/BAR");
    balanceKnob = ButtonInLayout("BALANCEBAR/KNOB");
    // The balance bar starts hidden; UpdateBalanceBar shows it while the rider grinds.
    for (engine::KitButton* part : {balanceBar.Get(), balanceKnob.Get()})
    {
        if (part)
        {
            part->Hide(true);
        }
    }
}

// The later set-up steps of the controls: the steering the device can serve, the button
// half, the opacity and the container.
void SnowboardHUD::PlaceControls()
{
    SteerByStickWithoutAccelerometer();
    RefreshButtonUIBlock();
    // With level 0 the controls are drawn at alpha 0.25. set_opacity also hands the level to the
    // profile, so the profile and the drawn buttons agree.
    set_opacity(static_cast<OpacityLevel>(StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_OPACITY, 0)));
    ShiftButtonContainer();
}

// A tilt choice met on a device that cannot tilt would leave the player no steering: the
// run steers by the stick, and the profile keeps the choice for a device that can.
void SnowboardHUD::SteerByStickWithoutAccelerometer() const
{
    if (SnowboardConst::STERRING_TYPE == SteeringSystem::TILT && !TqEtcetera::HasAccelerometer())
    {
        // Written directly rather than through change_steer, which would also store the stick in
        // the profile and lose the player's tilt choice.
        SnowboardConst::STERRING_TYPE = SteeringSystem::STICK;
        engine::Log::Info("No accelerometer: steering by the stick");
    }
}

void SnowboardHUD::ShiftButtonContainer() const
{
    if (SnowboardConst::SAFE_AREA.width >= static_cast<float>(engine::Screen::Width()))
    {
        return;
    }
    if (engine::SceneObject* container = FindInLayout(BUTTONS_PATH))
    {
        // The position is set outright, not added to the current one, so the repeated calls from
        // UpdateUIForNormalMode do not make the container creep.
        container->GetTransform().SetLocalPosition(SnowboardConst::PLAYING_HAND == PlayingHand::LeftHanded
                                                       ? BUTTONS_SHIFT_LEFT_HANDED
                                                       : BUTTONS_SHIFT_RIGHT_HANDED);
    }
}

// Reserves half the screen for the buttons; a touch that begins there cannot take the stick. On a
// 1920 by 1080 screen a right-handed player gets x = 960, width 960, height 1080, and a
// left-handed one the same block at x = 0. It depends on both the hand and the screen size, so a
// change of either needs a new call.
void SnowboardHUD::RefreshButtonUIBlock()
{
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float x = SnowboardConst::PLAYING_HAND == PlayingHand::LeftHanded ? 0.0f : width / 2.0f;
    ButtonUIBlock = engine::Rect(x, 0.0f, width / 2.0f, height);
    engine::Log::Info("ButtonUIBlock: (" + std::to_string(ButtonUIBlock.x) + ", " + std::to_string(ButtonUIBlock.y) +
                      ", " + std::to_string(ButtonUIBlock.width) + ", " + std::to_string(ButtonUIBlock.height) + ")");
}

void SnowboardHUD::ChangeUIMode(eUIMode aMode)
{
    engine::Log::Info("_mode=" + std::to_string(static_cast<int>(aMode)));
    MODE = aMode;
    if (SnowboardEditModeHandler* editor = editModeHandler.Get(); editor && aMode == eUIMode::edit)
    {
        editor->UpdateEditMode();
    }
    if (aMode == eUIMode::normal)
    {
        RefreshButtonUIBlock();
    }
    // Makes the next UpdateUIForNormalMode place the stick, buttons and container again, picking
    // up what the edit mode stored.
    uiInitialized = false;
}

// Gives base and knob the same offset, which leaves the knob at rest on its base. DriveStick then
// moves the knob alone.
void SnowboardHUD::SetStickOffsets(engine::Vector3 aOffset) const
{
    // The glows are children of the knob and follow it.
    for (const engine::KitButton* part : {stickBaseBTN.Get(), stickBTN.Get()})
    {
        if (part)
        {
            SnowboardSpriteOffset::Of(part->GetSceneObject()).SetOffset(aOffset);
        }
    }
}

void SnowboardHUD::sync_stick_lock()
{
    // With no stored setting the stick counts as locked, and ReleaseStick then leaves the base
    // where it is.
    isStickLock = StoredSettingsExt::GetInt(SnowboardConst::KEY_STICK_LOCK, 1) != 0;
}

void SnowboardHUD::set_opacity(OpacityLevel aLevel)
{
    if (SnowboardPlayerProfile* profile = CurrentProfile())
    {
        profile->SetUIOpacityLevel(aLevel);
    }
    const float alpha = (static_cast<float>(aLevel) + 1.0f) * OPACITY_STEP;
    // The knob is left out of this list, so it keeps its own colour while its base and the buttons
    // fade.
    for (engine::KitButton* part : {grabBTN.Get(), grindBTN.Get(), kickBTN.Get(), ollieBTN.Get(), stickBaseBTN.Get()})
    {
        if (part)
        {
            part->SetColor(engine::Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
}

// A choice made by the player: it takes effect for the run at once and is kept in the profile when
// there is one.
void SnowboardHUD::change_steer(SteeringSystem aSteer)
{
    SnowboardConst::STERRING_TYPE = aSteer;
    if (SnowboardPlayerProfile* profile = CurrentProfile())
    {
        profile->SetSteeringSystem(aSteer);
    }
}

// Puts the stick back at its stored place. The dirty flag makes this cheap to call on each frame
// without a touch: the work is done once after the stick has moved.
void SnowboardHUD::reset_stick()
{
    if (!stickDirty)
    {
        return;
    }
    stickDirty = false;
    SetStickOffsets(SnowboardEditModeHandler::GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET));
    // Measured after the offsets are set, because the origin is read from where the base is now
    // drawn.
    stickOrigin = StickOriginOf(stickBaseBTN.Get());
}

// The per-frame step of normal play: place the controls if needed, find the finger that owns the
// stick, drive or release the stick, then pass the result to the rider's controller. One finger
// owns the stick at a time through currentFingerId, where -1 means none.
void SnowboardHUD::UpdateUIForNormalMode()
{
    if (!uiInitialized)
    {
        uiInitialized = true;
        // The home centre must be measured with no offset. ReleaseStick subtracts it from the
        // finger's position to get an offset, so measuring it after the stored offset is applied
        // would shift the floating stick by that amount.
        SetStickOffsets({});
        stickHomeCentre = CentreOf(stickBaseBTN.Get());
        SetStickOffsets(SnowboardEditModeHandler::GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET));
        for (const engine::KitButton* button : {grabBTN.Get(), grindBTN.Get(), kickBTN.Get(), ollieBTN.Get()})
        {
            if (button)
            {
                SnowboardSpriteOffset::Of(button->GetSceneObject()).SetOffset({});
            }
        }
        // Zero means right-handed; any other value means left-handed.
        const int hand = SnowboardEditModeHandler::GetHandSettings();
        SnowboardConst::PLAYING_HAND = hand != 0 ? PlayingHand::LeftHanded : PlayingHand::RightHanded;
        if (SnowboardEditModeHandler* editor = editModeHandler.Get())
        {
            editor->setHandPosition(hand);
        }
        // A hand switched in the pause menu takes the container with it, so no button
        // ends up past the screen's edge.
        ShiftButtonContainer();
        // Forces reset_stick past its early return, so that stickOrigin is measured for the new
        // placement.
        stickDirty = true;
        reset_stick();
    }
    UpdateBalanceBar();
    // The balance bar above is still updated on a television, but touches are not read and
    // OfferInputs is not reached, so the stick's zeros do not overwrite other input there.
    if (IsTelevision())
    {
        return;
    }
    engine::Vector2 touchPoint;
    bool engaged = false;
    const std::vector<engine::Touch> touches = engine::Input::Touches();
    if (TqInput_Old::IsTouchBlocked() || touches.empty())
    {
        isTouched = false;
        reset_stick();
        currentFingerId = -1;
        stickTouchHoldCount = 0;
    }
    for (const engine::Touch& touch : touches)
    {
        // A cancelled touch frees the stick just as a lifted one does. Its position is not used
        // for steering.
        const bool ending = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        if (ending)
        {
            if (touch.fingerId == currentFingerId)
            {
                currentFingerId = -1;
                engine::Log::Info(std::string(touch.phase == engine::TouchPhase::Ended ? "Ended" : "Canceled") +
                                  " currentFingerId: " + std::to_string(touch.fingerId));
            }
            continue;
        }
        // The stick can be claimed when no finger holds it, by a touch that begins outside the
        // button half. A thumb that starts on the buttons and slides across does not claim it.
        if (currentFingerId == -1 && touch.phase == engine::TouchPhase::Began &&
            !ButtonUIBlock.Contains(touch.position))
        {
            currentFingerId = touch.fingerId;
        }
        if (touch.fingerId != currentFingerId)
        {
            continue;
        }
        // Checked again as the finger moves. Crossing into the button half clears isTouched, which
        // stops the floating base from following, but the finger keeps the stick.
        isTouched = !ButtonUIBlock.Contains(touch.position);
        const engine::Vector3 world = SnowboardEditModeHandler::ScreenToWorld(touch.position);
        // Measured again on each frame with a touch, since ReleaseStick may have moved the base
        // under the finger on the frame before.
        stickOrigin = StickOriginOf(stickBaseBTN.Get());
        // The first contact has to land within MAGNITUDE_FACTOR of the origin. Once the count
        // reaches 1 the distance no longer matters: a thumb that lands close and then slides far
        // past the rim keeps steering.
        if ((world - stickOrigin).Magnitude() < SnowboardConst::MAGNITUDE_FACTOR || stickTouchHoldCount >= 1)
        {
            ++stickTouchHoldCount;
            engaged = true;
        }
        else
        {
            stickTouchHoldCount = 0;
        }
        touchPoint = touch.position;
    }
    // Reached when the owning finger has lifted, or when the touches present belong to the
    // buttons: the stick goes home although the touch list is not empty.
    if (currentFingerId == -1)
    {
        isTouched = false;
        reset_stick();
        engaged = false;
    }
    // While the exit popup is up the stick is released even under a held finger, so the rider gets
    // zero input.
    if (engaged && !isExitPopupActive)
    {
        DriveStick(touchPoint);
    }
    else
    {
        ReleaseStick(touchPoint);
    }
    // Sent after a release too, so that the zeros reach the controller and the last stick position
    // does not linger.
    OfferInputs();
}

// Limits the finger to the base's circle, moves the knob there and shapes the result into input.
// With radius 2, the origin at (0, 0) and no depth gap, a finger at (6, 8) is 10 away, its rim
// point is (1.2, 1.6) and v is (0.6, 0.8). A finger at (0.6, 0.8) lies inside, stays as it is and
// gives v = (0.3, 0.4).
void SnowboardHUD::DriveStick(engine::Vector2 aTouch)
{
    // Without a base the radius falls back to 1, which keeps the division below defined.
    const float radius = stickBaseBTN ? stickBaseBTN->WorldRect().width / 2.0f : 1.0f;
    const engine::Vector3 world = SnowboardEditModeHandler::ScreenToWorld(aTouch);
    const engine::Vector3 delta = world - stickOrigin;
    const float length = delta.Magnitude();
    // The point on the circle in the finger's direction. A finger exactly on the origin has no
    // direction, so the zero vector stands in and v comes out as zero.
    const engine::Vector3 rim = length > 0.0f ? delta * (radius / length) : engine::Vector3();
    const engine::Vector3& o = stickOrigin;
    float x = world.x;
    // The side of the origin decides which way the limit works: on the right x may not exceed the
    // rim point, on the left it may not fall below it. The y test below does the same for up and
    // down.
    if ((world.x > o.x && world.x >= o.x + rim.x) || (world.x < o.x && world.x < o.x + rim.x))
    {
        x = o.x + rim.x;
    }
    float y = world.y;
    if ((world.y >= o.y + rim.y && world.y > o.y) || (world.y <= o.y + rim.y && world.y < o.y))
    {
        y = o.y + rim.y;
    }
    const engine::Vector2 v = (engine::Vector2(x, y) - engine::Vector2(o.x, o.y)) / radius;
    if (stickBTN && stickBaseBTN)
    {
        // The knob's offset builds on the base's, so it is drawn correctly when the base has been
        // moved by the player or has floated to the finger.
        const engine::Vector3 baseOffset = SnowboardSpriteOffset::Of(stickBaseBTN->GetSceneObject()).GetOffset();
        SnowboardSpriteOffset::Of(stickBTN->GetSceneObject())
            .SetOffset(baseOffset + engine::Vector3(radius * v.x, radius * v.y, 0.0f));
    }
    const engine::Vector2 shaped =
        InputAdjustments::AxialDeadzone(InputAdjustments::ProjectCircularToSquare(v), GetStickDeadzone());
    // Steering and speed take their own curves from the same shaped value. The uncurved value goes
    // to LastRawJoystickInput, from which OfferInputs derives the trick and balance inputs.
    const float steering = InputAdjustments::Curve(shaped.x, StickSteeringCurve());
    // Steering approaches its target at a limited rate, while speed follows the finger at once. At
    // a rate of 4 and a frame of 0.02 seconds, x changes by at most 0.08 in that frame.
    CurrentInterpolatedJoystickPosition.x = engine::Mathf::MoveTowards(
        CurrentInterpolatedJoystickPosition.x, steering, StickSteeringInterpolationRate() * engine::Time::DeltaTime());
    CurrentInterpolatedJoystickPosition.y = InputAdjustments::Curve(shaped.y, StickSpeedCurve());
    LastRawJoystickInput = shaped;
    // Lets the next reset_stick bring the knob and base home when the finger leaves.
    stickDirty = true;
}

// Centres the knob on its base and zeroes the input. With an unlocked stick, it also moves the
// base to a finger that has landed in one of the editor's two float areas without engaging the
// stick.
void SnowboardHUD::ReleaseStick(engine::Vector2 aTouch)
{
    if (stickBTN && stickBaseBTN)
    {
        SnowboardSpriteOffset::Of(stickBTN->GetSceneObject())
            .SetOffset(SnowboardSpriteOffset::Of(stickBaseBTN->GetSceneObject()).GetOffset());
    }
    const SnowboardEditModeHandler* editor = editModeHandler.Get();
    const bool inFloatArea = editor && (editor->SideUIBlock.Contains(aTouch) || editor->BottomUIBlock.Contains(aTouch));
    // isTouched guards the default touch point: it is false when no finger owns the stick, so an
    // unset position does not pull the base. The hold count keeps a stick already in use from
    // jumping to the finger.
    if (!isStickLock && stickTouchHoldCount <= 1 && isTouched && inFloatArea)
    {
        // The floating stick comes to the finger; from the next frame it is measured there.
        engine::Vector3 offset = SnowboardEditModeHandler::ScreenToWorld(aTouch) - stickHomeCentre;
        // The base moves within the HUD's plane; the depth of the converted touch must not push it
        // forward or back.
        offset.z = 0.0f;
        SetStickOffsets(offset);
        // The base has left its stored place, so reset_stick has work to do once the finger lifts.
        stickDirty = true;
    }
    // Steering drops to zero at once here, without the gradual approach used in DriveStick.
    CurrentInterpolatedJoystickPosition = {};
    LastRawJoystickInput = {};
}

void SnowboardHUD::OfferInputs() const
{
    SnowboardController* controller = PlayerController();
    if (!controller)
    {
        return;
    }
    // With tilt steering the stick must leave the steering input alone, or its value would
    // overwrite the tilt on each frame.
    if (SnowboardConst::STERRING_TYPE == SteeringSystem::STICK)
    {
        controller->SetPawnSteeringInput(CurrentInterpolatedJoystickPosition.x);
    }
    // Brake and speed are the same axis with opposite signs: y = -0.5 offers a brake of 0.5 and a
    // speed of -0.5.
    controller->SetPawnBrakeInput(-CurrentInterpolatedJoystickPosition.y);
    controller->SetPawnSpeedInput(CurrentInterpolatedJoystickPosition.y);
    // Tricks and balance use the raw value, so the rate limit on steering does not delay them.
    controller->SetPawnSpinFlipInput(InputAdjustments::RadialCurve(LastRawJoystickInput, StickSpinFlipCurve()));
    controller->SetPawnHorizontalTrickInput(LastRawJoystickInput.x);
    controller->SetPawnVerticalTrickInput(LastRawJoystickInput.y);
    controller->SetPawnBalanceInput(InputAdjustments::Curve(LastRawJoystickInput.x, StickBalanceCurve()));
}

void SnowboardHUD::UpdateBalanceBar() const
{
    engine::KitButton* bar = balanceBar.Get();
    engine::KitButton* knob = balanceKnob.Get();
    const SnowboardController* controller = PlayerController();
    const SnowboardPawn* rider = controller ? controller->Pawn() : nullptr;
    if (!bar || !knob || !rider)
    {
        return;
    }
    const bool grinding = rider->PawnMode() == eSnowboardPawnMode::Grinding;
    bar->Hide(!grinding);
    knob->Hide(!grinding);
    // Balance is scaled by half the bar's width: a balance of 0.5 on a bar 4 wide puts the knob at
    // x = 1, and a balance of 1 at the bar's end.
    knob->GetTransform().SetPosition({rider->Balance() * bar->WorldRect().width * 0.5f, 0.0f, 0.0f});
}

// Allows one action at a time through activeButton. The first button pressed starts its action,
// other buttons are ignored meanwhile, and the action ends with an event from the button that
// started it.
void SnowboardHUD::HandleButton(engine::KitPointerEvent& aEvent, const ButtonBinding& aBinding)
{
    SnowboardController* controller = PlayerController();
    if (IsPaused() || !controller || controller->IsInputLocked())
    {
        return;
    }
    switch (aEvent.evt)
    {
        case engine::KitPointerKind::PRESS:
        // A drag counts as a press, so a finger resting on a second button can start that action
        // by moving after the first button is let go.
        case engine::KitPointerKind::DRAG:
            if (activeButton == ButtonInput::NotActive)
            {
                activeButton = aBinding.input;
                (controller->*aBinding.start)();
            }
            break;
        // Sliding off the button ends the action just as lifting the finger does.
        case engine::KitPointerKind::RELEASE:
        case engine::KitPointerKind::TAP:
        case engine::KitPointerKind::MOVE_OFF:
        case engine::KitPointerKind::RELEASE_OFF:
            // A button whose press was ignored also sends a release; this test keeps it from
            // ending another button's action.
            if (activeButton == aBinding.input)
            {
                activeButton = ButtonInput::NotActive;
                (controller->*aBinding.end)();
            }
            break;
        default:
            break;
    }
}

// The press starts preparing the jump and the release performs the end step, so the time held lies
// between the two calls.
void SnowboardHUD::ollieButtonDelegate(engine::KitPointerEvent& aEvent)
{
    HandleButton(aEvent, {ButtonInput::OllieButton, &SnowboardController::TriggerPawnPrepareJump,
                          &SnowboardController::TriggerPawnReleaseJump});
}

// The kick button drives the front grab and the grab button below the rear grab, in line with the
// glow names.
void SnowboardHUD::kickButtonDelegate(engine::KitPointerEvent& aEvent)
{
    HandleButton(aEvent, {ButtonInput::KickButton, &SnowboardController::TriggerPawnFrontGrab,
                          &SnowboardController::TriggerReleasePawnFrontGrab});
}

void SnowboardHUD::grabButtonDelegate(engine::KitPointerEvent& aEvent)
{
    HandleButton(aEvent, {ButtonInput::GrabButton, &SnowboardController::TriggerPawnRearGrab,
                          &SnowboardController::TriggerReleasePawnRearGrab});
}

void SnowboardHUD::grindButtonDelegate(engine::KitPointerEvent& aEvent)
{
    HandleButton(aEvent, {ButtonInput::GrindButton, &SnowboardController::TriggerPawnStartTryGrind,
                          &SnowboardController::TriggerPawnEndTryGrind});
}

// Sends a release to the four handlers in turn. The one matching activeButton reacts, so at most
// one action ends. It goes through HandleButton and so has no effect while the HUD is paused or
// input is locked.
void SnowboardHUD::ReleaseAllButtons()
{
    engine::KitPointerEvent release;
    release.evt = engine::KitPointerKind::RELEASE;
    grabButtonDelegate(release);
    grindButtonDelegate(release);
    kickButtonDelegate(release);
    ollieButtonDelegate(release);
}

// Collects the parts that exist, so callers can use the pointers without a null check.
std::vector<engine::KitButton*> SnowboardHUD::ControlButtons() const
{
    std::vector<engine::KitButton*> parts;
    for (engine::KitButton* part :
         {grabBTN.Get(), grindBTN.Get(), kickBTN.Get(), ollieBTN.Get(), stickBTN.Get(), stickBaseBTN.Get()})
    {
        if (part)
        {
            parts.push_back(part);
        }
    }
    return parts;
}

// Switches the scene objects themselves, apart from the Hide flag used by HideOnScreenControls. A
// part shows when it is both active and not hidden.
void SnowboardHUD::SetUIActive(bool isActive)
{
    const bool active = isActive && !IsTelevision();
    for (engine::KitButton* part : ControlButtons())
    {
        part->GetSceneObject().SetActive(active);
    }
    // A controller already in use hides the freshly activated controls at once, without waiting
    // for its next input.
    if (active && TqInput_Old::AnyActiveController())
    {
        HideOnScreenControls();
    }
}

void SnowboardHUD::HideOnScreenControls()
{
    if (isReplay)
    {
        return;
    }
    if (SnowboardController* controller = PlayerController())
    {
        // Goes straight to the controller, so a jump being prepared is let go even when
        // HandleButton would ignore the event.
        controller->TriggerPawnReleaseJump();
    }
    for (engine::KitButton* button : {grabBTN.Get(), grindBTN.Get(), kickBTN.Get(), ollieBTN.Get()})
    {
        if (button)
        {
            // Clears the pressed look, which would otherwise still be there when the buttons are
            // shown again.
            button->SetControlState(engine::KitControlState::NORMAL);
        }
    }
    onScreenControlsHidden = true;
    for (engine::KitButton* part : ControlButtons())
    {
        part->Hide(true);
    }
    DeactiveTutorialGlow();
}

void SnowboardHUD::DeactiveTutorialGlow()
{
    for (const auto& glow : stickGlows)
    {
        SetActive(glow.Get(), false);
    }
    for (const auto& glow : buttonGlows)
    {
        SetActive(glow.Get(), false);
    }
}

void SnowboardHUD::ActivateTutorialGlow(int aState)
{
    // Stored before the controller check, so the current task is known even when no glow is lit.
    tutorialState = aState;
    // Clears the previous task's glows first, so the glows of two tasks do not mix.
    DeactiveTutorialGlow();
    if (TqInput_Old::AnyActiveController())
    {
        return;
    }
    const TaskGlows glows = GlowsOf(aState);
    for (const StickGlow glow : glows.stick)
    {
        SetActive(stickGlows[glow].Get(), true);
    }
    for (const ButtonGlow glow : glows.buttons)
    {
        SetActive(buttonGlows[glow].Get(), true);
    }
}

// Names the glows that are switched on, stick first and then buttons, in enum order. For
// Task4Grabs the result is "rear grab button", "front grab button", though GlowsOf lists them the
// other way round.
std::vector<std::string> SnowboardHUD::LitGlows() const
{
    std::vector<std::string> lit;
    for (std::size_t index = 0; index < stickGlows.size(); ++index)
    {
        if (const engine::SceneObject* glow = stickGlows[index].Get(); glow && glow->IsActiveSelf())
        {
            lit.emplace_back(STICK_GLOW_NAMES[index]);
        }
    }
    for (std::size_t index = 0; index < buttonGlows.size(); ++index)
    {
        if (const engine::SceneObject* glow = buttonGlows[index].Get(); glow && glow->IsActiveSelf())
        {
            lit.emplace_back(BUTTON_GLOW_NAMES[index]);
        }
    }
    return lit;
}

void SnowboardHUD::HideControls()
{
    // Holds the controls hidden after the run: OnTouchActivity and OnControllerDisused check this
    // flag and leave them alone.
    onScreenControlsHiddenFromGameEnd = true;
    HideOnScreenControls();
}

// Clears the game-end hold as well, so callers that must respect it test the flag before calling.
void SnowboardHUD::UnhideOnscreenControls()
{
    onScreenControlsHidden = false;
    onScreenControlsHiddenFromGameEnd = false;
    for (engine::KitButton* part : ControlButtons())
    {
        part->Hide(false);
    }
}

void SnowboardHUD::OnControllerActivity(bool /*aActive*/)
{
    // Hides on any report, whatever its argument. The flag test avoids hiding again, and so
    // releasing the jump again, on each further report.
    if (!onScreenControlsHidden && !isReplay)
    {
        HideOnScreenControls();
    }
}

void SnowboardHUD::OnTouchActivity()
{
    if (onScreenControlsHidden && !onScreenControlsHiddenFromGameEnd)
    {
        UnhideOnscreenControls();
    }
}

void SnowboardHUD::OnControllerUsed()
{
    HideOnScreenControls();
}

void SnowboardHUD::OnControllerDisused()
{
    if (!onScreenControlsHiddenFromGameEnd)
    {
        UnhideOnscreenControls();
    }
}
