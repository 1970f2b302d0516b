/*
 * Runs the shop screen from the press on a product to the store's answer. A button's OnPurchase
 * event marks a purchase as pending and puts up the buy overlay; the plugin handler's events,
 * heard only between EnableImpl and DisableImpl, later bring success, failure or cancellation.
 * Each outcome clears the pending flag and then releases the overlay through CleanUpShop. A
 * success also records analytics, refreshes the player bar and, for some products, opens a popup.
 * Rewarded videos take a separate path, in which HandleUserReward adds the experience itself.
 */
#include "shop/UIShop.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/UIButton.h"

#include "content/KEYS.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "platform/PluginDatabase.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "rules/SnowboardAchievementController.h"
#include "shop/BuyOverlay.h"
#include "shop/SkateShopHandler.h"
#include "shop/UIShopButton.h"
#include "ui/PopUpController.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/UIMenuButton.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

ENGINE_REGISTER_CLASS(UIShop);

using Keys = IAPKeys::ProductKeys;

namespace
{

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

// Gives the localization key of a product's success popup. Null means the product has none, and
// productPurchased stops on it before the text reaches Localized, whose string_view must not be
// built from a null pointer.
const char* PopupTextOf(Keys aKey)
{
    switch (aKey)
    {
        case Keys::BUNDLE_DOUBLE_GEN_EXP:
            return "popup_item_doubleexp_text";
        case Keys::BUNDLE_QUAD_GEN_EXP:
            return "popup_item_quadexp_text";
        case Keys::BUNDLE_UNLIMITED_EXP:
            return "popup_item_unlimitedexp_text";
        case Keys::BUNDLE_UNLOCK_LOCATIONS:
            return "popup_item_unlocklocation_text";
        case Keys::BUNDLE_UNLOCK_BOARDS:
            return "popup_item_unlockboards_text";
        case Keys::BUNDLE_UNLOCK_CHARACTERS:
            return "popup_item_unlockriders_text";
        default:
            return nullptr;
    }
}

} // namespace

const engine::ClassInfo& UIShop::StaticClass()
{
    using Self = UIShop;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, UIMenuBase>("UIShop")
                                              .Field("m_rewardedVideo", &Self::m_rewardedVideo)
                                              .Field("closeButton", &Self::closeButton)
                                              .Method("OnBack", &Self::OnBack)
                                              .Method("CleanUpShop", &Self::CleanUpShop)
                                              .Method("CheckAchievementUnlock", &Self::CheckAchievementUnlock)
                                              .Method("ShowIAPErrorPopup", &Self::ShowIAPErrorPopup)
                                              .Build();
    return info;
}

std::string UIShop::GetBundleLocalyticName(const std::string& productId)
{
    return SkateShopHandler::GetBundleLocalyticName(productId);
}

void UIShop::Start()
{
    UIMenuBase::Start();
    if (closeButton)
    {
        closeButton->onClick.Add(this, &UIShop::OnBack);
    }
    // Connects the buttons that exist under the shop at this moment; one added later has to be
    // connected separately, or its purchases would neither set the pending flag nor show the
    // overlay.
    for (UIShopButton* button : GetSceneObject().GetComponentsInChildren<UIShopButton>())
    {
        button->OnPurchase.Add(this, &UIShop::ShowBuyOverLay);
    }
    if (m_rewardedVideo)
    {
        // TryWatchVideo belongs to the base class, so the object is passed as a UIMenuBase to
        // match the method pointer.
        m_rewardedVideo->onClick.Add(static_cast<UIMenuBase*>(this), &UIMenuBase::TryWatchVideo);
    }
}

void UIShop::EnableImpl()
{
    // These events are static and shared, so each Add needs the matching Remove in DisableImpl,
    // with the same object and method; otherwise a disabled shop would still react to outcomes.
    SnowboardPluginHandler::productPurchasedDone.Add(this, &UIShop::productPurchased);
    SnowboardPluginHandler::productPurchasedFailed.Add(this, &UIShop::productPurchasedFail);
    SnowboardPluginHandler::productPurchaseCanceled.Add(this, &UIShop::productPurchaseCanceledByUser);
}

void UIShop::DisableImpl()
{
    SnowboardPluginHandler::productPurchasedDone.Remove(this, &UIShop::productPurchased);
    SnowboardPluginHandler::productPurchasedFailed.Remove(this, &UIShop::productPurchasedFail);
    SnowboardPluginHandler::productPurchaseCanceled.Remove(this, &UIShop::productPurchaseCanceledByUser);
}

void UIShop::ShowBannerAd()
{
    TqMediationController* mediator = TqMediationController::Instance();
    if (mediator != nullptr && AreAdsAvailable())
    {
        mediator->ShowBannerAd();
    }
}

void UIShop::ShowBuyOverLay(const std::string& /*aPurchaseId*/)
{
    // The button raises its event before it calls the store, so the flag is up before an answer
    // can arrive. While it is up, UIShopButton::PurchaseItem refuses further presses.
    m_purchasePending = true;
    BuyOverlay::Show(*this, SPINNER_AUTO_CLOSE);
}

void UIShop::CleanUpShop()
{
    // Still pending here means no outcome came: the time-out releases the screen.
    BuyOverlay::Release(*this, m_purchasePending, "UIShop");
    m_purchasePending = false;
}

