/*
 * Runs the main menu from its entrance animation to the scene the player picks. Start fits the
 * layout to the screen, wires the buttons, starts their slide-in and locks input; a delayed
 * AnimComplete unlocks it and works through a queue of startup popups, one at a time. The button
 * handlers leave their choice in the static values of SnowboardConst and start a scene load, or
 * open a popup or the platform's leaderboard. Event tokens taken in EnableImpl are given back in
 * DisableImpl, and many callbacks are passed as method names, which StaticClass makes known.
 */
#include "menus/MainMenuHandler.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Easing.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitTextMesh.h"
#include "engine/ui/Tween.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerInfo.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqSystemInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "menus/MusicBarController.h"
#include "platform/TqApplication.h"
#include "platform/TqBuildInfo.h"
#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "rules/SnowboardAchievementController.h"
#include "rules/TqMultiplayerCrashWorkaround.h"
#include "ui/AudioAnimation.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/SnowboardDailyReward.h"
#include "ui/SnowboardPluginHandler.h"
#include "ui/UIButtonExtention.h"
#include "ui/UIOverscan.h"
#include "ui/UISound.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

ENGINE_REGISTER_CLASS(MainMenuHandler);

using Tq_GameplayFramework::TqWorldInfo;
using TqPlugin::TqGameNetwork;

namespace
{

// The order matters: the position in this list is also the index into the result of ModeMethods,
// and SetUpButtons treats positions 4 and up as buttons that may start inactive.
constexpr const char* MODE_BUTTONS[] = {"FREESTYLE", "HALFPIPE", "BIGAIR", "BOARDERCROSS", "MULTIPLAYER", "SHOP"};
constexpr const char* SHOP_METHOD = "OnShop";
constexpr const char* MULTIPLAYER_METHOD = "OnMultiPlayer";
constexpr const char* LEADERBOARD_BUTTON = "HIGH_SCORE";
constexpr const char* LEADERBOARD_BUTTON_GOOGLE = "HIGH_SCORE_GOOGLE";

// Without a loaded database the mode counts as absent, so the menu falls back to the layout with
// five entries.
bool HasMultiplayer()
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database != nullptr && database->GameDesignDefinition.HasMultiplayer;
}

// The cast gives null when the main player is of another type, so callers have one null test for
// no world, no player and a foreign player.
SnowboardPlayerInfo* MainPlayer()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    return world != nullptr ? dynamic_cast<SnowboardPlayerInfo*>(world->GetMainPlayer()) : nullptr;
}

