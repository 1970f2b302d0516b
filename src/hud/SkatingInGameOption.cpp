/*
 * Drives the in-run pause menu: it finds the panels of one layout, ties their buttons to methods
 * by name, shows one panel at a time and turns the player's choice into resuming, restarting or
 * leaving. Start does the wiring and leaves the layout hidden; ActivateOption and DeActivateOption
 * then show and hide it. Outside the tutorial, a confirmed restart or exit credits experience and
 * saves before the world is told to act. Controller focus moves along navigation records, while
 * currentState and m_isShowingLocal decide what the back button does.
 */
#include "hud/SkatingInGameOption.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitText.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "framework/TqGameState.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqQualitySettings.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardTutorialController.h"
#include "hud/TrickListHandler.h"
#include "input/TqInput_Old.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqEtcetera.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardPlayerState.h"
#include "ui/PopUpController.h"
#include "ui/UIButtonExtPauseMenu.h"
#include "ui/UISound.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <algorithm>
#include <any>

using Tq_GameplayFramework::TqWorldInfo;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

ENGINE_REGISTER_CLASS(SkatingInGameOption);

namespace
{
// These strings are searched for in the layout, so they have to match its object names exactly. A
// panel that isn't found leaves its reference empty, and the code using it then skips that part.
constexpr const char* GAME_OPTION = "GAME_OPTION";
constexpr const char* ADJUST_CONTROL = "ADJUST_CONTROL";
constexpr const char* NAVIGATION = "NAVIGATION";
constexpr const char* POSITION = "POSITION";
constexpr const char* ACHIEVEMENT_INFO = "ACHIEVEMENT_INFO";
// The leading digits belong to the object names. The two entries numbered 4 are alternatives:
// ConfigureGameOption shows the help button in the tutorial and the objectives button elsewhere.
constexpr const char* BTN_VIEW_ACHIEVEMENT = "4_BTN_VIEW_ACHIEVEMENT";
constexpr const char* BTN_HELP = "4_BTN_HELP";
constexpr const char* BTN_ADJUST_CONTROL = "5_BTN_ADJUST_CONTROL";
constexpr const char* TRUCKS_TVOS = "5_TRUCKS_TVOS";
constexpr const char* BTN_RESUME = "6_BTN_RESUME";
constexpr const char* BTN_RESUME_CONTROLLER = "6_BTN_RESUME_CONTROLLER";
constexpr const char* OBJECTIVES_TITLE_KEY = "popup_objectives_title";
// Both overlay strings are prefixes, which LayoutResourceName completes into the resource name
// that gets loaded.
constexpr const char* RESTART_OVERLAY = "RESTART_LOADING_SCREEN_";
constexpr const char* REPLAY_OVERLAY = "REPLAY_LOADING_SCREEN_";
constexpr const char* DUMMY_SCENE = "dummy_scene";
// The objectives panel's buttons take touches well beyond their sprites.
constexpr engine::Vector3 OBJECTIVE_TOUCH_SCALE = {2.5f, 2.0f, 1.0f};

// UISound's numeric values are the ids handed to PlaySoundById, so renumbering the enum changes
// which sound is requested.
void Play(UIController& aScreen, UISound aSound)
{
    aScreen.PlaySoundById(static_cast<int>(aSound));
}

bool Contains(const std::vector<std::string>& aNames, const std::string& aName)
{
    return std::find(aNames.begin(), aNames.end(), aName) != aNames.end();
}
} // namespace

// Buttons, popups and navigation records refer to handlers by the strings registered here.
// Renaming a method therefore means changing its string here and wherever that string is passed,
// since the compiler can't match the two.
const engine::ClassInfo& SkatingInGameOption::StaticClass()
{
    using S = SkatingInGameOption;
    // As a function-local static, the class info is built on the first call and the same object is
    // returned afterwards.
    static const engine::ClassInfo info = engine::ClassBuilder<S, UIController>("SkatingInGameOption")
                                              .NonSerialized("isQuitting", &S::isQuitting)
                                              .NonSerialized("achievementViewPage", &S::achievementViewPage)
                                              .Method("ActivateOption", &S::ActivateOption)
                                              .Method("DeActivateOption", &S::DeActivateOption)
                                              .Method("HideTrickList", &S::HideTrickList)
                                              .Method("OnResumeGame", &S::OnResumeGame)
                                              .Method("OnMainMenu", &S::OnMainMenu)
                                              .Method("OnMainMenuConfirm", &S::OnMainMenuConfirm)
                                              .Method("OnReStart", &S::OnReStart)
                                              .Method("OnRestartConfirm", &S::OnRestartConfirm)
                                              .Method("OnViewTrick", &S::OnViewTrick)
                                              .Method("OnViewAchievements", &S::OnViewAchievements)
                                              .Method("TutorialHelp", &S::TutorialHelp)
                                              .Method("OnAchievementClose", &S::OnAchievementClose)
                                              .Method("OnAchievementLeftArrow", &S::OnAchievementLeftArrow)
                                              .Method("OnAchievementRightArrow", &S::OnAchievementRightArrow)
                                              .Method("OnAdjustControl", &S::OnAdjustControl)
                                              .Method("OnGameSettings", &S::OnGameSettings)
                                              .Method("OnNavigation", &S::OnNavigation)
                                              .Method("OnNavigationConfirm", &S::OnNavigationConfirm)
                                              .Method("OnAdjustPosition", &S::OnAdjustPosition)
                                              .Method("OnResetDefault", &S::OnResetDefault)
                                              .Method("OnResetConfirm", &S::OnResetConfirm)
                                              .Method("OnControlsClose", &S::OnControlsClose)
                                              .Method("NextOpacity", &S::NextOpacity)
                                              .Method("SetOpacity", &S::SetOpacity)
                                              .Method("OnChangeHand", &S::OnChangeHand)
                                              .Method("OnLeftHand", &S::OnLeftHand)
                                              .Method("OnRightHand", &S::OnRightHand)
                                              .Method("OnSteeringToggle", &S::OnSteeringToggle)
                                              .Method("SetSteer", &S::SetSteer)
                                              .Method("OnPositionType", &S::OnPositionType)
                                              .Method("SetPType", &S::SetPType)
                                              .Method("OnTrucksToggle", &S::OnTrucksToggle)
                                              .Method("SensitivityLeft", &S::SensitivityLeft)
                                              .Method("SensitivityRight", &S::SensitivityRight)
                                              .Method("SetSensitivity", &S::SetSensitivity)
                                              .Method("OnLayoutToggle", &S::OnLayoutToggle)
                                              .Method("SetLayout", &S::SetLayout)
                                              .Method("NextOpacityExtra", &S::NextOpacityExtra)
                                              .Method("ChangeHandExtra", &S::ChangeHandExtra)
                                              .Method("SteeringToggleExtra", &S::SteeringToggleExtra)
                                              .Method("PositionTypeExtra", &S::PositionTypeExtra)
                                              .Method("TrucksToggleExtra", &S::TrucksToggleExtra)
                                              .Build();
    return info;
}

