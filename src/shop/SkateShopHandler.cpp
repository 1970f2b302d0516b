/*
 * Drives the experience shop: it wires the layout's buttons to products, starts store purchases
 * and shows what they or free rewards brought. A press goes through TryBuy, OnBuy and PurchaseItem
 * to the store, whose answer returns through the events bound in EnableImpl; m_purchasePending
 * keeps a second purchase from starting in between. Gains from bundles, achievements and videos
 * meet in UpdateCashGain, which shows the gain line and, after a delay, lets Update roll the
 * total. Start must find the layout and profile first, since button setup, navigation and greying
 * build on them.
 */
#include "shop/SkateShopHandler.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Color.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/Tween.h"

#include "content/KEYS.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/PluginDatabase.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqEtcetera.h"
#include "platform/TqIAP.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "rules/SnowboardAchievementController.h"
#include "shop/BuyOverlay.h"
#include "shop/ExperiencePanel.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/UIOverscan.h"
#include "ui/UISound.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

ENGINE_REGISTER_CLASS(SkateShopHandler);

using ExperiencePanel::ExperienceText;
using Keys = IAPKeys::ProductKeys;
using MenuServices::PlayMenuMusic;
using MenuServices::SetSpinner;
using MenuServices::ShowBanner;
using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

namespace
{

constexpr engine::Vector3 BACK_TOUCH_SCALE{2.0f, 2.0f, 1.0f};
// The last key ProductOf tries, inclusive. A product with a higher enum value would not be
// recognised when the store reports it, so this has to move when ProductKeys grows at the end.
constexpr int LAST_CATALOGUE_KEY = static_cast<int>(Keys::BUNDLE_UNLOCK_CHARACTERS);
// Keys up to this one count as experience bundles in productPurchased. The test compares enum
// values, so it depends on the order of ProductKeys: a bundle placed after this key would miss the
// gain line and the first-purchase events.
constexpr int LAST_BUNDLE_KEY = static_cast<int>(Keys::BUNDLE_SEMI_PRO_EXP);
const engine::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

TqPlugin::TqIAP* Store()
{
    TqPlugins* plugins = TqPlugins::Instance();
    return plugins != nullptr ? plugins->IAP() : nullptr;
}

void LogShopEvent(KEYS::LocalyticsEventTags aTag, const std::string& aParameter, const std::string& aValue)
{
    Utils::LogEventWithParameter(KEYS::EventName(aTag), aParameter, aValue);
}

void SmallPopup(const char* aText, const char* aTitle, engine::Component* aTarget,
                std::optional<std::string> aDone = std::nullopt)
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(Localized(aText), Localized(aTitle), aTarget, std::move(aDone), true);
    }
}

} // namespace

// Child name in the layout, handler name and product. The order is shared with the slots array in
// ConfigButtons and the buttons array in GreyItemsNotForSale, which are matched by index: entry 5,
// BTN_ALL_RIDERS, goes with unlockRidersBtn in both. Each handler name must also be registered in
// StaticClass.
const SkateShopHandler::ProductButton SkateShopHandler::PRODUCT_BUTTONS[] = {
    {"BTN_AMATEUR", "OnAmateur", Keys::BUNDLE_AMATEUR_EXP},
    {"BTN_SEMI_PRO", "OnSemiPro", Keys::BUNDLE_SEMI_PRO_EXP},
    {"BTN_PRO", "OnPro", Keys::BUNDLE_PRO_EXP},
    {"BTN_LEGEND", "OnLegend", Keys::BUNDLE_LEGEND_EXP},
    {"BTN_HALL_OF_FAME", "OnHOF", Keys::BUNDLE_HALL_OF_FAME_EXP},
    {"BTN_ALL_RIDERS", "OnAllRiders", Keys::BUNDLE_UNLOCK_CHARACTERS},
    {"BTN_ALL_BOARDS", "OnAllBoards", Keys::BUNDLE_UNLOCK_BOARDS},
    {"BTN_QUAD_BOOST", "OnQuadEXP", Keys::BUNDLE_QUAD_GEN_EXP},
};