SnowboardPlayerProfile* MainProfile()
{
    const SnowboardPlayerInfo* player = MainPlayer();
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

TqGameNetwork* GameNetwork()
{
    const TqPlugin::TqPlugins* registry = TqPlugin::TqPlugins::Instance();
    return registry != nullptr ? registry->GameNetwork() : nullptr;
}

std::string Text(const char* aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

// Placed `aOffset` away on one local axis, the object tweens back to its layout place.
void SlideIn(engine::SceneObject* aObject, int aAxis, float aOffset, float aSeconds, engine::EaseType aEase)
{
    // A layout may lack some of the buttons; callers hand over the result of Find unchecked and
    // rely on this test.
    if (aObject == nullptr)
    {
        return;
    }
    engine::Transform& transform = aObject->GetTransform();
    const engine::Vector3 home = transform.GetLocalPosition();
    // The offset replaces the coordinate on the chosen axis instead of being added to it. With
    // home at (120, 40), axis 0 starts the object at x = aOffset and y = 40, so the distance
    // travelled depends on home.
    engine::Vector3 start = home;
    (aAxis == 0 ? start.x : start.y) = aOffset;
    transform.SetLocalPosition(start);
    engine::Tween::MoveTo(*aObject, home, aSeconds, aEase);
}

void ShowAd()
{
    // The mediator can exist without an implementation behind it, so both are tested before a
    // banner is asked for.
    if (TqMediationController* mediator = TqMediationController::Instance();
        mediator != nullptr && mediator->IsImplemented())
    {
        mediator->ShowBannerAd();
    }
}

} // namespace

const engine::ClassInfo& MainMenuHandler::StaticClass()
{
    // The table is built once, on the first call. Names such as AnimComplete, OnShop and ReTryName
    // are passed as strings to Invoke, to the button setup and to popups, so a method renamed here
    // must be renamed there too.
    static const engine::ClassInfo info =
        engine::ClassBuilder<MainMenuHandler, UIController>("MainMenuHandler")
            .Field("baseDelay", &MainMenuHandler::baseDelay)
            .Field("delayDt", &MainMenuHandler::delayDt)
            .Field("careerLeaderboardId", &MainMenuHandler::careerLeaderboardId)
            .Method("OnFreestyle", &MainMenuHandler::OnFreestyle)
            .Method("OnHalfPipe", &MainMenuHandler::OnHalfPipe)
            .Method("OnBigAir", &MainMenuHandler::OnBigAir)
            .Method("OnBoardercross", &MainMenuHandler::OnBoardercross)
            .Method("OnMultiPlayer", &MainMenuHandler::OnMultiPlayer)
            .Method("OnShop", &MainMenuHandler::OnShop)
            .Method("OnOptionMenu", &MainMenuHandler::OnOptionMenu)
            .Method("OnExtras", &MainMenuHandler::OnExtras)
            .Method("OnAchievements", &MainMenuHandler::OnAchievements)
            .Method("OnLeaderBoard", &MainMenuHandler::OnLeaderBoard)
            .Method("OnExitGame", &MainMenuHandler::OnExitGame)
            .Method("OnExit", &MainMenuHandler::OnExit)
            .Method("OnLogo", &MainMenuHandler::OnLogo)
            .Method("OnAmazonMobile", &MainMenuHandler::OnAmazonMobile)
            .Method("GoToAmazon", &MainMenuHandler::GoToAmazon)
            .Method("PopupClose", &MainMenuHandler::PopupClose)
            .Method("UpdateAllowExit", &MainMenuHandler::UpdateAllowExit)
            .Method("AnimComplete", &MainMenuHandler::AnimComplete)
            .Method("CheckAmazonTVTips", &MainMenuHandler::CheckAmazonTVTips)
            .Method("CreateProfile", &MainMenuHandler::CreateProfile)
            .Method("OnConfirmNameChange", &MainMenuHandler::OnConfirmNameChange)
            .Method("ReTryName", &MainMenuHandler::ReTryName)
            .Method("CheckShowDailyRewardPopup", &MainMenuHandler::CheckShowDailyRewardPopup)
            .Method("CheckUpdatePopup", &MainMenuHandler::CheckUpdatePopup)
            .Method("OnUpdatePopupClose", &MainMenuHandler::OnUpdatePopupClose)
            .Method("ShowUIMusicBar", &MainMenuHandler::ShowUIMusicBar)
            .Build();
    return info;
}

// The result runs parallel to MODE_BUTTONS. With multiplayer it has six entries and index 4 is
// OnMultiPlayer; without it there are five, OnShop moves up to index 4 and the last button has no
// method left.
std::vector<std::string> MainMenuHandler::ModeMethods(bool aHasMultiplayer)
{
    std::vector<std::string> methods = {"OnFreestyle", "OnHalfPipe", "OnBigAir", "OnBoardercross"};
    if (aHasMultiplayer)
    {
        methods.emplace_back(MULTIPLAYER_METHOD);
    }
    methods.emplace_back(SHOP_METHOD);
    return methods;
}

void MainMenuHandler::Awake()
{
    SnowboardConst::GAME_STATE = GameState::UI;
    // The base Awake runs after this assignment and so sees this menu's layout name; keep the two
    // lines in this order.
    templateName = LAYOUT_PREFIX;
    UIController::Awake();
    SnowboardPluginHandler::GetInstance();
}

engine::SceneObject* MainMenuHandler::Find(const std::string& aName, bool aIncludeInactive) const
{
    // Null is a normal answer, both before there is a layout and when the name isn't in it, so
    // callers test the result.
    return Layout() != nullptr ? Utils::FindChildByName(Layout(), aName, aIncludeInactive) : nullptr;
}

void MainMenuHandler::Start()
{
    UIController::Start();
    logoTapCount = 0;
    // Read once here and kept for the popup steps and the music bar. It stays null when there is
    // no main player or its profile is of another type, which is why later uses test it.
    currentProfile = MainProfile();
    if (UIOverscan::DeviceHasOverscan())
    {
        // This has to come before the shapes and buttons are set up: their entrance tweens take
        // the position they find as the place to return to, so a later shift would be undone when
        // the tween ends.
        AdaptElementsForTV();
    }
    SetUpShapes();
    SetUpButtons();
    SetUpMoreGames();
    // Input stays locked while the entrance plays. AnimComplete, called by name after the delay,
    // releases it and starts the popups, so without that call the menu would stay locked.
    MenuServices::LockKitInput(true);
    Invoke("AnimComplete", ANIM_COMPLETE_DELAY);
    InitMusicBar();
    // Navigation reads m_modeMethods, which SetUpButtons fills, so it can't be registered any
    // earlier.
    RegisterNavigation();
    // The delay is a static value, set first so that it is already in place when the temporary
    // object on the next line is constructed without arguments.
    TqMultiplayerCrashWorkaround::s_fTweenDelay = baseDelay;
    TqMultiplayerCrashWorkaround();
}

void MainMenuHandler::SetUpMoreGames()
{
    if (engine::SceneObject* panel = Find(MORE_GAMES, true))
    {
        // An Android TV has no store page to send the player to.
        panel->SetActive(!TqEtcetera::IsGoogleTV());
    }
}

void MainMenuHandler::AdaptElementsForTV()
{
    using Tq_GameplayFramework::Support::eOverscanAxis;
    MoveInsideOverscan("LOGO_PARENT/LOGO", eOverscanAxis::XY);
    MoveGroupInsideOverscan({"OPTIONS", "EXTRAS", "BUTTONS/HIGH_SCORE_GOOGLE", "ACHIEVEMENTS", "EXIT"}, {"OPTIONS"},
                            eOverscanAxis::XY);
    // The cross-promotion tab sits on the screen's edge; where the panel shows (not on an
    // Android TV) the TV would crop it.
    MoveInsideOverscan("MORE_GAMES/TAB", eOverscanAxis::X);
    // The shifts above need no camera from here, but the label sizing below does; without one the
    // labels keep their size.
    const engine::Camera* camera = UIOverscan::CameraNamed(UI_CAMERA);
    if (camera == nullptr)
    {
        return;
    }
    // The mode buttons' labels shrink together, so they keep one size.
    std::vector<engine::SceneObject*> labels;
    // The flag says whether an inactive button is looked up too. SHOP and MULTIPLAYER need it
    // because SetUpButtons, which switches them on, has not run yet at this point.
    for (const auto& [name, inactiveToo] : {std::pair{"FREESTYLE", false},
                                            {"SHOP", true},
                                            {"MULTIPLAYER", true},
                                            {"HALFPIPE", false},
                                            {"BIGAIR", false},
                                            {"BOARDERCROSS", false}})
    {
        if (engine::SceneObject* button = Find(name, inactiveToo))
        {
            labels.push_back(button);
        }
    }
    Tq_GameplayFramework::Support::TqOverscanHelper::ResizeOutOfBoundsGroup<engine::KitTextMesh>(*camera, labels,
                                                                                                 eOverscanAxis::Y);
}

void MainMenuHandler::SetUpShapes()
{
    m_audioAnimation = GetSceneObject().AddComponent<AudioAnimation>();
    if (const UISoundController* sounds = UISoundController::GetInstance())
    {
        // The shapes follow the menu music. Without a sound controller the animation component is
        // still added and the shapes still enter, but no audio source is set here.
        m_audioAnimation->SetRefAudio(sounds->UIMusic());
    }
    // One row for each decorative shape. fromLeft picks the axis the entrance offset is taken
    // from, x when true and y otherwise; the remaining values are copied into the
    // AudioAnimationObject.
    struct Shape
    {
        const char* name;
        bool fromLeft;
        int band;
        float cap;
        float scale;
        float smoothing;
        float rotation;
    };
    static constexpr Shape SHAPES[] = {{"SHAPE_1", true, 4, 0.045f, 0.9f, 0.03f, 0.0f},
                                       {"SHAPE_2", false, 0, 0.15f, 1.2f, 0.05f, 200.0f},
                                       {"SHAPE_3", false, 8, 0.02f, 0.8f, 0.05f, 0.0f}};
    for (const Shape& shape : SHAPES)
    {
        engine::SceneObject* object = Find(shape.name);
        if (object == nullptr)
        {
            continue;
        }
        engine::Transform& transform = object->GetTransform();
        // Home is read before the shape is moved, as the tween needs it for its goal. Here the
        // offset is subtracted from home, unlike in SlideIn: a shape at x = 10 starts at 10 -
        // ENTRANCE_OFFSET.
        const engine::Vector3 home = transform.GetLocalPosition();
        engine::Vector3 start = home;
        (shape.fromLeft ? start.x : start.y) -= ENTRANCE_OFFSET;
        transform.SetLocalPosition(start);
        engine::Tween::MoveTo(*object, home, LOGO_TWEEN_TIME, engine::EaseType::Spring);
        AudioAnimationObject animated(&transform);
        animated.m_spectrum = shape.band;
        animated.m_spectrumCap = shape.cap;
        animated.m_scaleFactor = {shape.scale, shape.scale, shape.scale};
        animated.m_scaleSmoothing = shape.smoothing;
        animated.m_rotationScale = shape.rotation;
        m_audioAnimation->AddObject(animated);
    }
}

void MainMenuHandler::SetUpButtons()
{
    if (engine::SceneObject* logo = Find("LOGO"))
    {
        m_logoGO = logo;
        Utils::QuickButtonSetup(Layout(), "LOGO", this, "OnLogo", false);
        SlideIn(logo, 1, ENTRANCE_OFFSET, LOGO_TWEEN_TIME, engine::EaseType::Spring);
    }
    m_modeMethods = ModeMethods(HasMultiplayer());
    // Both are switched on first, whatever state the layout gave them; the loop below then hides
    // the one that is left without a method.
    for (const char* shown : {"MULTIPLAYER", "SHOP"})
    {
        if (engine::SceneObject* button = Find(shown, true))
        {
            button->SetActive(true);
        }
    }
    for (std::size_t index = 0; index < std::size(MODE_BUTTONS); ++index)
    {
        // Positions 4 and 5, MULTIPLAYER and SHOP, are searched among inactive objects as well;
        // the four modes before them are expected to be active.
        engine::SceneObject* button = Find(MODE_BUTTONS[index], index >= 4);
        if (button == nullptr)
        {
            continue;
        }
        // Reached when multiplayer is off: there are five methods, so index 5, the SHOP button, is
        // hidden, while the shop itself is opened from the MULTIPLAYER button at index 4.
        if (index >= m_modeMethods.size())
        {
            button->SetActive(false);
            continue;
        }
        const std::string& method = m_modeMethods[index];
        Utils::QuickButtonSetup(Layout(), MODE_BUTTONS[index], this, method, true);
        SlideIn(button, 0, ENTRANCE_OFFSET, baseDelay, engine::EaseType::Linear);
        if (auto* label = button->GetComponent<UIButtonExtention>())
        {
            // The label follows the method, not the button's name. Without multiplayer the button
            // named MULTIPLAYER runs OnShop and so must get the shop's text; the four mode buttons
            // keep the key they came with.
            if (method == SHOP_METHOD)
            {
                label->localizedText = "main_menu_btn_skate_shop";
            }
            else if (method == MULTIPLAYER_METHOD)
            {
                label->localizedText = "main_menu_btn_mm";
            }
            label->UpdateLocalizedText();
        }
    }
    Utils::QuickButtonSetup(Layout(), "EXTRAS", this, "OnExtras", false);
    for (const char* slides : {"EXTRAS", "ACHIEVEMENTS", "OPTIONS", "EXIT"})
    {
        SlideIn(Find(slides), 0, ENTRANCE_OFFSET, baseDelay, engine::EaseType::Linear);
    }
    // The layout holds two leaderboard buttons for the two UI types. One is hidden and the other
    // wired to OnLeaderBoard, and RegisterNavigation has to make the same choice.
    const bool googleLayout = SnowboardConst::GAME_UI == UIType::UIOther;
    Utils::TrySetChildActive(Layout(), googleLayout ? LEADERBOARD_BUTTON : LEADERBOARD_BUTTON_GOOGLE, false, false);
    Utils::QuickButtonSetup(Layout(), googleLayout ? LEADERBOARD_BUTTON_GOOGLE : LEADERBOARD_BUTTON, this,
                            "OnLeaderBoard", false);
    Utils::QuickButtonSetup(Layout(), "ACHIEVEMENTS", this, "OnAchievements", false);
    Utils::QuickButtonSetup(Layout(), "OPTIONS", this, "OnOptionMenu", false);
    Utils::QuickButtonSetup(Layout(), "EXIT", this, "OnExitGame", false);
}

void MainMenuHandler::RegisterNavigation()
{
    // Must agree with the choice in SetUpButtons, which has already hidden the other variant;
    // otherwise the pad would be led to a button that is not in use.
    engine::SceneObject* leaderboard =
        Find(SnowboardConst::GAME_UI == UIType::UIOther ? LEADERBOARD_BUTTON_GOOGLE : LEADERBOARD_BUTTON);
    auto item = [this](const char* aName) { return Find(aName, true); };
    // The same indexes as in SetUpButtons, so pad and touch run the same method for a button.
    // Index 5 lies past the end when multiplayer is off, and the SHOP button it belongs to is
    // hidden then.
    auto method = [this](std::size_t aIndex) -> std::optional<std::string> {
        return aIndex < m_modeMethods.size() ? std::optional<std::string>(m_modeMethods[aIndex]) : std::string();
    };
    engine::SceneObject* logo = item("LOGO");
    const auto action = NavigationAction::HighLightItem;
    // The modes form a row from FREESTYLE to SHOP in which neighbours name each other. The side
    // buttons form a chain from OPTIONS by way of EXTRAS, leaderboard, ACHIEVEMENTS and EXIT to
    // the logo, and those five lead back into the row at FREESTYLE. A new button has to be entered
    // in its neighbours' lists too.
    AddNavButton(item("FREESTYLE"), {logo}, {}, {item("OPTIONS")}, {item("HALFPIPE")}, method(0), action, action);
    AddNavButton(item("HALFPIPE"), {logo}, {}, {item("FREESTYLE")}, {item("BIGAIR")}, method(1), action, action);
    AddNavButton(item("BIGAIR"), {logo}, {}, {item("HALFPIPE")}, {item("BOARDERCROSS")}, method(2), action, action);
    AddNavButton(item("BOARDERCROSS"), {logo}, {}, {item("BIGAIR")}, {item("MULTIPLAYER")}, method(3), action, action);
    AddNavButton(item("MULTIPLAYER"), {logo}, {}, {item("BOARDERCROSS")}, {item("SHOP")}, method(4), action, action);
    AddNavButton(item("SHOP"), {logo}, {}, {item("MULTIPLAYER")}, {}, method(5), action, action);
    AddNavButton(item("OPTIONS"), {item("EXTRAS"), leaderboard}, {}, {}, {item("FREESTYLE")}, "OnOptionMenu", action,
                 action);
    AddNavButton(item("EXTRAS"), {leaderboard}, {item("OPTIONS")}, {}, {item("FREESTYLE")}, "OnExtras", action, action);
    AddNavButton(leaderboard, {item("ACHIEVEMENTS")}, {item("EXTRAS"), item("OPTIONS")}, {}, {item("FREESTYLE")},
                 "OnLeaderBoard", action, action);
    AddNavButton(item("ACHIEVEMENTS"), {item("EXIT"), logo}, {leaderboard}, {}, {item("FREESTYLE")}, "OnAchievements",
                 action, action);
    AddNavButton(item("EXIT"), {logo}, {item("ACHIEVEMENTS")}, {}, {item("FREESTYLE")}, "OnExitGame", action, action);
    AddNavButton(logo, {}, {item("EXIT"), item("ACHIEVEMENTS")}, {}, {}, "OnLogo", action, action);
}

void MainMenuHandler::EnableImpl()
{
    BindMenuNavigation();
    // The lambdas capture this, so each token has to be kept and handed back in DisableImpl before
    // the menu goes away.
    m_achievementToken = SnowboardAchievementController::OnAchievementQueueComplete.Add(
        [this](int aExp) { OnAchievementQueueComplete(aExp); }, this);
    m_loggedInToken = TqGameNetwork::OnLoggedInEvent.Add([this] { playerAuthenticated(); }, this);
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    auto back = [this](InputEvent& aEvent) { OnControllerBack(aEvent); };
    // Cancel and the device's back key share one handler. If both fire for one press, the second
    // finds the quit popup active and OnExitGame returns without opening another.
    m_cancelToken = TqInput_Old::BindCancelEvent(back, this);
    m_deviceBackToken = TqInput_Old::BindDeviceBackEvent(back, this);
    m_padUpdate.Bind(*this);
    BindPopupHighlight();
    // Without a mediator the three tokens keep their zero value, which DisableImpl reads as
    // nothing to remove.
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        m_adReadyToken = mediator->fullscreenAdReadyEvent.Add([this] { HandleFullScreenAdReady(); }, this);
        m_adClosedToken = mediator->fullscreenAdClosedEvent.Add([this] { HandleFullScreenAdClosed(); }, this);
        m_adFailedToken =
            mediator->fullscreenAdRequestFailedEvent.Add([this] { HandleFullScreenAdRequestFailed(); }, this);
    }
}

