/*
 * Runs the loading overlay from creation to removal. Awake settles which tips the shared list may
 * hold and adds the next background. Start finds the labels, fills the title, draws a tip, fits a
 * cropped TV picture and then raises Shown. The tip pool and LevelToLoad are static, so successive
 * overlays share them, and LevelToLoad has to be set before Start for the track title to be found.
 * The background index goes through the player's saved profile, while the tip pool lasts only as
 * long as the process.
 */
#include "ui/LoadingScreenHandler.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/math/Random.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextCase.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "content/EN_LANG.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqGameStartInfo.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqWorldInfo.h"
#include "platform/PluginDatabase.h"
#include "platform/TqEtcetera.h"
#include "platform/TqMediationController.h"
#include "ui/SpriteLocalizeText.h"
#include "ui/UIController.h"
#include "ui/UIOverscan.h"
#include "ui/Utils.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(LoadingScreenHandler);

using Tq_GameplayFramework::TqWorldInfo;

namespace
{

constexpr const char* TWITTER_TIP = "loading_tips8";
constexpr const char* MULTIPLAYER_TIPS[] = {"loading_tips2", "loading_tips14"};

// Null when there is no world, no main player or no saved profile, and also when the profile is of
// another type, since the dynamic_cast then yields null. Callers have to test the result.
SnowboardPlayerProfile* MainProfile()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    Tq_GameplayFramework::TqPlayerInfo* player = world != nullptr ? world->GetMainPlayer() : nullptr;
    return player != nullptr ? dynamic_cast<SnowboardPlayerProfile*>(player->SavedProfile()) : nullptr;
}

bool IsTVDevice()
{
    return TqEtcetera::IsGoogleTV() || TqEtcetera::IsAmazonTV();
}

} // namespace

const engine::ClassInfo& LoadingScreenHandler::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<LoadingScreenHandler, Tq_GameplayFramework::TqFrameworkBehaviour>("LoadingScreenHandler")
            .Field("minWidthRatio", &LoadingScreenHandler::minWidthRatio)
            .Method("OnGameInitialize", &LoadingScreenHandler::OnGameInitialize)
            .Method("OnScreenResize", &LoadingScreenHandler::OnScreenResize)
            .Build();
    return info;
}

const std::vector<LoadingScreenHandler::TitleRow>& LoadingScreenHandler::TitleTable()
{
    static const std::vector<TitleRow> table = {
        {"Halfpipe1", "loading_title_halfpipe_01", "loading_gamemode_halfpipe"},
        {"Halfpipe2", "loading_title_halfpipe_02", "loading_gamemode_halfpipe"},
        {"Halfpipe3", "loading_title_halfpipe_03", "loading_gamemode_halfpipe"},
        {"Halfpipe4", "loading_title_halfpipe_04", "loading_gamemode_halfpipe"},
        {"Halfpipe5", "loading_title_halfpipe_05", "loading_gamemode_halfpipe"},
        {"BigAir1", "loading_title_bigair_01", "loading_gamemode_bigair"},
        {"BigAir2", "loading_title_bigair_02", "loading_gamemode_bigair"},
        {"BigAir3", "loading_title_bigair_03", "loading_gamemode_bigair"},
        {"BigAir4", "loading_title_bigair_04", "loading_gamemode_bigair"},
        {"BigAir5", "loading_title_bigair_05", "loading_gamemode_bigair"},
        {"Level1", "loading_title_freestyle_01", "loading_gamemode_freestyle"},
        {"Level2", "loading_title_freestyle_02", "loading_gamemode_freestyle"},
        {"Level3", "loading_title_freestyle_03", "loading_gamemode_freestyle"},
        {"Level4", "loading_title_freestyle_04", "loading_gamemode_freestyle"},
        {"Level5", "loading_title_freestyle_05", "loading_gamemode_freestyle"},
        {"Level6", "loading_title_freestyle_06", "loading_gamemode_freestyle"},
        {"Boardercross01", "loading_title_boardercross_01", "loading_gamemode_timeattack"},
        {"Boardercross02", "loading_title_boardercross_02", "loading_gamemode_timeattack"},
        {"Boardercross03", "loading_title_boardercross_03", "loading_gamemode_timeattack"},
        {"Boardercross04", "loading_title_boardercross_04", "loading_gamemode_timeattack"},
        {"Boardercross05", "loading_title_boardercross_05", "loading_gamemode_timeattack"},
    };
    return table;
}

