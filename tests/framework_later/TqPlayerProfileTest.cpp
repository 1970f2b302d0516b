/*
 * Runs a player profile through save, load and override against the encrypted store, with a clock
 * that the tests move by hand. Play time and save date come from that clock, so they can be
 * checked exactly. Loading gives null both when nothing is stored and when the stored text cannot
 * be parsed, but only the second logs a deserialization error.
 */
#include "framework_later/TqPlayerProfile.h"

#include "engine/storage/EncryptedStore.h"

#include "LaterRun.h"
#include "platform/TqTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace
{

using namespace TqGameplay;
using laterrun::RunProfile;
using TqPlugin::TqDateTime;

class LaterPlayerProfile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock reads the member on every call, so a test moves time by adding to now. It
        // holds a pointer to the fixture, which is why TearDown takes it out before the fixture is
        // destroyed.
        TqPlugin::TqTime::SetDeviceClock([this] { return now; });
    }
    void TearDown() override { TqPlugin::TqTime::SetDeviceClock(nullptr); }

    TqDateTime now = TqPlugin::TqTime::MakeDate(2026, 3, 14) + std::chrono::hours(9);
    test::TestWorld world;
};

// Saved and loaded back through the encrypted store: name, play time, device, date and
// GUID history survive the round trip.
TEST_F(LaterPlayerProfile, SavesAndLoadsBack)
{
    // The extra parentheses keep the macro from splitting its arguments at the comma in the
    // template list.
    EXPECT_EQ((TqPlayerProfile::Load<RunProfile, TqPlayerProfileData>()), nullptr);
    EXPECT_FALSE(world.Logs().Contains("deserialization"));

    RunProfile profile;
    profile.Data()->profileName = "Shredder";
    now += std::chrono::seconds(30);
    profile.Save("11111111-2222-3333-4444-555555555555", false);
    now += std::chrono::seconds(65);
    profile.Save("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee", false);

    const auto loaded = TqPlayerProfile::Load<RunProfile, TqPlayerProfileData>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ProfileName(), "Shredder");
    const PlayerCloudData& cloud = loaded->Data()->cloudData;
    // 30 seconds up to the first save and 65 more up to the second: play time adds up across
    // saves, and the date is that of the last save, 95 seconds after 09:00:00.
    EXPECT_FLOAT_EQ(cloud.TotalSecondsPlayed, 95.0f);
    EXPECT_EQ(cloud.SomeDateString(), "2026-03-14 09:01:35");
    ASSERT_EQ(cloud.SaveGUIDHistory.size(), 2u);
    EXPECT_EQ(cloud.SaveGUIDHistory.back().value, "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");
    EXPECT_EQ(cloud.userSyncedWithCloud, PlayerCloudData::eUserCloudSaveChoice::yes);
    EXPECT_FALSE(cloud.DeviceName.empty());
}

// A stored text that is no profile gives no profile, and is kept under its own key so the
// next save does not overwrite the only copy.
TEST_F(LaterPlayerProfile, KeepsADamagedProfileAside)
{
    // The key is set before the text is stored, so that Load can decrypt the text and fails on the
    // XML itself.
    engine::EncryptedStore::SetKey(TqPlayerProfile::EncryptionKey());
    engine::EncryptedStore::SetString(TqPlayerProfile::DATA_KEY, "<TqPlayerProfileData><cloudData>");

    EXPECT_EQ((TqPlayerProfile::Load<RunProfile, TqPlayerProfileData>()), nullptr);
    EXPECT_TRUE(world.Logs().Contains("XML deserialization error!"));
    // The log names the failure but does not carry the stored text.
    EXPECT_FALSE(world.Logs().Contains("<cloudData>"));
    EXPECT_EQ(engine::EncryptedStore::GetString(TqPlayerProfile::DAMAGED_DATA_KEY, ""),
              "<TqPlayerProfileData><cloudData>");

    RunProfile fresh;
    fresh.Save("11111111-2222-3333-4444-555555555555", false);
    EXPECT_EQ(engine::EncryptedStore::GetString(TqPlayerProfile::DAMAGED_DATA_KEY, ""),
              "<TqPlayerProfileData><cloudData>");
    EXPECT_NE((TqPlayerProfile::Load<RunProfile, TqPlayerProfileData>()), nullptr);
}

TEST_F(LaterPlayerProfile, GuidHistoryKeepsTheLatestThousand)
{
    PlayerCloudData cloud;
    // With no history yet, the first request makes a GUID, and the next one returns the same.
    const std::string first = cloud.GetCurrentGUID();
    EXPECT_EQ(cloud.GetCurrentGUID(), first);
    for (int index = 0; index < 1000; ++index)
    {
        cloud.AddGUIDToHistory("guid-" + std::to_string(index));
    }
    ASSERT_EQ(cloud.SaveGUIDHistory.size(), 1000u);
    // The GUID made above is no longer in front: the oldest entries give way once the limit is
    // reached.
    EXPECT_EQ(cloud.SaveGUIDHistory.front().value, "guid-0");
    EXPECT_EQ(cloud.GetCurrentGUID(), "guid-999");
}

TEST_F(LaterPlayerProfile, ADateTextThatDoesNotParseKeepsTheDate)
{
    PlayerCloudData cloud;
    cloud.SetSomeDateString("2025-12-01 23:59:58");
    EXPECT_EQ(cloud.SomeDateString(), "2025-12-01 23:59:58");
    cloud.SetSomeDateString("01/12/2025");
    EXPECT_EQ(cloud.SomeDateString(), "2025-12-01 23:59:58");
    EXPECT_TRUE(world.Logs().Contains("TqCloudSave can't parse DateTime value:"));
}

TEST_F(LaterPlayerProfile, OverrideReplacesAndStoresTheData)
{
    RunProfile profile;
    TqPlayerProfileData cloudCopy;
    cloudCopy.profileName = "FromCloud";
    profile.OverrideSaveData<TqPlayerProfileData>(cloudCopy.ToXML());
    EXPECT_EQ(profile.ProfileName(), "FromCloud");
    EXPECT_TRUE(world.Logs().Contains("Original data name: Default"));
    // No Save call comes between, so the override itself has stored the new data.
    const auto loaded = TqPlayerProfile::Load<RunProfile, TqPlayerProfileData>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ProfileName(), "FromCloud");

    // Text that does not parse leaves the current data in place and is only logged.
    profile.OverrideSaveData<TqPlayerProfileData>("not xml");
    EXPECT_EQ(profile.ProfileName(), "FromCloud");
    EXPECT_TRUE(world.Logs().Contains("Could not override save data with :"));
}

} // namespace
