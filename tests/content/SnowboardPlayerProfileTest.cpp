/*
 * Checks the player's saved profile: its XML form, its starting and reset values, its limits, and
 * the answers it works out from the content database. FixedProfile supplies one known profile,
 * which is compared with a stored document, read back, and sent through the encrypted store. Tests
 * that ask about tracks, boards or riders call Database() first, because the profile holds only
 * ids and looks up the definitions. The game mode, active game, localization folder and device
 * quality are shared by the process, so whatever changes them has to put them back.
 */
#include "content/SnowboardPlayerProfile.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"

#include "ContentProbe.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "framework/TqXMLSerialization.h"
#include "rules/SnowboardGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace
{

using content_test::ContentFixture;
using Tq_GameplayFramework::TqPlayerProfile;
using Xml = Tq_GameplayFramework::Support::TqXMLSerialization;
using Mode = eSnowboardGameMode;

// Sums of floats are compared within this margin; values that are clamped or passed through
// unchanged are compared exactly.
constexpr float STAT_TOLERANCE = 1e-6f;

// Two riders, three boards and one track per riding mode; the second rider and board
// must be bought.
constexpr const char* DATABASE = R"({
    "LevelDefinitions": [
        {"id": "FS_A", "order": 0, "type": "Freestyle"}, {"id": "FS_B", "order": 1, "type": "Freestyle"},
        {"id": "BA_A", "order": 0, "type": "BigAir"}, {"id": "HP_A", "order": 0, "type": "Halfpipe"},
        {"id": "BC_A", "order": 0, "type": "Boardercross"}],
    "CharacterDefinitions": [
        {"id": "RIDER_A", "order": 0, "defaultSpeed": 0.5, "defaultBalance": 0.25, "defaultOllie": 0.375,
         "defaultSpin": 0.75},
        {"id": "RIDER_B", "order": 1, "unlockType": "purchased", "defaultSpeed": 0.125}],
    "BoardDefinitions": [
        {"id": "BOARD_A", "order": 0, "boostSpeed": 0.125, "boostBalance": 0.0625, "boostOllie": 0.25,
         "boostSpin": 0.5},
        {"id": "BOARD_B", "order": 1}, {"id": "BOARD_C", "order": 2, "unlockType": "purchased"}],
    "TutorialCharacterID": "RIDER_B"
})";

std::filesystem::path DataFile(const char* aName)
{
    return std::filesystem::path(SNOWBOARD_TEST_SOURCES) / "content" / "data" / aName;
}

// Reads in binary mode so that line endings arrive unchanged and documents can be compared byte by
// byte. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A profile with a value off its initial one in every kind of element: numbers, texts,
// enumerations, flags behind properties, both record lists and the id lists.
SnowboardPlayerProfile FixedProfile()
{
    SnowboardPlayerProfile profile;
    profile.profileName = "PROFILES";
    profile.profileEXP = 12345;
    profile.profileLanguage = engine::LanguageCode::FR;
    // The ampersand has to be escaped in XML, so this name tests escaping as well as plain text.
    profile.playerName = "Ana & Co";
    // Larger than 32 bits can hold, so a narrower type anywhere on the way would show.
    profile.careerPoints = 9'876'543'210;
    // Setting this property to true also sets _bool_prof_v1, so the document holds both flags.
    profile.Set_bool_prof_p2(true);
    profile.hasDoneTutorialTask3 = true;
    profile.currentCharacterID = "RIDER_A";
    profile.currentStance = eStanceType::Goofy;
    profile.unitType = eUnitType::Metric;
    profile.sensitivityLevel = SensitivityLevel::HIGH;
    profile.sfxLevel = AudioLevel::MAX;
    profile.lastLoadingScreenIndex = 3;
    // The call creates the missing record and returns a reference to it; the next line changes
    // that same record.
    profile.GetLevelProgress("FS_A").highScore = 4200;
    profile.GetLevelProgress("FS_A").item2 = true;
    // Quarters and halves are exact in binary, so 0.25 and 12.5 go through text without rounding.
    profile.GetCharacterProgress("RIDER_A").speedUpgradeStat = 0.25f;
    profile.AddNewBoardPurchase("BOARD_C");
    profile.SetObjectiveUnlocked("OBJ_1");
    profile.SetObjectiveUnlocked("OBJ_2");
    profile.totalSessionsBeforeIAP = 7;
    profile.totalMetersGrinded = 12.5f;
    return profile;
}

