/*
 * Runs one menu screen from its start to the scene switch. Start instantiates the layout template
 * and adapts it to the screen, while OnEnable and OnDisable pair up the subscriptions for input,
 * rewards, name entry and resizing. Gamepad focus lives in a list of navigation records: input
 * events move currentNav between them, and selecting one sends its handler name with SendMessage.
 * Queued popup steps are taken one at a time by NextPopup. A scene switch locks input, saves the
 * local profiles and loads DUMMY_SCENE; Start of a later screen unlocks input again.
 */
#include "ui/UIController.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitTextMesh.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardEXPGenerator.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqOverscanHelper.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "platform/TqEtcetera.h"
#include "platform/TqGameNetwork.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "platform/TqScreen.h"
#include "ui/LoadingScreenHandler.h"
#include "ui/MenuServices.h"
#include "ui/PopUpController.h"
#include "ui/StoredSettingsExt.h"
#include "ui/TqClickableText.h"
#include "ui/TqTextController.h"
#include "ui/UIKeepAspectRatio.h"
#include "ui/UIOverscan.h"
#include "ui/UISoundController.h"
#include "ui/Utils.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(UIController);

using Tq_GameplayFramework::TqWorldInfo;

namespace
{

constexpr const char* KNOB_SUFFIX = " - Knob";

// Stricter than CanUseNav: the object must be active and also carry a widget that is not hidden.
// Null and objects without a widget are refused.
bool IsNavigable(const engine::SceneObject* aObject)
{
    if (aObject == nullptr || !aObject->IsActiveInHierarchy())
    {
        return false;
    }
    const auto* widget = aObject->GetComponent<engine::KitWidget>();
    return widget != nullptr && !widget->IsHidden();
}

// Right and Qty leave the switch and share the final return, so a Qty value gives the right-hand
// candidates and the function has a result on every path.
const UIButtonNavigation::Candidates& CandidatesOf(
    const UIButtonNavigation& aRecord, Tq_SnowboardGame::LegacyInput::TqInput_Old::eInputNavigation aDirection)
{
    using Navigation = Tq_SnowboardGame::LegacyInput::TqInput_Old::eInputNavigation;
    switch (aDirection)
    {
        case Navigation::Up:
            return aRecord.upNav;
        case Navigation::Down:
            return aRecord.downNav;
        case Navigation::Left:
            return aRecord.leftNav;
        case Navigation::Right:
        case Navigation::Qty:
            break;
    }
    return aRecord.rigthNav;
}

// Null can come from any step: no world, no main player, no saved profile, or a profile of another
// type, which dynamic_cast turns into null. Callers must test the result.
SnowboardPlayerProfile* MainProfile()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

} // namespace

// Names given to Method are also used as plain strings in this class, for instance
// "ServerDelayedLoad" in Invoke and "OnConfirmNameChange" as a popup callback. Renaming a method
// means changing both strings, because the compiler does not compare them.
const engine::ClassInfo& UIController::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UIController, engine::Component>("UIController")
                                              .Field("isTV", &UIController::isTV)
                                              .NonSerialized("isLoading", &UIController::isLoading)
                                              .Field("templateName", &UIController::templateName)
                                              .Field("autoDestoryLoading", &UIController::autoDestoryLoading)
                                              .Field("loadingDelay", &UIController::loadingDelay)
                                              .Field("minWidthRatio", &UIController::minWidthRatio)
                                              .Method("HideLoadingScreen", &UIController::HideLoadingScreen)
                                              .Method("FindNextNav", &UIController::FindNextNav)
                                              .Method("CheckPendingReward", &UIController::CheckPendingReward)
                                              .Method("CheckVersion", &UIController::CheckVersion)
                                              .Method("NextPopup", &UIController::NextPopup)
                                              .Method("HandleOnNameInputEvent", &UIController::HandleOnNameInputEvent)
                                              .Method("OnConfirmNameChange", &UIController::OnConfirmNameChange)
                                              .Method("ServerDelayedLoad", &UIController::ServerDelayedLoad)
                                              .Method("OnScreenResize", &UIController::OnScreenResize)
                                              .Build();
    return info;
}

// The order matters: CreateInstance has to run before FindInLayout and DoKeepAspectRation, which
// both work on templateGO and do nothing while it is empty.
void UIController::Start()
{
    // The kit outlives scenes: a new screen takes back the input its switch locked.
    if (engine::KitManager::Exists())
    {
        engine::KitManager::Instance().UnlockInput();
    }
    isTV = TqEtcetera::IsAmazonTV() || TqEtcetera::IsGoogleTV();
    CreateInstance();
    if (autoDestoryLoading)
    {
        Invoke("HideLoadingScreen", loadingDelay);
    }
    isLoading = false;
    const TqMediationController* mediator = TqMediationController::Instance();
    if (!isTV && mediator != nullptr && mediator->IsImplemented())
    {
        for (const char* path : {TITLE_PATH, BLACK_TOP_PATH})
        {
            if (engine::SceneObject* found = FindInLayout(path))
            {
                found->SetActive(false);
            }
        }
    }
    DoKeepAspectRation();
}

