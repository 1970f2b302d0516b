#include "hud/SnowboardHUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/KitButton.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/KitText.h"
#include "engine/ui/Tween.h"

#include "content/SnowboardCheat.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardLevelProgress.h"
#include "content/SnowboardPlayerProfile.h"
#include "foundation/TqTimer.h"
#include "framework/TqAchievement.h"
#include "framework/TqCameraManager.h"
#include "framework/TqCinematicViewpoint.h"
#include "framework/TqController.h"
#include "framework/TqGameState.h"
#include "framework/TqOverscanHelper.h"
#include "framework/TqPawnViewpoint.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqSpawnPoint.h"
#include "framework/TqWorldInfo.h"
#include "hud/SkatingInGameOption.h"
#include "hud/SnowboardEditModeHandler.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "hud/SnowboardTutorialController.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "platform/DEVICE.h"
#include "presentation/PrecipitatonSpawner.h"
#include "presentation/Snowboard3rdPersonViewpoint.h"
#include "presentation/SnowboardCollisionCuller.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardFrameworkConst.h"
#include "rules/SnowboardGame.h"
#include "rules/SnowboardObjectiveEvents.h"
#include "rules/SnowboardPickup.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardSpeedBoostMultiplier.h"
#include "ui/FadeInOut.h"
#include "ui/PopUpController.h"
#include "ui/TqTextController.h"
#include "ui/UIOverscan.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* OBJECTIVE_TITLE_KEY = "ingame_msg_Achievement";
constexpr const char* ACHIEVEMENT_TITLE_KEY = "ingame_msg_achievement_completed";
constexpr double SECONDS_PER_MINUTE = 60.0;
constexpr const char* LAYOUT_ROOT_NAME = "UI_INGAME_HUD";
constexpr const char* LAYOUT_FOLDER = "Prefabs/UI/";
constexpr const char* TABLET_SUFFIX = "_TABLET";
constexpr const char* UI_CAMERA_NAME = "UI_Camera";
constexpr const char* CINEMATIC_NAME = "CINEMATIC";
constexpr const char* FADE_NAME = "FADE_IN_OUT";
constexpr const char* PAUSE_MENU_NAME = "InGameOption";
// The pause button's touch area is wider and taller than its sprite.
constexpr engine::Vector3 PAUSE_TOUCH_SCALE = {15.0f, 3.0f, 1.0f};
constexpr int LETTER_COUNT = 5;
constexpr const char* LETTER_ON = "ON";
constexpr const char* LETTER_OFF = "OFF";
constexpr const char* FOUND_ITEM_KEY = "ingame_msg_FoundItem";
constexpr const char* TIP_BAR_PATH = "TUTORIAL/TUTORIAL_BAR";
constexpr const char* FLOATING_TIP_BAR_PATH = "TUTORIAL/TUTORIAL_BAR_FLOATING";
constexpr const char* SHOW_TASK_POPUP = "ShowTaskPopup";
constexpr const char* FADE_DONE = "OnFadInDone";
constexpr const char* KPH_KEY = "ingame_kph";
constexpr const char* MPH_KEY = "ingame_mph";
constexpr float KMH_PER_MS = 3.6f;

using Tq_SnowboardGame::LegacyInput::TqInput_Old;

Tq_GameplayFramework::TqGameState* ActiveState()
{
    Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    return game ? game->GameState() : nullptr;
}
} // namespace

ENGINE_REGISTER_CLASS(SnowboardHUD);

const engine::ClassInfo& SnowboardHUD::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardHUD, Tq_GameplayFramework::TqHUD>("SnowboardHUD")
            .Field("m_scoringHUD", &SnowboardHUD::m_scoringHUD)
            .Field("isReplay", &SnowboardHUD::isReplay)
            .Field("minWidthRatio", &SnowboardHUD::minWidthRatio)
            .Method("pause_game", &SnowboardHUD::pause_game)
            .Method("resume_game", &SnowboardHUD::resume_game)
            .Method("restart_game", &SnowboardHUD::restart_game)
            .Method("exit_game", &SnowboardHUD::exit_game)
            .Method("OnFadInDone", &SnowboardHUD::OnFadInDone)
            .Method("PrepareForRespawn", &SnowboardHUD::PrepareForRespawn)
            .Method("HideMusic", &SnowboardHUD::HideMusic)
            .Method("HideMusicBar", &SnowboardHUD::HideMusicBar)
            .Method("OnScreenResize", &SnowboardHUD::OnScreenResize)
            .Build();
    return info;
}

