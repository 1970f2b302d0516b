/*
 * Lets the player drag the stick and the action buttons around the HUD, and keeps each control's
 * offset in the stored settings. InitializeEditMode has to run first: it finds the controls,
 * listens for presses on them and works out the drag areas. A press only marks a control;
 * UpdateUIForEditMode then reads the touches and has DragTo move and save the marked one. Presets
 * and hand switches write the same stored offsets and pass through UpdateEditMode, which makes the
 * next update measure the rest centres again and reapply what is stored.
 */
#include "hud/SnowboardEditModeHandler.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"

#include "content/SnowboardConst.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardSpriteOffset.h"
#include "ui/StoredSettingsExt.h"

#include <charconv>
#include <cmath>

namespace
{
// The blocks are laid out on this reference screen.
constexpr float REFERENCE_WIDTH = 480.0f;
constexpr float REFERENCE_HEIGHT = 320.0f;
// The right block spans x 280 to 480 and the left one 0 to 200. The gap between them keeps the
// buttons and the stick from being dragged into each other's area.
constexpr engine::Rect BUTTON_EDIT_RIGHT = {280.0f, 0.0f, 200.0f, 320.0f};
constexpr engine::Rect BUTTON_EDIT_LEFT = {0.0f, 0.0f, 200.0f, 320.0f};
constexpr engine::Rect BOTTOM_BLOCK = {0.0f, 50.0f, 480.0f, 50.0f};
// A dragged control stays within this band of the screen's height.
constexpr float DRAG_TOP = 0.8f;
constexpr float DRAG_BOTTOM = 0.075f;
// Added to z on conversion only; DragTo sets z to zero, so it never reaches a saved offset.
constexpr float TOUCH_DEPTH = 10.0f;
constexpr char VECTOR_SEPARATOR = '|';
constexpr const char* STICK_BASE_PATH = "GAMEPLAY/STICK/BACKGROUND_IMAGE";
constexpr const char* STICK_PATH = "GAMEPLAY/STICK/STICK_IMAGE";
// The order has to match ButtonKeys, because one index picks both the control and the key its
// offset is saved under.
constexpr std::array<const char*, SnowboardEditModeHandler::BUTTON_COUNT> BUTTON_PATHS = {
    "GAMEPLAY/BUTTONS/GRAB_BUTTON", "GAMEPLAY/BUTTONS/GRIND_BUTTON", "GAMEPLAY/BUTTONS/KICK_BUTTON",
    "GAMEPLAY/BUTTONS/OLLIE_BUTTON"};
// One past the last button, so it cannot be mistaken for one. It must not be used to index
// buttonInfo.
constexpr int STICK_CONTROL = SnowboardEditModeHandler::BUTTON_COUNT;

// Needs the ratios that InitializeEditMode sets. On a 960 by 640 screen both are 2, and the right
// block {280, 0, 200, 320} becomes {560, 0, 400, 640}.
engine::Rect Scaled(engine::Rect aRect)
{
    using H = SnowboardEditModeHandler;
    return {aRect.x * H::EDIT_WIDTH_RATIO, aRect.y * H::EDIT_HEIGHT_RATIO, aRect.width * H::EDIT_WIDTH_RATIO,
            aRect.height * H::EDIT_HEIGHT_RATIO};
}

// A missing control yields the origin, and z is always zero, so offsets are worked out in the
// plane.
engine::Vector3 CentreOf(const engine::KitButton* aButton)
{
    if (!aButton)
    {
        return {};
    }
    const engine::Vector2 centre = aButton->WorldRect().Center();
    return {centre.x, centre.y, 0.0f};
}

// Accepts a null root, so a missing HUD ends up as missing controls instead of a crash during
// setup.
engine::SceneObject* FindBelow(const engine::SceneObject* aRoot, const char* aPath)
{
    engine::Transform* found = aRoot ? aRoot->GetTransform().Find(aPath) : nullptr;
    return found ? &found->GetSceneObject() : nullptr;
}
} // namespace

ENGINE_REGISTER_CLASS(SnowboardEditModeHandler);