void UIController::OnEnable()
{
    // CreditsRewards decides only whether to subscribe. OnDisable removes without asking it again,
    // so a changed answer in between cannot leave a subscription behind.
    if (TqMediationController* mediator = TqMediationController::Instance(); mediator != nullptr && CreditsRewards())
    {
        mediator->OnRewardReceived.Add(this, &UIController::HandleUserReward);
    }
    UITextTouch::OnNameInputEvent.Add(this, &UIController::HandleOnNameInputEvent);
    BindInputActivity();
    if (TqPlugin::TqScreen* screen = ResizingScreen())
    {
        screen->OnScreenResize.Add(this, &UIController::OnScreenResize);
    }
    EnableImpl();
}

void UIController::OnDisable()
{
    if (TqMediationController* mediator = TqMediationController::Instance())
    {
        mediator->OnRewardReceived.Remove(this, &UIController::HandleUserReward);
    }
    UITextTouch::OnNameInputEvent.Remove(this, &UIController::HandleOnNameInputEvent);
    if (!TqWorldInfo::ApplicationQuitting())
    {
        UnbindInputActivity();
    }
    if (TqPlugin::TqScreen* screen = ResizingScreen())
    {
        screen->OnScreenResize.Remove(this, &UIController::OnScreenResize);
    }
    DisableImpl();
}

// Returns null when the plugins, their screen or resize support is missing, so OnEnable and
// OnDisable can use one test for all three.
TqPlugin::TqScreen* UIController::ResizingScreen()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    TqPlugin::TqScreen* screen = plugins != nullptr ? plugins->Screen() : nullptr;
    return screen != nullptr && screen->CanScreenResize() ? screen : nullptr;
}

// The lambdas capture this as a raw pointer, so the listeners must be removed before the object is
// destroyed. Both tokens are set together, which lets UnbindInputActivity test just the activity
// token.
void UIController::BindInputActivity()
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    if (TqInput_Old* input = TqInput_Old::Instance())
    {
        m_activityToken = input->BindListenToActivity([this](bool aHad) { OnActivity(aHad); }, this);
        m_touchToken = input->BindListenToTouch([this](eTouchType aType) { OnTouch(aType); }, this);
    }
}

void UIController::UnbindInputActivity()
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    // A zero token would match an unrelated listener; only remove what was bound.
    TqInput_Old* input = TqInput_Old::Existing();
    if (input != nullptr && m_activityToken.value != 0)
    {
        input->UnbindListenToActivity(m_activityToken);
        input->UnbindListenToTouch(m_touchToken);
    }
    m_activityToken = {};
    m_touchToken = {};
}

// These binds are static calls and need no input instance, unlike BindInputActivity. The event is
// passed by reference, so the handlers see the isDirty mark on the event itself and not on a copy.
void UIController::BindMenuNavigation()
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    m_navigationToken = TqInput_Old::BindNavigateEvent(
        [this](Navigation aDirection, InputEvent& aEvent) { OnChangeNavigation(aDirection, aEvent); }, this);
    m_okToken = TqInput_Old::BindOkEvent([this](InputEvent& aEvent) { OnItemSelect(aEvent); }, this);
}

void UIController::UnbindMenuNavigation()
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    if (m_navigationToken.value != 0)
    {
        TqInput_Old::UnbindNavigateEvent(m_navigationToken);
        TqInput_Old::UnbindOkEvent(m_okToken);
    }
    m_navigationToken = {};
    m_okToken = {};
}

std::string UIController::LayoutResourceName() const
{
    return LayoutResourceName(templateName);
}

// Joins the folder, the prefix, the resolution text and the language suffix in that order and adds
// no separators, so any separator must already be part of one of the pieces.
std::string UIController::LayoutResourceName(const std::string& aPrefix)
{
    // The same folder as every other layout: the global initialisation adds the
    // resolution folder to it.
    return SnowboardConst::UI_TEMPLATE_BASE_PATH + aPrefix + SnowboardConst::GetResolutionText() +
           SnowboardConst::TemplateLanguageSuffix();
}