void SnowboardHUD::OnEnable()
{
    TqHUD::OnEnable();
    if (TqInput_Old* input = TqInput_Old::Instance())
    {
        activityToken = input->BindListenToActivity([this](bool aActive) { OnControllerActivity(aActive); }, this);
        touchToken = input->BindListenToTouch([this](auto) { OnTouchActivity(); }, this);
    }
    backToken = TqInput_Old::BindDeviceBackEvent([this](auto& aEvent) { OnControllerBack(aEvent); }, this);
    startToken = TqInput_Old::BindStartEvent([this](auto& aEvent) { OnControllerBack(aEvent); }, this);
    RegisterCheats();
    if (isReplay)
    {
        return;
    }
    SnowboardPickupLetter::OnItemPickedUp.Add([this](int aIndex) { OnItemPickedUp(aIndex); }, this);
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Add([this] { OnSnowflakePickedUp(); }, this);
    // The fly-by that ends by itself leaves the intro as a skip does.
    Tq_GameplayFramework::TqCinematicViewpoint::OnLastCinematicViewpointEnd.Add([this] { ReadyToSkipCinematic(); },
                                                                                this);
    using Tq_GameplayFramework::TqAchievement;
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Objectives())
    {
        event->Add([this](TqAchievement* aObjective, int) { AnnounceUnlock(OBJECTIVE_TITLE_KEY, aObjective); }, this);
    }
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Achievements())
    {
        event->Add([this](TqAchievement* aAchievement, int) { AnnounceUnlock(ACHIEVEMENT_TITLE_KEY, aAchievement); },
                   this);
    }
    ListenToSongsAndScreen();
}

void SnowboardHUD::OnDisable()
{
    TqHUD::OnDisable();
    if (INSTANCE.Get() == this)
    {
        INSTANCE = {};
    }
    if (TqInput_Old* input = TqInput_Old::Instance())
    {
        input->UnbindListenToActivity(activityToken);
        input->UnbindListenToTouch(touchToken);
    }
    TqInput_Old::UnbindDeviceBackEvent(backToken);
    SnowboardPickupLetter::OnItemPickedUp.RemoveAll(this);
    SnowboardPickupSnowflake::OnSnowflakePickedUp.RemoveAll(this);
    Tq_GameplayFramework::TqCinematicViewpoint::OnLastCinematicViewpointEnd.RemoveAll(this);
    TqInput_Old::UnbindStartEvent(startToken);
    using Tq_GameplayFramework::TqAchievement;
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Objectives())
    {
        event->RemoveAll(this);
    }
    for (TqAchievement::AchievementEventHandler* event : SnowboardObjectiveEvents::Achievements())
    {
        event->RemoveAll(this);
    }
    UnregisterCheats();
    StopListeningToSongsAndScreen();
}

// The title, then the description as its follow-up; with no description the title alone.
void SnowboardHUD::AnnounceUnlock(const char* aTitleKey, const Tq_GameplayFramework::TqAchievement* aAchievement)
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    SnowboardScoringHUD* scoring = m_scoringHUD.Get();
    if (!scoring || (game && game->IsReplay()))
    {
        return;
    }
    std::vector<std::string> lines = {engine::Localization::Instance().Get(aTitleKey)};
    if (std::string description = aAchievement ? aAchievement->GetDescription(false) : ""; !description.empty())
    {
        lines.push_back(std::move(description));
    }
    scoring->QueueMessage(SnowboardScoringMessage(std::move(lines), SnowboardScoringMessage::eMessageType::objective, 0,
                                                  SnowboardScoringMessage::eMessageEffect::pop_and_shake));
}

void SnowboardHUD::Start()
{
    INSTANCE = this;
    isTablet = DEVICE::IsTablet();
    if (const SnowboardPlayerProfile* profile = CurrentProfile())
    {
        const auto level = static_cast<std::size_t>(profile->GetSfxLevel());
        profileVolume = level < SnowboardConst::LEVEL_COUNT ? SnowboardConst::SOUNDFX_FACTOR[level] : 1.0f;
    }
    SetUp();
}

