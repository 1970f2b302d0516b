/*
 * Answers purchase requests from a script instead of a real shop, always some time after they are
 * made. Initialize and InitiatePurchase queue a callback through Later, and Update runs those that
 * are due, so the listener hears back from the update loop and not from inside its own call. Two
 * stored strings outlive the process: the owned store ids and the pending transactions.
 * AnswerPurchase writes both before it tells the listener, Finish removes the pending record once
 * the listener has completed it, and AnswerInitialize reads both to deliver again what is owned or
 * unfinished.
 */
#include "platform/TqHeadlessStore.h"

#include "engine/core/Log.h"
#include "engine/math/Guid.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/StoredSettings.h"

#include "platform/TqHeadlessDevice.h"

#include <algorithm>
#include <optional>
#include <sstream>

ENGINE_REGISTER_CLASS(TqPlugin::TqStoreScript);
ENGINE_REGISTER_CLASS(TqPlugin::TqHeadlessStore);

namespace TqPlugin
{

namespace
{

constexpr char OWNED_SEPARATOR = '\n';
constexpr char PENDING_SEPARATOR = '\n';
constexpr char PENDING_FIELD_SEPARATOR = '\t';
constexpr const char* RECEIPT_PREFIX = "receipt:";

// One stored pending line; none when it is not an id, a tab and a store id.
std::optional<PendingTransaction> ParsePending(const std::string& aLine)
{
    const std::size_t tab = aLine.find(PENDING_FIELD_SEPARATOR);
    if (tab == std::string::npos || tab == 0 || tab + 1 == aLine.size())
    {
        return std::nullopt;
    }
    return PendingTransaction{aLine.substr(0, tab), aLine.substr(tab + 1)};
}

// Returns the raw lines, readable or not, because Finish has to write back the ones it cannot
// parse. Each record ends in a newline, and empty lines are skipped, so an empty setting gives an
// empty list.
std::vector<std::string> PendingLines()
{
    std::vector<std::string> lines;
    std::istringstream stored(engine::StoredSettings::GetString(TqHeadlessStore::PENDING_KEY));
    for (std::string line; std::getline(stored, line, PENDING_SEPARATOR);)
    {
        if (!line.empty())
        {
            lines.push_back(line);
        }
    }
    return lines;
}

bool HasPending(const std::vector<PendingTransaction>& aPending, const std::string& aStoreId)
{
    return std::any_of(aPending.begin(), aPending.end(),
                       [&aStoreId](const PendingTransaction& aRecord) { return aRecord.storeSpecificId == aStoreId; });
}

} // namespace

const engine::ClassInfo& TqStoreListing::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqStoreListing>("TqPlugin.TqStoreListing")
                                              .Field("id", &TqStoreListing::id)
                                              .Field("title", &TqStoreListing::title)
                                              .Field("description", &TqStoreListing::description)
                                              .Field("price", &TqStoreListing::price)
                                              .Field("priceText", &TqStoreListing::priceText)
                                              .Field("outcome", &TqStoreListing::outcome)
                                              .Build();
    return info;
}

const engine::ClassInfo& TqStoreScript::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqStoreScript, engine::Asset>("TqPlugin.TqStoreScript")
                                              .Field("answerDelay", &TqStoreScript::answerDelay)
                                              .Field("initialize", &TqStoreScript::initialize)
                                              .Field("defaultOutcome", &TqStoreScript::defaultOutcome)
                                              .Field("products", &TqStoreScript::products)
                                              .Build();
    return info;
}

const engine::ClassInfo& TqHeadlessStore::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqHeadlessStore, engine::Component>("TqPlugin.TqHeadlessStore").Build();
    return info;
}

// Awake fills the same reference, so a store that woke earlier is returned and no second one is
// made. After OnDestroy has cleared it, the next call creates a new store.
TqHeadlessStore* TqHeadlessStore::Instance()
{
    if (instance.Get() == nullptr)
    {
        engine::SceneObject* object = engine::SceneObject::Create(TqHeadlessStore::StaticClass().FullName());
        engine::DontDestroyOnLoad(object);
        instance = object->AddComponent<TqHeadlessStore>();
    }
    return instance.Get();
}

