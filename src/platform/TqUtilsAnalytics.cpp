/*
 * Forwards the shared utilities' analytics events to the analytics plugin and silently drops them
 * when there is none. The plugin is looked up for each event and nothing is queued, so events sent
 * before it exists are lost.
 */
#include "foundation/TqUtils.h"
#include "platform/TqAnalytics.h"
#include "platform/TqPlugins.h"

// The analytics forwarding of the shared utilities: the platform serves it, so the
// foundation declares it without depending on the plugin registry.
namespace
{

TqAnalytics* AnalyticsPlugin()
{
    // Either step can come up empty, the registry or its analytics reference, so callers test the
    // result.
    TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->m_analytics.Get() : nullptr;
}

// The template keeps the value's own type up to LogEvent, where it selects the overload. Passing
// everything as double instead would round 64-bit integers beyond 2^53.
template <class Value>
void LogWithParameter(const std::string& aEventName, const std::string& aParameterName, const Value& aParameterValue)
{
    if (TqAnalytics* analytics = AnalyticsPlugin())
    {
        analytics->LogEvent(aEventName, aParameterName, aParameterValue);
    }
}

} // namespace

void TqUtils::TryLogAnalytics(const std::string& aEventName)
{
    if (TqAnalytics* analytics = AnalyticsPlugin())
    {
        analytics->LogEvent(aEventName);
    }
}

void TqUtils::TryLogAnalytics(const std::string& aEventName, const std::string& aParameterName,
                              std::int32_t aParameterValue)
{
    LogWithParameter(aEventName, aParameterName, aParameterValue);
}

void TqUtils::TryLogAnalytics(const std::string& aEventName, const std::string& aParameterName,
                              std::int64_t aParameterValue)
{
    LogWithParameter(aEventName, aParameterName, aParameterValue);
}

void TqUtils::TryLogAnalytics(const std::string& aEventName, const std::string& aParameterName, double aParameterValue)
{
    LogWithParameter(aEventName, aParameterName, aParameterValue);
}

void TqUtils::TryLogAnalytics(const std::string& aEventName, const std::string& aParameterName,
                              const std::string& aParameterValue)
{
    LogWithParameter(aEventName, aParameterName, aParameterValue);
}
