#include "platform/SnowboardAnalyticsHelper.h"

#include "platform/PluginDatabase.h"
#include "platform/TqAnalytics.h"
#include "platform/TqPlugins.h"

#include <array>

namespace
{

constexpr const char* EXP_CURRENCY = "EXP";
constexpr const char* USD_CURRENCY = "USD";
constexpr int LAST_BUNDLE = 7;
constexpr int LAST_PRODUCT = 13;

struct ProductFacts
{
    std::int32_t cents;
    const char* analyticsName;
};

constexpr std::array<ProductFacts, LAST_PRODUCT + 1> PRODUCTS = {{
    {199, "02_Amateur"},
    {4999, "50_HallOfFame"},
    {2499, "25_Legend"},
    {999, "10_Master"},
    {299, "03_Novice"},
    {99, "01_Poseur"},
    {999, "05_Pro"},
    {499, "04_SemiPro"},
    {199, "02_DoubleEXPGen"},
    {999, "10_QuadEXPGen"},
    {0, "70_UnlimitedEXP"},
    {0, "14_UnlockAllTracks"},
    {1999, "20_UnlockAllBoards"},
    {1999, "10_UnlockAllCharacters"},
}};

int KeyValue(IAPKeys::ProductKeys aKey)
{
    return static_cast<int>(aKey);
}

bool IsProduct(IAPKeys::ProductKeys aKey)
{
    return KeyValue(aKey) >= 0 && KeyValue(aKey) <= LAST_PRODUCT;
}

TqAnalytics* Analytics()
{
    TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->m_analytics.Get() : nullptr;
}

} // namespace

void SnowboardAnalyticsHelper::LogResourceEvent(std::int64_t aAmount, eResourceEventItemType aResourceEventItemType,
                                                const std::string& aItemId)
{
    if (TqAnalytics* analytics = Analytics())
    {
        analytics->LogResourceEvent(EXP_CURRENCY, aAmount, engine::EnumName(aResourceEventItemType), aItemId);
    }
}

void SnowboardAnalyticsHelper::LogBusinessEvent(const std::string& aProductId, eBusinessEventCartType aCartType)
{
    LogBusinessEvent(GetProductKey(aProductId), aCartType);
}

void SnowboardAnalyticsHelper::LogBusinessEvent(IAPKeys::ProductKeys aProductKey, eBusinessEventCartType aCartType)
{
    if (aProductKey == IAPKeys::ProductKeys::BUNDLE_UNLIMITED_EXP ||
        aProductKey == IAPKeys::ProductKeys::BUNDLE_UNLOCK_LOCATIONS || !IsProduct(aProductKey))
    {
        return;
    }
    if (TqAnalytics* analytics = Analytics())
    {
        analytics->LogBusinessEvent(USD_CURRENCY, GetUSDCost(aProductKey),
                                    engine::EnumName(GetProductItemType(aProductKey)),
                                    GetProductLocalyticName(aProductKey), engine::EnumName(aCartType));
    }
}

IAPKeys::ProductKeys SnowboardAnalyticsHelper::GetProductKey(const std::string& aProductId)
{
    const PluginDatabase* database = PluginDatabase::Instance();
    if (database == nullptr)
    {
        return IAPKeys::ProductKeys::BUNDLE_AMATEUR_EXP;
    }
    const int count = static_cast<int>(database->IAPProducts().size());
    for (int value = 0; value < count; ++value)
    {
        const auto key = static_cast<IAPKeys::ProductKeys>(value);
        const IAPDefinition* record = database->GetProductDefinition(key);
        if (record != nullptr && record->androidKeyLite == aProductId)
        {
            return key;
        }
    }
    return IAPKeys::ProductKeys::BUNDLE_AMATEUR_EXP;
}

std::int32_t SnowboardAnalyticsHelper::GetUSDCost(IAPKeys::ProductKeys aProductKey)
{
    return IsProduct(aProductKey) ? PRODUCTS[static_cast<std::size_t>(KeyValue(aProductKey))].cents : 0;
}

SnowboardAnalyticsHelper::eBusinessEventItemType SnowboardAnalyticsHelper::GetProductItemType(
    IAPKeys::ProductKeys aProductKey)
{
    return KeyValue(aProductKey) <= LAST_BUNDLE ? eBusinessEventItemType::EXP : eBusinessEventItemType::ITEM;
}

std::string SnowboardAnalyticsHelper::GetProductLocalyticName(IAPKeys::ProductKeys aProductKey)
{
    return IsProduct(aProductKey) ? PRODUCTS[static_cast<std::size_t>(KeyValue(aProductKey))].analyticsName : "";
}
