/*
 * Checks SnowboardGameDatabase in two ways, against the shipped assets and against small JSON
 * databases written inside the tests. The asset tests fetch the shared database in SetUp and
 * compare it with figures and IDs spelled out here, so a change of content has to be matched in
 * these numbers. The others pass literal text to LoadDatabase, which lets them stage gaps in the
 * order, missing templates and locked riders. Both groups read the results back through lookups,
 * ordered lists and counts, and both look at the captured log, since a gap or a missing template
 * still leaves the caller with a usable database.
 */
#include "content/SnowboardGameDatabase.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "ContentProbe.h"
#include "content/SnowboardUnlockDatabase.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

using content_test::ContentFixture;
using Mode = eSnowboardGameMode;

// The shipped content database, read with a new player's profile.
class SnowboardGameDatabaseAssetTest : public ::testing::Test
{
protected:
    // The assets root has to be in place before Instance() is asked for the database, and the
    // player is added here because Profile() fetches the profile through the world. A fatal
    // failure in SetUp makes GoogleTest skip the test body, so the tests use the pointer without
    // checking it again.
    void SetUp() override
    {
        engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
        Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(std::make_shared<Tq_GameplayFramework::TqPlayerInfo>(
            "main", false, false, false, std::make_unique<SnowboardPlayerProfile>("PROFILES")));
        database = SnowboardGameDatabase::Instance();
        ASSERT_NE(database, nullptr);
    }

    // The cast gives null for a profile of another type. GetMainPlayer() is dereferenced
    // unchecked, so this works only once SetUp has added the player.
    SnowboardPlayerProfile* Profile() const
    {
        return dynamic_cast<SnowboardPlayerProfile*>(
            Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer()->SavedProfile());
    }

    // Constructed with the fixture, before SetUp runs, so its log is already there while the
    // database is being fetched.
    test::TestWorld world;
    SnowboardGameDatabase* database = nullptr;
};

TEST_F(SnowboardGameDatabaseAssetTest, LoadsEveryTrackRiderBoardObjectiveAndAchievementCleanly)
{
    // The whole log is printed on failure, because a count alone would not say which asset raised
    // the message.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error), 0) << world.Logs().Dump();
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning), 0) << world.Logs().Dump();
    EXPECT_EQ(database->GetLevelCount(), 19);
    // The five modes add up to the level total: 9 + 3 + 3 + 3 + 1 = 19.
    EXPECT_EQ(database->GetModeLevelCount(Mode::Freestyle), 9);
    EXPECT_EQ(database->GetModeLevelCount(Mode::BigAir), 3);
    EXPECT_EQ(database->GetModeLevelCount(Mode::Halfpipe), 3);
    EXPECT_EQ(database->GetModeLevelCount(Mode::Boardercross), 3);
    EXPECT_EQ(database->GetModeLevelCount(Mode::Tutorial), 1);
    EXPECT_EQ(database->CharacterDefinitions.size(), 9u);
    // The progress count leaves out outfits unlocked by default, here 9 of the 18.
    EXPECT_EQ(database->GetOutfitCount(), 18);
    EXPECT_EQ(database->GetOutfitCountForProgress(), 9);
    EXPECT_EQ(database->BoardDefinitions.size(), 23u);
    EXPECT_EQ(database->GetTotalObjectiveCount(), 90);
    EXPECT_EQ(database->GetTotalAchievementCount(), 16);
    // These totals match the full counts less what a new player starts with: 19 - 5 = 14 levels, 9
    // - 2 = 7 riders and 23 - 2 = 21 boards.
    EXPECT_EQ(database->GetLevelCountForProgress(), 14);
    EXPECT_EQ(database->GetCharacterCountForProgress(), 7);
    EXPECT_EQ(database->GetBoardCountForProgress(), 21);
    EXPECT_NE(database->GetCharacterDefinition(database->TutorialCharacterID), nullptr);
    EXPECT_NE(database->GetBoardDefinition(database->TutorialBoardID), nullptr);
}