// Registers the methods that are reached by name: button handlers such as OnAmateur, delayed calls
// such as HideCashGain, and popup callbacks such as CheckAchievementUnlock. A method renamed in
// the class needs the same change here and in the strings that refer to it, which the compiler
// does not check. The description is built once, on the first call.
const engine::ClassInfo& SkateShopHandler::StaticClass()
{
    using Self = SkateShopHandler;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, UIController>("SkateShopHandler")
                                              .Method("OnBack", &Self::OnBack)
                                              .Method("OnContinue", &Self::OnContinue)
                                              .Method("OnMoreExp", &Self::OnMoreExp)
                                              .Method("OnAmateur", &Self::OnAmateur)
                                              .Method("OnSemiPro", &Self::OnSemiPro)
                                              .Method("OnPro", &Self::OnPro)
                                              .Method("OnLegend", &Self::OnLegend)
                                              .Method("OnHOF", &Self::OnHOF)
                                              .Method("OnQuadEXP", &Self::OnQuadEXP)
                                              .Method("OnAllRiders", &Self::OnAllRiders)
                                              .Method("OnAllBoards", &Self::OnAllBoards)
                                              .Method("OnWatchVideo", &Self::OnWatchVideo)
                                              .Method("OnShowOfferWall", &Self::OnShowOfferWall)
                                              .Method("CheckAchievementUnlock", &Self::CheckAchievementUnlock)
                                              .Method("HideCashGain", &Self::HideCashGain)
                                              .Method("CleanUpShop", &Self::CleanUpShop)
                                              .Method("ClearVideoInputLock", &Self::ClearVideoInputLock)
                                              .Method("OnPurchaseConfirm", &Self::OnPurchaseConfirm)
                                              .Method("ShowIAPErrorPopup", &Self::ShowIAPErrorPopup)
                                              .Build();
    return info;
}

// Maps a store id back to its key by trying the catalogue keys from 0 upwards; the first match
// wins. Gaps in the catalogue are skipped, and an empty id is refused up front because it would
// match a record whose AndroidKey is empty.
std::optional<IAPKeys::ProductKeys> SkateShopHandler::ProductOf(const std::string& aProductId)
{
    const PluginDatabase* catalogue = PluginDatabase::Instance();
    if (catalogue == nullptr || aProductId.empty())
    {
        return std::nullopt;
    }
    for (int value = 0; value <= LAST_CATALOGUE_KEY; ++value)
    {
        const auto key = static_cast<Keys>(value);
        const IAPDefinition* record = catalogue->GetProductDefinition(key);
        if (record != nullptr && record->AndroidKey() == aProductId)
        {
            return key;
        }
    }
    return std::nullopt;
}

// The reverse of ProductOf. An empty string means no catalogue or no such record, and the callers
// test for it before going to the store.
std::string SkateShopHandler::ProductIdOf(IAPKeys::ProductKeys aKey)
{
    const PluginDatabase* catalogue = PluginDatabase::Instance();
    const IAPDefinition* record = catalogue != nullptr ? catalogue->GetProductDefinition(aKey) : nullptr;
    return record != nullptr ? record->AndroidKey() : std::string();
}

std::string SkateShopHandler::GetBundleLocalyticName(const std::string& aProductId)
{
    const std::optional<Keys> key = ProductOf(aProductId);
    return key ? SnowboardAnalyticsHelper::GetProductLocalyticName(*key) : std::string();
}

void SkateShopHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    // Set ahead of the base Awake, so that code run from there already sees this screen's layout
    // prefix and the UI game state.
    templateName = LAYOUT_PREFIX;
    UIController::Awake();
}

void SkateShopHandler::Start()
{
    UIController::Start();
    TqWorldInfo* world = TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    // The cast also yields null when the saved profile is of another type, which then takes the
    // same error path as a missing player.
    currentProfile = player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
    if (!templateGO || currentProfile == nullptr)
    {
        engine::Log::Error("SkateShopHandler: no layout or no main player profile; the shop stays empty");
        return;
    }
    engine::SceneObject* root = templateGO.Get();
    profileGO = Utils::FindChildByName(root, "PROFILE_INFO", true);
    buttonsGO = Utils::FindChildByName(root, "BUTTONS", true);
    iapPageGO = Utils::FindChildByName(root, "PAGE_EXP", true);
    bgLayerGO = Utils::FindChildByName(root, "BG_LAYER", true);
    // The order matters from here on. ConfigButtons fills the button references that
    // AddNavigation, SlideIn and GreyItemsNotForSale read; run earlier, those would find null
    // references and skip the buttons.
    ConfigProfile();
    ConfigButtons();
    if (iapPageGO)
    {
        // Read before SlideIn moves the page up, so the stored value is the resting position and
        // not the start of the animation.
        shopPageDefaultPos = iapPageGO->GetTransform().GetPosition();
    }
    if (buttonsGO)
    {
        buttonsDefaultPos = buttonsGO->GetTransform().GetPosition();
    }
    AddNavigation();
    SlideIn();
    GreyItemsNotForSale();
    if (UIOverscan::DeviceHasOverscan())
    {
        AdaptTitleForTV();
        AdaptBottomBarForTV();
    }
    // The scene switch that opened the shop left the toolkit's input locked.
    engine::KitManager::Instance().UnlockInput();
    // The popups run one after another. NextPopup below starts the queue, and an entry has to see
    // to it that NextPopup is called again when it is done or has nothing to show.
    EnqueuePopup([this] { CheckDoubleExpPopup(); });
    EnqueuePopup([this] { CheckPendingReward(); });
    NextPopup();
}

