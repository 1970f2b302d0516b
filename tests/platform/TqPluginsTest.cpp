#include "platform/TqPlugins.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "PlatformWorld.h"
#include "platform/PluginDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace TqPlugin;

namespace
{

std::vector<std::string> ChildNames(const TqPlugins& aRegistry)
{
    std::vector<std::string> names;
    for (const engine::Ref<TqPluginBase>& plugin : aRegistry.AllPlugins())
    {
        names.push_back(plugin->GetSceneObject().GetName());
    }
    return names;
}

// A plugin whose creation step forgets the base one.
class ForgetfulPlugin : public TqPluginBase
{
    ENGINE_CLASS(ForgetfulPlugin)

public:
    void Awake() override {}
};

const engine::ClassInfo& ForgetfulPlugin::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ForgetfulPlugin, TqPluginBase>("TqPlugin.ForgetfulPlugin").Build();
    return info;
}

} // namespace

TEST(TqPluginsTest, CreatesEveryKindInItsFixedOrderFromTheGooglePlaySwitches)
{
    test::PlatformWorld platform;
    PluginDatabase* database = PluginDatabase::Instance();
    ASSERT_NE(database, nullptr);
    database->GooglePlay.pushNotificationEnabled = true;
    const TqPlugins& registry = platform.Registry();
    database->GooglePlay.pushNotificationEnabled = false;

    const std::vector<std::string> expected = {"TqPlugin.TqTwitterAndroid",
                                               "TqPlugin.TqMailAndroid",
                                               "TqPlugin.TqScreenAndroid",
                                               "TqPlugin.TqMediaPlaylist",
                                               "TqPlugin.TqIAPStore",
                                               "TqPlugin.TqGameNetworkAndroid",
                                               "TqPlugin.TqDolby",
                                               "TqPlugin.TqLocalNotification",
                                               "TqPlugin.TqPushNotificationAndroid",
                                               "TqPlugin.TqAnalyticsService",
                                               "TqPlugin.TqRecorder",
                                               "TqPlugin.TqTimeAndroid",
                                               "TqPlugin.TqDailyReward",
                                               "TqPlugin.TqCloudGooglePlayAndroid",
                                               "TqPlugin.TqAlert",
                                               "TqPlugin.TqActivityViewAndroid",
                                               "TqPlugin.TqMarketUserReviewAndroid",
                                               "TqMediation.TqMediationController",
                                               "TqPlugin.TqAndroidAppPermission"};
    EXPECT_EQ(ChildNames(registry), expected);
    EXPECT_EQ(TqPlugins::Instance(), &registry);
    EXPECT_TRUE(registry.IAP()->IsImplemented());
    EXPECT_TRUE(registry.Analytics()->IsImplemented());
    EXPECT_TRUE(registry.DailyReward()->IsImplemented()) << "as implemented as its time plugin";
    EXPECT_TRUE(registry.MediationController()->IsImplemented());
    EXPECT_FALSE(registry.AppPermission()->IsImplemented());
    EXPECT_EQ(registry.Facebook(), nullptr);
    for (const engine::Ref<TqPluginBase>& plugin : registry.AllPlugins())
    {
        EXPECT_EQ(plugin->GetTransform().GetParent(), &registry.GetTransform()) << "children survive with it";
    }
    EXPECT_EQ(platform.Logs().Count(TqPluginBase::NOT_SUPPORTED), 1) << "the recorder's Initialize, once";
}

TEST(TqPluginsTest, WithoutTheConfigurationEveryKindIsItsBaseAndNoPushPluginIsMade)
{
    test::PlatformWorld platform;
    test::TempDir empty;
    const std::filesystem::path assets = engine::Resources::AssetsRoot();
    engine::Resources::Clear();
    engine::Resources::SetAssetsRoot(empty.Path());
    const TqPlugins& registry = platform.Registry();
    engine::Resources::SetAssetsRoot(assets);

    EXPECT_EQ(registry.AllPlugins().size(), 18u);
    EXPECT_EQ(registry.PushNotification(), nullptr);
    EXPECT_EQ(registry.IAP()->GetSceneObject().GetName(), "TqPlugin.TqIAP");
    EXPECT_EQ(registry.Analytics()->GetSceneObject().GetName(), "TqPlugin.TqAnalytics");
    EXPECT_EQ(registry.Screen()->GetSceneObject().GetName(), "TqPlugin.TqScreen");
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "PluginDatabase/PluginDatabase.json could not be loaded"),
              1);

    // A damaged file reads as a missing one, and is told once however often it is asked for.
    std::filesystem::create_directories(empty / "Resources/PluginDatabase");
    std::ofstream(empty / "Resources/PluginDatabase/PluginDatabase.json") << R"({"asset": "PluginDatabase", "fi)";
    engine::Resources::SetAssetsRoot(empty.Path());
    EXPECT_EQ(PluginDatabase::Instance(), nullptr);
    EXPECT_EQ(PluginDatabase::Instance(), nullptr);
    engine::Resources::SetAssetsRoot(assets);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "PluginDatabase/PluginDatabase.json could not be loaded"),
              1);
    EXPECT_NE(PluginDatabase::Instance(), nullptr);
}

TEST(TqPluginsTest, ASecondRegistryDestroysItselfAndLeavesTheFirstAlone)
{
    test::PlatformWorld platform;
    TqPlugins& first = platform.Registry();
    platform.Registry();
    platform.World().Step();
    EXPECT_EQ(TqPlugins::Instance(), &first);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Second instance of TqPlugins found."), 1);
    EXPECT_EQ(engine::FindObjectsOfType<TqPluginBase>().size(), first.AllPlugins().size());
}

TEST(TqPluginsTest, APluginThatSkipsTheBaseCreationStepIsReportedAndThrows)
{
    test::PlatformWorld platform;
    ForgetfulPlugin* plugin = engine::SceneObject::Create("Forgetful")->AddComponent<ForgetfulPlugin>();
    EXPECT_FALSE(plugin->HasValidatedDependencies());
    EXPECT_THROW(plugin->CheckValidateDependencies(), std::logic_error);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Forgetful not initialized properly."), 1);
    TqTwitter* sound = engine::SceneObject::Create("Sound")->AddComponent<TqTwitter>();
    EXPECT_NO_THROW(sound->CheckValidateDependencies());
}

TEST(TqPluginsTest, CrashReportingLogsTheProjectAndVersionButNotThePlayer)
{
    test::PlatformWorld platform;
    TqPlugins::EnableEngineCrashReporting("project-7", "2.4.1", "player-device-id");
    EXPECT_EQ(platform.Logs().Count("Crash reporter started: project-7 GameVersion: 2.4.1"), 1);
    EXPECT_EQ(platform.Logs().Count("player-device-id"), 0);
}