// The track boards show each row's rider by its board key: a key without a text leaves the
// rider column blank.
TEST_F(SnowboardGameDatabaseAssetTest, EveryRiderHasItsNameAndBoardTextInEveryLanguage)
{
    // Localization is one object for the whole process, so folder and language are put back at the
    // end. The loop uses EXPECT and not ASSERT for that reason: a fatal failure would return
    // before the restoring lines.
    engine::Localization& texts = engine::Localization::Instance();
    texts.SetTablesFolder(std::filesystem::path(SNOWBOARD_TEST_ASSETS) / "Localization");
    for (const engine::LanguageCode language :
         {engine::LanguageCode::EN, engine::LanguageCode::FR, engine::LanguageCode::DE, engine::LanguageCode::ES,
          engine::LanguageCode::IT, engine::LanguageCode::PT, engine::LanguageCode::RU, engine::LanguageCode::JA,
          engine::LanguageCode::KO, engine::LanguageCode::ZH})
    {
        texts.SetLanguage(language);
        for (const auto& rider : database->CharacterDefinitions)
        {
            // Existence is checked apart from the comparison below, since two equal lookups would
            // not prove that either key has a text.
            EXPECT_TRUE(texts.HasKey(rider.LeaderboardLocalizationKey()))
                << rider.LeaderboardLocalizationKey() << " in " << static_cast<int>(language);
            EXPECT_EQ(texts.Get(rider.LeaderboardLocalizationKey()), texts.Get(rider.NameKey()));
        }
    }
    texts.SetLanguage(engine::LanguageCode::EN);
    texts.SetTablesFolder(engine::Localization::DefaultTablesFolder());
}

TEST_F(SnowboardGameDatabaseAssetTest, IdsAndObjectiveNamesAreThoseOfTheConstantsTable)
{
    // The grid's rows carry no track ID, so this list must follow the grid's order: freestyle
    // first, then baTracks, hpTracks and bcTracks. Begin and end come from two separate calls,
    // which must return the same container for the range to be valid.
    std::vector<std::string> tracks(SnowboardUnlockDatabase::FREESTYLE_TRACKS().begin(),
                                    SnowboardUnlockDatabase::FREESTYLE_TRACKS().end());
    for (const auto* modeTracks : {&SnowboardUnlockDatabase::baTracks(), &SnowboardUnlockDatabase::hpTracks(),
                                   &SnowboardUnlockDatabase::bcTracks()})
    {
        tracks.insert(tracks.end(), modeTracks->begin(), modeTracks->end());
    }
    const SnowboardGameDatabase::ObjectiveGrid& grid = SnowboardGameDatabase::Achievements();
    // The row number indexes both lists, so a difference in length has to stop the test here.
    ASSERT_EQ(tracks.size(), grid.size());
    for (std::size_t row = 0; row < grid.size(); ++row)
    {
        SCOPED_TRACE(tracks[row]);
        const SnowboardLevelDefinition* level = database->GetLevelDefinition(tracks[row]);
        ASSERT_NE(level, nullptr);
        // Stops before the column loop, which reads the level's list at the grid's column numbers.
        ASSERT_EQ(level->GetAchievementCount(), SnowboardGameDatabase::OBJECTIVES_PER_TRACK);
        for (std::size_t column = 0; column < grid[row].size(); ++column)
        {
            EXPECT_EQ(level->LevelAchievements()[column]->GetName(), grid[row][column]);
        }
    }
    // Two parallel tables: row r of outfits() belongs to entry r of CHARACTERS(). The size check
    // guards the two indexed reads after it.
    for (std::size_t rider = 0; rider < SnowboardUnlockDatabase::CHARACTER_COUNT; ++rider)
    {
        const SnowboardCharacterDefinition* definition =
            database->GetCharacterDefinition(SnowboardUnlockDatabase::CHARACTERS()[rider]);
        ASSERT_NE(definition, nullptr);
        ASSERT_EQ(definition->Outfits().size(), SnowboardUnlockDatabase::OUTFITS_PER_CHARACTER);
        EXPECT_EQ(definition->Outfits()[0].ID(), SnowboardUnlockDatabase::outfits()[rider][0]);
        EXPECT_EQ(definition->Outfits()[1].ID(), SnowboardUnlockDatabase::outfits()[rider][1]);
    }
}

