#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "framework/eSnowboardGameMode.h"
#include "menus/PadUpdateBinding.h"
#include "ui/UIController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

class AudioAnimation;
class SnowboardPlayerProfile;

// The hub of the game ("main_menu"): the mode buttons lead to the rider room, the others
// to the options, extras, achievements, shop and the platform leaderboard, or quit. One
// second after it starts it works through its start-up popups (version, Fire TV tip,
// name prompt, daily reward, pending ad reward, content update), then presents the
// achievements not shown yet and credits their experience.
class MainMenuHandler : public UIController
{
    ENGINE_CLASS(MainMenuHandler)

public:
    static constexpr const char* LAYOUT_PREFIX = "MAIN_MENU_";
    static constexpr const char* MORE_GAMES = "MORE_GAMES";
    static constexpr float ANIM_COMPLETE_DELAY = 1.0f;
    static constexpr float ENTRANCE_OFFSET = 20.0f;
    static constexpr float LOGO_TWEEN_TIME = 0.5f;
    static constexpr const char* EVENT_BUTTON_CLICKED = "MainMenu_ButtonClicked";
    static constexpr const char* EVENT_BUTTON_PARAMETER = "MainMenuButtonsClicked";

    void Awake() override;
    void Start() override;
    void EnableImpl() override;
    void DisableImpl() override;
    void OnApplicationPause(bool aPaused) override;
    void OnQueueComplete() override;
    void UpdateProfileExpInfo(int exp) override;

    // Buttons.
    void OnFreestyle();
    void OnHalfPipe();
    void OnBigAir();
    void OnBoardercross();
    void OnMultiPlayer();
    void OnShop();
    void OnOptionMenu();
    void OnExtras();
    void OnAchievements();
    void OnLeaderBoard();
    void OnExitGame();
    void OnExit();
    void OnLogo();
    void playerAuthenticated();
    // A button a layout may wire: a confirmation before the store page; neither answer
    // shows anything.
    void OnAmazonMobile();
    void GoToAmazon() {}
    void PopupClose() {}
    // Offered to the layout; leaving the game needs no permission here.
    void UpdateAllowExit() {}
    // The mediator's interstitial: shown over the banner once loaded; its close and a
    // failed request leave the menu as it is.
    void HandleFullScreenAdReady();
    void HandleFullScreenAdClosed() {}
    void HandleFullScreenAdRequestFailed() {}
    // Cancel and the device's back key: the exit confirmation, the event left unconsumed.
    void OnControllerBack(InputEvent& evt);

    // Start-up popups.
    void AnimComplete();
    void CheckAmazonTVTips();
    void CreateProfile();
    void OnConfirmNameChange(std::string textInput);
    void ReTryName();
    void CheckShowDailyRewardPopup();
    void CheckUpdatePopup();
    void OnUpdatePopupClose();
    void OnAchievementQueueComplete(int aExpValue);

    // Music banner.
    void InitMusicBar();
    void ShowUIMusicBar();

    // The method list of the mode buttons, in button order.
    static std::vector<std::string> ModeMethods(bool aHasMultiplayer);

    engine::Ref<engine::SceneObject> m_uiMusicGO;
    engine::Ref<engine::SceneObject> m_logoGO;
    engine::Ref<AudioAnimation> m_audioAnimation;
    float baseDelay = 0.35f;
    float delayDt = 0.1f;
    std::int32_t logoTapCount = 0;
    SnowboardPlayerProfile* currentProfile = nullptr;
    bool hasPropmted = false;
    bool showNativeDialogAfterLogin = false;
    std::int64_t expToAdd = 0;
    // The game service's identifier of the career-total leaderboard (from the scene).
    std::string careerLeaderboardId;

private:
    void StartMode(eSnowboardGameMode aMode, const char* aEventValue);
    void SwitchTo(const std::string& aScene, const char* aEventValue);
    void OpenNamePrompt();
    void SetUpButtons();
    // The cross-promotion panel, shown except on an Android TV.
    void SetUpMoreGames();
    // The three background shapes: an entrance, then a swell with the menu music.
    void SetUpShapes();
    // A TV that crops the picture: the logo, the side buttons and the cross-promotion tab
    // come inside its margin, and the mode labels shrink until they fit.
    void AdaptElementsForTV();
    void RegisterNavigation();
    engine::SceneObject* Layout() const { return templateGO.Get(); }
    engine::SceneObject* Find(const std::string& aName, bool aIncludeInactive = false) const;
    static void LogButton(const char* aEventValue);

    std::vector<std::string> m_modeMethods;
    engine::EventToken m_achievementToken{};
    engine::EventToken m_loggedInToken{};
    engine::EventToken m_cancelToken{};
    engine::EventToken m_deviceBackToken{};
    engine::EventToken m_adReadyToken{};
    engine::EventToken m_adClosedToken{};
    engine::EventToken m_adFailedToken{};
    PadUpdateBinding m_padUpdate;
};
