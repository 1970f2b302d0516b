/*
 * Gathers the game's fixed numbers, texts and content ids in one class, along with the option
 * enumerations they are used with and a small set of variables shared by the whole process.
 * Several tables are indexed directly by enumeration values, so the numbering of those
 * enumerations and the length of the tables belong together. Global initialisation has to run
 * before layouts are shown, because it completes the layout path and the scale ratios. The
 * functions at the end build on that state: screens read the path and ratio, and the sound fades
 * write the effect volume.
 */
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/scene/Routine.h"

#include "content/eUISoundFadeState.h"
#include "framework/eSnowboardGameMode.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Option and layout enumerations of the constants table. Stored formats use the names.
enum class UIType : std::int32_t
{
    // The values 0 to 6 are the row numbers of UITypeWidths, UITypeHeights and UITypeRatios;
    // reordering them means reordering all three tables.
    UIIphone = 0,
    UIRetina = 1,
    UIIpad = 2,
    UIIpadRetina = 3,
    UIIphone5 = 4,
    UIIphone5Retina = 5,
    // The last real row, also read for any value outside the table.
    UIOther = 6,
    // No layout class: in the cheat settings, no override.
    UINone = 7,
};
// The names are listed again by hand, so an enumerator that is added or renamed has to be changed
// here as well. The same goes for each such line below.
ENGINE_ENUM(UIType, "UIType", UIIphone, UIRetina, UIIpad, UIIpadRetina, UIIphone5, UIIphone5Retina, UIOther, UINone)

enum class ToggleValue : std::int32_t
{
    OFF = 0,
    ON = 1,
};
ENGINE_ENUM(ToggleValue, "ToggleValue", OFF, ON)

enum class eUnitType : std::int32_t
{
    Metric = 0,
    Imperial = 1,
};
ENGINE_ENUM(eUnitType, "eUnitType", Metric, Imperial)

enum class SteeringSystem : std::int32_t
{
    STICK = 0,
    TILT = 1,
};
ENGINE_ENUM(SteeringSystem, "SteeringSystem", STICK, TILT)

enum class OpacityLevel : std::int32_t
{
    LOW = 0,
    MED = 1,
    HIGH = 2,
    MAX = 3,
    // Equals the number of levels before it, LOW 0 to MAX 3, so it serves as a count and not as a
    // fifth level.
    TOTAL_OPACITY = 4,
};
ENGINE_ENUM(OpacityLevel, "OpacityLevel", LOW, MED, HIGH, MAX, TOTAL_OPACITY)

enum class PlayingHand : std::int32_t
{
    RightHanded = 0,
    LeftHanded = 1,
};
ENGINE_ENUM(PlayingHand, "PlayingHand", RightHanded, LeftHanded)

enum class DIFFICULTY_MODE : std::int32_t
{
    EASY = 0,
    HARD = 1,
};
ENGINE_ENUM(DIFFICULTY_MODE, "DIFFICULTY_MODE", EASY, HARD)

enum class GameState : std::int32_t
{
    // Zero is PAUSED, so a value-initialised GameState is a paused one; GAME_STATE is therefore
    // set to UI explicitly.
    PAUSED = 0,
    STARTING = 1,
    PLAYING = 2,
    RESTARTING = 3,
    ENDING = 4,
    EDITING = 5,
    ENDED = 6,
    UI = 7,
};
ENGINE_ENUM(GameState, "GameState", PAUSED, STARTING, PLAYING, RESTARTING, ENDING, EDITING, ENDED, UI)

enum class MMMode : std::int32_t
{
    MMBlueTooth = 0,
    MMWifi = 1,
    MMOnline = 2,
    // Its number differs from eMMType::NotDefine, which is 2; the two enumerations must not be
    // converted into each other through their integers.
    NotDefine = 3,
};
ENGINE_ENUM(MMMode, "MMMode", MMBlueTooth, MMWifi, MMOnline, NotDefine)

enum class MMResult : std::int32_t
{
    // Zero means a win, so a result that is not known yet has to be set to NoResult and not left
    // value-initialised.
    WON = 0,
    LOST = 1,
    DRAW = 2,
    NoResult = 3,
};
ENGINE_ENUM(MMResult, "MMResult", WON, LOST, DRAW, NoResult)

// MAX_LEVEL is the count, never an index of the level tables.
enum class AudioLevel : std::int32_t
{
    // The first five values index VOLUME_FACTOR and SOUNDFX_FACTOR, where entry 0 is silence.
    OFF = 0,
    LOW = 1,
    MEDIUM = 2,
    HIGH = 3,
    MAX = 4,
    MAX_LEVEL = 5,
};
ENGINE_ENUM(AudioLevel, "AudioLevel", OFF, LOW, MEDIUM, HIGH, MAX, MAX_LEVEL)

enum class SensitivityLevel : std::int32_t
{
    // The values up to MAX index the three sensitivity tables, from LOWEST at 0 to MAX at 4.
    LOWEST = 0,
    LOW = 1,
    MEDIUM = 2,
    HIGH = 3,
    MAX = 4,
    // One past the end of those tables; it must be limited to MAX before it is used as an index.
    MAX_LEVEL = 5,
};
ENGINE_ENUM(SensitivityLevel, "SensitivityLevel", LOWEST, LOW, MEDIUM, HIGH, MAX, MAX_LEVEL)

// LOW comes before LOWEST.
enum class QLevel : std::int32_t
{
    // Because of this order, comparing the numbers does not rank the lowest two: LOW is less than
    // LOWEST. Tables or lists built over these values have to follow the same order.
    LOW = 0,
    LOWEST = 1,
    MEDIUM = 2,
    HIGH = 3,
    HIGHEST = 4,
    MAX_LEVEL = 5,
};
ENGINE_ENUM(QLevel, "QLevel", LOW, LOWEST, MEDIUM, HIGH, HIGHEST, MAX_LEVEL)

enum class eMMType : std::int32_t
{
    Online = 0,
    Local = 1,
    NotDefine = 2,
    // The number of enumerators before it, not a type of match; a new type has to go in front of
    // it.
    qty = 3,
};
ENGINE_ENUM(eMMType, "eMMType", Online, Local, NotDefine, qty)

enum class eMeasurementType : std::int32_t
{
    // Each enumerator names a metric unit and its imperial partner. It says what kind of quantity
    // is measured, not which of the two units applies.
    KilometersOrMiles = 0,
    MetersOrFeet = 1,
    KilogramsOrPounds = 2,
    CentimetersOrInches = 3,
    KilometersOrMilesPerHour = 4,
};
ENGINE_ENUM(eMeasurementType, "eMeasurementType", KilometersOrMiles, MetersOrFeet, KilogramsOrPounds,
            CentimetersOrInches, KilometersOrMilesPerHour)

// The game's table of constants, used only through its static members, plus the few
// process-wide variables other parts write at run time (game mode and type, UI class and
// scale ratios, steering factors in force, run counter). Main thread only, no locking.
class SnowboardPlayerProfile;
namespace engine
{
// Declared only by name, which is enough here because the class handles scene objects through
// pointers alone. Code that uses the returned screens needs the full header.
class SceneObject;
}

// The inline static members are single objects for the whole program, so a value written from one
// source file is seen by all the others. The constexpr members can be used at compile time, for
// instance as array sizes.
class SnowboardConst
{
public:
    enum class eUIInputMode : std::int32_t
    {
        TOUCH = 0,
        GAMEPAD = 1,
        // Part of the enumeration although GetInputMode does not return it.
        KEYBOARD = 2,
    };

    enum class AndroidTarget : std::int32_t
    {
        GooglePlay = 0,
        Amazon = 1,
        // The number of stores before it, 2, and not a store itself.
        qty = 2,
    };

