/*
 * Checks what the analytics plugins write, by sending events and reading the sink's file back. A
 * service needs some frames before it is ready, so the tests step the world between adding a
 * plugin and expecting output. The default plugin and the Android one treat the same parameter map
 * differently, and the last tests cover a file that cannot be written and the id that names the
 * player.
 */
#include "platform/TqAnalytics.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"

#include "PlatformWorld.h"
#include "platform/TqAnalyticsSink.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace TqPlugin;

namespace
{

// The sink writes one JSON object per line. A file that does not exist gives an empty list,
// because the stream fails to open and the loop never runs; a damaged line makes parse throw and
// fails the test.
std::vector<nlohmann::json> Lines()
{
    std::vector<nlohmann::json> lines;
    std::ifstream file(TqAnalyticsSink::FilePath());
    for (std::string line; std::getline(file, line);)
    {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

} // namespace

TEST(TqAnalyticsTest, EventsBeforeTheServiceReadsReadyAreDroppedAndLaterOnesWritten)
{
    test::PlatformWorld platform;
    TqAnalytics& analytics = *platform.Registry().Analytics();
    analytics.LogEvent("before_ready");
    // Readiness comes with the frames, not with the component, which is why the same LogEvent call
    // is dropped above and written below.
    platform.World().Step(3);
    EXPECT_EQ(platform.Logs().Count("TqAnalyticsService Module Initialized!"), 1) << platform.Logs().Dump();
    analytics.LogEvent("menu_open");
    analytics.LogEvent("track", "id", std::string("alpine"));
    // Larger than a 32-bit integer can hold (2147483647), so a narrowed value would show up in the
    // comparison below.
    analytics.LogEvent("score", "points", std::int64_t{1234567890123});
    analytics.LogEventWithParameters("shop", {{"item", "board"}, {"cost", "250"}});
    analytics.LogEventWithParameters("empty", {});
    analytics.LogBusinessEvent("USD", 999, "EXP", "05_Pro", "SHOP");
    analytics.LogResourceEvent("EXP", 75000, "IAP", "pro");
    analytics.AnalyticsLevelUp(3);
    analytics.AnalyticsProgress("alpine");

    const std::vector<nlohmann::json> lines = Lines();
    std::vector<std::string> names;
    for (const nlohmann::json& line : lines)
    {
        names.push_back(line.at("event"));
    }
    // Nine calls were made after the service was ready and seven lines are expected, in call
    // order. The index checks below rely on that order: 0 is menu_open, 3 is shop and 5 is
    // level_up.
    EXPECT_EQ(names, (std::vector<std::string>{"menu_open", "track", "score", "shop", "empty", "level_up",
                                               "level_unlocked_alpine"}))
        << "dropped before ready; business and resource events never reach the service";
    EXPECT_EQ(lines[1]["parameters"]["id"], "alpine");
    EXPECT_EQ(lines[2]["parameters"]["points"], 1234567890123);
    EXPECT_EQ(lines[3]["parameters"].size(), 2u);
    EXPECT_TRUE(lines[4]["parameters"].empty());
    EXPECT_EQ(lines[5]["parameters"]["level"], 3);
}

TEST(TqAnalyticsTest, TheAndroidVariantNamesThePlayerAndSendsAMapAsOneEventPerEntry)
{
    test::PlatformWorld platform;
    platform.Registry();
    // The component is added by hand to choose the Android class, whatever plugin the registry
    // picked for this device.
    auto* analytics = engine::SceneObject::Create("Analytics")->AddComponent<TqAnalyticsAndroid>();
    analytics->LogEventWithParameters("before_ready", {{"a", "1"}});
    platform.World().Step(3);
    EXPECT_EQ(platform.Logs().Count("Set user properties."), 1);
    EXPECT_EQ(platform.Logs().Count("TqAnalyticsAndroid Module Initialized!"), 1);
    analytics->LogEventWithParameters("shop", {{"item", "board"}, {"cost", "250"}});
    analytics->LogEventWithParameters("empty", {});
    const std::vector<nlohmann::json> lines = Lines();
    // The two lines both come from the shop call, one for each entry of its map.
    ASSERT_EQ(lines.size(), 2u) << "nothing before ready, and an empty map sends nothing";
    for (const nlohmann::json& line : lines)
    {
        EXPECT_EQ(line["event"], "shop");
        EXPECT_EQ(line["parameters"].size(), 1u);
        EXPECT_EQ(line["user"], TqAnalytics::GetAnalyticsUserId());
        EXPECT_EQ(line["properties"][TqAnalyticsAndroid::SIGN_UP_METHOD], "Google");
    }
    // The map is sorted by key, so cost comes before item although it was written second.
    EXPECT_EQ(lines[0]["parameters"]["cost"], "250") << "in the map's order";
    EXPECT_EQ(lines[1]["parameters"]["item"], "board");

    auto* desktop = engine::SceneObject::Create("Desktop")->AddComponent<TqAnalyticsWindows>();
    EXPECT_FALSE(desktop->IsImplemented());
    // Counted before the call, because other plugins may already have logged the same sentence;
    // the difference is what belongs to this event.
    const int before = platform.Logs().Count("This functionality is not supported by this platform.");
    desktop->LogEvent("menu_open");
    EXPECT_EQ(platform.Logs().Count("This functionality is not supported by this platform."), before + 1);
}

TEST(TqAnalyticsTest, AnUnwritableFileIsReportedOnceAndNothingElseBreaks)
{
    test::PlatformWorld platform;
    // A directory at the file's own path makes opening it for writing fail.
    std::filesystem::create_directories(TqAnalyticsSink::FilePath());
    TqAnalytics& analytics = *platform.Registry().Analytics();
    platform.World().Step(3);
    analytics.LogEvent("one");
    analytics.LogEvent("two");
    // Two events were lost but the error appears once, so a lasting fault does not fill the log.
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "cannot be written; events are dropped"), 1);
}

TEST(TqAnalyticsTest, TheAnalyticsUserIdIsStableAcrossRestartsUntilDeleted)
{
    test::PlatformWorld platform;
    const std::string id = TqAnalytics::GetAnalyticsUserId();
    // The length of a GUID in text: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    // The restart closes and reopens the stored settings over the same folder, so an id that was
    // merely held in memory would differ afterwards.
    platform.Restart();
    EXPECT_EQ(TqAnalytics::GetAnalyticsUserId(), id);
    engine::StoredSettings::DeleteKey(TqAnalytics::ANALYTICSUID);
    EXPECT_NE(TqAnalytics::GetAnalyticsUserId(), id);
}
