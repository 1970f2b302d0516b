/*
 * Checks the plugin configuration and the code that answers from it: the shipped database, its
 * records for the several stores, the base plugins, the analytics helper and products that come
 * from a backend. Each test makes a PlatformWorld first, because the database instance, the log
 * capture and the registry work on the process-wide state it sets up. Many checks count log lines,
 * so an extra call in a test body can change a later expectation.
 */
#include "platform/PluginDatabase.h"

#include "engine/scene/SceneObject.h"

#include "PlatformWorld.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqAnalytics.h"
#include "platform/TqAppPermission.h"
#include "platform/TqApplication.h"
#include "platform/TqBackendProduct.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"

#include <gtest/gtest.h>

using namespace TqPlugin;

namespace
{

// Makes a record that differs from a default one in its id alone, which is the field GetAllIDs
// collects.
AdMobDefinition Ad(const char* aId)
{
    AdMobDefinition entry;
    entry.adID = aId;
    return entry;
}

} // namespace

TEST(PluginDatabaseTest, TheShippedConfigurationHasTheCatalogueAndTheGooglePlaySwitches)
{
    test::PlatformWorld platform;
    const PluginDatabase* database = PluginDatabase::Instance();
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(database->IAPEnabled());
    EXPECT_TRUE(database->AnalyticsEnabled());
    EXPECT_TRUE(database->GameNetworkEnabled()) << "the headless game service answers";
    EXPECT_FALSE(database->FacebookEnabled());
    EXPECT_FALSE(database->LocalNotificationEnabled());
    EXPECT_FALSE(database->AmazonAdEnabled());
    EXPECT_TRUE(database->IsRewardSupported());
    EXPECT_EQ(database->DefaultReward(), 250);
    EXPECT_TRUE(database->Twitter().ConsumerSecret().empty()) << "credentials are never shipped";
    // Keys 0 to 13 are the fourteen catalogue products. The loop asserts on null before it reads a
    // key, and prints the number of the product that failed.
    for (int key = 0; key <= 13; ++key)
    {
        const IAPDefinition* record = database->GetProductDefinition(static_cast<IAPKeys::ProductKeys>(key));
        ASSERT_NE(record, nullptr) << key;
        EXPECT_FALSE(record->AndroidKey().empty());
    }
    // A lookup that finds nothing logs an error, so a count of zero also covers the fourteen
    // lookups above.
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error), 0) << platform.Logs().Dump();
    const auto ids = database->IronSourceAdDefinitions();
    ASSERT_TRUE(ids.has_value());
    // The tables hold std::any values: at throws when the key is missing, and any_cast throws
    // unless the stored type is exactly the one named. A changed value type therefore fails the
    // test here even if the contents are the same.
    EXPECT_EQ(std::any_cast<std::string>(database->FyberDataHashtable().at("app_id")), "");
    const auto placements = std::any_cast<PluginDatabase::PlacementMap>(database->AdMobDataHashtable().at("ids"));
    EXPECT_EQ(placements.count(TqMediation::ePlacementId::AdSize_320x50), 1u);
}

