/*
 * Turns a backend's product description into the catalogue's IAPDefinition. The reflection tables
 * name the fields of the product and its nested price records. CreateIAPDefinition then combines
 * the item id, the store id that productId picks for the running platform, and flags derived from
 * the type text.
 */
#include "platform/TqBackendProduct.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "platform/TqApplication.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(TqBackendProduct);

namespace
{

constexpr const char* CONSUMABLE = "Consumable";
constexpr const char* SUBSCRIPTION = "Subscription";
// The appId that marks the iOS entry in the price data's id list.
constexpr const char* IPHONE_APP = "iphone";

} // namespace

const engine::ClassInfo& TqBackendProductPriceID::StaticClass()
{
    // The price types get their class data here but are not registered as the product is; they are
    // reached as the types of its fields.
    static const engine::ClassInfo info = engine::ClassBuilder<TqBackendProductPriceID>("TqBackendProductPriceID")
                                              .Field("appId", &TqBackendProductPriceID::appId)
                                              .Field("itunesId", &TqBackendProductPriceID::itunesId)
                                              .Build();
    return info;
}

const engine::ClassInfo& TqBackendProductPriceData::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqBackendProductPriceData>("TqBackendProductPriceData")
                                              .Field("id", &TqBackendProductPriceData::id)
                                              .Field("price", &TqBackendProductPriceData::price)
                                              .Field("referencePrice", &TqBackendProductPriceData::referencePrice)
                                              .Field("isPromotion", &TqBackendProductPriceData::isPromotion)
                                              .Field("ids", &TqBackendProductPriceData::ids)
                                              .Build();
    return info;
}

const engine::ClassInfo& TqBackendProduct::StaticClass()
{
    // A member missing from this list is unknown to reflection, so a new field needs a line here
    // as well as in the class.
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqBackendProduct, TqSerializableJson>("TqBackendProduct")
            .Field("gameId", &TqBackendProduct::gameId)
            .Field("itemId", &TqBackendProduct::itemId)
            .Field("type", &TqBackendProduct::type)
            .Field("iTunesSubscriptionType", &TqBackendProduct::iTunesSubscriptionType)
            .Field("category", &TqBackendProduct::category)
            .Field("title", &TqBackendProduct::title)
            .Field("description", &TqBackendProduct::description)
            .Field("imageUrl", &TqBackendProduct::imageUrl)
            .Field("priceData", &TqBackendProduct::priceData)
            .Build();
    return info;
}

TqBackendProduct::eProductType TqBackendProduct::ProductType() const
{
    if (type == CONSUMABLE)
    {
        return eProductType::consumable;
    }
    // Unknown or empty text falls through to nonconsumable, and so does "consumable" in lower
    // case, since the comparison is exact.
    return type == SUBSCRIPTION ? eProductType::subscription : eProductType::nonconsumable;
}

std::string TqBackendProduct::productId() const
{
    // The editor test comes before the platform switch, so the editor uses the item id whatever
    // platform is set.
    if (TqApplication::isEditor())
    {
        return itemId;
    }
    switch (TqApplication::Platform())
    {
        case TqApplication::ePlatform::GooglePlay:
            return priceData.id;
        case TqApplication::ePlatform::iOS: {
            // The first matching entry wins if several carry the same appId; with no match the id
            // is empty.
            const auto found = std::find_if(priceData.ids.begin(), priceData.ids.end(),
                                            [](const TqBackendProductPriceID& aId) { return aId.appId == IPHONE_APP; });
            return found == priceData.ids.end() ? std::string() : found->itunesId;
        }
        default:
            return {};
    }
}

IAPDefinition TqBackendProduct::CreateIAPDefinition() const
{
    IAPDefinition definition;
    definition.productIdentifier = itemId;
    // Both store keys get the running platform's id. On Google Play, an itemId "gold" with price
    // id "gold_1" gives the identifier "gold" and "gold_1" in both keys.
    definition.androidKeyLite = productId();
    definition.iOSKeyLite = definition.androidKeyLite;
    // At most one flag is true; a nonconsumable product leaves both false.
    definition.isConsumable = ProductType() == eProductType::consumable;
    definition.isSubscription = ProductType() == eProductType::subscription;
    return definition;
}