void SnowboardHUD::SetUp()
{
    HUDAudioSource = GetComponent<engine::AudioSource>();
    if (!HUDAudioSource)
    {
        HUDAudioSource = GetSceneObject().AddComponent<engine::AudioSource>();
        HUDAudioSource->playOnAwake = false;
    }
    HUDAudioSource->volume = profileVolume;
    LoadClips();
    LoadLayout();
    if (!SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial))
    {
        InitOverscanCamera();
    }
    if (!Controller())
    {
        engine::Log::Warning("HUD SnowboardController is null!");
    }
    if (UI_HUD_GO)
    {
        SetUpSongLabel();
        SetUpControls();
        SetUpTopBar();
        SetUpTutorialBar();
        SetUpMusicBar();
    }
    editModeHandler = GetSceneObject().AddComponent<SnowboardEditModeHandler>();
    editModeHandler->InitializeEditMode();
    ingameOption = engine::SceneObject::Create(PAUSE_MENU_NAME)->AddComponent<SkatingInGameOption>();
    ToggleCinematicBars(!SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial));
    if (const SnowboardPlayerProfile* profile = CurrentProfile())
    {
        SnowboardConst::STERRING_TYPE = profile->GetSteeringSystem();
    }
    PlaceControls();
    if (DEVICE::IsTelevision())
    {
        SetUIActive(false);
    }
    isSetUp = true;
}

void SnowboardHUD::InitOverscanCamera()
{
    if (!UIOverscan::DeviceHasOverscan())
    {
        return;
    }
    engine::SceneObject* camera = FindInLayout(UI_CAMERA_NAME);
    camera = camera != nullptr ? camera : engine::SceneObject::Find(UI_CAMERA_NAME);
    if (camera != nullptr)
    {
        UIOverscan::ResizeForOverscan(*camera);
    }
}

void SnowboardHUD::LoadLayout()
{
    const std::string resolution = SnowboardGlobalInit::GetResolutionText();
    std::string path = std::string(LAYOUT_FOLDER) + resolution + "/UI_INGAME_HUD_" + resolution +
                       SnowboardConst::TemplateLanguageSuffix();
    if (isTablet)
    {
        path += TABLET_SUFFIX;
    }
    engine::SceneObject* layout = engine::Resources::LoadTemplate(path);
    if (!layout)
    {
        engine::Log::Error("SnowboardHUD: no HUD layout " + path + "; the run goes on without touch controls");
        return;
    }
    engine::SceneObject* root = engine::Instantiate(*layout);
    root->GetTransform().SetLocalScale({SnowboardConst::DELTA_RATIO, 1.0f, 1.0f});
    root->SetName(LAYOUT_ROOT_NAME);
    UI_HUD_GO = root;
    if (engine::SceneObject* camera = FindInLayout(UI_CAMERA_NAME))
    {
        engine::KitManager::Instance().uiCamera = camera->GetComponent<engine::KitCamera>();
    }
}

engine::SceneObject* SnowboardHUD::FindInLayout(const char* aPath) const
{
    const engine::SceneObject* root = UI_HUD_GO.Get();
    engine::Transform* found = root ? root->GetTransform().Find(aPath) : nullptr;
    return found ? &found->GetSceneObject() : nullptr;
}

engine::KitButton* SnowboardHUD::ButtonInLayout(const char* aPath) const
{
    engine::SceneObject* object = FindInLayout(aPath);
    engine::KitButton* button = object ? object->GetComponent<engine::KitButton>() : nullptr;
    if (!button)
    {
        engine::Log::Warning(std::string("SnowboardHUD: the HUD layout has no button ") + aPath);
    }
    return button;
}

void SnowboardHUD::SetUpTopBar()
{
    // A TV that crops the picture gets the top bar drawn to float inside its margin.
    const bool overscan = UIOverscan::DeviceHasOverscan();
    if (engine::SceneObject* unused = FindInLayout(overscan ? "TOP/BACKGROUND_IMAGE" : "TOP/BACKGROUND_IMAGE_FLOATING"))
    {
        unused->SetActive(false);
    }
    if (engine::KitButton* pause = ButtonInLayout("TOP/PAUSE_BUTTON"))
    {
        pause->scriptWithMethodToInvoke = this;
        pause->methodToInvoke = "pause_game";
        pause->SetTouchScale(PAUSE_TOUCH_SCALE);
        pause->GetSceneObject().SetActive(!DEVICE::IsTelevision());
    }
    const auto textAt = [this](const char* aPath) {
        engine::SceneObject* object = FindInLayout(aPath);
        engine::KitText* text = object ? object->GetComponent<engine::KitText>() : nullptr;
        if (!text)
        {
            engine::Log::Warning(std::string("SnowboardHUD: the HUD layout has no text ") + aPath);
        }
        return text;
    };
    stanceLabel = textAt("TOP/STANCE/STANCE_TEXT");
    timeText = textAt("TOP/TIMER_TEXT");
    const bool showLetters = !SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Boardercross) &&
                             !SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial);
    for (int letter = 1; letter <= LETTER_COUNT; ++letter)
    {
        const std::string path = "TOP/PICKUPS/" + std::to_string(letter);
        engine::SceneObject* slot = FindInLayout(path.c_str());
        letterSlots[static_cast<std::size_t>(letter - 1)] = slot ? slot->GetComponent<engine::KitToggle>() : nullptr;
        if (slot)
        {
            slot->SetActive(showLetters);
        }
        if (showLetters)
        {
            UpdatePickupHUD(letter - 1);
        }
    }
    if (engine::SceneObject* fade = FindInLayout(FADE_NAME))
    {
        fade->SetActive(false);
    }
}