// Matches by case-sensitive substring, so a scene name may carry text around the fragment. The
// first hit wins: a new row for "Level10" would have to stand above "Level1", which it contains.
const LoadingScreenHandler::TitleRow* LoadingScreenHandler::TitleFor(std::string_view aSceneName)
{
    for (const TitleRow& row : TitleTable())
    {
        if (aSceneName.find(row.fragment) != std::string_view::npos)
        {
            return &row;
        }
    }
    return nullptr;
}

void LoadingScreenHandler::Awake()
{
    if (GetTransform().GetParent() == nullptr)
    {
        engine::DontDestroyOnLoad(&GetSceneObject());
    }
    // Removing the tip refills the shared pool, so the flag keeps a later overlay from doing it
    // again and bringing back tips already drawn. While the tip is kept the flag stays false, and
    // each new overlay checks again.
    if (!bRemovedTwitterTip)
    {
        TryRemoveTwitterMessage();
    }
    TryRemoveMultiplayerTips();
    LoadBackground();
}

// Steps to the background after the saved one. Without a profile the last index counts as 0, which
// gives index 1 each time. The new index is saved even when its layout is not found, so a missing
// picture is passed over next time.
void LoadingScreenHandler::LoadBackground()
{
    SnowboardPlayerProfile* profile = MainProfile();
    const int last = profile != nullptr ? profile->GetLastLoadingScreenIndex() : 0;
    // The second modulo keeps a negative saved index in range: a saved 6 gives 7 % 7 = 0, and a
    // saved -3 gives -2, then 5. The index counts from 0 but the resource names from 1, so index 0
    // asks for "LOADING_01_".
    m_backgroundIndex = ((last + 1) % NB_LOADING_SCREENS + NB_LOADING_SCREENS) % NB_LOADING_SCREENS;
    const std::string path =
        UIController::LayoutResourceName(BACKGROUND_PREFIX + std::to_string(m_backgroundIndex + 1) + "_");
    if (engine::SceneObject* layout = engine::Resources::LoadTemplate(path))
    {
        engine::Instantiate(*layout)->GetTransform().SetParent(&GetTransform(), false);
    }
    else
    {
        engine::Log::Warning("LoadingScreenHandler: no background at " + path, this);
    }
    if (profile != nullptr)
    {
        profile->SetLastLoadingScreenIndex(m_backgroundIndex);
    }
}

void LoadingScreenHandler::Start()
{
    engine::Random::InitGlobal(static_cast<int>(engine::Time::FrameCount()));
    engine::SceneObject* root = &GetSceneObject();
    loadingRegularGO = Utils::FindChildByName(root, "LOADING_REG", false);
    loadingLevelGO = Utils::FindChildByName(root, "LOADING_LEVEL", false);
    if (engine::SceneObject* panel = loadingLevelGO.Get())
    {
        loadingLevelMapGO = Utils::FindChildByName(panel, "LEVELNAME_TEXT", false);
        loadingLevelGameGO = Utils::FindChildByName(panel, "GAMEMODE_TEXT", false);
    }
    if (engine::SceneObject* map = loadingLevelMapGO.Get())
    {
        levelText = map->GetComponent<SpriteLocalizeText>();
    }
    if (engine::SceneObject* mode = loadingLevelGameGO.Get())
    {
        modeText = mode->GetComponent<SpriteLocalizeText>();
    }
    // The order matters: FillTitles needs the labels found above, and AdaptForOverscan needs the
    // chosen panel and the final texts. Shown comes last so that listeners read a finished
    // overlay.
    FillTitles();
    DrawTip();
    if (UIOverscan::DeviceHasOverscan())
    {
        AdaptForOverscan();
    }
    PickLogo();
    Shown.Raise(*this);
}

