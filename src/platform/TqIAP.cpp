/*
 * Connects the game's purchase calls to the headless store and turns the store's answers into the
 * static events of TqIAP. TqIAPStore creates its controller on SendProductListRequest; the
 * controller registers the catalogue with the store and listens for the answers. Until the store
 * has answered with success, purchases and restores are dropped and prices are empty. A purchase
 * then runs from PurchaseProduct through BuyProductID to the store, and comes back later through
 * ProcessPurchase or OnPurchaseFailed. What ProcessPurchase returns decides whether the store
 * finishes the transaction or keeps it for the next start.
 */
#include "platform/TqIAP.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/RuntimePlatform.h"

#include "platform/TqApplication.h"

#include <sstream>
#include <utility>

ENGINE_REGISTER_CLASS(TqPlugin::TqIAP);
ENGINE_REGISTER_CLASS(TqPlugin::TqIAPStore);

namespace TqPlugin
{

namespace
{

constexpr const char* CONTROLLER = "TqIAPStoreController";
// Compared exactly, case included, with a record's showInStore.
constexpr const char* PROMOTION_SHOWN = "Store";

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

// The subscription flag wins over the consumable flag, so a record with both is a Subscription.
// The type matters to the store: it records ownership of everything that is not Consumable and
// refuses to sell it twice.
ProductType TypeOf(const IAPDefinition& aRecord)
{
    if (aRecord.isSubscription)
    {
        return ProductType::Subscription;
    }
    return aRecord.isConsumable ? ProductType::Consumable : ProductType::NonConsumable;
}

std::string StoreIdOf(const IAPDefinition& aRecord)
{
    switch (TqApplication::Platform())
    {
        case TqApplication::ePlatform::GooglePlay:
            return aRecord.androidKeyLite;
        case TqApplication::ePlatform::iOS:
            return aRecord.iOSKeyLite;
        // On other platforms the store id is empty; the store then marks the product unavailable
        // and BuyProductID fails for it.
        default:
            return {};
    }
}

} // namespace

const engine::ClassInfo& TqIAP::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqIAP, TqPluginBase>("TqPlugin.TqIAP").Build();
    return info;
}

// The base class only calls EmptyMethod for its requests; TqIAPStore overrides those that need a
// store.
void TqIAP::Initialize()
{
    EmptyMethod();
}

void TqIAP::PurchaseProduct(const std::string& /*aProductIdentifier*/, int /*aQty*/)
{
    EmptyMethod();
}

// The list holds the androidKeyLite values on every platform. The controller uses the same value
// as StoreProduct::id, so BuyProductID can resolve these identifiers even where the store id is
// another one. Without a database the list is left empty.
void TqIAP::RefreshProductIdentifiers()
{
    productIdentifiers.clear();
    if (const PluginDatabase* database = PluginDatabase::Instance())
    {
        for (const IAPDefinition& record : database->IAPProducts())
        {
            productIdentifiers.push_back(record.androidKeyLite);
        }
    }
}

void TqIAP::CheckPromotionalIAP()
{
    EmptyMethod();
}

void TqIAP::RestoreIAP()
{
    EmptyMethod();
}

void TqIAP::LoadTestProducts(const std::string& /*aFilename*/)
{
    EmptyMethod();
}

std::string TqIAP::GetFormattedPrice(const std::string& /*aProductId*/) const
{
    return {};
}

void TqIAP::SendProductListRequest()
{
    EmptyMethod();
}

TqIAPStoreController::TqIAPStoreController(const std::vector<IAPDefinition>& aCatalogue)
    : m_catalogue(aCatalogue)
    , m_store(TqHeadlessStore::Instance())
{
    std::vector<StoreProduct> products;
    for (const IAPDefinition& record : m_catalogue)
    {
        StoreProduct product;
        product.id = record.androidKeyLite;
        product.type = TypeOf(record);
        product.storeSpecificId = StoreIdOf(record);
        products.push_back(product);
        engine::Log::Info(std::string(CONTROLLER) + "::AddProduct::" + record.productIdentifier);
    }
    if (TqHeadlessStore* store = m_store.Get())
    {
        // The store keeps a plain pointer to this controller, which is why the destructor detaches
        // it. The answer is only queued here, so no callback reaches the controller during
        // construction.
        store->Initialize(std::move(products), this);
    }
}

