/*
 * Connects the game to the platform services and turns store purchases into credit on the player's
 * profile. Start subscribes to the store's events, Initialize brings the services up once, and
 * Update asks again for a product list that has not arrived. A purchase passes through
 * productPurchased in a fixed order: check the ledger of credited transactions, credit the
 * profile, add the transaction to the ledger, save, then tell the listeners. Ledger and credit are
 * committed by the same save, which is what keeps a transaction reported twice from being paid
 * twice.
 */
#include "ui/SnowboardPluginHandler.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/EncryptedStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/TextFormat.h"

#include "content/KEYS.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "platform/DEVICE.h"
#include "platform/OstrelBridge.h"
#include "platform/OstrelEvents.h"
#include "platform/PluginDatabase.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqApplication.h"
#include "platform/TqBuildInfo.h"
#include "platform/TqEtcetera.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "ui/PopUpController.h"
#include "ui/Utils.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <sstream>

ENGINE_REGISTER_CLASS(SnowboardPluginHandler);

namespace
{

constexpr const char* NAME = "SnowboardPluginHandler";
// Ends each id in the stored ledger. An id that contained this character would be read back as two
// and no longer match.
constexpr char LEDGER_SEPARATOR = '\n';
constexpr float OFFLINE_REPORT_INTERVAL = 1.0f;
constexpr const char* CONFIG_FOLDER = "Resources/";
constexpr const char* CONFIG_EXTENSION = ".json";

// The non-bundle products in the order their ids are compared.
constexpr std::array<IAPKeys::ProductKeys, 6> UNLOCK_ORDER = {
    IAPKeys::ProductKeys::BUNDLE_DOUBLE_GEN_EXP, IAPKeys::ProductKeys::BUNDLE_QUAD_GEN_EXP,
    IAPKeys::ProductKeys::BUNDLE_UNLIMITED_EXP,  IAPKeys::ProductKeys::BUNDLE_UNLOCK_LOCATIONS,
    IAPKeys::ProductKeys::BUNDLE_UNLOCK_BOARDS,  IAPKeys::ProductKeys::BUNDLE_UNLOCK_CHARACTERS,
};
// Credit casts 0 to 7 to ProductKeys, so the first eight enumerators have to be the experience
// bundles. A key inserted among them would shift the range and be treated as a bundle.
constexpr int BUNDLE_COUNT = 8;

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

TqPlugins* Registry()
{
    return TqPlugins::Instance();
}

// Null when the world, the main player or a profile of this type is missing, which can be the case
// when the store delivers a purchase early.
SnowboardPlayerProfile* MainProfile()
{
    Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

// A missing database or record counts as no match, so the searches in Credit simply move on to the
// next key.
bool IsProduct(const std::string& aProductId, IAPKeys::ProductKeys aKey)
{
    const PluginDatabase* database = PluginDatabase::Instance();
    const IAPDefinition* record = database != nullptr ? database->GetProductDefinition(aKey) : nullptr;
    return record != nullptr && record->androidKeyLite == aProductId;
}

// Handles the keys listed in UNLOCK_ORDER. A key added to that list needs a case here too, because
// the default branch ignores it without a message.
void ApplyUnlock(SnowboardPlayerProfile& aProfile, IAPKeys::ProductKeys aKey)
{
    switch (aKey)
    {
        case IAPKeys::ProductKeys::BUNDLE_DOUBLE_GEN_EXP:
            aProfile.Set_bool_prof_p1(true);
            break;
        case IAPKeys::ProductKeys::BUNDLE_QUAD_GEN_EXP:
            aProfile.Set_bool_prof_p2(true);
            break;
        case IAPKeys::ProductKeys::BUNDLE_UNLIMITED_EXP:
            aProfile.SetUnlimitedEXP();
            break;
        case IAPKeys::ProductKeys::BUNDLE_UNLOCK_LOCATIONS:
            aProfile.UnlockAllLocations();
            break;
        case IAPKeys::ProductKeys::BUNDLE_UNLOCK_BOARDS:
            aProfile.UnlockAllBoards();
            break;
        case IAPKeys::ProductKeys::BUNDLE_UNLOCK_CHARACTERS:
            aProfile.UnlockAllCharacters();
            break;
        default:
            break;
    }
}

// Returns the ids oldest first, the order in which RememberCredited appended them; its trimming
// depends on that. It also leaves the store's key set to the profile's.
std::vector<std::string> CreditedLedger()
{
    std::vector<std::string> ledger;
    // Under the profile's key, as the profile's save writes it.
    engine::EncryptedStore::SetKey(TqSystemInfo::deviceUniqueIdentifier());
    std::istringstream stored(engine::EncryptedStore::GetString(SnowboardPluginHandler::CREDITED_TRANSACTIONS, ""));
    // The text "a\nb\n" gives a and b. An entry that has not been written yet gives an empty
    // ledger, and blank lines are dropped so that an empty id never counts as credited.
    for (std::string id; std::getline(stored, id, LEDGER_SEPARATOR);)
    {
        if (!id.empty())
        {
            ledger.push_back(id);
        }
    }
    return ledger;
}

} // namespace

const engine::ClassInfo& SnowboardPluginHandler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardPluginHandler, engine::Component>("SnowboardPluginHandler").Build();
    return info;
}