void UIController::CreateInstance()
{
    // A screen whose controls are part of its scene loads no layout.
    if (templateName.empty())
    {
        return;
    }
    const std::string path = LayoutResourceName();
    engine::SceneObject* layout = engine::Resources::LoadTemplate(path);
    if (layout == nullptr)
    {
        engine::Log::Error("UIController: no layout template at " + path, this);
        // The emptied reference makes FindInLayout, DoKeepAspectRation and OnScreenResize skip
        // their layout work, so the screen runs on without a layout.
        templateGO = engine::Ref<engine::SceneObject>();
        return;
    }
    engine::SceneObject* copy = engine::Instantiate(*layout);
    // Replaces the copy's scale instead of multiplying it, and only the width varies: a
    // DELTA_RATIO of 0.75 gives (0.75, 1, 1).
    copy->GetTransform().SetLocalScale({SnowboardConst::DELTA_RATIO, 1.0f, 1.0f});
    templateGO = copy;
    engine::Log::Info("SnowboardConst.DELTA_RATIO:" + engine::TextFormat::Format("{0}", SnowboardConst::DELTA_RATIO));
}

// Has to follow a change of the layout's scale: Start calls it after CreateInstance, and
// OnScreenResize after setting the new width.
void UIController::DoKeepAspectRation()
{
    engine::SceneObject* layout = templateGO.Get();
    if (layout == nullptr)
    {
        return;
    }
    for (UIKeepAspectRatio* keeper : layout->GetComponentsInChildren<UIKeepAspectRatio>(true))
    {
        keeper->KeepAspectRatio();
    }
}

// Works in stages: move the title inside the overscan area along X, anchor it to the left, then
// lower it together with the black bar. Without the UI camera or the title nothing changes.
void UIController::AdaptTitleForTV()
{
    using Tq_GameplayFramework::Support::eOverscanAxis;
    using Tq_GameplayFramework::Support::TqOverscanHelper;
    const engine::Camera* camera = UICamera();
    engine::SceneObject* title = FindInLayout(TITLE_PATH);
    if (camera == nullptr || title == nullptr)
    {
        return;
    }
    if (auto* renderer = title->GetComponent<engine::Renderer>())
    {
        TqOverscanHelper::MoveRendererInsideOverscan(*camera, *renderer, eOverscanAxis::X);
    }
    auto* mesh = title->GetComponent<engine::KitTextMesh>();
    // The anchor test makes this step run once: afterwards the anchor is MiddleLeft, so a second
    // call does not shift the title again.
    if (mesh != nullptr && title->GetComponent<TqTextController>() != nullptr &&
        mesh->anchor != engine::TextAnchor::MiddleLeft)
    {
        engine::Transform& transform = title->GetTransform();
        // The bounds are read with the rotation taken off, since tilted text can have a taller box
        // than upright text. The saved rotation is put back before the move, because Space::Self
        // follows it.
        const engine::Quaternion rotation = transform.GetLocalRotation();
        transform.SetLocalRotation(engine::Quaternion::Identity());
        const float halfHeight = mesh->GetBounds().extents.y;
        transform.SetLocalRotation(rotation);
        mesh->anchor = engine::TextAnchor::MiddleLeft;
        transform.Translate({0.0f, -halfHeight, 0.0f}, engine::Space::Self);
    }
    engine::SceneObject* blackTop = FindInLayout(BLACK_TOP_PATH);
    // A bar at height 0 marks a layout not yet lowered. With a non-zero TV_TITLE_DROP it then
    // rests elsewhere, so a repeated call leaves both alone. Bar and title move by the same
    // distance and keep their spacing.
    if (blackTop != nullptr && engine::Mathf::Approximately(blackTop->GetTransform().GetPosition().y, 0.0f))
    {
        blackTop->GetTransform().Translate({0.0f, -TV_TITLE_DROP, 0.0f}, engine::Space::World);
        title->GetTransform().Translate({0.0f, -TV_TITLE_DROP, 0.0f}, engine::Space::World);
    }
    TqOverscanHelper::ResizeOutOfBoundsGroup<engine::Renderer>(*camera, {title}, eOverscanAxis::None);
}

