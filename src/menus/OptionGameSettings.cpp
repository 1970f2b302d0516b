// The options screen's game settings tab.
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/Tween.h"

#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "menus/MenuSettings.h"
#include "menus/OptionMenuHandler.h"
#include "platform/TqApplication.h"
#include "platform/TqEtcetera.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "ui/PopUpController.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <algorithm>
#include <map>

using TqPlugin::TqRecorder;

namespace
{

// Number of steps in the music, sound effects and sensitivity rows. The arrow arithmetic and the
// volume table index both assume levels numbered from 0 to LEVELS - 1 without gaps, so adding a
// level to one of those enums means changing this number as well.
constexpr int LEVELS = 5;

// Steps one level down and wraps at the bottom. LEVELS is added before the subtraction because %
// keeps the sign of its left operand: 0 gives (0 + 5 - 1) % 5 = 4, while (0 - 1) % 5 would give
// -1. From 3 it gives 7 % 5 = 2.
int Previous(int aValue)
{
    return (aValue + LEVELS - 1) % LEVELS;
}

// Steps one level up and wraps at the top: 3 gives 4, and 4 gives 5 % 5 = 0.
int Next(int aValue)
{
    return (aValue + 1) % LEVELS;
}

// Turns an enum value into the text of its enumerator, which the label functions below compare
// with literals such as "OFF" or "STICK". Renaming an enumerator therefore changes which label is
// picked, and the compiler does not notice.
template <class E>
std::string NameOf(E aValue)
{
    return std::string(engine::EnumName(aValue));
}

// True when the plugin holder exists, has a recorder, and that recorder is both supported and
// enabled. ConfigGameSettings hides the VIDEO row on this answer and SetVideo refuses on it, so
// the two have to keep asking the same question.
bool RecorderUsable()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    const TqRecorder* recorder = plugins != nullptr ? plugins->Recorder() : nullptr;
    return recorder != nullptr && recorder->IsSupported() && recorder->Enabled();
}

// Clamps before converting to unsigned: -1 becomes index 0 and 7 becomes index 4. Without the
// clamp a negative level would turn into a huge std::size_t and read far outside the volume table.
std::size_t LevelIndex(int aLevel)
{
    return static_cast<std::size_t>(std::clamp(aLevel, 0, LEVELS - 1));
}

// The label key of a level's name; the top level is the one the table leaves out.
const char* LevelKey(const std::map<std::string, const char*>& aKeys, const std::string& aLevel, const char* aTop)
{
    const auto found = aKeys.find(aLevel);
    // Any name the table does not hold gets aTop, so a level added to the enum but not to the
    // table would be labelled as the maximum.
    return found != aKeys.end() ? found->second : aTop;
}

} // namespace

// Serves both the music and the sound effects row, so a changed text key shows up in both.
std::string OptionMenuHandler::GetAudioLevelTxt(const std::string& levelText)
{
    // Built on the first call and kept. The keys are std::string so that the lookup compares text;
    // with const char* keys the map would compare pointers.
    static const std::map<std::string, const char*> KEYS = {{"OFF", "game_options_sound_fx_level_off"},
                                                            {"LOW", "game_options_sound_fx_level_low"},
                                                            {"MEDIUM", "game_options_sound_fx_level_medium"},
                                                            {"HIGH", "game_options_sound_fx_level_high"}};
    return Text(LevelKey(KEYS, levelText, "game_options_sound_fx_level_max"));
}

// The test is exact and case-sensitive, and everything other than "STICK" is labelled as tilt.
std::string OptionMenuHandler::GetSteeringSystemTxt(const std::string& valueText)
{
    return Text(valueText == "STICK" ? "game_options_steering_stick" : "game_options_steering_tilt");
}

// The unit names are in mixed case, unlike the level names: "Metric" matches, while "METRIC" would
// be labelled as imperial.
std::string OptionMenuHandler::GetUnitTxt(const std::string& valueText)
{
    return Text(valueText == "Metric" ? "game_options_unit_metric" : "game_options_unit_imperial");
}