class SnowboardPlayerProfileTest : public ContentFixture
{
protected:
    void SetUp() override
    {
        engine::Localization::Instance().SetTablesFolder(std::filesystem::path(SNOWBOARD_TEST_ASSETS) / "Localization");
        ContentFixture::SetUp();
    }

    void TearDown() override
    {
        // Tests set this global to choose a riding mode, and a leftover value would steer the
        // track lookups of the next test.
        SnowboardConst::GAME_MODE = Mode::None;
        engine::Localization::Instance().SetTablesFolder(engine::Localization::DefaultTablesFolder());
        ContentFixture::TearDown();
    }

    SnowboardGameDatabase& Database()
    {
        SnowboardGameDatabase* database = LoadDatabase(DATABASE);
        // ASSERT_NE would not compile here, since it needs a function that returns void.
        EXPECT_NE(database, nullptr);
        return *database;
    }
};

TEST_F(SnowboardPlayerProfileTest, DocumentOfAFixedProfileIsTheGoldenFile)
{
    // The whole text must match, including element order and layout. A new, renamed or moved
    // element therefore needs a matching change in the golden file, and players' existing saves
    // meet the same change.
    EXPECT_EQ(Xml::ToXML(FixedProfile()), ReadFile(DataFile("SnowboardPlayerProfile.xml")));
}

TEST_F(SnowboardPlayerProfileTest, GoldenFileReadsBackIntoTheFixedProfile)
{
    const std::string golden = ReadFile(DataFile("SnowboardPlayerProfile.xml"));
    const std::unique_ptr<SnowboardPlayerProfile> read = Xml::FromXML<SnowboardPlayerProfile>(golden);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->careerPoints, 9'876'543'210);
    EXPECT_EQ(read->profileLanguage, engine::LanguageCode::FR);
    EXPECT_EQ(read->currentStance, eStanceType::Goofy);
    EXPECT_EQ(read->GetLevelProgress("FS_A").highScore, 4200);
    // Writing the profile out again compares every element at once, beyond the few fields checked
    // by hand above.
    EXPECT_EQ(Xml::ToXML(*read), golden);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0) << Logs().Dump();
}

TEST_F(SnowboardPlayerProfileTest, SavedProfileLoadsBackEqualThroughTheEncryptedStore)
{
    const test::TempDir data;
    engine::EncryptedStore::Open(data.Path());
    engine::StoredSettings::Open(data.Path());
    SnowboardPlayerProfile saved = FixedProfile();
    saved.Save("installation-key");

    // The store is opened afresh on the same folder, so that the load does not lean on the store
    // object used for saving.
    engine::EncryptedStore::Open(data.Path());
    // The name is the profileName set in FixedProfile, and the key must equal the one passed to
    // Save.
    const std::unique_ptr<SnowboardPlayerProfile> loaded =
        TqPlayerProfile::Load<SnowboardPlayerProfile>("PROFILES", "installation-key");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Xml::ToXML(*loaded), Xml::ToXML(saved));
    engine::EncryptedStore::Close();
    engine::StoredSettings::Close();
}

