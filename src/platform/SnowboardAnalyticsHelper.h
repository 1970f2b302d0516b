#pragma once

#include <cstdint>
#include <string>

// The game's resource events for analytics: experience earned, by what kind of item.
class SnowboardAnalyticsHelper
{
public:
    enum class eResourceEventItemType : std::int32_t
    {
        Achievement = 11,
        Objective = 12,
    };

    static constexpr const char* CURRENCY = "EXP";
    static constexpr const char* RESOURCE_EVENT = "ResourceEvent";

    // Sends the amount of experience, the item type's name and the item id through the
    // registry's analytics plugin, when both exist.
    static void LogResourceEvent(std::int64_t aAmount, eResourceEventItemType aType, const std::string& aItemId);
    static const char* ItemTypeName(eResourceEventItemType aType);
};