std::string OptionMenuHandler::GetTruckLevelTxt(const std::string& levelText)
{
    static const std::map<std::string, const char*> KEYS = {{"LOWEST", "game_options_trucks_lowest"},
                                                            {"LOW", "game_options_trucks_low"},
                                                            {"MEDIUM", "game_options_trucks_medium"},
                                                            {"HIGH", "game_options_trucks_high"}};
    return Text(LevelKey(KEYS, levelText, "game_options_trucks_max"));
}

// The VIDEO row takes its enabled and disabled wording from the leaderboard auto-submit keys, so
// editing those two texts changes what the VIDEO row says.
std::string OptionMenuHandler::GetToggleValueTxt(const std::string& valueText)
{
    return Text(valueText == "OFF" ? "game_options_lb_autosubmit_disabled" : "game_options_lb_autosubmit_enabled");
}

std::string OptionMenuHandler::GetLBOnlineTxt(const std::string& valueText)
{
    return Text(valueText == "OFF" ? "game_options_lb_default_local" : "game_options_lb_default_online");
}

std::string OptionMenuHandler::GetQLevelTxt(const std::string& qlText)
{
    // The order of the entries has no effect, because std::map sorts by key and the lookup is by
    // name.
    static const std::map<std::string, const char*> KEYS = {{"LOW", "game_options_quality_low"},
                                                            {"LOWEST", "game_options_quality_lowest"},
                                                            {"MEDIUM", "game_options_quality_medium"},
                                                            {"HIGH", "game_options_quality_high"}};
    return Text(LevelKey(KEYS, qlText, "game_options_quality_highest"));
}

void OptionMenuHandler::mediaPlayerFinished(int count)
{
    engine::Log::Info("chose " + std::to_string(count) + " songs", this);
}

// Wires the arrows of one row to handlers given by name, the same names StaticClass registers. A
// null row is skipped, which lets callers pass the result of Child straight in.
void OptionMenuHandler::SetArrowCallBack(engine::SceneObject* aRow, const char* aLeft, const char* aRight)
{
    if (aRow == nullptr)
    {
        return;
    }
    Bind(aRow, "LEFT", aLeft);
    Bind(aRow, "RIGHT", aRight);
    // The TAB area is optional. Where a row has one, pressing it counts as the right arrow and
    // moves the value forward.
    if (Child("TAB", aRow, true) != nullptr)
    {
        Bind(aRow, "TAB", aRight);
    }
}

// Finds the two columns, wires the rows and hides those that do not apply. Start calls it after
// gameOptionsGO is set and reads the resting positions of both columns right afterwards, so the
// columns have to be found here and must not be moved yet. Without a SETTINGS panel it returns
// with nothing wired.
void OptionMenuHandler::ConfigGameSettings()
{
    engine::SceneObject* settings = gameOptionsGO.Get();
    if (settings == nullptr)
    {
        return;
    }
    settingsLeftGO = Child("LEFT_SIDE", settings);
    settingsRightGO = Child("RIGHT_SIDE", settings);
    SetArrowCallBack(Child("MUSIC_FX", settings), "AudioLeft", "AudioRight");
    SetArrowCallBack(Child("SOUND_FX", settings), "SoundLeft", "SoundRight");
    SetArrowCallBack(Child("STEERING", settings), "SteeringLeft", "SteeringRight");
    // The same TV check stands in SetSteering, ShowGameSettings and OnCancelGameSettings, so the
    // stored steering choice is left alone while its row is hidden.
    if (IsTV())
    {
        Utils::TrySetChildActive(settings, "STEERING", false, true);
    }
    SetArrowCallBack(Child("UNIT", settings), "UnitLeft", "UnitRight");
    SetArrowCallBack(Child("TRUCKS_FX", settings), "SensitivityLeft", "SensitivityRight");
    // The row is either wired or hidden when the panel is configured, whereas SetVideo asks
    // RecorderUsable again on each call.
    if (RecorderUsable())
    {
        SetArrowCallBack(Child("VIDEO", settings), "VideoLeft", "VideoRight");
    }
    else
    {
        Utils::TrySetChildActive(settings, "VIDEO", false, true);
    }
    Bind(settings, "BTN_HOW_TO_PLAY", "HowToPlay");
    Bind(settings, "BTN_TRICK_LIST", "MoveList");
    Bind(settings, "BTN_OWN_MUSIC", "OwnMusic");
    Utils::TrySetChildActive(settings, "BTN_OWN_MUSIC", false, true);
    Bind(settings, "BTN_TOS", "OnTermsOfService");
    Bind(settings, "BTN_TERMS", "OnTermsSite");
    if (IsTV())
    {
        Utils::TrySetChildActive(settings, "BTN_TERMS", false, true);
    }
    SetArrowCallBack(Child("LB_AUTO_SUBMIT", settings), "AutoSubmitLeft", "AutoSubmitRight");
    SetArrowCallBack(Child("LB_DEFAULT", settings), "LBDefaultLeft", "LBDefaultRight");
    for (const char* hidden : {"LB_AUTO_SUBMIT", "LB_DEFAULT", "TEXT_LB"})
    {
        Utils::TrySetChildActive(settings, hidden, false, true);
    }
    RegisterGameSettingsNavigation();
}