    // Must equal AudioLevel::MAX_LEVEL and SensitivityLevel::MAX_LEVEL. If it is raised without
    // extending the tables, the compiler fills the new entries with 0.0 and gives no error.
    static constexpr std::size_t LEVEL_COUNT = 5;
    // Equals the value of UINone, so the valid rows are 0 to 6 and UINone is the first value
    // outside them.
    static constexpr std::size_t UI_TYPE_COUNT = 7;
    using LevelTable = std::array<float, LEVEL_COUNT>;
    using UITypeTable = std::array<float, UI_TYPE_COUNT>;

    // Indexed by the SensitivityLevel value, LOWEST first.
    static constexpr LevelTable TIGHTNESS_FACTOR = {1.5f, 1.25f, 1.0f, 0.75f, 0.5f};
    // Runs opposite to TIGHTNESS_FACTOR: the higher the level, the larger the factor. Both are 1.0
    // at MEDIUM.
    static constexpr LevelTable INTERP_FACTOR = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    // Here 1.0 belongs to LOW and MEDIUM already gives 1.5, unlike in the two tables above.
    static constexpr LevelTable ACCELE_SENSITIVITY_FACTOR = {0.75f, 1.0f, 1.5f, 2.0f, 4.0f};
    // Indexed by the AudioLevel value, OFF first.
    static constexpr LevelTable VOLUME_FACTOR = {0.0f, 0.1f, 0.2f, 0.4f, 0.8f};
    // Much louder than VOLUME_FACTOR at equal levels, 0.6 against 0.2 at MEDIUM for instance, so
    // the two tables are not interchangeable.
    static constexpr LevelTable SOUNDFX_FACTOR = {0.0f, 0.3f, 0.6f, 0.9f, 1.0f};
    // The table's entry for a stored level; a stored MAX_LEVEL (the count) plays as MAX.
    static float SoundFxFactor(AudioLevel aLevel);

    // Reference layout sizes in pixels, indexed by UIType from UIIphone to UIOther.
    static constexpr UITypeTable UITypeWidths = {960.0f, 960.0f, 1024.0f, 1024.0f, 1136.0f, 1136.0f, 1280.0f};
    // The shorter side, since the layouts are landscape; each height belongs to the width in the
    // same position.
    static constexpr UITypeTable UITypeHeights = {640.0f, 640.0f, 768.0f, 768.0f, 640.0f, 640.0f, 760.0f};
    // Width over height: 1.5, about 1.33, 1.775 and about 1.68 for UIOther. The sizes are written
    // out again, so a change to the width or height table has to be repeated here.
    static constexpr UITypeTable UITypeRatios = {960.0f / 640.0f,  960.0f / 640.0f,  1024.0f / 768.0f, 1024.0f / 768.0f,
                                                 1136.0f / 640.0f, 1136.0f / 640.0f, 1280.0f / 760.0f};

    // The entry for a UIType from UIIphone to UIOther; any other value logs a warning
    // and reads the UIOther row.
    static float GetUITypeWidth(UIType aUIType);
    // Uses the same row rule as the width, so both sizes of one type always come from the same
    // row.
    static float GetUITypeHeight(UIType aUIType);
    // Comparable with CurrentRatio, as both are width over height. UINone gives the UIOther ratio
    // of about 1.68.
    static float GetUITypeRatio(UIType aUIType);
    // Current screen width over height.
    static float CurrentRatio();
    // Fixed at one, so a size multiplied by it stays as it is.
    static float GetUIScale() { return 1.0f; }
    // Gives an empty text for every index.
    static std::string GetCharLMPath(int aLevelIndex);
    // Appended to layout names; empty, so one layout serves every language.
    static std::string TemplateLanguageSuffix() { return {}; }
    // GAMEPAD on TV devices or while a game controller is active, else TOUCH; never KEYBOARD.
    static eUIInputMode GetInputMode();
    // This and the three link functions below join LINK_HOST and a fixed path at each call, so a
    // changed host takes effect at the next call.
    static std::string AppStoreURL();
    static std::string FacebookAppURL();
    static std::string TwitterAppURL();
    static std::string EmailAppURL();
    static std::string VersionPopup() { return "popup_app_update_content_gp"; }
    // The game version of the build information asset; empty when it cannot be loaded.
    static std::string APP_VERSION();

    // Input and on-screen controls.
    static inline SteeringSystem STERRING_TYPE = SteeringSystem::STICK;
    // The steering factors all start at 1.0. In the sensitivity tables that is the MEDIUM entry of
    // TIGHTNESS_FACTOR and INTERP_FACTOR but the LOW entry of ACCELE_SENSITIVITY_FACTOR.
    static inline float STEERING_VALUE = 1.0f;
    static inline float INTERP_VALUE = 1.0f;
    static inline float ACCEL_VALUE = 1.0f;
    static inline PlayingHand PLAYING_HAND = PlayingHand::RightHanded;
    static constexpr float STICK_RADIUS_IPHONE = 4.5f;
    static constexpr float MAGNITUDE_FACTOR = 7.0f;
    // The layout editor overwrites its z at set-up.
    static inline engine::Vector3 LEFT_HAND_POSITION_OFFSET = {21.6f, 0.0f, 0.0f};
    static constexpr engine::Rect SAFE_AREA = {0.0f, 0.0f, 0.0f, 0.0f};
    // Pixels of horizontal swipe that count as a page swipe.
    static constexpr int LONG_SWIPE_DX = 200;

    // Scoring, caps and counters.
    static constexpr float GlobalScoreMultiplier = 0.8f;
    // Seven nines, the largest number that fits in seven digits; the session cap has eight and the
    // career cap eleven.
    static constexpr std::int64_t MAX_TRICK_POINTS = 9'999'999;
    // Ten tricks at their cap give 99,999,990, so the eleventh would pass this limit.
    static constexpr std::int64_t MAX_SESSION_POINTS = 99'999'999;
    // Does not fit in 32 bits, whose unsigned maximum is 4,294,967,295; career totals and the sums
    // leading to them need the 64-bit type.
    static constexpr std::int64_t MAX_CAREER_POINTS = 99'999'999'999;
    // Exact as a float, but near this size neighbouring floats lie 0.0625 apart, so adding less
    // than about three centimetres at a time leaves the total unchanged.
    static constexpr float MAX_SLIDE_METERS = 999'999.0f;
    static constexpr int MAX_LOOPS = 999'999;
    static constexpr int LOOP_THE_LOOP_POINTS = 3000;
    static constexpr int PROFILE_DEFAULT_EXP = 2750;
    // Caps nothing: the profile's experience has no upper limit.
    static constexpr int PROFILE_MAXIMUM_EXP = 100'000'000;
    // Leaves room for the default name "PLAYER", which has six characters.
    static constexpr int MAX_PLAYER_NAME_LENGTH = 12;
    static constexpr int MAX_PLAYER_EMAIL_LENGTH = 50;
    static constexpr int DEBUG_STATE_OFFSET = 150;
    // Seconds.
    static constexpr float COMBOBANKTIME = 1.0f;
    // A tenth of the bank time above, in the same unit.
    static constexpr float COMBOBLOCKTIME = 0.1f;
    // A factor and not a percentage, unlike the boosts below: applied to 1000 points it gives
    // 1200.
    static constexpr float SWITCH_STANCE_MULTIPLIER = 1.2f;

