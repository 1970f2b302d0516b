// The pause menu's three touch-control panels: opacity and hand, steering, stick and
// sensitivity, and the layout editor with its presets.
#include "engine/core/Log.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "hud/SkatingInGameOption.h"
#include "hud/SnowboardEditModeHandler.h"
#include "hud/SnowboardHUD.h"
#include "platform/TqEtcetera.h"
#include "ui/StoredSettingsExt.h"
#include "ui/UIButtonExtPauseMenu.h"
#include "ui/UISound.h"
#include "ui/Utils.h"

#include <any>
#include <string>

namespace
{
// The enum's last enumerator serves as the count, so the levels have to run from 0 without gaps.
// NextOpacity and the sensitivity steps use these counts as the modulus that wraps the last level
// to 0.
constexpr int OPACITY_COUNT = static_cast<int>(OpacityLevel::TOTAL_OPACITY);
constexpr int SENSITIVITY_COUNT = static_cast<int>(SensitivityLevel::MAX_LEVEL);
constexpr int LAYOUT_COUNT = 3;
// ConfigureNavigation and OnPositionType both fall back to this value while nothing is stored.
// They have to agree, or the first tap would step from a state other than the one shown.
constexpr int STICK_LOCK_DEFAULT = 1;
constexpr const char* BUTTONS_PATH = "GAMEPLAY/BUTTONS";
// The two places mirror each other in x and share the same height, so a change to one needs the
// opposite sign in the other.
constexpr engine::Vector3 BUTTONS_RIGHT_HANDED = {-1.5f, 0.5f, 0.0f};
constexpr engine::Vector3 BUTTONS_LEFT_HANDED = {1.5f, 0.5f, 0.0f};

// May be null, so callers test the result before they use it.
SnowboardHUD* Hud()
{
    return SnowboardHUD::INSTANCE.Get();
}

SnowboardEditModeHandler* Editor()
{
    return SnowboardEditModeHandler::INSTANCE.Get();
}

void Sound(UIController& aScreen, UISound aSound)
{
    aScreen.PlaySoundById(static_cast<int>(aSound));
}

// Acts only where the safe area is narrower than the screen; elsewhere the layout's own position
// stands. A missing HUD, layout root or button container simply leaves things as they are.
void MoveButtonContainer(engine::Vector3 aPosition)
{
    if (SnowboardConst::SAFE_AREA.width >= static_cast<float>(engine::Screen::Width()))
    {
        return;
    }
    const SnowboardHUD* hud = Hud();
    const engine::SceneObject* layout = hud ? hud->UI_HUD_GO.Get() : nullptr;
    if (engine::Transform* buttons = layout ? layout->GetTransform().Find(BUTTONS_PATH) : nullptr)
    {
        buttons->SetLocalPosition(aPosition);
    }
}

// The touch-only toggles refuse a game pad with the locked sound.
void NextTouchItem(UIController& aScreen, bool aWithController, UIButtonExtPauseMenu* aToggle)
{
    if (aWithController)
    {
        Sound(aScreen, UISound::LOCKED_SOUND);
    }
    else if (aToggle)
    {
        aToggle->NextItem();
    }
}

// Flips the profile's hand and places the editor's stick and the buttons for the hand
// the layout now shows.
void SwitchHand(UIController& aScreen, SnowboardPlayerProfile* aProfile, PlayingHand aShown, engine::Vector3 aButtons)
{
    Sound(aScreen, UISound::CHANGE_SELECTION_SOUND);
    if (aProfile)
    {
        aProfile->SetPlayingHand(aProfile->PlayingHand() == PlayingHand::LeftHanded ? PlayingHand::RightHanded
                                                                                    : PlayingHand::LeftHanded);
    }
    if (SnowboardEditModeHandler* editor = Editor())
    {
        // setHandPosition stores the hand and mirrors the buttons but leaves the stick alone.
        // SyncStickWithHand then mirrors the stick from where it stands now, so it must run
        // exactly once per switch: a second call would put the stick back.
        editor->setHandPosition(static_cast<int>(aShown));
        editor->SyncStickWithHand(static_cast<int>(aShown));
    }
    MoveButtonContainer(aButtons);
}

} // namespace