// Works on records and databases built in the test, so it does not depend on the shipped values.
TEST(PluginDatabaseTest, RecordsStartWithTheirDefaultsAndLookUpsTakeTheFirstExactMatch)
{
    test::PlatformWorld platform;
    const GooglePlayDefinition fresh;
    // The four mediation networks start switched on and the other services start off. A record
    // that leaves a switch out therefore still has advertising networks enabled.
    EXPECT_TRUE(fresh.admobEnabled && fresh.fyberEnabled && fresh.moPubEnabled && fresh.ironSourceEnabled);
    EXPECT_FALSE(fresh.inAppPurchasesEnabled || fresh.analyticsEnabled || fresh.dolbyEnabled || fresh.amazonAdEnabled);
    EXPECT_EQ(fresh.defaultReward, 0);
    EXPECT_EQ(PluginDatabase().BackendVersion, "0.0.0");

    // Duplicates are dropped and the first appearance sets the order: A, B, A, C gives A, B, C.
    EXPECT_EQ(PluginDatabase::GetAllIDs({Ad("A"), Ad("B"), Ad("A"), Ad("C")}),
              (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(PluginDatabase::GetAllIDs({}).has_value()) << "an empty list gives none, not an empty array";
    EXPECT_FALSE(PluginDatabase().MoPubAdIDs().has_value());

    PluginDatabase database;
    IAPDefinition first;
    first.productIdentifier = "BUNDLE_PRO_EXP";
    first.androidKeyLite = "first";
    // The second record is a copy with the same identifier, so the lite key is what tells which of
    // the two the lookup returned.
    IAPDefinition second = first;
    second.androidKeyLite = "second";
    IAPDefinition lower = first;
    lower.productIdentifier = "bundle_pro_exp";
    database.IAP_Products = {lower, first, second};
    EXPECT_EQ(database.GetProductDefinition(IAPKeys::ProductKeys::BUNDLE_PRO_EXP)->androidKeyLite, "first");
    // A key with no product gives null as well as the error counted below. The successful lookup
    // before it adds no such line, so the count is exactly one.
    EXPECT_EQ(database.GetProductDefinition(IAPKeys::ProductKeys::IAP_INVALID), nullptr);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Critical Error: There is a mismatch"), 1);
}

// Reads the records of the other stores in full, then shows that the database's own answers do not
// depend on them.
TEST(PluginDatabaseTest, TheOtherPlatformsRecordsReadWholeAndNoneChangesAnAnswer)
{
    test::PlatformWorld platform;
    const PluginDatabase* database = PluginDatabase::Instance();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->Amazon.AmazonHashtable().at("app_key"), database->Amazon.amazonAppKey);
    EXPECT_FALSE(database->Amazon.amazonAppKey.empty());
    EXPECT_EQ(database->iOS.RewardBlacklist.front(), iOSDefinition::Blacklist::iPhone4);
    EXPECT_EQ(database->iOS.pushNotification.AppName(), "Snowboard");
    EXPECT_EQ(database->tvOS.postProcessAssetsRoot, "");
    EXPECT_EQ(database->UAP.pubCenterPlacementPhoneIDs.size(), 1u);
    // The table is keyed by placement, and the any_cast must name the same AdTable instantiation
    // that the hashtable stored.
    const auto units = std::any_cast<WindowsDefinition::AdTable<PubCenterDefinition>>(
        database->WSA.PubCenterHashtable().at("adDefinitions"));
    EXPECT_EQ(units.at(TqMediation::ePlacementId::AdSize_300x250).width, 300);
    const auto videos = std::any_cast<WindowsDefinition::AdTable<VungleDefinition>>(
        database->WPA.VungleHashtable().at("adDefinitions"));
    EXPECT_TRUE(videos.at(TqMediation::ePlacementId::RewardVideo).incentivized);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error), 0) << platform.Logs().Dump();

    // Every answer still comes from the Google Play record, or is fixed.
    EXPECT_EQ(database->CurrentPlatformDefinition().cloudEnabled, database->GooglePlay.cloudEnabled);
    EXPECT_FALSE(database->AmazonAdEnabled()) << "though the Amazon record switches its network on";
    // These four accessors return an empty optional although the records behind them were just
    // read with content, so a caller must test for a value before using a table.
    for (const auto& table : {database->AmazonDataHashtable(), database->PubCenterDataHashtable(),
                              database->AdDuplexDataHashtable(), database->VungleDataHashtable()})
    {
        EXPECT_FALSE(table.has_value());
    }

    const AmazonDefinition fresh;
    EXPECT_TRUE(fresh.admobEnabled && fresh.fyberEnabled && fresh.moPubEnabled && fresh.ironSourceEnabled);
    EXPECT_EQ(UAPDefinition().overlayPrefabPath, "Prefabs/ScreenOverlay_1280");
    // Clone returns a separate record of the same type. The first check compares it with its
    // source, the second compares it with a newly made record through EqualByProperties.
    const iOSDefinition copy = BasePluginDefinition::Clone(database->iOS);
    EXPECT_EQ(copy.iTunesAppIDLite, database->iOS.iTunesAppIDLite);
    EXPECT_TRUE(BasePluginDefinition::EqualByProperties(copy, iOSDefinition()));
}