SnowboardPluginHandler* SnowboardPluginHandler::GetInstance()
{
    // The component is created on demand, and again if the earlier one has gone. The new object is
    // made to survive scene loads in Start, not here.
    if (sInstance.Get() == nullptr)
    {
        sInstance = engine::SceneObject::Create(NAME)->AddComponent<SnowboardPluginHandler>();
    }
    return sInstance.Get();
}

void SnowboardPluginHandler::Start()
{
    engine::DontDestroyOnLoad(&GetSceneObject());
    // Subscribing twice would run the purchase handlers twice for one store event.
    if (m_subscribed)
    {
        return;
    }
    m_subscribed = true;
    TqPlugin::TqIAP::OnProductPurchasedEvent.Add(this, &SnowboardPluginHandler::productPurchased);
    TqPlugin::TqIAP::OnProductPurchasedFailEvent.Add(this, &SnowboardPluginHandler::productPurchasedFail);
    TqPlugin::TqIAP::OnProductPurchasedCancelEvent.Add(this, &SnowboardPluginHandler::productPurchasedCancel);
}

void SnowboardPluginHandler::OnDestroy()
{
    // A second component being destroyed must not clear the reference to the one in use.
    if (sInstance.Get() == this)
    {
        sInstance = engine::Ref<SnowboardPluginHandler>();
    }
}

void SnowboardPluginHandler::Initialize()
{
    // Later calls return at once, so the mediator is not added twice and the device class is not
    // reported twice.
    if (hasInitialized)
    {
        return;
    }
    Tq_GameplayFramework::TqQualitySettings::LoadQualitySettings(false);
    Tq_GameplayFramework::TqQualitySettings::ApplyQualitySettings();
    TqPlugins* registry = Registry();
    // A television gets neither ad mediation nor recording; the flag is used for both further
    // down.
    const bool isTV = TqEtcetera::IsGoogleTV() || TqEtcetera::IsAmazonTV();
    TqMediationController* mediator = registry != nullptr ? registry->MediationController() : nullptr;
    if (!isTV && mediator != nullptr)
    {
        // The configuration is handed to the bridge before the mediator is registered and
        // mediation starts. If loading fails, the error is logged there and the start-up carries
        // on.
        LoadOstrelConfig();
        mediator->AddMediator(TqMediation::eMediator::Ostrel, {});
        mediator->StartMediation();
    }
    const PluginDatabase* database = PluginDatabase::Instance();
    if (registry != nullptr && registry->Twitter() != nullptr && database != nullptr)
    {
        registry->Twitter()->Init(database->Twitter().ConsumerKey(), database->Twitter().ConsumerSecret());
    }
    if (registry != nullptr && registry->IAP() != nullptr)
    {
        registry->IAP()->Initialize();
    }
    TqPlugin::TqRecorder* recorder = registry != nullptr ? registry->Recorder() : nullptr;
    if (recorder != nullptr)
    {
        recorder->SetLowQualityDevice(true);
    }
    // Update measures its retry interval from here, so the store has one full interval to deliver
    // the product list before the first repeated request.
    m_lastProductListRequestTime = engine::Time::UnscaledTime();
    // Crash reporting stays off when no id is configured. Without build information it is enabled
    // with an empty version.
    if (database != nullptr && !database->EngineCrashPUID_Lite().empty())
    {
        const TqBuildInfo* build = TqBuildInfo::GetInfo();
        TqPlugins::EnableEngineCrashReporting(database->EngineCrashPUID_Lite(),
                                              build != nullptr ? build->GameVersion() : std::string(),
                                              TqSystemInfo::deviceUniqueIdentifier());
    }
    if (recorder != nullptr)
    {
        recorder->SetEnabled(!isTV);
    }
    // Runs after the quality settings were loaded and applied above, since the profile takes its
    // values from them.
    if (SnowboardPlayerProfile* profile = MainProfile())
    {
        profile->SyncWithQualitySettings();
    }
    hasInitialized = true;
    if (registry != nullptr && registry->Analytics() != nullptr)
    {
        registry->Analytics()->LogEventWithParameters(KEYS::EventName(KEYS::LocalyticsEventTags::DeviceClassGroup),
                                                      {{"DeviceClass", engine::EnumName(DEVICE::DEVICE_CLASS)}});
    }
    ShowRatePrompt();
}