void MainMenuHandler::OnControllerBack(InputEvent& evt)
{
    // An event already marked dirty is passed over, so a back press that has been dealt with
    // elsewhere does not also bring up the quit popup.
    if (!evt.isDirty)
    {
        OnExitGame();
    }
}

void MainMenuHandler::DisableImpl()
{
    // Once the application is quitting, the navigation, input and pad bindings are left alone; the
    // popup highlight and the event tokens below are removed in either case.
    if (!TqWorldInfo::ApplicationQuitting())
    {
        UnbindMenuNavigation();
        Tq_SnowboardGame::LegacyInput::TqInput_Old::UnbindCancelEvent(m_cancelToken);
        Tq_SnowboardGame::LegacyInput::TqInput_Old::UnbindDeviceBackEvent(m_deviceBackToken);
        m_padUpdate.Unbind();
    }
    UnbindPopupHighlight();
    SnowboardAchievementController::OnAchievementQueueComplete.Remove(m_achievementToken);
    TqGameNetwork::OnLoggedInEvent.Remove(m_loggedInToken);
    TqMediationController* mediator = TqMediationController::Instance();
    // The three ad handlers are added together, so the first token stands for all of them.
    if (mediator != nullptr && m_adReadyToken.value != 0)
    {
        mediator->fullscreenAdReadyEvent.Remove(m_adReadyToken);
        mediator->fullscreenAdClosedEvent.Remove(m_adClosedToken);
        mediator->fullscreenAdRequestFailedEvent.Remove(m_adFailedToken);
    }
    // Cleared even if the mediator has gone, so a second disable, or an enable that finds no
    // mediator, can't use stale tokens.
    m_adReadyToken = m_adClosedToken = m_adFailedToken = {};
}