void SkateShopHandler::ConfigProfile()
{
    if (currentProfile == nullptr)
    {
        return;
    }
    ExperiencePanel::Show(profileGO.Get(), *currentProfile, expText, expSubTextExt);
}

void SkateShopHandler::ChangeNameText(std::string name)
{
    ExperiencePanel::ShowName(profileGO.Get(), name);
}

void SkateShopHandler::ConfigButtons()
{
    if (engine::KitButton* back =
            Utils::QuickButtonSetup(buttonsGO.Get(), "BTN_BACK", this, "OnBack", BACK_TOUCH_SCALE, false))
    {
        backBtn = &back->GetSceneObject();
    }
    expPanelText = Utils::FindChildByName(iapPageGO.Get(), "PANEL_TEXT", true);
    expPanelTextOffer = Utils::FindChildByName(iapPageGO.Get(), "PANEL_TEXT_OFFER", true);
    if (engine::KitButton* offer = Utils::QuickButtonSetup(buttonsGO.Get(), "BTN_OFFER", this, "OnMoreExp", true))
    {
        offerBtn = &offer->GetSceneObject();
        const TqMediationController* mediator = TqMediationController::Instance();
        // The offer button needs a mediator that can pay rewards and is kept off TVs. The two
        // panel texts follow it: the offer text appears with the button, the plain text without
        // it.
        const bool show = mediator != nullptr && mediator->HasRewardSupport() && !isTV;
        offerBtn->SetActive(show);
    }
    const bool offerShown = offerBtn && offerBtn->IsActiveSelf();
    if (expPanelTextOffer)
    {
        expPanelTextOffer->SetActive(offerShown);
    }
    if (expPanelText)
    {
        expPanelText->SetActive(!offerShown);
    }
    // Same order as PRODUCT_BUTTONS, since the loop pairs both by index.
    engine::Ref<engine::SceneObject>* slots[] = {&amateurBtn, &semiproBtn,      &proBtn,          &legendBtn,
                                                 &hofBtn,     &unlockRidersBtn, &unlockBoardsBtn, &quadEXPBtn};
    TqPlugin::TqIAP* store = Store();
    for (std::size_t index = 0; index < std::size(PRODUCT_BUTTONS); ++index)
    {
        const ProductButton& product = PRODUCT_BUTTONS[index];
        engine::KitButton* button =
            Utils::QuickButtonSetup(iapPageGO.Get(), product.name, this, product.handler, false);
        if (button == nullptr)
        {
            // A button the layout lacks leaves its slot as it was; the navigation and greying code
            // test the slots for null.
            continue;
        }
        *slots[index] = &button->GetSceneObject();
        const std::string productId = ProductIdOf(product.key);
        const std::string price =
            store != nullptr && !productId.empty() ? store->GetFormattedPrice(productId) : std::string();
        // The store's price is shown as it comes, already formatted. With no store, no product id
        // or no price yet, the label shows the general purchase text instead, so it is not left
        // blank.
        const std::string shown = price.empty() ? Localized("track_select_btn_purchase") : price;
        // The button has a separate child for its normal and its hover look, each with its own
        // PRICE label, so both are written or the price would change on hover.
        for (const char* state : {"NORMAL", "HOVER"})
        {
            if (engine::KitText* label =
                    ExperiencePanel::Label(Utils::FindChildByName(&button->GetSceneObject(), state, true), "PRICE"))
            {
                label->SetText(shown);
            }
        }
    }
}

// Describes the controller navigation as a table of neighbours. The products form two rows of
// four: amateur, semi pro, pro and legend above, hall of fame, riders, boards and quad below, with
// the offer button over the upper row. From amateur, for instance, right leads to semi pro, up to
// the offer and down to hall of fame.
void SkateShopHandler::AddNavigation()
{
    // Wraps a neighbour as a candidate list; a null reference becomes an empty list, which stands
    // for no neighbour on that side.
    auto one = [](const engine::Ref<engine::SceneObject>& aObject) {
        Candidates candidates;
        if (aObject)
        {
            candidates.push_back(aObject.Get());
        }
        return candidates;
    };
    struct Record
    {
        engine::Ref<engine::SceneObject> item, left, right, up, down;
        const char* handler;
    };
    const Record records[] = {
        {backBtn, {}, hofBtn, hofBtn, {}, "OnBack"},
        {offerBtn, {}, {}, {}, legendBtn, "OnMoreExp"},
        {amateurBtn, backBtn, semiproBtn, offerBtn, hofBtn, "OnAmateur"},
        {semiproBtn, amateurBtn, proBtn, offerBtn, unlockRidersBtn, "OnSemiPro"},
        {proBtn, semiproBtn, legendBtn, offerBtn, unlockBoardsBtn, "OnPro"},
        {legendBtn, proBtn, {}, offerBtn, quadEXPBtn, "OnLegend"},
        {hofBtn, backBtn, unlockRidersBtn, amateurBtn, backBtn, "OnHOF"},
        {unlockRidersBtn, hofBtn, unlockBoardsBtn, semiproBtn, backBtn, "OnAllRiders"},
        {unlockBoardsBtn, unlockRidersBtn, quadEXPBtn, proBtn, backBtn, "OnAllBoards"},
        {quadEXPBtn, unlockBoardsBtn, {}, legendBtn, backBtn, "OnQuadEXP"},
    };
    for (const Record& record : records)
    {
        if (record.item)
        {
            AddNavButton(record.item.Get(), one(record.left), one(record.right), one(record.up), one(record.down),
                         std::string(record.handler), NavigationAction::HighLightItem, NavigationAction::DoNathing);
        }
    }
}

