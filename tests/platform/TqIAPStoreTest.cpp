#include "engine/storage/StoredSettings.h"

#include "PlatformWorld.h"
#include "platform/PluginDatabase.h"
#include "platform/TqApplication.h"
#include "platform/TqHeadlessStore.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace TqPlugin;

namespace
{

constexpr float ANSWER_SECONDS = 1.0f;

// Every outcome event of the purchase plugin, as one line each.
class Outcomes
{
public:
    Outcomes()
    {
        m_tokens.push_back(TqIAP::OnProductPurchasedEvent.Add(
            [this](const std::string& aId, int aCount, TqIAP::ePurchaseSuccessReason aReason) {
                lines.push_back(engine::EnumName(aReason) + " " + aId + " x" + std::to_string(aCount));
            }));
        m_fail = TqIAP::OnProductPurchasedFailEvent.Add([this] { lines.push_back("fail"); });
        m_cancel = TqIAP::OnProductPurchasedCancelEvent.Add([this] { lines.push_back("cancel"); });
        m_restoreFailed = TqIAP::OnProductRestoreFailedEvent.Add([this] { lines.push_back("restore failed"); });
        m_ready = TqIAP::OnInitialize.Add([this] { lines.push_back("ready"); });
        m_failed = TqIAP::OnInitializeFailed.Add([this] { lines.push_back("store failed"); });
    }
    ~Outcomes()
    {
        for (engine::EventToken token : m_tokens)
        {
            TqIAP::OnProductPurchasedEvent.Remove(token);
        }
        TqIAP::OnProductPurchasedFailEvent.Remove(m_fail);
        TqIAP::OnProductPurchasedCancelEvent.Remove(m_cancel);
        TqIAP::OnProductRestoreFailedEvent.Remove(m_restoreFailed);
        TqIAP::OnInitialize.Remove(m_ready);
        TqIAP::OnInitializeFailed.Remove(m_failed);
    }
    Outcomes(const Outcomes&) = delete;
    Outcomes& operator=(const Outcomes&) = delete;

    std::vector<std::string> lines;

private:
    std::vector<engine::EventToken> m_tokens;
    engine::EventToken m_fail;
    engine::EventToken m_cancel;
    engine::EventToken m_restoreFailed;
    engine::EventToken m_ready;
    engine::EventToken m_failed;
};

std::string StoreId(IAPKeys::ProductKeys aKey)
{
    return PluginDatabase::Instance()->GetProductDefinition(aKey)->AndroidKey();
}

TqIAP& ConnectedStore(test::PlatformWorld& aPlatform)
{
    TqIAP& iap = *aPlatform.Registry().IAP();
    iap.RefreshProductIdentifiers();
    iap.SendProductListRequest();
    aPlatform.Wait(ANSWER_SECONDS);
    return iap;
}

} // namespace

TEST(TqIAPStoreTest, TheStoreRegistersTheCatalogueAndAnswersWithPricesAfterADelay)
{
    test::PlatformWorld platform;
    Outcomes outcomes;
    TqIAP& iap = *platform.Registry().IAP();
    iap.SendProductListRequest();
    EXPECT_FALSE(iap.HasInitialized());
    iap.PurchaseProduct(StoreId(IAPKeys::ProductKeys::BUNDLE_PRO_EXP), 1);
    platform.World().Step();
    EXPECT_FALSE(iap.HasProductList()) << "the store takes a while";
    platform.Wait(ANSWER_SECONDS);
    EXPECT_TRUE(iap.HasInitialized());
    EXPECT_TRUE(iap.HasProductList());
    EXPECT_EQ(outcomes.lines, std::vector<std::string>{"ready"}) << "a purchase before the store was ready is dropped";
    EXPECT_EQ(iap.GetFormattedPrice(StoreId(IAPKeys::ProductKeys::BUNDLE_POSEUR_EXP)), "$0.99");
    EXPECT_EQ(iap.GetFormattedPrice("com.example.unknown"), "");
    const auto& store = static_cast<const TqIAPStore&>(iap);
    ASSERT_NE(store.Controller(), nullptr);
    const std::vector<StoreProduct>& products = store.Controller()->Products();
    ASSERT_EQ(products.size(), 14u);
    EXPECT_EQ(products[0].type, ProductType::Consumable);
    EXPECT_EQ(products[12].type, ProductType::NonConsumable);
    EXPECT_TRUE(products[0].visibleInStore) << "\"Store\" makes it visible for promotion";
    EXPECT_EQ(platform.Logs().Count("TqIAPStoreController::AddProduct::BUNDLE_"), 14);

    iap.SendProductListRequest();
    platform.Wait(ANSWER_SECONDS);
    EXPECT_EQ(platform.Logs().Count("TqIAPStoreController::OnInitialized"), 1) << "one connection";
}