// Registers one controller navigation record per button. The four lists are the neighbours to the
// left, right, up and down, and the last argument is the name of the handler that a press sends.
// Hidden rows have records too, which is why several lists name a second target: up from
// BTN_TRICK_LIST is the video arrow and then the unit arrow.
void OptionMenuHandler::RegisterGameSettingsNavigation()
{
    engine::SceneObject* s = gameOptionsGO.Get();
    // Resolves the row first and the side second, because LEFT and RIGHT occur in each row. A
    // missing row yields nullptr without searching for an arrow under it.
    const auto arrow = [this, s](const char* aRow, const char* aSide) {
        engine::SceneObject* row = Child(aRow, s, true);
        return row != nullptr ? Child(aSide, row, true) : nullptr;
    };
    engine::SceneObject* back = Child("BTN_BACK", buttonsGO.Get());
    engine::SceneObject* settingsTab = Child("SETTINGS_BTN", buttonsGO.Get());
    engine::SceneObject* buyPts = Child("BTN_BUY_PTS", buttonsGO.Get(), true);
    engine::SceneObject* howTo = Child("BTN_HOW_TO_PLAY", s, true);
    engine::SceneObject* terms = Child("BTN_TERMS", s, true);
    engine::SceneObject* trickList = Child("BTN_TRICK_LIST", s, true);
    engine::SceneObject* ownMusic = Child("BTN_OWN_MUSIC", s, true);
    engine::SceneObject* musicL = arrow("MUSIC_FX", "LEFT");
    engine::SceneObject* musicR = arrow("MUSIC_FX", "RIGHT");
    engine::SceneObject* soundL = arrow("SOUND_FX", "LEFT");
    engine::SceneObject* soundR = arrow("SOUND_FX", "RIGHT");
    engine::SceneObject* steerL = arrow("STEERING", "LEFT");
    engine::SceneObject* steerR = arrow("STEERING", "RIGHT");
    engine::SceneObject* unitL = arrow("UNIT", "LEFT");
    engine::SceneObject* unitR = arrow("UNIT", "RIGHT");
    engine::SceneObject* sensL = arrow("TRUCKS_FX", "LEFT");
    engine::SceneObject* sensR = arrow("TRUCKS_FX", "RIGHT");
    engine::SceneObject* videoL = arrow("VIDEO", "LEFT");
    engine::SceneObject* videoR = arrow("VIDEO", "RIGHT");
    engine::SceneObject* lbL = arrow("LB_DEFAULT", "LEFT");
    engine::SceneObject* lbR = arrow("LB_DEFAULT", "RIGHT");
    engine::SceneObject* autoL = arrow("LB_AUTO_SUBMIT", "LEFT");
    engine::SceneObject* autoR = arrow("LB_AUTO_SUBMIT", "RIGHT");
    AddNav(howTo, {back}, {terms, autoL, soundL}, {trickList}, {back}, "HowToPlay");
    AddNav(terms, {howTo}, {}, {autoL, ownMusic, soundL}, {buyPts, back}, "OnTermsSite");
    AddNav(trickList, {back}, {lbL, terms, soundL}, {videoL, unitL}, {howTo}, "MoveList");
    AddNav(videoL, {back}, {videoR}, {unitL}, {trickList}, "VideoLeft");
    AddNav(videoR, {videoL}, {ownMusic, soundL}, {unitR}, {trickList}, "VideoRight");
    AddNav(unitL, {back}, {unitR}, {sensL}, {videoL, trickList}, "UnitLeft");
    AddNav(unitR, {unitL}, {ownMusic, soundL}, {sensR}, {videoR, trickList}, "UnitRight");
    AddNav(sensL, {back}, {sensR}, {steerL, settingsTab}, {unitL}, "SensitivityLeft");
    // Read as an example: from the right sensitivity arrow, left goes to its partner, right
    // crosses to the sound effects row, up goes to the steering row or the settings tab, and down
    // goes to the unit row.
    AddNav(sensR, {sensL}, {soundL}, {steerR, settingsTab}, {unitR}, "SensitivityRight");
    AddNav(steerL, {back}, {steerR}, {settingsTab}, {sensL}, "SteeringLeft");
    AddNav(steerR, {steerL}, {musicL}, {settingsTab}, {sensR}, "SteeringRight");
    // Left from the music row names the steering arrow first and the sensitivity arrow second,
    // since the steering row is hidden on TV.
    AddNav(musicL, {steerR, sensR}, {musicR}, {settingsTab}, {soundL}, "AudioLeft");
    AddNav(musicR, {musicL}, {}, {settingsTab}, {soundR}, "AudioRight");
    AddNav(soundL, {sensR}, {soundR}, {musicL}, {ownMusic, lbL, terms, buyPts, trickList}, "SoundLeft");
    AddNav(soundR, {soundL}, {}, {musicR}, {ownMusic, lbR, terms, buyPts, trickList}, "SoundRight");
    AddNav(ownMusic, {videoR}, {}, {soundL}, {lbL}, "OwnMusic");
    AddNav(lbL, {howTo}, {lbR}, {ownMusic, soundL}, {autoL}, "LBDefaultLeft");
    AddNav(lbR, {lbL}, {}, {ownMusic, soundR}, {autoR}, "LBDefaultRight");
    AddNav(autoL, {trickList}, {autoR}, {lbL}, {terms, buyPts}, "AutoSubmitLeft");
    AddNav(autoR, {autoL}, {}, {lbR}, {terms, buyPts}, "AutoSubmitRight");
}