// The template name and profile are set before the base Awake runs, so the base already sees them
// there. CurrentProfile ends up null when there is no world, no main player or a saved profile of
// another type, and the experience and objectives code tests for that.
void SkatingInGameOption::Awake()
{
    templateName = LAYOUT_PREFIX;
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    CurrentProfile = main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
    UIController::Awake();
}

// Without a template nothing is wired and the panel references are left unfilled; ActivateOption
// then logs a warning instead of showing a menu.
void SkatingInGameOption::Start()
{
    UIController::Start();
    if (!templateGO)
    {
        return;
    }
    // This has to come first, because the configure steps that follow read the panel references it
    // fills and return or do less when they are empty.
    FindPanels();
    ConfigurePosition();
    ConfigureNavigation();
    ConfigureGameOption();
    ConfigureAdjustControl();
    ConfigureObjectives();
    // Hiding comes last, after the configure steps have switched individual buttons on and off.
    // OnShown is raised here only if m_shown was already set.
    DeActivateOption();
}

// Looks up the five panels under the template root. A missing one is logged as an error but
// doesn't stop the others from being found.
void SkatingInGameOption::FindPanels()
{
    engine::SceneObject* root = templateGO.Get();
    auto panel = [&](const char* aName) {
        engine::SceneObject* found = Utils::FindChildByName(root, aName, true);
        if (!found)
        {
            engine::Log::Error(std::string("SkatingInGameOption: the pause layout has no panel ") + aName, this);
        }
        return engine::Ref<engine::SceneObject>(found);
    };
    adjustOptionGO = panel(ADJUST_CONTROL);
    gameOptionGO = panel(GAME_OPTION);
    navigationGO = panel(NAVIGATION);
    positionGO = panel(POSITION);
    achievementGO = panel(ACHIEVEMENT_INFO);
}

// Warns only when the panel exists but the child doesn't, because a missing panel has already been
// reported by FindPanels. Lookups for children that a layout may lack call Utils::FindChildByName
// directly and so stay silent.
engine::SceneObject* SkatingInGameOption::Child(const engine::Ref<engine::SceneObject>& aPanel, const char* aName) const
{
    engine::SceneObject* panel = aPanel.Get();
    engine::SceneObject* found = panel ? Utils::FindChildByName(panel, aName, true) : nullptr;
    if (!found && panel)
    {
        engine::Log::Warning(std::string("SkatingInGameOption: ") + panel->GetName() + " has no " + aName);
    }
    return found;
}

// Adds one controller navigation record for the button named aOwner, turning neighbour names into
// scene objects. If the panel or the owner is missing, no record is added and nothing is logged.
// Neighbours keep the order in which they are named, so a caller can list alternatives such as the
// touch and controller resume buttons.
void SkatingInGameOption::AddRecord(const engine::Ref<engine::SceneObject>& aPanel, const char* aOwner,
                                    std::initializer_list<const char*> aUp, std::initializer_list<const char*> aDown,
                                    std::initializer_list<const char*> aLeft, std::initializer_list<const char*> aRight,
                                    const char* aCallBack)
{
    engine::SceneObject* panel = aPanel.Get();
    engine::SceneObject* owner = panel ? Utils::FindChildByName(panel, aOwner, true) : nullptr;
    if (!owner)
    {
        return;
    }
    // Candidates the template lacks (the TV-only row) are simply left out.
    auto list = [panel](std::initializer_list<const char*> aNames) {
        Candidates candidates;
        for (const char* name : aNames)
        {
            if (engine::SceneObject* found = Utils::FindChildByName(panel, name, true))
            {
                candidates.emplace_back(found);
            }
        }
        return candidates;
    };
    // The direction order changes here: AddRecord takes up, down, left, right, while AddNavButton
    // is given left, right, up, down. Mixing them up would still compile, since the four lists
    // share one type.
    AddNavButton(owner, list(aLeft), list(aRight), list(aUp), list(aDown), std::string(aCallBack),
                 NavigationAction::HighLightItem, NavigationAction::HighLightItem);
}