void UIController::AdaptBottomBarForTV()
{
    using Tq_GameplayFramework::Support::eOverscanAxis;
    using Tq_GameplayFramework::Support::TqOverscanHelper;
    const engine::Camera* camera = UICamera();
    if (camera == nullptr)
    {
        return;
    }
    UIOverscan::MoveInside(*camera, nullptr, "BTN_BACK", eOverscanAxis::X);
    // The points button beside them moves with them, or they would come to lie over it.
    for (const char* name : {"BTN_CONTINUE", "BTN_PURCHASE"})
    {
        UIOverscan::MoveGroupInside(*camera, nullptr, {name, "BTN_BUY_PTS"}, {name}, eOverscanAxis::X);
    }
    const std::vector<std::string> total = {"BUTTONS/BTN_BACK",    "BUTTONS/BTN_CONTINUE",  "BUTTONS/BTN_PURCHASE",
                                            "BUTTONS/BTN_BUY_PTS", "BG_LAYER/BLACK_BOTTOM", "BG_LAYER/BOTTOM_TEXT",
                                            "PROFILE_INFO/EXP",    "PROFILE_INFO/PTS",      "PROFILE_INFO/NAME"};
    // Copies entries 0 to 2 of the list above: back, continue and purchase. The order there
    // matters, because a new path put ahead of them would change which buttons are named as the
    // ones to bring inside.
    const std::vector<std::string> overscan(total.begin(), total.begin() + 3);
    UIOverscan::MoveGroupInside(*camera, templateGO.Get(), total, overscan, eOverscanAxis::Y);
}

void UIController::MoveInsideOverscan(const std::string& aPath,
                                      Tq_GameplayFramework::Support::eOverscanAxis aAxis) const
{
    if (const engine::Camera* camera = UICamera())
    {
        UIOverscan::MoveInside(*camera, templateGO.Get(), aPath, aAxis);
    }
}

void UIController::MoveGroupInsideOverscan(const std::vector<std::string>& aGroup,
                                           const std::vector<std::string>& aInside,
                                           Tq_GameplayFramework::Support::eOverscanAxis aAxis) const
{
    if (const engine::Camera* camera = UICamera())
    {
        UIOverscan::MoveGroupInside(*camera, templateGO.Get(), aGroup, aInside, aAxis);
    }
}

const engine::Camera* UIController::UICamera()
{
    return UIOverscan::CameraNamed(UI_CAMERA);
}

engine::SceneObject* UIController::FindInLayout(const std::string& aPath) const
{
    engine::SceneObject* layout = templateGO.Get();
    engine::Transform* found = layout != nullptr ? layout->GetTransform().Find(aPath) : nullptr;
    return found != nullptr ? &found->GetSceneObject() : nullptr;
}

void UIController::OnScreenResize()
{
    engine::Log::Info("UIController->OnScreenResize: ", this);
    // The ratio is refreshed before it is read for the new scale; the other way round the layout
    // could keep the previous screen's width.
    SnowboardConst::RefreshScreenRatio();
    if (engine::SceneObject* layout = templateGO.Get())
    {
        // minWidthRatio is a lower limit: with 0.8 set, a ratio of 0.7 gives 0.8 and a ratio of
        // 0.9 stays 0.9. The same scale goes out with EVENT_UI_RESIZE, so listeners can match it.
        const engine::Vector3 scale{std::max(minWidthRatio, SnowboardConst::DELTA_RATIO), 1.0f, 1.0f};
        layout->GetTransform().SetLocalScale(scale);
        Tq_GameplayFramework::TqFrameworkBehaviour::FrameworkEvent(
            Tq_GameplayFramework::TqFrameworkConst::EVENT_UI_RESIZE, {std::any(scale)});
    }
    DoKeepAspectRation();
}

void UIController::HideLoadingScreen()
{
    LoadingScreenHandler::ClearLoadingScreens();
}

void UIController::PlaySoundById(int id)
{
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->PlaySoundById(id);
    }
}

void UIController::OnApplicationFocus(bool aFocused)
{
    m_focusCount += aFocused ? 1 : -1;
}

void UIController::OnApplicationPause(bool aPaused)
{
    if (aPaused)
    {
        SaveLocalProfiles();
        engine::StoredSettings::Save();
    }
}

void UIController::OnApplicationQuit()
{
    SaveLocalProfiles();
    engine::StoredSettings::Save();
}

void UIController::SaveLocalProfiles()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    if (world == nullptr)
    {
        return;
    }
    for (const auto& player : world->GetPlayers())
    {
        if (player && player->IsLocal() && player->SavedProfile() != nullptr)
        {
            player->SavedProfile()->Save(engine::StoredSettings::GetString(SnowboardConst::encryptKey, ""));
        }
    }
}

engine::Routine UIController::LoadLevelByName(std::string levelName, bool hasBackground)
{
    return SwitchRoutine(std::move(levelName), hasBackground, isLoading);
}

