#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include "platform/TqDelayedAnswers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TqPlugin
{

// The store's side of purchasing, as the store wrapper sees it.
enum class ProductType : std::int32_t
{
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};
enum class InitializationFailureReason : std::int32_t
{
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};
enum class PurchaseFailureReason : std::int32_t
{
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
enum class PurchaseProcessingResult : std::int32_t
{
    Complete = 0,
    Pending = 1,
};

struct StoreProduct
{
    std::string id;
    ProductType type = ProductType::Consumable;
    // Empty when the running store has no id for it.
    std::string storeSpecificId;
    bool availableToPurchase = false;
    bool enabled = true;
    bool visibleInStore = false;
    std::string transactionID;
    std::string receipt;
    double localizedPrice = 0.0;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;

    bool HasReceipt() const { return !receipt.empty(); }
};

class IStoreListener
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(std::vector<StoreProduct> aProducts) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason aReason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& aProduct) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& aProduct, PurchaseFailureReason aReason) = 0;
};

// What the headless store sells and how it answers (Resources/Platform/HeadlessStore.json).
class TqStoreListing
{
    ENGINE_RECORD(TqStoreListing)

public:
    std::string id;
    std::string title;
    std::string description;
    double price = 0.0;
    std::string priceText;
    // "complete", "cancel", "fail" or "never"; empty: the script's default.
    std::string outcome;
};

class TqStoreScript : public engine::Asset
{
    ENGINE_CLASS(TqStoreScript)

public:
    static constexpr std::string_view RESOURCE_PATH = "Platform/HeadlessStore";

    // Seconds of unscaled time before each answer.
    float answerDelay = 0.5f;
    // Empty: the connection succeeds; else a failure reason's name, or "never".
    std::string initialize;
    std::string defaultOutcome = "complete";
    std::vector<TqStoreListing> products;
};

// A completed purchase the game has not finished yet.
struct PendingTransaction
{
    std::string transactionID;
    std::string storeSpecificId;
};

// The headless purchasing component: it registers products, answers after a delay, sells
// the listed products at their prices and completes, cancels or fails each purchase as
// its script says. Owned non-consumables are kept in stored settings and delivered again
// when the store starts, as a real store does after a reinstall. A completed purchase is
// kept pending in stored settings until the listener's ProcessPurchase returns Complete,
// and a pending one is delivered again at the next start, so a process that dies before
// the game finished a purchase does not lose it.
class TqHeadlessStore : public engine::Component
{
    ENGINE_CLASS(TqHeadlessStore)

public:
    static constexpr const char* OWNED_KEY = "HeadlessStore.Owned";
    // One line per pending transaction: its id, a tab, the product's store id.
    static constexpr const char* PENDING_KEY = "HeadlessStore.Pending";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* NEVER = "never";

    // The store of the process, made on a persistent object on first use.
    static TqHeadlessStore* Instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The products are those the game registers; the store answers through the listener.
    void Initialize(std::vector<StoreProduct> aProducts, IStoreListener* aListener);
    void InitiatePurchase(const StoreProduct& aProduct);
    // A listener that goes away detaches itself; answers due to it are dropped.
    void Detach(IStoreListener* aListener);

    // The run's script, replaceable by tests and the command line.
    TqStoreScript& Script() { return m_script; }
    void SetOutcome(const std::string& aStoreId, const std::string& aOutcome);
    std::vector<std::string> OwnedProducts() const;
    // The readable pending records, oldest first; an unreadable line is logged and kept.
    std::vector<PendingTransaction> PendingTransactions() const;
    bool IsInitialized() const { return m_initialized; }

private:
    const TqStoreListing* Listing(const std::string& aStoreId) const;
    std::string OutcomeOf(const std::string& aStoreId) const;
    void Later(std::function<void()> aAnswer);
    void AnswerInitialize();
    void AnswerPurchase(StoreProduct aProduct);
    void Own(const std::string& aStoreId);
    void DeliverPending(const std::vector<PendingTransaction>& aPending);
    // Tells the listener; the transaction is finished once it answers Complete.
    void Deliver(const StoreProduct& aProduct);
    static void KeepPending(const StoreProduct& aProduct);
    static void Finish(const std::string& aTransactionID);

    TqStoreScript m_script;
    std::vector<StoreProduct> m_products;
    IStoreListener* m_listener = nullptr;
    TqDelayedAnswers m_pending;
    bool m_initialized = false;

    static inline engine::Ref<TqHeadlessStore> instance;
};

ENGINE_ENUM(TqPlugin::ProductType, "TqPlugin.ProductType", Consumable, NonConsumable, Subscription)
ENGINE_ENUM(TqPlugin::InitializationFailureReason, "TqPlugin.InitializationFailureReason", PurchasingUnavailable,
            NoProductsAvailable, AppNotKnown)
ENGINE_ENUM(TqPlugin::PurchaseFailureReason, "TqPlugin.PurchaseFailureReason", PurchasingUnavailable,
            ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined,
            DuplicateTransaction, Unknown)

} // namespace TqPlugin
