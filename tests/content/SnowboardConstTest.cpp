/*
 * Pins the constants, tables and small lookups of SnowboardConst: starting values, level factors,
 * layout sizes, content ids, score caps, links and the choice of input mode. Most tests compare
 * static data directly and need no setup. A test world is made where a log is read or a controller
 * is registered, and the input mode tests also set process-wide device facts that have to be
 * cleared afterwards.
 */
#include "content/SnowboardConst.h"

#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "platform/TqEtcetera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Tq_SnowboardGame::LegacyInput::eControllerType;
using Tq_SnowboardGame::LegacyInput::TqControllerBase;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

TEST(SnowboardConst, ProcessWideValuesStartAtTheirInitialValues)
{
    // These are mutable statics, so the test holds only while other tests in the same process put
    // back what they change.
    EXPECT_EQ(SnowboardConst::GAME_MODE, eSnowboardGameMode::None);
    EXPECT_EQ(SnowboardConst::PRE_TUTORIAL_GAME_MODE, eSnowboardGameMode::None);
    EXPECT_EQ(SnowboardConst::GAME_TYPE, eGameType::Singleplayer);
    EXPECT_EQ(SnowboardConst::GAME_STATE, GameState::UI);
    EXPECT_EQ(SnowboardConst::GAME_UI, UIType::UIIphone);
    EXPECT_EQ(SnowboardConst::DELTA_RATIO, 1.0f);
    EXPECT_EQ(SnowboardConst::UI_TEMPLATE_BASE_PATH, "Prefabs/UI/");
    EXPECT_EQ(SnowboardConst::APP_RUN_COUNT, 0);
    EXPECT_EQ(SnowboardConst::STERRING_TYPE, SteeringSystem::STICK);
}

TEST(SnowboardConst, LevelTablesRunByLevelAndMediumLeavesSteeringUnchanged)
{
    struct Row
    {
        SensitivityLevel level;
        float tightness;
        float interp;
        float tilt;
    };
    const Row rows[] = {
        {SensitivityLevel::LOWEST, 1.5f, 0.5f, 0.75f}, {SensitivityLevel::LOW, 1.25f, 0.75f, 1.0f},
        {SensitivityLevel::MEDIUM, 1.0f, 1.0f, 1.5f},  {SensitivityLevel::HIGH, 0.75f, 1.5f, 2.0f},
        {SensitivityLevel::MAX, 0.5f, 2.0f, 4.0f},
    };
    for (const Row& row : rows)
    {
        // The tables are indexed by the enum's numeric value, so reordering the levels would
        // silently pair them with other factors.
        const auto index = static_cast<std::size_t>(row.level);
        SCOPED_TRACE(index);
        // Tightness falls as the level rises while the other two factors grow. At MEDIUM tightness
        // and interpolation are both 1.0, so multiplying by them changes nothing; the tilt factor
        // there is 1.5.
        EXPECT_EQ(SnowboardConst::TIGHTNESS_FACTOR[index], row.tightness);
        EXPECT_EQ(SnowboardConst::INTERP_FACTOR[index], row.interp);
        EXPECT_EQ(SnowboardConst::ACCELE_SENSITIVITY_FACTOR[index], row.tilt);
    }
    const auto medium = static_cast<std::size_t>(AudioLevel::MEDIUM);
    const auto off = static_cast<std::size_t>(AudioLevel::OFF);
    EXPECT_EQ(SnowboardConst::SOUNDFX_FACTOR[medium], 0.6f);
    EXPECT_EQ(SnowboardConst::VOLUME_FACTOR[medium], 0.2f);
    EXPECT_EQ(SnowboardConst::SOUNDFX_FACTOR[off], 0.0f);
    EXPECT_EQ(SnowboardConst::VOLUME_FACTOR[off], 0.0f);
    // The table has one entry for each level below MAX_LEVEL, which makes MAX_LEVEL itself an
    // invalid index.
    EXPECT_EQ(SnowboardConst::SOUNDFX_FACTOR.size(), static_cast<std::size_t>(AudioLevel::MAX_LEVEL));
}