void MainMenuHandler::HandleFullScreenAdReady()
{
    if (TqMediationController::IsVaild())
    {
        TqMediationController* mediator = TqMediationController::Instance();
        // ShowAd may have put up a banner on the way out of the menu; it is closed before the
        // full-screen ad is shown.
        mediator->CloseBannerAd();
        mediator->ShowFullScreenAd();
    }
}

void MainMenuHandler::OnAmazonMobile()
{
    PlaySoundById(static_cast<int>(UISound::CLICK_SOUND));
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        // Nothing is opened here. The popup gets two method names, GoToAmazon and PopupClose, and
        // the player's answer decides which one runs.
        popup->ShowSmallConfirmPopup(Text("popup_open_url_text"), Text("popup_confirm_title"), this,
                                     std::string("GoToAmazon"), std::string("PopupClose"));
    }
}

void MainMenuHandler::OnApplicationPause(bool aPaused)
{
    // The menu's own handler: pausing here saves nothing.
    if (!aPaused)
    {
        // Coming back to the application releases the input lock, whichever call had set it.
        MenuServices::LockKitInput(false);
        engine::Log::Info("OnApplicationPause() Not Implemented", this);
    }
}

void MainMenuHandler::LogButton(const char* aEventValue)
{
    Utils::LogEventWithParameter(EVENT_BUTTON_CLICKED, EVENT_BUTTON_PARAMETER, aEventValue);
}