// Moves the page and the offer button to SLIDE_FROM_HEIGHT and tweens them back to where the
// layout had them. Only y changes. The resting height is taken from the current position, so a
// call in the middle of the animation would take a halfway height for the resting one.
void SkateShopHandler::SlideIn()
{
    for (const engine::Ref<engine::SceneObject>& part : {iapPageGO, offerBtn})
    {
        if (!part)
        {
            continue;
        }
        engine::Vector3 position = part->GetTransform().GetLocalPosition();
        const float restY = position.y;
        position.y = SLIDE_FROM_HEIGHT;
        part->GetTransform().SetLocalPosition(position);
        position.y = restY;
        engine::Tween::MoveTo(*part, position, simulationTime, engine::EaseType::Spring);
    }
}

// The checks go from the most specific to the general, and the first that fits decides. The
// resolution texts come before the TV test, so a TV reporting 1024 still gets the full banner; the
// device size counts only when none of the earlier tests fits.
TqMediation::eSceneAdSize SkateShopHandler::INSTANCE_getBannerTypeForScene() const
{
    const std::string resolution = SnowboardConst::GetResolutionText();
    if (resolution == "960")
    {
        return TqMediation::eSceneAdSize::NoBanner;
    }
    if (resolution == "1024")
    {
        return TqMediation::eSceneAdSize::FullBanner;
    }
    if (resolution == "1136")
    {
        return TqMediation::eSceneAdSize::SmallBanner;
    }
    if (isTV)
    {
        return TqMediation::eSceneAdSize::NoBanner;
    }
    return TqEtcetera::isLargeDevice() ? TqMediation::eSceneAdSize::SmallBanner : TqMediation::eSceneAdSize::NoBanner;
}

// Each unlock product has its own profile flag, and the remaining products, among them the
// experience bundles, share _bool_prof_p3. With no profile nothing is for sale, as there would be
// nobody to credit.
bool SkateShopHandler::NotForSale(IAPKeys::ProductKeys aKey) const
{
    if (currentProfile == nullptr)
    {
        return true;
    }
    switch (aKey)
    {
        case Keys::BUNDLE_QUAD_GEN_EXP:
            return currentProfile->_bool_prof_p2();
        case Keys::BUNDLE_UNLOCK_CHARACTERS:
            return currentProfile->_bool_prof_f3();
        case Keys::BUNDLE_UNLOCK_BOARDS:
            return currentProfile->_bool_prof_f2();
        default:
            return currentProfile->_bool_prof_p3();
    }
}

// Only ever applies grey and never restores a colour, so it can be run again after a purchase
// without harm, but an item that came back on sale would stay grey until the layout is rebuilt.
void SkateShopHandler::GreyItemsNotForSale()
{
    const engine::Ref<engine::SceneObject>* buttons[] = {&amateurBtn, &semiproBtn,      &proBtn,          &legendBtn,
                                                         &hofBtn,     &unlockRidersBtn, &unlockBoardsBtn, &quadEXPBtn};
    for (std::size_t index = 0; index < std::size(PRODUCT_BUTTONS); ++index)
    {
        const Keys key = PRODUCT_BUTTONS[index].key;
        const bool grey = NotForSale(key) || (key == Keys::BUNDLE_QUAD_GEN_EXP && currentProfile != nullptr &&
                                              currentProfile->_bool_prof_p3());
        engine::SceneObject* button = buttons[index]->Get();
        if (!grey || button == nullptr)
        {
            continue;
        }
        if (auto* renderer = button->GetComponent<engine::Renderer>())
        {
            renderer->GetMaterial()->SetColor(GREY);
        }
        if (auto* sprite = button->GetComponent<engine::KitWidget>())
        {
            sprite->SetColor(GREY);
        }
        // The look object may carry a text itself as well as the named child labels, so both are
        // coloured. A missing look or label is passed over.
        for (const char* state : {"NORMAL", "HOVER"})
        {
            engine::SceneObject* look = Utils::FindChildByName(button, state, true);
            if (auto* label = look != nullptr ? look->GetComponent<engine::KitText>() : nullptr)
            {
                label->SetColor(GREY);
            }
            for (const char* text : {"TITLE", "EXP_NUM", "EXP"})
            {
                if (engine::KitText* label = ExperiencePanel::Label(look, text))
                {
                    label->SetColor(GREY);
                }
            }
        }
    }
}