const engine::ClassInfo& SnowboardEditModeHandler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardEditModeHandler, engine::Component>("SnowboardEditModeHandler")
            .Method("SetLayout", &SnowboardEditModeHandler::SetLayout)
            .Method("setHandPosition", &SnowboardEditModeHandler::setHandPosition)
            .Method("SyncStickWithHand", &SnowboardEditModeHandler::SyncStickWithHand)
            .Build();
    return info;
}

void SnowboardEditModeHandler::OnDestroy()
{
    // A newer handler may have taken over INSTANCE in InitializeEditMode; only the current holder
    // may clear it.
    if (INSTANCE.Get() == this)
    {
        INSTANCE = {};
    }
}

// Holds pointers to the key strings, not copies, in the order of BUTTON_PATHS.
const std::array<const std::string*, SnowboardEditModeHandler::BUTTON_COUNT>& SnowboardEditModeHandler::ButtonKeys()
{
    static const std::array<const std::string*, BUTTON_COUNT> keys = {
        &SnowboardConst::KEY_GRAB_BUTTON, &SnowboardConst::KEY_GRIND_BUTTON, &SnowboardConst::KEY_KICK_BUTTON,
        &SnowboardConst::KEY_OLLIE_BUTTON};
    return keys;
}

// The order matters: the ratios are needed by UpdateEditMode to scale the blocks, and the controls
// must be found before the closing update measures their centres. Without a HUD the controls stay
// null and the later steps pass over them.
void SnowboardEditModeHandler::InitializeEditMode()
{
    INSTANCE = this;
    EDIT_WIDTH_RATIO = static_cast<float>(engine::Screen::Width()) / REFERENCE_WIDTH;
    EDIT_HEIGHT_RATIO = static_cast<float>(engine::Screen::Height()) / REFERENCE_HEIGHT;
    SetLeftHandOffset();
    const SnowboardHUD* hud = SnowboardHUD::INSTANCE.Get();
    UI_ELEMENTS_GO = hud ? hud->UI_HUD_GO.Get() : nullptr;
    const auto buttonAt = [this](const char* aPath) {
        engine::SceneObject* object = FindBelow(UI_ELEMENTS_GO.Get(), aPath);
        return object ? object->GetComponent<engine::KitButton>() : nullptr;
    };
    stickBaseGuiInfo = {buttonAt(STICK_BASE_PATH), {}};
    stickGuiInfo = {buttonAt(STICK_PATH), {}};
    for (int index = 0; index < BUTTON_COUNT; ++index)
    {
        buttonInfo[static_cast<std::size_t>(index)] = {buttonAt(BUTTON_PATHS[static_cast<std::size_t>(index)]), {}};
    }
    // The control's number is captured by value, so one handler serves them all and knows which
    // was pressed.
    const auto listen = [this](engine::KitButton* aButton, int aControl) {
        if (aButton)
        {
            aButton->AddInputDelegate({this, "EditMode", [this, aControl](engine::KitPointerEvent& aEvent) {
                                           OnControlInput(aEvent, aControl);
                                       }});
        }
    };
    // Base and knob report the same number because they are dragged as one.
    listen(stickBaseGuiInfo.element.Get(), STICK_CONTROL);
    listen(stickGuiInfo.element.Get(), STICK_CONTROL);
    for (int index = 0; index < BUTTON_COUNT; ++index)
    {
        listen(buttonInfo[static_cast<std::size_t>(index)].element.Get(), index);
    }
    UpdateEditMode();
    // Called straight away so that the stored offsets are on screen before any touch.
    UpdateUIForEditMode();
}

void SnowboardEditModeHandler::SetLeftHandOffset()
{
    switch (SnowboardConst::GAME_UI)
    {
        case UIType::UIIpad:
        case UIType::UIIpadRetina:
            SnowboardConst::LEFT_HAND_POSITION_OFFSET = {19.2f, 0.0f, 0.0f};
            break;
        case UIType::UIIphone5:
        case UIType::UIIphone5Retina:
            SnowboardConst::LEFT_HAND_POSITION_OFFSET = {27.1f, 0.0f, 0.0f};
            break;
        case UIType::UIOther:
            SnowboardConst::LEFT_HAND_POSITION_OFFSET = {25.0f, 0.0f, 0.0f};
            break;
        // An unlisted type keeps whatever offset was set before.
        default:
            break;
    }
}