void MainMenuHandler::StartMode(eSnowboardGameMode aMode, const char* aEventValue)
{
    ShowAd();
    LogButton(aEventValue);
    SnowboardConst::GAME_TYPE = eGameType::Singleplayer;
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    // Game type and mode are static values that outlive this scene, and the load call carries only
    // a scene name, so both are written before the coroutine starts.
    SnowboardConst::GAME_MODE = aMode;
    StartCoroutine(LoadLevelByName(SnowboardConst::CHARA_MOD, true));
}

void MainMenuHandler::SwitchTo(const std::string& aScene, const char* aEventValue)
{
    ShowAd();
    // Null means that the press is not logged; OnShop uses this, while the other callers give a
    // name.
    if (aEventValue != nullptr)
    {
        LogButton(aEventValue);
    }
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    StartCoroutine(LoadLevelByName(aScene, true));
}

void MainMenuHandler::OnFreestyle()
{
    StartMode(eSnowboardGameMode::Freestyle, "Freestyle");
}

void MainMenuHandler::OnHalfPipe()
{
    StartMode(eSnowboardGameMode::Halfpipe, "Halfpipe");
}

void MainMenuHandler::OnBigAir()
{
    StartMode(eSnowboardGameMode::BigAir, "BigAir");
}

void MainMenuHandler::OnBoardercross()
{
    StartMode(eSnowboardGameMode::Boardercross, "Boardercross");
}

