#include "platform/SnowboardAnalyticsHelper.h"

#include "platform/TqAnalytics.h"
#include "platform/TqPlugins.h"

#include <map>

const char* SnowboardAnalyticsHelper::ItemTypeName(eResourceEventItemType aType)
{
    return aType == eResourceEventItemType::Achievement ? "Achievement" : "Objective";
}

void SnowboardAnalyticsHelper::LogResourceEvent(std::int64_t aAmount, eResourceEventItemType aType,
                                                const std::string& aItemId)
{
    TqPlugins* plugins = TqPlugins::Instance();
    TqAnalytics* analytics = plugins ? plugins->m_analytics.Get() : nullptr;
    if (!analytics)
    {
        return;
    }
    analytics->LogEventWithParameters(RESOURCE_EVENT, {{"currency", CURRENCY},
                                                       {"amount", std::to_string(aAmount)},
                                                       {"itemType", ItemTypeName(aType)},
                                                       {"itemId", aItemId}});
}
