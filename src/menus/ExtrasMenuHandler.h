#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"

#include "menus/MenuScreen.h"
#include "menus/PadUpdateBinding.h"

#include <string>

struct ExtrasMenuHandlerHelper;

// The extras screen ("extras_menu"): the soundtrack page, one logo per artist that
// opens the artist's page after a confirmation, and the credits page.
class ExtrasMenuHandler : public MenuScreen
{
    ENGINE_CLASS(ExtrasMenuHandler)

public:
    enum class ExtrasMenuState : std::int32_t
    {
        SoundTab = 0,
        CreditPage = 1,
        NotDefined = 2,
    };

    static constexpr const char* PREFIX = "EXTRAS_MENU_";
    static constexpr int LOGO_COUNT = 7;
    static constexpr float SIMULATION_TIME = 0.35f;
    static constexpr float SLIDE_START_HEIGHT = 20.0f;
    static constexpr engine::Vector3 WIDE_TOUCH = {2.0f, 2.0f, 1.0f};

    static inline ExtrasMenuState currentState = ExtrasMenuState::SoundTab;

    void Awake() override;
    void Start() override;
    void EnableImpl() override;
    void DisableImpl() override;
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;

    void OnBack() override { OnContinue(); }
    void OnContinue();
    void OnBuyPts();
    void OnSoundOption();
    void OnCreditOption();
    void OnLogo(int aNumber);
    void OnLogo1() { OnLogo(1); }
    void OnLogo2() { OnLogo(2); }
    void OnLogo3() { OnLogo(3); }
    void OnLogo4() { OnLogo(4); }
    void OnLogo5() { OnLogo(5); }
    void OnLogo6() { OnLogo(6); }
    void OnLogo7() { OnLogo(7); }
    void OnOpenURL();
    void ShowGameSound();
    void ShowCreditSettings();
    bool IsCurrentExtrasStateTab(const engine::SceneObject* tabGO) const;
    static ExtrasMenuHandlerHelper& CachedHelper();
    // Offered to layouts; the screen's own set-up does not use them.
    // "LEFT" and "RIGHT" under go call the two methods, and a long swipe over its "TAB"
    // calls the right one when it goes left (next) and the left one when it goes right.
    void SetArrowCallBack(engine::SceneObject* go, const std::string& leftCallBack, const std::string& rightCallBack);
    void ShowPartnerSettings();
    // The platform browser serves every link here.
    void ShowiOSWebView(const std::string& /*url*/) {}

    std::string m_selectedURL;

protected:
    bool IsTab(const engine::SceneObject* aObject) const override;
    bool IsCurrentTab(const engine::SceneObject* aObject) const override { return IsCurrentExtrasStateTab(aObject); }

private:
    void SelectTab(ExtrasMenuState aState, engine::SceneObject* aTab);
    void ShowPages(const char* aTitleKey, bool aSound, bool aCredits);

    engine::Ref<engine::SceneObject> titleGO;
    engine::Ref<engine::SceneObject> buttonsGO;
    engine::Ref<engine::SceneObject> creditsGO;
    engine::Ref<engine::SceneObject> soundGO;
    engine::Ref<engine::SceneObject> soundBTN;
    engine::Ref<engine::SceneObject> creditSettingsBTN;
    engine::Ref<engine::SceneObject> m_selectedTab;
    engine::Vector3 soundGOdefaultPos{};
    PadUpdateBinding m_padUpdate;
};
ENGINE_ENUM(ExtrasMenuHandler::ExtrasMenuState, "ExtrasMenuHandler.ExtrasMenuState", SoundTab, CreditPage, NotDefined)
