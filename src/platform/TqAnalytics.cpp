/*
 * Forwards gameplay events to TqAnalyticsSink once the analytics service is ready, and answers
 * with EmptyMethod on plugins that have no service. TqAnalyticsBootstrap publishes a dependency
 * status when it awakes; TqAnalyticsService::Update polls that status, marks the service
 * initialized and then turns on collection in the sink. An event has to pass two gates, Ready in
 * the service and the enabled flag in the sink, and one that comes too early is dropped, not
 * queued. Update must therefore keep being called until the service is initialized.
 */
#include "platform/TqAnalytics.h"

#include "engine/core/Log.h"
#include "engine/math/Guid.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/storage/StoredSettings.h"

#include "platform/TqAnalyticsSink.h"

ENGINE_REGISTER_CLASS(TqPlugin::TqAnalytics);
ENGINE_REGISTER_CLASS(TqPlugin::TqAnalyticsService);
ENGINE_REGISTER_CLASS(TqPlugin::TqAnalyticsBootstrap);
ENGINE_REGISTER_CLASS(TqPlugin::TqAnalyticsAndroid);
ENGINE_REGISTER_CLASS(TqPlugin::TqAnalyticsWindows);
ENGINE_REGISTER_CLASS(TqPlugin::TqAnalyticsiOS);

namespace TqPlugin
{

namespace
{

// These strings are written out as event and parameter names, so after a change to one, new events
// no longer match those already recorded.
constexpr const char* LEVEL_UP = "level_up";
constexpr const char* POST_SCORE = "post_score";
constexpr const char* EARN_CURRENCY = "earn_virtual_currency";
constexpr const char* LEVEL_PARAMETER = "level";
constexpr const char* SCORE_PARAMETER = "score";
constexpr const char* CURRENCY_PARAMETER = "virtual_currency_name";
constexpr const char* PROGRESS_PREFIX = "level_unlocked_";

} // namespace

const engine::ClassInfo& TqAnalytics::StaticClass()
{
    // Built once, on the first call. The second template argument repeats the C++ base class, so
    // the two have to change together.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAnalytics, TqPluginBase>("TqPlugin.TqAnalytics").Build();
    return info;
}

// This and the other EmptyMethod bodies serve the classes that override nothing, such as
// TqAnalyticsWindows and TqAnalyticsiOS; the arguments are not used.
void TqAnalytics::LogEvent(const std::string& /*aEventName*/)
{
    EmptyMethod();
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/, const std::string& /*aParamName*/,
                           std::int32_t /*aParamValue*/)
{
    EmptyMethod();
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/, const std::string& /*aParamName*/,
                           std::int64_t /*aParamValue*/)
{
    EmptyMethod();
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/, const std::string& /*aParamName*/, double /*aParamValue*/)
{
    EmptyMethod();
}

void TqAnalytics::LogEvent(const std::string& /*aEventName*/, const std::string& /*aParamName*/,
                           const std::string& /*aParamValue*/)
{
    EmptyMethod();
}

void TqAnalytics::LogEventWithParameters(const std::string& /*aEventName*/,
                                         const std::map<std::string, std::string>& /*aParameters*/)
{
    EmptyMethod();
}

void TqAnalytics::LogBusinessEvent(const std::string& /*aCurrency*/, std::int32_t /*aAmount*/,
                                   const std::string& /*aItemType*/, const std::string& /*aItemId*/,
                                   const std::string& /*aCartType*/)
{
    EmptyMethod();
}

void TqAnalytics::LogResourceEvent(const std::string& /*aCurrency*/, std::int64_t /*aAmount*/,
                                   const std::string& /*aItemType*/, const std::string& /*aItemId*/)
{
    EmptyMethod();
}

void TqAnalytics::AnalyticsLevelUp(std::int32_t /*aLevel*/)
{
    EmptyMethod();
}

void TqAnalytics::AnalyticsCurrency(std::int32_t /*aAmount*/)
{
    EmptyMethod();
}

void TqAnalytics::AnalyticsProgress(const std::string& /*aLevelName*/)
{
    EmptyMethod();
}

std::string TqAnalytics::GetAnalyticsUserId()
{
    std::string identifier = engine::StoredSettings::GetString(ANALYTICSUID);
    // An empty string counts as no id, so a stored but empty value is replaced too.
    if (identifier.empty())
    {
        identifier = engine::Guid::NewGuid();
        engine::StoredSettings::SetString(ANALYTICSUID, identifier);
        // Saved at once, so that the next run finds this id instead of making a new one and
        // appearing as another user.
        engine::StoredSettings::Save();
    }
    return identifier;
}

const engine::ClassInfo& TqAnalyticsBootstrap::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAnalyticsBootstrap, TqPattern::TqSingleton<TqAnalyticsBootstrap>>(
            "TqPlugin.TqAnalyticsBootstrap")
            .Build();
    return info;
}

