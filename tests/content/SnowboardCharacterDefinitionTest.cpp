/*
 * Checks the rules that unlock riders and their outfits against a small four-rider database loaded
 * afresh for each test. The tests change the fixture's profile, through progress records or an
 * achievement, and then ask the rider again, so the answers follow the profile's current state and
 * not a value fixed at load time.
 */
#include "content/SnowboardCharacterDefinition.h"

#include "ContentProbe.h"

#include <gtest/gtest.h>

namespace
{

// Two riders bought with experience, one free, and one unlocked by unlocking all others.
class SnowboardCharacterDefinitionTest : public content_test::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        database = LoadDatabase(R"({"CharacterDefinitions": [
            {"id": "Free", "order": 0, "unlockType": "free"},
            {"id": "P1", "order": 1, "unlockType": "purchased"},
            {"id": "P2", "order": 2, "unlockType": "purchased"},
            {"id": "Special", "order": 3, "unlockType": "all_others_unlocked"}]})");
        ASSERT_NE(database, nullptr);
    }

    // Dereferences the lookup without a check, so the id has to be one of the four loaded in
    // SetUp.
    const SnowboardCharacterDefinition& Rider(const char* aId) { return *database->GetCharacterDefinition(aId); }

    SnowboardGameDatabase* database = nullptr;
};

TEST_F(SnowboardCharacterDefinitionTest, BoughtRiderIsUnlockedByItsProgressRecord)
{
    EXPECT_TRUE(Rider("Free").IsUnlocked());
    EXPECT_FALSE(Rider("P1").IsUnlocked());
    EXPECT_TRUE(Profile().CharacterHasProgress("P1"));
    Profile().GetCharacterProgress("P1").isPurchased = true;
    EXPECT_TRUE(Rider("P1").IsUnlocked());
}

TEST_F(SnowboardCharacterDefinitionTest, SpecialRiderUnlocksWhenEveryOtherRiderIsUnlocked)
{
    Profile().GetCharacterProgress("P1").isPurchased = true;
    EXPECT_FALSE(Rider("Special").IsUnlocked());
    // Free counts as unlocked from the start, so P2 is the last rider outstanding. The count of 4
    // then includes Special itself.
    Profile().GetCharacterProgress("P2").isPurchased = true;
    EXPECT_TRUE(Rider("Special").IsUnlocked());
    EXPECT_EQ(database->GetUnlockedCharacterCount(), 4);
}

TEST_F(SnowboardCharacterDefinitionTest, SpecialRiderUnlocksWithTheUnlockAllRidersAchievement)
{
    Profile().SetAchievementUnlocked(SnowboardCharacterDefinition::UNLOCK_ALL_CHARACTER_ACHIEVEMENT_NAME);
    EXPECT_TRUE(Rider("Special").IsUnlocked());
    // The achievement opens only the special rider; P1 still needs its own purchase.
    EXPECT_FALSE(Rider("P1").IsUnlocked());
}

TEST_F(SnowboardCharacterDefinitionTest, OutfitsBeyondTheFirstAreUnlockedByTheirPurchaseFlags)
{
    SnowboardCharacterProgress& progress = Profile().GetCharacterProgress("Free");
    progress.isSecondOutfitPurchased = true;
    progress.isFifthOutfitPurchased = true;
    // Index 0 needs no flag, the second-outfit flag opens index 1 and the fifth-outfit flag opens
    // index 4.
    const bool expected[] = {true, true, false, false, true};
    for (int index = 0; index < 5; ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(Rider("Free").IsOutfitUnlocked(index), expected[index]);
    }
    // No valid index may warn, so the two warnings counted below belong to 5 and -1.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0);

    EXPECT_FALSE(Rider("Free").IsOutfitUnlocked(5));
    EXPECT_FALSE(Rider("Free").IsOutfitUnlocked(-1));
    EXPECT_EQ(Logs().Count(engine::LogType::Warning, "INVALID OUTFIT ID FOR THIS CHARACTER!"), 2);
}

TEST_F(SnowboardCharacterDefinitionTest, UnknownUnlockKindIsLockedWithAnError)
{
    // Works on a copy so that the odd unlock type does not alter the record held by the database.
    SnowboardCharacterDefinition rider = Rider("Free");
    rider.unlockType = static_cast<SnowboardCharacterDefinition::eUnlockType>(9);
    EXPECT_FALSE(rider.IsUnlocked());
    EXPECT_EQ(Logs().Count(engine::LogType::Error, "Unknown unlock type!"), 1);
}

} // namespace
