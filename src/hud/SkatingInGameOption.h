#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"

#include "ui/UIController.h"

#include <cstdint>
#include <string>

namespace engine
{
class KitText;
class SceneObject;
} // namespace engine

class SnowboardPlayerProfile;
class UIButtonExtPauseMenu;

enum class eIngameOptionState : std::int32_t
{
    GameSettings = 0,
    AdjustControl = 1,
    Navigation = 2,
    AdjustPosition = 3,
    qty = 4,
};
ENGINE_ENUM(eIngameOptionState, "eIngameOptionState", GameSettings, AdjustControl, Navigation, AdjustPosition, qty)

// The pause menu of a run: the HUD makes it once and shows it while the run is paused.
// From its main panel the player resumes, restarts or quits (both after a confirmation,
// crediting the experience of what the run completed, since such a run never reaches
// the results screen), opens the trick list, reads the track's objectives five a page,
// asks for the tutorial task's help, and reaches the three touch-control panels.
class SkatingInGameOption : public UIController
{
    ENGINE_CLASS(SkatingInGameOption)

public:
    static constexpr const char* LAYOUT_PREFIX = "UI_INGAME_OPTION_";
    static constexpr int OBJECTIVES_PER_PAGE = 5;

    void Awake() override;
    void Start() override;
    void EnableImpl() override;
    void DisableImpl() override;
    void OnGamePadOpen() override;

    // Shows the main panel; the HUD pauses the run right after.
    void ActivateOption();
    void DeActivateOption();
    bool IsActive() const;
    bool IsShowingLocalPopup() const { return m_isShowingLocal; }
    // Closes a trick list this menu opened, when it is still up.
    void HideTrickList();
    bool IsTrickListOpen() const { return static_cast<bool>(m_trickGo); }

    // The main panel.
    void OnResumeGame();
    void OnMainMenu();
    void OnMainMenuConfirm();
    void OnReStart();
    void OnRestartConfirm();
    void OnViewTrick();
    void OnViewAchievements();
    void TutorialHelp();
    void OnAchievementClose();
    void OnAchievementLeftArrow();
    void OnAchievementRightArrow();
    // The objectives of the profile's current track: 0 pages without any, else one per five.
    int ObjectivePageCount() const;

    // The control-settings panels.
    void OnAdjustControl();
    void OnGameSettings();
    void OnNavigation();
    void OnNavigationConfirm();
    void OnAdjustPosition();
    void OnResetDefault();
    void OnResetConfirm();
    void OnControlsClose();
    void NextOpacity();
    void SetOpacity(int aLevel);
    void OnChangeHand();
    void OnLeftHand();
    void OnRightHand();
    void OnSteeringToggle();
    void SetSteer(int aSteer);
    void OnPositionType();
    void SetPType(int aType);
    void OnTrucksToggle();
    void SensitivityLeft();
    void SensitivityRight();
    void SetSensitivity(int aLevel);
    void OnLayoutToggle();
    void SetLayout(int aIndex);
    void NextOpacityExtra();
    void ChangeHandExtra();
    void SteeringToggleExtra();
    void PositionTypeExtra();
    void TrucksToggleExtra();

    // Game-pad and overlay handlers.
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;
    void OnControllerBack(InputEvent& evt);
    void OnPopupOpen();
    void OnPopupDone();
    // Low-memory devices: a restart or replay behind its own loading overlay.
    void DoLoadLevel(const std::string& aLevelName);
    void DoLoadReplay(const std::string& aLevelName);

    // Raised when the menu shows and when it hides (true, false).
    static inline engine::Event<bool> OnShown;

    engine::Ref<engine::SceneObject> adjustOptionGO;
    engine::Ref<engine::SceneObject> gameOptionGO;
    engine::Ref<engine::SceneObject> navigationGO;
    engine::Ref<engine::SceneObject> positionGO;
    engine::Ref<engine::SceneObject> achievementGO;
    bool m_isShowingLocal = false;
    SnowboardPlayerProfile* CurrentProfile = nullptr;
    eIngameOptionState currentState = eIngameOptionState::GameSettings;
    engine::Ref<engine::SceneObject> m_backgroundGO;
    engine::Ref<engine::SceneObject> m_backgroundControllerGO;
    engine::Ref<engine::SceneObject> m_resumeGO;
    engine::Ref<engine::SceneObject> m_resumeControllerGO;
    engine::Ref<engine::SceneObject> m_adjustControlGO;
    engine::Ref<engine::SceneObject> m_achievementGO;
    bool isQuitting = false;
    engine::Ref<engine::SceneObject> m_trickGo;
    engine::Ref<UIButtonExtPauseMenu> handGO;
    engine::Ref<UIButtonExtPauseMenu> opacityGO;
    engine::Ref<engine::SceneObject> btnCloseGO;
    engine::Ref<engine::SceneObject> achievLeftArrow;
    engine::Ref<engine::SceneObject> achievRightArrow;
    engine::Ref<engine::SceneObject> achiListGO;
    int achievementViewPage = 0;
    engine::Ref<engine::KitText> achiTitleText;
    engine::Ref<UIButtonExtPauseMenu> pTypeGO;
    engine::Ref<UIButtonExtPauseMenu> steerGO;
    engine::Ref<UIButtonExtPauseMenu> truckGO;
    engine::Ref<UIButtonExtPauseMenu> layoutGO;
    engine::Ref<engine::SceneObject> m_lastNav;

private:
    void FindPanels();
    void ConfigurePosition();
    void ConfigureNavigation();
    void ConfigureGameOption();
    void ConfigureAdjustControl();
    void ConfigureObjectives();
    void SyncControllerOrTouchMode();
    void ToggleControllerBackground(bool bIsActive);
    void ShowOnly(const engine::Ref<engine::SceneObject>& aPanel);
    void ShowAchievements();
    void UpdateAchievementsList();
    void CalculateObjectiveEXPGain();
    void CalculateAchievementEXPGain();
    // Resumes and credits the run's objectives and achievements once; false when a confirm
    // already did.
    bool CreditRunOnLeaving();
    void LoadBehindOverlay(const char* aPrefix, const char* aName, const std::string& aLevelName);
    // The child of a panel by name, inactive ones included; a missing one logs a line.
    engine::SceneObject* Child(const engine::Ref<engine::SceneObject>& aPanel, const char* aName) const;
    UIButtonExtPauseMenu* Toggle(const engine::Ref<engine::SceneObject>& aPanel, const char* aName,
                                 std::initializer_list<const char*> aStates, const char* aMethod, int aShown);
    void AddRecord(const engine::Ref<engine::SceneObject>& aPanel, const char* aOwner,
                   std::initializer_list<const char*> aUp, std::initializer_list<const char*> aDown,
                   std::initializer_list<const char*> aLeft, std::initializer_list<const char*> aRight,
                   const char* aCallBack);
    static bool WithController();
    static bool InTutorial();

    engine::EventToken m_cancelToken{};
    bool m_shown = false;
    bool m_overlayHandOver = false;
};