// The name is taken by value and so lives in the coroutine's frame across the waits. aLoadingFlag
// is a reference, so the bool behind it has to outlive the routine.
engine::Routine UIController::SwitchRoutine(std::string levelName, bool hasBackground, bool& aLoadingFlag)
{
    if (aLoadingFlag)
    {
        co_return;
    }
    // Raised before the first wait: a second request that arrives during the waits sees it and
    // ends at once without starting another load.
    aLoadingFlag = true;
    for (int request = 0; request < 2; ++request)
    {
        if (engine::KitManager::Exists())
        {
            engine::KitManager::Instance().LockInput();
        }
    }
    if (hasBackground)
    {
        ShowLoadingOverlay();
    }
    const std::string leaving = engine::SceneManager::GetActiveScene().GetName();
    if (leaving == SnowboardConst::LEVEL_SELECTION)
    {
        co_await engine::WaitForSeconds{TRACK_SELECTION_WAIT};
    }
    StoredSettingsExt::Save();
    SaveLocalProfiles();
    SnowboardMenuHelper::Instance().KEY_PREV_SCENE = leaving;
    // Unused resources go on the next frame, when nothing of this frame holds them.
    co_await engine::NextFrame{};
    // The level itself is not loaded here. Going from A to B records A in KEY_PREV_SCENE and B in
    // KEY_CURRENT_SCENE, then loads DUMMY_SCENE, so B must be recorded before LoadScene is called.
    SnowboardMenuHelper::Instance().KEY_CURRENT_SCENE = levelName;
    engine::SceneManager::LoadScene(SnowboardConst::DUMMY_SCENE);
}

void UIController::ShowLoadingOverlay()
{
    const std::string path = LayoutResourceName(LOADING_SCREEN_PREFIX);
    engine::SceneObject* overlay = engine::Resources::LoadTemplate(path);
    if (overlay == nullptr)
    {
        engine::Log::Warning("UIController: no loading overlay at " + path + "; switching without it", this);
        return;
    }
    engine::Instantiate(*overlay)->GetTransform().SetLocalScale({SnowboardConst::DELTA_RATIO, 1.0f, 1.0f});
}

void UIController::OnMMReadyToLoad(std::string aLevel, eNetworkMode netMode)
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->HidePopup();
    }
    // Kept in a member because the Invoke below carries just a method name and a delay;
    // ServerDelayedLoad reads it back later. A second call before then replaces the level.
    levelToLoad = std::move(aLevel);
    engine::Log::Info("Load level: " + levelToLoad, this);
    if (netMode == eNetworkMode::Server)
    {
        Invoke("ServerDelayedLoad", SERVER_LOAD_DELAY);
    }
    else
    {
        StartCoroutine(LoadLevelByName(levelToLoad, true));
    }
}

void UIController::ServerDelayedLoad()
{
    StartCoroutine(LoadLevelByName(levelToLoad, true));
}

// Takes one queued step and runs it. The chain goes on only if that step leads back here, as
// CheckPendingReward does when no reward is left; an empty queue ends in OnQueueComplete.
void UIController::NextPopup()
{
    if (m_popupQueue.empty())
    {
        OnQueueComplete();
        return;
    }
    // The step is moved out and removed before it runs, because it may call NextPopup itself. With
    // A and B queued, A runs while the queue holds just B, so a nested call starts B and not A
    // again.
    std::function<void()> action = std::move(m_popupQueue.front());
    m_popupQueue.pop_front();
    action();
}

void UIController::CheckVersion()
{
    NextPopup();
}

// Names itself as the popup's callback, so that it runs again afterwards and asks for more. A call
// that finds 50 shows the popup; a later one that finds 0 moves on to NextPopup.
void UIController::CheckPendingReward()
{
    TqMediationController* mediator = TqMediationController::Instance();
    int amount = mediator != nullptr ? mediator->ConsumePendingReward() : 0;
    if (amount < 1)
    {
        NextPopup();
        return;
    }
    SnowboardPlayerProfile* profile = MainProfile();
    // Experience boosts the player bought multiply every reward.
    amount = static_cast<int>(SnowboardEXPGenerator::GetEXPReward(profile, amount));
    // The logged, credited and shown amount is the one after boosts, with any fraction cut off by
    // the cast: 82.5 becomes 82.
    SnowboardAnalyticsHelper::LogResourceEvent(amount, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               PENDING_REWARD_ITEM);
    if (profile)
    {
        profile->AddEXP(amount);
    }
    UpdateProfileExpInfo(amount);
    engine::Log::Info("Received pending reward of " + std::to_string(amount), this);
    MenuServices::ShowExperiencePopup(amount, this, "CheckPendingReward");
}

void UIController::HandleOnNameInputEvent()
{
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->TakeUserName("", this, "OnConfirmNameChange", std::nullopt, false, false, "popup_title_profile_name",
                            "popup_new_profile_text", true);
    }
}