TqIAPStoreController::~TqIAPStoreController()
{
    // The store may have been destroyed first; the reference then gives null and there is nothing
    // to detach from.
    if (TqHeadlessStore* store = m_store.Get())
    {
        store->Detach(this);
    }
}

// Looks up by store id and gives null before initialization. The pointer goes into m_products and
// holds until OnInitialized replaces that list.
const StoreProduct* TqIAPStoreController::GetProduct(const std::string& aProductId) const
{
    if (!m_initialized)
    {
        return nullptr;
    }
    for (const StoreProduct& product : m_products)
    {
        if (product.storeSpecificId == aProductId)
        {
            return &product;
        }
    }
    return nullptr;
}

// Looks up by the catalogue id instead of the store id. It does not check for initialization;
// BuyProductID has done so before it calls.
const StoreProduct* TqIAPStoreController::FindById(const std::string& aId) const
{
    for (const StoreProduct& product : m_products)
    {
        if (product.id == aId)
        {
            return &product;
        }
    }
    return nullptr;
}

void TqIAPStoreController::OnInitialized(std::vector<StoreProduct> aProducts)
{
    // The products and the flag are set before any event is raised, so a handler can already look
    // up or buy a product.
    m_products = std::move(aProducts);
    m_initialized = true;
    engine::Log::Info(std::string(CONTROLLER) + "::OnInitialized");
    // The store knows nothing of promotion, so visibleInStore is filled in from the catalogue,
    // matched by the androidKeyLite that the constructor used as id.
    for (const IAPDefinition& record : m_catalogue)
    {
        for (StoreProduct& product : m_products)
        {
            if (product.id == record.androidKeyLite)
            {
                product.visibleInStore = record.showInStore == PROMOTION_SHOWN;
            }
        }
    }
    // The static event goes first: its handlers run before OnControllerInitialize has set the
    // flags of TqIAPStore. HasInitialized asks the controller and does not depend on those flags.
    TqIAP::OnInitialize.Raise();
    OnInitialize.Raise();
    if (LOGDEBUG)
    {
        PrintProducts();
    }
}

void TqIAPStoreController::OnInitializeFailed(InitializationFailureReason aReason)
{
    engine::Log::Error(std::string(CONTROLLER) + "::OnInitializeFailed::" + engine::EnumName(aReason));
    TqIAP::OnInitializeFailed.Raise();
}

void TqIAPStoreController::BuyProductID(const std::string& aProductId)
{
    if (LOGDEBUG)
    {
        PrintProducts();
    }
    if (!m_initialized)
    {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
        TqIAP::OnProductPurchasedFailEvent.Raise();
        return;
    }
    engine::Log::Info("BuyProductID:" + aProductId);
    // The answer arrives later and does not say what caused it, so the cause is remembered here
    // for ProcessPurchase.
    m_purchaseTrigger = eLastPurchaseTrigger::purchase;
    // The store id is tried first, then the catalogue id. On iOS, with a store id "coins.ios" and
    // an androidKeyLite "coins.droid", either text finds the same product, and the store is asked
    // for "coins.ios".
    const StoreProduct* product = GetProduct(aProductId);
    if (product == nullptr)
    {
        product = FindById(aProductId);
    }
    TqHeadlessStore* store = m_store.Get();
    // availableToPurchase was set by the store during initialization, and only for products its
    // script lists. An unknown product, an unlisted one and a destroyed store all end in the same
    // failure event.
    if (product != nullptr && product->availableToPurchase && store != nullptr)
    {
        engine::Log::Info("Purchasing product asychronously: '" + product->storeSpecificId + "'");
        store->InitiatePurchase(*product);
        return;
    }
    engine::Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase.");
    TqIAP::OnProductPurchasedFailEvent.Raise();
}