// The tutorial mode is not in the loop, as its single level leaves no order 1 to test. Prices must
// rise strictly, so two neighbours at the same price fail.
TEST_F(SnowboardGameDatabaseAssetTest, ANewPlayerHasTheFirstTrackOfEachModeAndPricesClimbWithOrder)
{
    for (Mode mode : {Mode::Freestyle, Mode::BigAir, Mode::Halfpipe, Mode::Boardercross})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_TRUE(database->GetOrderedLevelDefinition(0, mode)->IsUnlocked(Profile()));
        EXPECT_FALSE(database->GetOrderedLevelDefinition(1, mode)->IsUnlocked(Profile()));
        for (int order = 1; order < database->GetModeLevelCount(mode); ++order)
        {
            EXPECT_GT(database->GetOrderedLevelDefinition(order, mode)->Price(),
                      database->GetOrderedLevelDefinition(order - 1, mode)->Price());
        }
    }
    // Four of the five are the first tracks checked in the loop; one more level is open from the
    // start.
    EXPECT_EQ(database->GetUnlockedLevelCount(Profile()), 5);
    EXPECT_EQ(database->GetUnlockedCharacterCount(), 2);
    EXPECT_EQ(database->GetUnlockedBoardCount(), 2);
    EXPECT_EQ(database->GetUnlockedOutfitCount(), 2);
    EXPECT_EQ(database->GetUnlockedAchievementCount(Profile()), 0);
}

TEST_F(SnowboardGameDatabaseAssetTest, LooksUpByIdOrderAndSceneName)
{
    // An empty ID means different things by type: no level at all, but a default rider and a
    // default board. An unknown rider ID that is not empty gives null.
    EXPECT_EQ(database->GetLevelDefinition(""), nullptr);
    EXPECT_EQ(database->GetLevelDefinition("DB_FREESTYLE_ALPS_02")->Order(), 4);
    EXPECT_EQ(database->GetCharacterDefinition("")->ID(), "DB_CHARACTER_FRED");
    EXPECT_EQ(database->GetCharacterDefinition("DB_CHARACTER_NOBODY"), nullptr);
    EXPECT_EQ(database->GetBoardDefinition("")->ID(), "snowboard_01");
    // The index is the definition's order value and not its position: nine riders would end at
    // position 8, yet order 9 finds one.
    EXPECT_EQ(database->GetOrderedCharacterDefinition(9)->ID(), "DB_CHARACTER_FRED");
    EXPECT_EQ(database->GetOrderedBoardDefinition(22)->ID(), "snowboard_23");
    EXPECT_EQ(database->GetOrderedLevelDefinition(2, Mode::BigAir)->ID(), "DB_BIGAIR_JAPAN_01");
    // With three halfpipe tracks, order 5 finds nothing, while 19, which equals the total level
    // count, still gives a halfpipe track. A caller cannot take null for granted past a mode's
    // last track.
    EXPECT_EQ(database->GetOrderedLevelDefinition(5, Mode::Halfpipe), nullptr);
    EXPECT_EQ(database->GetOrderedLevelDefinition(19, Mode::Halfpipe)->ID(), "DB_HALFPIPE_ROCKIES_01");
    EXPECT_EQ(database->GetOrderedLevelDefinition(-1, Mode::Freestyle), nullptr);

    struct SceneCase
    {
        const char* scene;
        const char* track;
    };
    // A scene and its _LOWRES twin lead to the same track. Scene numbers are no guide to the ID:
    // Halfpipe3 belongs to a track that ends in 01.
    constexpr SceneCase SCENES[] = {{"Level3", "DB_FREESTYLE_ROCKIES_03"},
                                    {"Level3_LOWRES", "DB_FREESTYLE_ROCKIES_03"},
                                    {"Boardercross02_LOWRES", "DB_BOARDERCROSS_ALPS_01"},
                                    {"Halfpipe3", "DB_HALFPIPE_JAPAN_01"},
                                    {"tutorial_LOWRES", "DB_TUTORIAL_01"}};
    for (const SceneCase& c : SCENES)
    {
        SCOPED_TRACE(c.scene);
        const SnowboardLevelDefinition* level = database->GetLevelDefinationBySceneName(c.scene);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->ID(), c.track);
    }
    EXPECT_EQ(database->GetLevelDefinationBySceneName("main_menu"), nullptr);
    EXPECT_EQ(database->GetLevelDefinationBySceneName(""), nullptr);
}

