/*
 * Checks the saved record of one track: its initial values and its two sets of five flags, which
 * can be reached by index or as named members.
 */
#include "content/SnowboardLevelProgress.h"

#include <gtest/gtest.h>

namespace
{

TEST(SnowboardLevelProgress, NewRecordHasNoHighScoreAndNoFlags)
{
    const SnowboardLevelProgress progress("DB_FREESTYLE_ROCKIES_01");
    EXPECT_EQ(progress.ID, "DB_FREESTYLE_ROCKIES_01");
    // -1 stands for no score yet, which keeps it apart from a real score of 0.
    EXPECT_EQ(progress.highScore, -1);
    EXPECT_EQ(progress.GetUnlockedItemCount(), 0);
    EXPECT_EQ(progress.GetUnlockedAchievementCount(), 0);
    EXPECT_FALSE(progress.hasCheckedNextLevelConditions);
}

TEST(SnowboardLevelProgress, FlagsAreSetAndClearedByIndexZeroToFour)
{
    SnowboardLevelProgress progress("T");
    progress.SetItemUnlocked(0, true);
    progress.SetItemUnlocked(4, true);
    progress.SetAchievementUnlocked(2, true);
    // The index is one lower than the number in the member's name: index 0 is item1, index 4 is
    // item5.
    EXPECT_TRUE(progress.item1);
    EXPECT_TRUE(progress.item5);
    EXPECT_TRUE(progress.achievement3);
    EXPECT_EQ(progress.GetUnlockedItemCount(), 2);
    EXPECT_EQ(progress.GetUnlockedAchievementCount(), 1);

    progress.SetItemUnlocked(0, false);
    EXPECT_FALSE(progress.IsItemUnlocked(0));
    EXPECT_TRUE(progress.IsItemUnlocked(4));
}

TEST(SnowboardLevelProgress, IndexOutsideTheFiveFlagsChangesAndReadsNothing)
{
    SnowboardLevelProgress progress("T");
    // These are the nearest values on either side of the valid range 0 to 4.
    for (int index : {-1, 5})
    {
        SCOPED_TRACE(index);
        progress.SetItemUnlocked(index, true);
        progress.SetAchievementUnlocked(index, true);
        EXPECT_FALSE(progress.IsItemUnlocked(index));
        EXPECT_FALSE(progress.IsAchievementUnlocked(index));
    }
    EXPECT_EQ(progress.GetUnlockedItemCount(), 0);
    EXPECT_EQ(progress.GetUnlockedAchievementCount(), 0);
}

} // namespace