TEST_F(SnowboardPlayerProfileTest, PropertyElementWinsOverItsFieldOnLoad)
{
    struct Case
    {
        const char* elements;
        bool (*read)(const SnowboardPlayerProfile&);
        bool expected;
    };
    // Each document holds a field and, after it, the property that sets the same field to another
    // value. The second case also shows that the p2 element raises both flags, and the third that
    // a false property overrides a true field, so the two are not merely combined.
    const Case cases[] = {
        {"<_bool_prof_v1>false</_bool_prof_v1><_bool_prof_p1>true</_bool_prof_p1>",
         [](const SnowboardPlayerProfile& aProfile) { return aProfile._bool_prof_v1; }, true},
        {"<_bool_prof_v1>false</_bool_prof_v1><_bool_prof_v2>false</_bool_prof_v2><_bool_prof_p2>true</_bool_prof_p2>",
         [](const SnowboardPlayerProfile& aProfile) { return aProfile._bool_prof_v1 && aProfile._bool_prof_v2; }, true},
        {"<hasTwitterPosted>true</hasTwitterPosted><HasTwitterPosted>false</HasTwitterPosted>",
         [](const SnowboardPlayerProfile& aProfile) { return aProfile.hasTwitterPosted; }, false},
        {"<totalSessionsBeforeIAP>3</totalSessionsBeforeIAP><TotalSessionsBeforeIAP>9</TotalSessionsBeforeIAP>",
         [](const SnowboardPlayerProfile& aProfile) { return aProfile.totalSessionsBeforeIAP == 9; }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.elements);
        const auto profile = Xml::FromXML<SnowboardPlayerProfile>(std::string("<SnowboardPlayerProfile>") + c.elements +
                                                                  "</SnowboardPlayerProfile>");
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(c.read(*profile), c.expected);
    }
}

TEST_F(SnowboardPlayerProfileTest, ExcludedPropertiesStayOutOfTheDocument)
{
    const std::string document = Xml::ToXML(FixedProfile());
    // The search is case-sensitive and includes the brackets, so a field element such as
    // <totalMetersGrinded> does not count as a hit for <TotalMetersGrinded>.
    for (const char* excluded :
         {"<PlayingHand>", "<IsUsingOwnMusic>", "<SawShredPopup>", "<HasShownHostModeTip>", "<HasShownJoinTip>",
          "<CompletedFreestyleSessions>", "<TotalMetersGrinded>", "<TotalLoopsCompleted>"})
    {
        EXPECT_EQ(document.find(excluded), std::string::npos) << excluded;
    }
}

TEST_F(SnowboardPlayerProfileTest, MissingElementsKeepTheInitialValuesNotTheResetOnes)
{
    // Reading starts from a profile that has not been reset. An absent sensitivityLevel therefore
    // stays LOWEST and an absent sfxLevel stays OFF, where a new named profile has MEDIUM for
    // both.
    const auto profile = Xml::FromXML<SnowboardPlayerProfile>("<SnowboardPlayerProfile><profileEXP>5</profileEXP>"
                                                              "</SnowboardPlayerProfile>");
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->profileEXP, 5);
    EXPECT_EQ(profile->profileName, "Default");
    EXPECT_EQ(profile->sensitivityLevel, SensitivityLevel::LOWEST);
    EXPECT_EQ(profile->sfxLevel, AudioLevel::OFF);
}

TEST_F(SnowboardPlayerProfileTest, NewProfileStartsWithTheResetValuesAndTheFirstContent)
{
    // The database must be loaded before the profile is constructed, because the constructor takes
    // the first rider, board and track of each riding mode from it.
    Database();
    const SnowboardPlayerProfile profile("Second");
    EXPECT_EQ(Logs().Count(engine::LogType::Log, "SnowboardPlayerProfile-->>>> Second"), 1);
    EXPECT_EQ(profile.profileEXP, 2750);
    EXPECT_EQ(profile.playerName, "PLAYER");
    // The chosen items are those with order 0 in DATABASE; for the tracks that is order 0 within
    // each type.
    EXPECT_EQ(profile.currentCharacterID, "RIDER_A");
    EXPECT_EQ(profile.currentBoardID, "BOARD_A");
    EXPECT_EQ(profile.freestyleTrackID, "FS_A");
    EXPECT_EQ(profile.bigAirTrackID, "BA_A");
    EXPECT_EQ(profile.halfpipeTrackID, "HP_A");
    EXPECT_EQ(profile.boardercrossTrackID, "BC_A");
    EXPECT_EQ(profile.sensitivityLevel, SensitivityLevel::MEDIUM);
    EXPECT_EQ(profile.musicLevel, AudioLevel::MEDIUM);
    EXPECT_EQ(profile.sfxLevel, AudioLevel::MEDIUM);
    EXPECT_EQ(profile.isStickLock, ToggleValue::ON);
    EXPECT_EQ(profile.leaderboardState, ToggleValue::ON);
    EXPECT_EQ(profile.videoRecording, ToggleValue::ON);
    EXPECT_EQ(profile.autoSubmitScore, ToggleValue::OFF);
}

