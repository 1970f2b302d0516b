#pragma once

#include "engine/reflection/EnumInfo.h"

#include "foundation/TqSingleton.h"
#include "platform/TqPluginBase.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

namespace TqPlugin
{

// The analytics plugin. This base logs the not-supported line for every call.
class TqAnalytics : public TqPluginBase
{
    ENGINE_CLASS(TqAnalytics)

public:
    static constexpr const char* ANALYTICSUID = "ANALYTICSUID";

    virtual void LogEvent(const std::string& aEventName);
    virtual void LogEvent(const std::string& aEventName, const std::string& aParamName, std::int32_t aParamValue);
    virtual void LogEvent(const std::string& aEventName, const std::string& aParamName, std::int64_t aParamValue);
    virtual void LogEvent(const std::string& aEventName, const std::string& aParamName, double aParamValue);
    virtual void LogEvent(const std::string& aEventName, const std::string& aParamName, const std::string& aParamValue);
    virtual void LogEventWithParameters(const std::string& aEventName,
                                        const std::map<std::string, std::string>& aParameters);
    virtual void LogBusinessEvent(const std::string& aCurrency, std::int32_t aAmount, const std::string& aItemType,
                                  const std::string& aItemId, const std::string& aCartType);
    virtual void LogResourceEvent(const std::string& aCurrency, std::int64_t aAmount, const std::string& aItemType,
                                  const std::string& aItemId);
    virtual void AnalyticsLevelUp(std::int32_t aLevel);
    virtual void AnalyticsCurrency(std::int32_t aAmount);
    virtual void AnalyticsProgress(const std::string& aLevelName);

    // The installation's analytics user id: a GUID made, stored and saved on first use.
    static std::string GetAnalyticsUserId();
};

// Runs the analytics SDK's dependency check once and keeps its status: 0 available, 1 to
// 7 why not (7 "other" until the check answers, which a real SDK does from a worker).
class TqAnalyticsBootstrap : public TqPattern::TqSingleton<TqAnalyticsBootstrap>
{
    ENGINE_CLASS(TqAnalyticsBootstrap)

public:
    static constexpr int AVAILABLE = 0;
    static constexpr int OTHER = 7;

    int DependencyStatus() const { return m_dependencyStatus.load(std::memory_order_acquire); }

protected:
    void OnSingletonAwake() override;

private:
    std::atomic<int> m_dependencyStatus{OTHER};
};

// The analytics service: events go to the SDK once its dependency check reads available;
// events before that are dropped. Business and resource events never reach the SDK.
class TqAnalyticsService : public TqAnalytics
{
    ENGINE_CLASS(TqAnalyticsService)

public:
    enum class eInitState : std::int32_t
    {
        none = 0,
        initialized = 1,
    };

    bool IsImplemented() const override { return true; }
    void Update() override;
    eInitState InitState() const { return m_initState; }

    void LogEvent(const std::string& aEventName) override;
    void LogEvent(const std::string& aEventName, const std::string& aParamName, std::int32_t aParamValue) override;
    void LogEvent(const std::string& aEventName, const std::string& aParamName, std::int64_t aParamValue) override;
    void LogEvent(const std::string& aEventName, const std::string& aParamName, double aParamValue) override;
    void LogEvent(const std::string& aEventName, const std::string& aParamName,
                  const std::string& aParamValue) override;
    void LogEventWithParameters(const std::string& aEventName,
                                const std::map<std::string, std::string>& aParameters) override;
    void LogBusinessEvent(const std::string& aCurrency, std::int32_t aAmount, const std::string& aItemType,
                          const std::string& aItemId, const std::string& aCartType) override;
    void LogResourceEvent(const std::string& aCurrency, std::int64_t aAmount, const std::string& aItemType,
                          const std::string& aItemId) override;
    void AnalyticsLevelUp(std::int32_t aLevel) override;
    void AnalyticsScore(std::int32_t aAmount);
    void AnalyticsCurrency(std::int32_t aAmount) override;
    void AnalyticsProgress(const std::string& aLevelName) override;

protected:
    virtual void InitializeAnalyticsService();
    bool Ready() const { return m_initState == eInitState::initialized; }

    eInitState m_initState = eInitState::none;
};

// A second variant of the service that no registry creates: it also names the player to
// the SDK (sign-up method and user id) and sends a parameter map as one event per entry.
class TqAnalyticsAndroid : public TqAnalyticsService
{
    ENGINE_CLASS(TqAnalyticsAndroid)

public:
    static constexpr const char* SIGN_UP_METHOD = "sign_up_method";
    static constexpr const char* SIGN_UP_WITH = "Google";

    void LogEventWithParameters(const std::string& aEventName,
                                const std::map<std::string, std::string>& aParameters) override;

protected:
    void InitializeAnalyticsService() override;
};

// The desktop and Apple builds' plugins, which have no SDK: the base's not-supported answers.
class TqAnalyticsWindows : public TqAnalytics
{
    ENGINE_CLASS(TqAnalyticsWindows)
};

class TqAnalyticsiOS : public TqAnalytics
{
    ENGINE_CLASS(TqAnalyticsiOS)
};

ENGINE_ENUM(TqPlugin::TqAnalyticsService::eInitState, "TqPlugin.TqAnalyticsService+eInitState", none, initialized)

} // namespace TqPlugin

using TqPlugin::TqAnalytics;