    // Boardercross tuning; times in seconds, boosts in percent.
    static constexpr float BOARDERCROSS_MIN_SPEED_BOOST_PERCENTAGE = 25.0f;
    // As a percentage it has to be divided by 100 before use: 40 percent on top of a speed of 20
    // gives 28, and the minimum of 25 percent gives 25.
    static constexpr float BOARDERCROSS_MAX_SPEED_BOOST_PERCENTAGE = 40.0f;
    // Zero, so a boost that adds this share goes no higher than its own percentage.
    static constexpr float BOARDERCROSS_SPEED_BOOST_OVERSHOOT_PERCENTAGE = 0.0f;
    static constexpr float BOARDERCROSS_SPEED_BOOST_OVERSHOOT_LERP_TIME = 1.0f;
    static constexpr float BOARDERCROSS_BOOST_1_TIME = 2.0f;
    // The boost times grow by two seconds a tier: 2, 4 and 6.
    static constexpr float BOARDERCROSS_BOOST_2_TIME = 4.0f;
    // Also the most boost time that can be stored.
    static constexpr float BOARDERCROSS_BOOST_3_TIME = 6.0f;
    static constexpr int BOARDERCROSS_BOOST_1_MIN_SCORE = 125;
    // The three minimum scores must stay in ascending order for the tiers to be told apart. Taken
    // as lower limits, a score of 1200 reaches the second tier but not the third, which starts at
    // 2500.
    static constexpr int BOARDERCROSS_BOOST_2_MIN_SCORE = 1000;
    static constexpr int BOARDERCROSS_BOOST_3_MIN_SCORE = 2500;
    // Twice the minimum score of the third boost.
    static constexpr int BOARDERCROSS_SCORE_REDUCTION_PENALTY = 5000;
    static constexpr float BOARDERCROSS_TIME_LEFT_SCORE_MULTIPLIER = 7500.0f;
    static constexpr float BOARDERCROSS_LEVEL1_MULTIPLIER = 1.0f;
    // The level multipliers rise by 0.5 a level, from 1.0 at level 1 to 3.0 at level 5.
    static constexpr float BOARDERCROSS_LEVEL2_MULTIPLIER = 1.5f;
    static constexpr float BOARDERCROSS_LEVEL3_MULTIPLIER = 2.0f;
    static constexpr float BOARDERCROSS_LEVEL4_MULTIPLIER = 2.5f;
    static constexpr float BOARDERCROSS_LEVEL5_MULTIPLIER = 3.0f;
    // In seconds, while the time limit that follows is in minutes. Thirty seconds are 0.5 in that
    // unit, so the two cannot be added without converting one.
    static constexpr float BOARDERCROSS_MULTIPLAYER_TIME_EXTENSION_SECONDS = 30.0f;
    // In the rules object's time-limit unit (minutes).
    static constexpr float BOARDER_CROSS_TIME_LIMIT_BACKGROUND = 60.0f;
    // 64 bits wide like the point caps, so arithmetic that mixes it with point totals is done in
    // 64 bits.
    static constexpr std::int64_t BOARDERCROSS_MULTIPLAYER_BASE_EXP = 150;
    static constexpr float BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_1 = 0.5f;
    // The modifiers fall by 0.05 a level, from 0.5 to 0.3, while the level multipliers above rise.
    // Swapping the two sets would reverse the effect of the level.
    static constexpr float BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_2 = 0.45f;
    static constexpr float BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_3 = 0.4f;
    static constexpr float BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_4 = 0.35f;
    static constexpr float BOARDERCROSS_MULTIPLAYER_SCORE_MODIFIER_LEVEL_5 = 0.3f;

    // Menus, layouts and screen. The global initialisation appends the resolution
    // folder to the layout path and sets the UI class and ratios.
    static inline std::string UI_TEMPLATE_BASE_PATH = "Prefabs/UI/";
    // Holds the first layout class until global initialisation has chosen the real one; sizes
    // looked up with it earlier are those of UIIphone.
    static inline UIType GAME_UI = UIType::UIIphone;
    // Horizontal scale given to the trick-list and tutorial screens when they are made. At the
    // starting value of 1.0 they are not stretched, so it has to be set before they are shown.
    static inline float DELTA_RATIO = 1.0f;
    static inline float WIDTH_RATIO = 1.0f;
    // Like the width ratio, stays neutral at 1.0 until global initialisation sets it.
    static inline float HEIGHT_RATIO = 1.0f;
    // Scales per axis: a quarter wider and twice as high, with the depth unchanged.
    static constexpr engine::Vector3 PURCHASE_BUTTON_SCALE = {1.25f, 2.0f, 1.0f};
    static constexpr engine::Vector3 BACK_CONTINUE_BUTTON_SCALE = {2.0f, 2.5f, 1.0f};
    // Seconds.
    static constexpr float SESSION_TIME_ROLLING_TIME = 1.0f;
    // A shorter recording is not worth offering for sharing.
    static constexpr float MinimumRecordingTimeForVideoShareButton = 15.0f;
    static constexpr float MAIN_MENU_MUSIC_DELAY = 0.0f;
    static constexpr float MAIN_MENU_MUSIC_SHOW_TIME = 5.0f;
    static constexpr float INTRO_CAM_TIME = 3.0f;
    // Degrees.
    static constexpr float INTRO_CAM_FOV = 45.0f;
    static constexpr float IAP_TIME_OUT = 10.0f;
    // The same 15 seconds as MinimumRecordingTimeForVideoShareButton but a separate constant;
    // changing one leaves the other as it was.
    static constexpr float MinimumVideoInGameRecordingTimeForButtonToAppearInSessionResult = 15.0f;

    // Scene names.
    static inline const std::string MAIN_MENU = "main_menu";
    // The text often differs from the member name, so scenes should be compared through these
    // constants and not through names typed again.
    static inline const std::string CHARA_MOD = "character_mod";
    static inline const std::string LEVEL_SELECTION = "track_selection";
    static inline const std::string OPTION_MENU = "option_menu";
    static inline const std::string EXTRAS_MENU = "extras_menu";
    static inline const std::string SESSION_RESULT = "session_results";
    static inline const std::string SKATE_SHOP = "skate_shop";
    static inline const std::string MULTI_PLAYER = "multi_player";
    static inline const std::string CONGRATS = "congrats";
    static inline const std::string DUMMY_SCENE = "dummy_scene";
    static inline const std::string ACHIEVEMENT = "achievement";
    // This name and the next do not follow the lower-case pattern of the others; an exact
    // comparison depends on the capitals.
    static inline const std::string INTRO_LOADING = "IntroLoading";
    static inline const std::string INTRO_SCENE = "Tq_Intro";
    static inline const std::string SKATE_MOD = "skateboard_mod";
    static inline const std::string LEADER_BOARD = "leader_board";
    static inline const std::string TUTORIAL = "tutorial";
    // A folder and not a scene; its closing slash lets a file name be appended directly.
    static inline const std::string LEVEL_TEX_ROOT = "Textures/levels/";