// Adds the base classes directly to an object, without the registry, so what answers here is the
// base behaviour that a platform class inherits when it overrides nothing.
TEST(PluginDatabaseTest, EveryBasePluginAnswersNeutrallyWithTheNotSupportedLine)
{
    test::PlatformWorld platform;
    engine::SceneObject* object = engine::SceneObject::Create("Bases");
    TqIAP* iap = object->AddComponent<TqIAP>();
    TqAnalytics* analytics = object->AddComponent<TqAnalytics>();
    TqAppPermission* permission = object->AddComponent<TqAppPermission>();
    TqTwitter* twitter = object->AddComponent<TqTwitter>();
    TqRecorder* recorder = object->AddComponent<TqRecorder>();
    TqGameNetwork* network = object->AddComponent<TqGameNetwork>();
    TqCloud* cloud = object->AddComponent<TqCloud>();

    // These six calls are the first term of the line count at the end. The queries after them
    // answer quietly and add nothing to it.
    iap->Initialize();
    iap->PurchaseProduct("x", 1);
    iap->CheckPromotionalIAP();
    iap->RestoreIAP();
    iap->LoadTestProducts("products.csv");
    iap->SendProductListRequest();
    EXPECT_FALSE(iap->HasInitialized());
    EXPECT_FALSE(iap->HasProductList());
    EXPECT_TRUE(iap->canMakePayment);
    EXPECT_EQ(iap->GetFormattedPrice("x"), "");
    iap->RefreshProductIdentifiers();
    EXPECT_EQ(iap->productIdentifiers.size(), 14u) << "the catalogue's Google Play ids, also in the base";
    // The overloads are chosen by the exact argument type, hence the explicit int32, int64 and
    // string values. Each overload logs its own line.
    analytics->LogEvent("e");
    analytics->LogEvent("e", "p", std::int32_t{1});
    analytics->LogEvent("e", "p", std::int64_t{1});
    analytics->LogEvent("e", "p", 1.5);
    analytics->LogEvent("e", "p", std::string("v"));
    analytics->LogEventWithParameters("e", {});
    analytics->LogBusinessEvent("USD", 199, "EXP", "02_Amateur", "SHOP");
    analytics->LogResourceEvent("EXP", 5, "IAP", "x");
    analytics->AnalyticsLevelUp(2);
    analytics->AnalyticsCurrency(3);
    analytics->AnalyticsProgress("l");
    permission->AskPermission(TqAppPermissionType::CONTACT);
    EXPECT_FALSE(permission->IsPermitted(TqAppPermissionType::STORAGE));
    EXPECT_FALSE(permission->ShouldShowPermissionDialog(TqAppPermissionType::STORAGE));
    twitter->Init("consumer-key", "consumer-secret");
    recorder->Initialize();
    EXPECT_FALSE(network->IsAuthenticated());
    EXPECT_EQ(cloud->State(), TqCloud::eTqCloudState::idle);
    for (const TqPluginBase* plugin :
         std::initializer_list<const TqPluginBase*>{iap, analytics, permission, twitter, recorder, network, cloud})
    {
        EXPECT_FALSE(plugin->IsImplemented());
    }
    // One line for each unsupported call: 6 for purchases, 11 for analytics, 3 for permissions,
    // and 1 each for Twitter and the recorder, 22 in all. The permission queries are counted too,
    // unlike the purchase queries. Adding a call above means changing the matching term.
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Log, TqPluginBase::NOT_SUPPORTED), 6 + 11 + 3 + 2);
    // The secret was passed to Init above, and the message for an unsupported call must not repeat
    // its arguments.
    EXPECT_EQ(platform.Logs().Count("consumer-secret"), 0);
}

