#pragma once

#include "platform/IAPKeys.h"

#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include <string>
#include <string_view>
#include <vector>

// One store product: the name of its key and its store ids.
class IAPDefinition
{
    ENGINE_RECORD(IAPDefinition)

public:
    const std::string& ProductIdentifier() const { return productIdentifier; }
    // Every comparison, purchase and price look-up uses the Google Play id.
    const std::string& AndroidKey() const { return androidKeyLite; }
    const std::string& ProductKey() const { return androidKeyLite; }
    const std::string& iOSKey() const { return iOSKeyLite; }

    std::string productIdentifier;
    bool isConsumable = false;
    bool isSubscription = false;
    std::string showInStore;
    std::string androidKeyLite;
    std::string iOSKeyLite;
};

// The plugin configuration asset (Resources/PluginDatabase/PluginDatabase.json); for now
// only its product catalogue.
class PluginDatabase : public engine::Asset
{
    ENGINE_CLASS(PluginDatabase)

public:
    static constexpr std::string_view RESOURCE_PATH = "PluginDatabase/PluginDatabase";

    // Loaded on first use; null while the resource is missing.
    static PluginDatabase* Instance();

    const std::vector<IAPDefinition>& IAPProducts() const { return IAP_Products; }
    // The first product whose identifier is the key's name, or null with an error line.
    const IAPDefinition* GetProductDefinition(IAPKeys::ProductKeys aKey) const;
    const IAPDefinition* GetProductDefinition(std::string_view aKey) const;

    std::vector<IAPDefinition> IAP_Products;
};
