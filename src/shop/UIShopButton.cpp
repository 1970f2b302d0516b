/*
 * Drives one product button: it finds its product in the catalogue by key, shows the store's price
 * and starts the purchase on a click. OnBuy resolves the key to a store id, and PurchaseItem
 * checks that nothing is pending and that a store exists, then tells the listening shop before it
 * calls the store. The outcome does not come back here; the shop handles it.
 */
#include "shop/UIShopButton.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"

#include "platform/PluginDatabase.h"
#include "platform/TqIAP.h"
#include "platform/TqPlugins.h"
#include "shop/UIShop.h"

ENGINE_REGISTER_CLASS(UIShopButton);

const engine::ClassInfo& UIShopButton::StaticClass()
{
    using Self = UIShopButton;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, UIWidget>("UIShopButton")
                                              .Field("m_title", &Self::m_title)
                                              .Field("m_price", &Self::m_price)
                                              .Field("m_iapKey", &Self::m_iapKey)
                                              .Field("m_salesTag", &Self::m_salesTag)
                                              .Method("OnBuy", &Self::OnBuy)
                                              .Build();
    return info;
}

engine::UIButton* UIShopButton::GetButton() const
{
    return GetComponent<engine::UIButton>();
}

// Looks the product up afresh on each call and keeps nothing. The result is null without a
// catalogue, so callers have to test it.
const IAPDefinition* UIShopButton::m_product() const
{
    const PluginDatabase* catalogue = PluginDatabase::Instance();
    return catalogue != nullptr ? catalogue->GetProductDefinition(m_iapKey) : nullptr;
}

void UIShopButton::Awake()
{
    if (engine::UIButton* button = GetButton())
    {
        button->onClick.Add(this, &UIShopButton::OnBuy);
    }
    UpdateTexts();
}

void UIShopButton::UpdateTexts()
{
    // Only the price is written. If the product, the text control or the store is absent, the
    // label keeps the text it already had.
    const IAPDefinition* product = m_product();
    TqPlugins* plugins = TqPlugins::Instance();
    TqPlugin::TqIAP* store = plugins != nullptr ? plugins->IAP() : nullptr;
    if (product != nullptr && m_price && store != nullptr)
    {
        m_price->SetText(store->GetFormattedPrice(product->AndroidKey()));
    }
}

void UIShopButton::OnBuy()
{
    PlaySound(UISound::CLICK_SOUND);
    const IAPDefinition* product = m_product();
    if (product == nullptr)
    {
        engine::Log::Warning("UIShopButton: the catalogue has no product " + engine::EnumName(m_iapKey) +
                             "; nothing is bought");
        return;
    }
    PurchaseItem(product->AndroidKey());
}

void UIShopButton::PurchaseItem(const std::string& productId)
{
    // One purchase at a time: a press while the store has not answered buys nothing.
    const UIShop* shop = GetComponentInParent<UIShop>();
    // The pending flag lives in the shop above this button in the scene. A button with no such
    // parent skips this check and goes on to the store.
    if (shop != nullptr && shop->IsPurchasePending())
    {
        engine::Log::Warning("UIShopButton: a purchase is still waiting for the store; " + productId +
                             " is not started");
        return;
    }
    TqPlugins* plugins = TqPlugins::Instance();
    TqPlugin::TqIAP* store = plugins != nullptr ? plugins->IAP() : nullptr;
    // Checked before the event is raised: otherwise the shop would go into its pending state for a
    // purchase that never starts, and stay locked until the overlay timed out.
    if (store == nullptr)
    {
        engine::Log::Warning("UIShopButton: there is no store; " + productId + " is not bought");
        return;
    }
    engine::Log::Info("Trying to purchase: " + productId);
    // Must come before the store call. If the store answered at once, the shop would clear its
    // flag first and then set it again for a purchase already finished.
    OnPurchase.Raise(productId);
    store->PurchaseProduct(productId, 1);
}