TEST(TqIAPStoreTest, PurchasesCompleteCancelFailOrNeverAnswerAsScripted)
{
    test::PlatformWorld platform;
    Outcomes outcomes;
    TqIAP& iap = ConnectedStore(platform);
    TqHeadlessStore& store = *TqHeadlessStore::Instance();
    const std::string pro = StoreId(IAPKeys::ProductKeys::BUNDLE_PRO_EXP);
    outcomes.lines.clear();

    iap.PurchaseProduct(pro, 1);
    platform.Wait(ANSWER_SECONDS);
    store.SetOutcome(pro, TqHeadlessStore::CANCEL);
    iap.PurchaseProduct(pro, 1);
    platform.Wait(ANSWER_SECONDS);
    store.SetOutcome(pro, TqHeadlessStore::FAIL);
    iap.PurchaseProduct(pro, 1);
    platform.Wait(ANSWER_SECONDS);
    store.SetOutcome(pro, TqHeadlessStore::NEVER);
    iap.PurchaseProduct(pro, 1);
    platform.Wait(ANSWER_SECONDS * 5);
    iap.PurchaseProduct("com.example.unknown", 1);
    EXPECT_EQ(outcomes.lines, (std::vector<std::string>{"PURCHASE " + pro + " x1", "cancel", "fail", "fail"}))
        << "an unknown product fails at once; an answer that never comes raises nothing";
    EXPECT_EQ(platform.Logs().Count("PurchaseFailureReason: UserCancelled"), 1);

    iap.RestoreIAP();
    EXPECT_EQ(outcomes.lines.back(), "restore failed") << "restoring is an Apple store feature";
}

TEST(TqIAPStoreTest, OwnedNonConsumablesComeBackAsRestoredAfterARestart)
{
    test::PlatformWorld platform;
    const std::string boards = StoreId(IAPKeys::ProductKeys::BUNDLE_UNLOCK_BOARDS);
    {
        Outcomes outcomes;
        TqIAP& iap = ConnectedStore(platform);
        iap.PurchaseProduct(boards, 1);
        iap.PurchaseProduct(StoreId(IAPKeys::ProductKeys::BUNDLE_AMATEUR_EXP), 1);
        platform.Wait(ANSWER_SECONDS);
        iap.PurchaseProduct(boards, 1);
        platform.Wait(ANSWER_SECONDS);
        ASSERT_EQ(outcomes.lines.size(), 4u);
        EXPECT_EQ(outcomes.lines[1], "PURCHASE " + boards + " x1");
        EXPECT_EQ(outcomes.lines[3], "fail") << "a product already owned cannot be bought twice";
    }
    platform.Restart();
    Outcomes outcomes;
    ConnectedStore(platform);
    EXPECT_EQ(outcomes.lines, (std::vector<std::string>{"ready", "RESTORE " + boards + " x1"}))
        << "consumables are used up; the owned board pack is delivered again";
}

TEST(TqIAPStoreTest, AStoreThatCannotConnectReportsItAndSellsNothing)
{
    test::PlatformWorld platform;
    Outcomes outcomes;
    TqHeadlessStore::Instance()->Script().initialize = "PurchasingUnavailable";
    TqIAP& iap = ConnectedStore(platform);
    EXPECT_EQ(outcomes.lines, std::vector<std::string>{"store failed"});
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error,
                                    "TqIAPStoreController::OnInitializeFailed::PurchasingUnavailable"),
              1);
    iap.PurchaseProduct(StoreId(IAPKeys::ProductKeys::BUNDLE_PRO_EXP), 1);
    platform.Wait(ANSWER_SECONDS);
    EXPECT_FALSE(iap.HasInitialized());
    EXPECT_EQ(outcomes.lines.size(), 1u);
}