void TqIAPStoreController::RestorePurchases()
{
    if (!m_initialized)
    {
        engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        TqIAP::OnProductRestoreFailedEvent.Raise();
        return;
    }
    const engine::RuntimePlatform platform = engine::CurrentRuntimePlatform();
    // Other platforms, Android included, go to the failure event at the end and leave the purchase
    // trigger unchanged.
    if (platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::OSXPlayer)
    {
        m_purchaseTrigger = eLastPurchaseTrigger::restore;
        engine::Log::Info("RestorePurchases started ...");
        // The store delivers each restored purchase through ProcessPurchase first.
        const bool result = true;
        engine::Log::Info(std::string("RestorePurchases continuing: ") + BoolText(result) +
                          ". If no further messages, no purchases available to restore.");
        TqIAP::OnProductRestoredEvent.Raise(result);
        return;
    }
    engine::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + engine::EnumName(platform));
    TqIAP::OnProductRestoreFailedEvent.Raise();
}

// The handlers run inside Raise, so the result is known when it returns. While they run,
// s_currentTransaction holds the transaction id, which is empty for an owned product the store
// restores at start.
PurchaseProcessingResult TqIAPStoreController::ProcessPurchase(const StoreProduct& aProduct)
{
    engine::Log::Info("ProcessPurchase: PASS. Product: '" + aProduct.storeSpecificId + "'");
    const TqIAP::ePurchaseSuccessReason reason = m_purchaseTrigger == eLastPurchaseTrigger::purchase
                                                     ? TqIAP::ePurchaseSuccessReason::PURCHASE
                                                     : TqIAP::ePurchaseSuccessReason::RESTORE;
    TqIAP::s_currentTransaction = aProduct.transactionID;
    // Cleared before the event so that a request left from an earlier moment cannot hold back this
    // purchase. Setting it during the event makes the result Pending, and the store then keeps the
    // record and delivers it again at its next start.
    TqIAP::s_keepPending = false;
    TqIAP::OnProductPurchasedEvent.Raise(aProduct.storeSpecificId, 1, reason);
    TqIAP::s_currentTransaction.clear();
    // Reads the flag and resets it in one step, so it does not carry over to the next product.
    if (std::exchange(TqIAP::s_keepPending, false))
    {
        engine::Log::Info("ProcessPurchase: left pending. Product: '" + aProduct.storeSpecificId + "'");
        return PurchaseProcessingResult::Pending;
    }
    return PurchaseProcessingResult::Complete;
}

void TqIAPStoreController::OnPurchaseFailed(const StoreProduct& aProduct, PurchaseFailureReason aReason)
{
    engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + aProduct.storeSpecificId +
                      "', PurchaseFailureReason: " + engine::EnumName(aReason));
    // Only a cancel by the user has its own event. The others, such as PaymentDeclined and
    // DuplicateTransaction, share the failure event, and the reason appears only in the log.
    if (aReason == PurchaseFailureReason::UserCancelled)
    {
        TqIAP::OnProductPurchasedCancelEvent.Raise();
        return;
    }
    TqIAP::OnProductPurchasedFailEvent.Raise();
}

