#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqStateMachine.h"
#include "ui/UIController.h"
#include "ui/UIWidget.h"

#include <cstdint>

// The start-up loading screen ("IntroLoading"): starts the platform services, asks the
// store for its products, then gives the game service and the store a bounded time to
// become ready before it loads the main menu with a plain scene load. The consent states
// are registered but never entered, so the consent widget placed with the screen stays hidden.
class IntroLoadingHandler : public UIController
{
    ENGINE_CLASS(IntroLoadingHandler)

public:
    enum class eUIState : std::int32_t
    {
        loadPlugins = 0,
        validatePlugins = 1,
        GDPRLoading = 2,
        GDPRShowing = 3,
        loadGame = 4,
    };

    static constexpr const char* LAYOUT_PREFIX = "INTROLOADING_";
    static constexpr float LOAD_PLUGINS_MIN_TIME = 1.0f;
    static constexpr float CHECK_LOAD_PLUGINS_DELTA = 1.0f;
    static constexpr float CHECK_GDPR_DELTA = 1.0f;
    static constexpr float FIRST_LAUNCH_TIMEOUT = 30.0f;
    static constexpr float NORMAL_TIMEOUT = 10.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    // A TV that crops the picture: the spinner comes inside its margin, the title with it.
    void AdaptElementsForTV();
    // Shows or hides the loading title and the spinner.
    void SetLoadingTextActive(bool aIsActive);
    void EnableImpl() override;
    void DisableImpl() override;

    void InitLoadPlugins();
    void UpdateLoadPlugins();
    void InitValidatePlugins();
    void UpdateValidatePlugins();
    void InitGDPRLoading();
    void UpdateGDPRLoading();
    void InitGDPRShowing();
    void UpdateGDPRShowing();
    void InitLoadGame();
    void CheckGameNetworkLoaded();
    void CheckIAPLoaded();
    void OnGameNetworkSuccessEvent();
    void OnGameNetworkFailedEvent();
    bool ArePluginsLoaded() const { return m_isGameNetworkLoaded && m_isIAPLoaded; }
    // 30 s on the first run of the application, 10 s on later ones.
    static float ValidationTimeout();

    eUIState State() const { return m_stateMachine.State(); }
    engine::Ref<UIGDPR> m_gdpr;
    bool m_isGameNetworkLoaded = false;
    bool m_isIAPLoaded = false;
    float m_lastCheckTime = 0.0f;

private:
    void InitAndroid();

    TqPlugin::TqPattern::TqStateMachine<eUIState> m_stateMachine;
    engine::EventToken m_loggedInToken{};
    engine::EventToken m_loginFailedToken{};
};

ENGINE_ENUM(IntroLoadingHandler::eUIState, "IntroLoadingHandler+eUIState", loadPlugins, validatePlugins, GDPRLoading,
            GDPRShowing, loadGame)