TEST_F(SnowboardPlayerProfileTest, ResetKeepsNameLanguageUnitsAndHandAndEmptiesTheLists)
{
    SnowboardPlayerProfile profile = FixedProfile();
    // FixedProfile leaves the hand alone, so it is set here to a value that Reset could visibly
    // lose.
    profile.playingHand = PlayingHand::LeftHanded;
    profile.Reset();
    EXPECT_EQ(profile.profileName, "PROFILES");
    EXPECT_EQ(profile.profileLanguage, engine::LanguageCode::FR);
    EXPECT_EQ(profile.unitType, eUnitType::Metric);
    EXPECT_EQ(profile.PlayingHand(), PlayingHand::LeftHanded);
    EXPECT_TRUE(profile.levelProgresses.empty());
    EXPECT_TRUE(profile.characterProgresses.empty());
    EXPECT_TRUE(profile.boardPurchases.empty());
    EXPECT_TRUE(profile.unlockedObjectives.empty());
    EXPECT_FALSE(profile._bool_prof_v2);
    EXPECT_EQ(profile.careerPoints, 0);
    EXPECT_EQ(profile.totalMetersGrinded, 0.0f);
}

TEST_F(SnowboardPlayerProfileTest, UnlimitedExperienceStaysExactAndCareerPointsStopAtTheirCap)
{
    SnowboardPlayerProfile profile;
    profile.AddEXP(100);
    profile.RemoveEXP(250);
    // Experience has no floor at zero: 0 + 100 - 250 is -150.
    EXPECT_EQ(profile.profileEXP, -150);
    profile.SetUnlimitedEXP();
    EXPECT_TRUE(profile.hasPurchasedFirstBundle);
    // At the unlimited value, adding and removing both leave the number alone, so spending 5000
    // costs nothing.
    profile.AddEXP(1);
    EXPECT_EQ(profile.profileEXP, 999'999'999);
    profile.RemoveEXP(5000);
    EXPECT_EQ(profile.profileEXP, 999'999'999);

    profile.AddCareerPoints(99'999'999'000);
    // The sum would be 100'000'000'000, one more than the cap, so the last point is dropped.
    profile.AddCareerPoints(1000);
    EXPECT_EQ(profile.careerPoints, 99'999'999'999);
}

TEST_F(SnowboardPlayerProfileTest, CountersStopAtTheirCaps)
{
    SnowboardPlayerProfile profile;
    // 51 is cut to 50, while exactly 50 in the next line passes unchanged.
    profile.SetCompletedFreestyleSessions(51);
    profile.SetCompletedBoardercrossSessions(50);
    profile.SetCompletedMultiplayerSessions(101);
    profile.SetTotalLoopsCompleted(1'000'000);
    profile.SetTotalMetersGrinded(2'000'000.0f);
    // The setters limit the upper end only, so a negative count is kept as given.
    profile.SetCompletedHalfpipeSessions(-3);
    EXPECT_EQ(profile.CompletedFreestyleSessions(), 50);
    EXPECT_EQ(profile.CompletedBoardercrossSessions(), 50);
    EXPECT_EQ(profile.CompletedMultiplayerSessions(), 100);
    EXPECT_EQ(profile.TotalLoopsCompleted(), 999'999);
    EXPECT_EQ(profile.TotalMetersGrinded(), 999'999.0f);
    EXPECT_EQ(profile.CompletedHalfpipeSessions(), -3);
}

TEST_F(SnowboardPlayerProfileTest, ClearingTheQuadrupleBoostKeepsTheDoubleOne)
{
    SnowboardPlayerProfile profile;
    profile.Set_bool_prof_p2(true);
    // Switching on set both flags, but switching off clears only _bool_prof_v2; the two directions
    // are not mirror images.
    profile.Set_bool_prof_p2(false);
    EXPECT_FALSE(profile._bool_prof_v2);
    EXPECT_TRUE(profile._bool_prof_v1);
}

TEST_F(SnowboardPlayerProfileTest, CurrentTrackFollowsTheGameModeAndOtherModesUseFreestyle)
{
    SnowboardPlayerProfile profile;
    profile.freestyleTrackID = "FS_A";
    // The global mode selects which of the four track fields the calls below read and write.
    SnowboardConst::GAME_MODE = Mode::Halfpipe;
    profile.SetCurrentTrack("HP_A");
    EXPECT_EQ(profile.halfpipeTrackID, "HP_A");
    EXPECT_EQ(profile.GetCurrentTrack(), "HP_A");
    EXPECT_EQ(Logs().Count("INVALID GAME MODE"), 0);

    SnowboardConst::GAME_MODE = Mode::Tutorial;
    // Tutorial has no track field of its own, so the freestyle one is read and a warning is
    // logged. Halfpipe above logged none.
    EXPECT_EQ(profile.GetCurrentTrack(), "FS_A");
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "INVALID GAME MODE"), 1);
}

TEST_F(SnowboardPlayerProfileTest, EmptyCurrentTrackBecomesTheFirstTrackOfTheMode)
{
    Database();
    SnowboardPlayerProfile profile;
    SnowboardConst::GAME_MODE = Mode::BigAir;
    // This getter can change the profile: with an empty track field it takes the mode's first
    // track, stores its id and logs a warning.
    const SnowboardLevelDefinition* level = profile.GetCurrentLevelDefinition();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ID(), "BA_A");
    EXPECT_EQ(profile.bigAirTrackID, "BA_A");
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "Current track was empty!"), 1);
}