// Cleans the text, converts it to upper case and then tests it, so the stored name is exactly the
// tested one. An invalid name opens a message whose callback is HandleOnNameInputEvent, which asks
// again; the old name stays until a valid one is given.
void UIController::OnConfirmNameChange(std::string textInput)
{
    const std::string name = engine::TextCase::ToUpperInvariant(Utils::ValidateName(textInput));
    if (Utils::IsValidPlayerName(name))
    {
        TqWorldInfo* world = TqWorldInfo::Instance();
        if (Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr)
        {
            player->SetName(name);
        }
        ChangeNameText(name);
        return;
    }
    engine::Localization& texts = engine::Localization::Instance();
    if (PopUpController* popup = PopUpController::GetInstance())
    {
        popup->ShowLargeInfoPopup(texts.Get("popup_not_valid_text"), texts.Get("popup_warning_title"), this,
                                  "HandleOnNameInputEvent", -1);
    }
}

// Starts from the localised default and replaces it only with a network alias that is not empty
// and is valid after ValidateName. Both returns give upper case.
std::string UIController::GetDefaultPlayerName()
{
    std::string name = engine::Localization::Instance().Get("default_player_name");
    const TqPlugins* plugins = TqPlugins::Instance();
    TqPlugin::TqGameNetwork* network = plugins != nullptr ? plugins->GameNetwork() : nullptr;
    if (network == nullptr)
    {
        return engine::TextCase::ToUpperInvariant(name);
    }
    const std::string alias = network->GetPlayerAlias();
    engine::Log::Info("Player Alias=" + alias);
    if (!alias.empty())
    {
        const std::string valid = Utils::ValidateName(alias);
        engine::Log::Info("Valid Player Alias=" + valid);
        if (Utils::IsValidPlayerName(valid))
        {
            name = valid;
        }
    }
    return engine::TextCase::ToUpperInvariant(name);
}

void UIController::OnControllerActive(InputEvent& evt)
{
    engine::Log::Info("OnControllerActive: " + std::string(evt.isDirty ? "True" : "False") + " " + GetClass().Name(),
                      this);
    if (!evt.isDirty)
    {
        evt.isDirty = true;
        OnGamePadOpen();
    }
}

void UIController::OnActivity(bool everHadActivity)
{
    if (!everHadActivity)
    {
        engine::Log::Info("OnActivity: False " + GetClass().Name(), this);
        OnGamePadOpen();
    }
}

void UIController::OnTouch(eTouchType /*aTouchType*/)
{
    OnGamePadClose();
}

void UIController::OnGamePadOpen()
{
    // Skips the search when a usable item is already current, so a repeated pad event does not
    // throw the focus back to the first button.
    if (!navButtonList.empty() && CanBeActiveNav() && !CanUseCaurrentNav())
    {
        FindNextNav();
    }
}

void UIController::OnGamePadClose()
{
    ItemDeselect();
}

// No popup controller also means false, so pad navigation stays off until one exists.
bool UIController::CanBeActiveNav() const
{
    const PopUpController* popup = PopUpController::Existing();
    return popup != nullptr && !popup->isActive;
}

// Records are held by unique_ptr so that their addresses stay the same when the vector grows;
// currentNav and m_pushedStack point at them. The order of adding matters too, because FindNextNav
// picks the first navigable record.
void UIController::AddNavButton(engine::SceneObject* ownerB, Candidates leftB, Candidates rightB, Candidates upB,
                                Candidates downB, std::optional<std::string> func, NavigationAction action,
                                NavigationAction dSction)
{
    navButtonList.push_back(std::make_unique<UIButtonNavigation>(ownerB, std::move(leftB), std::move(rightB),
                                                                 std::move(upB), std::move(downB), std::move(func),
                                                                 action, dSction));
}

void UIController::RemoveNavButton(engine::SceneObject* owner)
{
    const auto found = std::find_if(navButtonList.begin(), navButtonList.end(),
                                    [owner](const auto& aRecord) { return aRecord->owner.Get() == owner; });
    if (found == navButtonList.end())
    {
        return;
    }
    // Raw pointers to the record are cleared before the erase, which destroys it. One left in
    // currentNav or the stack would make the next highlight call read freed memory.
    if (currentNav == found->get())
    {
        currentNav = nullptr;
    }
    std::erase(m_pushedStack, found->get());
    navButtonList.erase(found);
}

void UIController::ChangeNavCallBack(engine::SceneObject* owner, std::string newMethod)
{
    if (UIButtonNavigation* record = GetNavigationObject(owner))
    {
        record->callBack = std::move(newMethod);
    }
}