// Orders 0 to 7 are found, 8 is unused and ends the walk with a warning, so the rider at order 9
// is left out. The list therefore has 8 entries for nine definitions, and that rider has to be
// looked up directly.
TEST_F(SnowboardGameDatabaseAssetTest, OrderedRidersStopBeforeTheRiderUnlockedByAllOthers)
{
    const std::vector<const SnowboardCharacterDefinition*> riders = database->GetOrderedCharacterDefinitions();
    ASSERT_EQ(riders.size(), 8u);
    EXPECT_EQ(riders.back()->ID(), "DB_CHARACTER_VICKY");
    EXPECT_EQ(world.Logs().Count(engine::LogType::Warning, "No character definition in order index:8"), 1);
    EXPECT_EQ(database->GetOrderedBoardDefinitions().size(), 23u);
}

class SnowboardGameDatabaseTest : public ContentFixture
{
};

// R4 is written before R1 to show that the order field decides, not the place in the JSON. The
// walk takes R0, R1 and R2, finds nothing at 3 and stops, so R4 is dropped although it exists. The
// boards stop at 1 in the same way, which leaves only B0.
TEST_F(SnowboardGameDatabaseTest, OrderedListsEndAtTheFirstGap)
{
    SnowboardGameDatabase* database = LoadDatabase(R"({
        "CharacterDefinitions": [{"id": "R0", "order": 0}, {"id": "R4", "order": 4}, {"id": "R1", "order": 1},
                                 {"id": "R2", "order": 2}],
        "BoardDefinitions": [{"id": "B0", "order": 0}, {"id": "B2", "order": 2}]})");
    ASSERT_NE(database, nullptr);

    const auto riders = database->GetOrderedCharacterDefinitions();
    ASSERT_EQ(riders.size(), 3u);
    EXPECT_EQ(riders[2]->ID(), "R2");
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "No character definition in order index:3"), 1);
    EXPECT_EQ(database->GetOrderedBoardDefinitions().size(), 1u);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "No board definition in order index:1"), 1);
}