// Takes the hand from the stored settings, so a caller that changes the hand has to save it first.
// Any value but 0 counts as left-handed, which puts the buttons on the left and the stick on the
// right.
void SnowboardEditModeHandler::UpdateEditMode()
{
    const int hand = GetHandSettings();
    SnowboardConst::PLAYING_HAND = hand != 0 ? PlayingHand::LeftHanded : PlayingHand::RightHanded;
    ButtonEditBlock = Scaled(hand != 0 ? BUTTON_EDIT_LEFT : BUTTON_EDIT_RIGHT);
    SideUIBlock = Scaled(hand != 0 ? BUTTON_EDIT_RIGHT : BUTTON_EDIT_LEFT);
    BottomUIBlock = BOTTOM_BLOCK;
    // The centres belong to the previous arrangement; clearing this has TakeCentres run on the
    // next update.
    uiInitialized = false;
}

// Expects an index from 0 to BUTTON_COUNT - 1 and does no check. Null means the layout has no such
// button.
engine::SceneObject* SnowboardEditModeHandler::Button(int aIndex) const
{
    const engine::KitButton* button = buttonInfo[static_cast<std::size_t>(aIndex)].element.Get();
    return button ? &button->GetSceneObject() : nullptr;
}

void SnowboardEditModeHandler::SetOffset(engine::SceneObject* aObject, engine::Vector3 aOffset)
{
    if (aObject)
    {
        SnowboardSpriteOffset::Of(*aObject).SetOffset(aOffset);
    }
}

// A missing object reads as no offset.
engine::Vector3 SnowboardEditModeHandler::OffsetOf(engine::SceneObject* aObject)
{
    return aObject ? SnowboardSpriteOffset::Of(*aObject).GetOffset() : engine::Vector3();
}

// The glows are children of their owner in the layout, so they follow it.
void SnowboardEditModeHandler::SetStickOffsets(engine::Vector3 aBase, engine::Vector3 aKnob) const
{
    const engine::KitButton* base = stickBaseGuiInfo.element.Get();
    const engine::KitButton* knob = stickGuiInfo.element.Get();
    SetOffset(base ? &base->GetSceneObject() : nullptr, aBase);
    SetOffset(knob ? &knob->GetSceneObject() : nullptr, aKnob);
}

// An x scale of -1 mirrors a button for the left hand; 1 restores it.
void SnowboardEditModeHandler::SetButtonScales(float aX) const
{
    for (int index = 0; index < BUTTON_COUNT; ++index)
    {
        if (engine::SceneObject* button = Button(index))
        {
            button->GetTransform().SetLocalScale({aX, 1.0f, 1.0f});
        }
    }
}

void SnowboardEditModeHandler::TakeCentres()
{
    SetStickOffsets({}, {});
    stickBaseGuiInfo.centerPos = CentreOf(stickBaseGuiInfo.element.Get());
    stickGuiInfo.centerPos = CentreOf(stickGuiInfo.element.Get());
    SetStickOffsets(GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET), GetUIData(SnowboardConst::KEY_STICK_OFFSET));
    for (int index = 0; index < BUTTON_COUNT; ++index)
    {
        GUI_INFO& info = buttonInfo[static_cast<std::size_t>(index)];
        SetOffset(Button(index), {});
        info.centerPos = CentreOf(info.element.Get());
        SetOffset(Button(index), GetUIData(*ButtonKeys()[static_cast<std::size_t>(index)]));
    }
}