// Prints the products as OnInitialized stored them. ProcessPurchase does not write back into
// m_products, so transaction ids and receipts from later deliveries do not show here.
void TqIAPStoreController::PrintProducts() const
{
    for (const StoreProduct& product : m_products)
    {
        std::ostringstream entry;
        entry << "prod.definition.id:" << product.id << "\n"
              << "prod.definition.storeSpecificId:" << product.storeSpecificId << "\n"
              << "prod.availableToPurchase:" << BoolText(product.availableToPurchase) << "\n"
              << "prod.transactionID:" << product.transactionID << "\n"
              << "prod.hasReceipt:" << BoolText(product.HasReceipt()) << "\n"
              << "prod.definition.type:" << engine::EnumName(product.type) << "\n"
              << "prod.definition.enabled:" << BoolText(product.enabled) << "\n"
              << "prod.metadata.localizedPrice:" << product.localizedPrice << "\n"
              << "prod.metadata.localizedPriceString:" << product.localizedPriceString << "\n"
              << "prod.metadata.localizedTitle:" << product.localizedTitle << "\n"
              << "prod.metadata.localizedDescription:" << product.localizedDescription << "\n";
        if (!product.HasReceipt())
        {
            entry << "\n\nthe product should have a valid receipt";
        }
        engine::Log::Info(entry.str());
    }
}

const engine::ClassInfo& TqIAPStore::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqIAPStore, TqIAP>("TqPlugin.TqIAPStore").Build();
    return info;
}

// A controller alone is not enough: it exists from SendProductListRequest on, but counts only
// after the store has reported success.
bool TqIAPStore::HasInitialized() const
{
    return m_controller != nullptr && m_controller->IsInitialized();
}

void TqIAPStore::SendProductListRequest()
{
    // One controller serves this object for its whole life; a repeated request returns here,
    // whether or not the first has been answered.
    if (m_controller != nullptr)
    {
        return;
    }
    const PluginDatabase* database = PluginDatabase::Instance();
    // Without a database the catalogue is empty, but the controller still registers and gets its
    // answer.
    m_controller = std::make_unique<TqIAPStoreController>(database != nullptr ? database->IAPProducts()
                                                                              : std::vector<IAPDefinition>());
    // Subscribing after construction is early enough, because the store answers from a later
    // Update and not from inside Initialize.
    m_controller->OnInitialize.Add(this, &TqIAPStore::OnControllerInitialize);
}

void TqIAPStore::OnControllerInitialize()
{
    hasInititalized = true;
    hasProductList = true;
}

// A request made before initialization ends here, with no event raised.
void TqIAPStore::PurchaseProduct(const std::string& aProductIdentifier, int /*aQty*/)
{
    if (HasInitialized())
    {
        m_controller->BuyProductID(aProductIdentifier);
    }
}

void TqIAPStore::RestoreIAP()
{
    if (HasInitialized())
    {
        m_controller->RestorePurchases();
    }
}

void TqIAPStore::CheckPromotionalIAP()
{
    // Only the Apple store has promotional purchases; the Google Play build continues none.
}

// Gives an empty text before initialization and for an id that matches no store id.
std::string TqIAPStore::GetFormattedPrice(const std::string& aProductId) const
{
    const StoreProduct* product = HasInitialized() ? m_controller->GetProduct(aProductId) : nullptr;
    return product != nullptr ? product->localizedPriceString : std::string();
}

void TqIAPStore::RefreshProductIdentifiers()
{
    TqIAP::RefreshProductIdentifiers();
    // Cleared first, so repeated refreshes do not pile up entries. The test below looks only at
    // isConsumable, so a subscription not marked consumable is listed too.
    nonconsumableList.clear();
    if (const PluginDatabase* database = PluginDatabase::Instance())
    {
        for (const IAPDefinition& record : database->IAPProducts())
        {
            if (!record.isConsumable)
            {
                nonconsumableList.push_back(record.androidKeyLite);
            }
        }
    }
}

void TqIAPStore::PrintProducts()
{
    if (hasInititalized && m_controller != nullptr)
    {
        // LOGDEBUG is static and is not reset here, so from now on OnInitialized and BuyProductID
        // print the product list as well.
        TqIAPStoreController::LOGDEBUG = true;
        m_controller->PrintProducts();
    }
}

} // namespace TqPlugin
