/*
 * Turns a resource event into one log line: 50 for Board with id "b1" reads "Analytics resource
 * event: EXP 50 Board b1".
 */
#include "platform/SnowboardAnalyticsHelper.h"

#include "engine/core/Log.h"

void SnowboardAnalyticsHelper::LogResourceEvent(std::int64_t aAmount, eResourceEventItemType aResourceEventItemType,
                                                const std::string& aItemId)
{
    engine::Log::Info(std::string("Analytics resource event: ") + RESOURCE_CURRENCY + " " + std::to_string(aAmount) +
                      " " + std::string(engine::EnumName(aResourceEventItemType)) + " " + aItemId);
}