TEST_F(SnowboardPlayerProfileTest, ModeWithoutTracksKeepsTheEmptyTrackAndGivesNone)
{
    Database();
    SnowboardPlayerProfile profile;
    SnowboardConst::GAME_MODE = Mode::Tutorial;
    // DATABASE has no tutorial track to fall back on, so the result is null and the freestyle
    // field, which this mode shares, is not filled with a wrong id. Callers must be ready for
    // null.
    EXPECT_EQ(profile.GetCurrentLevelDefinition(), nullptr);
    EXPECT_TRUE(profile.freestyleTrackID.empty());
}

TEST_F(SnowboardPlayerProfileTest, ReadingProgressMakesOneRecordPerId)
{
    SnowboardPlayerProfile profile;
    // Asking for a missing record creates it with a high score of -1, so even a read makes
    // LevelHasProgress true.
    EXPECT_EQ(profile.GetLevelProgress("FS_B").highScore, -1);
    EXPECT_TRUE(profile.LevelHasProgress("FS_B"));
    // A second add for the same id logs an error and leaves the list alone, which keeps one record
    // per id.
    profile.AddNewLevelProgress("FS_B");
    EXPECT_EQ(Logs().Count(engine::LogType::Error, "Level progress already exists!"), 1);
    profile.AddNewCharacterProgress("RIDER_B");
    profile.AddNewCharacterProgress("RIDER_B");
    EXPECT_EQ(Logs().Count(engine::LogType::Error, "Character progress already exists!"), 1);
    EXPECT_EQ(profile.levelProgresses.size(), 1u);
    EXPECT_EQ(profile.characterProgresses.size(), 1u);
}