// Finds the named child, gives it its states and hooks it to a method of this menu by name. The
// order of aStates is the order of the indices, so aShown and the values the handlers cast from
// enums have to follow it. Returns null when the child or its toggle component is missing, and the
// fields filled from it are tested before use.
UIButtonExtPauseMenu* SkatingInGameOption::Toggle(const engine::Ref<engine::SceneObject>& aPanel, const char* aName,
                                                  std::initializer_list<const char*> aStates, const char* aMethod,
                                                  int aShown)
{
    engine::SceneObject* object = Child(aPanel, aName);
    if (!object)
    {
        return nullptr;
    }
    auto* toggle = object->GetComponent<UIButtonExtPauseMenu>();
    if (!toggle)
    {
        engine::Log::Warning(std::string("SkatingInGameOption: ") + aName + " is not a toggle", this);
        return nullptr;
    }
    for (const char* state : aStates)
    {
        toggle->AddState(state);
    }
    // The target is a method name held as text, so renaming a handler means changing the string
    // passed in here as well.
    toggle->scriptTocall = this;
    toggle->methodTocall = aMethod;
    toggle->SetCurrentIndex(aShown);
    return toggle;
}

void SkatingInGameOption::ConfigurePosition()
{
    // The stored preset counts from 0 while the state names count from 1: a stored 2 shows
    // LAYOUT_3.
    layoutGO = Toggle(positionGO, "1_PRESET_LAYOUT", {"LAYOUT_1", "LAYOUT_2", "LAYOUT_3"}, "OnLayoutToggle",
                      StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_LAYOUT, 0));
    if (positionGO)
    {
        Utils::QuickButtonSetup(positionGO.Get(), "2_BTN_DEFAULT", this, "OnResetDefault", true);
        Utils::QuickButtonSetup(positionGO.Get(), "3_BTN_CONFIRM", this, "OnResetConfirm", true);
    }
}

// Steering and trucks start from the profile, so without one the whole panel stays unconfigured,
// while the stick lock comes from the stored settings.
void SkatingInGameOption::ConfigureNavigation()
{
    if (!CurrentProfile)
    {
        engine::Log::Warning("CurrentProfile is null, try using from Tq_intro", this);
        return;
    }
    if (!navigationGO)
    {
        return;
    }
    pTypeGO = Toggle(navigationGO, "2_POSITION", {"AUTO", "LOCKED"}, "OnPositionType",
                     StoredSettingsExt::GetInt(SnowboardConst::KEY_STICK_LOCK, STICK_LOCK_DEFAULT));
    steerGO = Toggle(navigationGO, "1_STEERING", {"STICK", "TILT"}, "OnSteeringToggle",
                     static_cast<int>(CurrentProfile->GetSteeringSystem()));
    // Tilt needs an accelerometer and no game pad. Otherwise the toggle shows STICK, but the
    // profile's own choice is not overwritten, so it still holds when the menu is next configured
    // without a pad.
    if (UIButtonExtPauseMenu* steer = steerGO.Get(); steer && (WithController() || !TqEtcetera::HasAccelerometer()))
    {
        steer->SetCurrentIndex(static_cast<int>(SteeringSystem::STICK));
    }
    truckGO = Toggle(navigationGO, "3_TRUCKS", {"LOWEST", "LOW", "MEDIUM", "HIGH", "MAX"}, "OnTrucksToggle",
                     static_cast<int>(CurrentProfile->GetSensitivityLevel()));
    Utils::QuickButtonSetup(navigationGO.Get(), "4_BTN_CONFIRM", this, "OnNavigationConfirm", true);
    // The four lists name the neighbours up, down, left and right, and the last argument is the
    // pad's callback. Toggles get their Extra method here instead of the touch handler, so that a
    // pad press goes through NextItem or is refused.
    AddRecord(navigationGO, "1_STEERING", {}, {"2_POSITION"}, {}, {}, "SteeringToggleExtra");
    AddRecord(navigationGO, "2_POSITION", {"1_STEERING"}, {"3_TRUCKS"}, {}, {}, "PositionTypeExtra");
    AddRecord(navigationGO, "3_TRUCKS", {"2_POSITION"}, {"4_BTN_CONFIRM"}, {}, {}, "TrucksToggleExtra");
    AddRecord(navigationGO, "4_BTN_CONFIRM", {"3_TRUCKS"}, {}, {}, {}, "OnNavigationConfirm");
}