UIButtonNavigation* UIController::GetNavigationObject(const engine::SceneObject* obj) const
{
    for (const auto& record : navButtonList)
    {
        // The null test keeps a null argument from matching a record whose owner no longer exists.
        if (obj != nullptr && record->owner.Get() == obj)
        {
            return record.get();
        }
    }
    return nullptr;
}

// Candidates are tried in list order. Given A hidden, B visible but without a record, and C
// visible with one, the result is C. If no candidate fits, the result is null and MoveFocus keeps
// the focus where it is.
UIButtonNavigation* UIController::GetNavigationObject(const engine::SceneObject* obj, Navigation direction) const
{
    for (const auto& record : navButtonList)
    {
        if (obj == nullptr || record->owner.Get() != obj)
        {
            continue;
        }
        for (const auto& candidate : CandidatesOf(*record, direction))
        {
            if (!IsNavigable(candidate.Get()))
            {
                continue;
            }
            if (UIButtonNavigation* target = GetNavigationObject(candidate.Get()))
            {
                return target;
            }
        }
    }
    return nullptr;
}

bool UIController::TryUseForNavigation(const engine::SceneObject* target) const
{
    return IsNavigable(target);
}

// Looks at the owner's active state and not at its widget, so an item with a hidden widget still
// counts as usable here though IsNavigable refuses it.
bool UIController::CanUseNav(const UIButtonNavigation* record) const
{
    const engine::SceneObject* owner = record != nullptr ? record->owner.Get() : nullptr;
    return owner != nullptr && owner->IsActiveInHierarchy();
}

void UIController::Highlight(UIButtonNavigation* record, bool aActive)
{
    if (record != nullptr)
    {
        SetUIControlState(record->owner.Get(), aActive);
    }
}

void UIController::ParkHighlight()
{
    // Remembered first, as ItemDeselect can set currentNav to null. The owner is kept rather than
    // the record, so removing the record while a popup is open leaves no dangling pointer.
    m_parkedNav = currentNav != nullptr ? currentNav->owner.Get() : nullptr;
    ItemDeselect();
}

// With no pad in use and WhilePadInUse nothing happens; with a pad and a restorable control the
// parked one is tried; otherwise the first navigable item gets the focus.
void UIController::RestoreHighlight(HighlightRestore aMode)
{
    const bool padInUse = Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController();
    if (!padInUse && aMode == HighlightRestore::WhilePadInUse)
    {
        return;
    }
    engine::SceneObject* parked = m_parkedNav.Get();
    const bool restorable = parked != nullptr && (aMode == HighlightRestore::Always || parked->IsActiveInHierarchy());
    if (padInUse && restorable)
    {
        SetNavBy(parked);
        return;
    }
    FindNextNav();
}

// The mode is stored because OnPopupDone is called without arguments. UnbindPopupHighlight has to
// run before the object goes away, since both events are bound to this.
void UIController::BindPopupHighlight(HighlightRestore aMode)
{
    m_popupRestore = aMode;
    PopUpController::onPopupOpen.Add(this, &UIController::OnPopupOpen);
    PopUpController::onPopupDone.Add(this, &UIController::OnPopupDone);
}

void UIController::UnbindPopupHighlight()
{
    PopUpController::onPopupOpen.Remove(this, &UIController::OnPopupOpen);
    PopUpController::onPopupDone.Remove(this, &UIController::OnPopupDone);
}

void UIController::OnPopupOpen()
{
    m_localPopupOpend = true;
    ParkHighlight();
}

void UIController::OnPopupDone()
{
    m_localPopupOpend = false;
    RestoreHighlight(m_popupRestore);
}

// Takes the first navigable record in the order of the AddNavButton calls. If there is none,
// currentNav keeps its value.
void UIController::FindNextNav()
{
    for (const auto& record : navButtonList)
    {
        if (IsNavigable(record->owner.Get()))
        {
            currentNav = record.get();
            Highlight(currentNav, true);
            return;
        }
    }
}

std::string UIController::DirectionName(Navigation direction)
{
    return std::string(engine::EnumName(direction));
}

// Needs a non-null currentNav; OnChangeNavigation asks CanUseCaurrentNav before calling. The
// target is found before any highlight changes, so a direction with no target leaves the present
// item lit.
void UIController::MoveFocus(Navigation direction)
{
    UIButtonNavigation* next = GetNavigationObject(currentNav->owner.Get(), direction);
    if (next == nullptr)
    {
        engine::Log::Info("OnChangeNavigation -> " + DirectionName(direction) + " no Nav!", this);
        return;
    }
    Highlight(currentNav, false);
    currentNav = next;
    Highlight(currentNav, true);
}