// Puts a recording service in the registry's place for analytics and compares the text of the
// calls that reach it.
TEST(PluginDatabaseTest, BusinessEventsCarryTheUsdCentsTableAndResourceEventsTheExperience)
{
    // Turns each call into one line of its arguments in order, so a whole run can be compared as a
    // list. The two kinds differ in length, since a business event also carries its cart type.
    struct Recorder : TqAnalyticsService
    {
        void LogBusinessEvent(const std::string& aCurrency, std::int32_t aAmount, const std::string& aItemType,
                              const std::string& aItemId, const std::string& aCartType) override
        {
            lines.push_back(aCurrency + " " + std::to_string(aAmount) + " " + aItemType + " " + aItemId + " " +
                            aCartType);
        }
        void LogResourceEvent(const std::string& aCurrency, std::int64_t aAmount, const std::string& aItemType,
                              const std::string& aItemId) override
        {
            lines.push_back(aCurrency + " " + std::to_string(aAmount) + " " + aItemType + " " + aItemId);
        }
        std::vector<std::string> lines;
    };
    test::PlatformWorld platform;
    TqPlugins& registry = platform.Registry();
    auto* recorder = engine::SceneObject::Create("Recorder")->AddComponent<Recorder>();
    // The helper finds its analytics through the registry, so this assignment has to come before
    // the first helper call.
    registry.m_analytics = recorder;
    using Helper = SnowboardAnalyticsHelper;
    using Keys = IAPKeys::ProductKeys;

    // Indexed by product key and given in US cents, so 199 means 1.99 dollars. Keys 10 and 11 have
    // a price of zero. The array needs one entry for each key the loop visits.
    const std::int32_t cents[] = {199, 4999, 2499, 999, 299, 99, 999, 499, 199, 999, 0, 0, 1999, 1999};
    for (int key = 0; key <= 13; ++key)
    {
        EXPECT_EQ(Helper::GetUSDCost(static_cast<Keys>(key)), cents[key]) << key;
    }
    EXPECT_EQ(Helper::GetUSDCost(Keys::IAP_INVALID), 0);
    EXPECT_EQ(Helper::GetProductLocalyticName(Keys::IAP_INVALID), "");

    const PluginDatabase* database = PluginDatabase::Instance();
    const std::string pro = database->GetProductDefinition(Keys::BUNDLE_PRO_EXP)->AndroidKey();
    // A product can be named by its store id or by its key; the id is first turned back into a
    // key.
    Helper::LogBusinessEvent(pro, Helper::eBusinessEventCartType::SHOP);
    Helper::LogBusinessEvent(Keys::BUNDLE_UNLOCK_BOARDS, Helper::eBusinessEventCartType::OPTIONS);
    Helper::LogBusinessEvent(Keys::BUNDLE_UNLIMITED_EXP, Helper::eBusinessEventCartType::SHOP);
    Helper::LogBusinessEvent(Keys::BUNDLE_UNLOCK_LOCATIONS, Helper::eBusinessEventCartType::SHOP);
    Helper::LogBusinessEvent(Keys::IAP_INVALID, Helper::eBusinessEventCartType::SHOP);
    Helper::LogBusinessEvent("com.example.unknown", Helper::eBusinessEventCartType::SHOP);
    Helper::LogResourceEvent(75000, Helper::eResourceEventItemType::IAP, pro);
    // Six business calls leave three lines: the unlimited bundle, the locations bundle and the
    // invalid key report nothing. The unknown id ends as key 0, whose 199 cents match the first
    // entry of the table above.
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{"USD 999 EXP 05_Pro SHOP", "USD 1999 ITEM 20_UnlockAllBoards OPTIONS",
                                        "USD 199 EXP 02_Amateur SHOP", "EXP 75000 IAP " + pro}))
        << "an unknown product is reported as key 0";
}

// Follows one product from JSON to a catalogue record. The price data holds a plain id, which
// Google Play uses, and a list of entries per app, which iOS searches.
TEST(PluginDatabaseTest, ABackendProductBecomesACatalogueRecordForTheRunningStore)
{
    test::PlatformWorld platform;
    const std::unique_ptr<TqBackendProduct> product = TqSerializableJson::FromJson<TqBackendProduct>(
        R"({"itemId": "BUNDLE_PRO_EXP", "type": "consumable",
            "priceData": {"id": "gp.pro", "ids": [{"appId": "ipad", "itunesId": "ios.pad"}]}})");
    ASSERT_NE(product, nullptr);
    // The text "consumable" does not match the enumerator's spelling, and the type falls back to
    // nonconsumable instead of failing the parse. The record made below inherits that answer.
    EXPECT_EQ(product->ProductType(), TqBackendProduct::eProductType::nonconsumable) << "the type is case-sensitive";
    const IAPDefinition record = product->CreateIAPDefinition();
    EXPECT_EQ(record.ProductIdentifier(), "BUNDLE_PRO_EXP");
    EXPECT_EQ(record.AndroidKey(), "gp.pro");
    EXPECT_FALSE(record.IsConsumable());
    // productId looks at the running platform on each call, so the same object answers differently
    // after the switch. The list has an ipad entry but none for iphone. The check does not leave
    // the test when it fails, so the platform is put back either way.
    TqApplication::SetPlatform(TqApplication::ePlatform::iOS);
    EXPECT_EQ(product->productId(), "") << "no iphone entry";
    TqApplication::SetPlatform(TqApplication::ePlatform::GooglePlay);
}