void SkatingInGameOption::ConfigureAdjustControl()
{
    const engine::Ref<engine::SceneObject>& panel = adjustOptionGO;
    if (!panel)
    {
        return;
    }
    Utils::QuickButtonSetup(panel.Get(), "1_BTN_POSITION", this, "OnAdjustPosition", true);
    Utils::QuickButtonSetup(panel.Get(), "2_BTN_NAVIGATION", this, "OnNavigation", true);
    opacityGO = Toggle(panel, "3_OPACITY", {"LOW", "MED", "HIGH", "MAX"}, "NextOpacity",
                       StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_OPACITY, 0));
    // RIGHT_BTN is index 0 and LEFT_BTN index 1, matching the stored hand, where 0 is right and 1
    // is left.
    handGO = Toggle(panel, "4_HANDED", {"RIGHT_BTN", "LEFT_BTN"}, "OnChangeHand",
                    StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_PLAYING_HAND, 0));
    Utils::QuickButtonSetup(panel.Get(), "5_BTN_CONFIRM", this, "OnControlsClose", true);
    AddRecord(panel, "1_BTN_POSITION", {}, {"2_BTN_NAVIGATION"}, {}, {}, "OnAdjustPosition");
    AddRecord(panel, "2_BTN_NAVIGATION", {"1_BTN_POSITION"}, {"3_OPACITY"}, {}, {}, "OnNavigation");
    AddRecord(panel, "3_OPACITY", {"2_BTN_NAVIGATION"}, {"4_HANDED"}, {}, {}, "NextOpacityExtra");
    AddRecord(panel, "4_HANDED", {"3_OPACITY"}, {"5_BTN_CONFIRM"}, {}, {}, "ChangeHandExtra");
    AddRecord(panel, "5_BTN_CONFIRM", {"4_HANDED"}, {}, {}, {}, "OnControlsClose");
}

// Also the way back from the layout editor, through OnResetConfirm.
void SkatingInGameOption::OnAdjustControl()
{
    Sound(*this, UISound::CLICK_SOUND);
    if (WithController())
    {
        // Remembers the main panel's button before the panels change; OnControlsClose pops it
        // again, so the two calls have to stay paired.
        PushNavBy(m_adjustControlGO.Get());
    }
    ShowOnly(adjustOptionGO);
    if (WithController())
    {
        if (engine::SceneObject* panel = adjustOptionGO.Get())
        {
            // The reset goes out before FindNextNav picks an item, so it does not land on top of
            // the new choice.
            panel->BroadcastMessage("SetNormal");
        }
        FindNextNav();
    }
    currentState = eIngameOptionState::AdjustControl;
}

// Picks a navigation item afresh instead of popping one, since nothing was pushed on this path.
void SkatingInGameOption::OnGameSettings()
{
    Sound(*this, UISound::CLICK_SOUND);
    ShowOnly(gameOptionGO);
    if (WithController())
    {
        FindNextNav();
    }
    currentState = eIngameOptionState::GameSettings;
}