// Buying.

void SkateShopHandler::TryBuy(IAPKeys::ProductKeys aKey)
{
    // Greying is only a matter of looks and the button still receives presses, so the refusal has
    // to happen here.
    if (NotForSale(aKey))
    {
        PlaySoundById(static_cast<int>(UISound::LOCKED_SOUND));
        return;
    }
    OnBuy(aKey);
}

void SkateShopHandler::OnAmateur()
{
    TryBuy(Keys::BUNDLE_AMATEUR_EXP);
}

void SkateShopHandler::OnSemiPro()
{
    TryBuy(Keys::BUNDLE_SEMI_PRO_EXP);
}

void SkateShopHandler::OnPro()
{
    TryBuy(Keys::BUNDLE_PRO_EXP);
}

void SkateShopHandler::OnLegend()
{
    TryBuy(Keys::BUNDLE_LEGEND_EXP);
}

void SkateShopHandler::OnHOF()
{
    TryBuy(Keys::BUNDLE_HALL_OF_FAME_EXP);
}

void SkateShopHandler::OnQuadEXP()
{
    TryBuy(Keys::BUNDLE_QUAD_GEN_EXP);
}

void SkateShopHandler::OnAllRiders()
{
    TryBuy(Keys::BUNDLE_UNLOCK_CHARACTERS);
}

void SkateShopHandler::OnAllBoards()
{
    TryBuy(Keys::BUNDLE_UNLOCK_BOARDS);
}

void SkateShopHandler::OnBuy(IAPKeys::ProductKeys key)
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    // Remembered for OnPurchaseConfirm, which has no parameter and buys whatever was selected
    // last.
    lastSelectedBundle = key;
    const std::string productId = ProductIdOf(key);
    if (productId.empty())
    {
        engine::Log::Warning("SkateShopHandler: the catalogue has no product " + engine::EnumName(key) +
                             "; nothing is bought");
        return;
    }
    PurchaseItem(productId);
}

void SkateShopHandler::PurchaseItem(const std::string& productId)
{
    // One purchase at a time: a second request before the store answered would be a
    // second charge for one press.
    if (m_purchasePending)
    {
        engine::Log::Warning("SkateShopHandler: a purchase is still waiting for the store; " + productId +
                             " is not started");
        return;
    }
    TqPlugin::TqIAP* store = Store();
    if (store == nullptr)
    {
        engine::Log::Warning("SkateShopHandler: there is no store; " + productId + " is not bought");
        return;
    }
    engine::Log::Info("Trying to purchase: " + productId);
    // The overlay and the pending flag come before the store call. If the store answered within
    // PurchaseProduct, the handler would clear both; set afterwards, they would stay up for a
    // purchase that had already ended.
    ShowBuyOverlay();
    store->PurchaseProduct(productId, 1);
}

void SkateShopHandler::ShowBuyOverlay()
{
    m_purchasePending = true;
    BuyOverlay::Show(*this, SPINNER_AUTO_CLOSE);
}

// Serves both the store's answers and the time-out. The handlers for an answer clear
// m_purchasePending before they call this, so the flag passed on tells BuyOverlay whether the
// purchase was still open. Clearing it afterwards lets the player start another purchase.
void SkateShopHandler::CleanUpShop()
{
    // Still pending here means no outcome came: the time-out releases the screen.
    BuyOverlay::Release(*this, m_purchasePending, "SkateShopHandler");
    m_purchasePending = false;
}

void SkateShopHandler::OnPurchaseConfirm()
{
    const std::string productId = ProductIdOf(lastSelectedBundle);
    if (!productId.empty())
    {
        PurchaseItem(productId);
    }
}