TEST(TqIAPStoreTest, OfflineTheStoreWaitsForTheNetworkAndRefusesPurchases)
{
    test::PlatformWorld platform;
    Outcomes outcomes;
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::NotReachable);
    TqIAP& iap = ConnectedStore(platform);
    platform.Wait(5.0f);
    EXPECT_FALSE(iap.HasInitialized());
    EXPECT_TRUE(outcomes.lines.empty()) << "waiting is not a failure";
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork);
    platform.Wait(ANSWER_SECONDS);
    ASSERT_TRUE(iap.HasInitialized()) << "connected once the network is back";

    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::NotReachable);
    iap.PurchaseProduct(StoreId(IAPKeys::ProductKeys::BUNDLE_PRO_EXP), 1);
    platform.Wait(ANSWER_SECONDS);
    EXPECT_EQ(outcomes.lines, (std::vector<std::string>{"ready", "fail"}));
    EXPECT_TRUE(TqHeadlessStore::Instance()->PendingTransactions().empty()) << "nothing was bought";
    TqApplication::SetInternetReachability(TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork);
    iap.PurchaseProduct(StoreId(IAPKeys::ProductKeys::BUNDLE_PRO_EXP), 1);
    platform.Wait(ANSWER_SECONDS);
    EXPECT_EQ(outcomes.lines.back(), "PURCHASE " + StoreId(IAPKeys::ProductKeys::BUNDLE_PRO_EXP) + " x1");
}

TEST(TqIAPStoreTest, APurchaseTheGameDidNotFinishIsDeliveredAgainAtEachStartUntilItIs)
{
    test::PlatformWorld platform;
    const std::string pro = StoreId(IAPKeys::ProductKeys::BUNDLE_PRO_EXP);
    const std::string boards = StoreId(IAPKeys::ProductKeys::BUNDLE_UNLOCK_BOARDS);
    std::vector<std::string> transactions;
    const auto seen = [&transactions](const std::string&, int, TqIAP::ePurchaseSuccessReason) {
        transactions.push_back(TqIAP::CurrentTransactionID());
    };
    {
        Outcomes outcomes;
        TqIAP& iap = ConnectedStore(platform);
        // The process dies while the game handles the purchase: ProcessPurchase never returns.
        const engine::EventToken killed = TqIAP::OnProductPurchasedEvent.Add(
            [&](const std::string& aId, int aCount, TqIAP::ePurchaseSuccessReason aReason) {
                seen(aId, aCount, aReason);
                throw std::runtime_error("killed");
            });
        iap.PurchaseProduct(pro, 1);
        platform.Wait(ANSWER_SECONDS);
        iap.PurchaseProduct(boards, 1);
        platform.Wait(ANSWER_SECONDS);
        TqIAP::OnProductPurchasedEvent.Remove(killed);
        EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "threw: killed"), 2);
    }
    ASSERT_EQ(transactions.size(), 2u);
    ASSERT_EQ(TqHeadlessStore::Instance()->PendingTransactions().size(), 2u) << "kept before the game heard";

    platform.Restart();
    {
        Outcomes outcomes;
        const engine::EventToken token = TqIAP::OnProductPurchasedEvent.Add(seen);
        ConnectedStore(platform);
        TqIAP::OnProductPurchasedEvent.Remove(token);
        EXPECT_EQ(outcomes.lines,
                  (std::vector<std::string>{"ready", "RESTORE " + pro + " x1", "RESTORE " + boards + " x1"}))
            << "both come back once, the owned pack with its transaction and not also as restored";
        ASSERT_EQ(transactions.size(), 4u);
        EXPECT_EQ(transactions[2], transactions[0]) << "the same transaction, so the game can tell it was credited";
        EXPECT_EQ(transactions[3], transactions[1]);
        EXPECT_TRUE(TqHeadlessStore::Instance()->PendingTransactions().empty()) << "finished once delivered";
    }

    engine::StoredSettings::SetString(TqHeadlessStore::PENDING_KEY, "not a record\n");
    engine::StoredSettings::Save();
    platform.Restart();
    Outcomes outcomes;
    ConnectedStore(platform);
    EXPECT_EQ(outcomes.lines, (std::vector<std::string>{"ready", "RESTORE " + boards + " x1"}))
        << "the finished bundle is not delivered again";
    EXPECT_EQ(
        platform.Logs().Count(engine::LogType::Warning, "pending transaction record 1 is not an id and a product"), 1);
    EXPECT_EQ(engine::StoredSettings::GetString(TqHeadlessStore::PENDING_KEY), "not a record\n")
        << "an unreadable record is kept as it is";
}
