/*
 * Checks how a track definition decides whether it is open, which texts it shows, which rules
 * template it names and what it reads from its objectives. The fixture writes five objective
 * templates first and then loads a small database that refers to them. Whether a track is open
 * depends on its own unlock kind, the purchases in the profile and, for progress tracks, the
 * finished objectives of the track one order lower. Tests that need unusual values change a copy
 * or a fresh definition, so the loaded definitions keep their values.
 */
#include "content/SnowboardLevelDefinition.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Resources.h"

#include "ContentProbe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{

using content_test::ContentFixture;

constexpr const char* ORDER_ZERO_WARNING =
    "LOGIC ERROR HOW CAN THIS BE UNLOCKED THROUGH PROGRESS IF ITS ORDER IS ZERO.";

// Builds the JSON array for levelAchievements, numbering from 1: ("B", 2) gives [{"$template":
// "Objectives/B1"}, {"$template": "Objectives/B2"}], and a count of 0 gives [].
std::string ObjectiveList(const std::string& aTrack, int aCount)
{
    std::string list;
    for (int index = 1; index <= aCount; ++index)
    {
        list += std::string(index > 1 ? ", " : "") + R"({"$template": "Objectives/)" + aTrack + std::to_string(index) +
                R"("})";
    }
    return "[" + list + "]";
}

// Freestyle A (free), B and C (by progress) in order, D only bought, and a big-air
// track that claims progress at order 0.
class SnowboardLevelDefinitionTest : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        for (int index = 1; index <= 5; ++index)
        {
            // B1 to B3 start as done, B4 and B5 as open, which leaves track B one short of the
            // four that open C.
            WriteObjective("B" + std::to_string(index), index <= 3);
        }
        database = LoadDatabase(R"({"LevelDefinitions": [
            {"id": "A", "order": 0, "type": "Freestyle", "unlockType": "free", "sceneName": "Level1"},
            {"id": "B", "order": 1, "type": "Freestyle", "unlockType": "progress_or_purchased",
             "levelAchievements": )" +
                                ObjectiveList("B", 5) + R"(},
            {"id": "C", "order": 2, "type": "Freestyle", "unlockType": "progress_or_purchased",
             "localizationKey": "c"},
            {"id": "D", "order": 3, "type": "Freestyle", "unlockType": "purchased", "localizationKey": "d"},
            {"id": "BA", "order": 0, "type": "BigAir", "unlockType": "progress_or_purchased"}
        ]})");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Level() is not reached
        // with a null database.
        ASSERT_NE(database, nullptr);
    }

    // aId must name a level of the loaded database, because the result is dereferenced unchecked.
    const SnowboardLevelDefinition& Level(const std::string& aId) { return *database->GetLevelDefinition(aId); }

    SnowboardGameDatabase* database = nullptr;
};

TEST_F(SnowboardLevelDefinitionTest, ProgressTrackUnlocksOnceEnoughObjectivesOfThePreviousTrackAreDone)
{
    EXPECT_EQ(Level("B").GetAchievementUnlockedCount(&Profile()), 3);
    EXPECT_FALSE(Level("C").IsUnlocked(&Profile()));

    // The fourth finished objective tips the balance: 3 of 5 kept C locked, 4 of 5 opens it.
    Objective("B4")->unlocked = true;
    EXPECT_TRUE(Level("C").IsUnlocked(&Profile()));
    // An objective may judge progress by the profile, so the caller's profile has to be handed on
    // to it.
    EXPECT_EQ(Objective("B5")->askedProfile, &Profile());
}

TEST_F(SnowboardLevelDefinitionTest, BuyingATrackUnlocksItWhateverItsObjectives)
{
    EXPECT_FALSE(Level("D").IsUnlocked(&Profile()));
    // B still stands at 3 finished objectives, so C can open here through the purchase alone.
    Profile().AddNewLevelPurchase("C");
    Profile().AddNewLevelPurchase("D");
    EXPECT_TRUE(Level("C").IsUnlocked(&Profile()));
    EXPECT_TRUE(Level("D").IsUnlocked(&Profile()));
    // A free track needs nothing from the profile, so null is accepted.
    EXPECT_TRUE(Level("A").IsUnlocked(nullptr));
}

TEST_F(SnowboardLevelDefinitionTest, ProgressTrackOfOrderZeroIsLockedWithAWarningUnlessBought)
{
    EXPECT_FALSE(Level("BA").IsUnlocked(&Profile()));
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, ORDER_ZERO_WARNING), 1);

    Profile().AddNewLevelPurchase("BA");
    EXPECT_TRUE(Level("BA").IsUnlocked(&Profile()));
    // Still one: the purchase settles the answer before the order matters, so the second call logs
    // nothing.
    EXPECT_EQ(Logs().Count(ORDER_ZERO_WARNING), 1);
}

TEST_F(SnowboardLevelDefinitionTest, UnknownUnlockKindIsLockedWithAWarning)
{
    // A copy, so that the invalid kind does not end up in the loaded definition.
    SnowboardLevelDefinition level = Level("A");
    level.unlockType = static_cast<SnowboardLevelDefinition::eUnlockType>(7);
    EXPECT_FALSE(level.IsUnlocked(&Profile()));
    EXPECT_EQ(level.HowToUnlockDynamic(), "");
    // One warning comes from IsUnlocked and one from HowToUnlockDynamic.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "INVALID UNLOCK TYPE"), 2);
}