void SnowboardPluginHandler::ShowRatePrompt()
{
    // The prompt needs three things: it has not been shown before, the network is reachable and
    // the game has been started often enough. When one is missing nothing is stored, so a later
    // start can still ask.
    if (engine::StoredSettings::GetInt(SnowboardConst::KEY_RATE_IT_SHOWN, 0) != 0 ||
        TqPlugin::TqApplication::internetReachability() == TqPlugin::TqApplication::NetworkReachability::NotReachable ||
        SnowboardConst::APP_RUN_COUNT < SnowboardConst::SHOW_POP_UP_AFTER)
    {
        return;
    }
    // Stored before the question is asked, so the player is not asked again even if the game ends
    // while the prompt is open.
    engine::StoredSettings::SetInt(SnowboardConst::KEY_RATE_IT_SHOWN, 1);
    engine::StoredSettings::Save();
    TqPlugins* registry = Registry();
    if (registry != nullptr && registry->MarketUserReview() != nullptr)
    {
        engine::Localization& texts = engine::Localization::Instance();
        registry->MarketUserReview()->AskForUserReview(texts.Get("popup_rate_title"), texts.Get("popup_rate_message"),
                                                       std::string());
    }
}

void SnowboardPluginHandler::LoadOstrelConfig()
{
    const PluginDatabase* database = PluginDatabase::Instance();
    const std::string name = database != nullptr ? database->OstrelConfigName() : std::string();
    if (name.empty())
    {
        return;
    }
    try
    {
        engine::Log::Info("Loading Ostrel Config\n" + name);
        // A configured name of abc resolves to Resources/abc.json.
        const auto file = engine::Resources::ResolveAssetFile(CONFIG_FOLDER + name + CONFIG_EXTENSION);
        std::ifstream stream;
        if (file)
        {
            stream.open(*file, std::ios::binary);
        }
        if (!stream)
        {
            throw std::runtime_error("no text resource " + name);
        }
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        const bool loaded = OstrelBridge::LoadConfig(text);
        engine::Log::Info(std::string("Ostrel Config Loaded:") + BoolText(loaded));
        // The ad library is started only after the bridge has accepted the configuration text.
        if (loaded)
        {
            InitializeOstrel();
        }
    }
    catch (const std::exception& exception)
    {
        engine::Log::Error(std::string("Exception when loading config settings:") + exception.what());
    }
}

void SnowboardPluginHandler::InitializeOstrel()
{
    // The callback can arrive after this component has been destroyed, so it captures a Ref and
    // checks it instead of capturing this.
    engine::Ref<SnowboardPluginHandler> self(this);
    OstrelBridge::Ads::Initialize([self](bool aInitialized) {
        engine::Log::Info(std::string("Enqueue:") + BoolText(aInitialized));
        SnowboardPluginHandler* handler = self.Get();
        if (handler == nullptr)
        {
            return;
        }
        handler->hasOstrelInitialized = aInitialized;
        // The result handlers are queued for the main thread. The Ref is resolved a second time
        // inside because the component may disappear between queuing and running.
        OstrelEvents::RunOnMainThread([self, aInitialized] {
            if (SnowboardPluginHandler* current = self.Get())
            {
                aInitialized ? current->OnInitOstrelSuccess() : current->OnInitOstrelError();
            }
        });
    });
}

void SnowboardPluginHandler::OnInitOstrelSuccess()
{
    engine::Log::Info("OnInitOstrelSuccess");
}