// Wires the main pause panel in three passes: touch handlers, navigation records, then visibility.
// The handler name for a button appears in both the binding table and its record, so the two have
// to be changed together.
void SkatingInGameOption::ConfigureGameOption()
{
    const engine::Ref<engine::SceneObject>& panel = gameOptionGO;
    if (!panel)
    {
        return;
    }
    m_backgroundGO = Child(panel, "GAME_OPTION_BG");
    m_backgroundControllerGO = Child(panel, "GAME_OPTION_BG_CONTROLLER");
    struct Binding
    {
        const char* button;
        const char* method;
    };
    // The touch and controller versions of the resume button share one handler, so resuming
    // behaves the same whichever of them is visible.
    for (const Binding& binding :
         {Binding{"1_BTN_MAIN_MENU", "OnMainMenu"}, Binding{"2_BTN_RESTART", "OnReStart"},
          Binding{"3_BTN_VIEW_TRICK", "OnViewTrick"}, Binding{BTN_VIEW_ACHIEVEMENT, "OnViewAchievements"},
          Binding{BTN_HELP, "TutorialHelp"}, Binding{BTN_ADJUST_CONTROL, "OnAdjustControl"},
          Binding{BTN_RESUME, "OnResumeGame"}, Binding{BTN_RESUME_CONTROLLER, "OnResumeGame"}})
    {
        Utils::QuickButtonSetup(panel.Get(), binding.button, this, binding.method, true);
    }
    m_adjustControlGO = Utils::FindChildByName(panel.Get(), BTN_ADJUST_CONTROL, true);
    m_resumeGO = Utils::FindChildByName(panel.Get(), BTN_RESUME, true);
    m_resumeControllerGO = Utils::FindChildByName(panel.Get(), BTN_RESUME_CONTROLLER, true);
    m_achievementGO = Utils::FindChildByName(panel.Get(), BTN_HELP, true);
    // The row is switched off if the layout has it. It still receives a record below and is still
    // named as a neighbour of other buttons.
    if (engine::SceneObject* tvos = Utils::FindChildByName(panel.Get(), TRUCKS_TVOS, true))
    {
        tvos->SetActive(false);
    }
    AddRecord(panel, "1_BTN_MAIN_MENU", {}, {"2_BTN_RESTART"}, {}, {}, "OnMainMenu");
    AddRecord(panel, "2_BTN_RESTART", {"1_BTN_MAIN_MENU"}, {"3_BTN_VIEW_TRICK"}, {}, {}, "OnReStart");
    AddRecord(panel, "3_BTN_VIEW_TRICK", {"2_BTN_RESTART"}, {BTN_VIEW_ACHIEVEMENT, BTN_HELP}, {}, {}, "OnViewTrick");
    // Shared by the objectives and help buttons, which have the same neighbours below them. The
    // array behind an initializer_list initialised this way lives as long as the variable, so the
    // list mustn't be kept past this method.
    const std::initializer_list<const char*> belowHelp = {BTN_ADJUST_CONTROL, TRUCKS_TVOS, BTN_RESUME,
                                                          BTN_RESUME_CONTROLLER};
    AddRecord(panel, BTN_VIEW_ACHIEVEMENT, {"3_BTN_VIEW_TRICK"}, belowHelp, {}, {}, "OnViewAchievements");
    AddRecord(panel, BTN_HELP, {"3_BTN_VIEW_TRICK"}, belowHelp, {}, {}, "TutorialHelp");
    AddRecord(panel, BTN_ADJUST_CONTROL, {BTN_VIEW_ACHIEVEMENT, BTN_HELP}, {BTN_RESUME, BTN_RESUME_CONTROLLER}, {}, {},
              "OnAdjustControl");
    AddRecord(panel, TRUCKS_TVOS, {BTN_VIEW_ACHIEVEMENT, BTN_HELP}, {BTN_RESUME, BTN_RESUME_CONTROLLER}, {}, {},
              "TrucksToggleExtra");
    AddRecord(panel, BTN_RESUME, {BTN_ADJUST_CONTROL, TRUCKS_TVOS, BTN_VIEW_ACHIEVEMENT, BTN_HELP}, {}, {}, {},
              "OnResumeGame");
    AddRecord(panel, BTN_RESUME_CONTROLLER, {BTN_ADJUST_CONTROL, BTN_VIEW_ACHIEVEMENT, BTN_HELP}, {}, {}, {},
              "OnResumeGame");
    // The objectives and help buttons have the same neighbours in the records, so exactly one is
    // made active: help in the tutorial, objectives in other modes.
    const bool tutorial = InTutorial();
    if (engine::SceneObject* objectives = Child(panel, BTN_VIEW_ACHIEVEMENT))
    {
        objectives->SetActive(!tutorial);
    }
    if (engine::SceneObject* help = m_achievementGO.Get())
    {
        help->SetActive(tutorial);
    }
    // Runs after the backgrounds and resume buttons have been looked up, because it switches those
    // references; called earlier it would find them empty and change nothing.
    SyncControllerOrTouchMode();
}