TEST_F(SnowboardLevelDefinitionTest, TextsComeFromTheKeyWithNumbersFilledIn)
{
    std::filesystem::create_directories(assets / "Localization");
    std::ofstream(assets / "Localization" / "EN.json")
        << R"({"track_select_generic_objectives_unlock": "Complete {0} of {1} objectives",
              "track_select_d_unlock": "Buy it", "track_select_c_desc": "{0} long, {1} high"})";
    engine::Localization::Instance().SetTablesFolder(assets / "Localization");

    // A progress track uses the generic text, filled with the 4 objectives needed and the 5 that
    // track B has; a track that must be bought uses the text under its own key.
    EXPECT_EQ(Level("C").HowToUnlockDynamic(), "Complete 4 of 5 objectives");
    EXPECT_EQ(Level("D").HowToUnlockDynamic(), "Buy it");
    EXPECT_EQ(Level("A").HowToUnlockDynamic(), "");
    // At order 0 there is no earlier track whose objectives could be named, so the text is empty.
    EXPECT_EQ(Level("BA").HowToUnlockDynamic(), "");

    SnowboardLevelDefinition track = Level("C");
    track.length = 2.5f;
    track.elevation = 300.0f;
    Profile().SetUnitType(eUnitType::Imperial);
    // Length is held in kilometres and elevation in metres: 2.5 km is about 1.55 miles, shown as
    // 1.6, and 300 m is about 984.25 feet, shown as 984.2. A whole number such as 300 is shown
    // without a decimal.
    EXPECT_EQ(track.Description(Profile()), "1.6 MI long, 984.2 FT high");
    Profile().SetUnitType(eUnitType::Metric);
    EXPECT_EQ(track.Description(Profile()), "2.5 KM long, 300 M high");

    // The localization object is shared by the whole process, so the default folder is put back
    // for later tests.
    engine::Localization::Instance().SetTablesFolder(engine::Localization::DefaultTablesFolder());
}

TEST_F(SnowboardLevelDefinitionTest, GameModeTemplateFollowsTheMode)
{
    struct Case
    {
        eSnowboardGameMode mode;
        const char* templateName;
    };
    constexpr Case CASES[] = {{eSnowboardGameMode::Freestyle, "SnowboardFreestyleGame"},
                              {eSnowboardGameMode::BigAir, "SnowboardBigAirGame"},
                              {eSnowboardGameMode::Halfpipe, "SnowboardHalfpipeGame"},
                              {eSnowboardGameMode::Boardercross, "SnowboardBoardercrossGame"},
                              {eSnowboardGameMode::Tutorial, "SnowboardTutorialGame"},
                              {eSnowboardGameMode::Any, "SnowboardGame"},
                              {eSnowboardGameMode::None, "SnowboardGame"}};
    for (const Case& c : CASES)
    {
        SCOPED_TRACE(c.templateName);
        SnowboardLevelDefinition level;
        level.type = c.mode;
        EXPECT_EQ(level.GameModeTemplate(), c.templateName);
    }
    // Any and None have no template of their own; both fall back to the base name and log one
    // warning each.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "INVALID GAME TYPE"), 2);
}

TEST_F(SnowboardLevelDefinitionTest, MinimumScoreComesFromTheFirstMinimumScoreObjective)
{
    WriteResource("Objectives/Score", R"({"template": {"name": "Score", "components": [
        {"type": "SnowboardObjectiveMinimumScore", "fields": {"minimumScore": 50000}}]}})");
    WriteResource("Objectives/Higher", R"({"template": {"name": "Higher", "components": [
        {"type": "SnowboardObjectiveMinimumScore", "fields": {"minimumScore": 90000}}]}})");
    SnowboardLevelDefinition level;
    EXPECT_EQ(level.GetMinScore(), 0);

    level.levelAchievements = Level("B").levelAchievements;
    // Objectives without a minimum score component are passed over, and 0 means that none was
    // found.
    EXPECT_EQ(level.GetMinScore(), 0);
    const engine::Ref<engine::SceneObject> scores[] = {engine::Resources::LoadTemplate("Objectives/Score"),
                                                       engine::Resources::LoadTemplate("Objectives/Higher")};
    // The list becomes B1, Score, Higher, B2 and so on. The search has to get past B1 and then
    // stop at Score, so 50000 wins although 90000 is higher.
    level.levelAchievements.insert(level.levelAchievements.begin() + 1, std::begin(scores), std::end(scores));
    EXPECT_EQ(level.GetMinScore(), 50000);
}

TEST_F(SnowboardLevelDefinitionTest, ObjectivesAreFoundByTemplateName)
{
    const SnowboardLevelDefinition& level = Level("B");
    EXPECT_EQ(level.GetAchievementCount(), 5);
    EXPECT_EQ(level.GetAchievementByName("B2"), Objective("B2"));
    EXPECT_EQ(level.GetAchievementByName("B6"), nullptr);
    // Indices count from 0 while the names count from 1: index 2 is B3, which is done, and index 3
    // is B4, which is not.
    EXPECT_TRUE(level.IsAchievementUnlocked(2, &Profile()));
    EXPECT_FALSE(level.IsAchievementUnlocked(3, &Profile()));
    // Five objectives end at index 4, so 5 is just past the end and gives an empty text.
    EXPECT_EQ(level.GetAchievementDescription(5), "");
}

} // namespace
