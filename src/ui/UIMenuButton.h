#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include "ui/UISound.h"
#include "ui/UIWidget.h"

#include <string>
#include <vector>

namespace engine
{
class UIButton;
class UIText;
} // namespace engine

// An engine-UI button that plays its click sound and raises OnButtonClick.
class UIMenuButton : public UIWidget
{
    ENGINE_CLASS(UIMenuButton)

public:
    void Start() override;
    virtual void OnClick();
    engine::UIButton* button() const;

    engine::Event<> OnButtonClick;
    UISound m_onClickSound = UISound::NONE;
};

// A menu button that opens its link.
class UIUrlButton : public UIMenuButton
{
    ENGINE_CLASS(UIUrlButton)

public:
    void OnClick() override;

    std::string m_URL;
};

// The second constants table: the maker's other products with their store links, by
// title, for the cross-promotion. Its rows are a deployment setting, kept in the assets.
class TqCONST : public engine::Asset
{
public:
    static const engine::ClassInfo& StaticClass();
    const engine::ClassInfo& GetClass() const override;

    static constexpr const char* RESOURCE = "Promo/TqCONST";

    // The link of the title, or empty.
    std::string LinkOf(const std::string& aTitle) const;

    std::vector<std::string> titles;
    std::vector<std::string> links;
};

// The cross-promotion's play button: opens the promoted title's store page when online.
class UIPromoButton : public UIMenuButton
{
    ENGINE_CLASS(UIPromoButton)

public:
    void OnClick() override;

    std::string m_promotedGame;
};

// The cross-promotion panel, shown at most once per run of the application: on the
// second run, then on every fifth.
class UIPromoScreen : public UIWidget
{
    ENGINE_CLASS(UIPromoScreen)

public:
    static constexpr int FIRST_PROMO_RUN = 2;
    static constexpr int PROMO_RUN_PERIOD = 5;

    void Awake() override;
    void SetVisible(bool aIsVisible);
    void CheckCrossPromoPopup();
    static bool CanShowPromo();
    void OnPlayNow();

    engine::Ref<UIPromoButton> m_btnPlayNow;
    engine::Ref<engine::UIButton> m_shadeButton;
    static inline bool CROSS_PROMO = true;
};

// The player's name and experience on engine-UI screens; a gain rolls in over the
// session rolling time.
class UIBottomBar : public UIWidget
{
    ENGINE_CLASS(UIBottomBar)

public:
    void Awake() override;
    void Update() override;
    void SetView();
    void UpdateProfileExpInfo(int exp);
    void UpdateCashGain(float amount);

    engine::Ref<engine::UIText> m_playerName;
    engine::Ref<engine::UIText> m_playerCoins;
    float amountToRoll = 0.0f;
    float currentEXP = 0.0f;
    float incrementEXP = 0.0f;
    bool isCalculating = false;
};