void TqHeadlessStore::Awake()
{
    if (instance.Get() == nullptr)
    {
        instance = this;
    }
    if (const TqStoreScript* script = engine::Resources::Load<TqStoreScript>(TqStoreScript::RESOURCE_PATH))
    {
        // The fields are copied into m_script, so SetOutcome changes this run's copy and not the
        // loaded asset. A negative delay becomes 0.
        m_script.answerDelay = std::max(0.0f, script->answerDelay);
        m_script.initialize = script->initialize;
        m_script.defaultOutcome = script->defaultOutcome;
        m_script.products = script->products;
    }
    else
    {
        // m_script keeps its defaults here: initialization still succeeds, but with no listings
        // every product ends up unavailable.
        engine::Log::Error("Store script missing: Resources/" + std::string(TqStoreScript::RESOURCE_PATH) +
                           ".json; the store sells nothing");
    }
}

void TqHeadlessStore::OnDestroy()
{
    // Only the registered store clears the reference; destroying another one must not unregister
    // it.
    if (instance.Get() == this)
    {
        instance = engine::Ref<TqHeadlessStore>();
    }
}

void TqHeadlessStore::Update()
{
    m_pending.RunDue(engine::Time::UnscaledTime());
}

// The listener is stored and not captured by the queued answer, so AnswerInitialize uses whichever
// listener is set when the answer falls due. With "never" the products and the listener are kept
// but no answer is queued.
void TqHeadlessStore::Initialize(std::vector<StoreProduct> aProducts, IStoreListener* aListener)
{
    m_products = std::move(aProducts);
    m_listener = aListener;
    if (m_script.initialize == NEVER)
    {
        return;
    }
    Later([this] { AnswerInitialize(); });
}

void TqHeadlessStore::InitiatePurchase(const StoreProduct& aProduct)
{
    // The product is captured by value, since the caller's reference may be gone when the answer
    // runs.
    Later([this, product = aProduct] { AnswerPurchase(product); });
}

void TqHeadlessStore::Detach(IStoreListener* aListener)
{
    // A listener that has already been replaced must not detach its successor, so the pointers are
    // compared first.
    if (m_listener == aListener)
    {
        m_listener = nullptr;
    }
}

void TqHeadlessStore::SetOutcome(const std::string& aStoreId, const std::string& aOutcome)
{
    for (TqStoreListing& listing : m_script.products)
    {
        if (listing.id == aStoreId)
        {
            listing.outcome = aOutcome;
            return;
        }
    }
    // An id without a listing gets one with only an outcome: price 0 and empty texts. It then
    // counts as listed, so AnswerInitialize will mark a product with this store id as available.
    TqStoreListing listing;
    listing.id = aStoreId;
    listing.outcome = aOutcome;
    m_script.products.push_back(listing);
}

std::vector<std::string> TqHeadlessStore::OwnedProducts() const
{
    std::vector<std::string> owned;
    std::istringstream stored(engine::StoredSettings::GetString(OWNED_KEY));
    for (std::string id; std::getline(stored, id, OWNED_SEPARATOR);)
    {
        if (!id.empty())
        {
            owned.push_back(id);
        }
    }
    return owned;
}

std::vector<PendingTransaction> TqHeadlessStore::PendingTransactions() const
{
    std::vector<PendingTransaction> pending;
    const std::vector<std::string> lines = PendingLines();
    for (std::size_t index = 0; index < lines.size(); ++index)
    {
        if (std::optional<PendingTransaction> record = ParsePending(lines[index]))
        {
            pending.push_back(std::move(*record));
            continue;
        }
        // The number counts non-empty stored lines from 1: with a bad second line of three, the
        // message says 2 and the other two records are returned.
        engine::Log::Warning("Store: pending transaction record " + std::to_string(index + 1) +
                             " is not an id and a product; it is kept and not delivered");
    }
    return pending;
}

// Returns a pointer into m_script.products, or null for an unlisted id. SetOutcome may grow that
// vector, so the pointer must not be kept across a call to it.
const TqStoreListing* TqHeadlessStore::Listing(const std::string& aStoreId) const
{
    const auto found = std::find_if(m_script.products.begin(), m_script.products.end(),
                                    [&aStoreId](const TqStoreListing& aListing) { return aListing.id == aStoreId; });
    return found == m_script.products.end() ? nullptr : &*found;
}