void SnowboardHUD::SetUpTutorialBar()
{
    const bool overscan = UIOverscan::DeviceHasOverscan();
    const char* used = overscan ? FLOATING_TIP_BAR_PATH : TIP_BAR_PATH;
    if (engine::SceneObject* unused = FindInLayout(overscan ? TIP_BAR_PATH : FLOATING_TIP_BAR_PATH))
    {
        unused->SetActive(false);
    }
    engine::SceneObject* bar = FindInLayout(used);
    tutorialBarGO = bar;
    if (!bar)
    {
        engine::Log::Warning(std::string("SnowboardHUD: the HUD layout has no tip bar ") + used);
        return;
    }
    engine::Transform* text = bar->GetTransform().Find("TUTORIAL_TEXT");
    engine::Transform* helper = bar->GetTransform().Find("HELPER");
    tutorialText = text ? text->GetSceneObject().GetComponent<engine::KitText>() : nullptr;
    tutorialBarBtn = helper ? helper->GetSceneObject().GetComponent<engine::KitButton>() : nullptr;
    if (!SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial))
    {
        return;
    }
    SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance();
    if (engine::KitButton* button = tutorialBarBtn.Get(); button && tutorial)
    {
        button->scriptWithMethodToInvoke = tutorial;
        button->methodToInvoke = SHOW_TASK_POPUP;
    }
    if (engine::SceneObject* fade = FindInLayout(FADE_NAME))
    {
        auto* fader = fade->AddComponent<FadeInOut>();
        fader->callBackScript = this;
        fader->fadeInCallBackFunction = FADE_DONE;
    }
}

void SnowboardHUD::ShowTutorialTipBar(const std::string& aTip)
{
    if (engine::KitText* text = tutorialText.Get())
    {
        text->SetText(aTip);
    }
    const bool overscan = UIOverscan::DeviceHasOverscan();
    SlideTutorialTipBar(overscan ? TIP_BAR_HIDDEN_Y_OVERSCAN : TIP_BAR_HIDDEN_Y,
                        overscan ? TIP_BAR_SHOWN_Y_OVERSCAN : TIP_BAR_SHOWN_Y);
}

void SnowboardHUD::HideTutorialTipBar()
{
    const bool overscan = UIOverscan::DeviceHasOverscan();
    SlideTutorialTipBar(overscan ? TIP_BAR_SHOWN_Y_OVERSCAN : TIP_BAR_SHOWN_Y,
                        overscan ? TIP_BAR_HIDDEN_Y_OVERSCAN : TIP_BAR_HIDDEN_Y);
}

void SnowboardHUD::SlideTutorialTipBar(float aFromY, float aToY)
{
    engine::SceneObject* bar = tutorialBarGO.Get();
    if (!bar)
    {
        return;
    }
    // A new slide replaces one still running, which would otherwise pull the bar back.
    for (engine::Tween* running : bar->GetComponents<engine::Tween>())
    {
        engine::DestroyImmediate(running);
    }
    engine::Transform& transform = bar->GetTransform();
    engine::Vector3 position = transform.GetLocalPosition();
    position.y = aFromY;
    transform.SetLocalPosition(position);
    position.y = aToY;
    engine::Tween::MoveTo(*bar, position, TIP_BAR_SLIDE_SECONDS, engine::EaseType::Linear);
}

void SnowboardHUD::UpdatePickupHUD(int aIndex)
{
    if (aIndex < 0 || aIndex >= LETTER_COUNT)
    {
        engine::Log::Warning("Index for pickup HUD does not exist.");
        return;
    }
    SnowboardPlayerProfile* profile = CurrentProfile();
    engine::KitToggle* slot = letterSlots[static_cast<std::size_t>(aIndex)].Get();
    const SnowboardLevelDefinition* level = profile ? profile->GetCurrentLevelDefinition() : nullptr;
    if (!slot || !level)
    {
        return;
    }
    const bool collected = profile->GetLevelProgress(level->ID()).IsItemUnlocked(aIndex);
    slot->SetToggleState(collected ? LETTER_ON : LETTER_OFF);
}