TEST(SnowboardConst, UITypeTablesGiveTheReferenceLayouts)
{
    EXPECT_EQ(SnowboardConst::GetUITypeWidth(UIType::UIOther), 1280.0f);
    EXPECT_EQ(SnowboardConst::GetUITypeHeight(UIType::UIOther), 760.0f);
    // The ratio is width divided by height, here about 1.684. Exact comparison works because the
    // expected value comes from the same float division.
    EXPECT_EQ(SnowboardConst::GetUITypeRatio(UIType::UIOther), 1280.0f / 760.0f);
    EXPECT_EQ(SnowboardConst::GetUITypeRatio(UIType::UIIphone), 1.5f);
    EXPECT_EQ(SnowboardConst::GetUITypeRatio(UIType::UIIpadRetina), 1024.0f / 768.0f);
    EXPECT_EQ(SnowboardConst::GetUITypeWidth(UIType::UIIphone5Retina), 1136.0f);
}

TEST(SnowboardConst, UITypeWithoutARowLogsAndReadsTheUIOtherRow)
{
    test::TestWorld world;
    // UINone has no row, so the UIOther row is read instead. The ratio needs both width and height
    // yet logs a single warning, which with the one from the height call below makes two.
    EXPECT_EQ(SnowboardConst::GetUITypeRatio(UIType::UINone), 1280.0f / 760.0f);
    // A negative value must take the same fallback and not be used as an index.
    EXPECT_EQ(SnowboardConst::GetUITypeHeight(static_cast<UIType>(-1)), 760.0f);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "using UIOther"), 2);
}

TEST(SnowboardConst, ContentIdsFollowTheirNamingRule)
{
    EXPECT_EQ(SnowboardConst::DATABASE_CHARACTER_FRED, "DB_CHARACTER_FRED");
    EXPECT_EQ(SnowboardConst::DATABASE_CHARACTER_MAVERICK, "DB_CHARACTER_MAVERICK");
    // Track ids spell out the mode that the constant's name shortens and pad the number to two
    // digits: FSROCKIES1 gives FREESTYLE_ROCKIES_01.
    EXPECT_EQ(SnowboardConst::DATABASE_TRACK_FSROCKIES1, "DB_FREESTYLE_ROCKIES_01");
    EXPECT_EQ(SnowboardConst::DATABASE_TRACK_FSJAPAN3, "DB_FREESTYLE_JAPAN_03");
    EXPECT_EQ(SnowboardConst::DATABASE_TRACK_BAALPS1, "DB_BIGAIR_ALPS_01");
    EXPECT_EQ(SnowboardConst::DATABASE_TRACK_BCJAPAN1, "DB_BOARDERCROSS_JAPAN_01");
    EXPECT_EQ(SnowboardConst::DATABASE_BOARD_01, "snowboard_01");
    EXPECT_EQ(SnowboardConst::DATABASE_BOARD_23, "snowboard_23");
    EXPECT_EQ(SnowboardConst::DATABASE_OUTFIT_ZOEY2, "DB_OUTFIT_ZOEY_02");
    // Achievement ids join the place and track number without an underscore or padding, ROCKIES1
    // and not ROCKIES_01, so they cannot be built by appending to a track id.
    EXPECT_EQ(SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES1_01, "DB_FREESTYLE_ROCKIES1_ACHIEVEMENT_01");
    EXPECT_EQ(SnowboardConst::DATABASE_ACHIEVEMENT_HPALPS1_05, "DB_HALFPIPE_ALPS1_ACHIEVEMENT_05");
}