// A listing's own outcome wins; an empty one, or an unlisted id, falls back to the default. With
// the default "complete", a listing set to "cancel" gives "cancel" and one set to "" gives
// "complete".
std::string TqHeadlessStore::OutcomeOf(const std::string& aStoreId) const
{
    const TqStoreListing* listing = Listing(aStoreId);
    return listing != nullptr && !listing->outcome.empty() ? listing->outcome : m_script.defaultOutcome;
}

// The due time is fixed when the answer is queued: at 10.0 seconds with a delay of 0.5 it is 10.5,
// and a later change of answerDelay does not move it.
void TqHeadlessStore::Later(std::function<void()> aAnswer)
{
    m_pending.Add(engine::Time::UnscaledTime() + m_script.answerDelay, std::move(aAnswer));
}

void TqHeadlessStore::AnswerInitialize()
{
    if (m_listener == nullptr)
    {
        return;
    }
    if (TqHeadlessDevice::IsOffline())
    {
        // A store connection waits for the network, as a real one retries in the background.
        Later([this] { AnswerInitialize(); });
        return;
    }
    if (!m_script.initialize.empty())
    {
        // The script names the reason by its enum name: "AppNotKnown" gives 2. A name the enum
        // does not have falls back to 0, PurchasingUnavailable. m_initialized is left unset on
        // this path.
        const auto reason = engine::EnumOf<InitializationFailureReason>().ValueOf(m_script.initialize);
        m_listener->OnInitializeFailed(static_cast<InitializationFailureReason>(reason.value_or(0)));
        return;
    }
    // Both lists are read before the listener is called, so a purchase finished inside a callback
    // does not change what this start delivers.
    const std::vector<std::string> owned = OwnedProducts();
    const std::vector<PendingTransaction> pending = PendingTransactions();
    for (StoreProduct& product : m_products)
    {
        // A product without a store id for the running platform is unavailable, whatever the
        // script lists.
        const TqStoreListing* listing = product.storeSpecificId.empty() ? nullptr : Listing(product.storeSpecificId);
        product.availableToPurchase = listing != nullptr;
        if (listing != nullptr)
        {
            product.localizedPrice = listing->price;
            product.localizedPriceString = listing->priceText;
            product.localizedTitle = listing->title;
            product.localizedDescription = listing->description;
        }
    }
    // Set before the callback, so a listener that asks IsInitialized from OnInitialized gets true.
    m_initialized = true;
    m_listener->OnInitialized(m_products);
    // Owned non-consumables come back at every start, as after a reinstall; one still
    // pending comes back once, with its transaction, below.
    for (const StoreProduct& product : m_products)
    {
        // The listener is checked on each pass because it may detach itself inside
        // ProcessPurchase.
        if (m_listener != nullptr && product.type != ProductType::Consumable &&
            std::find(owned.begin(), owned.end(), product.storeSpecificId) != owned.end() &&
            !HasPending(pending, product.storeSpecificId))
        {
            StoreProduct delivered = product;
            // A restored product has a receipt but no transaction id and no pending record, so the
            // listener's result is not used and Finish is not called.
            delivered.receipt = "restored:" + product.storeSpecificId;
            m_listener->ProcessPurchase(delivered);
        }
    }
    DeliverPending(pending);
}

// Works on the caller's list, so Finish can rewrite the stored records while the loop runs. Each
// delivery is a copy of the registered product with the transaction id and receipt added;
// m_products stays as it was.
void TqHeadlessStore::DeliverPending(const std::vector<PendingTransaction>& aPending)
{
    for (const PendingTransaction& record : aPending)
    {
        const auto known = std::find_if(m_products.begin(), m_products.end(), [&record](const StoreProduct& aProduct) {
            return aProduct.storeSpecificId == record.storeSpecificId;
        });
        StoreProduct delivered;
        if (known != m_products.end())
        {
            delivered = *known;
        }
        else
        {
            // A product no longer registered is still the game's to finish.
            delivered.id = record.storeSpecificId;
            delivered.storeSpecificId = record.storeSpecificId;
        }
        delivered.transactionID = record.transactionID;
        delivered.receipt = RECEIPT_PREFIX + record.transactionID;
        Deliver(delivered);
    }
}

