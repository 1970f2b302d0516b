/*
 * Runs the purchase glue against a headless store and a profile kept in the encrypted store, and
 * checks that a purchase is credited exactly once whatever interrupts it. StartProcess and Restart
 * play successive process starts over the same folder, so a test sees after a restart only what
 * was really saved. DoneEvents records what the glue reports, and a subscriber that throws plays
 * the part of a killed process. The order of subscription decides whether that kill falls before
 * or after the credit. The last tests cover the start of the services, the repeated product list
 * requests, offline session reports and an unreadable configuration.
 */
#include "ui/SnowboardPluginHandler.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitText.h"

#include "PlatformWorld.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/PluginDatabase.h"
#include "platform/TqAnalyticsSink.h"
#include "platform/TqApplication.h"
#include "platform/TqHeadlessStore.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "ui/PopUpController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using ProductKeys = IAPKeys::ProductKeys;
using TqPlugin::TqIAP;
using Reason = TqIAP::ePurchaseSuccessReason;

namespace
{

constexpr float STORE_SECONDS = 1.0f;
constexpr const char* PROFILE_NAME = "PROFILES";

// The key must have a definition in the plugin database, because the result is dereferenced
// directly.
std::string StoreId(ProductKeys aKey)
{
    return PluginDatabase::Instance()->GetProductDefinition(aKey)->AndroidKey();
}

// Every done event of the glue, as one line each.
class DoneEvents
{
public:
    DoneEvents()
    {
        m_token = SnowboardPluginHandler::productPurchasedDone.Add(
            [this](const std::string& aId, int aGranted, bool aPurchase) {
                lines.push_back(aId + " " + std::to_string(aGranted) + (aPurchase ? " purchase" : " restore"));
                // Read inside the callback, while the transaction being reported is still the
                // current one. Both vectors grow together, so lines[i] and transactions[i]
                // describe the same event.
                transactions.push_back(TqIAP::CurrentTransactionID());
            });
    }
    ~DoneEvents() { SnowboardPluginHandler::productPurchasedDone.Remove(m_token); }
    // The subscribed lambda holds `this` and the destructor removes the token. A copy would not be
    // subscribed itself, yet would remove the original's subscription when it died.
    DoneEvents(const DoneEvents&) = delete;
    DoneEvents& operator=(const DoneEvents&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> transactions;

private:
    engine::EventToken m_token;
};

// The platform with a main player whose profile lives in the encrypted store, as a
// started game has it.
class GlueFixture : public ::testing::Test
{
protected:
    void SetUp() override { StartProcess(); }
    void TearDown() override { engine::EncryptedStore::Close(); }

    // aFirst runs before the glue subscribes to the store's events.
    void StartProcess(const std::function<void()>& aFirst = {})
    {
        // A subscriber added here stands ahead of the glue in the store's event, which lets a test
        // throw before anything is credited.
        if (aFirst)
        {
            aFirst();
        }
        engine::EncryptedStore::Open(platform.Folder().Path());
        auto profile = Tq_GameplayFramework::TqPlayerProfile::Load<SnowboardPlayerProfile>(
            PROFILE_NAME, TqSystemInfo::deviceUniqueIdentifier());
        // Nothing is stored on the very first start, so a new profile is made under the name the
        // next Load will ask for. After a Restart the saved one is found and its experience
        // carries over.
        if (!profile)
        {
            profile = std::make_unique<SnowboardPlayerProfile>();
            profile->profileName = PROFILE_NAME;
        }
        Tq_GameplayFramework::TqWorldInfo::Instance()->AddPlayer(
            std::make_shared<Tq_GameplayFramework::TqPlayerInfo>("local", false, false, false, std::move(profile)));
        registry = &platform.Registry();
        handler = SnowboardPluginHandler::GetInstance();
        platform.World().Step();
    }