// Only marks what is being touched; the movement happens in UpdateUIForEditMode. The marks stay
// until no finger is left on the screen, so sliding off a control does not drop it.
void SnowboardEditModeHandler::OnControlInput(engine::KitPointerEvent& aEvent, int aControl)
{
    const SnowboardHUD* hud = SnowboardHUD::INSTANCE.Get();
    if (!hud || hud->MODE != SnowboardHUD::eUIMode::edit ||
        (aEvent.evt != engine::KitPointerKind::PRESS && aEvent.evt != engine::KitPointerKind::DRAG))
    {
        return;
    }
    if (aControl == STICK_CONTROL)
    {
        isStickTouched = true;
        return;
    }
    // A button is refused while another button or the stick is held, so a finger passing over a
    // second button does not pick it up.
    for (int other = 0; other < BUTTON_COUNT; ++other)
    {
        if (other != aControl && isButtonTouched[static_cast<std::size_t>(other)])
        {
            return;
        }
    }
    if (!isStickTouched)
    {
        isButtonTouched[static_cast<std::size_t>(aControl)] = true;
    }
}

void SnowboardEditModeHandler::UpdateUIForEditMode()
{
    // Done here and not in UpdateEditMode, so several changes in a row lead to one measurement
    // with the final values.
    if (!uiInitialized)
    {
        uiInitialized = true;
        TakeCentres();
    }
    const std::vector<engine::Touch> touches = engine::Input::Touches();
    // The only place that releases the marks; lifting one of two fingers keeps the control held.
    if (touches.empty())
    {
        isStickTouched = false;
        isTouched = false;
        isButtonTouched.fill(false);
    }
    for (const engine::Touch& touch : touches)
    {
        // With several touches the last in the list wins.
        inputPos = {touch.position.x, touch.position.y, 0.0f};
        isTouched = true;
    }
    const float height = static_cast<float>(engine::Screen::Height());
    // On a screen 320 high this keeps y between 24 and 256.
    inputPos.y = std::clamp(inputPos.y, DRAG_BOTTOM * height, DRAG_TOP * height);
    if (!isTouched)
    {
        return;
    }
    // Buttons go before the stick, and the return lets at most one control move per call.
    for (int control = 0; control < BUTTON_COUNT; ++control)
    {
        if (isButtonTouched[static_cast<std::size_t>(control)])
        {
            DragTo(control);
            return;
        }
    }
    if (isStickTouched)
    {
        DragTo(STICK_CONTROL);
    }
}

// Keeps the touch inside the control's own block, turns it into an offset from the rest centre,
// and applies and saves that offset at once.
void SnowboardEditModeHandler::DragTo(int aControl)
{
    const engine::Rect block = aControl == STICK_CONTROL ? SideUIBlock : ButtonEditBlock;
    float x = inputPos.x;
    if (!block.Contains({inputPos.x, inputPos.y}))
    {
        // Only x is corrected. That is enough because y was already limited to a band within the
        // block's full height. With a block from 560 to 960, an x of 300 becomes 560.
        x = x <= block.x ? block.x : block.x + block.width;
    }
    engine::Vector3 world = ScreenToWorld({x, inputPos.y});
    if (aControl == STICK_CONTROL)
    {
        // Base and knob both take the offset measured from the base's centre, so the knob stays in
        // place on its base.
        engine::Vector3 offset = world - stickBaseGuiInfo.centerPos;
        offset.z = 0.0f;
        SetStickOffsets(offset, offset);
        SaveUIData(SnowboardConst::KEY_STICK_BASE_OFFSET, offset);
        SaveUIData(SnowboardConst::KEY_STICK_OFFSET, offset);
        return;
    }
    if (SnowboardConst::PLAYING_HAND == PlayingHand::LeftHanded)
    {
        // Goes with the x scale of -1 on left-handed buttons. A touch at world x -1.5 and a centre
        // of 1.0 give 1.5 - 1.0 = 0.5.
        world.x = -world.x;
    }
    engine::Vector3 offset = world - buttonInfo[static_cast<std::size_t>(aControl)].centerPos;
    offset.z = 0.0f;
    SetOffset(Button(aControl), offset);
    SaveUIData(*ButtonKeys()[static_cast<std::size_t>(aControl)], offset);
}