void UIShop::OnBack()
{
    PlaySound(UISound::BACK_SOUND);
    SnowboardMenuHelper& menu = SnowboardMenuHelper::Instance();
    // Works on a copy, so the menu's stored scene name stays as it is. The congratulations scene
    // is swapped for the one that came before it, and an empty name, from either source, ends at
    // the main menu.
    std::string target = menu.KEY_PREV_SCENE;
    if (target == SnowboardConst::CONGRATS)
    {
        target = menu.congratsHandlerHelper.PREV_SCENE;
    }
    if (target.empty())
    {
        target = SnowboardConst::MAIN_MENU;
    }
    engine::Log::Info("UIShop: back to " + target);
    StartCoroutine(LoadLevelByName(target, true));
}

void UIShop::productPurchased(const std::string& productId, int expGain, bool aWasPurchase)
{
    // Cleared before CleanUpShop, which hands the flag to the overlay: false there means that the
    // store has answered, true that time ran out.
    m_purchasePending = false;
    SnowboardAnalyticsHelper::LogBusinessEvent(productId, SnowboardAnalyticsHelper::eBusinessEventCartType::SHOP);
    UIExpGain = expGain;
    CleanUpShop();
    // The player bar would otherwise keep the experience from before the purchase.
    if (UIBottomBar* bar = GetSceneObject().GetComponentInChildren<UIBottomBar>())
    {
        bar->UpdateCashGain(static_cast<float>(expGain));
    }
    const std::string name = GetBundleLocalyticName(productId);
    const std::optional<Keys> key = SkateShopHandler::ProductOf(productId);
    // By now the overlay is released and the gain is shown; a product id without a key only goes
    // without the named event and the popup.
    if (!key)
    {
        return;
    }
    // Relies on the order of the enum: every key up to and including BUNDLE_SEMI_PRO_EXP counts as
    // an experience bundle, which gets its own event and no popup. A new key placed below that one
    // would be treated the same way.
    if (static_cast<int>(*key) <= static_cast<int>(Keys::BUNDLE_SEMI_PRO_EXP))
    {
        Utils::LogEventWithParameter(KEYS::EventName(KEYS::LocalyticsEventTags::Shop_EXPPurchased_NEW),
                                     "EXPBundlePurchased", name);
        return;
    }
    const char* text = PopupTextOf(*key);
    if (text == nullptr)
    {
        return;
    }
    Utils::LogEventWithParameter(KEYS::EventName(KEYS::LocalyticsEventTags::Shop_ItemPurchased_NEW), "ItemPurchased",
                                 name);
    // The item event is logged either way; the popup appears only when the caller reports an
    // actual purchase.
    if (!aWasPurchase)
    {
        return;
    }
    const bool unlock = *key == Keys::BUNDLE_UNLOCK_LOCATIONS || *key == Keys::BUNDLE_UNLOCK_BOARDS ||
                        *key == Keys::BUNDLE_UNLOCK_CHARACTERS;
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        // The follow-up method is passed by name, and the same string is registered in
        // StaticClass, so a rename has to change both. Only the three unlock bundles ask for it.
        popup->ShowSmallInfoPopup(Localized(text), Localized("popup_sucessful_title"), this,
                                  unlock ? std::optional<std::string>("CheckAchievementUnlock") : std::nullopt, true);
    }
}

void UIShop::CheckAchievementUnlock()
{
    // Earned achievements are unlocked first, so that the display step that follows can find them.
    SnowboardAchievementController::UnlockEarned(UIWidget::CurrentPlayerProfile());
    SnowboardAchievementController::ShowNextUnlocked();
}

void UIShop::productPurchasedFail()
{
    m_purchasePending = false;
    engine::Log::Info("UIShop -->> productPurchasedFail ");
    CleanUpShop();
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(Localized("popup_inapp_error_text"), Localized("popup_failed_title"), this,
                                  std::nullopt, true);
    }
}

// Unlike a failure, a cancellation opens no popup; the screen is just released.
void UIShop::productPurchaseCanceledByUser()
{
    m_purchasePending = false;
    engine::Log::Info("UIShop -->> productPurchaseCanceledByUser ");
    CleanUpShop();
}

// Shows the same text as a failed purchase under a warning title, and leaves the pending flag and
// the overlay alone.
void UIShop::ShowIAPErrorPopup()
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(Localized("popup_inapp_error_text"), Localized("popup_warning_title"), this,
                                  std::nullopt, true);
    }
}

void UIShop::HandleUserReward(int /*reward*/)
{
    const PluginDatabase* configuration = PluginDatabase::Instance();
    SnowboardPlayerProfile* profile = UIWidget::CurrentPlayerProfile();
    // The amount passed in is ignored: the gain is worked out from the profile and the configured
    // default reward, or 0 when there is no configuration.
    const std::int64_t gain =
        SnowboardEXPGenerator::GetEXPReward(profile, configuration != nullptr ? configuration->DefaultReward() : 0);
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->PlayUIMusic(false);
    }
    engine::Log::Info("Received reward of " + std::to_string(gain));
    SnowboardAnalyticsHelper::LogResourceEvent(gain, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "VideoAd");
    if (profile != nullptr)
    {
        profile->AddEXP(gain);
    }
    ShowBannerAd();
}