void SkatingInGameOption::OnNavigation()
{
    Sound(*this, UISound::CLICK_SOUND);
    if (WithController())
    {
        engine::SceneObject* panel = adjustOptionGO.Get();
        // The item pushed is the one that opened this panel, so that PopNav in OnNavigationConfirm
        // can return to it. A missing panel pushes null.
        PushNavBy(panel ? Utils::FindChildByName(panel, "2_BTN_NAVIGATION", true) : nullptr);
    }
    ShowOnly(navigationGO);
    if (WithController())
    {
        if (engine::SceneObject* panel = navigationGO.Get())
        {
            panel->BroadcastMessage("SetNormal");
        }
        FindNextNav();
    }
    currentState = eIngameOptionState::Navigation;
}

// Nothing is saved here: each toggle has already applied its change when it was tapped.
void SkatingInGameOption::OnNavigationConfirm()
{
    Sound(*this, UISound::CLICK_SOUND);
    ShowOnly(adjustOptionGO);
    if (WithController())
    {
        if (engine::SceneObject* panel = adjustOptionGO.Get())
        {
            panel->BroadcastMessage("SetNormal");
        }
        PopNav();
    }
    currentState = eIngameOptionState::AdjustControl;
}

void SkatingInGameOption::OnAdjustPosition()
{
    currentState = eIngameOptionState::AdjustPosition;
    // The layout editor is a touch tool: a game pad is told so and stays where it is.
    if (WithController())
    {
        Sound(*this, UISound::LOCKED_SOUND);
        return;
    }
    Sound(*this, UISound::CLICK_SOUND);
    ShowOnly(positionGO);
    if (SnowboardHUD* hud = Hud())
    {
        // Dragging works only in this mode, because the editor ignores input on the controls in
        // any other. OnControlsClose switches back to normal.
        hud->ChangeUIMode(SnowboardHUD::eUIMode::edit);
    }
}

// Applies the stored preset again. The editor's SetLayout clears every button and stick offset
// first, so dragged positions are lost while the chosen preset number stays.
void SkatingInGameOption::OnResetDefault()
{
    Sound(*this, UISound::CLICK_SOUND);
    if (SnowboardEditModeHandler* editor = Editor())
    {
        editor->SetLayout(StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_LAYOUT, 0));
    }
}

// Dragged positions were saved during the drag, so confirming only has to change panels. The HUD's
// mode is not touched here.
void SkatingInGameOption::OnResetConfirm()
{
    OnAdjustControl();
}

void SkatingInGameOption::OnControlsClose()
{
    Sound(*this, UISound::CLICK_SOUND);
    if (engine::SceneObject* objectives = achievementGO.Get())
    {
        objectives->SetActive(false);
    }
    ShowOnly(gameOptionGO);
    if (SnowboardHUD* hud = Hud())
    {
        // Ends the edit mode that OnAdjustPosition may have started; from here on the editor no
        // longer marks controls as touched.
        hud->ChangeUIMode(SnowboardHUD::eUIMode::normal);
    }
    if (WithController())
    {
        PopNav();
    }
    currentState = eIngameOptionState::GameSettings;
}

// Steps from the stored level, not from the toggle's index. Both start from the same setting in
// ConfigureAdjustControl and so advance together.
void SkatingInGameOption::NextOpacity()
{
    Sound(*this, UISound::CHANGE_SELECTION_SOUND);
    SetOpacity((StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_OPACITY, 0) + 1) % OPACITY_COUNT);
}

// Takes the level unchecked, so callers must pass 0 to OPACITY_COUNT - 1.
void SkatingInGameOption::SetOpacity(int aLevel)
{
    const auto level = static_cast<OpacityLevel>(aLevel);
    if (CurrentProfile)
    {
        CurrentProfile->SetUIOpacityLevel(level);
    }
    if (SnowboardHUD* hud = Hud())
    {
        hud->set_opacity(level);
    }
    // Written even without a profile, because NextOpacity counts on from this value.
    StoredSettingsExt::SetInt(SnowboardConst::KEY_UI_OPACITY, aLevel);
    engine::Log::Info("SetOpacity: " + std::string(engine::EnumName(level)), this);
}

