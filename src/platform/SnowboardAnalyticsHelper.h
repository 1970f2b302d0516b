#pragma once

#include "engine/reflection/EnumInfo.h"

#include <cstdint>
#include <string>

// The game's analytics events as the menus send them. Until the analytics plugins carry
// resource events, a resource event is one log line.
class SnowboardAnalyticsHelper
{
public:
    // What an experience change was for.
    enum class eResourceEventItemType
    {
        UNKNOWN = 0,
        Character = 0,
        Board = 1,
        Track = 2,
        Outfit = 3,
        Stats = 4,
        Reward = 5,
        FreeStyle = 6,
        HalfPipe = 7,
        BigAir = 8,
        Boardercross = 9,
        IAP = 10,
        Achievement = 11,
        Objective = 12,
    };

    static constexpr const char* RESOURCE_CURRENCY = "EXP";

    static void LogResourceEvent(std::int64_t aAmount, eResourceEventItemType aResourceEventItemType,
                                 const std::string& aItemId);
};
ENGINE_ENUM(SnowboardAnalyticsHelper::eResourceEventItemType, "SnowboardAnalyticsHelper.eResourceEventItemType",
            Character, Board, Track, Outfit, Stats, Reward, FreeStyle, HalfPipe, BigAir, Boardercross, IAP, Achievement,
            Objective)