void SnowboardHUD::OnItemPickedUp(int aIndex)
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* game = world ? world->ActiveGame() : nullptr;
    if (game && !game->IsReplay() && CurrentProfile())
    {
        UpdatePickupHUD(aIndex);
        if (SnowboardScoringHUD* scoring = m_scoringHUD.Get())
        {
            scoring->QueueMessage(SnowboardScoringMessage(engine::Localization::Instance().Get(FOUND_ITEM_KEY),
                                                          SnowboardScoringMessage::eMessageType::pickup, 0,
                                                          SnowboardScoringMessage::eMessageEffect::pop_and_shake));
        }
    }
    PlaySound(eHUDSound::ItemPickup);
}

void SnowboardHUD::OnSnowflakePickedUp()
{
    PlaySound(eHUDSound::ItemPickup);
}

SnowboardController* SnowboardHUD::PlayerController() const
{
    return m_playerController(Controller());
}

SnowboardPlayerProfile* SnowboardHUD::CurrentProfile() const
{
    Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* mainPlayer = world ? world->GetMainPlayer() : nullptr;
    return mainPlayer ? dynamic_cast<SnowboardPlayerProfile*>(mainPlayer->SavedProfile()) : nullptr;
}

SnowboardScoringHUD* SnowboardHUD::ScoringHUD() const
{
    return m_scoringHUD.Get();
}

bool SnowboardHUD::IsPaused() const
{
    const Tq_GameplayFramework::TqGameState* state = ActiveState();
    return state && state->GamePaused;
}

void SnowboardHUD::Update()
{
    TqHUD::Update();

    if (isSetUp)
    {
        if (isHUDCinematic || isReplay)
        {
            UpdateCinematicSkip();
        }
        else
        {
            if (MODE == eUIMode::edit && IsPaused())
            {
                SetUIActive(true);
                if (SnowboardEditModeHandler* editor = editModeHandler.Get())
                {
                    editor->UpdateUIForEditMode();
                }
            }
            else if (!IsPaused())
            {
                UpdateUIForNormalMode();
            }
            UpdateTimeSteps();
        }
        UpdateTimerText();
        if (engine::AudioSource* source = HUDAudioSource.Get())
        {
            source->volume = profileVolume;
        }
    }
    WatchTimeAttack();
    DriveBoostEffect();
    ShowBoardercrossSpeed();
    PauseOnScreenError();
    if (shouldRespawn)
    {
        shouldRespawn = !RespawnPawn();
    }
}

void SnowboardHUD::UpdateCinematicSkip()
{
    if (SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial))
    {
        ReadyToSkipCinematic();
        return;
    }
    if (!IsSkipWanted())
    {
        return;
    }
    if (isReplay)
    {
        if (SnowboardConst::GAME_MODE != eSnowboardGameMode::None)
        {
            Tq_GameplayFramework::TqWorldInfo::Instance()->StopReplay();
        }
        return;
    }
    if (isHUDCinematic)
    {
        ReadyToSkipCinematic();
    }
}