void UIController::OnChangeNavigation(Navigation direction, InputEvent& /*evt*/)
{
    if (CanUseCaurrentNav() && CanBeActiveNav())
    {
        MoveFocus(direction);
    }
}

void UIController::OnItemSelect(InputEvent& evt)
{
    if (!evt.isDirty && CanUseCaurrentNav() && CanBeActiveNav())
    {
        const std::string handler = currentNav->CallBack();
        if (!handler.empty())
        {
            SendMessage(handler);
        }
    }
}

// Does not turn off the item that was lit before; PushNavBy and ParkHighlight do that ahead of
// this call. An unknown, null or non-navigable owner changes nothing.
void UIController::SetNavBy(engine::SceneObject* owner)
{
    for (const auto& record : navButtonList)
    {
        if (owner != nullptr && record->owner.Get() == owner && IsNavigable(owner))
        {
            currentNav = record.get();
            Highlight(currentNav, true);
            return;
        }
    }
}

void UIController::PushNavBy(engine::SceneObject* newOwner)
{
    if (CanUseCaurrentNav())
    {
        m_pushedStack.push_back(currentNav);
        Highlight(currentNav, false);
    }
    if (newOwner != nullptr)
    {
        SetNavBy(newOwner);
    }
}

void UIController::PopNav()
{
    // A pushed item whose control is gone is dropped; the next one down is restored.
    while (!m_pushedStack.empty() && !m_pushedStack.back()->owner)
    {
        m_pushedStack.pop_back();
    }
    // With A and B pushed and B's control gone, B is dropped above and A is lit. An empty stack
    // falls back to the first navigable item.
    if (m_pushedStack.empty())
    {
        FindNextNav();
        return;
    }
    currentNav = m_pushedStack.back();
    m_pushedStack.pop_back();
    Highlight(currentNav, true);
}

void UIController::ItemDeselect()
{
    // An item that is no longer usable is not cleared here; OnGamePadOpen treats it as missing and
    // looks for another.
    if (CanUseCaurrentNav())
    {
        Highlight(currentNav, false);
        currentNav = nullptr;
    }
}

void UIController::OnXperiaUpdate()
{
    if (CanUseCaurrentNav())
    {
        Highlight(currentNav, true);
    }
}

// DoNathing leaves the item alone, SelectItem lights it and sends its handler, and any other
// action just lights it.
void UIController::SelectNavItem(UIButtonNavigation* record)
{
    if (!CanUseNav(record) || record->selectionAction == NavigationAction::DoNathing)
    {
        return;
    }
    Highlight(record, true);
    if (record->selectionAction == NavigationAction::SelectItem)
    {
        SendMessage(record->CallBack());
    }
}

void UIController::DeSelectNavItem(UIButtonNavigation* record)
{
    if (!CanUseNav(record) || record->deSelectionAction == NavigationAction::DoNathing)
    {
        return;
    }
    Highlight(record, true);
    if (record->deSelectionAction == NavigationAction::SelectItem)
    {
        SendMessage(record->CallBack());
    }
}

// The first matching control type wins in the order toggle, button, slider, so an object with both
// a toggle and a button is handled as a toggle.
void UIController::SetUIControlState(engine::SceneObject* target, bool active)
{
    if (target == nullptr)
    {
        return;
    }
    if (auto* toggle = target->GetComponent<engine::KitToggle>())
    {
        if (active)
        {
            toggle->SetToggleState(toggle->HasState("HOVERON") && toggle->HasState("HOVEROFF") ? "HOVEROFF" : "ON");
        }
        else
        {
            toggle->SetToggleState(std::string("OFF"));
        }
        return;
    }
    if (auto* button = target->GetComponent<engine::KitButton>())
    {
        button->SetControlState(active ? engine::KitControlState::OVER : engine::KitControlState::NORMAL);
        target->BroadcastMessage(active ? "SetHover" : "SetNormal");
        return;
    }
    if (target->GetComponent<engine::KitSlider>() != nullptr)
    {
        // A slider is lit through its knob, a child found by name: for a slider called Volume the
        // path is "Volume - Knob". With no such child the call ends without a warning.
        if (engine::Transform* knob = target->GetTransform().Find(target->GetName() + KNOB_SUFFIX))
        {
            if (auto* knobButton = knob->GetSceneObject().GetComponent<engine::KitButton>())
            {
                knobButton->SetControlState(active ? engine::KitControlState::OVER : engine::KitControlState::NORMAL);
            }
        }
        return;
    }
    engine::Log::Warning(
        "SetUIControlState: only buttons, sliders and toggle buttons are handled (" + target->GetName() + ")", this);
}