// Until this runs the status reads OTHER (7) and the service keeps waiting; after the store below,
// its next Update sees AVAILABLE (0) and initializes.
void TqAnalyticsBootstrap::OnSingletonAwake()
{
    engine::Log::Info("TqAnalyticsBootstrap: checking the analytics dependencies");
    // The headless SDK has nothing to check or fix, so it answers available at once; a real
    // SDK answers from its worker thread, hence the atomic.
    m_dependencyStatus.store(AVAILABLE, std::memory_order_release);
}

const engine::ClassInfo& TqAnalyticsService::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAnalyticsService, TqAnalytics>("TqPlugin.TqAnalyticsService").Build();
    return info;
}

void TqAnalyticsService::Update()
{
    // Makes the initialization a one-time step: once the state has left none, later calls return
    // here.
    if (m_initState != eInitState::none)
    {
        return;
    }
    const TqAnalyticsBootstrap* bootstrap = TqAnalyticsBootstrap::Instance();
    // A missing bootstrap and any status but AVAILABLE are treated alike: nothing changes and the
    // next Update tries again, with no limit on the number of tries. The acquire load in
    // DependencyStatus pairs with the release store in OnSingletonAwake, so the status may be set
    // on another thread.
    if (bootstrap == nullptr || bootstrap->DependencyStatus() != TqAnalyticsBootstrap::AVAILABLE)
    {
        return;
    }
    // Set before the virtual call, so Ready is already true inside an override of
    // InitializeAnalyticsService. An event logged there still needs the sink enabled, which the
    // base version does.
    m_initState = eInitState::initialized;
    InitializeAnalyticsService();
    engine::Log::Info("<color=green>" + GetClass().Name() + " Module Initialized!</color>");
}

void TqAnalyticsService::InitializeAnalyticsService()
{
    engine::Log::Info("Enabling data collection.");
    TqAnalyticsSink::SetCollectionEnabled(true);
}

void TqAnalyticsService::LogEvent(const std::string& aEventName)
{
    if (Ready())
    {
        TqAnalyticsSink::LogEvent(aEventName);
    }
}

// The numeric overloads keep the value a number in the sink's JSON: parameter "level" with 3 is
// written as 3, while the string overload given "3" writes it in quotes.
void TqAnalyticsService::LogEvent(const std::string& aEventName, const std::string& aParamName,
                                  std::int32_t aParamValue)
{
    if (Ready())
    {
        TqAnalyticsSink::LogEvent(aEventName, {{aParamName, aParamValue}});
    }
}

void TqAnalyticsService::LogEvent(const std::string& aEventName, const std::string& aParamName,
                                  std::int64_t aParamValue)
{
    if (Ready())
    {
        TqAnalyticsSink::LogEvent(aEventName, {{aParamName, aParamValue}});
    }
}

void TqAnalyticsService::LogEvent(const std::string& aEventName, const std::string& aParamName, double aParamValue)
{
    if (Ready())
    {
        TqAnalyticsSink::LogEvent(aEventName, {{aParamName, aParamValue}});
    }
}

void TqAnalyticsService::LogEvent(const std::string& aEventName, const std::string& aParamName,
                                  const std::string& aParamValue)
{
    if (Ready())
    {
        TqAnalyticsSink::LogEvent(aEventName, {{aParamName, aParamValue}});
    }
}