    // Names of plain stored-settings entries; each text is its member's own name.
    static inline const std::string KEY_UI_LAYOUT = "KEY_UI_LAYOUT";
    // The text identifies the stored entry. Changing it leaves values saved under the old text
    // unread, even though the code still compiles, while renaming only the member is harmless to
    // stored data.
    static inline const std::string KEY_UI_OPACITY = "KEY_UI_OPACITY";
    static inline const std::string KEY_UI_PLAYING_HAND = "KEY_UI_PLAYING_HAND";
    static inline const std::string KEY_STICK_BASE_OFFSET = "KEY_STICK_BASE_OFFSET";
    static inline const std::string KEY_STICK_OFFSET = "KEY_STICK_OFFSET";
    static inline const std::string KEY_STICK_LOCK = "KEY_STICK_LOCK";
    static inline const std::string KEY_GRAB_BUTTON = "KEY_GRAB_BUTTON";
    static inline const std::string KEY_GRIND_BUTTON = "KEY_GRIND_BUTTON";
    static inline const std::string KEY_KICK_BUTTON = "KEY_KICK_BUTTON";
    static inline const std::string KEY_OLLIE_BUTTON = "KEY_OLLIE_BUTTON";
    static inline const std::string KEY_APP_RUN_COUNT = "KEY_APP_RUN_COUNT";
    static inline const std::string KEY_LOCAL_SCORE_COUNTER = "KEY_LOCAL_SCORE_COUNTER";
    static inline const std::string KEY_REMEMBER_TWITTER_INFO = "KEY_REMEMBER_TWITTER_INFO";
    static inline const std::string KEY_TWITTER_NAME = "KEY_TWITTER_NAME";
    // Names a secret: its value goes to the encrypted store, never to plain settings.
    static inline const std::string KEY_TWITTER_PWD = "KEY_TWITTER_PWD";
    static inline const std::string KEY_RATE_IT_SHOWN = "KEY_RATE_IT_SHOWN";
    // Declared entry names that nothing reads.
    static inline const std::string KEY_PLAY_COUNT = "KEY_PLAY_COUNT";
    // Differs from its member name, as does KEY_PLAYER_CHAR_ID below; searching stored data for
    // the member name does not find these entries.
    static inline const std::string KEY_PLAYER_PROFILE = "HP_Unique_Profile";
    static inline const std::string KEY_PLAYER_EXP_POINT = "KEY_PLAYER_EXP_POINT";
    static inline const std::string KEY_PLAYER_CAREER_POINT = "KEY_PLAYER_CAREER_POINT";
    static inline const std::string KEY_PLAYER_CHAR_ID = "HP_Player_Character_Id";
    static inline const std::string KEY_TOURNAMENT_CHARACTER = "KEY_TOURNAMENT_CHARACTER";
    static inline const std::string KEY_TOURNAMENT_COMPLETE = "KEY_TOURNAMENT_COMPLETE";
    static inline const std::string KEY_CHARACTER_SPEED_ADDON = "KEY_CHARACTER_SPEED_ADDON";
    static inline const std::string KEY_CHARACTER_AIR_ADDON = "KEY_CHARACTER_AIR_ADDON";
    static inline const std::string KEY_CHARACTER_LANDING_ADDON = "KEY_CHARACTER_LANDING_ADDON";
    static inline const std::string KEY_CHARACTER_OLLIE_ADDON = "KEY_CHARACTER_OLLIE_ADDON";
    static inline const std::string KEY_CHARACTER_BALANCE_ADDON = "KEY_CHARACTER_BALANCE_ADDON";
    static inline const std::string KEY_CHARACTER_SPIN_ADDON = "KEY_CHARACTER_SPIN_ADDON";
    static inline const std::string KEY_CHARACTER_OUTFIT = "KEY_CHARACTER_OUTFIT";
    static inline const std::string KEY_CHARACTER_BOARD = "KEY_CHARACTER_BOARD";
    static inline const std::string KEY_CHARACTER_TRUCKS = "KEY_CHARACTER_TRUCKS";
    static inline const std::string KEY_CHARACTER_WHEELS = "KEY_CHARACTER_WHEELS";
    static inline const std::string KEY_PICKED_ITEM = "KEY_PICKED_ITEM";
    static inline const std::string KEY_STANCE_STATE = "KEY_STANCE_STATE";
    static inline const std::string KEY_LEVEL_INDEX = "KEY_LEVEL_INDEX";
    static inline const std::string KEY_HOME_OR_AWAY = "KEY_HOME_OR_AWAY";
    static inline const std::string KEY_PLAYER_CURRENT_PROFILE = "KEY_PLAYER_CURRENT_PROFILE";
    static inline const std::string KEY_PROFILE_CONGRATS = "KEY_PROFILE_CONGRATS";
    static inline const std::string KEY_PROFILE_SESSION_INFO = "KEY_PROFILE_SESSION_INFO";
    static inline const std::string KEY_PROFILE_FB_BONUS = "KEY_PROFILE_FB_BONUS";
    static inline const std::string KEY_PROFILE_TWITTER_BONUS = "KEY_PROFILE_TWITTER_BONUS";
    static inline const std::string KEY_FACEBOOK_EMAIL = "KEY_FACEBOOK_EMAIL";
    static inline const std::string KEY_PROFILE_EMAIL = "KEY_PROFILE_EMAIL";
    static inline const std::string KEY_PROFILE_TUTORIAL = "KEY_PROFILE_TUTORIAL";
    static inline const std::string KEY_PROFILE_MM_TIPS = "KEY_PROFILE_MM_TIPS";
    static inline const std::string KEY_CHAR_TIPS = "KEY_CHAR_TIPS";
    static inline const std::string KEY_ITEMS_TIPS = "KEY_ITEMS_TIPS";
    static inline const std::string KEY_FIRE_TV_TIPS = "KEY_FIRE_TV_TIPS";
    static inline const std::string KEY_STEERING_MODE = "KEY_STEERING_MODE";
    static inline const std::string KEY_TRUCKS_TYPE = "KEY_TRUCKS_TYPE";
    static inline const std::string KEY_LOADING_INDEX = "KEY_LOADING_INDEX";
    static inline const std::string KEY_INTERNET_PERMISSION = "KEY_INTERNET_PERMISSION";
    static inline const std::string KEY_UNLIMITED_PTS = "KEY_UNLIMITED_PTS";
    static inline const std::string KEY_APP_IAP_RESTORE = "KEY_APP_IAP_RESTORE";
    static inline const std::string KEY_GAME_STATE = "KEY_GAME_STATE";
    static inline const std::string KEY_RESTORATION = "KEY_RESTORATION";
    static inline const std::string KEY_BEST_LOCAL_SCORE = "KEY_BEST_LOCAL_SCORE";
    static inline const std::string KEY_IAP_RESTORED = "KEY_IAP_RESTORED";

    // Application and store.
    static inline const std::string APP_NAME = "Velmorra 2";
    // Application starts from which the store-review prompt is offered, once.
    static constexpr int SHOW_POP_UP_AFTER = 8;
    // Application starts including this one; set by the global initialisation.
    static inline int APP_RUN_COUNT = 0;
    // Name of the stored-settings entry that holds the per-installation identifier.
    static inline const std::string encryptKey = "Marigolds";
    // Scheme and host of the game's links; a deployment setting.
    static inline std::string LINK_HOST = "http://velmorra.example.com";

    // Process-wide state.
    static inline eSnowboardGameMode GAME_MODE = eSnowboardGameMode::None;
    // A variable of its own, so writing GAME_MODE leaves it unchanged.
    static inline eSnowboardGameMode PRE_TUTORIAL_GAME_MODE = eSnowboardGameMode::None;
    static inline eGameType GAME_TYPE = eGameType::Singleplayer;
    // Starts in the menus and not in PAUSED, which is the zero value of the enumeration.
    static inline GameState GAME_STATE = GameState::UI;
    // Starts at full volume. A running fade overwrites it every frame, so a value written by other
    // code during a fade lasts only until the next step.
    static inline float GLOBAL_SFX_VOLUME = 1.0f;
    // The running sound fade; a newer fade takes over from an older one through it.
    static inline eUISoundFadeState fadeSoundState = eUISoundFadeState::None;