// Handles a completed purchase by kind: experience bundles, generation boosts, or unlocks. It
// shows expGain but does not add it to the profile; the roll in Update expects profileEXP to
// contain it by the time it starts.
void SkateShopHandler::productPurchased(const std::string& productId, int expGain, bool showPopup)
{
    // Must come before CleanUpShop, which would otherwise report this finished purchase as one
    // without an outcome.
    m_purchasePending = false;
    SnowboardAnalyticsHelper::LogBusinessEvent(productId, SnowboardAnalyticsHelper::eBusinessEventCartType::SHOP);
    UIExpGain = expGain;
    CleanUpShop();
    const std::string name = GetBundleLocalyticName(productId);
    // An id missing from the catalogue gives nullopt. That fails the bundle test and equals none
    // of the keys below, so such a purchase is logged as business, releases the overlay and
    // refreshes the greying, but shows no gain and no popup.
    const std::optional<Keys> key = ProductOf(productId);
    if (key && static_cast<int>(*key) <= LAST_BUNDLE_KEY)
    {
        // These two events belong to the first bundle only; setting the flag at the end of the
        // block keeps later bundles from sending them again. CheckDoubleExpPopup reads the same
        // flag and then stops showing its tip.
        if (currentProfile != nullptr && !currentProfile->HasPurchasedFirstBundle())
        {
            LogShopEvent(KEYS::LocalyticsEventTags::Shop_FirstTimeEXPBundlePurchased, "FirstTimeEXPPurchase", name);
            LogShopEvent(KEYS::LocalyticsEventTags::Shop_SessionsBeforeFirstPurchase, "SessionsBeforePurchase",
                         std::to_string(currentProfile->TotalSessionsBeforeIAP()));
            currentProfile->SetHasPurchasedFirstBundle(true);
        }
        LogShopEvent(KEYS::LocalyticsEventTags::Shop_EXPPurchased_NEW, "EXPBundlePurchased", name);
        UpdateCashGain(UIExpGain);
        UIExpGain = 0;
    }
    else if (key == Keys::BUNDLE_DOUBLE_GEN_EXP || key == Keys::BUNDLE_QUAD_GEN_EXP ||
             key == Keys::BUNDLE_UNLIMITED_EXP)
    {
        LogShopEvent(KEYS::LocalyticsEventTags::Shop_ItemPurchased_NEW, "ItemPurchased", name);
        if (showPopup)
        {
            SmallPopup(key == Keys::BUNDLE_DOUBLE_GEN_EXP ? "popup_item_doubleexp_text"
                       : key == Keys::BUNDLE_QUAD_GEN_EXP ? "popup_item_quadexp_text"
                                                          : "popup_item_unlimitedexp_text",
                       "popup_sucessful_title", this);
        }
        if (key == Keys::BUNDLE_UNLIMITED_EXP)
        {
            // Redraws the total from the profile, because this product goes through no gain line
            // whose roll would do it.
            ConfigProfile();
        }
    }
    else if (key == Keys::BUNDLE_UNLOCK_LOCATIONS || key == Keys::BUNDLE_UNLOCK_BOARDS ||
             key == Keys::BUNDLE_UNLOCK_CHARACTERS)
    {
        LogShopEvent(KEYS::LocalyticsEventTags::Shop_ItemPurchased_NEW, "ItemPurchased", name);
        if (showPopup)
        {
            // The achievement check waits for the popup to close, passed along by name, so that
            // the two do not overlap. Without a popup it runs directly in the other branch.
            SmallPopup(key == Keys::BUNDLE_UNLOCK_LOCATIONS ? "popup_item_unlocklocation_text"
                       : key == Keys::BUNDLE_UNLOCK_BOARDS  ? "popup_item_unlockboards_text"
                                                            : "popup_item_unlockriders_text",
                       "popup_sucessful_title", this, std::string("CheckAchievementUnlock"));
        }
        else
        {
            CheckAchievementUnlock();
        }
    }
    // What was just bought may no longer be for sale, so the buttons are checked again.
    GreyItemsNotForSale();
}

// The earned achievements have to be unlocked first, since the second call shows what the first
// one queued. Their experience comes back through AchievementUnlocked.
void SkateShopHandler::CheckAchievementUnlock()
{
    SnowboardAchievementController::UnlockEarned(currentProfile);
    SnowboardAchievementController::ShowNextUnlocked();
}

// Releases the overlay before the error popup appears, so the message is not left under it. A
// cancel by the player takes the same steps without a popup.
void SkateShopHandler::productPurchasedFail()
{
    m_purchasePending = false;
    engine::Log::Info("SkateShopHandler -->> productPurchasedFail ");
    CleanUpShop();
    SmallPopup("popup_inapp_error_text", "popup_failed_title", this);
}

void SkateShopHandler::productPurchaseCanceledByUser()
{
    m_purchasePending = false;
    engine::Log::Info("SkateShopHandler -->> productPurchaseCanceledByUser ");
    CleanUpShop();
}

void SkateShopHandler::ShowIAPErrorPopup()
{
    SmallPopup("popup_inapp_error_text", "popup_warning_title", this);
}