void MainMenuHandler::OnMultiPlayer()
{
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    // Tested again on the press itself, because the method can also be reached by name and not
    // just through a button that SetUpButtons has wired.
    if (!HasMultiplayer())
    {
        engine::Log::Error("Multiplayer mode disabled!", this);
        return;
    }
    LogButton("Multiplayer");
    // Only the game type is set; GAME_MODE keeps the value of the last mode chosen. The scene
    // loaded is the same one the single-player modes go to.
    SnowboardConst::GAME_TYPE = eGameType::Multiplayer;
    StartCoroutine(LoadLevelByName(SnowboardConst::CHARA_MOD, true));
}

void MainMenuHandler::OnShop()
{
    SwitchTo(SnowboardConst::SKATE_SHOP, nullptr);
}

void MainMenuHandler::OnOptionMenu()
{
    SwitchTo(SnowboardConst::OPTION_MENU, "Options");
}

void MainMenuHandler::OnExtras()
{
    SwitchTo(SnowboardConst::EXTRAS_MENU, "Extras");
}

void MainMenuHandler::OnAchievements()
{
    SwitchTo(SnowboardConst::ACHIEVEMENT, "Achievements");
}

void MainMenuHandler::OnLeaderBoard()
{
    LogButton("Leaderboard");
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    TqGameNetwork* network = GameNetwork();
    if (network == nullptr)
    {
        return;
    }
    if (network->IsAuthenticated())
    {
        network->ShowLeaderboard(careerLeaderboardId);
        return;
    }
    // Raised before Login is called, so that playerAuthenticated finds it set even if the login
    // event arrives during that call.
    showNativeDialogAfterLogin = true;
    TqGameNetwork::SetGameNetworkLoginState(TqGameNetwork::eGameNetworkLoginState::userLogin);
    network->Login();
}

void MainMenuHandler::playerAuthenticated()
{
    TqGameNetwork* network = GameNetwork();
    // A login the player did not start from the leaderboard button leaves the flag down and opens
    // nothing. Clearing it before the board is shown makes one press open the board once, however
    // many login events follow.
    if (network != nullptr && network->IsAuthenticated() && showNativeDialogAfterLogin)
    {
        showNativeDialogAfterLogin = false;
        network->ShowLeaderboard(careerLeaderboardId);
    }
}

void MainMenuHandler::OnExitGame()
{
    PopUpController* popup = PopUpController::GetInstance();
    // One popup at a time: a quit request made while another popup is up is dropped, without a
    // sound.
    if (popup == nullptr || popup->IsPopupActive())
    {
        return;
    }
    PlaySoundById(static_cast<int>(UISound::CONTINUE_SOUND));
    // The yes answer calls OnExit by name. The nullopt in the place of the second callback means
    // that no method of this menu runs on a no.
    popup->ShowLargeYesNoPopup(Text("popup_quit_app_text"), Text("popup_warning_title"), this, "OnExit", std::nullopt,
                               false, 0);
}