// Looks the row up afresh on each call, so there is no cached pointer to keep in step with the
// panel. The value text lives in the row's TOGGLE_TEXT child.
void OptionMenuHandler::SetRowLabel(const char* aRow, const std::string& aText)
{
    engine::SceneObject* row = Child(aRow, gameOptionsGO.Get(), true);
    SetLabel(row, "TOGGLE_TEXT", aText);
}

// AdjustMusicFX is given no level, so the new one is stored in the profile before it is called;
// keep that order. Without a profile the label still changes but nothing is stored.
void OptionMenuHandler::SetMusicFX(int level)
{
    SetRowLabel("MUSIC_FX", GetAudioLevelTxt(NameOf(static_cast<AudioLevel>(level))));
    if (currentProfile != nullptr)
    {
        currentProfile->SetMusicLevel(static_cast<AudioLevel>(level));
    }
    AdjustMusicFX();
}

void OptionMenuHandler::SetSoundFX(int level)
{
    SetRowLabel("SOUND_FX", GetAudioLevelTxt(NameOf(static_cast<AudioLevel>(level))));
    if (currentProfile != nullptr)
    {
        currentProfile->SetSfxLevel(static_cast<AudioLevel>(level));
    }
    // The effects volume is a global factor that is replaced at once, with or without a profile.
    // Level 4 stores entry 4 of the table, so the table needs an entry for each level up to LEVELS
    // - 1.
    SnowboardConst::GLOBAL_SFX_VOLUME = SnowboardConst::SOUNDFX_FACTOR[LevelIndex(level)];
}