    // Content ids; the content database builds its id tables from them.
    static inline const std::string DATABASE_CHARACTER_FRED = "DB_CHARACTER_FRED";
    // The rider ids all begin with "DB_CHARACTER_", the text that SnowboardCharacterDefinition
    // gives a new record. Such an unfinished record therefore matches none of them.
    static inline const std::string DATABASE_CHARACTER_JOYCE = "DB_CHARACTER_JOYCE";
    static inline const std::string DATABASE_CHARACTER_DARRYL = "DB_CHARACTER_DARRYL";
    static inline const std::string DATABASE_CHARACTER_RACHEL = "DB_CHARACTER_RACHEL";
    static inline const std::string DATABASE_CHARACTER_LUCAS = "DB_CHARACTER_LUCAS";
    static inline const std::string DATABASE_CHARACTER_ZOEY = "DB_CHARACTER_ZOEY";
    static inline const std::string DATABASE_CHARACTER_TYLER = "DB_CHARACTER_TYLER";
    static inline const std::string DATABASE_CHARACTER_VICKY = "DB_CHARACTER_VICKY";
    static inline const std::string DATABASE_CHARACTER_MAVERICK = "DB_CHARACTER_MAVERICK";
    // Track ids consist of the mode, the place and a two-digit number. The member shortens the
    // mode to two letters and drops the leading zero: FSROCKIES1 stands for
    // "DB_FREESTYLE_ROCKIES_01".
    static inline const std::string DATABASE_TRACK_FSROCKIES1 = "DB_FREESTYLE_ROCKIES_01";
    static inline const std::string DATABASE_TRACK_FSROCKIES2 = "DB_FREESTYLE_ROCKIES_02";
    static inline const std::string DATABASE_TRACK_FSROCKIES3 = "DB_FREESTYLE_ROCKIES_03";
    static inline const std::string DATABASE_TRACK_FSALPS1 = "DB_FREESTYLE_ALPS_01";
    static inline const std::string DATABASE_TRACK_FSALPS2 = "DB_FREESTYLE_ALPS_02";
    static inline const std::string DATABASE_TRACK_FSALPS3 = "DB_FREESTYLE_ALPS_03";
    static inline const std::string DATABASE_TRACK_FSJAPAN1 = "DB_FREESTYLE_JAPAN_01";
    static inline const std::string DATABASE_TRACK_FSJAPAN2 = "DB_FREESTYLE_JAPAN_02";
    static inline const std::string DATABASE_TRACK_FSJAPAN3 = "DB_FREESTYLE_JAPAN_03";
    // The other three modes have one track for each place, against three in freestyle, which makes
    // 9 and 9, or 18 tracks in all.
    static inline const std::string DATABASE_TRACK_BAROCKIES1 = "DB_BIGAIR_ROCKIES_01";
    static inline const std::string DATABASE_TRACK_BAALPS1 = "DB_BIGAIR_ALPS_01";
    static inline const std::string DATABASE_TRACK_BAJAPAN1 = "DB_BIGAIR_JAPAN_01";
    static inline const std::string DATABASE_TRACK_HPROCKIES1 = "DB_HALFPIPE_ROCKIES_01";
    static inline const std::string DATABASE_TRACK_HPALPS1 = "DB_HALFPIPE_ALPS_01";
    static inline const std::string DATABASE_TRACK_HPJAPAN1 = "DB_HALFPIPE_JAPAN_01";
    static inline const std::string DATABASE_TRACK_BCROCKIES1 = "DB_BOARDERCROSS_ROCKIES_01";
    static inline const std::string DATABASE_TRACK_BCALPS1 = "DB_BOARDERCROSS_ALPS_01";
    static inline const std::string DATABASE_TRACK_BCJAPAN1 = "DB_BOARDERCROSS_JAPAN_01";
    // Board ids are lower case and lack the "DB_" prefix of the other content. The two-digit
    // numbers make alphabetical order match numeric order: "snowboard_09" sorts before
    // "snowboard_10", as "snowboard_9" would not.
    static inline const std::string DATABASE_BOARD_01 = "snowboard_01";
    static inline const std::string DATABASE_BOARD_02 = "snowboard_02";
    static inline const std::string DATABASE_BOARD_03 = "snowboard_03";
    static inline const std::string DATABASE_BOARD_04 = "snowboard_04";
    static inline const std::string DATABASE_BOARD_05 = "snowboard_05";
    static inline const std::string DATABASE_BOARD_06 = "snowboard_06";
    static inline const std::string DATABASE_BOARD_07 = "snowboard_07";
    static inline const std::string DATABASE_BOARD_08 = "snowboard_08";
    static inline const std::string DATABASE_BOARD_09 = "snowboard_09";
    static inline const std::string DATABASE_BOARD_10 = "snowboard_10";
    static inline const std::string DATABASE_BOARD_11 = "snowboard_11";
    static inline const std::string DATABASE_BOARD_12 = "snowboard_12";
    static inline const std::string DATABASE_BOARD_13 = "snowboard_13";
    static inline const std::string DATABASE_BOARD_14 = "snowboard_14";
    static inline const std::string DATABASE_BOARD_15 = "snowboard_15";
    static inline const std::string DATABASE_BOARD_16 = "snowboard_16";
    static inline const std::string DATABASE_BOARD_17 = "snowboard_17";
    static inline const std::string DATABASE_BOARD_18 = "snowboard_18";
    static inline const std::string DATABASE_BOARD_19 = "snowboard_19";
    static inline const std::string DATABASE_BOARD_20 = "snowboard_20";
    static inline const std::string DATABASE_BOARD_21 = "snowboard_21";
    static inline const std::string DATABASE_BOARD_22 = "snowboard_22";
    static inline const std::string DATABASE_BOARD_23 = "snowboard_23";
    // Two ids for each of the nine riders, 18 in all. They are numbered from 01, whereas the
    // outfit indexes used by IsOutfitUnlocked start at 0.
    static inline const std::string DATABASE_OUTFIT_FRED1 = "DB_OUTFIT_FRED_01";
    static inline const std::string DATABASE_OUTFIT_FRED2 = "DB_OUTFIT_FRED_02";
    static inline const std::string DATABASE_OUTFIT_JOYCE1 = "DB_OUTFIT_JOYCE_01";
    static inline const std::string DATABASE_OUTFIT_JOYCE2 = "DB_OUTFIT_JOYCE_02";
    static inline const std::string DATABASE_OUTFIT_DARRYL1 = "DB_OUTFIT_DARRYL_01";
    static inline const std::string DATABASE_OUTFIT_DARRYL2 = "DB_OUTFIT_DARRYL_02";
    static inline const std::string DATABASE_OUTFIT_RACHEL1 = "DB_OUTFIT_RACHEL_01";
    static inline const std::string DATABASE_OUTFIT_RACHEL2 = "DB_OUTFIT_RACHEL_02";
    static inline const std::string DATABASE_OUTFIT_LUCAS1 = "DB_OUTFIT_LUCAS_01";
    static inline const std::string DATABASE_OUTFIT_LUCAS2 = "DB_OUTFIT_LUCAS_02";
    static inline const std::string DATABASE_OUTFIT_ZOEY1 = "DB_OUTFIT_ZOEY_01";
    static inline const std::string DATABASE_OUTFIT_ZOEY2 = "DB_OUTFIT_ZOEY_02";
    static inline const std::string DATABASE_OUTFIT_TYLER1 = "DB_OUTFIT_TYLER_01";
    static inline const std::string DATABASE_OUTFIT_TYLER2 = "DB_OUTFIT_TYLER_02";
    static inline const std::string DATABASE_OUTFIT_VICKY1 = "DB_OUTFIT_VICKY_01";
    static inline const std::string DATABASE_OUTFIT_VICKY2 = "DB_OUTFIT_VICKY_02";
    static inline const std::string DATABASE_OUTFIT_MAVERICK1 = "DB_OUTFIT_MAVERICK_01";
    static inline const std::string DATABASE_OUTFIT_MAVERICK2 = "DB_OUTFIT_MAVERICK_02";
    // The track number is joined to the place here, as in "ROCKIES1", while the track id has
    // "ROCKIES_01". An objective id can therefore not be made by appending text to the id of its
    // track.
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES1_01 = "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES1_02 = "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES1_03 = "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES1_04 = "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES1_05 = "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_05";
    // Five ids per track and 18 tracks give 90. A track that lists five objectives opens the next
    // one at the fourth, because NextLevelConditionsMet asks for more than three.
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES2_01 = "DB_FREESTYLE_ROCKIES2_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES2_02 = "DB_FREESTYLE_ROCKIES2_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES2_03 = "DB_FREESTYLE_ROCKIES2_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES2_04 = "DB_FREESTYLE_ROCKIES2_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES2_05 = "DB_FREESTYLE_ROCKIES2_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES3_01 = "DB_FREESTYLE_ROCKIES3_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES3_02 = "DB_FREESTYLE_ROCKIES3_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES3_03 = "DB_FREESTYLE_ROCKIES3_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES3_04 = "DB_FREESTYLE_ROCKIES3_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSROCKIES3_05 = "DB_FREESTYLE_ROCKIES3_ACHIEVEMENT_05";
    // The objective number at the end starts again at 01 for each track, so that part alone does
    // not identify an objective.
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS1_01 = "DB_FREESTYLE_ALPS1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS1_02 = "DB_FREESTYLE_ALPS1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS1_03 = "DB_FREESTYLE_ALPS1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS1_04 = "DB_FREESTYLE_ALPS1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS1_05 = "DB_FREESTYLE_ALPS1_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS2_01 = "DB_FREESTYLE_ALPS2_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS2_02 = "DB_FREESTYLE_ALPS2_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS2_03 = "DB_FREESTYLE_ALPS2_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS2_04 = "DB_FREESTYLE_ALPS2_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS2_05 = "DB_FREESTYLE_ALPS2_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS3_01 = "DB_FREESTYLE_ALPS3_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS3_02 = "DB_FREESTYLE_ALPS3_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS3_03 = "DB_FREESTYLE_ALPS3_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS3_04 = "DB_FREESTYLE_ALPS3_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSALPS3_05 = "DB_FREESTYLE_ALPS3_ACHIEVEMENT_05";
    // The same pattern with another place; the member and its text have to agree on track and
    // objective number, and the compiler does not check that.
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN1_01 = "DB_FREESTYLE_JAPAN1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN1_02 = "DB_FREESTYLE_JAPAN1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN1_03 = "DB_FREESTYLE_JAPAN1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN1_04 = "DB_FREESTYLE_JAPAN1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN1_05 = "DB_FREESTYLE_JAPAN1_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN2_01 = "DB_FREESTYLE_JAPAN2_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN2_02 = "DB_FREESTYLE_JAPAN2_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN2_03 = "DB_FREESTYLE_JAPAN2_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN2_04 = "DB_FREESTYLE_JAPAN2_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN2_05 = "DB_FREESTYLE_JAPAN2_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN3_01 = "DB_FREESTYLE_JAPAN3_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN3_02 = "DB_FREESTYLE_JAPAN3_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN3_03 = "DB_FREESTYLE_JAPAN3_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN3_04 = "DB_FREESTYLE_JAPAN3_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_FSJAPAN3_05 = "DB_FREESTYLE_JAPAN3_ACHIEVEMENT_05";
    // The place keeps its number 1 even though this mode has a single track for each place, so ids
    // of all modes have the same parts.
    static inline const std::string DATABASE_ACHIEVEMENT_BAROCKIES1_01 = "DB_BIGAIR_ROCKIES1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_BAROCKIES1_02 = "DB_BIGAIR_ROCKIES1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_BAROCKIES1_03 = "DB_BIGAIR_ROCKIES1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_BAROCKIES1_04 = "DB_BIGAIR_ROCKIES1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_BAROCKIES1_05 = "DB_BIGAIR_ROCKIES1_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_BAALPS1_01 = "DB_BIGAIR_ALPS1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_BAALPS1_02 = "DB_BIGAIR_ALPS1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_BAALPS1_03 = "DB_BIGAIR_ALPS1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_BAALPS1_04 = "DB_BIGAIR_ALPS1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_BAALPS1_05 = "DB_BIGAIR_ALPS1_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_BAJAPAN1_01 = "DB_BIGAIR_JAPAN1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_BAJAPAN1_02 = "DB_BIGAIR_JAPAN1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_BAJAPAN1_03 = "DB_BIGAIR_JAPAN1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_BAJAPAN1_04 = "DB_BIGAIR_JAPAN1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_BAJAPAN1_05 = "DB_BIGAIR_JAPAN1_ACHIEVEMENT_05";
    // Half-pipe ids differ from the big-air ones in the mode word alone; it is what keeps the same
    // place and number in two modes apart.
    static inline const std::string DATABASE_ACHIEVEMENT_HPROCKIES1_01 = "DB_HALFPIPE_ROCKIES1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_HPROCKIES1_02 = "DB_HALFPIPE_ROCKIES1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_HPROCKIES1_03 = "DB_HALFPIPE_ROCKIES1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_HPROCKIES1_04 = "DB_HALFPIPE_ROCKIES1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_HPROCKIES1_05 = "DB_HALFPIPE_ROCKIES1_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_HPALPS1_01 = "DB_HALFPIPE_ALPS1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_HPALPS1_02 = "DB_HALFPIPE_ALPS1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_HPALPS1_03 = "DB_HALFPIPE_ALPS1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_HPALPS1_04 = "DB_HALFPIPE_ALPS1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_HPALPS1_05 = "DB_HALFPIPE_ALPS1_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_HPJAPAN1_01 = "DB_HALFPIPE_JAPAN1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_HPJAPAN1_02 = "DB_HALFPIPE_JAPAN1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_HPJAPAN1_03 = "DB_HALFPIPE_JAPAN1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_HPJAPAN1_04 = "DB_HALFPIPE_JAPAN1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_HPJAPAN1_05 = "DB_HALFPIPE_JAPAN1_ACHIEVEMENT_05";
    // Completes the set with fifteen ids, as many as big air and half-pipe have each.
    static inline const std::string DATABASE_ACHIEVEMENT_BCROCKIES1_01 = "DB_BOARDERCROSS_ROCKIES1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_BCROCKIES1_02 = "DB_BOARDERCROSS_ROCKIES1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_BCROCKIES1_03 = "DB_BOARDERCROSS_ROCKIES1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_BCROCKIES1_04 = "DB_BOARDERCROSS_ROCKIES1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_BCROCKIES1_05 = "DB_BOARDERCROSS_ROCKIES1_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_BCALPS1_01 = "DB_BOARDERCROSS_ALPS1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_BCALPS1_02 = "DB_BOARDERCROSS_ALPS1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_BCALPS1_03 = "DB_BOARDERCROSS_ALPS1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_BCALPS1_04 = "DB_BOARDERCROSS_ALPS1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_BCALPS1_05 = "DB_BOARDERCROSS_ALPS1_ACHIEVEMENT_05";
    static inline const std::string DATABASE_ACHIEVEMENT_BCJAPAN1_01 = "DB_BOARDERCROSS_JAPAN1_ACHIEVEMENT_01";
    static inline const std::string DATABASE_ACHIEVEMENT_BCJAPAN1_02 = "DB_BOARDERCROSS_JAPAN1_ACHIEVEMENT_02";
    static inline const std::string DATABASE_ACHIEVEMENT_BCJAPAN1_03 = "DB_BOARDERCROSS_JAPAN1_ACHIEVEMENT_03";
    static inline const std::string DATABASE_ACHIEVEMENT_BCJAPAN1_04 = "DB_BOARDERCROSS_JAPAN1_ACHIEVEMENT_04";
    static inline const std::string DATABASE_ACHIEVEMENT_BCJAPAN1_05 = "DB_BOARDERCROSS_JAPAN1_ACHIEVEMENT_05";
    // Positions count from 0 and the ids from 01, so position 3 holds the id ending in 04. The
    // size is fixed: a sixteenth text does not compile, while leaving one out leaves an empty
    // string at the end.
    static inline const std::array<std::string, 15> GC_ACHIEVEMENTS_IDs = {
        "grp.global_achievements_01", "grp.global_achievements_02", "grp.global_achievements_03",
        "grp.global_achievements_04", "grp.global_achievements_05", "grp.global_achievements_06",
        "grp.global_achievements_07", "grp.global_achievements_08", "grp.global_achievements_09",
        "grp.global_achievements_10", "grp.global_achievements_11", "grp.global_achievements_12",
        "grp.global_achievements_13", "grp.global_achievements_14", "grp.global_achievements_15",
    };

