#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "ui/UIMenuBase.h"

#include <cstdint>
#include <string>

namespace engine
{
class UIButton;
} // namespace engine

// The shop on the engine's own UI controls: its product buttons buy through the store,
// and it relays the outcomes as the sprite shop does, without navigation graph,
// first-purchase analytics or rolling counter. The glue credits every purchase.
class UIShop : public UIMenuBase
{
    ENGINE_CLASS(UIShop)

public:
    static constexpr float SPINNER_AUTO_CLOSE = 10.0f;

    static std::string GetBundleLocalyticName(const std::string& productId);

    void Start() override;
    void HandleUserReward(int reward) override;
    bool CreditsRewards() const override { return true; }
    void EnableImpl() override;
    void DisableImpl() override;
    void ShowBannerAd() override;

    void ShowBuyOverLay(const std::string& aPurchaseId);
    void CleanUpShop();
    void OnBack();
    void productPurchased(const std::string& productId, int expGain, bool aWasPurchase);
    void productPurchasedFail();
    void productPurchaseCanceledByUser();
    void ShowIAPErrorPopup();
    void CheckAchievementUnlock();
    bool IsPurchasePending() const { return m_purchasePending; }

    // Set with the scene.
    engine::Ref<engine::UIButton> m_rewardedVideo;
    engine::Ref<engine::UIButton> closeButton;

    std::int64_t UIExpGain = 0;

private:
    bool m_purchasePending = false;
};
