#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "platform/TqAnalytics.h"
#include "platform/TqAppPermission.h"
#include "platform/TqDailyReward.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqIAP.h"
#include "platform/TqMediationController.h"
#include "platform/TqServicePlugins.h"
#include "platform/TqSharing.h"
#include "platform/TqTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace TqPlugin
{

// The plugin registry: one persistent object whose creation step makes one plugin of each
// kind as a child object, in a fixed order, choosing per kind the platform class or the
// base by the configuration's Google Play switches. Callers test the instance, the
// plugin and, where a real service is needed, IsImplemented.
class TqPlugins : public engine::Component
{
    ENGINE_CLASS(TqPlugins)

public:
    using MetroBoolEventHandler = std::function<bool()>;

    void Awake() override;
    // Turns the headless Android UI thread once a frame.
    void Update() override;

    // Empty until the registry object has been created.
    static TqPlugins* Instance() { return m_instance.Get(); }
    static TqPlugins* GetInstance() { return m_instance.Get(); }

    // Logs that crash reporting started, without the user id: that identifies the player.
    static void EnableEngineCrashReporting(const std::string& aPUID, const std::string& aGameVersion,
                                           const std::string& aUserId);
    // Throws, through the failing plugin's check, when one skipped the base creation step.
    void InitPlugins();

    const std::vector<engine::Ref<TqPluginBase>>& AllPlugins() const { return m_allPlugins; }
    TqTwitter* Twitter() const { return m_twitter.Get(); }
    TqMail* Mail() const { return m_mail.Get(); }
    TqScreen* Screen() const { return m_screen.Get(); }
    TqMediaPlaylist* MediaPlaylist() const { return m_mediaPlaylist.Get(); }
    TqIAP* IAP() const { return m_iap.Get(); }
    TqGameNetwork* GameNetwork() const { return m_gameNetwork.Get(); }
    TqDolby* Dolby() const { return m_dolby.Get(); }
    TqLocalNotification* LocalNotification() const { return m_localNotification.Get(); }
    TqPushNotificationAndroid* PushNotification() const { return m_pushNotification.Get(); }
    TqAnalytics* Analytics() const { return m_analytics.Get(); }
    TqRecorder* Recorder() const { return m_recorder.Get(); }
    TqTime* Time() const { return m_time.Get(); }
    ::TqDailyReward* DailyReward() const { return m_dailyReward.Get(); }
    TqCloud* Cloud() const { return m_cloud.Get(); }
    TqAlert* Alert() const { return m_alert.Get(); }
    TqActivityView* ActivityView() const { return m_activityView.Get(); }
    TqMarketUserReview* MarketUserReview() const { return m_marketUserReview.Get(); }
    ::TqMediationController* MediationController() const { return m_mediationController.Get(); }
    TqAppPermission* AppPermission() const { return m_applicationPermission.Get(); }
    // Never made: the configuration has no Facebook plugin.
    TqPluginBase* Facebook() const { return nullptr; }

    // A Windows host would set these; here they stay empty.
    static inline MetroBoolEventHandler IsTouchPresent;
    static inline MetroBoolEventHandler IsDebug;
    static inline MetroBoolEventHandler IsXAMLVisible;
    static inline MetroBoolEventHandler IsWindowsPhoneTen;
    static inline std::function<std::string()> MetroCPUArchitecture;
    static inline std::function<std::uint64_t()> MemoryUsageLimit;

    engine::Ref<TqTwitter> m_twitter;
    engine::Ref<TqMail> m_mail;
    engine::Ref<TqScreen> m_screen;
    engine::Ref<TqMediaPlaylist> m_mediaPlaylist;
    engine::Ref<TqIAP> m_iap;
    engine::Ref<TqGameNetwork> m_gameNetwork;
    engine::Ref<TqDolby> m_dolby;
    engine::Ref<TqLocalNotification> m_localNotification;
    engine::Ref<TqPushNotificationAndroid> m_pushNotification;
    engine::Ref<TqAnalytics> m_analytics;
    engine::Ref<TqRecorder> m_recorder;
    engine::Ref<TqTime> m_time;
    engine::Ref<::TqDailyReward> m_dailyReward;
    engine::Ref<TqCloud> m_cloud;
    engine::Ref<TqAlert> m_alert;
    engine::Ref<TqActivityView> m_activityView;
    engine::Ref<TqMarketUserReview> m_marketUserReview;
    engine::Ref<::TqMediationController> m_mediationController;
    engine::Ref<TqAppPermission> m_applicationPermission;

private:
    template <class T>
    T* AddPlugin();
    void CreatePlugins();

    std::vector<engine::Ref<TqPluginBase>> m_allPlugins;
    static inline engine::Ref<TqPlugins> m_instance;
};

} // namespace TqPlugin

using TqPlugin::TqPlugins;