TEST_F(SnowboardPlayerProfileTest, ProgressWritersChangeTheRecordOfTheId)
{
    SnowboardPlayerProfile profile;
    // Nothing exists for FS_A yet; the writer makes the record first. Index 4 is item5.
    profile.SetItemPickupByIndexForLevel("FS_A", 4, true);
    profile.SetLevelProgressConditionsMet("FS_A", true);
    profile.SetHighScoreForLevel("FS_A", 900);
    // A lower score does not replace a higher one: 300 after 900 leaves 900.
    profile.SetHighScoreForLevel("FS_A", 300);
    profile.SetCharacterJump("RIDER_A", 0.5f);
    profile.SetCharacterOutfit("RIDER_A", 1);
    const SnowboardLevelProgress& level = profile.GetLevelProgress("FS_A");
    EXPECT_TRUE(level.item5);
    EXPECT_TRUE(level.hasCheckedNextLevelConditions);
    EXPECT_EQ(level.highScore, 900);
    EXPECT_EQ(profile.GetCharacterProgress("RIDER_A").jumpUpgradeStat, 0.5f);
    EXPECT_EQ(profile.GetCharacterProgress("RIDER_A").outfitIndex, 1);
}

TEST_F(SnowboardPlayerProfileTest, IdListsKeepEachIdOnce)
{
    SnowboardPlayerProfile profile;
    profile.AddNewBoardPurchase("BOARD_C");
    profile.AddNewBoardPurchase("BOARD_C");
    profile.SetObjectiveUnlocked("OBJ_1");
    profile.RemoveObjective("OBJ_1");
    // Removing an id that is no longer there does nothing.
    profile.RemoveObjective("OBJ_1");
    EXPECT_EQ(profile.boardPurchases.size(), 1u);
    EXPECT_TRUE(profile.BoardIsPurchased("BOARD_C"));
    // Ids are compared by exact case.
    EXPECT_FALSE(profile.BoardIsPurchased("board_c"));
    EXPECT_FALSE(profile.GetIsObjectiveUnlocked("OBJ_1"));
}

TEST_F(SnowboardPlayerProfileTest, UnlockingEverythingBuysEveryItemOfTheDatabase)
{
    Database();
    // RIDER_B and BOARD_C must be bought and have not been yet, so neither check can hold at this
    // point.
    EXPECT_FALSE(Profile()._bool_prof_f2());
    EXPECT_FALSE(Profile()._bool_prof_f3());
    Profile().UnlockAllLocations();
    Profile().UnlockAllBoards();
    Profile().UnlockAllCharacters();
    EXPECT_TRUE(Profile()._bool_prof_v4 && Profile()._bool_prof_v5 && Profile()._bool_prof_v6);
    // All five tracks of DATABASE are listed as bought, including those that give no unlockType.
    EXPECT_EQ(Profile().levelPurchases.size(), 5u);
    EXPECT_TRUE(Profile()._bool_prof_f1());
    EXPECT_TRUE(Profile()._bool_prof_f2());
    EXPECT_TRUE(Profile()._bool_prof_f3());
}

TEST_F(SnowboardPlayerProfileTest, NextLockedBoardSkipsUnlockedOnesAndStartsAtOrderOneWithoutAChoice)
{
    Database();
    Profile().currentBoardID.clear();
    ASSERT_NE(Profile().GetNextLockedBoardDefinition(), nullptr);
    // With no current board the answer is simply the board of order 1, even though BOARD_B does
    // not have to be bought.
    EXPECT_EQ(Profile().GetNextLockedBoardDefinition()->ID(), "BOARD_B");
    Profile().currentBoardID = "BOARD_A";
    ASSERT_NE(Profile().GetNextLockedBoardDefinition(), nullptr);
    // With a current board the search goes on from its order and passes over unlocked boards:
    // BOARD_B is skipped and BOARD_C is found.
    EXPECT_EQ(Profile().GetNextLockedBoardDefinition()->ID(), "BOARD_C");
    Profile().AddNewBoardPurchase("BOARD_C");
    // Once BOARD_C is bought nothing locked is left, and null says so.
    EXPECT_EQ(Profile().GetNextLockedBoardDefinition(), nullptr);
    Profile().currentCharacterID = "RIDER_A";
    ASSERT_NE(Profile().GetNextLockedCharacterDefinition(), nullptr);
    EXPECT_EQ(Profile().GetNextLockedCharacterDefinition()->ID(), "RIDER_B");
}

