#pragma once

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqSerializableJson.h"
#include "platform/PluginDatabase.h"

#include <cstdint>
#include <string>
#include <vector>

class TqBackendProductPriceID
{
    ENGINE_RECORD(TqBackendProductPriceID)

public:
    std::string appId;
    std::string itunesId;
};

// A product's price as a backend describes it. Read as a value, as the JSON utility does:
// a description without one gets an empty record.
class TqBackendProductPriceData
{
    ENGINE_RECORD(TqBackendProductPriceData)

public:
    std::string id;
    std::string price;
    std::int32_t referencePrice = 0;
    bool isPromotion = false;
    std::vector<TqBackendProductPriceID> ids;
};

// A backend's description of a store product, which can become a catalogue record.
// Nothing in the game creates one.
class TqBackendProduct : public TqSerializableJson
{
    ENGINE_CLASS(TqBackendProduct)

public:
    enum class eProductType : std::int32_t
    {
        nonconsumable = 0,
        consumable = 1,
        subscription = 2,
    };

    // "Consumable" and "Subscription" exactly; anything else is non-consumable.
    eProductType ProductType() const;
    // The store id on the running platform; empty where the platform has none.
    std::string productId() const;
    IAPDefinition CreateIAPDefinition() const;

    std::string gameId;
    std::string itemId;
    std::string type;
    std::string iTunesSubscriptionType;
    std::string category;
    std::string title;
    std::string description;
    std::string imageUrl;
    TqBackendProductPriceData priceData;
};

// A backend's record of one player's data, found by the key of the player it belongs to.
// The game keeps no player data on a backend, so nothing derives from it.
class TqBackendUserDataJson : public TqSerializableJson
{
public:
    virtual std::string UserKey() const = 0;
};

ENGINE_ENUM(TqBackendProduct::eProductType, "TqBackendProduct+eProductType", nonconsumable, consumable, subscription)
