#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "framework/TqOverscanHelper.h"
#include "input/TqInput_Old.h"
#include "input/eControllerType.h"
#include "ui/UIButtonNavigation.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class SceneObject;
} // namespace engine

namespace TqPlugin
{
class TqScreen;
} // namespace TqPlugin

enum class eNetworkMode
{
    None = 0,
    Server = 1,
    Client = 2,
};
ENGINE_ENUM(eNetworkMode, "eNetworkMode", None, Server, Client)

// The touch kinds are the input singleton's own.
using eTouchType = Tq_SnowboardGame::LegacyInput::eTouchType;

// The base of every menu screen: it loads and scales the screen's layout, keeps the
// game-pad navigation graph, runs the start-up popup queue, grants pending video
// rewards, opens the name entry, saves the profiles on pause and quit, and owns the
// scene switch. Screens log and go on; nothing here throws to a caller.
class UIController : public engine::Component
{
    ENGINE_CLASS(UIController)

public:
    using Navigation = Tq_SnowboardGame::LegacyInput::TqInput_Old::eInputNavigation;
    using InputEvent = Tq_SnowboardGame::LegacyInput::eInputEvent;
    using Candidates = UIButtonNavigation::Candidates;

    static constexpr float FIND_NAV_DELAY = 0.2f;
    static constexpr float TRACK_SELECTION_WAIT = 2.0f;
    static constexpr float SERVER_LOAD_DELAY = 1.0f;
    static constexpr const char* UI_CAMERA = "UI_Camera";
    static constexpr const char* TITLE_PATH = "BG_LAYER/TITLE_TEXT";
    static constexpr const char* BLACK_TOP_PATH = "BG_LAYER/BLACK_TOP";
    // World units the title and the top bar move down on a TV whose bar has no height.
    static constexpr float TV_TITLE_DROP = 0.4f;
    static constexpr const char* PENDING_REWARD_ITEM = "PendingReward";

    void Awake() override {}
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool aFocused) override;
    void OnApplicationPause(bool aPaused) override;
    void OnApplicationQuit() override;

    virtual void OnScreenResize();
    virtual engine::Routine LoadLevelByName(std::string levelName, bool hasBackground);
    virtual void HandleUserReward(int /*reward*/) {}
    // Screens that credit a watched video say so: only they hear the mediator's reward,
    // so a reward that ends while none is shown stays pending for the next.
    virtual bool CreditsRewards() const { return false; }
    virtual void CheckPendingReward();
    virtual void OnQueueComplete() {}
    virtual void UpdateProfileExpInfo(int /*exp*/) {}
    virtual void ChangeNameText(std::string /*nameText*/) {}
    virtual void OnMMReadyToLoad(std::string aLevel, eNetworkMode netMode);
    virtual void EnableImpl() {}
    virtual void DisableImpl() {}
    virtual void OnActivity(bool everHadActivity);
    virtual void OnTouch(eTouchType aTouchType);
    virtual void OnGamePadOpen();
    virtual void SetUIControlState(engine::SceneObject* target, bool active);
    virtual void OnGamePadClose();
    virtual void FindNextNav();
    virtual bool CanBeActiveNav() const;

    // Layout.
    void CreateInstance();
    void DoKeepAspectRation();
    void AdaptTitleForTV();
    void AdaptBottomBarForTV();
    // TV fitting of this screen's own controls (paths under its layout) on "UI_Camera".
    void MoveInsideOverscan(const std::string& aPath, Tq_GameplayFramework::Support::eOverscanAxis aAxis) const;
    void MoveGroupInsideOverscan(const std::vector<std::string>& aGroup, const std::vector<std::string>& aInside,
                                 Tq_GameplayFramework::Support::eOverscanAxis aAxis) const;
    // The layout folder of the constants table + prefix + resolution text + language suffix.
    std::string LayoutResourceName() const;
    static std::string LayoutResourceName(const std::string& aPrefix);
    void HideLoadingScreen();
    void PlaySoundById(int id);
    void SaveLocalProfiles();
    void ServerDelayedLoad();
    bool IsApplicationFocused() const { return m_focusCount == 0; }

    // Start-up popup queue.
    void EnqueuePopup(std::function<void()> aAction) { m_popupQueue.push_back(std::move(aAction)); }
    void NextPopup();
    void CheckVersion();
    void OnCheckVersionDone() {}

    // Name entry.
    void HandleOnNameInputEvent();
    void OnConfirmNameChange(std::string textInput);
    static std::string GetDefaultPlayerName();

    void OnControllerActive(InputEvent& evt);

    // Navigation graph.
    void AddNavButton(engine::SceneObject* ownerB, Candidates leftB, Candidates rightB, Candidates upB,
                      Candidates downB, std::optional<std::string> func, NavigationAction action,
                      NavigationAction dSction);
    void RemoveNavButton(engine::SceneObject* owner);
    void ChangeNavCallBack(engine::SceneObject* owner, std::string newMethod);
    UIButtonNavigation* GetNavigationObject(const engine::SceneObject* obj) const;
    UIButtonNavigation* GetNavigationObject(const engine::SceneObject* obj, Navigation direction) const;
    bool TryUseForNavigation(const engine::SceneObject* target) const;
    bool CanUseNav(const UIButtonNavigation* record) const;
    bool CanUseCaurrentNav() const { return CanUseNav(currentNav); }
    void SelectNavItem(UIButtonNavigation* record);
    void DeSelectNavItem(UIButtonNavigation* record);
    void OnXperiaUpdate();
    void ItemDeselect();
    void PushNavBy(engine::SceneObject* newOwner);
    void SetNavBy(engine::SceneObject* owner);
    void PopNav();
    void CheckLocationPermission() {}
    // The screen's menu-event handlers (a screen binds them in EnableImpl).
    virtual void OnChangeNavigation(Navigation direction, InputEvent& evt);
    virtual void OnItemSelect(InputEvent& evt);
    // The popup screen's open and done, once BindPopupHighlight has them reach here: the
    // local popup flag follows, and the game-pad highlight is parked and brought back.
    void OnPopupOpen();
    void OnPopupDone();

    bool isTV = false;
    bool isLoading = false;
    std::string templateName;
    engine::Ref<engine::SceneObject> templateGO;
    bool autoDestoryLoading = true;
    float loadingDelay = 0.0f;
    float minWidthRatio = 0.01f;
    UIButtonNavigation* currentNav = nullptr;
    std::vector<std::unique_ptr<UIButtonNavigation>> navButtonList;
    int m_focusCount = 0;
    std::deque<std::function<void()>> m_popupQueue;
    std::string levelToLoad;
    std::vector<UIButtonNavigation*> m_pushedStack;