// An unresolved reference keeps its slot as an empty entry: AchievementDefinitions still has size
// 3, and code that walks it must expect null. The achievement total skips that slot and gives 2.
TEST_F(SnowboardGameDatabaseTest, MissingTemplateIsLoggedAndSkippedByTheCounts)
{
    WriteObjective("Done", true);
    WriteObjective("Open", false);
    SnowboardGameDatabase* database = LoadDatabase(R"({
        "LevelDefinitions": [{"id": "T", "levelAchievements": [{"$template": "Objectives/Done"},
                                                                {"$template": "Objectives/Gone"}]}],
        "AchievementDefinitions": [{"$template": "Achievements/Missing"}, {"$template": "Objectives/Done"},
                                   {"$template": "Objectives/Open"}]})");
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Error, "reference 'Achievements/Missing' does not resolve"), 1);
    EXPECT_EQ(Logs().Count(engine::LogType::Error, "reference 'Objectives/Gone' does not resolve"), 1);
    ASSERT_EQ(database->AchievementDefinitions.size(), 3u);

    EXPECT_EQ(database->GetTotalAchievementCount(), 2);
    // Checked right after a single total, because a further walk over the same list could log the
    // line again.
    EXPECT_EQ(Logs().Count(engine::LogType::Error, "NULL ACHIEVEMENT!"), 1);
    EXPECT_EQ(database->GetUnlockedAchievementCount(&Profile()), 1);
    // Availability is read at the time of counting, so the total falls from 2 to 1 without a
    // reload.
    Objective("Open")->isAvailable = false;
    EXPECT_EQ(database->GetTotalAchievementCount(), 1);

    // Unlike the achievement total, this one is 2 with one of the level's two references
    // unresolved. Only Done counts as unlocked.
    EXPECT_EQ(database->GetTotalObjectiveCount(), 2);
    EXPECT_EQ(database->GetTotalUnlockedObjectiveCount(&Profile()), 1);
}

// A profile that is not a SnowboardPlayerProfile reaches the objective as null, yet the objective
// is still asked and still counts when it reports itself unlocked. Objectives must therefore cope
// with a null profile.
TEST_F(SnowboardGameDatabaseTest, ObjectivesAreAskedAboutTheGameProfileOnly)
{
    WriteObjective("Done", true);
    SnowboardGameDatabase* database =
        LoadDatabase(R"({"LevelDefinitions": [{"id": "T", "levelAchievements": [{"$template": "Objectives/Done"}]}]})");
    ASSERT_NE(database, nullptr);

    Tq_GameplayFramework::TqPlayerProfile baseProfile("PROFILES");
    EXPECT_EQ(database->GetTotalUnlockedObjectiveCount(&baseProfile), 1);
    EXPECT_EQ(Objective("Done")->askedProfile, nullptr);
    EXPECT_EQ(database->GetTotalUnlockedObjectiveCount(&Profile()), 1);
    EXPECT_EQ(Objective("Done")->askedProfile, &Profile());
}

TEST_F(SnowboardGameDatabaseTest, OutfitCountsLeaveOutDefaultOutfitsAndLockedRiders)
{
    SnowboardGameDatabase* database = LoadDatabase(R"({"CharacterDefinitions": [
        {"id": "Free", "order": 0, "unlockType": "free", "outfits": [
            {"id": "F1", "isDefaultUnlocked": true}, {"id": "F2"}, {"id": "F3"}, {"id": "F4"}, {"id": "F5"}]},
        {"id": "Bought", "order": 1, "unlockType": "purchased", "outfits": [
            {"id": "B1", "isDefaultUnlocked": true}, {"id": "B2"}]}]})");
    ASSERT_NE(database, nullptr);
    // Five outfits plus two make 7; without the defaults F1 and B1, 5 remain for progress.
    EXPECT_EQ(database->GetOutfitCount(), 7);
    EXPECT_EQ(database->GetOutfitCountForProgress(), 5);

    // The flag for the third outfit opens F3. With the default F1 that makes 2 unlocked, and only
    // F3 counts for progress. B1 is unlocked by default but stays out while its rider is locked.
    Profile().GetCharacterProgress("Free").isThirdOutfitPurchased = true;
    EXPECT_EQ(database->GetUnlockedOutfitCount(), 2);
    EXPECT_EQ(database->GetUnlockedOutfitCountForProgress(), 1);

    // Buying the rider brings in B1, so the count goes from 2 to 3. The free rider does not count
    // towards rider progress, which leaves 1.
    Profile().GetCharacterProgress("Bought").isPurchased = true;
    EXPECT_EQ(database->GetUnlockedOutfitCount(), 3);
    EXPECT_EQ(database->GetUnlockedCharacterCountForProgress(), 1);
}

} // namespace