TEST(SnowboardConst, SceneAndStoredSettingsNamesAreFixedTexts)
{
    EXPECT_EQ(SnowboardConst::MAIN_MENU, "main_menu");
    EXPECT_EQ(SnowboardConst::LEVEL_SELECTION, "track_selection");
    EXPECT_EQ(SnowboardConst::SESSION_RESULT, "session_results");
    EXPECT_EQ(SnowboardConst::DUMMY_SCENE, "dummy_scene");
    EXPECT_EQ(SnowboardConst::INTRO_LOADING, "IntroLoading");
    EXPECT_EQ(SnowboardConst::INTRO_SCENE, "Tq_Intro");
    EXPECT_EQ(SnowboardConst::KEY_UI_LAYOUT, "KEY_UI_LAYOUT");
    EXPECT_EQ(SnowboardConst::KEY_APP_RUN_COUNT, "KEY_APP_RUN_COUNT");
    // Keys of stored settings have to keep their exact text, or values saved under the old key
    // would no longer be found.
    EXPECT_EQ(SnowboardConst::KEY_PLAYER_PROFILE, "HP_Unique_Profile");
    EXPECT_EQ(SnowboardConst::KEY_PLAYER_CHAR_ID, "HP_Player_Character_Id");
    EXPECT_EQ(SnowboardConst::encryptKey, "Marigolds");
}

TEST(SnowboardConst, CapsKeepTheirFullWidth)
{
    EXPECT_EQ(SnowboardConst::MAX_TRICK_POINTS, 9'999'999);
    EXPECT_EQ(SnowboardConst::MAX_SESSION_POINTS, 99'999'999);
    // This cap is far above 2,147,483,647, the largest 32-bit signed integer, so the constant and
    // totals held against it need a 64-bit type.
    EXPECT_EQ(SnowboardConst::MAX_CAREER_POINTS, 99'999'999'999LL);
    EXPECT_EQ(SnowboardConst::PROFILE_DEFAULT_EXP, 2750);
    EXPECT_EQ(SnowboardConst::MAX_PLAYER_NAME_LENGTH, 12);
    EXPECT_EQ(SnowboardConst::BOARDERCROSS_BOOST_3_MIN_SCORE, 2500);
    EXPECT_EQ(SnowboardConst::BOARDER_CROSS_TIME_LIMIT_BACKGROUND, 60.0f);
}

TEST(SnowboardConst, LinksJoinTheHostAndTheirPaths)
{
    EXPECT_EQ(SnowboardConst::AppStoreURL(), SnowboardConst::LINK_HOST + "/velmorra2/gp/download");
    EXPECT_EQ(SnowboardConst::EmailAppURL(), SnowboardConst::LINK_HOST + "/velmorra2/gp/mail");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // any other text gives npos.
    EXPECT_EQ(SnowboardConst::AppStoreURL().rfind("http://", 0), 0u);
}

// The smallest controller that counts as in use: it is available and marks itself active on
// construction, so no input has to be simulated.
class ActivePad : public TqControllerBase
{
public:
    ActivePad() { SetActivityState(true); }
    std::string Name() const override { return "HID"; }
    bool IsAvailable() const override { return true; }
    eControllerType Type() const override { return eControllerType::HID; }
};

class SnowboardConstInputMode : public ::testing::Test
{
protected:
    // Device facts are static and would otherwise make later tests run as the TV device set below.
    void TearDown() override { TqEtcetera::SetFacts({}); }

    test::TestWorld world;
};

TEST_F(SnowboardConstInputMode, TouchUnlessATvDeviceOrAnActiveController)
{
    // With default facts and no controller added, the mode is touch; this also gives the baseline
    // for the change below.
    EXPECT_EQ(SnowboardConst::GetInputMode(), SnowboardConst::eUIInputMode::TOUCH);

    // Ownership of the pad passes to the input object. The mode changes on the next call, so it is
    // worked out anew and not remembered.
    TqInput_Old::Instance()->AddController(std::make_unique<ActivePad>());
    EXPECT_EQ(SnowboardConst::GetInputMode(), SnowboardConst::eUIInputMode::GAMEPAD);
}

TEST_F(SnowboardConstInputMode, AmazonTvAlwaysGivesGamepad)
{
    TqEtcetera::DeviceFacts facts;
    // No controller is added in this test, so the device facts alone have to produce the gamepad
    // mode.
    facts.isAndroid = true;
    facts.model = "AFTMM";
    facts.manufacturer = "Amazon";
    TqEtcetera::SetFacts(facts);
    EXPECT_EQ(SnowboardConst::GetInputMode(), SnowboardConst::eUIInputMode::GAMEPAD);
}

} // namespace
