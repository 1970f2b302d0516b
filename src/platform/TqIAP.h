#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"

#include "platform/PluginDatabase.h"
#include "platform/TqHeadlessStore.h"
#include "platform/TqPluginBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TqPlugin
{

// The purchase plugin: the store operations and the static outcome events. This base
// logs the not-supported line for each operation.
class TqIAP : public TqPluginBase
{
    ENGINE_CLASS(TqIAP)

public:
    enum class ePurchaseSuccessReason : std::int32_t
    {
        PURCHASE = 0,
        RESTORE = 1,
    };

    static inline engine::Event<const std::string&, int, ePurchaseSuccessReason> OnProductPurchasedEvent;
    static inline engine::Event<> OnProductPurchasedFailEvent;
    static inline engine::Event<> OnProductPurchasedCancelEvent;
    static inline engine::Event<bool> OnProductRestoredEvent;
    static inline engine::Event<> OnProductRestoreFailedEvent;
    static inline engine::Event<> OnInitialize;
    static inline engine::Event<> OnInitializeFailed;

    virtual void Initialize();
    virtual bool HasInitialized() const { return false; }
    virtual void PurchaseProduct(const std::string& aProductIdentifier, int aQty);
    virtual void RefreshProductIdentifiers();
    virtual void CheckPromotionalIAP();
    virtual void RestoreIAP();
    virtual void LoadTestProducts(const std::string& aFilename);
    virtual std::string GetFormattedPrice(const std::string& aProductId) const;
    virtual void SendProductListRequest();

    bool HasProductList() const { return hasProductList; }
    // The store's transaction that OnProductPurchasedEvent is reporting; empty outside
    // the event and for owned products the store delivers again.
    static const std::string& CurrentTransactionID() { return s_currentTransaction; }
    // Called from OnProductPurchasedEvent by a listener that could not credit the purchase:
    // the store keeps the transaction unfinished and delivers it again at the next start.
    static void KeepCurrentTransactionPending() { s_keepPending = true; }

    bool hasInititalized = false;
    bool hasProductList = false;
    bool canMakePayment = true;
    std::vector<std::string> productIdentifiers;
    std::vector<std::string> verificationURLs;
    std::vector<std::string> nonconsumableList;

private:
    friend class TqIAPStoreController;
    static inline std::string s_currentTransaction;
    static inline bool s_keepPending = false;
};

// The store's listener: registers the catalogue, starts purchases and restores, and turns
// the store's answers into the plugin's static events.
class TqIAPStoreController : public IStoreListener
{
public:
    enum class eLastPurchaseTrigger : std::int32_t
    {
        none = 0,
        restore = 1,
        purchase = 2,
    };

    static inline bool LOGDEBUG = false;

    explicit TqIAPStoreController(const std::vector<IAPDefinition>& aCatalogue);
    ~TqIAPStoreController() override;
    TqIAPStoreController(const TqIAPStoreController&) = delete;
    TqIAPStoreController& operator=(const TqIAPStoreController&) = delete;

    bool IsInitialized() const { return m_initialized; }
    // Null when not initialised or when no product has that store id.
    const StoreProduct* GetProduct(const std::string& aProductId) const;
    void BuyProductID(const std::string& aProductId);
    void RestorePurchases();
    void PrintProducts() const;
    const std::vector<StoreProduct>& Products() const { return m_products; }
    eLastPurchaseTrigger PurchaseTrigger() const { return m_purchaseTrigger; }

    void OnInitialized(std::vector<StoreProduct> aProducts) override;
    void OnInitializeFailed(InitializationFailureReason aReason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& aProduct) override;
    void OnPurchaseFailed(const StoreProduct& aProduct, PurchaseFailureReason aReason) override;

    engine::Event<> OnInitialize;

private:
    const StoreProduct* FindById(const std::string& aId) const;

    std::vector<IAPDefinition> m_catalogue;
    std::vector<StoreProduct> m_products;
    engine::Ref<TqHeadlessStore> m_store;
    bool m_initialized = false;
    eLastPurchaseTrigger m_purchaseTrigger = eLastPurchaseTrigger::none;
};

// The purchase plugin on the store. The connection starts with the first product-list
// request; later requests do nothing.
class TqIAPStore : public TqIAP
{
    ENGINE_CLASS(TqIAPStore)

public:
    bool IsImplemented() const override { return true; }
    bool HasInitialized() const override;
    void PurchaseProduct(const std::string& aProductIdentifier, int aQty) override;
    void RefreshProductIdentifiers() override;
    void CheckPromotionalIAP() override;
    void RestoreIAP() override;
    std::string GetFormattedPrice(const std::string& aProductId) const override;
    void SendProductListRequest() override;
    void PrintProducts();

    const TqIAPStoreController* Controller() const { return m_controller.get(); }

private:
    void OnControllerInitialize();

    std::unique_ptr<TqIAPStoreController> m_controller;
};

ENGINE_ENUM(TqPlugin::TqIAP::ePurchaseSuccessReason, "TqPlugin.TqIAP+ePurchaseSuccessReason", PURCHASE, RESTORE)

} // namespace TqPlugin