// With no listener, or with a Pending result, the record stays stored and is delivered again at
// the next start.
void TqHeadlessStore::Deliver(const StoreProduct& aProduct)
{
    if (m_listener != nullptr && m_listener->ProcessPurchase(aProduct) == PurchaseProcessingResult::Complete)
    {
        Finish(aProduct.transactionID);
    }
}

// Only appends to the setting; the caller must save. A transaction id must hold neither a tab nor
// a newline and a store id no newline, or ParsePending would read the record back differently.
void TqHeadlessStore::KeepPending(const StoreProduct& aProduct)
{
    std::string stored = engine::StoredSettings::GetString(PENDING_KEY);
    stored += aProduct.transactionID + PENDING_FIELD_SEPARATOR + aProduct.storeSpecificId + PENDING_SEPARATOR;
    engine::StoredSettings::SetString(PENDING_KEY, stored);
}

void TqHeadlessStore::Finish(const std::string& aTransactionID)
{
    std::string kept;
    for (const std::string& line : PendingLines())
    {
        const std::optional<PendingTransaction> record = ParsePending(line);
        // Lines that cannot be parsed are kept, so finishing one purchase does not erase a record
        // that PendingTransactions only warned about.
        if (!record || record->transactionID != aTransactionID)
        {
            kept += line + PENDING_SEPARATOR;
        }
    }
    engine::StoredSettings::SetString(PENDING_KEY, kept);
    engine::StoredSettings::Save();
}

void TqHeadlessStore::AnswerPurchase(StoreProduct aProduct)
{
    if (m_listener == nullptr)
    {
        return;
    }
    const std::string outcome = OutcomeOf(aProduct.storeSpecificId);
    // Ownership is read when the answer runs, not when the purchase was requested. If a
    // non-consumable is requested twice before the first answer, the first completes and the
    // second finds it owned and fails as a DuplicateTransaction.
    const std::vector<std::string> owned = OwnedProducts();
    const bool alreadyOwned = aProduct.type != ProductType::Consumable &&
                              std::find(owned.begin(), owned.end(), aProduct.storeSpecificId) != owned.end();
    // The order of the checks decides the answer: "never" stays silent even when offline, being
    // offline comes before "cancel", and "cancel" comes before ownership.
    if (outcome == NEVER)
    {
        return;
    }
    if (TqHeadlessDevice::IsOffline())
    {
        m_listener->OnPurchaseFailed(aProduct, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (outcome == CANCEL)
    {
        m_listener->OnPurchaseFailed(aProduct, PurchaseFailureReason::UserCancelled);
        return;
    }
    // An owned product reports DuplicateTransaction even if its outcome is "fail". Otherwise
    // "fail", like any text that is not a known outcome, reports PaymentDeclined.
    if (outcome != COMPLETE || alreadyOwned)
    {
        m_listener->OnPurchaseFailed(aProduct, alreadyOwned ? PurchaseFailureReason::DuplicateTransaction
                                                            : PurchaseFailureReason::PaymentDeclined);
        return;
    }
    // Unique across runs: the game keeps the ids it credited.
    aProduct.transactionID = "headless." + engine::Guid::NewGuid();
    aProduct.receipt = RECEIPT_PREFIX + aProduct.transactionID;
    // The store counts the product as bought, and the purchase as not yet finished, before
    // it tells the game, as a real one does.
    if (aProduct.type != ProductType::Consumable)
    {
        Own(aProduct.storeSpecificId);
    }
    KeepPending(aProduct);
    // One save covers the ownership and the pending record, and it comes before Deliver: if the
    // process ends inside ProcessPurchase, the next start still finds the transaction.
    engine::StoredSettings::Save();
    Deliver(aProduct);
}

// Appends without looking for a duplicate; AnswerPurchase has already turned away owned products.
// The caller saves.
void TqHeadlessStore::Own(const std::string& aStoreId)
{
    std::string stored = engine::StoredSettings::GetString(OWNED_KEY);
    stored += aStoreId + OWNED_SEPARATOR;
    engine::StoredSettings::SetString(OWNED_KEY, stored);
}

} // namespace TqPlugin