// Brings the edge items inside the margin of the loading camera's view, then shifts tips and
// indicator in opposite directions. Without a measuring camera nothing moves. The shifts add to
// the current positions, so a second call would push both further.
void LoadingScreenHandler::AdaptForOverscan()
{
    engine::SceneObject* root = &GetSceneObject();
    engine::SceneObject* cameraObject = Utils::FindChildByName(root, LOADING_CAMERA, false);
    const engine::Camera* camera = cameraObject != nullptr ? UIOverscan::MeasuringCamera(*cameraObject) : nullptr;
    if (camera == nullptr)
    {
        return;
    }
    using Tq_GameplayFramework::Support::eOverscanAxis;
    UIOverscan::MoveGroupInside(*camera, root,
                                {"LOADING_BAR_BOTTOM", "LOADING_BAR_RIGHT", "TIPS", "INDICATOR",
                                 "LOADING_REG/TITLE_TEXT", "LOADING_LEVEL/LEVELNAME_TEXT",
                                 "LOADING_LEVEL/GAMEMODE_TEXT"},
                                {"LOADING_BAR_BOTTOM"}, eOverscanAxis::Y);
    if (engine::SceneObject* tips = Utils::FindChildByName(root, "TIPS", false))
    {
        tips->GetTransform().Translate({TV_TIPS_SHIFT, 0.0f, 0.0f}, engine::Space::Self);
        if (auto* text = tips->GetComponent<engine::KitText>())
        {
            text->maxWidth = TV_TIPS_MAX_WIDTH;
            text->SetText(text->text);
        }
    }
    if (engine::SceneObject* indicator = Utils::FindChildByName(root, "INDICATOR", false))
    {
        indicator->GetTransform().Translate({-TV_TIPS_SHIFT, 0.0f, 0.0f}, engine::Space::Self);
    }
    engine::SceneObject* panel = loadingLevelGO.Get();
    // Only the track panel's labels are resized below, so nothing is left to do while the plain
    // title is up.
    if (panel == nullptr || !panel->IsActiveInHierarchy())
    {
        return;
    }
    // The labels are measured, so they must hold their texts now, not at their own start.
    for (SpriteLocalizeText* label : {levelText.Get(), modeText.Get()})
    {
        if (label != nullptr)
        {
            label->Refresh();
        }
    }
    using Tq_GameplayFramework::Support::TqOverscanHelper;
    TqOverscanHelper::ResizeOutOfBoundsGroup<engine::KitTextMesh>(
        *camera, {loadingLevelMapGO.Get(), loadingLevelGameGO.Get()}, eOverscanAxis::None);
}

// Reads the texts by localization key, not from the drawn labels. A missing label leaves its side
// of the " - " empty.
std::string LoadingScreenHandler::TitleText() const
{
    engine::Localization& texts = engine::Localization::Instance();
    if (!ShowsTrack())
    {
        return texts.Get("loading_text");
    }
    const SpriteLocalizeText* level = levelText.Get();
    const SpriteLocalizeText* mode = modeText.Get();
    return (level != nullptr ? texts.Get(level->key) : std::string()) + " - " +
           (mode != nullptr ? texts.Get(mode->key) : std::string());
}

// Shows one of the two title panels: the track panel when the world has a pending game that is not
// the tutorial, otherwise the plain one, which also covers a missing world.
void LoadingScreenHandler::FillTitles()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqGameStartInfo* pending = world != nullptr ? world->GetPendingGame() : nullptr;
    const bool showsTrack = pending != nullptr && pending->GameModeTemplate != TUTORIAL_TEMPLATE;
    if (engine::SceneObject* regular = loadingRegularGO.Get())
    {
        regular->SetActive(!showsTrack);
    }
    if (engine::SceneObject* panel = loadingLevelGO.Get())
    {
        panel->SetActive(showsTrack);
    }
    if (!showsTrack)
    {
        return;
    }
    const TitleRow* row = TitleFor(LevelToLoad);
    // The panels are already switched, so with an unknown scene the track panel stays up and its
    // labels keep the keys they had.
    if (row == nullptr)
    {
        engine::Log::Info(MISSING_LEVEL_LINE, this);
        return;
    }
    if (SpriteLocalizeText* label = levelText.Get())
    {
        label->key = std::string(row->titleKey);
        label->Refresh();
    }
    if (SpriteLocalizeText* label = modeText.Get())
    {
        label->key = std::string(row->modeKey);
        label->Refresh();
    }
}

// The pool holds indices into EN_LANG::TIPS_STRING, not keys. An entry leaves the pool as it is
// drawn, so it cannot return until the pool is refilled, either when it is empty or after a tip is
// removed from the list.
void LoadingScreenHandler::DrawTip()
{
    if (tipPool.empty())
    {
        InitializeTipPool();
    }
    if (tipPool.empty())
    {
        return;
    }
    // The position indexes the pool, so the upper bound has to be exclusive: with 5 entries the
    // draw must give 0 to 4.
    const int position = engine::Random::Global().Range(0, static_cast<int>(tipPool.size()));
    const std::int32_t index = tipPool[static_cast<std::size_t>(position)];
    tipPool.erase(tipPool.begin() + position);
    // The entry is already out of the pool here, so an index beyond the list is dropped and this
    // overlay goes without a tip.
    if (index < 0 || static_cast<std::size_t>(index) >= EN_LANG::TIPS_STRING.size())
    {
        return;
    }
    m_tipKey = EN_LANG::TIPS_STRING[static_cast<std::size_t>(index)];
    m_tipText = engine::TextCase::ToUpperInvariant(engine::Localization::Instance().Get(m_tipKey));
    if (engine::SceneObject* tips = Utils::FindChildByName(&GetSceneObject(), "TIPS", false))
    {
        if (auto* text = tips->GetComponent<engine::KitText>())
        {
            text->SetText(m_tipText);
        }
    }
}