bool SnowboardHUD::IsSkipWanted()
{
    if (SnowboardCheat::IsOpen())
    {
        return false;
    }
    if (IsSkipKeyPressed() || engine::Input::GetMouseButtonUp(0))
    {
        return true;
    }
    if (TqInput_Old::IsTouchBlocked() || engine::Input::TouchCount() == 0)
    {
        return false;
    }
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

bool SnowboardHUD::IsSkipKeyPressed()
{
    using Tq_SnowboardGame::LegacyInput::eControllerType;
    using Key = TqInput_Old::eKey;
    const TqInput_Old* input = TqInput_Old::Instance();
    if (!input)
    {
        return false;
    }
    if (input->GetKeyUp(Key::Action4) || input->AnyKeyOnly())
    {
        return true;
    }
    const Tq_SnowboardGame::LegacyInput::TqControllerBase* slot = input->GetActiveSlotController();
    return slot && slot->Type() == eControllerType::TVOSRemote && input->GetKeyUp(Key::Action5);
}

void SnowboardHUD::ReadyToSkipCinematic()
{
    SnowboardController* owner = PlayerController();
    if (Tq_GameplayFramework::TqPlayerState* state = owner ? owner->PlayerState() : nullptr)
    {
        state->isReadyToPlay = true;
    }
}

bool SnowboardHUD::MayPause() const
{
    const Tq_GameplayFramework::TqGameState* state = ActiveState();
    if (isQuittingGame || !state)
    {
        return false;
    }
    if (!state->GameStartUnlock)
    {
        engine::Log::Info("SnowboardHUD: no pause before the run has started");
        return false;
    }
    if (state->GameOver || state->GameExiting)
    {
        engine::Log::Info("SnowboardHUD: no pause once the run is over");
        return false;
    }
    return true;
}

void SnowboardHUD::pause_game()
{
    const Tq_GameplayFramework::TqWorldInfo* world = Tq_GameplayFramework::TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGame* running = world ? world->ActiveGame() : nullptr;
    if (isReplay || (running && running->IsReplay()))
    {
        engine::Log::Info("SnowboardHUD: a replay is not paused");
        return;
    }
    if (!MayPause())
    {
        return;
    }
    ReleaseAllButtons();
    Tq_GameplayFramework::TqGame* game = Tq_GameplayFramework::TqWorldInfo::Instance()->ActiveGame();
    SkatingInGameOption* menu = ingameOption.Get();
    if (IsPaused())
    {
        if (menu)
        {
            menu->DeActivateOption();
        }
        game->ResumeGame();
    }
    else
    {
        if (menu)
        {
            menu->ActivateOption();
        }
        game->PauseGame();
    }
}

void SnowboardHUD::resume_game()
{
    if (SkatingInGameOption* menu = ingameOption.Get())
    {
        menu->OnResumeGame();
    }
    else if (IsPaused())
    {
        pause_game();
    }
}

void SnowboardHUD::OnControllerBack(Tq_SnowboardGame::LegacyInput::eInputEvent& aEvent)
{
    engine::Log::Info("OnControllerBack-->>> SnowboardHUD");
    if (aEvent.isDirty)
    {
        return;
    }
    if (!IsPaused())
    {
        aEvent.isDirty = true;
        pause_game();
        return;
    }
    // An open popup answers its own back.
    if (const PopUpController* popup = PopUpController::Existing(); popup && popup->IsPopupActive())
    {
        return;
    }
    SkatingInGameOption* menu = ingameOption.Get();
    // A pause the menu does not show (the tutorial's pages) answers its own back.
    if (menu && menu->templateGO && !menu->IsActive())
    {
        return;
    }
    aEvent.isDirty = true;
    // Back over the trick list closes the list, not the pause.
    if (menu && menu->IsTrickListOpen())
    {
        menu->HideTrickList();
        return;
    }
    resume_game();
}

void SnowboardHUD::OnApplicationFocus(bool aFocused)
{
    if (!aFocused && !IsPaused())
    {
        pause_game();
    }
}

void SnowboardHUD::SkipCinematic()
{
    // The replay HUD has no player controller: its replay ends by StopReplay instead.
    SnowboardController* owner = PlayerController();
    if (!owner)
    {
        return;
    }
    Tq_GameplayFramework::TqPlayerState* state = owner->PlayerState();
    if (state && isHUDCinematic && !isFading)
    {
        state->isReadyToPlay = true;
        if (SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Tutorial))
        {
            // The overlay's fade switches it off again at once in the tutorial: no fade is seen.
            if (engine::SceneObject* fade = FindInLayout(FADE_NAME))
            {
                fade->SetActive(true);
            }
            isHUDCinematic = false;
        }
        else
        {
            isFading = true;
            StartHandOverFade();
        }
        InitPawnColliders();
    }
    FrameworkEvent(std::string(SnowboardFrameworkConst::EVENT_CINEMATIC_END));
}

void SnowboardHUD::StartHandOverFade()
{
    engine::SceneObject* overlay = FindInLayout(FADE_NAME);
    if (!overlay)
    {
        engine::Log::Warning("SnowboardHUD: the HUD layout has no fade overlay; the intro ends without a fade");
        OnFadInDone();
        return;
    }
    overlay->SetActive(true);
    auto* fade = overlay->AddComponent<FadeInOut>();
    fade->callBackScript = this;
    fade->fadeInCallBackFunction = FADE_DONE;
}

void SnowboardHUD::OnFadInDone()
{
    if (!isHUDCinematic)
    {
        return;
    }
    Tq_GameplayFramework::TqController* owner = Controller();
    OnCinematicOver.Raise(owner ? dynamic_cast<SnowboardPlayerState*>(owner->PlayerState()) : nullptr);
    HideCinematicBars();
}

void SnowboardHUD::HideCinematicBars()
{
    if (!isHUDCinematic)
    {
        return;
    }
    ToggleCinematicBars(false);
    isHUDCinematic = false;
    Tq_GameplayFramework::TqController* owner = Controller();
    if (Tq_GameplayFramework::TqPlayerState* state = owner ? owner->PlayerState() : nullptr)
    {
        state->isCinematic = false;
    }
}