// Starts from a full reset, so no earlier drag survives and the ollie button and stick take their
// default places. An index other than 1 or 2 gives zero offsets, as preset 0 does.
void SnowboardEditModeHandler::SetLayout(int aIndex)
{
    resetToDefaultHandPosition(GetHandSettings());
    float f = 0.0f;
    if (aIndex == 1)
    {
        f = 0.5f;
    }
    else if (aIndex == 2)
    {
        f = 1.0f;
    }
    // Spreads three buttons over an arc whose size is f. For preset 1, with f at 0.5, grab moves
    // by (-0.5, 0), grind by about (-0.33, 0.33) and kick by (0, 0.5).
    const std::array<engine::Vector3, 3> offsets = {engine::Vector3(-f, 0.0f, 0.0f),
                                                    engine::Vector3(-2.0f * f / 3.0f, 2.0f * f / 3.0f, 0.0f),
                                                    engine::Vector3(0.0f, f, 0.0f)};
    for (int index = GRAB; index <= KICK; ++index)
    {
        SetOffset(Button(index), offsets[static_cast<std::size_t>(index)]);
        // Saving is as necessary as moving: the reset has asked for new centres, and the next
        // update reapplies the offsets from the settings.
        SaveUIData(*ButtonKeys()[static_cast<std::size_t>(index)], offsets[static_cast<std::size_t>(index)]);
    }
    StoredSettingsExt::SetInt(SnowboardConst::KEY_UI_LAYOUT, aIndex);
}

void SnowboardEditModeHandler::resetToDefaultHandPosition(int aHand)
{
    SnowboardConst::PLAYING_HAND = aHand != 0 ? PlayingHand::LeftHanded : PlayingHand::RightHanded;
    for (int index = 0; index < BUTTON_COUNT; ++index)
    {
        SetOffset(Button(index), {});
        SaveUIData(*ButtonKeys()[static_cast<std::size_t>(index)], {});
    }
    // The stick's left-handed place is an offset from its right-handed one, so only the right hand
    // starts from zero.
    const engine::Vector3 stick = aHand != 0 ? SnowboardConst::LEFT_HAND_POSITION_OFFSET : engine::Vector3();
    SetButtonScales(aHand != 0 ? -1.0f : 1.0f);
    SetStickOffsets({}, {});
    SaveUIData(SnowboardConst::KEY_STICK_BASE_OFFSET, stick);
    SaveUIData(SnowboardConst::KEY_STICK_OFFSET, stick);
    SetStickOffsets(GetUIData(SnowboardConst::KEY_STICK_BASE_OFFSET), GetUIData(SnowboardConst::KEY_STICK_OFFSET));
    // Has to come before UpdateEditMode, which reads the hand back from the settings.
    SaveHandSettings(static_cast<int>(SnowboardConst::PLAYING_HAND));
    UpdateEditMode();
}

// Expects 0 or 1. The buttons keep their stored offsets and are mirrored by scale alone. The stick
// is not moved here, so SyncStickWithHand has to follow.
void SnowboardEditModeHandler::setHandPosition(int aHand)
{
    SnowboardConst::PLAYING_HAND = aHand == 1 ? PlayingHand::LeftHanded : PlayingHand::RightHanded;
    SetButtonScales(aHand == 1 ? -1.0f : 1.0f);
    SaveHandSettings(aHand);
    for (int index = 0; index < BUTTON_COUNT; ++index)
    {
        SetOffset(Button(index), GetUIData(*ButtonKeys()[static_cast<std::size_t>(index)]));
    }
    UpdateEditMode();
    const engine::Vector3 left = SnowboardConst::LEFT_HAND_POSITION_OFFSET;
    engine::Log::Info("LEFT_HAND_POSITION_OFFSET: (" + FormatUIData(left) +
                      ") GAME_UI: " + std::to_string(static_cast<int>(SnowboardConst::GAME_UI)));
}

