#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "platform/IAPKeys.h"
#include "platform/TqMediationController.h"
#include "shop/RewardedVideoOffer.h"
#include "ui/UIController.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine
{
class KitText;
class SceneObject;
} // namespace engine

class SnowboardPlayerProfile;

// The shop ("skate_shop"): experience bundles, the x4 generator and the two unlock-alls
// for real money through the store, and free experience by rewarded video. The glue
// credits every purchase; this screen shows the buy overlay until the store answers (or
// the time-out), then reacts to the outcome with analytics, popups and the rolling total.
class SkateShopHandler : public UIController
{
    ENGINE_CLASS(SkateShopHandler)

public:
    static constexpr const char* LAYOUT_PREFIX = "SKATE_SHOP_";
    static constexpr float simulationTime = 0.35f;
    static constexpr float GAIN_SHOWN = 3.0f;
    static constexpr float VIDEO_INPUT_LOCK = 5.0f;
    static constexpr float SPINNER_AUTO_CLOSE = 10.0f;
    static constexpr float FIND_NAV_AFTER_QUEUE = 0.3f;
    static constexpr float SLIDE_FROM_HEIGHT = 20.0f;

    // The product of a store id, or none when no catalogue record of keys 0 to 13 has it.
    static std::optional<IAPKeys::ProductKeys> ProductOf(const std::string& aProductId);
    // The store id of a product key, empty when the catalogue lacks the key.
    static std::string ProductIdOf(IAPKeys::ProductKeys aKey);
    static std::string GetBundleLocalyticName(const std::string& aProductId);

    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleUserReward(int reward) override;
    bool CreditsRewards() const override { return true; }
    void OnQueueComplete() override;
    void UpdateProfileExpInfo(int exp) override;
    void ChangeNameText(std::string name) override;
    void EnableImpl() override;
    void DisableImpl() override;

    // Product buttons.
    void OnAmateur();
    void OnSemiPro();
    void OnPro();
    void OnLegend();
    void OnHOF();
    void OnQuadEXP();
    void OnAllRiders();
    void OnAllBoards();
    void OnBuy(IAPKeys::ProductKeys key);
    void PurchaseItem(const std::string& productId);
    void OnPurchaseConfirm();
    void CleanUpShop();
    bool IsPurchasePending() const { return m_purchasePending; }

    // Store outcomes, relayed by the glue after it credited the profile.
    void productPurchased(const std::string& productId, int expGain, bool showPopup);
    void productPurchasedFail();
    void productPurchaseCanceledByUser();
    void ShowIAPErrorPopup();
    void CheckAchievementUnlock();
    void AchievementUnlocked(int aExpValue);

    // Free experience.
    void OnMoreExp();
    void OnWatchVideo();
    void OnShowOfferWall();
    void ClearVideoInputLock();

    // Leaving and the start-up queue.
    void OnBack();
    void OnContinue();
    void CheckDoubleExpPopup();
    void OnControllerBack(InputEvent& evt);

    void ConfigProfile();
    void UpdateCashGain(std::int64_t amount);
    void HideCashGain();
    void GreyItemsNotForSale();
    void SlideIn();
    // The banner this screen wants from the ad mediator.
    TqMediation::eSceneAdSize INSTANCE_getBannerTypeForScene() const;

    SnowboardPlayerProfile* currentProfile = nullptr;
    IAPKeys::ProductKeys lastSelectedBundle = IAPKeys::ProductKeys::BUNDLE_AMATEUR_EXP;
    engine::Ref<engine::SceneObject> profileGO, buttonsGO, iapPageGO, bgLayerGO, backBtn, offerBtn, expPanelText,
        expPanelTextOffer, amateurBtn, semiproBtn, proBtn, legendBtn, hofBtn, quadEXPBtn, unlockBoardsBtn,
        unlockRidersBtn;
    engine::Ref<engine::KitText> expSubTextExt, expText;
    engine::Vector3 shopPageDefaultPos, buttonsDefaultPos;
    RewardedVideoOffer m_rewardedVideo{*this, VIDEO_INPUT_LOCK, SPINNER_AUTO_CLOSE};
    std::int64_t UIExpGain = 0;
    std::int64_t expToGain = 0;
    std::int64_t m_cashGainAmount = 0;
    float amountToRoll = 0.0f;
    float incrementEXP = 0.0f;
    float currentEXP = 0.0f;
    bool isCalculatingEXP = false;

private:
    struct ProductButton
    {
        const char* name;
        const char* handler;
        IAPKeys::ProductKeys key;
    };
    static const ProductButton PRODUCT_BUTTONS[];

    bool NotForSale(IAPKeys::ProductKeys aKey) const;
    void TryBuy(IAPKeys::ProductKeys aKey);
    void ShowBuyOverlay();
    void ConfigButtons();
    void AddNavigation();

    static constexpr std::size_t NO_BANNER_CALLBACK = static_cast<std::size_t>(-1);

    bool m_purchasePending = false;
    std::size_t m_bannerCallback = NO_BANNER_CALLBACK;
    engine::EventToken m_cancelToken{};
    engine::EventToken m_backToken{};
};