// Wires the objectives panel and keeps references to its list, title and buttons, which
// ShowAchievements and UpdateAchievementsList use later to fill pages and move the focus.
void SkatingInGameOption::ConfigureObjectives()
{
    const engine::Ref<engine::SceneObject>& panel = achievementGO;
    if (!panel)
    {
        return;
    }
    achiListGO = Child(panel, "LIST");
    engine::SceneObject* title = Child(panel, "TITLE_TEXT");
    achiTitleText = title ? title->GetComponent<engine::KitText>() : nullptr;
    // Sets up one button with the enlarged touch area and returns its scene object, or an empty
    // reference when the setup gives no button.
    auto setUp = [&](const char* aName, const char* aMethod) {
        engine::KitButton* button =
            Utils::QuickButtonSetup(panel.Get(), aName, this, aMethod, OBJECTIVE_TOUCH_SCALE, true);
        return engine::Ref<engine::SceneObject>(button ? &button->GetSceneObject() : nullptr);
    };
    btnCloseGO = setUp("BTN_CLOSE", "OnAchievementClose");
    achievLeftArrow = setUp("BTN_LEFT_ARROW", "OnAchievementLeftArrow");
    achievRightArrow = setUp("BTN_RIGHT_ARROW", "OnAchievementRightArrow");
    // Close leads down to the right arrow and left to the left arrow, while the arrows lead to
    // each other sideways and back up to close.
    AddRecord(panel, "BTN_CLOSE", {}, {"BTN_RIGHT_ARROW"}, {"BTN_LEFT_ARROW"}, {}, "OnAchievementClose");
    AddRecord(panel, "BTN_LEFT_ARROW", {"BTN_CLOSE"}, {}, {}, {"BTN_RIGHT_ARROW"}, "OnAchievementLeftArrow");
    AddRecord(panel, "BTN_RIGHT_ARROW", {"BTN_CLOSE"}, {}, {"BTN_LEFT_ARROW"}, {}, "OnAchievementRightArrow");
}

// Subscribes to input, popup and trick list events. The callbacks capture this, so DisableImpl has
// to remove them before the object goes away. The trick list uses the same two handlers as popups,
// which means it suspends and restores the menu's focus in the same way.
void SkatingInGameOption::EnableImpl()
{
    BindMenuNavigation();
    m_cancelToken = TqInput_Old::BindCancelEvent([this](InputEvent& aEvent) { OnControllerBack(aEvent); }, this);
    PopUpController::onPopupOpen.Add([this] { OnPopupOpen(); }, this);
    PopUpController::onPopupDone.Add([this] { OnPopupDone(); }, this);
    TrickListHandler::onTrickListOpen.Add([this] { OnPopupOpen(); }, this);
    TrickListHandler::onTrickListDone.Add([this] { OnPopupDone(); }, this);
    // The restart and replay go behind their own overlay only where memory is short, and
    // only through the screen switch's route, which needs its scene in the build.
    m_overlayHandOver =
        Tq_GameplayFramework::TqQualitySettings::MemoryQuality() <= Tq_GameplayFramework::eQualityLevel::Med &&
        engine::SceneManager::BuildIndexOf(DUMMY_SCENE) >= 0;
    // Both conditions must hold: at Med quality or below with dummy_scene in the build, the two
    // handlers are added; at a higher quality, or when the scene index is negative, neither is.
    if (m_overlayHandOver)
    {
        TqWorldInfo::CustomRestartLevel.Add([this](const std::string& aLevel) { DoLoadLevel(aLevel); }, this);
        TqWorldInfo::CustomStartReplay.Add([this](const std::string& aLevel) { DoLoadReplay(aLevel); }, this);
    }
}

// Undoes EnableImpl. During application shutdown the input bindings are left alone, but the event
// subscriptions are still removed.
void SkatingInGameOption::DisableImpl()
{
    if (!TqWorldInfo::ApplicationQuitting())
    {
        UnbindMenuNavigation();
        // A token value of zero means there is no cancel binding to undo. Resetting the token
        // afterwards keeps a second disable from unbinding the same one again.
        if (m_cancelToken.value != 0)
        {
            TqInput_Old::UnbindCancelEvent(m_cancelToken);
        }
        m_cancelToken = {};
    }
    PopUpController::onPopupOpen.RemoveAll(this);
    PopUpController::onPopupDone.RemoveAll(this);
    TrickListHandler::onTrickListOpen.RemoveAll(this);
    TrickListHandler::onTrickListDone.RemoveAll(this);
    // These two removals run whether or not m_overlayHandOver led to the handlers being added.
    TqWorldInfo::CustomRestartLevel.RemoveAll(this);
    TqWorldInfo::CustomStartReplay.RemoveAll(this);
}

bool SkatingInGameOption::WithController()
{
    return TqInput_Old::AnyActiveController();
}

bool SkatingInGameOption::InTutorial()
{
    return SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial);
}

// A TV platform gets the controller look even with no active controller. ActivateOption calls this
// at each opening, so a controller connected or removed since the last pause is taken into
// account.
void SkatingInGameOption::SyncControllerOrTouchMode()
{
    ToggleControllerBackground(TqEtcetera::IsAmazonFireTV() || TqEtcetera::IsGoogleTV() || WithController());
}

// Switches two opposite groups: the controller background and its resume button on one side, the
// touch background, its resume button and the control adjustment button on the other. Objects that
// weren't found are skipped.
void SkatingInGameOption::ToggleControllerBackground(bool bIsActive)
{
    for (const engine::Ref<engine::SceneObject>& shown : {m_backgroundControllerGO, m_resumeControllerGO})
    {
        if (engine::SceneObject* object = shown.Get())
        {
            object->SetActive(bIsActive);
        }
    }
    for (const engine::Ref<engine::SceneObject>& hidden : {m_adjustControlGO, m_backgroundGO, m_resumeGO})
    {
        if (engine::SceneObject* object = hidden.Get())
        {
            object->SetActive(!bIsActive);
        }
    }
}

