/*
 * Checks how a board record decides that it is unlocked and how its fields become localization
 * keys and resource paths. Both tests fill a record by hand, so no database is loaded, and the
 * purchase case goes through the profile supplied by the fixture.
 */
#include "content/SnowboardBoardDefinition.h"

#include "ContentProbe.h"

#include <gtest/gtest.h>

namespace
{

using content_test::ContentFixture;

class SnowboardBoardDefinitionTest : public ContentFixture
{
};

TEST_F(SnowboardBoardDefinitionTest, BoughtBoardIsUnlockedByTheProfilesPurchases)
{
    SnowboardBoardDefinition board;
    board.id = "snowboard_07";
    EXPECT_TRUE(board.IsUnlocked());

    board.unlockType = SnowboardBoardDefinition::eUnlockType::purchased;
    EXPECT_FALSE(board.IsUnlocked());
    Profile().AddNewBoardPurchase("snowboard_07");
    EXPECT_TRUE(board.IsUnlocked());

    // A value with no named meaning takes the fallback: the board stays locked although its
    // purchase is still on the profile, and one warning is logged.
    board.unlockType = static_cast<SnowboardBoardDefinition::eUnlockType>(4);
    EXPECT_FALSE(board.IsUnlocked());
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "Unknown board unlock type."), 1);
}

TEST_F(SnowboardBoardDefinitionTest, KeysAndPathsAreFormedFromTheRecord)
{
    SnowboardBoardDefinition board;
    board.id = "snowboard_12";
    board.localizationKeyIndex = 12;
    // Only the female in-game mesh is named here, so the other mesh paths expected below come from
    // the record's defaults.
    board.femaleBoardMeshNameGame = "snowboard_rigged_female";
    EXPECT_EQ(board.NameKey(), "customization_select_board12_title");
    EXPECT_EQ(board.DescriptionKey(), "customization_select_board12_desc");
    EXPECT_EQ(board.HowToUnlockKey(), "customization_select_board12_unlock");
    EXPECT_EQ(board.MeshPathUI(), "Meshes/Boards/UI/snowboard_ui_regular");
    EXPECT_EQ(board.GetMeshPathGame(false), "Meshes/Boards/Game/snowboard_rigged");
    EXPECT_EQ(board.GetMeshPathGame(true), "Meshes/Boards/Game/snowboard_rigged_female");
    EXPECT_EQ(board.TexturePath(), "Textures/Boards/snowboard_12");
}

} // namespace