// There are four outcomes: on TV nothing changes; stick updates label and profile; tilt with an
// accelerometer does the same; tilt without one changes the label alone.
void OptionMenuHandler::SetSteering(int value)
{
    if (IsTV())
    {
        return;
    }
    const auto steering = static_cast<SteeringSystem>(value);
    // Tilt needs an accelerometer: without one the row shows the stick the run steers with,
    // as the pause menu does, and the profile keeps its choice for a device that has one.
    if (steering != SteeringSystem::STICK && !TqEtcetera::HasAccelerometer())
    {
        SetRowLabel("STEERING", GetSteeringSystemTxt(NameOf(SteeringSystem::STICK)));
        return;
    }
    SetRowLabel("STEERING", GetSteeringSystemTxt(NameOf(steering)));
    if (currentProfile != nullptr)
    {
        currentProfile->SetSteeringSystem(steering);
    }
}

// The cast does not check its range, so callers pass either a value read from the profile or the 0
// or 1 that Flip returns.
void OptionMenuHandler::SetUnitType(int value)
{
    const auto units = static_cast<eUnitType>(value);
    SetRowLabel("UNIT", GetUnitTxt(NameOf(units)));
    if (currentProfile != nullptr)
    {
        currentProfile->SetUnitType(units);
    }
}

// Label and profile are all there is to update here; unlike the two volume rows, no running sound
// setting has to follow.
void OptionMenuHandler::SetSensitivity(int level)
{
    SetRowLabel("TRUCKS_FX", GetTruckLevelTxt(NameOf(static_cast<SensitivityLevel>(level))));
    if (currentProfile != nullptr)
    {
        currentProfile->SetSensitivityLevel(static_cast<SensitivityLevel>(level));
    }
}

// Returns before touching label or profile while the recorder is unusable, so opening the tab or
// rolling back leaves the stored recording choice as it was.
void OptionMenuHandler::SetVideo(int value)
{
    if (!RecorderUsable())
    {
        return;
    }
    const auto video = static_cast<ToggleValue>(value);
    SetRowLabel("VIDEO", GetToggleValueTxt(NameOf(video)));
    if (currentProfile != nullptr)
    {
        currentProfile->SetVideoRecording(video);
    }
}

void OptionMenuHandler::AdjustMusicFX()
{
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->AdjustUIMusicVolume(false);
    }
}

// Generates the Left and Right handlers of one row. Each reads the current value from the profile
// through GETTER, steps it as an int through LEFT or RIGHT, and passes the result to SETTER, which
// refreshes the label and stores it. With music level 4 stored, AudioRight becomes
// SetMusicFX(Next(4)), which is SetMusicFX(0). Without a profile the sound plays and nothing
// changes. A new row also needs its two names in StaticClass for name-based calls.
#define OPTION_ROW(NAME, GETTER, SETTER, LEFT, RIGHT)                                                                  \
    void OptionMenuHandler::NAME##Left()                                                                               \
    {                                                                                                                  \
        Sound(UISound::CHANGE_SELECTION_SOUND);                                                                        \
        if (currentProfile != nullptr)                                                                                 \
        {                                                                                                              \
            SETTER(LEFT(static_cast<int>(currentProfile->GETTER())));                                                  \
        }                                                                                                              \
    }                                                                                                                  \
    void OptionMenuHandler::NAME##Right()                                                                              \
    {                                                                                                                  \
        Sound(UISound::CHANGE_SELECTION_SOUND);                                                                        \
        if (currentProfile != nullptr)                                                                                 \
        {                                                                                                              \
            SETTER(RIGHT(static_cast<int>(currentProfile->GETTER())));                                                 \
        }                                                                                                              \
    }

