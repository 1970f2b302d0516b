/*
 * Pins the analytics names that KEYS gives out: the event name of a tag, the composed names for
 * user selections and the parameter list of an event. Expected values are written out as literals,
 * so a renamed event or a reordered parameter fails here.
 */
#include "content/KEYS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Tag = KEYS::LocalyticsEventTags;

TEST(KEYS, EventNamesAreTheMemberNamesWithTheirOwnSpellings)
{
    // Favourite and Favorite are both expected exactly as spelled here; making them uniform would
    // change the names sent.
    const std::pair<Tag, const char*> cases[] = {
        {Tag::MainMenu_ButtonClicked, "MainMenu_ButtonClicked"},
        {Tag::TrackSelection_GotToShopWhenOutOfMoney, "TrackSelection_GotToShopWhenOutOfMoney"},
        {Tag::Tracks_FavouriteTrack, "Tracks_FavouriteTrack"},
        {Tag::CharacterSelection_FavoriteRiders, "CharacterSelection_FavoriteRiders"},
        {Tag::Shop_EXPPurchased_NEW, "Shop_EXPPurchased_NEW"},
        {Tag::DailyReward, "DailyReward"},
    };
    for (const auto& [tag, name] : cases)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(KEYS::EventName(tag), name);
    }
    EXPECT_EQ(static_cast<int>(Tag::CongratsScreenReached), 31);
    EXPECT_EQ(static_cast<int>(Tag::DeviceClassGroup), 34);
    // 32 lies between the two values pinned above and has no name; the lookup answers with an
    // empty text.
    EXPECT_EQ(KEYS::EventName(static_cast<Tag>(32)), "");
}

TEST(KEYS, UserSelectionsAreSentUnderTwoComposedNames)
{
    // The track's name is appended to the tag's name and an underscore, while the parameters are
    // still looked up by the plain tag.
    EXPECT_EQ(KEYS::UserSelectionsEventName("ROCKIES"), "Tracks_UserSelections_ROCKIES");
    EXPECT_EQ(KEYS::UserSelectionsAllTracksEventName(), "Tracks_UserSelections_AllTracks");
    EXPECT_EQ(KEYS::ParameterNames(Tag::Tracks_UserSelections),
              (std::vector<std::string>{"CharacterUsed", "OutfitUsed", "BoardUsed"}));
}

TEST(KEYS, ParameterNamesAreFixedPerEvent)
{
    EXPECT_EQ(KEYS::ParameterNames(Tag::Options_AllData),
              (std::vector<std::string>{"SteeringModeUsed", "SensitivityUsed", "MusicVolumeUsed", "SFXVolumeUsed",
                                        "LanguageUsed"}));
    EXPECT_EQ(KEYS::ParameterNames(Tag::BigHeadMode), (std::vector<std::string>{"BIG_HEAD"}));
    // An event without parameters gives an empty list.
    EXPECT_TRUE(KEYS::ParameterNames(Tag::Game_KOVELLettersPickedUp).empty());
    EXPECT_TRUE(KEYS::ParameterNames(Tag::Multiplayer_WaitTimeout).empty());
}

} // namespace