// Compares scene objects, so the panel that matches is switched on and the others off. Given an
// empty reference, it hides every panel that was found. It leaves currentState alone, so callers
// that move to another state have to set that themselves.
void SkatingInGameOption::ShowOnly(const engine::Ref<engine::SceneObject>& aPanel)
{
    for (const engine::Ref<engine::SceneObject>& panel :
         {adjustOptionGO, gameOptionGO, navigationGO, positionGO, achievementGO})
    {
        if (engine::SceneObject* object = panel.Get())
        {
            object->SetActive(panel.Get() == aPanel.Get());
        }
    }
}

// Opens the menu on its main panel, whichever panel was showing before. With no layout it returns
// before raising OnShown, so listeners aren't told of a menu that isn't there.
void SkatingInGameOption::ActivateOption()
{
    engine::SceneObject* root = templateGO.Get();
    if (!root)
    {
        engine::Log::Warning("SkatingInGameOption: no pause layout to show", this);
        return;
    }
    root->SetActive(true);
    ShowOnly(gameOptionGO);
    currentState = eIngameOptionState::GameSettings;
    SyncControllerOrTouchMode();
    // The focus is chosen after the panel and the resume button variant have been switched, so the
    // search runs against the final set of active buttons. Without a controller no button is
    // picked.
    if (WithController())
    {
        FindNextNav();
    }
    m_shown = true;
    OnShown.Raise(true);
}

void SkatingInGameOption::DeActivateOption()
{
    if (engine::SceneObject* root = templateGO.Get())
    {
        root->SetActive(false);
    }
    // Start calls this before the menu has been opened and OnResumeGame may call it when it is
    // already hidden, so m_shown limits the event to a real change. It is cleared before the event
    // is raised, so a listener that calls back in doesn't trigger a second one.
    if (m_shown)
    {
        m_shown = false;
        OnShown.Raise(false);
    }
}

// Asks for activity in the whole hierarchy, so the menu counts as inactive when a parent is
// switched off, even if m_shown is still true.
bool SkatingInGameOption::IsActive() const
{
    const engine::SceneObject* root = templateGO.Get();
    return root && root->IsActiveInHierarchy();
}

// Asks the list stored by OnViewTrick to close itself through its OnClose message. Nothing happens
// when the reference is empty.
void SkatingInGameOption::HideTrickList()
{
    if (engine::SceneObject* list = m_trickGo.Get())
    {
        list->SendMessage("OnClose");
    }
}

// Serves the resume buttons, the back button and the restart and exit paths alike. The menu is
// hidden even when there is no world or active game to resume.
void SkatingInGameOption::OnResumeGame()
{
    Play(*this, UISound::CLICK_SOUND);
    DeActivateOption();
    // The music call is skipped in the tutorial and when the run is being left; CreditRunOnLeaving
    // sets isQuitting before coming here for that reason.
    if (!isQuitting && SnowboardConst::GAME_MODE != eSnowboardGameMode::Tutorial)
    {
        if (UISoundController* sounds = UISoundController::GetInstance())
        {
            sounds->PlayUIMusic(false);
        }
    }
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr)
    {
        game->ResumeGame();
    }
}

// Only asks the question; the work happens in OnMainMenuConfirm, which the popup is given by name.
// Without a popup controller the press has no effect beyond its sound.
void SkatingInGameOption::OnMainMenu()
{
    Play(*this, UISound::CLICK_SOUND);
    PopUpController* popup = PopUpController::GetInstance();
    if (!popup)
    {
        return;
    }
    const bool tutorial = InTutorial();
    engine::Localization& texts = engine::Localization::Instance();
    popup->ShowLargeYesNoPopup(texts.Get(tutorial ? "tutorialv2_popup_desc_tutorial_exit" : "popup_quit_app_text"),
                               texts.Get(tutorial ? "tutorialv2_popup_title_tutorial" : "popup_warning_title"), this,
                               std::string("OnMainMenuConfirm"), std::nullopt, false, 0);
}

void SkatingInGameOption::OnMainMenuConfirm()
{
    // Leaving the tutorial is handed to its controller, with its events unregistered first. This
    // path credits no experience, saves no profile and doesn't call QuitGame here.
    if (InTutorial())
    {
        if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance())
        {
            tutorial->UnregisterEvents();
            tutorial->LeaveTutorial();
        }
        return;
    }
    if (CreditRunOnLeaving())
    {
        TqWorldInfo::Instance()->QuitGame(true);
    }
}

void SkatingInGameOption::OnReStart()
{
    Play(*this, UISound::CLICK_SOUND);
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        engine::Localization& texts = engine::Localization::Instance();
        popup->ShowLargeYesNoPopup(texts.Get("popup_restart_text"), texts.Get("popup_restart_title"), this,
                                   std::string("OnRestartConfirm"), std::nullopt, false, 0);
    }
}

void SkatingInGameOption::OnRestartConfirm()
{
    // In the tutorial the menu is closed and the game resumed before the tutorial restarts.
    // isQuitting isn't set on this path, so the tutorial can be restarted again later.
    if (InTutorial())
    {
        OnResumeGame();
        if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance())
        {
            tutorial->RestartTutorial();
        }
        return;
    }
    if (CreditRunOnLeaving())
    {
        TqWorldInfo::Instance()->RestartGame();
    }
}

// Shared first half of restarting and quitting. It returns true only to the call that did the
// crediting, and the callers ask the world to restart or quit only then, so a second confirm does
// neither.
bool SkatingInGameOption::CreditRunOnLeaving()
{
    // The run is credited once: a repeated confirm finds it already on its way out.
    if (isQuitting)
    {
        return false;
    }
    // Set before the calls below so that OnResumeGame sees it and a confirm arriving meanwhile is
    // turned away.
    isQuitting = true;
    OnResumeGame();
    CalculateObjectiveEXPGain();
    CalculateAchievementEXPGain();
    // Saving follows both calculations because they add experience to the profile; saving first
    // would leave this run's gain out.
    SaveLocalProfiles();
    return true;
}