    // Declared with a value that nothing reads.
    static constexpr float STICK_RADIUS_IPAD = 5.5f;
    // Not the same text as KEY_UNLIMITED_PTS, so the two name different entries.
    static inline const std::string UNLIMITED_PTS_KEY = "UNLIMITED_PTS_KEY";
    static constexpr bool IS_BILLING_SUPPORTED = true;
    static inline const std::string REVIEW_TITLE = "popup_review_title";
    static inline const std::string REVIEW_MSG = "popup_review_text";
    static constexpr DIFFICULTY_MODE GAME_DIFFICULTY = DIFFICULTY_MODE::EASY;
    // Degrees and metres per second.
    static constexpr float BAILLING_ANGLE = 60.0f;
    static constexpr float BAILING_MIN_SPPED = 5.0f;
    static constexpr float ANGLE_LOW_SPEED_SKETCHY = 30.0f;
    static constexpr float ANGLE_LOW_SPEED_BAIL = 60.0f;
    static constexpr float ANGLE_LOW_SPEED_SKETCHY_HIGH = 45.0f;
    static constexpr float ANGLE_LOW_SPEED_STANCE = 90.0f;
    // The limits without LOW in their name are tighter: 20 against 30 degrees for sketchy, 45
    // against 60 for bail and 35 against 45 for sketchy high. The stance limit is 90 in both sets.
    static constexpr float ANGLE_SPEED_SKETCHY = 20.0f;
    static constexpr float ANGLE_SPEED_BAIL = 45.0f;
    static constexpr float ANGLE_SPEED_SKETCHY_HIGH = 35.0f;
    static constexpr float ANGLE_SPEED_STANCE = 90.0f;
    // Standard gravity in metres per second squared, negative because up is positive. Two seconds
    // of it change a vertical speed by -19.62, so it is to be added and not subtracted.
    static constexpr float GRAVITY = -9.81f;
    static constexpr float S_RATIO_BAIL = 0.5f;
    static constexpr float S_RATIO_NORM = 1.0f;
    static constexpr float S_RATIO_GRIND = 0.8f;
    static constexpr float SPECIAL_AREA_VAILD_TIME = 3.0f;
    static constexpr float PICKUP_ITEM_SPEED = 10.0f;
    static constexpr float GRAB_HOLD_TIME = 0.2f;
    // The four hold times share the value 0.2 but are independent, so one button's time can change
    // without the others.
    static constexpr float GRIND_HOLD_TIME = 0.2f;
    static constexpr float KICK_HOLD_TIME = 0.2f;
    static constexpr float OLLIE_HOLD_TIME = 0.2f;
    static constexpr float MIN_PUSH_SPEED = 2.0f;
    static constexpr float MAX_PUSH_SPEED = 12.0f;
    static constexpr float MIN_ROT_SMOOTHING = 0.1f;
    static constexpr float MAX_ROT_SMOOTHING = 0.5f;
    static constexpr float VERT_SPIN_RATE = 360.0f;
    // Half of VERT_SPIN_RATE, while the maximum below is twice that rate.
    static constexpr float MIN_SPIN_RATE = 180.0f;
    static constexpr float MAX_SPIN_RATE = 720.0f;
    static constexpr float BREAK_FACTOR = 0.95f;
    static constexpr float MIN_SPEDD_BREAK_FX = 4.0f;
    static constexpr float SHADOW_STRETCH_X_FACTOR = 1.0f;
    static constexpr float SHADOW_STRETCH_Z_FACTOR = 1.0f;
    static constexpr float SHADOW_STRETCH_X_OFFSET = 0.0f;
    static constexpr float SHADOW_STRETCH_Z_OFFSET = 0.0f;
    static constexpr int BAIL_FX_COUNT = 3;
    static constexpr int INACTIVE_FX_COUNT = 3;
    static constexpr int TRICK_FX_COUNT = 5;
    static constexpr float MOVING_FRONT_RAY = 1.5f;
    static constexpr float MOVING_LEFT_RAY = 1.0f;
    static constexpr float MOVING_RIGHT_RAY = 1.0f;
    static constexpr float BUMP_SPEED_FACTOR = 0.5f;
    static constexpr int BUMP_RESET_COUNT = 3;
    static constexpr float BUMP_TIME_FRAME = 1.0f;
    static constexpr float SPEED_AFTER_BUMP = 2.0f;
    static constexpr float GAME_TIME = 180.0f;
    static constexpr float MM_GAME_TIME = 120.0f;
    // A quarter of LONG_SWIPE_DX, so every swipe that reaches the long distance has also passed
    // this one; the long distance has to be tested first to tell them apart.
    static constexpr int SHORT_SWIPE_DX = 50;
    static constexpr float WALL_BOUNCE_INPUT_LOCK = 0.5f;
    static constexpr float BOUNCE_INPUT_LOCK = 0.3f;
    static constexpr float VERT_INPUT_LOCK = 0.3f;
    static constexpr float SWITCH_JUMP_ANGLE = 90.0f;
    static constexpr float BUMP_ANGLE = 45.0f;
    // Multiply metres by it and divide feet by it: 100 metres are 328.084 feet.
    static constexpr float METERS_TO_FEET = 3.28084f;
    static constexpr int SKATE_BOARD_VO_COUNT = 10;
    // Each tier starts at half the score of the one above: 20000, 10000, 5000 and 2500. As lower
    // limits they have to be tested from the highest down, since a score of 25000 passes all four.
    static constexpr int MIN_MONSTER_SCORE = 20000;
    static constexpr int MIN_MEGA_SCORE = 10000;
    static constexpr int MIN_SICK_SCORE = 5000;
    static constexpr int MIN_AWESOME_SCORE = 2500;
    static constexpr float MAX_PUSH_ANGLE = 30.0f;
    static constexpr float GRIND_SPEED_FACTOR = 1.0f;
    static constexpr float GRIND_MIN_SPEED = 3.0f;
    static constexpr float GRIND_MAX_SPEED = 20.0f;
    // Lower than GRIND_MIN_SPEED, which is 3.0; the two limits are not interchangeable.
    static constexpr float GRIND_MIN_SPEED_FOR_GRIND = 2.0f;
    static constexpr float GRIND_PLAYER_MIN_DISTANCEXZ = 1.0f;
    static constexpr float GRIND_PLAYER_MIN_DISTANCEY_ABOVE = 1.0f;
    // Half the distance allowed above, so the vertical range is uneven: 1.0 above and 0.5 below,
    // 1.5 in all.
    static constexpr float GRIND_PLAYER_MIN_DISTANCEY_BELOW = 0.5f;
    static constexpr float GRIND_SCORE_MULT_PER_SECOND = 100.0f;
    // Half the grind rate: over three seconds 50 a second gives 150, against 300 for a grind or a
    // grab.
    static constexpr float MANUAL_SCORE_MULT_PER_SECOND = 50.0f;
    static constexpr float GRAB_SCORE_MULT_PER_SECOND = 100.0f;
    static constexpr float PLANT_SCORE_MULT_PER_SECOND = 50.0f;
    static constexpr float BUMP_RESET_SPEED = 1.0f;
    static constexpr float UI_ANIM_INTERVEL = 0.05f;
    static constexpr float BUMP_RESET_TIME = 0.5f;
    static constexpr float BUMP_Y_OFFSET = 0.2f;
    static constexpr float CAM_SPEED_FX_DIST = 2.0f;
    static constexpr float CAM_SPEED_FX_TIME = 0.5f;
    static constexpr float VERT_LOCK_TIME = 0.5f;
    static constexpr float SPIN_DELAY = 0.1f;
    static constexpr float BURST_SPEED_PER = 0.2f;
    static constexpr float BURST_MULTI_FACTOR = 1.5f;
    static constexpr float INTRO_CAM_SPEED = 5.0f;
    static constexpr float SCORING_SPEED_MIN = 10.0f;
    static constexpr float SCORING_SPEED_MAX = 30.0f;
    static constexpr float SPEED_SCORE_MIN = 10.0f;
    static constexpr float SPEED_SCORE_MAX = 100.0f;
    static constexpr int REPEAT_POOL_SIZE = 5;
    static constexpr float ONLINE_MM_TIME_OUT = 30.0f;
    static constexpr float SWITCH_CONTROLLER_ANGLE = 45.0f;
    static constexpr float SWITCH_CONTROLLER_PRESSURE = 0.5f;
    // The mirror image of MAX_ROTATION, giving a range of 90 degrees centred on zero; changing one
    // alone moves the centre.
    static constexpr float MIN_ROTATION = -45.0f;
    static constexpr float MAX_ROTATION = 45.0f;
    static constexpr float DEVICE_INPUT_SMOOTHING = 0.2f;
    static constexpr float LOW_SPEED_ROTATION_SMOOTH = 0.1f;
    static constexpr float HIGH_SPEED_ROTATION_SMOOTH = 0.3f;
    static constexpr float MIN_SPEED_FACTOR = 0.5f;
    static constexpr float MAX_SPEED_FACTOR = 1.5f;
    static constexpr float STEERING_X_DEAD_ZONE = 0.1f;
    static constexpr float STEERING_Y_DEAD_ZONE = 0.1f;
    static constexpr float ACCEL_DEAD_ZONE = 0.05f;
    static constexpr float SPEEDING_FACTOR = 1.1f;
    // Does not undo SPEEDING_FACTOR: 1.1 times 0.9 is 0.99, so applying both once leaves a value
    // one percent lower.
    static constexpr float BRAKING_FACTOR = 0.9f;
    static constexpr int MIN_EXP_GAIN = 10;
    static constexpr bool HIDE_NETWORK_DEBUG = true;
    static constexpr float TIME_OUT = 30.0f;
    // A compile-time constant and so not a place to record the mode of a running match.
    static constexpr MMMode MM_MODE = MMMode::NotDefine;
    static constexpr bool CHAR_LM_PROJ = false;
    static constexpr bool CHAR_LM_UPDATE = false;
    static constexpr AndroidTarget ANDROID_TARGET = AndroidTarget::GooglePlay;
    static constexpr bool PIXEL_PERFECT = false;
    static constexpr bool IAB_SUPPORTED = true;
    static constexpr bool USE_MM_VMC_TIME = false;
    static constexpr bool IAB_RESTORE_ENABLE = true;
    static inline const std::string APP_PLATFORM = "Android";
    // These platform texts are fixed and separate from APP_VERSION(), which reads the build
    // information; changing them does not change the version it returns.
    static inline const std::string IOS_APP_VERSION = "1.0";
    static inline const std::string GOOGLE_PLAY_APP_VERSION = "1.0";
    static inline const std::string AMAZON_APP_VERSION = "1.0";
    static inline const std::string MAC_APP_VERSION = "1.0";
    static inline const std::string METRO_APP_VERSION = "1.0";
    static inline const std::string WP8_APP_VERSION = "1.0";
    static inline const std::string WEBPLAYER_APP_VERSION = "1.0";
    // The experience bundles' store ids, from the least experience to the most.
    static inline const std::string BUNDLE1 = "com.quillonstudio.velmorra2.poseur_exp";
    // The bundle lookup in _s_int_f1 does not read these texts. It compares with the ids in the
    // plugin configuration, so an id changed only here does not change which purchase grants
    // experience.
    static inline const std::string BUNDLE2 = "com.quillonstudio.velmorra2.amateur_exp";
    static inline const std::string BUNDLE3 = "com.quillonstudio.velmorra2.novice_exp";
    static inline const std::string BUNDLE4 = "com.quillonstudio.velmorra2.semi_pro_exp";
    static inline const std::string BUNDLE5 = "com.quillonstudio.velmorra2.pro_exp";
    static inline const std::string BUNDLE6 = "com.quillonstudio.velmorra2.master_exp";
    static inline const std::string BUNDLE7 = "com.quillonstudio.velmorra2.legend_exp";
    static inline const std::string BUNDLE8 = "com.quillonstudio.velmorra2.hall_of_fame_exp";
    static inline const std::string PROFILE_SAVED_KEY = "PROFILE_SAVED_KEY";
    // Within MAX_PLAYER_NAME_LENGTH, six characters of the twelve allowed; a replacement has to
    // stay within that limit too.
    static inline const std::string PROFILE_DEFAULT_PLAYER_NAME = "PLAYER";
    static inline const std::string PROFILE_KEY_CHARACTERPROFILES = "PROFILE_KEY_CHARACTERPROFILES";
    static inline const std::string PROFILE_KEY_LEVELPROFILES = "PROFILE_KEY_LEVELPROFILES";
    static inline const std::string PROFILE_KEY_EXP = "PROFILE_KEY_EXP";
    static inline const std::string PROFILE_KEY_CHARACTERS = "PROFILE_KEY_CHARACTERS";
    // Tracks have one entry name for each of the four modes, while characters, boards and outfits
    // have a single one each.
    static inline const std::string PROFILE_KEY_FREESTYLETRACKS = "PROFILE_KEY_FREESTYLETRACKS";
    static inline const std::string PROFILE_KEY_BIGAIRTRACKS = "PROFILE_KEY_BIGAIRTRACKS";
    static inline const std::string PROFILE_KEY_HALFPIPETRACKS = "PROFILE_KEY_HALFPIPETRACKS";
    static inline const std::string PROFILE_KEY_BOARDERCROSSTRACKS = "PROFILE_KEY_BOARDERCROSSTRACKS";
    static inline const std::string PROFILE_KEY_BOARDS = "PROFILE_KEY_BOARDS";
    static inline const std::string PROFILE_KEY_STATS = "PROFILE_KEY_STATS";
    static inline const std::string PROFILE_KEY_OUTFITS = "PROFILE_KEY_OUTFITS";
    static inline const std::string PROFILE_KEY_ACHIEVEMENTS = "PROFILE_KEY_ACHIEVEMENTS";