// Mirrors the stick from its current offset, whatever the hand, so each call undoes the one
// before. With a left-hand offset of 25, a stick at 3 goes to 25 - 3 = 22 and the next call
// returns it to 3. A stick at 0 goes to 25, the same place the reset gives the left hand.
void SnowboardEditModeHandler::SyncStickWithHand(int /*aHand*/)
{
    const engine::Vector3 left = SnowboardConst::LEFT_HAND_POSITION_OFFSET;
    const engine::KitButton* baseButton = stickBaseGuiInfo.element.Get();
    const engine::KitButton* knobButton = stickGuiInfo.element.Get();
    const engine::Vector3 base = OffsetOf(baseButton ? &baseButton->GetSceneObject() : nullptr);
    const engine::Vector3 knob = OffsetOf(knobButton ? &knobButton->GetSceneObject() : nullptr);
    // Only x is reflected; y and z are shifted by the offset's own parts, which are zero for every
    // type listed in SetLeftHandOffset.
    const engine::Vector3 newBase(left.x - base.x, base.y + left.y, base.z + left.z);
    const engine::Vector3 newKnob(left.x - knob.x, knob.y + left.y, knob.z + left.z);
    SetStickOffsets(newBase, newKnob);
    SaveUIData(SnowboardConst::KEY_STICK_BASE_OFFSET, newBase);
    SaveUIData(SnowboardConst::KEY_STICK_OFFSET, newKnob);
}

int SnowboardEditModeHandler::GetHandSettings()
{
    return StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_PLAYING_HAND, 0);
}

void SnowboardEditModeHandler::SaveHandSettings(int aValue)
{
    // Reduces the value to 0 or 1, since the menu compares it with 1 and uses it as a toggle
    // index.
    StoredSettingsExt::SetInt(SnowboardConst::KEY_UI_PLAYING_HAND, aValue != 0 ? 1 : 0);
}

void SnowboardEditModeHandler::SaveUIData(std::string_view aKey, engine::Vector3 aPos)
{
    StoredSettingsExt::SetString(aKey, FormatUIData(aPos));
}

engine::Vector3 SnowboardEditModeHandler::GetUIData(std::string_view aKey)
{
    return ParseUIData(StoredSettingsExt::GetString(aKey, ""));
}

// Writes x, y and z with a bar between them: (-0.5, 0, 0) becomes -0.5|0|0. to_chars ignores the
// locale and gives the shortest text that reads back as the same float, so repeated saving does
// not shift a control. 32 characters are enough for any float in this form.
std::string SnowboardEditModeHandler::FormatUIData(engine::Vector3 aPos)
{
    std::string text;
    for (const float part : {aPos.x, aPos.y, aPos.z})
    {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, part);
        if (!text.empty())
        {
            text += VECTOR_SEPARATOR;
        }
        text.append(buffer, written.ptr);
    }
    return text;
}

// Reads what FormatUIData writes and tolerates damaged text. Fewer than three parts give the zero
// vector, as with 1|2, while parts beyond the third are ignored.
engine::Vector3 SnowboardEditModeHandler::ParseUIData(std::string_view aText)
{
    std::array<float, 3> parts{};
    std::size_t count = 0;
    std::size_t start = 0;
    // The test includes the end of the text, so a bar in last place still opens one more part.
    // Each pass moves start past end, which guarantees the loop stops.
    while (start <= aText.size())
    {
        const std::size_t end = std::min(aText.find(VECTOR_SEPARATOR, start), aText.size());
        if (count < parts.size())
        {
            const std::optional<float> value = engine::TextUtil::TryParseFloat(aText.substr(start, end - start));
            // An unreadable, infinite or NaN part becomes zero on its own: 1|x|3 gives (1, 0, 3).
            // No such value can reach a control's position.
            parts[count] = value && std::isfinite(*value) ? *value : 0.0f;
        }
        ++count;
        start = end + 1;
    }
    if (count < parts.size())
    {
        return {};
    }
    return {parts[0], parts[1], parts[2]};
}

// Without a UI camera the screen coordinates are returned as they are, so the caller always gets a
// point. Exists is asked first, so Instance is called only when there is a manager.
engine::Vector3 SnowboardEditModeHandler::ScreenToWorld(engine::Vector2 aScreen)
{
    const engine::KitCamera* camera =
        engine::KitManager::Exists() ? engine::KitManager::Instance().UICamera() : nullptr;
    if (!camera)
    {
        return {aScreen.x, aScreen.y, TOUCH_DEPTH};
    }
    engine::Vector3 world = camera->ScreenToWorldPoint(aScreen);
    world.z += TOUCH_DEPTH;
    return world;
}