namespace
{
// The two-valued rows flip whichever arrow is pressed.
int Flip(int aValue)
{
    // Everything other than 1 turns into 1, so 0 gives 1, 1 gives 0, and a stray 5 is back in
    // range after one press. Units and steering rely on their enums using the values 0 and 1.
    return aValue == 1 ? 0 : 1;
}
// Works on the enumerators instead of on 0 and 1, so it holds whatever numbers ON and OFF have. A
// value that is not ON becomes ON.
int FlipToggle(int aValue)
{
    return aValue == static_cast<int>(ToggleValue::ON) ? static_cast<int>(ToggleValue::OFF)
                                                       : static_cast<int>(ToggleValue::ON);
}
} // namespace

// The first three rows walk through five levels and wrap; the last two have two values, so both of
// their arrows do the same. Steering is written out by hand below because its arrows have to check
// for an accelerometer first.
OPTION_ROW(Audio, GetMusicLevel, SetMusicFX, Previous, Next)
OPTION_ROW(Sound, GetSfxLevel, SetSoundFX, Previous, Next)
OPTION_ROW(Sensitivity, GetSensitivityLevel, SetSensitivity, Previous, Next)
OPTION_ROW(Unit, GetUnitType, SetUnitType, Flip, Flip)
OPTION_ROW(Video, GetVideoRecording, SetVideo, FlipToggle, FlipToggle)
#undef OPTION_ROW

void OptionMenuHandler::SteeringLeft()
{
    StepSteering();
}
void OptionMenuHandler::SteeringRight()
{
    StepSteering();
}

// Without an accelerometer tilt is not offered: the arrows refuse, as the pause menu does.
void OptionMenuHandler::StepSteering()
{
    if (!TqEtcetera::HasAccelerometer())
    {
        // Returning here leaves the label and the profile untouched, so the locked sound is the
        // whole response.
        Sound(UISound::LOCKED_SOUND);
        return;
    }
    Sound(UISound::CHANGE_SELECTION_SOUND);
    if (currentProfile != nullptr)
    {
        // The next value is worked out from the profile, not from the label, and SetSteering
        // stores it, so two presses lead back to the start.
        SetSteering(Flip(static_cast<int>(currentProfile->GetSteeringSystem())));
    }
}

void OptionMenuHandler::LBDefaultLeft()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
}
void OptionMenuHandler::LBDefaultRight()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
}
void OptionMenuHandler::AutoSubmitLeft()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
}
void OptionMenuHandler::AutoSubmitRight()
{
    Sound(UISound::CHANGE_SELECTION_SOUND);
}

// Puts the column at aFrom at once, then animates it to aTo. Only x is replaced in the position
// that was read, so y and z stay as they are. Without the direct placement, a column already at
// rest would have no distance to travel.
void OptionMenuHandler::SlideIn(engine::SceneObject* aColumn, float aFrom, float aTo)
{
    if (aColumn == nullptr)
    {
        return;
    }
    engine::Transform& transform = aColumn->GetTransform();
    engine::Vector3 position = transform.GetLocalPosition();
    position.x = aFrom;
    transform.SetLocalPosition(position);
    position.x = aTo;
    engine::Tween::MoveTo(*aColumn, position, SIMULATION_TIME, engine::EaseType::Linear);
}