void SnowboardPluginHandler::OnInitOstrelError()
{
    engine::Log::Info("OnInitOstrelError");
}

void SnowboardPluginHandler::Update()
{
    TqPlugins* registry = Registry();
    TqPlugin::TqIAP* iap = registry != nullptr ? registry->IAP() : nullptr;
    // Polling ends once the list is there or the maximum number of requests has been sent. Until
    // the store has initialised, no request is sent and none is counted.
    if (m_productListRequestCount >= PRODUCT_LIST_REQUEST_MAX_COUNT || iap == nullptr || !iap->HasInitialized() ||
        iap->HasProductList())
    {
        return;
    }
    // Unscaled time keeps the retries going while the game's time is paused or slowed.
    const float now = engine::Time::UnscaledTime();
    if (now > m_lastProductListRequestTime + PRODUCT_LIST_REQUEST_DELTA)
    {
        engine::Log::Warning("Still no product list available! SendProductListRequest");
        ++m_productListRequestCount;
        m_lastProductListRequestTime = now;
        iap->SendProductListRequest();
    }
}

void SnowboardPluginHandler::SyncOfflineSessionsAnalytics()
{
    // One coroutine at a time: two running together would read the same count and report the same
    // session twice.
    if (isSyncing)
    {
        return;
    }
    StartCoroutine(ReportOfflineSessions());
}

engine::Routine SnowboardPluginHandler::ReportOfflineSessions()
{
    isSyncing = true;
    while (isSyncing)
    {
        // Read afresh on each pass. With 3 stored sessions the loop sends three events about a
        // second apart, storing 2, 1 and 0, and the fourth pass finds 0 and stops. If the network
        // drops in between, the remaining count stays stored for a later call.
        const int count = engine::StoredSettings::GetInt(OFFLINE_SESSIONS, 0);
        if (count <= 0 || TqPlugin::TqApplication::internetReachability() ==
                              TqPlugin::TqApplication::NetworkReachability::NotReachable)
        {
            isSyncing = false;
            co_return;
        }
        TqPlugins* registry = Registry();
        if (registry != nullptr && registry->Analytics() != nullptr)
        {
            registry->Analytics()->LogEventWithParameters(KEYS::EventName(KEYS::LocalyticsEventTags::SessionConnection),
                                                          {{"SessionConnection", "Offline"}});
        }
        engine::StoredSettings::SetInt(OFFLINE_SESSIONS, count - 1);
        // Saved after each report, so closing the game halfway does not send the finished ones
        // again.
        engine::StoredSettings::Save();
        co_await engine::WaitForSeconds{OFFLINE_REPORT_INTERVAL};
    }
}

void SnowboardPluginHandler::productPurchased(const std::string& productId, int counter, ePurchaseSuccessReason reason)
{
    engine::Log::Info(std::string(NAME) + " -->> " + productId +
                      " number of times purchased that item: " + std::to_string(counter));
    const std::string transaction = TqPlugin::TqIAP::CurrentTransactionID();
    // A repeated transaction ends here without credit, save or event. An empty id cannot be looked
    // up, so such a purchase is credited without the ledger.
    if (!transaction.empty() && WasCredited(transaction))
    {
        engine::Log::Warning(std::string(NAME) + ": the store reported transaction " + transaction + " of " +
                             productId + " again; it was credited already");
        return;
    }
    SnowboardPlayerProfile* profile = MainProfile();
    // Without a profile nothing is credited or remembered, and the transaction is kept pending.
    // Letting the store finish it would lose the purchase.
    if (profile == nullptr)
    {
        engine::Log::Error(std::string(NAME) + ": no player profile to credit " + productId +
                           " to; the store delivers it again at the next start");
        TqPlugin::TqIAP::KeepCurrentTransactionPending();
        return;
    }
    const int granted = Credit(productId, reason);
    // Has to come between the credit and the save. If the credit were saved without the id, a
    // crash followed by a new delivery would pay the purchase again.
    if (!transaction.empty())
    {
        RememberCredited(transaction);
    }
    // A paid purchase must survive a crash before the next scene switch; the store
    // finishes the transaction only once this has returned.
    profile->Save(TqSystemInfo::deviceUniqueIdentifier());
    // Raised after the save, so listeners react to credit that is already stored. The last
    // argument tells them whether this was a new purchase or another kind of delivery.
    productPurchasedDone.Raise(productId, granted, reason == ePurchaseSuccessReason::PURCHASE);
}

