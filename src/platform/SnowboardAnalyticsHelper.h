#pragma once

#include "engine/reflection/EnumInfo.h"

#include "platform/IAPKeys.h"

#include <cstdint>
#include <string>

// Resource events (experience gained or spent) and business events (store purchases, in
// US cents) through the analytics plugin.
class SnowboardAnalyticsHelper
{
public:
    enum class eResourceEventItemType : std::int32_t
    {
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
        UNKNOWN = Character,
    };
    enum class eBusinessEventItemType : std::int32_t
    {
        ITEM = 0,
        EXP = 1,
        UNKNOWN = ITEM,
    };
    enum class eBusinessEventCartType : std::int32_t
    {
        SHOP = 0,
        OPTIONS = 2,
        UNKNOWN = SHOP,
    };

    static void LogResourceEvent(std::int64_t aAmount, eResourceEventItemType aResourceEventItemType,
                                 const std::string& aItemId);
    static void LogBusinessEvent(const std::string& aProductId, eBusinessEventCartType aCartType);
    static void LogBusinessEvent(IAPKeys::ProductKeys aProductKey, eBusinessEventCartType aCartType);
    // The key whose record carries the Google Play id; 0 when none does.
    static IAPKeys::ProductKeys GetProductKey(const std::string& aProductId);
    static std::int32_t GetUSDCost(IAPKeys::ProductKeys aProductKey);
    static eBusinessEventItemType GetProductItemType(IAPKeys::ProductKeys aProductKey);
    static std::string GetProductLocalyticName(IAPKeys::ProductKeys aProductKey);
};

// Value 0 is sent by its first name (Character, ITEM, SHOP).
ENGINE_ENUM(SnowboardAnalyticsHelper::eResourceEventItemType, "SnowboardAnalyticsHelper+eResourceEventItemType",
            Character, Board, Track, Outfit, Stats, Reward, FreeStyle, HalfPipe, BigAir, Boardercross, IAP, Achievement,
            Objective)
ENGINE_ENUM(SnowboardAnalyticsHelper::eBusinessEventItemType, "SnowboardAnalyticsHelper+eBusinessEventItemType", ITEM,
            EXP)
ENGINE_ENUM(SnowboardAnalyticsHelper::eBusinessEventCartType, "SnowboardAnalyticsHelper+eBusinessEventCartType", SHOP,
            OPTIONS)