// Opens the tab in one of two ways. The first viewing takes a snapshot, sends each profile value
// through its setter to fill the labels and volumes, and slides the columns in. Later viewings
// refresh through SyncGameSettings without any movement.
void OptionMenuHandler::ShowGameSettings()
{
    ShowTab("game_options_title", false, false, true);
    if (currentProfile == nullptr)
    {
        // The flag is cleared on this path too, so a later viewing refreshes the tab instead of
        // sliding it in.
        isFirstViewing = false;
        return;
    }
    if (isFirstViewing)
    {
        // The values the tab opened with are what a roll-back returns to.
        TakeSnapshot();
        // The setters also write to the profile, but each is given the value just read from it, so
        // the stored settings do not change here.
        SetMusicFX(static_cast<int>(currentProfile->GetMusicLevel()));
        SetSoundFX(static_cast<int>(currentProfile->GetSfxLevel()));
        if (!IsTV())
        {
            SetSteering(static_cast<int>(currentProfile->GetSteeringSystem()));
        }
        SetSensitivity(static_cast<int>(currentProfile->GetSensitivityLevel()));
        SetVideo(static_cast<int>(currentProfile->GetVideoRecording()));
        SetUnitType(static_cast<int>(currentProfile->GetUnitType()));
        // The left column enters from -X_OFFSET and the right one from X_OFFSET. Their targets are
        // the resting positions that Start records, so this must not run before Start has read
        // them.
        SlideIn(settingsLeftGO.Get(), -X_OFFSET, settingsLeftGOdefaultPos.x);
        SlideIn(settingsRightGO.Get(), X_OFFSET, settingsRightGOdefaultPos.x);
    }
    else
    {
        SyncGameSettings();
    }
    isFirstViewing = false;
}

// Has to run before a setter changes the profile, or a roll-back would return to the changed
// value. Without a profile the earlier snapshot stays in place.
void OptionMenuHandler::TakeSnapshot()
{
    if (currentProfile == nullptr)
    {
        return;
    }
    oldUnitType = currentProfile->GetUnitType();
    oldSteeringSystem = currentProfile->GetSteeringSystem();
    oldSensitivityLevel = currentProfile->GetSensitivityLevel();
    oldVideoRecording = currentProfile->GetVideoRecording();
    oldMusicLevel = currentProfile->GetMusicLevel();
    oldSfxLevel = currentProfile->GetSfxLevel();
    oldLeaderboardState = currentProfile->GetLeaderboardState();
    oldAutoSubmitScore = currentProfile->GetAutoSubmitScore();
}

// This also moves the roll-back point: if music went from 2 to 4 and the tab is then opened again,
// OnRollBack returns to 4, not to 2.
void OptionMenuHandler::SyncGameSettings()
{
    // Re-applying the values as they are refreshes every label and both volumes.
    TakeSnapshot();
    OnCancelGameSettings();
}

// Sends the snapshot back through the setters, so labels, profile and volumes change together. It
// relies on an earlier TakeSnapshot for the old values.
void OptionMenuHandler::OnCancelGameSettings()
{
    SetMusicFX(static_cast<int>(oldMusicLevel));
    SetSoundFX(static_cast<int>(oldSfxLevel));
    if (!IsTV())
    {
        SetSteering(static_cast<int>(oldSteeringSystem));
    }
    SetSensitivity(static_cast<int>(oldSensitivityLevel));
    SetUnitType(static_cast<int>(oldUnitType));
    SetVideo(static_cast<int>(oldVideoRecording));
}

// The arrows write to the profile as soon as they are pressed, so the old values have to be put
// back before leaving; switching the screen alone would keep the changes.
void OptionMenuHandler::OnRollBack()
{
    OnCancelGameSettings();
    SwitchTo(SnowboardConst::MAIN_MENU);
}

// Starts from wherever the object stands and changes x alone; unlike SlideIn it does not place the
// object first.
void OptionMenuHandler::SlideOut(engine::SceneObject* aObject, float aToX)
{
    if (aObject == nullptr)
    {
        return;
    }
    engine::Vector3 position = aObject->GetTransform().GetLocalPosition();
    position.x = aToX;
    engine::Tween::MoveTo(*aObject, position, SIMULATION_TIME, engine::EaseType::Linear);
}

void OptionMenuHandler::GameSettingSlideOut(OptionMenuState toState)
{
    if (toState == OptionMenuState::ProfileSettings)
    {
        // The delay equals the length of the slide, so the profile tab is requested when the
        // columns have finished moving. The call goes by name, hence the entry in StaticClass.
        Invoke("ShowProfileSettings", SIMULATION_TIME);
    }
    SlideOut(settingsLeftGO.Get(), -X_OFFSET);
    SlideOut(settingsRightGO.Get(), X_OFFSET);
}