protected:
    // A screen's EnableImpl and DisableImpl call these to have the input singleton's
    // navigation and ok events reach OnChangeNavigation and OnItemSelect.
    void BindMenuNavigation();
    void UnbindMenuNavigation();
    void Highlight(UIButtonNavigation* record, bool aActive);
    // What a popup's close does with the highlight its opening parked.
    enum class HighlightRestore
    {
        // Only while a pad is in use: the parked item while it shows, else the first item.
        WhilePadInUse,
        // Also without a pad (the first item then); with one, the parked item while it exists.
        Always,
    };
    // A popup shows: the game-pad highlight is remembered and taken off.
    void ParkHighlight();
    // The popup is done: the highlight comes back as aMode says.
    void RestoreHighlight(HighlightRestore aMode = HighlightRestore::WhilePadInUse);
    // A screen's EnableImpl and DisableImpl call these to have the popup screen's open and
    // done reach OnPopupOpen and OnPopupDone; aMode is what a close does with the highlight.
    void BindPopupHighlight(HighlightRestore aMode = HighlightRestore::WhilePadInUse);
    void UnbindPopupHighlight();
    // The scene switch's steps, guarded by the flag of the screen class that runs them.
    engine::Routine SwitchRoutine(std::string levelName, bool hasBackground, bool& aLoadingFlag);
    void MoveFocus(Navigation direction);
    static std::string DirectionName(Navigation direction);

    // From a popup's opening to its close, while bound.
    bool m_localPopupOpend = false;

private:
    static constexpr const char* LOADING_SCREEN_PREFIX = "LOADING_SCREEN_";

    engine::EventToken m_activityToken{};
    engine::EventToken m_touchToken{};
    engine::EventToken m_navigationToken{};
    engine::EventToken m_okToken{};
    engine::Ref<engine::SceneObject> m_parkedNav;
    HighlightRestore m_popupRestore = HighlightRestore::WhilePadInUse;

    void ShowLoadingOverlay();
    static const engine::Camera* UICamera();
    // The registry's screen plugin when it reports resizes; a screen listens only then.
    static TqPlugin::TqScreen* ResizingScreen();
    engine::SceneObject* FindInLayout(const std::string& aPath) const;
    void BindInputActivity();
    void UnbindInputActivity();
};