// Turns the achievement's base value into the reward for this profile, shows it and credits it.
// The line may be shown before the credit because the roll reads the profile only when GAIN_SHOWN
// has passed; by then AddEXP has run.
void SkateShopHandler::AchievementUnlocked(int aExpValue)
{
    expToGain = SnowboardEXPGenerator::GetEXPReward(currentProfile, aExpValue);
    UpdateCashGain(expToGain);
    if (currentProfile != nullptr)
    {
        currentProfile->AddEXP(expToGain);
    }
    expToGain = 0;
}

// Free experience.

void SkateShopHandler::OnMoreExp()
{
    m_rewardedVideo.OfferExperience();
}

void SkateShopHandler::OnWatchVideo()
{
    m_rewardedVideo.WatchVideo();
}

void SkateShopHandler::OnShowOfferWall()
{
    m_rewardedVideo.ShowOfferWall();
}

void SkateShopHandler::ClearVideoInputLock()
{
    m_rewardedVideo.ClearInputLock();
}

// The amount passed in is ignored: the gain comes from the configured default reward, put through
// the generator for this profile, or from 0 without a configuration. CreditReward then adds it to
// the profile and calls the screen's UpdateProfileExpInfo.
void SkateShopHandler::HandleUserReward(int /*reward*/)
{
    const PluginDatabase* configuration = PluginDatabase::Instance();
    const std::int64_t gain = SnowboardEXPGenerator::GetEXPReward(
        currentProfile, configuration != nullptr ? configuration->DefaultReward() : 0);
    // The music was stopped for the video or the offer wall, so it is started again before the
    // reward is shown.
    PlayMenuMusic(true);
    m_rewardedVideo.CreditReward(currentProfile, gain);
}

void SkateShopHandler::UpdateProfileExpInfo(int exp)
{
    UpdateCashGain(exp);
    MenuServices::ShowExperiencePopup(exp);
}

// The gain line and the rolling total.

void SkateShopHandler::UpdateCashGain(std::int64_t amount)
{
    m_cashGainAmount = amount;
    ExperiencePanel::ShowGain(expSubTextExt.Get(), amount);
    // Drops a call still waiting from an earlier gain, which would otherwise start the roll before
    // the new amount had been shown for its full time.
    CancelInvoke("HideCashGain");
    Invoke("HideCashGain", GAIN_SHOWN);
}

// Despite its name it hides nothing yet: it loads the amount and switches on the roll in Update.
// The line disappears when the roll ends and ConfigProfile hides it.
void SkateShopHandler::HideCashGain()
{
    amountToRoll = static_cast<float>(m_cashGainAmount);
    isCalculatingEXP = true;
}

// Counts the gain line down and the total up by the same step per frame. Suppose a gain of 600, a
// rolling time of 2 and a profile already at 1600: the step is 600 / 120 = 5, the first frame
// shows +595 and 1005, and after 120 frames the total reaches 1600. A gain of 0 ends on the first
// frame.
void SkateShopHandler::Update()
{
    if (!isCalculatingEXP || currentProfile == nullptr)
    {
        return;
    }
    const float gain = static_cast<float>(m_cashGainAmount);
    // The step is per frame and takes no account of elapsed time, so the roll lasts the rolling
    // time in seconds only at 60 frames per second and longer at lower rates.
    incrementEXP = gain / (SnowboardConst::SESSION_TIME_ROLLING_TIME * 60.0f);
    amountToRoll -= incrementEXP;
    currentEXP += incrementEXP;
    if (expSubTextExt)
    {
        // The last step can go slightly below zero through float rounding; the clamp keeps a
        // negative amount off the line.
        expSubTextExt->SetText("+" + ExperienceText(static_cast<std::int64_t>(std::max(amountToRoll, 0.0f))));
    }
    if (expText)
    {
        // The profile already includes the gain, so it is subtracted to get the old total and the
        // rolled part is added to that. Without the subtraction the total would start at its final
        // value and run past it.
        expText->SetText(
            ExperienceText(static_cast<std::int64_t>(currentEXP) + (currentProfile->profileEXP - m_cashGainAmount)));
    }
    PlaySoundById(static_cast<int>(UISound::GAIN_EXP));
    if (amountToRoll <= 0.0f)
    {
        amountToRoll = incrementEXP = currentEXP = 0.0f;
        isCalculatingEXP = false;
        // Writes the exact total from the profile, which removes any rounding left from the float
        // steps, and hides the gain line.
        ConfigProfile();
    }
}

// Leaving, the start-up queue and navigation.

void SkateShopHandler::CheckDoubleExpPopup()
{
    // Players who have bought a bundle get no tip. The queue still has to move on, so NextPopup is
    // called here directly, while the tip names it as the step to take once closed.
    if (currentProfile == nullptr || currentProfile->HasPurchasedFirstBundle())
    {
        NextPopup();
        return;
    }
    SmallPopup("popup_shop_doubleexp_tip", "popup_tips_title", this, std::string("NextPopup"));
}