// The child named is the one switched off, leaving the other logo as it was. LOGO goes off only
// with an implemented mediator on a device that is not a TV; a null mediator counts as no ads.
void LoadingScreenHandler::PickLogo()
{
    isTV = IsTVDevice();
    const TqMediationController* mediator = TqMediationController::Instance();
    const bool adsShown = mediator != nullptr && mediator->IsImplemented() && !isTV;
    Utils::TrySetChildActive(&GetSceneObject(), adsShown ? "LOGO" : "LOGO_LITE", false, false);
}

bool LoadingScreenHandler::ShowsTrack() const
{
    const engine::SceneObject* panel = loadingLevelGO.Get();
    return panel != nullptr && panel->IsActiveSelf();
}

void LoadingScreenHandler::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
}

void LoadingScreenHandler::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
}

void LoadingScreenHandler::OnScreenResize()
{
    engine::Log::Info("UIController->OnScreenResize: ", this);
    SnowboardConst::RefreshScreenRatio();
    // DELTA_RATIO is read after its refresh. The x scale does not go below minWidthRatio: with the
    // default 0.01, a ratio of 0 gives 0.01 instead of a flat overlay, while 0.8 passes through.
    const engine::Vector3 scale{std::max(minWidthRatio, SnowboardConst::DELTA_RATIO), 1.0f, 1.0f};
    GetTransform().SetLocalScale(scale);
    FrameworkEvent(Tq_GameplayFramework::TqFrameworkConst::EVENT_UI_RESIZE, {std::any(scale)});
}

void LoadingScreenHandler::OnGameInitialize()
{
    ClearLoadingScreens();
}

// Overlays that Awake kept alive across scene loads do not go away with a scene, so they have to
// be destroyed explicitly.
void LoadingScreenHandler::ClearLoadingScreens()
{
    for (LoadingScreenHandler* overlay : engine::Engine::Instance().FindObjectsOfType<LoadingScreenHandler>(true))
    {
        engine::Destroy(&overlay->GetSceneObject());
    }
}

void LoadingScreenHandler::InitializeTipPool()
{
    tipPool.clear();
    for (std::size_t index = 0; index < EN_LANG::TIPS_STRING.size(); ++index)
    {
        tipPool.push_back(static_cast<std::int32_t>(index));
    }
}

// Keeps the tip only when the plugin database exists, Facebook and Twitter are both enabled and
// the device is not a TV.
void LoadingScreenHandler::TryRemoveTwitterMessage()
{
    const PluginDatabase* plugins = PluginDatabase::Instance();
    if (plugins != nullptr && plugins->FacebookEnabled() && plugins->TwitterEnabled() && !IsTVDevice())
    {
        return;
    }
    std::erase(EN_LANG::TIPS_STRING, std::string(TWITTER_TIP));
    bRemovedTwitterTip = true;
    // Erasing shifts the later entries down, so old indices would name the wrong tips. With 5 tips
    // and index 2 erased, old index 3 now names the former 4, and 4 is past the end.
    InitializeTipPool();
}

void LoadingScreenHandler::TryRemoveMultiplayerTips()
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database != nullptr && database->GameDesignDefinition.HasMultiplayer)
    {
        return;
    }
    bool removed = false;
    for (const char* key : MULTIPLAYER_TIPS)
    {
        // The erase stands left of the ||, so it runs for each key even after an earlier one was
        // found. On a later call nothing is left to erase, removed stays false and the pool keeps
        // its progress.
        removed = std::erase(EN_LANG::TIPS_STRING, std::string(key)) > 0 || removed;
    }
    if (removed)
    {
        InitializeTipPool();
    }
}

// The empty pool makes the next draw refill it, the cleared flag makes the next Awake test the
// Twitter tip again, and clearing Shown drops its listeners, who have to subscribe again.
void LoadingScreenHandler::ResetProcessState()
{
    tipPool.clear();
    LevelToLoad.clear();
    Shown.Clear();
    bRemovedTwitterTip = false;
    bRemovedExpTip = false;
}