// Asks first and starts nothing itself: the popup receives this object and the name of
// OnShowTutorial, which does the actual switch. Without a popup controller the press is logged and
// heard, and nothing more happens.
void OptionMenuHandler::HowToPlay()
{
    Utils::LogEventWithParameter("Options_MiscFeaturesClicked", "MiscFeaturesClicked", "TutorialShowing");
    Sound(UISound::CLICK_SOUND);
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeYesNoPopup(Text("tutorialv2_popup_desc_tutorial_start"),
                                   Text("tutorialv2_popup_title_tutorial"), this, std::string("OnShowTutorial"),
                                   std::string(), false, 0);
    }
}

void OptionMenuHandler::OnShowTutorial()
{
    // The current mode is saved before the next line overwrites it. Swapped, the two lines would
    // save Tutorial as the mode that was active before the tutorial.
    SnowboardConst::PRE_TUTORIAL_GAME_MODE = SnowboardConst::GAME_MODE;
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Tutorial;
    SnowboardConst::GAME_TYPE = eGameType::Singleplayer;
    // The pending game is handed over before SwitchTo, so that it is in place when the tutorial
    // scene takes over.
    if (Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance())
    {
        world->SetPendingGame(Tq_GameplayFramework::TqGameStartInfo("SnowboardTutorialGame", SnowboardConst::MAIN_MENU,
                                                                    SnowboardConst::MAIN_MENU));
    }
    SwitchTo(Tq_GameplayFramework::TqQualitySettings::UseLowResScene() ? "tutorial_LOWRES" : "tutorial");
}

void OptionMenuHandler::MoveList()
{
    Utils::LogEventWithParameter("Options_MiscFeaturesClicked", "MiscFeaturesClicked", "TricklistShowing");
    Sound(UISound::CLICK_SOUND);
    // The list's opening and closing park and restore the highlight.
    SnowboardConst::ShowTrickList();
}

void OptionMenuHandler::OwnMusic()
{
    Utils::LogEventWithParameter("Options_MiscFeaturesClicked", "MiscFeaturesClicked", "OwnMusicUse");
    Sound(UISound::CLICK_SOUND);
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->StopUIMusic(false);
    }
}

// Without menu settings the address is empty. TryOpenURL still shows its question when online, and
// OnOpenURL then logs a warning in place of opening a page.
void OptionMenuHandler::OnTermsOfService()
{
    const MenuSettings* links = MenuSettings::Instance();
    TryOpenURL(links != nullptr ? links->termsOfServiceUrl : std::string());
}

// Bound to BTN_TERMS, and opens the privacy policy address; the terms of service have their own
// button, BTN_TOS.
void OptionMenuHandler::OnTermsSite()
{
    const MenuSettings* links = MenuSettings::Instance();
    TryOpenURL(links != nullptr ? links->privacyPolicyUrl : std::string());
}

bool OptionMenuHandler::Offline()
{
    return TqApplication::internetReachability() == TqApplication::NetworkReachability::NotReachable;
}

// Works in two stages, because the popup is given just a method name and cannot carry the address:
// it is kept in urlToOpen until OnOpenURL reads it.
void OptionMenuHandler::TryOpenURL(const std::string& url)
{
    Sound(UISound::CLICK_SOUND);
    if (Offline())
    {
        ShowNoConnectionPopup();
        return;
    }
    // Stored after the offline check, so a press without a connection leaves the previous address
    // in place, and before the popup, whose handler depends on it.
    urlToOpen = url;
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeYesNoPopup(Text("popup_open_url_text"), Text("popup_warning_title"), this,
                                   std::string("OnOpenURL"), std::nullopt, false, 0);
    }
}

void OptionMenuHandler::OnOpenURL()
{
    if (urlToOpen.empty())
    {
        engine::Log::Warning("OptionMenuHandler: no web address to open", this);
        return;
    }
    TqApplication::OpenURL(urlToOpen);
}