    void Restart(const std::function<void()>& aFirst = {})
    {
        // No profile is saved here on purpose: a credit the glue failed to save itself is lost at
        // this point, and the tests rely on that to tell saved credits from those in memory.
        engine::EncryptedStore::Close();
        platform.Restart();
        StartProcess(aFirst);
    }

    // The loading screen's start of the services and of the store.
    void StartServices()
    {
        handler->Initialize();
        // The identifiers are refreshed before the list is requested, and the wait gives the store
        // time to answer. Purchases left unfinished by an earlier process are also delivered in
        // this span, so a test that counts them must subscribe its DoneEvents before calling
        // StartServices.
        registry->IAP()->RefreshProductIdentifiers();
        registry->IAP()->SendProductListRequest();
        platform.Wait(STORE_SECONDS);
    }

    // Looks the profile up anew on each call. The reference must not be kept across a Restart,
    // which loads another object, and the call needs a main player because the lookup is
    // dereferenced unchecked.
    SnowboardPlayerProfile& Profile()
    {
        return *dynamic_cast<SnowboardPlayerProfile*>(
            Tq_GameplayFramework::TqWorldInfo::Instance()->GetMainPlayer()->SavedProfile());
    }

    test::PlatformWorld platform;
    TqPlugin::TqPlugins* registry = nullptr;
    SnowboardPluginHandler* handler = nullptr;
};

// A store plugin that connects but never lists its products.
class ListlessStore : public TqIAP
{
    ENGINE_CLASS(ListlessStore)

public:
    // Claims to be ready, so that the missing product list is the only reason left for the handler
    // to keep asking.
    bool HasInitialized() const override { return true; }
    void SendProductListRequest() override { ++requests; }
    int requests = 0;
};

// Counts matching lines rather than matches, so a line holding the text twice adds one. A file
// that cannot be opened gives 0.
int AnalyticsLines(const std::string& aText)
{
    std::ifstream file(TqPlugin::TqAnalyticsSink::FilePath());
    int count = 0;
    for (std::string line; std::getline(file, line);)
    {
        count += line.find(aText) != std::string::npos ? 1 : 0;
    }
    return count;
}

// One row of the fulfilment table. `granted` is the experience expected on top of the starting
// amount, and `flag` points to the profile member the product must set, or is null for products
// that only give experience.
struct FulfilmentCase
{
    ProductKeys key;
    bool firstBundleBought;
    std::int64_t granted;
    bool SnowboardPlayerProfile::*flag;
};

} // namespace

const engine::ClassInfo& ListlessStore::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<ListlessStore, TqIAP>("Tests.ListlessStore").Build();
    return info;
}
ENGINE_REGISTER_CLASS(ListlessStore);

