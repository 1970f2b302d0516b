#include "content/SnowboardCheatSettings.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

class SnowboardCheatSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SnowboardCheatSettings::SetJSONCachedSettings({});
        SnowboardCheatSettings::ResetCachedSettings();
    }

    test::TestWorld world;
};

TEST_F(SnowboardCheatSettingsTest, WithoutSettingsTextNothingIsForced)
{
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UINone);
    EXPECT_TRUE(world.Logs().Lines().empty()) << world.Logs().Dump();
}

TEST_F(SnowboardCheatSettingsTest, SettingsTextIsReadOnceAndKept)
{
    SnowboardCheatSettings::SetJSONCachedSettings(R"({"UIType": 2})");
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UIIpad);

    SnowboardCheatSettings::SetJSONCachedSettings(R"({"UIType": 4})");
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UIIpad);
}

TEST_F(SnowboardCheatSettingsTest, TextThatIsNotJsonIsReportedOnceAndKeepsTheDefaults)
{
    SnowboardCheatSettings::SetJSONCachedSettings("UIType=2");
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UINone);
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UINone);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "--------- Outer Exception Data ---------"), 1);

    SnowboardCheatSettings::SetJSONCachedSettings(R"({"UIType": 6})");
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UIOther);
}

} // namespace