// Adds up the experience of the objectives each local player unlocked and converts the sum once
// per player. With objectives worth 100 and 50, GetEXPReward is called a single time with 150, and
// its result goes to CurrentProfile. Without a game state, profile or level nothing is credited.
void SkatingInGameOption::CalculateObjectiveEXPGain()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    const SnowboardLevelDefinition* level = CurrentProfile ? CurrentProfile->GetCurrentLevelDefinition() : nullptr;
    if (!state || !level)
    {
        return;
    }
    for (const engine::Ref<Tq_GameplayFramework::TqPlayerState>& ref : state->PlayerStates)
    {
        const auto* player = dynamic_cast<const SnowboardPlayerState*>(ref.Get());
        // Entries of another player state type, without player info or belonging to a remote
        // player are passed over.
        if (!player || !player->PlayerInfo || !player->PlayerInfo->IsLocal())
        {
            continue;
        }
        std::int64_t gain = 0;
        for (const std::string& name : *player->unlockedObjectives)
        {
            const Tq_GameplayFramework::TqAchievement* objective = level->GetAchievementByName(name);
            if (!objective)
            {
                // A name the level doesn't know is logged and adds nothing, while the player's
                // other objectives still count.
                engine::Log::Error("Invalid objective name for this level:" + name, this);
                continue;
            }
            gain += objective->EXPValue();
            // Analytics receives the objective's own value, before GetEXPReward converts the
            // total. The achievement calculation below logs the converted amount instead.
            SnowboardAnalyticsHelper::LogResourceEvent(
                objective->EXPValue(), SnowboardAnalyticsHelper::eResourceEventItemType::Objective, name);
        }
        // With no gain, the reward isn't computed and the profile isn't touched.
        if (gain >= 1)
        {
            CurrentProfile->AddEXP(SnowboardEXPGenerator::GetEXPReward(CurrentProfile, gain));
        }
    }
}

// Unlike objectives, achievements are converted, logged and credited one by one. Definitions come
// from the game database, and each is matched to the player's list by its scene object's name, so
// renaming a definition breaks the match.
void SkatingInGameOption::CalculateAchievementEXPGain()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (!state || !database || !CurrentProfile)
    {
        return;
    }
    for (const engine::Ref<Tq_GameplayFramework::TqPlayerState>& ref : state->PlayerStates)
    {
        const auto* player = dynamic_cast<const SnowboardPlayerState*>(ref.Get());
        const Tq_GameplayFramework::TqPlayerProfile* profile =
            player && player->PlayerInfo && player->PlayerInfo->IsLocal() ? player->PlayerInfo->SavedProfile()
                                                                          : nullptr;
        // Only a local player whose profile name equals that of CurrentProfile is credited, which
        // leaves out other local players with their own profiles.
        if (!profile || profile->GetProfileName() != CurrentProfile->GetProfileName())
        {
            continue;
        }
        for (const engine::Ref<engine::SceneObject>& definition : database->AchievementDefinitions)
        {
            const engine::SceneObject* object = definition.Get();
            auto* achievement = object ? object->GetComponent<Tq_GameplayFramework::TqAchievement>() : nullptr;
            // The achievement has to be unlocked in the profile and also be named in the player's
            // own list. One that is unlocked in the profile but absent from that list brings
            // nothing here.
            if (!achievement || !achievement->IsUnlocked(CurrentProfile) ||
                !Contains(*player->unlockedAchievements, object->GetName()))
            {
                continue;
            }
            const std::int64_t amount = SnowboardEXPGenerator::GetEXPReward(CurrentProfile, achievement->EXPValue());
            SnowboardAnalyticsHelper::LogResourceEvent(
                amount, SnowboardAnalyticsHelper::eResourceEventItemType::Achievement, object->GetName());
            // Added inside the loop, so when a later achievement is converted the profile already
            // holds the earlier amounts.
            CurrentProfile->AddEXP(amount);
        }
    }
}

void SkatingInGameOption::OnViewTrick()
{
    Play(*this, UISound::CLICK_SOUND);
    // The returned object is kept so HideTrickList can close the list. The focus is handled
    // separately, through the trick list's open and done events.
    m_trickGo = SnowboardConst::ShowTrickList();
}

void SkatingInGameOption::OnViewAchievements()
{
    Play(*this, UISound::CLICK_SOUND);
    if (WithController())
    {
        PushNavBy(m_achievementGO.Get());
    }
    // The main panel is switched off and the objectives panel on before its contents are filled
    // in. currentState stays as it was, which is why OnControllerBack tests this panel separately.
    ShowOnly(achievementGO);
    ShowAchievements();
    if (WithController())
    {
        if (engine::SceneObject* panel = achievementGO.Get())
        {
            // Sent to the panel's buttons before FindNextNav picks one, so the reset can't wipe
            // out the new highlight.
            panel->BroadcastMessage("SetNormal");
        }
        FindNextNav();
    }
}