TEST_F(GlueFixture, EveryProductCreditsTheProfileAsItsKeySays)
{
    // The first bundle ever bought is doubled: BUNDLE_POSEUR_EXP gives 5,000 when
    // firstBundleBought is true and 10,000 when it is false. Rows for the generators and the
    // unlocks grant 0 and are judged by their flag.
    const std::vector<FulfilmentCase> cases = {
        {ProductKeys::BUNDLE_POSEUR_EXP, true, 5'000, nullptr},
        {ProductKeys::BUNDLE_POSEUR_EXP, false, 10'000, nullptr},
        {ProductKeys::BUNDLE_AMATEUR_EXP, false, 20'000, nullptr},
        {ProductKeys::BUNDLE_AMATEUR_EXP, true, 10'000, nullptr},
        {ProductKeys::BUNDLE_NOVICE_EXP, true, 16'500, nullptr},
        {ProductKeys::BUNDLE_SEMI_PRO_EXP, true, 30'000, nullptr},
        {ProductKeys::BUNDLE_PRO_EXP, true, 75'000, nullptr},
        {ProductKeys::BUNDLE_MASTER_EXP, true, 75'000, nullptr},
        {ProductKeys::BUNDLE_LEGEND_EXP, false, 450'000, nullptr},
        {ProductKeys::BUNDLE_HALL_OF_FAME_EXP, true, 500'000, nullptr},
        {ProductKeys::BUNDLE_DOUBLE_GEN_EXP, false, 0, &SnowboardPlayerProfile::_bool_prof_v1},
        {ProductKeys::BUNDLE_QUAD_GEN_EXP, false, 0, &SnowboardPlayerProfile::_bool_prof_v2},
        {ProductKeys::BUNDLE_UNLIMITED_EXP, false, 0, &SnowboardPlayerProfile::_bool_prof_v3},
        {ProductKeys::BUNDLE_UNLOCK_LOCATIONS, false, 0, &SnowboardPlayerProfile::_bool_prof_v4},
        {ProductKeys::BUNDLE_UNLOCK_BOARDS, false, 0, &SnowboardPlayerProfile::_bool_prof_v5},
        {ProductKeys::BUNDLE_UNLOCK_CHARACTERS, false, 0, &SnowboardPlayerProfile::_bool_prof_v6},
    };
    for (const FulfilmentCase& item : cases)
    {
        const std::string id = StoreId(item.key);
        SCOPED_TRACE(id + (item.firstBundleBought ? " after the first bundle" : ""));
        // Assigns into the existing object, so the player keeps its profile while flags and
        // generators of the previous row vanish. The default profile carries no knowledge of this
        // fixture's name, which is therefore set again.
        Profile() = SnowboardPlayerProfile();
        Profile().profileName = PROFILE_NAME;
        // A start other than 0 tells adding from overwriting: 1,000 + 5,000 must end at 6,000. The
        // unlimited product is the exception, replacing the amount with UNLIMITED_EXP while its
        // done event still reports 0.
        Profile().profileEXP = 1'000;
        Profile().SetHasPurchasedFirstBundle(item.firstBundleBought);
        DoneEvents done;
        handler->productPurchased(id, 1, Reason::PURCHASE);
        EXPECT_EQ(Profile().profileEXP, item.key == ProductKeys::BUNDLE_UNLIMITED_EXP
                                            ? SnowboardPlayerProfile::UNLIMITED_EXP
                                            : 1'000 + item.granted);
        EXPECT_EQ(done.lines, std::vector<std::string>{id + " " + std::to_string(item.granted) + " purchase"});
        if (item.flag != nullptr)
        {
            EXPECT_TRUE(Profile().*item.flag);
        }
    }
    // Looks at the profile left by the last row, so BUNDLE_UNLOCK_CHARACTERS has to stay at the
    // end of the table.
    EXPECT_TRUE(Profile()._bool_prof_f3()) << "every rider bought";

    Profile().Set_bool_prof_p1(false);
    Profile().Set_bool_prof_p2(false);
    // The profile is still the fresh one of the last row, for which no generator was bought. Both
    // flags must therefore come from this single restore.
    handler->productPurchased(StoreId(ProductKeys::BUNDLE_QUAD_GEN_EXP), 1, Reason::RESTORE);
    EXPECT_TRUE(Profile()._bool_prof_v1) << "the x4 generator brings the x2 one";
    EXPECT_TRUE(Profile()._bool_prof_v2);
}

TEST_F(GlueFixture, ABundleIsAnnouncedOnlyWhenBoughtSavedAtOnceAndAnUnknownProductCreditsNothing)
{
    engine::Screen::SetResolution(1280, 720, false);
    // The layout folder the start-up chooses for this screen, for this test.
    struct LayoutFolder
    {
        LayoutFolder() { SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/1280/"; }
        // Restores the shared path from a destructor, so the following tests get it back even when
        // an ASSERT leaves this one early.
        ~LayoutFolder() { SnowboardConst::UI_TEMPLATE_BASE_PATH = "Prefabs/UI/"; }
    } layout;
    engine::SceneObject::Create("UICamera")->AddComponent<engine::KitCamera>();
    engine::SceneObject::Create("Popup")->AddComponent<PopUpController>();
    platform.World().Step();
    PopUpController* popup = PopUpController::GetInstance();
    // Guards the dereferences below: without the loaded layout the label would be null.
    ASSERT_TRUE(popup->smallBodyText) << "the popup screen's layout loaded";
    DoneEvents done;
    const std::string amateur = StoreId(ProductKeys::BUNDLE_AMATEUR_EXP);
    const std::int64_t before = Profile().profileEXP;
    handler->productPurchased(amateur, 1, Reason::PURCHASE);
    ASSERT_TRUE(popup->IsPopupActive());
    // The bundle's 10,000 is doubled as a first purchase, and the text shows it with a thousands
    // separator.
    EXPECT_NE(popup->smallBodyText->Text().find("20,000"), std::string::npos) << popup->smallBodyText->Text();
    // Closes the first announcement, so that an active popup after the restore could only come
    // from the restore.
    popup->OnDone();
    handler->productPurchased(amateur, 1, Reason::RESTORE);
    EXPECT_FALSE(popup->IsPopupActive()) << "a restored bundle is credited quietly";
    // An unknown id is logged and credits nothing, yet it still raises a done event with 0, so
    // listeners waiting for the purchase to end are told.
    handler->productPurchased("com.example.unknown", 1, Reason::PURCHASE);
    EXPECT_EQ(Profile().profileEXP, before + 40'000) << "no shop screen marked the first bundle: both doubled";
    EXPECT_EQ(done.lines, (std::vector<std::string>{amateur + " 20000 purchase", amateur + " 20000 restore",
                                                    "com.example.unknown 0 purchase"}));
    EXPECT_EQ(platform.Logs().Count("Wrong product Id! com.example.unknown"), 1);
    // Loads a second copy from the store instead of asking the live profile, which would show the
    // 40,000 even if it had never been saved.
    const auto stored = Tq_GameplayFramework::TqPlayerProfile::Load<SnowboardPlayerProfile>(
        PROFILE_NAME, TqSystemInfo::deviceUniqueIdentifier());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->profileEXP, before + 40'000) << "saved with the purchase, not at the next scene switch";
}

TEST_F(GlueFixture, AStorePurchaseIsCreditedExactlyOnceEvenWhenReportedAgainAndAcrossARestart)
{
    DoneEvents done;
    StartServices();
    const std::string amateur = StoreId(ProductKeys::BUNDLE_AMATEUR_EXP);
    const std::string boards = StoreId(ProductKeys::BUNDLE_UNLOCK_BOARDS);
    const std::int64_t before = Profile().profileEXP;
    // Each purchase gets its own wait and so completes before the next begins. That fixes the
    // order of the two done lines and gives two separate transactions to compare.
    registry->IAP()->PurchaseProduct(amateur, 1);
    platform.Wait(STORE_SECONDS);
    registry->IAP()->PurchaseProduct(boards, 1);
    platform.Wait(STORE_SECONDS);
    ASSERT_EQ(done.lines, (std::vector<std::string>{amateur + " 20000 purchase", boards + " 0 purchase"}));
    ASSERT_FALSE(done.transactions[0].empty());
    EXPECT_NE(done.transactions[0], done.transactions[1]);

    // The store tells of the same bundle transaction once more.
    auto& store = static_cast<const TqPlugin::TqIAPStore&>(*registry->IAP());
    // Takes a copy of the product, so it stays usable after the restart below has replaced the
    // store. Putting the first transaction's id on it makes it a repeat; with a new id it would be
    // a second purchase of the bundle.
    TqPlugin::StoreProduct repeated = *store.Controller()->GetProduct(amateur);
    repeated.transactionID = done.transactions[0];
    // Controller() hands out a const pointer, while processing a purchase changes the controller,
    // hence the cast.
    const_cast<TqPlugin::TqIAPStoreController*>(store.Controller())->ProcessPurchase(repeated);
    // One credit of 20,000 remains, not 40,000. No third done event is raised either, and the
    // warning is the only trace of the repeat.
    EXPECT_EQ(Profile().profileEXP, before + 20'000);
    EXPECT_EQ(done.lines.size(), 2u);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Warning, "was credited already"), 1);

    Restart();
    DoneEvents again;
    StartServices();
    EXPECT_EQ(Profile().profileEXP, before + 20'000) << "the bundle was saved once, and not given again";
    EXPECT_TRUE(Profile()._bool_prof_v5);
    // A restart restores the owned boards pack but not the experience bundle, which is used up
    // once credited. A restored bundle would add another line here and another 20,000 above.
    EXPECT_EQ(again.lines, std::vector<std::string>{boards + " 0 restore"}) << "the owned pack comes back";
    auto& restarted = static_cast<const TqPlugin::TqIAPStore&>(*registry->IAP());
    // The same old transaction is reported to a new process. Only a record of credited
    // transactions that was saved to disk can recognise it now.
    const_cast<TqPlugin::TqIAPStoreController*>(restarted.Controller())->ProcessPurchase(repeated);
    EXPECT_EQ(Profile().profileEXP, before + 20'000) << "the ledger outlives the process";
}

TEST_F(GlueFixture, APurchaseCutOffBeforeOrAfterItsSavedCreditIsCreditedExactlyOnceAtTheNextStart)
{
    // One moment of death. `beforeTheGlue` places the throwing subscriber ahead of the glue or
    // behind it, and `savedBeforeTheKill` is the credit the next process must already find in the
    // stored profile.
    struct Kill
    {
        const char* when;
        bool beforeTheGlue;
        std::int64_t savedBeforeTheKill;
    };
    const std::string amateur = StoreId(ProductKeys::BUNDLE_AMATEUR_EXP);
    for (const Kill& kill : {Kill{"before the credit", true, 0}, Kill{"after the saved credit", false, 20'000}})
    {
        SCOPED_TRACE(kill.when);
        // The process dies inside the store's report: ProcessPurchase never returns.
        engine::EventToken killer;
        const auto subscribeKiller = [&killer] {
            // Throwing leaves the store's report before the purchase can be finished, so the
            // transaction stays pending as it would after a real kill. The exception is caught and
            // logged further up, which the count of "threw: killed" confirms.
            killer = TqIAP::OnProductPurchasedEvent.Add(
                [](const std::string&, int, Reason) { throw std::runtime_error("killed"); });
        };
        // Passed into the restart, the killer subscribes first and throws before the glue sees the
        // purchase. Added after it, the killer runs when the glue has already credited and saved.
        Restart(kill.beforeTheGlue ? std::function<void()>(subscribeKiller) : std::function<void()>());
        if (!kill.beforeTheGlue)
        {
            subscribeKiller();
        }
        StartServices();
        // Taken anew in each round, because the second round starts with the 20,000 the first one
        // left in the stored profile.
        const std::int64_t before = Profile().profileEXP;
        registry->IAP()->PurchaseProduct(amateur, 1);
        platform.Wait(STORE_SECONDS);
        // Must go before the restart, otherwise the renewed delivery would be killed as well.
        TqIAP::OnProductPurchasedEvent.Remove(killer);
        ASSERT_EQ(platform.Logs().Count(engine::LogType::Error, "threw: killed"), 1);

        Restart();
        // Read before the services start, so the store has not delivered again: the first round
        // finds nothing added, the second finds 20,000.
        EXPECT_EQ(Profile().profileEXP, before + kill.savedBeforeTheKill);
        DoneEvents done;
        StartServices();
        EXPECT_EQ(Profile().profileEXP, before + 20'000) << "delivered again and credited once";
        // In the first round the new delivery is the real credit and raises one done event. In the
        // second the transaction is recognised, so there is no event but a warning, and the total
        // stays at 20,000.
        EXPECT_EQ(done.lines.size(), kill.beforeTheGlue ? 1u : 0u);
        EXPECT_EQ(platform.Logs().Count(engine::LogType::Warning, "was credited already"), kill.beforeTheGlue ? 0 : 1);

        // Another start proves that the second delivery also finished the transaction, including
        // the case where it was only recognised and not credited.
        Restart();
        StartServices();
        EXPECT_EQ(Profile().profileEXP, before + 20'000) << "finished, so not delivered a third time";
    }
}

// A purchase the store completes while no profile is loaded stays unfinished: the store
// brings it again at the next start, and then it is credited once.
TEST_F(GlueFixture, APurchaseWithNoProfileToCreditIsDeliveredAgainAtTheNextStart)
{
    StartServices();
    const std::int64_t before = Profile().profileEXP;
    // Saved by hand because removing the player takes the profile away with it. Profile() must not
    // be called again until Restart has added a player.
    Profile().Save(TqSystemInfo::deviceUniqueIdentifier());
    Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    world->RemovePlayer(world->GetMainPlayer());
    ASSERT_EQ(world->GetMainPlayer(), nullptr);
    DoneEvents lost;
    registry->IAP()->PurchaseProduct(StoreId(ProductKeys::BUNDLE_AMATEUR_EXP), 1);
    platform.Wait(STORE_SECONDS);
    // No done event may be raised for a purchase that reached no profile, and the transaction has
    // to stay pending so the store keeps it for later.
    EXPECT_TRUE(lost.lines.empty());
    EXPECT_EQ(TqPlugin::TqHeadlessStore::Instance()->PendingTransactions().size(), 1u) << "left unfinished";

    Restart();
    DoneEvents done;
    StartServices();
    EXPECT_EQ(Profile().profileEXP, before + 20'000) << "delivered again and credited";
    EXPECT_EQ(done.lines.size(), 1u);
    EXPECT_TRUE(TqPlugin::TqHeadlessStore::Instance()->PendingTransactions().empty());
    Restart();
    StartServices();
    EXPECT_EQ(Profile().profileEXP, before + 20'000) << "finished, so credited only once";
}

TEST_F(GlueFixture, InitializeStartsTheServicesOnceAndAsksForTheProductListUntilItArrives)
{
    // Sets the run count to the threshold at which the review prompt is due. The counter is
    // static, so it goes back to 0 right after the two calls.
    SnowboardConst::APP_RUN_COUNT = SnowboardConst::SHOW_POP_UP_AFTER;
    // Keeps the headless store from ever becoming ready, so no product list can arrive by itself.
    TqPlugin::TqHeadlessStore::Instance()->Script().initialize = "never";
    handler->Initialize();
    // The second call has to change nothing; each count of 1 below would be 2 if the start ran
    // again.
    handler->Initialize();
    SnowboardConst::APP_RUN_COUNT = 0;
    EXPECT_TRUE(handler->HasInitialized());
    EXPECT_EQ(platform.Logs().Count("Loading Ostrel Config"), 1);
    EXPECT_EQ(platform.Logs().Count("Ostrel Config Loaded:True"), 1);
    EXPECT_EQ(platform.Logs().Count("Mediation system started! With [TqOstrel] ad system."), 1);
    EXPECT_EQ(TqPlugin::TqHeadlessServices::Requests().size(), 1u) << "the review prompt, once";
    EXPECT_EQ(engine::StoredSettings::GetInt(SnowboardConst::KEY_RATE_IT_SHOWN, 0), 1);
    // The success of the ad service is reported in a later frame, so a few steps are needed before
    // the flag can be read.
    platform.World().Step(3);
    EXPECT_TRUE(handler->HasOstrelInitialized());
    EXPECT_EQ(platform.Logs().Count("OnInitOstrelSuccess"), 1);

    auto* listless = engine::SceneObject::Create("Listless")->AddComponent<ListlessStore>();
    // Swaps the store the registry hands out. From here on the handler's requests land in a
    // counter.
    registry->m_iap = listless;
    // 0.9 x 5 s = 4.5 s, just short of the first request.
    platform.Wait(SnowboardPluginHandler::PRODUCT_LIST_REQUEST_DELTA * 0.9f);
    EXPECT_EQ(listless->requests, 0) << "the first request comes more than 5 s after the start";
    // Brings the total to 4.5 + 15 = 19.5 s. Requests fall shortly after 5, 10 and 15 s, and the
    // fourth is not due before 20 s.
    platform.Wait(SnowboardPluginHandler::PRODUCT_LIST_REQUEST_DELTA * 3.0f);
    EXPECT_EQ(listless->requests, 3) << "one every 5 s";
    // A further 100 s is far more than the remaining requests need, so the count stops at the
    // limit and not for lack of time.
    platform.Wait(SnowboardPluginHandler::PRODUCT_LIST_REQUEST_DELTA * 20.0f);
    EXPECT_EQ(listless->requests, SnowboardPluginHandler::PRODUCT_LIST_REQUEST_MAX_COUNT);
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Warning, "Still no product list available!"), 10);
}

TEST_F(GlueFixture, OfflineRunsAreReportedOneASecondOnceOnlineAndTheTVSkipsTheAds)
{
    engine::StoredSettings::SetInt(SnowboardPluginHandler::OFFLINE_SESSIONS, 3);
    TqPlugin::TqApplication::SetInternetReachability(TqPlugin::TqApplication::NetworkReachability::NotReachable);
    handler->SyncOfflineSessionsAnalytics();
    EXPECT_FALSE(handler->IsSyncing()) << "offline: nothing to report yet";
    TqPlugin::TqApplication::SetInternetReachability(
        TqPlugin::TqApplication::NetworkReachability::ReachableViaLocalAreaNetwork);
    registry->Analytics()->LogEvent("start");
    handler->SyncOfflineSessionsAnalytics();
    // A call during a running report must not start a second one, or the three sessions would be
    // written more than three times.
    handler->SyncOfflineSessionsAnalytics();
    EXPECT_TRUE(handler->IsSyncing());
    // Three sessions at one a second need about 3 s; the extra half second lets the last one
    // finish.
    platform.Wait(3.5f);
    EXPECT_FALSE(handler->IsSyncing());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::StoredSettings::GetInt(SnowboardPluginHandler::OFFLINE_SESSIONS, -1), 0);
    EXPECT_EQ(AnalyticsLines("\"SessionConnection\":\"Offline\""), 3);

    // The device has to change before Initialize, which decides by it whether the ads and the
    // recorder are started. Analytics still run there, as the one device class line shows.
    platform.UseDevice("tvbox");
    handler->Initialize();
    EXPECT_EQ(platform.Logs().Count("Loading Ostrel Config"), 0);
    EXPECT_EQ(platform.Logs().Count("Mediation system started!"), 0);
    EXPECT_EQ(registry->MediationController()->AdSystem(), nullptr);
    EXPECT_FALSE(registry->Recorder()->Enabled());
    EXPECT_EQ(AnalyticsLines("DeviceClassGroup"), 1);
}

TEST_F(GlueFixture, AConfigurationThatCannotBeReadIsLoggedAndStartUpGoesOn)
{
    PluginDatabase& database = *PluginDatabase::Instance();
    const std::string shipped = database.OstrelConfig;
    // The database is a shared instance, so the shipped path is put back as soon as Initialize has
    // used the wrong one.
    database.OstrelConfig = "Ostrel/Missing";
    handler->Initialize();
    database.OstrelConfig = shipped;
    EXPECT_EQ(platform.Logs().Count(engine::LogType::Error, "Exception when loading config settings:"), 1);
    EXPECT_EQ(platform.Logs().Count("Mediation system started! With [TqOstrel] ad system."), 1);
    EXPECT_TRUE(handler->HasInitialized());
    platform.World().Step(3);
    // The failure stays confined to the ad service: mediation and the handler itself report their
    // start, and only this flag remains false even after the frames in which success would arrive.
    EXPECT_FALSE(handler->HasOstrelInitialized());
}