void SnowboardHUD::ToggleCinematicBars(bool isActive)
{
    const engine::SceneObject* root = UI_HUD_GO.Get();
    if (!root)
    {
        return;
    }
    const engine::Transform& transform = root->GetTransform();
    for (std::size_t index = 0; index < transform.GetChildCount(); ++index)
    {
        engine::SceneObject& object = transform.GetChild(index)->GetSceneObject();
        // The camera always draws, and the fade overlay lives by its own fade.
        if (object.GetName() == UI_CAMERA_NAME || object.GetName() == FADE_NAME)
        {
            continue;
        }
        object.SetActive(object.GetName() == CINEMATIC_NAME ? isActive : !isActive);
    }
    if (!isActive && TqInput_Old::AnyActiveController())
    {
        HideOnScreenControls();
    }
}

// With the intro over, the level's collision objects are culled around the rider.
void SnowboardHUD::InitPawnColliders() const
{
    Tq_GameplayFramework::TqController* owner = Controller();
    Tq_GameplayFramework::TqPawn* pawn = owner ? owner->Pawn() : nullptr;
    if (!pawn)
    {
        engine::Log::Warning("Pawn is null!");
        return;
    }
    if (SnowboardCollisionCuller* culler = pawn->GetComponent<SnowboardCollisionCuller>())
    {
        culler->InitColliders();
        return;
    }
    engine::Log::Warning("Missing SnowboardCollisionCullers on snowboard pawns!");
}

void SnowboardHUD::FadeInAndOutRespawn(bool isTutorial, Tq_GameplayFramework::TqSpawnPoint* aSpawnPoint)
{
    isRespawnTutorial = isTutorial && aSpawnPoint != nullptr;
    tutorialSpawnPoint = isRespawnTutorial ? aSpawnPoint : nullptr;
    // Headless the screen is covered at once; the respawn follows on the next frame.
    PrepareForRespawn();
}

void SnowboardHUD::PrepareForRespawn()
{
    shouldRespawn = true;
}

bool SnowboardHUD::RespawnPawn()
{
    using namespace Tq_GameplayFramework;
    TqController* owner = Controller();
    auto* rider = owner ? dynamic_cast<SnowboardPawn*>(owner->Pawn()) : nullptr;
    const SnowboardGame* game = SnowboardGame::Active();
    if (!rider || !game)
    {
        return true;
    }
    if (rider->PawnMode() == eSnowboardPawnMode::None)
    {
        // A rider spawned this frame has its first air phase queued: the respawn waits for
        // its first update, so that phase and its hooks happen and nothing is overwritten.
        return false;
    }
    const TqSpawnPoint* tutorialPoint = isRespawnTutorial ? tutorialSpawnPoint.Get() : nullptr;
    const TqSpawnInfo spawn = tutorialPoint ? tutorialPoint->GetSpawnInfo() : game->FindRespawnPoint(owner);
    // The rider starts again at rest: a rider that fell or flew off would otherwise carry
    // its old speed to the respawn point.
    if (engine::Rigidbody* body = rider->Body())
    {
        body->SetVelocity(engine::Vector3::Zero());
        body->SetAngularVelocity(engine::Vector3::Zero());
    }
    engine::Transform& transform = rider->GetSceneObject().GetTransform();
    transform.SetPositionAndRotation(spawn.Position, spawn.Rotation);
    rider->NotifyRespawn();
    // A tutorial respawn may move the rider anywhere: its chase cameras start afresh there.
    if (tutorialPoint)
    {
        if (SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance())
        {
            tutorial->OnRespawn();
        }
        for (TqPawnViewpoint* viewpoint : rider->Viewpoints())
        {
            if (auto* chase = dynamic_cast<Snowboard3rdPersonViewpoint*>(viewpoint))
            {
                chase->HardResetViewpoint();
            }
        }
    }
    return true;
}

double SnowboardHUD::TimeAttackTimeLeft() const
{
    using namespace Tq_GameplayFramework;
    if (frozenTimeLeft >= 0.0)
    {
        return frozenTimeLeft;
    }
    const TqController* owner = Controller();
    const auto* state = owner ? dynamic_cast<const SnowboardPlayerState*>(owner->PlayerState()) : nullptr;
    const SnowboardGame* game = SnowboardGame::Active();
    const TqGameState* gameState = game ? game->GameState() : nullptr;
    if (!state || !gameState)
    {
        return 0.0;
    }
    // The background limit counts down from the end of the countdown.
    double elapsed = 0.0;
    if (gameState->GameStartUnlock && gameState->TimeRemaining != TqGameState::INVALID_GAME_TIME)
    {
        elapsed = game->TimeLimit() * SECONDS_PER_MINUTE - gameState->TimeRemaining;
    }
    return std::max(0.0, state->TotalTime() - elapsed);
}