void TqAnalyticsService::LogEventWithParameters(const std::string& aEventName,
                                                const std::map<std::string, std::string>& aParameters)
{
    if (!Ready())
    {
        return;
    }
    TqAnalyticsSink::Parameters parameters;
    for (const auto& [name, value] : aParameters)
    {
        // The values are strings here, so a count passed in this map is recorded as text. An empty
        // map skips the loop and the event is still sent, with no parameters.
        parameters.emplace_back(name, value);
    }
    TqAnalyticsSink::LogEvent(aEventName, parameters);
}

// The empty body does more than leave the event out: it also replaces the base's version, so no
// not-supported line is logged. LogResourceEvent below works the same way.
void TqAnalyticsService::LogBusinessEvent(const std::string& /*aCurrency*/, std::int32_t /*aAmount*/,
                                          const std::string& /*aItemType*/, const std::string& /*aItemId*/,
                                          const std::string& /*aCartType*/)
{
}

void TqAnalyticsService::LogResourceEvent(const std::string& /*aCurrency*/, std::int64_t /*aAmount*/,
                                          const std::string& /*aItemType*/, const std::string& /*aItemId*/)
{
}

// A call with 5 sends the event "level_up" with the parameter "level" set to 5.
void TqAnalyticsService::AnalyticsLevelUp(std::int32_t aLevel)
{
    if (Ready())
    {
        engine::Log::Info("Logging a level up event.");
        TqAnalyticsSink::LogEvent(LEVEL_UP, {{LEVEL_PARAMETER, aLevel}});
    }
}

// Not part of the TqAnalytics interface, so a caller needs a TqAnalyticsService, or a class
// derived from it, to reach this method.
void TqAnalyticsService::AnalyticsScore(std::int32_t aAmount)
{
    if (Ready())
    {
        engine::Log::Info("Logging a post-score event.");
        TqAnalyticsSink::LogEvent(POST_SCORE, {{SCORE_PARAMETER, aAmount}});
    }
}

void TqAnalyticsService::AnalyticsCurrency(std::int32_t aAmount)
{
    if (Ready())
    {
        engine::Log::Info("Logging an earn currency event.");
        TqAnalyticsSink::LogEvent(EARN_CURRENCY, {{CURRENCY_PARAMETER, aAmount}});
    }
}

void TqAnalyticsService::AnalyticsProgress(const std::string& aLevelName)
{
    if (Ready())
    {
        engine::Log::Info("Logging a progress event.");
        // The level goes into the event name and not into a parameter: "Alps" sends
        // "level_unlocked_Alps", so each level becomes an event of its own.
        TqAnalyticsSink::LogEvent(PROGRESS_PREFIX + aLevelName);
    }
}

const engine::ClassInfo& TqAnalyticsAndroid::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAnalyticsAndroid, TqAnalyticsService>("TqPlugin.TqAnalyticsAndroid").Build();
    return info;
}

void TqAnalyticsAndroid::InitializeAnalyticsService()
{
    // Collection is enabled first, then the user data is set. All of this happens inside the
    // Update call that makes the service ready, so events logged after that call already carry the
    // property and the id.
    TqAnalyticsService::InitializeAnalyticsService();
    engine::Log::Info("Set user properties.");
    TqAnalyticsSink::SetUserProperty(SIGN_UP_METHOD, SIGN_UP_WITH);
    // On an installation without an id, this call also creates and saves one.
    TqAnalyticsSink::SetUserId(GetAnalyticsUserId());
}

void TqAnalyticsAndroid::LogEventWithParameters(const std::string& aEventName,
                                                const std::map<std::string, std::string>& aParameters)
{
    if (!Ready())
    {
        return;
    }
    // Each entry becomes a separate event of the same name: a map of three entries sends three
    // events with one parameter each. Unlike the base version, an empty map sends nothing at all.
    for (const auto& [name, value] : aParameters)
    {
        TqAnalyticsSink::LogEvent(aEventName, {{name, value}});
    }
}

const engine::ClassInfo& TqAnalyticsWindows::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAnalyticsWindows, TqAnalytics>("TqPlugin.TqAnalyticsWindows").Build();
    return info;
}

const engine::ClassInfo& TqAnalyticsiOS::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqAnalyticsiOS, TqAnalytics>("TqPlugin.TqAnalyticsiOS").Build();
    return info;
}

} // namespace TqPlugin