// Opens the list at its first page each time, whatever page was showing when it was last closed.
void SkatingInGameOption::ShowAchievements()
{
    achievementViewPage = 0;
    if (engine::SceneObject* panel = achievementGO.Get())
    {
        panel->SetActive(true);
    }
    if (engine::KitText* title = achiTitleText.Get())
    {
        title->SetText(engine::Localization::Instance().Get(OBJECTIVES_TITLE_KEY));
    }
    UpdateAchievementsList();
    Play(*this, UISound::CLICK_SOUND);
    if (WithController())
    {
        PushNavBy(btnCloseGO.Get());
    }
    // While this is set, OnGamePadOpen doesn't reach the base class. OnAchievementClose clears it
    // again.
    m_isShowingLocal = true;
}

// Rounds up to whole pages. With three objectives per page, 3 of them give (3 - 1) / 3 + 1 = 1
// page and 4 give 3 / 3 + 1 = 2. Zero needs its own case, because (0 - 1) / 3 truncates to 0 and
// would count one page. No profile or level also gives zero.
int SkatingInGameOption::ObjectivePageCount() const
{
    const SnowboardLevelDefinition* level = CurrentProfile ? CurrentProfile->GetCurrentLevelDefinition() : nullptr;
    const int count = level ? level->GetAchievementCount() : 0;
    return count == 0 ? 0 : (count - 1) / OBJECTIVES_PER_PAGE + 1;
}

// Brings the panel in line with achievementViewPage: first the arrows, then the focus if its arrow
// vanished, then the rows. Code that changes the page number has to call this afterwards.
void SkatingInGameOption::UpdateAchievementsList()
{
    // Which arrow holds the focus is noted before the arrows are switched, so the code below can
    // tell whether the focused one has just disappeared.
    const engine::SceneObject* current = currentNav ? currentNav->owner.Get() : nullptr;
    const bool wasLeft = current && current == achievLeftArrow.Get();
    const bool wasRight = current && current == achievRightArrow.Get();
    const int pages = ObjectivePageCount();
    engine::SceneObject* left = achievLeftArrow.Get();
    engine::SceneObject* right = achievRightArrow.Get();
    if (left)
    {
        left->SetActive(achievementViewPage > 0);
    }
    if (right)
    {
        // With two pages the right arrow shows on page 0, since 0 < 1, and hides on page 1. With
        // no pages the test is 0 < -1, so it stays hidden.
        right->SetActive(achievementViewPage < pages - 1);
    }
    // Moves the focus to the opposite arrow when that one is active. With a single page both are
    // hidden, and the general search finds another button.
    auto takeOver = [this](engine::SceneObject* aOther) {
        if (aOther && aOther->IsActiveSelf())
        {
            SetNavBy(aOther);
        }
        else
        {
            FindNextNav();
        }
    };
    if (wasLeft && left && !left->IsActiveSelf())
    {
        takeOver(right);
    }
    else if (wasRight && right && !right->IsActiveSelf())
    {
        takeOver(left);
    }
    engine::SceneObject* list = achiListGO.Get();
    const SnowboardLevelDefinition* level = CurrentProfile ? CurrentProfile->GetCurrentLevelDefinition() : nullptr;
    if (!list)
    {
        return;
    }
    for (int row = 1; row <= OBJECTIVES_PER_PAGE; ++row)
    {
        // The layout names its rows "1", "2" and so on, counting from one. A row the layout lacks
        // is skipped without affecting the rest.
        engine::SceneObject* rowGO = Utils::FindChildByName(list, std::to_string(row), true);
        if (!rowGO)
        {
            continue;
        }
        // Converts page and row to a zero-based objective index. With three per page, row 1 of
        // page 1 gives 1 * 3 + 1 - 1 = 3, the fourth objective.
        const int index = achievementViewPage * OBJECTIVES_PER_PAGE + row - 1;
        const std::string description = level ? level->GetAchievementDescription(index) : std::string();
        // A row is hidden by its empty description rather than by comparing counts, so spare rows
        // on the last page depend on getting an empty text for their index.
        rowGO->SetActive(!description.empty());
        if (description.empty())
        {
            continue;
        }
        engine::SceneObject* text = Utils::FindChildByName(rowGO, "TEXT", true);
        if (auto* label = text ? text->GetComponent<engine::KitText>() : nullptr)
        {
            label->SetText(description);
        }
        engine::SceneObject* mark = Utils::FindChildByName(rowGO, "MARK", true);
        if (auto* toggle = mark ? mark->GetComponent<engine::KitToggle>() : nullptr)
        {
            mark->SetActive(true);
            // level can't be null here: without one the description is empty and the loop has
            // already moved on.
            toggle->SetToggleState(level->IsAchievementUnlocked(index, CurrentProfile) ? "ON" : "OFF");
            // The mark only reports the objective; a tap must not flip it.
            toggle->SetControlIsEnabled(false);
        }
    }
}

// The main panel is shown again before PopNav runs, so the focus returns to buttons whose panel is
// active.
void SkatingInGameOption::OnAchievementClose()
{
    Play(*this, UISound::CLICK_SOUND);
    ShowOnly(gameOptionGO);
    if (WithController())
    {
        PopNav();
    }
    m_isShowingLocal = false;
}

void SkatingInGameOption::OnAchievementLeftArrow()
{
    Play(*this, UISound::CLICK_SOUND);
    // Stops at the first page, so a press there leaves the page at 0.
    achievementViewPage = std::max(0, achievementViewPage - 1);
    UpdateAchievementsList();
}

void SkatingInGameOption::OnAchievementRightArrow()
{
    Play(*this, UISound::CLICK_SOUND);
    // Stops at the last page: with two pages, a press on page 1 gives min(2, 1) = 1. The inner max
    // keeps the page at 0 rather than -1 when there are no objectives.
    achievementViewPage = std::min(achievementViewPage + 1, std::max(0, ObjectivePageCount() - 1));
    UpdateAchievementsList();
}