// The stored hand is the one in use now, so the branch names the hand being left: a stored 1 calls
// OnLeftHand, which switches to the right-handed layout. The value is read before the switch, so
// the log line also names the previous hand.
void SkatingInGameOption::OnChangeHand()
{
    const int hand = StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_PLAYING_HAND, 0);
    if (hand == 1)
    {
        OnLeftHand();
    }
    else
    {
        OnRightHand();
    }
    engine::Log::Info("OnChangeHand: " + std::string(engine::EnumName(static_cast<PlayingHand>(hand))), this);
}

void SkatingInGameOption::OnLeftHand()
{
    SwitchHand(*this, CurrentProfile, PlayingHand::RightHanded, BUTTONS_RIGHT_HANDED);
}

// Leaves the right-handed layout, so it passes LeftHanded and the buttons' place at x 1.5.
void SkatingInGameOption::OnRightHand()
{
    SwitchHand(*this, CurrentProfile, PlayingHand::LeftHanded, BUTTONS_LEFT_HANDED);
}

// The profile is tested along with the hardware because the next value is worked out from it. If
// any condition fails, the choice is refused.
void SkatingInGameOption::OnSteeringToggle()
{
    if (!WithController() && TqEtcetera::HasAccelerometer() && CurrentProfile)
    {
        Sound(*this, UISound::CHANGE_SELECTION_SOUND);
        SetSteer(static_cast<int>(CurrentProfile->GetSteeringSystem() == SteeringSystem::STICK
                                      ? SteeringSystem::TILT
                                      : SteeringSystem::STICK));
        return;
    }
    Sound(*this, UISound::LOCKED_SOUND);
    if (UIButtonExtPauseMenu* steer = steerGO.Get())
    {
        // The toggle may already show TILT by the time this handler runs, so a refusal has to set
        // it back.
        steer->SetCurrentIndex(static_cast<int>(SteeringSystem::STICK));
    }
}

// Gives the same value to the profile, which keeps it, and to the HUD, which puts it to use in the
// current run. Either may be absent.
void SkatingInGameOption::SetSteer(int aSteer)
{
    const auto steer = static_cast<SteeringSystem>(aSteer);
    if (CurrentProfile)
    {
        CurrentProfile->SetSteeringSystem(steer);
    }
    if (SnowboardHUD* hud = Hud())
    {
        hud->change_steer(steer);
    }
    engine::Log::Info("SetSteer" + std::string(engine::EnumName(steer)), this);
}

void SkatingInGameOption::OnPositionType()
{
    Sound(*this, UISound::CHANGE_SELECTION_SOUND);
    // Flips between the two states: 1 gives (1 + 1) % 2 = 0, and 0 gives 1.
    SetPType((StoredSettingsExt::GetInt(SnowboardConst::KEY_STICK_LOCK, STICK_LOCK_DEFAULT) + 1) % 2);
}

void SkatingInGameOption::SetPType(int aType)
{
    // Stored before the HUD is told, since sync_stick_lock is handed no value.
    StoredSettingsExt::SetInt(SnowboardConst::KEY_STICK_LOCK, aType);
    if (SnowboardHUD* hud = Hud())
    {
        hud->sync_stick_lock();
    }
    engine::Log::Info("OnPositionType: " + std::string(engine::EnumName(static_cast<ToggleValue>(aType != 0))), this);
}

// A tap can only go upwards, so the levels are reached by wrapping round.
void SkatingInGameOption::OnTrucksToggle()
{
    SensitivityRight();
}

void SkatingInGameOption::SensitivityRight()
{
    Sound(*this, UISound::CHANGE_SELECTION_SOUND);
    // Without a profile the level counts as 0, so the step always ends at 1.
    const int level = CurrentProfile ? static_cast<int>(CurrentProfile->GetSensitivityLevel()) : 0;
    SetSensitivity((level + 1) % SENSITIVITY_COUNT);
}