void MainMenuHandler::OnExit()
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->HidePopup();
    }
    TqApplication::Quit();
}

void MainMenuHandler::OnLogo()
{
    ++logoTapCount;
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    const int every = database != nullptr ? database->ModifierDefinition.BigHeadLogoTapCount() : 0;
    // Zero, which also stands for a missing database, turns the feature off. With a count of 5 the
    // taps 5, 10 and 15 pass and the others return; a negative count lets each tap through. The
    // counter starts again at 0 in Start.
    if (every == 0 || (every > 0 && logoTapCount % every != 0))
    {
        return;
    }
    SnowboardPlayerInfo* player = MainPlayer();
    if (player == nullptr)
    {
        return;
    }
    // The old state is read before the switch. The sound, the logged name and the popup text are
    // all chosen from it, so they describe the state just entered.
    const bool was = player->IsModifierActive(eModifiers::BigHead);
    player->SetModifierActive(eModifiers::BigHead, !was);
    const UISound sound = was ? UISound::BIG_HEAD_DISABLED : UISound::BIG_HEAD_ENABLED;
    PlaySoundById(static_cast<int>(sound));
    Utils::LogEventWithParameter("BigHeadMode", "BIG_HEAD", engine::EnumName(sound));
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowSmallInfoPopup(Text(was ? "popup_bigheadmode_disabled_text" : "popup_bigheadmode_enabled_text"),
                                  Text("popup_unlocked_title"), nullptr, std::nullopt, false);
    }
}

void MainMenuHandler::AnimComplete()
{
    MenuServices::LockKitInput(false);
    engine::Log::Info("AnimComplete", this);
    // The steps are queued before the first NextPopup and run in this order. A step has to reach
    // NextPopup itself, directly or through the callback of the popup it opens, or the ones after
    // it never get their turn.
    EnqueuePopup([this] { CheckVersion(); });
    EnqueuePopup([this] { CheckAmazonTVTips(); });
    EnqueuePopup([this] { CreateProfile(); });
    EnqueuePopup([this] { CheckShowDailyRewardPopup(); });
    EnqueuePopup([this] { CheckPendingReward(); });
    EnqueuePopup([this] { CheckUpdatePopup(); });
    NextPopup();
}

void MainMenuHandler::CheckAmazonTVTips()
{
    PopUpController* popup = PopUpController::GetInstance();
    if (TqEtcetera::IsAmazonFireTV() && currentProfile != nullptr && !currentProfile->GetHasShownFireTVTip() &&
        popup != nullptr)
    {
        // The flag is set before the popup opens because the popup's callback is this same method:
        // the second pass finds the flag set, skips the tip and goes on to NextPopup.
        currentProfile->SetHasShownFireTVTip(true);
        popup->ShowInfoPopup(Text("tip_firetv_calibration"), Text("popup_tips_title"), this, "CheckAmazonTVTips",
                             false);
        return;
    }
    NextPopup();
}

void MainMenuHandler::CreateProfile()
{
    if (hasPropmted)
    {
        NextPopup();
        return;
    }
    // Set before the tests below, so the step does its work once and later calls simply pass the
    // queue on.
    hasPropmted = true;
    if (currentProfile == nullptr || currentProfile->GetHasShownCreatePopfile() ||
        Utils::IsValidPlayerName(currentProfile->GetPlayerName()))
    {
        NextPopup();
        return;
    }
    // Marked as shown even when the default name turns out valid and no prompt appears, so the
    // next visit goes straight past this step.
    currentProfile->SetHasShownCreatePopfile(true);
    const std::string name = GetDefaultPlayerName();
    currentProfile->SetPlayerName(name);
    // A usable default name is taken over without asking. Otherwise the prompt opens and NextPopup
    // is left to its callbacks, which holds the rest of the queue until the player has answered.
    if (Utils::IsValidPlayerName(name))
    {
        if (SnowboardPlayerInfo* player = MainPlayer())
        {
            player->SetName(name);
        }
        NextPopup();
        return;
    }
    OpenNamePrompt();
}

void MainMenuHandler::OpenNamePrompt()
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        // The two callbacks are the two ways on: a confirmed text goes to OnConfirmNameChange for
        // checking, while NextPopup moves the queue along without a new name.
        popup->TakeUserName("", this, "OnConfirmNameChange", "NextPopup", false, false,
                            "popup_create_profile_name_title", "popup_create_profile_name", false);
    }
}

