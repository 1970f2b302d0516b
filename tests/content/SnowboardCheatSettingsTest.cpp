/*
 * Checks how settings text becomes the cached cheat settings, when that cache is filled, and how
 * the loader object feeds it from a file. Text, whether set directly or read by the loader's
 * coroutine, is parsed on the next call to CachedSettings, and a successful parse is kept until
 * the cache is reset.
 */
#include "content/SnowboardCheatSettings.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

class SnowboardCheatSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Text and cache are static and outlive the test world, so both are cleared here;
        // otherwise the next test would start with this one's settings.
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

    // The first text has already been parsed and kept, so this later one has no effect and the
    // type stays at UIIpad.
    SnowboardCheatSettings::SetJSONCachedSettings(R"({"UIType": 4})");
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UIIpad);
}

TEST_F(SnowboardCheatSettingsTest, TextThatIsNotJsonIsReportedOnceAndKeepsTheDefaults)
{
    SnowboardCheatSettings::SetJSONCachedSettings("UIType=2");
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UINone);
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UINone);
    // Two reads give one error, so text that failed is not parsed again on each access.
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "--------- Outer Exception Data ---------"), 1);

    // Unlike a successful parse, a failed one does not close the cache: new text is still picked
    // up.
    SnowboardCheatSettings::SetJSONCachedSettings(R"({"UIType": 6})");
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UIOther);
}

TEST_F(SnowboardCheatSettingsTest, FirstAccessMakesTheLoaderWhoseRoutineReadsTheSettingsFile)
{
    // The order matters: no loader exists until the first call to CachedSettings creates it.
    EXPECT_EQ(engine::FindObjectOfType<TqPlugin::PkSettingsLoader>(), nullptr);
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UINone);
    TqPlugin::PkSettingsLoader* loader = engine::FindObjectOfType<TqPlugin::PkSettingsLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader, TqPlugin::PkSettingsLoader::Instance());

    const std::filesystem::path before = engine::Resources::AssetsRoot();
    test::TempDir assets;
    engine::Resources::SetAssetsRoot(assets.Path());
    // No world step follows, so the checks rely on the routine doing its reading inside
    // StartCoroutine.
    loader->StartCoroutine(loader->LoadSettings());
    EXPECT_TRUE(loader->JSONCachedSettings.empty()) << "no file, nothing read";

    std::filesystem::create_directories(assets.Path() / "StreamingAssets");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader reads it.
    std::ofstream(TqPlugin::PkCheatSettings::SettingsPath()) << R"({"UIType": 5})";
    loader->StartCoroutine(loader->LoadSettings());
    engine::Resources::SetAssetsRoot(before);
    // The earlier read returned defaults without any text, and that did not stop the file's
    // settings from being taken up now.
    EXPECT_EQ(SnowboardCheatSettings::CachedSettings().UIType, UIType::UIIphone5Retina);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Log, "Cheat settings loaded!"), 1) << world.Logs().Dump();
}

} // namespace