void SkateShopHandler::OnBack()
{
    PlaySoundById(static_cast<int>(UISound::BACK_SOUND));
    SnowboardMenuHelper& menu = SnowboardMenuHelper::Instance();
    std::string target = menu.KEY_PREV_SCENE;
    engine::Log::Info("SkateShopHandler: back to " + target);
    // Going back to the congratulations scene would reopen a screen that is over, so the scene
    // before it is used. This comes ahead of the empty test, so an empty name from there also ends
    // at the main menu.
    if (target == SnowboardConst::CONGRATS)
    {
        target = menu.congratsHandlerHelper.PREV_SCENE;
    }
    if (target.empty())
    {
        target = SnowboardConst::MAIN_MENU;
    }
    if (target != SnowboardConst::MAIN_MENU)
    {
        ShowBanner();
    }
    StartCoroutine(LoadLevelByName(target, true));
}

void SkateShopHandler::OnContinue()
{
    engine::Log::Warning("Why continue?");
    OnBack();
}

// DisableImpl undoes these bindings; an event added here needs its removal there, or it would go
// on calling a disabled shop.
void SkateShopHandler::EnableImpl()
{
    BindMenuNavigation();
    m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    m_backToken = TqInput_Old::BindDeviceBackEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    BindPopupHighlight();
    SnowboardPluginHandler::productPurchasedDone.Add(this, &SkateShopHandler::productPurchased);
    SnowboardPluginHandler::productPurchasedFailed.Add(this, &SkateShopHandler::productPurchasedFail);
    SnowboardPluginHandler::productPurchaseCanceled.Add(this, &SkateShopHandler::productPurchaseCanceledByUser);
    SnowboardAchievementController::OnAchievementQueueComplete.Add(this, &SkateShopHandler::AchievementUnlocked);
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        m_rewardedVideo.Bind(*mediator);
        // The mediator keeps this callback in its own list, so it holds a reference that is tested
        // on use and answers with no banner when the shop is gone.
        engine::Ref<SkateShopHandler> self = this;
        mediator->getBannerTypeForScene.push_back([self] {
            const SkateShopHandler* shop = self.Get();
            return shop != nullptr ? shop->INSTANCE_getBannerTypeForScene() : TqMediation::eSceneAdSize::NoBanner;
        });
        // Remembers the position of the callback just added, since a lambda cannot be found again
        // by comparison.
        m_bannerCallback = mediator->getBannerTypeForScene.size() - 1;
    }
}

// The navigation and input bindings are left alone while the application quits; the store and
// achievement events are removed in either case.
void SkateShopHandler::DisableImpl()
{
    if (!TqWorldInfo::ApplicationQuitting())
    {
        UnbindMenuNavigation();
        TqInput_Old::UnbindCancelEvent(m_cancelToken);
        TqInput_Old::UnbindDeviceBackEvent(m_backToken);
    }
    UnbindPopupHighlight();
    SnowboardPluginHandler::productPurchasedDone.Remove(this, &SkateShopHandler::productPurchased);
    SnowboardPluginHandler::productPurchasedFailed.Remove(this, &SkateShopHandler::productPurchasedFail);
    SnowboardPluginHandler::productPurchaseCanceled.Remove(this, &SkateShopHandler::productPurchaseCanceledByUser);
    SnowboardAchievementController::OnAchievementQueueComplete.Remove(this, &SkateShopHandler::AchievementUnlocked);
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        m_rewardedVideo.Unbind(*mediator);
        // Screens add and remove their banner answer in turn, so ours is still where it went.
        auto& callbacks = mediator->getBannerTypeForScene;
        if (m_bannerCallback < callbacks.size())
        {
            callbacks.erase(callbacks.begin() + static_cast<std::ptrdiff_t>(m_bannerCallback));
        }
        m_bannerCallback = NO_BANNER_CALLBACK;
    }
    // Takes down a spinner still showing for a purchase or a video, so it does not stay over the
    // next screen.
    SetSpinner(false, 0.0f);
}

// Shared by the cancel and the device back events. An event already marked dirty is ignored, so it
// does not also leave the shop.
void SkateShopHandler::OnControllerBack(InputEvent& evt)
{
    if (!evt.isDirty)
    {
        OnBack();
    }
}

void SkateShopHandler::OnQueueComplete()
{
    // A highlight is needed only for controller navigation, so touch play skips it. The search is
    // delayed by FIND_NAV_AFTER_QUEUE and is reached by name.
    if (TqInput_Old::AnyActiveController())
    {
        Invoke("FindNextNav", FIND_NAV_AFTER_QUEUE);
    }
}