void MainMenuHandler::OnConfirmNameChange(std::string textInput)
{
    // The text is cleaned first, then put in upper case, and only the result is checked, so what
    // passes the test is exactly what gets stored.
    const std::string name = engine::TextCase::ToUpperInvariant(Utils::ValidateName(textInput));
    if (!Utils::IsValidPlayerName(name))
    {
        if (PopUpController* popup = PopUpController::GetInstance())
        {
            // The queue is not advanced here. Closing the message calls ReTryName, which opens the
            // prompt again, so an invalid name leads round this loop until a valid one is entered
            // or the prompt is left.
            popup->ShowLargeInfoPopup(Text("popup_not_valid_text"), Text("popup_warning_title"), this, "ReTryName", -1);
        }
        return;
    }
    SnowboardPlayerInfo* player = MainPlayer();
    if (player != nullptr)
    {
        player->SetName(name);
        // Saved at once under the device's identifier, so the name does not depend on a later
        // save. Without a player or a profile the save is skipped and the queue still moves on.
        if (player->SavedProfile() != nullptr)
        {
            player->SavedProfile()->Save(TqSystemInfo::deviceUniqueIdentifier());
            engine::StoredSettings::Save();
        }
    }
    NextPopup();
}

void MainMenuHandler::ReTryName()
{
    OpenNamePrompt();
}

void MainMenuHandler::CheckShowDailyRewardPopup()
{
    // The popup calls back into this method, so the question is asked again after each reward
    // popup; the queue advances when there is nothing left to show.
    if (!SnowboardDailyReward::TryShowDailyRewardPopup(this, "CheckShowDailyRewardPopup"))
    {
        NextPopup();
    }
}

void MainMenuHandler::CheckUpdatePopup()
{
    const TqBuildInfo* build = TqBuildInfo::GetInfo();
    PopUpController* popup = PopUpController::GetInstance();
    // The popup is for content builds and for profiles that have not seen it. A missing profile,
    // build record or popup controller also skips the step, and the queue goes on.
    if (currentProfile == nullptr || currentProfile->GetHasShownUpdatePopup() || build == nullptr ||
        !build->IsContentBuild() || popup == nullptr)
    {
        NextPopup();
        return;
    }
    popup->ShowContentUpdatePopup(Text("update_start_popup_content1_intro"), Text("update_start_popup_content2_list"),
                                  Text("update_start_popup_content3_end"), Text("update_start_popup_content_title"),
                                  this, "OnUpdatePopupClose", -1);
}

void MainMenuHandler::OnUpdatePopupClose()
{
    if (currentProfile != nullptr)
    {
        // Recorded on closing, not on opening as with the Fire TV tip, so a popup that was never
        // closed does not count as seen.
        currentProfile->SetHasShownUpdatePopup(true);
    }
    NextPopup();
}

void MainMenuHandler::UpdateProfileExpInfo(int exp)
{
    MenuServices::ShowExperiencePopup(exp);
}

void MainMenuHandler::OnQueueComplete()
{
    if (SnowboardAchievementController* achievements = SnowboardAchievementController::instance.Get())
    {
        achievements->GetAchievement();
    }
    // A highlighted button is of use with a controller; for touch players the menu is left without
    // one.
    if (Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        FindNextNav();
    }
}

void MainMenuHandler::OnAchievementQueueComplete(int aExpValue)
{
    // The generator turns the achievement's value into the amount to grant, so the two may differ.
    // The member holds it for the length of this call and goes back to 0; with no profile the
    // amount is dropped.
    expToAdd = SnowboardEXPGenerator::GetEXPReward(currentProfile, aExpValue);
    if (currentProfile != nullptr)
    {
        currentProfile->AddEXP(expToAdd);
    }
    expToAdd = 0;
}

void MainMenuHandler::InitMusicBar()
{
    engine::SceneObject* banner = Find("UI_MUSIC", true);
    // A TV that crops the picture shows the banner that floats inside its margin.
    m_uiMusicGO = banner;
    if (engine::SceneObject* floating = Find("UI_MUSIC_FLOATING", true))
    {
        // The floating banner is chosen only if the layout has one; an overscan TV without it
        // keeps the ordinary banner. Both start hidden, and ShowUIMusicBar later switches on the
        // chosen one.
        if (UIOverscan::DeviceHasOverscan())
        {
            m_uiMusicGO = floating;
        }
        floating->SetActive(false);
    }
    if (banner != nullptr)
    {
        banner->SetActive(false);
    }
    // With the music level off, or no profile to read it from, the delayed call is never made and
    // both banners stay hidden.
    if (currentProfile != nullptr && currentProfile->GetMusicLevel() != AudioLevel::OFF)
    {
        Invoke("ShowUIMusicBar", SnowboardConst::MAIN_MENU_MUSIC_DELAY);
    }
}

void MainMenuHandler::ShowUIMusicBar()
{
    engine::SceneObject* banner = m_uiMusicGO.Get();
    if (banner == nullptr)
    {
        return;
    }
    banner->SetActive(true);
    // The component is added before the broadcast so that it is among the receivers, and its
    // timers and text are set before ShowText starts the display.
    auto* bar = banner->AddComponent<MusicBarController>();
    banner->BroadcastMessage("Hide", std::any(false), false);
    bar->ANIM_TIMER = baseDelay;
    bar->HIDE_TIMER = SnowboardConst::MAIN_MENU_MUSIC_SHOW_TIME;
    bar->UpdateMusicText(Text("ui_music"));
    bar->ShowText();
}