void SkatingInGameOption::TutorialHelp()
{
    if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance())
    {
        tutorial->ShowMenuTaskPopup();
    }
}

// Moves the highlight to the neighbour recorded for the pressed direction. With no current button,
// or when either navigation check fails, the press is ignored.
void SkatingInGameOption::OnChangeNavigation(Navigation direction, InputEvent& /*evt*/)
{
    if (!currentNav)
    {
        return;
    }
    const engine::SceneObject* owner = currentNav->owner.Get();
    engine::Log::Info("Owner: " + (owner ? owner->GetName() : std::string()) + " dir: " + DirectionName(direction) +
                          " " + (CanUseCaurrentNav() ? "true" : "false") + " " + (CanBeActiveNav() ? "true" : "false"),
                      this);
    if (!CanUseCaurrentNav() || !CanBeActiveNav())
    {
        return;
    }
    UIButtonNavigation* next = GetNavigationObject(currentNav->owner.Get(), direction);
    if (!next)
    {
        // With no neighbour in that direction the focus and its highlight stay where they are.
        engine::Log::Info("OnChangeNavigation -> " + DirectionName(direction) + " no Nav!", this);
        return;
    }
    engine::Log::Info(next->owner ? next->owner->GetName() : std::string(), this);
    // The old highlight is removed while currentNav still points to it; after the assignment the
    // record to switch off would be lost.
    Highlight(currentNav, false);
    currentNav = next;
    Highlight(currentNav, true);
}

// Takes the player back one level: from a control sub-panel to its parent, from objectives to the
// main panel, from the main panel into the game. isDirty marks the event as taken.
void SkatingInGameOption::OnControllerBack(InputEvent& evt)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    // Ignores an event another handler has taken, and any press made while the game isn't paused
    // or has no state.
    if (evt.isDirty || !state || !state->GamePaused)
    {
        return;
    }
    // Claimed before acting; the last branch is the one place that gives it back.
    evt.isDirty = true;
    switch (currentState)
    {
        case eIngameOptionState::AdjustControl:
            OnGameSettings();
            return;
        // Both sub-panels belong to the control adjustment panel, so back leads there rather than
        // straight to the main one.
        case eIngameOptionState::Navigation:
        case eIngameOptionState::AdjustPosition:
            OnAdjustControl();
            return;
        case eIngameOptionState::GameSettings:
        case eIngameOptionState::qty:
            break;
    }
    // The objectives panel leaves currentState at GameSettings, so its own active flag has to be
    // tested before back is taken to mean resume.
    if (const engine::SceneObject* objectives = achievementGO.Get(); objectives && objectives->IsActiveSelf())
    {
        OnAchievementClose();
    }
    else if (!m_isShowingLocal)
    {
        OnResumeGame();
    }
    else
    {
        // A popup or the trick list is open over the main panel, so the event is released and
        // remains available to other handlers instead of resuming the game underneath.
        evt.isDirty = false;
    }
}

// Remembers the focused button's object before clearing the selection, which lets OnPopupDone put
// the focus back on it. m_isShowingLocal keeps the back button from resuming while the popup is
// up.
void SkatingInGameOption::OnPopupOpen()
{
    m_isShowingLocal = true;
    m_lastNav = currentNav ? currentNav->owner : engine::Ref<engine::SceneObject>();
    ItemDeselect();
}

// The flag is cleared with or without a controller, but the focus is restored only with one. If no
// button had the focus when the popup opened, or its object is gone, a new one is searched for.
void SkatingInGameOption::OnPopupDone()
{
    m_isShowingLocal = false;
    if (!WithController())
    {
        return;
    }
    if (engine::SceneObject* last = m_lastNav.Get())
    {
        SetNavBy(last);
    }
    else
    {
        FindNextNav();
    }
}

// While a popup, the trick list or the objectives panel is showing, the base handling is held back
// so it can't act on the menu behind it.
void SkatingInGameOption::OnGamePadOpen()
{
    if (!m_isShowingLocal)
    {
        UIController::OnGamePadOpen();
    }
}

// Reached through CustomRestartLevel, to which EnableImpl adds it only when m_overlayHandOver is
// true; the replay version below works the same way.
void SkatingInGameOption::DoLoadLevel(const std::string& aLevelName)
{
    LoadBehindOverlay(RESTART_OVERLAY, "RestartLoadingScreen", aLevelName);
}

void SkatingInGameOption::DoLoadReplay(const std::string& aLevelName)
{
    LoadBehindOverlay(REPLAY_OVERLAY, "ReplayLoadingScreen", aLevelName);
}

// Puts a copy of the overlay up first and then starts loading the level. If the overlay resource
// isn't found, the load still goes ahead without it.
void SkatingInGameOption::LoadBehindOverlay(const char* aPrefix, const char* aName, const std::string& aLevelName)
{
    if (engine::SceneObject* overlay = engine::Resources::LoadTemplate(LayoutResourceName(aPrefix)))
    {
        engine::SceneObject* copy = engine::Instantiate(*overlay);
        // Stretches the overlay horizontally by the screen ratio factor and leaves its height and
        // depth as they are.
        copy->GetTransform().SetLocalScale({SnowboardConst::DELTA_RATIO, 1.0f, 1.0f});
        // Without this the copy would be destroyed with the current scene, in the middle of the
        // switch it is meant to cover. No reference is kept here, so this class doesn't take it
        // down afterwards.
        engine::DontDestroyOnLoad(copy);
        copy->SetName(aName);
    }
    StartCoroutine(LoadLevelByName(aLevelName, false));
}
