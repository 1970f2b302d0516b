#include "platform/TqPlugins.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidJava.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include "platform/PluginDatabase.h"
#include "platform/TqAnalytics.h"
#include "platform/TqAppPermission.h"
#include "platform/TqDailyReward.h"
#include "platform/TqIAP.h"
#include "platform/TqMediationController.h"
#include "platform/TqServicePlugins.h"

ENGINE_REGISTER_CLASS(TqPlugin::TqPlugins);

namespace TqPlugin
{

const engine::ClassInfo& TqPlugins::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqPlugins, engine::Component>("TqPlugin.TqPlugins")
                                              .NonSerialized("m_analytics", &TqPlugins::m_analytics)
                                              .NonSerialized("m_dailyReward", &TqPlugins::m_dailyReward)
                                              .Build();
    return info;
}

void TqPlugins::Awake()
{
    if (m_instance.Get() != nullptr && m_instance.Get() != this)
    {
        engine::Log::Error("Second instance of TqPlugins found.");
        engine::Destroy(&GetSceneObject());
        return;
    }
    m_instance = this;
    if (GetTransform().GetParent() == nullptr)
    {
        engine::DontDestroyOnLoad(&GetSceneObject());
    }
    CreatePlugins();
    InitPlugins();
}

void TqPlugins::Update()
{
    engine::AndroidBridge::RunUiThreadTasks();
}

template <class T>
T* TqPlugins::AddPlugin()
{
    engine::SceneObject* object = engine::SceneObject::Create(T::StaticClass().FullName());
    object->GetTransform().SetParent(&GetTransform());
    T* plugin = object->AddComponent<T>();
    m_allPlugins.emplace_back(plugin);
    return plugin;
}

void TqPlugins::CreatePlugins()
{
    // Without the configuration every switch reads off.
    const PluginDatabase* loaded = PluginDatabase::Instance();
    const auto on = [loaded](bool (PluginDatabase::*aSwitch)() const) {
        return loaded != nullptr && (loaded->*aSwitch)();
    };
    m_twitter = on(&PluginDatabase::TwitterEnabled) ? AddPlugin<TqTwitterAndroid>() : AddPlugin<TqTwitter>();
    m_mail = on(&PluginDatabase::MailEnabled) ? AddPlugin<TqMailAndroid>() : AddPlugin<TqMail>();
    m_screen = on(&PluginDatabase::ScreenResizeEnabled) ? AddPlugin<TqScreenAndroid>() : AddPlugin<TqScreen>();
    m_mediaPlaylist = AddPlugin<TqMediaPlaylist>();
    m_iap = on(&PluginDatabase::IAPEnabled) ? AddPlugin<TqIAPStore>() : AddPlugin<TqIAP>();
    m_gameNetwork =
        on(&PluginDatabase::GameNetworkEnabled) ? AddPlugin<TqGameNetworkAndroid>() : AddPlugin<TqGameNetwork>();
    m_dolby = AddPlugin<TqDolby>();
    m_localNotification = AddPlugin<TqLocalNotification>();
    if (on(&PluginDatabase::PushNotificationEnabled))
    {
        m_pushNotification = AddPlugin<TqPushNotificationAndroid>();
    }
    m_analytics = on(&PluginDatabase::AnalyticsEnabled) ? AddPlugin<TqAnalyticsService>() : AddPlugin<TqAnalytics>();
    m_recorder = AddPlugin<TqRecorder>();
    m_recorder->Initialize();
    m_time = AddPlugin<TqTimeAndroid>();
    m_dailyReward = AddPlugin<::TqDailyReward>();
    m_cloud = on(&PluginDatabase::CloudEnabled) ? AddPlugin<TqCloudGooglePlayAndroid>() : AddPlugin<TqCloud>();
    m_alert = AddPlugin<TqAlert>();
    m_activityView = AddPlugin<TqActivityViewAndroid>();
    m_marketUserReview = AddPlugin<TqMarketUserReviewAndroid>();
    m_mediationController = AddPlugin<::TqMediationController>();
    m_applicationPermission = AddPlugin<TqAndroidAppPermission>();
}

void TqPlugins::InitPlugins()
{
    for (const engine::Ref<TqPluginBase>& plugin : m_allPlugins)
    {
        if (const TqPluginBase* live = plugin.Get())
        {
            live->CheckValidateDependencies();
        }
    }
}

void TqPlugins::EnableEngineCrashReporting(const std::string& aPUID, const std::string& aGameVersion,
                                           const std::string& /*aUserId*/)
{
    engine::Log::Info("Crash reporter started: " + aPUID + " GameVersion: " + aGameVersion);
}

} // namespace TqPlugin
