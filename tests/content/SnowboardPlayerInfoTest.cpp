/*
 * Checks where a player's name and rider choices come from. A human player takes over the profile
 * it is given and reads through to it, so later changes on either side are seen by the other. A
 * computer player drops the profile and answers from its own values.
 */
#include "content/SnowboardPlayerInfo.h"

#include "content/SnowboardPlayerProfile.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Sets values that differ from a computer player's defaults, so a test can tell which source
// answered.
std::unique_ptr<SnowboardPlayerProfile> ChosenProfile()
{
    auto profile = std::make_unique<SnowboardPlayerProfile>();
    profile->playerName = "Ana";
    profile->currentCharacterID = "RIDER_A";
    profile->currentBoardID = "BOARD_A";
    profile->currentStance = eStanceType::Goofy;
    profile->SetCharacterOutfit("RIDER_A", 1);
    return profile;
}

TEST(SnowboardPlayerInfo, TakesItsNameAndRiderChoiceFromTheProfile)
{
    test::TestWorld world;
    SnowboardPlayerInfo player("ignored", false, false, false, ChosenProfile());
    EXPECT_EQ(player.GetName(), "Ana");
    EXPECT_EQ(player.CurrentStance(), eStanceType::Goofy);
    EXPECT_EQ(player.CurrentCharacter(), "RIDER_A");
    EXPECT_EQ(player.CurrentBoard(), "BOARD_A");
    EXPECT_EQ(player.CurrentOutfit(), 1);
}

TEST(SnowboardPlayerInfo, ChoicesFollowLaterChangesOfTheProfileAndSetNameRenamesIt)
{
    test::TestWorld world;
    SnowboardPlayerInfo player("ignored", false, false, false, ChosenProfile());
    // The player owns the profile by now, so this plain pointer must not outlive the player.
    SnowboardPlayerProfile* profile = player.GetSnowboardProfile();
    ASSERT_NE(profile, nullptr);
    profile->SetCurrentBoardID("BOARD_B");
    EXPECT_EQ(player.CurrentBoard(), "BOARD_B");
    player.SetName("Bo");
    EXPECT_EQ(player.GetName(), "Bo");
    EXPECT_EQ(profile->GetPlayerName(), "Bo");
}

TEST(SnowboardPlayerInfo, ComputerPlayerKeepsNoProfileAndItsOwnDefaults)
{
    test::TestWorld world;
    // The first flag marks a computer player; the profile passed along is not kept.
    SnowboardPlayerInfo player("ignored", true, false, false, ChosenProfile());
    EXPECT_EQ(player.GetSnowboardProfile(), nullptr);
    EXPECT_EQ(player.GetName(), "PLAYER");
    EXPECT_EQ(player.CurrentCharacter(), "");
    EXPECT_EQ(player.CurrentStance(), eStanceType::Regular);
    // With no profile to rename, the name is stored in the player itself.
    player.SetName("Bot");
    EXPECT_EQ(player.GetName(), "Bot");
}

TEST(SnowboardPlayerInfo, BigHeadToggledTwiceIsOffAgain)
{
    SnowboardPlayerInfo player;
    EXPECT_FALSE(player.IsModifierActive(eModifiers::BigHead));
    player.SetModifierActive(eModifiers::BigHead, true);
    EXPECT_TRUE(player.IsModifierActive(eModifiers::BigHead));
    player.SetModifierActive(eModifiers::BigHead, false);
    EXPECT_FALSE(player.IsModifierActive(eModifiers::BigHead));
}

} // namespace