void SkatingInGameOption::SensitivityLeft()
{
    Sound(*this, UISound::CHANGE_SELECTION_SOUND);
    const int level = CurrentProfile ? static_cast<int>(CurrentProfile->GetSensitivityLevel()) : 0;
    // Adds the count less one instead of subtracting 1, because % keeps a negative sign in C++:
    // level 0 would give -1, which SetSensitivity refuses. This way it wraps to the highest level.
    SetSensitivity((level + SENSITIVITY_COUNT - 1) % SENSITIVITY_COUNT);
}

// The range test comes before any change, so a bad level leaves both the profile and the constants
// untouched. It also guards the three table reads, and each table needs an entry for every level.
void SkatingInGameOption::SetSensitivity(int aLevel)
{
    if (aLevel < 0 || aLevel >= SENSITIVITY_COUNT)
    {
        engine::Log::Warning("SkatingInGameOption: no sensitivity level " + std::to_string(aLevel), this);
        return;
    }
    if (CurrentProfile)
    {
        CurrentProfile->SetSensitivityLevel(static_cast<SensitivityLevel>(aLevel));
    }
    const auto index = static_cast<std::size_t>(aLevel);
    // These are shared by the whole game and are set even without a profile. All three come from
    // the same index and have to change together.
    SnowboardConst::STEERING_VALUE = SnowboardConst::TIGHTNESS_FACTOR[index];
    SnowboardConst::INTERP_VALUE = SnowboardConst::INTERP_FACTOR[index];
    SnowboardConst::ACCEL_VALUE = SnowboardConst::ACCELE_SENSITIVITY_FACTOR[index];
    engine::Log::Info("SnowboardConst.STEERING_VALUE-> " + std::to_string(SnowboardConst::STEERING_VALUE), this);
}

// Steps through 0, 1, 2 and back to 0. The editor's SetLayout stores the new index itself, which
// is why nothing is saved here.
void SkatingInGameOption::OnLayoutToggle()
{
    if (SnowboardEditModeHandler* editor = Editor())
    {
        editor->SetLayout((StoredSettingsExt::GetInt(SnowboardConst::KEY_UI_LAYOUT, 0) + 1) % LAYOUT_COUNT);
    }
}

// Changes only what the toggle displays; the buttons are moved by the editor's method of the same
// name.
void SkatingInGameOption::SetLayout(int aIndex)
{
    engine::SceneObject* toggle = layoutGO ? &layoutGO->GetSceneObject() : nullptr;
    if (!toggle)
    {
        return;
    }
    // Everything is told to hide first, then the one match is told to show. The other order would
    // hide the match again. Index 0 looks for LAYOUT_1, and an index without a child leaves them
    // all hidden.
    toggle->BroadcastMessage("Hide", std::any(true));
    if (engine::SceneObject* shown = Utils::FindChildByName(toggle, "LAYOUT_" + std::to_string(aIndex + 1), true))
    {
        shown->SendMessage("Hide", std::any(false));
    }
}

void SkatingInGameOption::NextOpacityExtra()
{
    NextTouchItem(*this, WithController(), opacityGO.Get());
}

void SkatingInGameOption::ChangeHandExtra()
{
    NextTouchItem(*this, WithController(), handGO.Get());
}

void SkatingInGameOption::SteeringToggleExtra()
{
    NextTouchItem(*this, WithController(), steerGO.Get());
}

void SkatingInGameOption::PositionTypeExtra()
{
    NextTouchItem(*this, WithController(), pTypeGO.Get());
}

// Sensitivity applies to a game pad too, so this one has no controller test, unlike the other
// Extra methods.
void SkatingInGameOption::TrucksToggleExtra()
{
    if (UIButtonExtPauseMenu* toggle = truckGO.Get())
    {
        toggle->NextItem();
        // Comes after NextItem, so the hover look is applied to the state now shown.
        toggle->SetHover();
    }
}