void SnowboardHUD::DriveBoostEffect()
{
    using namespace Tq_GameplayFramework;
    const SnowboardGame* game = SnowboardGame::Active();
    if (!game || game->gameMode != eSnowboardGameMode::Boardercross)
    {
        return;
    }
    const TqController* owner = Controller();
    const TqCameraManager* manager = owner ? owner->CameraManager() : nullptr;
    const PrecipitatonSpawner* spawner = manager ? manager->GetComponent<PrecipitatonSpawner>() : nullptr;
    BoostFX* boost = spawner ? spawner->GetBoostFX() : nullptr;
    if (!boost)
    {
        return;
    }
    const SnowboardScoringHUD* scoring = m_scoringHUD.Get();
    const SnowboardSpeedBoostMultiplier* speedBoost = scoring ? scoring->SpeedBoost() : nullptr;
    const TqGameState* gameState = game->GameState();
    boost->EnableEmission(speedBoost && speedBoost->IsBoosting() && !(gameState && gameState->GameOver));
}

void SnowboardHUD::ShowBoardercrossSpeed()
{
    // Asked first: outside boardercross nothing else is needed.
    if (!SnowboardGame::IsActiveGameMode(eSnowboardGameMode::Boardercross))
    {
        return;
    }
    const SnowboardScoringHUD* scoring = m_scoringHUD.Get();
    const Tq_GameplayFramework::TqController* owner = Controller();
    const auto* rider = owner ? dynamic_cast<const SnowboardPawn*>(owner->Pawn()) : nullptr;
    const engine::Rigidbody* body = rider ? rider->Body() : nullptr;
    auto* player = owner ? dynamic_cast<SnowboardPlayerState*>(owner->PlayerState()) : nullptr;
    if (player && body)
    {
        player->UpdateTopSpeed(body->GetVelocity().Magnitude() * KMH_PER_MS);
    }
    const SnowboardPlayerProfile* profile = CurrentProfile();
    if (!scoring || !body || !profile)
    {
        return;
    }
    const float speed = body->GetVelocity().Magnitude() * KMH_PER_MS;
    if (engine::KitText* amount = scoring->boardercrossSpeedAmount.Get())
    {
        amount->SetText(SnowboardConst::GetMeasurementValue(speed, eMeasurementType::KilometersOrMilesPerHour, *profile,
                                                            "N0", false, false));
    }
    if (engine::KitText* measure = scoring->boardercrossSpeedMeasure.Get())
    {
        const bool imperial = profile->GetUnitType() == eUnitType::Imperial;
        measure->SetText(engine::Localization::Instance().Get(imperial ? MPH_KEY : KPH_KEY));
    }
    ShowSpeedGlow(*scoring);
}

// The glow is the speed text's effect child, made by its text controller at start; until
// it is found it is looked for each frame and driven from the next.
void SnowboardHUD::ShowSpeedGlow(const SnowboardScoringHUD& aScoring)
{
    if (engine::SceneObject* glow = speedometerGlow.Get())
    {
        const SnowboardSpeedBoostMultiplier* speedBoost = aScoring.SpeedBoost();
        glow->SetActive(speedBoost && speedBoost->IsBoosting());
        return;
    }
    const engine::KitText* amount = aScoring.boardercrossSpeedAmount.Get();
    engine::Transform* effect = amount ? amount->GetTransform().Find(TqTextController::EFFECT_ROOT_NAME) : nullptr;
    speedometerGlow = effect ? &effect->GetSceneObject() : nullptr;
}

void SnowboardHUD::WatchTimeAttack()
{
    using namespace Tq_GameplayFramework;
    SnowboardGame* game = SnowboardGame::Active();
    const TqController* owner = Controller();
    const TqPlayerState* state = owner ? owner->PlayerState() : nullptr;
    const TqGameState* gameState = game ? game->GameState() : nullptr;
    if (!game || game->IsReplay() || game->gameMode != eSnowboardGameMode::Boardercross || !state || !gameState ||
        !gameState->GameStartUnlock || gameState->GameOver)
    {
        return;
    }
    if (state->PlayerFinishState() != TqPlayerState::eFinishState::NONE)
    {
        if (frozenTimeLeft < 0.0)
        {
            frozenTimeLeft = TimeAttackTimeLeft();
        }
        return;
    }
    if (TimeAttackTimeLeft() <= 0.0)
    {
        game->GameplayTimeOver();
    }
}

void SnowboardHUD::ClearPointsRoller()
{
    if (SnowboardScoringHUD* scoring = m_scoringHUD.Get())
    {
        scoring->ClearPointsRoller();
    }
}
