#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "platform/TqIAP.h"

#include <atomic>
#include <string>
#include <vector>

// The game's one persistent glue to the platform services: it starts them at the loading
// screen, asks the store for its product list until one arrives, credits every purchase
// the store reports to the main player's profile, relays the outcomes to the screens and
// reports the runs finished offline once the device is online again.
class SnowboardPluginHandler : public engine::Component
{
    ENGINE_CLASS(SnowboardPluginHandler)

public:
    using ePurchaseSuccessReason = TqPlugin::TqIAP::ePurchaseSuccessReason;

    static constexpr float PRODUCT_LIST_REQUEST_DELTA = 5.0f;
    static constexpr int PRODUCT_LIST_REQUEST_MAX_COUNT = 10;
    static constexpr const char* OFFLINE_SESSIONS = "OfflineSessions";
    // The store transactions already credited, newest last, so a repeated report of one
    // credits nothing. An entry of the encrypted store, saved in the same commit as the
    // profile it was credited to: a process killed at any moment keeps both or neither.
    static constexpr const char* CREDITED_TRANSACTIONS = "SnowboardPluginHandler.Credited";
    static constexpr std::size_t CREDITED_TRANSACTIONS_KEPT = 200;

    // Product id, experience granted, true for a purchase (false for a restore).
    static inline engine::Event<const std::string&, int, bool> productPurchasedDone;
    static inline engine::Event<> productPurchasedFailed;
    static inline engine::Event<> productPurchaseCanceled;

    // The one instance, made on first use.
    static SnowboardPluginHandler* GetInstance();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the services; runs once.
    void Initialize();
    void SyncOfflineSessionsAnalytics();

    // Credits the purchase to the main player's profile and saves it.
    void productPurchased(const std::string& productId, int counter, ePurchaseSuccessReason reason);
    void productPurchasedFail();
    void productPurchasedCancel();
    void HandleIAPHouseAd(const std::string& sku);

    bool HasInitialized() const { return hasInitialized; }
    bool HasOstrelInitialized() const { return hasOstrelInitialized.load(); }
    int ProductListRequestCount() const { return m_productListRequestCount; }
    bool IsSyncing() const { return isSyncing; }

private:
    void LoadOstrelConfig();
    void InitializeOstrel();
    void OnInitOstrelSuccess();
    void OnInitOstrelError();
    void ShowRatePrompt();
    engine::Routine ReportOfflineSessions();
    // The experience granted; the profile changed as the product says.
    int Credit(const std::string& productId, ePurchaseSuccessReason reason);
    static bool WasCredited(const std::string& aTransaction);
    static void RememberCredited(const std::string& aTransaction);

    bool hasInitialized = false;
    std::atomic<bool> hasOstrelInitialized = false;
    float m_lastProductListRequestTime = 0.0f;
    int m_productListRequestCount = 0;
    bool isSyncing = false;
    bool m_subscribed = false;

    static inline engine::Ref<SnowboardPluginHandler> sInstance;
};