    // The one-time start-up of the game (register the player type, load or create the
    // profile, add the main player, language, run counter, UI class and ratios).
    static bool InitGlobal();
    // This function and the three after it, like InitGlobal, only pass their arguments on to
    // SnowboardGlobalInit; their behaviour has to be changed there.
    static void AdjustDeltaRatio(int screenWidth, int screenHeight);
    static void RefreshScreenRatio();
    // Forms the middle part of the trick-list and tutorial layout names, so its possible values
    // have to match the names of the existing layouts.
    static std::string GetResolutionText();
    // The profile is a reference, so a caller must have one at hand. The format is only a view,
    // and its text has to stay alive during the call.
    static std::string GetMeasurementValue(float aValue, eMeasurementType aMetricConversionType,
                                           const SnowboardPlayerProfile& aProfile, std::string_view aFormat,
                                           bool aShowUnit, bool aFullWord);

    // Experience granted by the experience bundle whose Google Play id is productId; 0 for
    // any other id.
    static int _s_int_f1(std::string_view productId);
    // The global sound-effect fades; the caller starts the routine.
    static engine::Routine VolumeFadeIn();
    // Starting one fade while the other runs makes the older one stop at its next check, without a
    // call to cancel it.
    static engine::Routine VolumeFadeOut();
    // Announces the next track of the mode once, when this track's objectives unlock it.
    static void NextLevelUnlock(SnowboardPlayerProfile& currentProfile, eSnowboardGameMode aGameMode);
    // More than three of the current track's objectives are unlocked.
    static bool NextLevelConditionsMet(SnowboardPlayerProfile& currentProfile);
    // The trick-list and tutorial screens, made from their layouts; the caller owns them.
    // Null with a log line when the layout is missing.
    static engine::SceneObject* ShowTrickList();
    // Has no separate layout for controllers, unlike the trick list, which then looks for a name
    // ending in "_GENERIC".
    static engine::SceneObject* ShowTutorial();
    // The analytics name of the track played in aScene (its low-resolution variant too).
    static std::string GetLocalyticNameForScene(std::string_view aScene);
};

// Placed after the class because the nested enumerations can be named from outside only once the
// class has been defined.
ENGINE_ENUM(SnowboardConst::eUIInputMode, "SnowboardConst.eUIInputMode", TOUCH, GAMEPAD, KEYBOARD)
ENGINE_ENUM(SnowboardConst::AndroidTarget, "SnowboardConst.AndroidTarget", GooglePlay, Amazon, qty)