TEST_F(SnowboardPlayerProfileTest, CombinedStatsAddRiderUpgradeAndBoardThenClamp)
{
    Database();
    SnowboardPlayerProfile& profile = Profile();
    profile.currentCharacterID = "RIDER_A";
    profile.currentBoardID = "BOARD_A";
    profile.SetCharacterSpeed("RIDER_A", 0.25f);
    profile.SetCharacterSpin("RIDER_A", 0.5f);
    // Rider default, upgrade and board boost add up to 0.875. Balance and air have no upgrade yet
    // and come to 0.3125 and 0.625.
    EXPECT_NEAR(profile.GetCombinedSpeed(), 0.5f + 0.25f + 0.125f, STAT_TOLERANCE);
    EXPECT_NEAR(profile.GetCombinedBalance(), 0.25f + 0.0625f, STAT_TOLERANCE);
    EXPECT_NEAR(profile.GetCombinedAir(), 0.375f + 0.25f, STAT_TOLERANCE);
    // 0.75 + 0.5 + 0.5 is 1.75, cut to the upper limit of 1.
    EXPECT_EQ(profile.GetCombinedSpin(), 1.0f);
    profile.SetCharacterBalance("RIDER_A", -2.0f);
    // 0.25 - 2 + 0.0625 is below zero, so the lower limit of 0 applies.
    EXPECT_EQ(profile.GetCombinedBalance(), 0.0f);
}

TEST_F(SnowboardPlayerProfileTest, TutorialUsesTheTutorialRidersDefaultsAlone)
{
    Database();
    Profile().currentCharacterID = "RIDER_A";
    Profile().currentBoardID = "BOARD_A";
    // With this upgrade the chosen rider and board would give 0.875, far from the 0.125 expected
    // below, so a wrong source cannot pass unnoticed.
    Profile().SetCharacterSpeed("RIDER_A", 0.25f);
    auto* game = engine::SceneObject::Create("rules")->AddComponent<SnowboardGame>();
    game->gameMode = Mode::Tutorial;
    Tq_GameplayFramework::TqWorldInfo::Instance()->setActiveGame(game);
    // RIDER_B, named by TutorialCharacterID, has a default speed of 0.125 and no default spin,
    // which reads as 0. Upgrade and board add nothing.
    EXPECT_EQ(Profile().GetCombinedSpeed(), 0.125f);
    EXPECT_EQ(Profile().GetCombinedSpin(), 0.0f);
    // The world info outlives this test, so the game is taken out again.
    Tq_GameplayFramework::TqWorldInfo::Instance()->setActiveGame(nullptr);
}

TEST_F(SnowboardPlayerProfileTest, EverythingUnlockedOfEmptyContentIsFullProgressOnce)
{
    // With no content there is nothing to complete, and zero out of zero must count as 100
    // percent.
    LoadDatabase("{}");
    EXPECT_EQ(Profile().GetProgress(), 100);
    EXPECT_TRUE(Profile().CanShowCongratsScreen());
    Profile().SetSawCongratsScreen();
    // Progress is still full; the remembered visit alone keeps the screen from being shown again.
    EXPECT_FALSE(Profile().CanShowCongratsScreen());
}

TEST_F(SnowboardPlayerProfileTest, VideoRecordingIsOffOnlyOnLowQualityDevices)
{
    using Tq_GameplayFramework::eQualityLevel;
    using Tq_GameplayFramework::TqQualitySettings;
    // The device quality is a process-wide setting, so the old value is kept and put back at the
    // end.
    const eQualityLevel before = TqQualitySettings::DeviceQuality();
    SnowboardPlayerProfile profile;
    TqQualitySettings::SetDeviceQuality(eQualityLevel::Low);
    profile.SyncWithQualitySettings();
    EXPECT_EQ(profile.videoRecording, ToggleValue::OFF);
    TqQualitySettings::SetDeviceQuality(eQualityLevel::Min);
    profile.SyncWithQualitySettings();
    // Min leaves recording on, so the check is for Low itself and not for Low and below. Coming
    // from OFF, this also shows that a sync can switch recording back on.
    EXPECT_EQ(profile.videoRecording, ToggleValue::ON);
    TqQualitySettings::SetDeviceQuality(before);
}

} // namespace