// Requires a main profile, which productPurchased has checked just before. Returns the experience
// added; 0 stands for an unlock and for an unknown id alike.
int SnowboardPluginHandler::Credit(const std::string& productId, ePurchaseSuccessReason reason)
{
    SnowboardPlayerProfile& profile = *MainProfile();
    for (int key = 0; key < BUNDLE_COUNT; ++key)
    {
        const auto bundle = static_cast<IAPKeys::ProductKeys>(key);
        if (!IsProduct(productId, bundle))
        {
            continue;
        }
        int amount = SnowboardConst::_s_int_f1(productId);
        // Until the profile counts a first bundle, the amount is doubled: a bundle worth 500 gives
        // 1000. The doubled figure is what goes to analytics, the profile, the popup and the
        // caller.
        if (!profile.HasPurchasedFirstBundle())
        {
            amount *= 2;
        }
        SnowboardAnalyticsHelper::LogResourceEvent(
            amount, SnowboardAnalyticsHelper::eResourceEventItemType::IAP,
            engine::EnumName(SnowboardAnalyticsHelper::GetProductKey(productId)));
        profile.AddEXP(amount);
        // Deliveries for any other reason add the experience without opening a popup.
        if (reason == ePurchaseSuccessReason::PURCHASE)
        {
            // Without the intro's popup screen (a command, a test) the credit goes unannounced.
            PopUpController* popup = PopUpController::Existing() != nullptr ? PopUpController::GetInstance() : nullptr;
            if (popup != nullptr)
            {
                engine::Localization& texts = engine::Localization::Instance();
                popup->ShowSmallInfoPopup(
                    engine::TextFormat::Format(texts.Get("popup_experience_points_text"), Utils::FormatN0(amount)),
                    texts.Get("popup_sucessful_title"), nullptr, std::nullopt, false);
            }
        }
        return amount;
    }
    // Reached when no bundle matched. Unlocks change the profile's flags or content and add no
    // experience through this method, hence the 0.
    for (IAPKeys::ProductKeys key : UNLOCK_ORDER)
    {
        if (IsProduct(productId, key))
        {
            ApplyUnlock(profile, key);
            return 0;
        }
    }
    engine::Log::Warning("Wrong product Id! " + productId);
    return 0;
}

// Looks at the stored ledger on each call, so it also recognises transactions credited in earlier
// runs, as far back as the ledger reaches.
bool SnowboardPluginHandler::WasCredited(const std::string& aTransaction)
{
    const std::vector<std::string> ledger = CreditedLedger();
    return std::find(ledger.begin(), ledger.end(), aTransaction) != ledger.end();
}

void SnowboardPluginHandler::RememberCredited(const std::string& aTransaction)
{
    // This read also sets the store's key, which the SetString at the end relies on.
    std::vector<std::string> ledger = CreditedLedger();
    ledger.push_back(aTransaction);
    if (ledger.size() > CREDITED_TRANSACTIONS_KEPT)
    {
        // Drops the oldest ids from the front. If three were kept, a, b, c, d would become b, c,
        // d. The size check above guarantees that stepping back from the end stays inside the
        // vector.
        ledger.erase(ledger.begin(), ledger.end() - static_cast<std::ptrdiff_t>(CREDITED_TRANSACTIONS_KEPT));
    }
    std::string stored;
    for (const std::string& id : ledger)
    {
        // The separator follows the last id too; CreditedLedger reads that form back without
        // producing an extra entry.
        stored += id + LEDGER_SEPARATOR;
    }
    // Saved with the profile's credit, by the profile's save.
    engine::EncryptedStore::SetString(CREDITED_TRANSACTIONS, stored);
}

// Passes the store's failure on to this component's own listeners; neither the profile nor the
// ledger is touched. Cancelling below works the same way through its own event.
void SnowboardPluginHandler::productPurchasedFail()
{
    engine::Log::Info(std::string(NAME) + " -->> productPurchasedFail ");
    productPurchasedFailed.Raise();
}

void SnowboardPluginHandler::productPurchasedCancel()
{
    engine::Log::Info(std::string(NAME) + " -->> productPurchasedCancel");
    productPurchaseCanceled.Raise();
}

void SnowboardPluginHandler::HandleIAPHouseAd(const std::string& sku)
{
    productPurchased(sku, 1, ePurchaseSuccessReason::PURCHASE);
}
