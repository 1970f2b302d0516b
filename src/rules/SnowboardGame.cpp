/*
 * Carries a snowboard run from set-up through countdown, riding and finish to exit, with separate
 * branches for replay, tutorial and multiplayer. Start prepares the level and its screens,
 * SetupPlayer adds objectives and intro cameras, and the countdown timer ends in OnCountdownEnd,
 * which unlocks input and starts the clock. PawnReachedFinish and GameplayTimeOver write the
 * players' finish states; CheckForGameWin reads them, and ExitGame uses them to hold the exit for
 * a last trick. Many methods wrap one of TqGame, so work placed before or after the base call must
 * keep its place.
 */
#include "rules/SnowboardGame.h"

#include "engine/core/CastCache.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "framework/TqCameraManager.h"
#include "framework/TqCinematicViewpoint.h"
#include "framework/TqController.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqGameState.h"
#include "framework/TqHUD.h"
#include "framework/TqLevelInfo.h"
#include "framework/TqNetworkHashRecorder.h"
#include "framework/TqParsePerformance.h"
#include "framework/TqPawn.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqPreloadedManager.h"
#include "framework/TqSpawnPoint.h"
#include "framework/TqWorldInfo.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "platform/TqMediationController.h"
#include "platform/TqPlugins.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardLevelInfo.h"
#include "rules/SnowboardPlayerState.h"
#include "rules/SnowboardRiderShadow.h"
#include "rules/SnowboardRunHUD.h"
#include "rules/SnowboardRunScoringHUD.h"
#include "rules/SnowboardRunTrickList.h"
#include "rules/SnowboardRunTutorial.h"
#include "rules/SnowflakeRandomGenerator.h"
#include "ui/LoadingScreenHandler.h"
#include "ui/UISoundController.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace Tq_GameplayFramework;

namespace
{
// Only pawns are recorded for the replay.
constexpr std::string_view REPLAY_LABEL_FILTER = "Pawn";
constexpr const char* TUTORIAL_CONTROLLER = "TutorialController";
// The tutorial lives above the rules; the tutorial mode starts it by its registered name.
constexpr const char* TUTORIAL_CLASS = "SnowboardTutorialController";
// Overlays left by the scene switch that started this run.
constexpr std::array<const char*, 2> LOADING_OVERLAYS = {"ReplayLoadingScreen", "RestartLoadingScreen"};
// The trick list shown once to TV-remote players opens on its first page.
constexpr int TRICK_LIST_FIRST_PAGE = 1;
constexpr const char* PROFILE_NAME_CHECK = "profilename";
constexpr const char* NO_PLAYER_NAME = "NULLPLAYER";
constexpr const char* NETWORK_PROFILE_SUFFIX = "_Network";
} // namespace

ENGINE_REGISTER_CLASS(SnowboardGame);

const engine::ClassInfo& SnowboardGame::StaticClass()
{
    // The three handlers are registered under string names, so a renamed method needs its string
    // looked at as well.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardGame, TqGame>("Tq_SnowboardGame.SnowboardGame")
            .Field("completionExpGain", &SnowboardGame::completionExpGain)
            .Field("completionExpGainMinRatio", &SnowboardGame::completionExpGainMinRatio)
            .Field("completionExpGainMaxRatio", &SnowboardGame::completionExpGainMaxRatio)
            .Field("maxPointsForEXP", &SnowboardGame::maxPointsForEXP)
            .Field("lastTrickWaitSeconds", &SnowboardGame::lastTrickWaitSeconds)
            .Field("gameMode", &SnowboardGame::gameMode)
            .Method("OnGameInitialize", &SnowboardGame::OnGameInitialize)
            .Method("OnGameStart", &SnowboardGame::OnGameStart)
            .Method("OnGameEnd", &SnowboardGame::OnGameEnd)
            .Build();
    return info;
}

void SnowboardGame::OnEnable()
{
    EnableMultiTouch();
    // A track started without the intro scene still gets the game's start-up; after the
    // intro this does nothing.
    SnowboardConst::InitGlobal();
    TqGame::OnEnable();
    // The event is static and outlives this object, so OnDisable must take the handler off again.
    SnowboardRunHUD::OnCinematicOver.Add(this, &SnowboardGame::OnCutsceneOver);
}

void SnowboardGame::OnDisable()
{
    DisableMultiTouch();
    TqGame::OnDisable();
    SnowboardRunHUD::OnCinematicOver.Remove(this, &SnowboardGame::OnCutsceneOver);
    // The run can end while the trick list is still open. Without this removal the static event
    // would keep a handler of a disabled game.
    SnowboardRunTrickList::onTrickListDone.Remove(this, &SnowboardGame::OnTrickListDone);
}

void SnowboardGame::OnApplicationFocus(bool aFocused)
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    // Only a networked run reacts: losing the focus drops the connection at once, and gaining it
    // back does not reconnect here.
    if (!aFocused && world && world->HasNetworkConnected())
    {
        world->MultiplayerInterface()->Disconnect();
    }
}

void SnowboardGame::Start()
{
    InitializeGame();
    // The ad controller is asked for only when the plugins object exists.
    TqMediationController* ads = TqPlugins::Instance() ? TqMediationController::Instance() : nullptr;
    if (ads && ads->IsImplemented())
    {
        ads->ShowBannerAd();
    }
}

void SnowboardGame::InitializeGame()
{
    // Set before the base start-up, so that whatever TqGame::Start does with timeLimit sees the
    // level's value.
    ApplyLevelTimeLimit();
    TqGame::Start();
    RemoveLoadingScreens();
    StartCoroutine(SnowboardConst::VolumeFadeIn());
    if (gameMode == eSnowboardGameMode::Tutorial)
    {
        PrepareTutorial();
    }
    else
    {
        ShowTrickListOnce();
    }
    // The shadows are reached through the controllers' pawns, so this comes after the base
    // start-up; a pawn made later would keep its shadow.
    if (isReplay || isMultiplayerGame)
    {
        RemoveBlobShadows();
    }
}

void SnowboardGame::RemoveLoadingScreens() const
{
    LoadingScreenHandler::ClearLoadingScreens();
    for (const char* name : LOADING_OVERLAYS)
    {
        if (engine::SceneObject* overlay = engine::SceneObject::Find(name))
        {
            engine::Destroy(overlay);
        }
    }
}

void SnowboardGame::ShowTrickListOnce()
{
    using Tq_SnowboardGame::LegacyInput::TqInput_Old;
    SnowboardPlayerProfile* profile = currentProfile();
    const TqInput_Old* input = TqInput_Old::Existing();
    const auto* device = input ? input->GetActiveSlotController() : nullptr;
    // The list appears only for a profile that has not seen it, with the TV remote as the active
    // device, outside multiplayer and replay. Without a profile there would be nowhere to record
    // that it was shown, so nothing is opened.
    if (!profile || profile->GetHasShownTVOSRemoteTrickList() || !device ||
        device->Type() != Tq_SnowboardGame::LegacyInput::eControllerType::TVOSRemote || isMultiplayerGame || isReplay)
    {
        return;
    }
    engine::SceneObject* screen = SnowboardConst::ShowTrickList();
    auto* handler = screen ? screen->GetComponent<SnowboardRunTrickList>() : nullptr;
    if (!handler)
    {
        return;
    }
    // Held as a plain engine component; TricklistHandler casts it back to the list type.
    tricklistHandler = dynamic_cast<engine::Component*>(handler);
    handler->OnlyShowPage(TRICK_LIST_FIRST_PAGE);
    // Subscribed only while a list is open. OnTrickListDone, CloseTrickList and OnDisable each
    // remove the handler again.
    SnowboardRunTrickList::onTrickListDone.Add(this, &SnowboardGame::OnTrickListDone);
}

void SnowboardGame::OnTrickListDone()
{
    // The handler serves one list only, so it takes itself off before anything else.
    SnowboardRunTrickList::onTrickListDone.Remove(this, &SnowboardGame::OnTrickListDone);
    if (SnowboardPlayerProfile* profile = currentProfile())
    {
        // This flag is what stops ShowTrickListOnce in later runs. It is set only on this path,
        // when the list itself reports that it is done.
        profile->SetHasShownTVOSRemoteTrickList(true);
    }
    tricklistHandler = nullptr;
}

SnowboardRunTrickList* SnowboardGame::TricklistHandler() const
{
    return dynamic_cast<SnowboardRunTrickList*>(tricklistHandler.Get());
}

void SnowboardGame::CloseTrickList()
{
    engine::Component* handler = tricklistHandler.Get();
    if (!handler)
    {
        return;
    }
    // Closed by the run, not by the player: the list shows again next time.
    SnowboardRunTrickList::onTrickListDone.Remove(this, &SnowboardGame::OnTrickListDone);
    // Destroys the whole screen object and not just the list component on it.
    engine::Destroy(&handler->GetSceneObject());
    tricklistHandler = nullptr;
}

void SnowboardGame::RegisterCinematicViewpoints() const
{
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    if (!level || level->CinematicViewpoints().empty())
    {
        return;
    }
    std::vector<TqCameraViewpoint*> viewpoints;
    for (const engine::Ref<TqCinematicViewpoint>& entry : level->CinematicViewpoints())
    {
        // Empty entries of the level's list are left out, so the cameras receive only live
        // viewpoints.
        if (TqCinematicViewpoint* viewpoint = entry.Get())
        {
            viewpoints.push_back(viewpoint);
        }
    }
    if (const engine::Ref<TqCinematicViewpoint>& last = level->CinematicViewpoints().back())
    {
        last->SetIsLastCinematicViewpoint(true);
    }
    // All controllers get the list, not just the newest. SetupPlayer calls this for each player
    // outside a replay, so with two players the first one's camera is given the list again on the
    // second call.
    for (TqController* controller : Controllers())
    {
        if (TqCameraManager* cameras = controller->CameraManager())
        {
            cameras->SetViewpoints(viewpoints);
            engine::Log::Info(cameras->GetSceneObject().GetName() + " added viewpoints", this);
        }
    }
}

void SnowboardGame::UnregisterCinematicViewpoints() const
{
    const SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    if (!level)
    {
        return;
    }
    for (TqController* controller : Controllers())
    {
        TqCameraManager* cameras = controller->CameraManager();
        // Walks the level's own list and not what the camera holds, so viewpoints that came from
        // elsewhere stay registered.
        for (const engine::Ref<TqCinematicViewpoint>& entry : level->CinematicViewpoints())
        {
            if (cameras && entry)
            {
                engine::Log::Info(cameras->GetSceneObject().GetName() + " removed viewpoints", this);
                cameras->RemoveViewpoint(entry.Get());
            }
        }
    }
}

void SnowboardGame::OnCutsceneOver(SnowboardPlayerState* aPlayerState)
{
    // The list belongs to the intro, so it closes with it. Nothing happens here when none is open.
    CloseTrickList();
    if (aPlayerState)
    {
        aPlayerState->isCinematic = false;
    }
    UnregisterCinematicViewpoints();
    if (TqPreloadedManager* preloaded = TqPreloadedManager::GetInstance())
    {
        // Preloading waits until the intro is over and its viewpoints have been removed from the
        // cameras.
        preloaded->PreloadObjects();
    }
}

void SnowboardGame::PrepareTutorial()
{
    // The tutorial has no intro to wait for.
    for (TqController* controller : Controllers())
    {
        if (TqPlayerState* state = controller->PlayerState())
        {
            state->isCinematic = false;
        }
    }
    // A tutorial that is already in the scene is kept; creating another would leave two of them
    // running.
    if (SnowboardRunTutorial::Instance())
    {
        return;
    }
    // Looking the class up in the registry avoids a dependency on the tutorial's header. If the
    // name is not registered, no object is created.
    if (const engine::ClassInfo* tutorial = engine::ClassRegistry::Find(TUTORIAL_CLASS))
    {
        engine::SceneObject::Create(TUTORIAL_CONTROLLER)->AddComponent(*tutorial);
    }
}

void SnowboardGame::ApplyLevelTimeLimit()
{
    const TqLevelInfo* level = TqLevelInfo::Instance();
    if (!level)
    {
        return;
    }
    for (const TqLevelOverrides& overrides : level->LevelOverrides())
    {
        // The first override whose mode name matches wins. With no match timeLimit keeps the value
        // it already had.
        if (overrides.eSnowboardGameMode() == gameModeName)
        {
            // Boardercross runs a long limit in the background; the player's own allowance
            // is held by the player state.
            timeLimit = gameMode == eSnowboardGameMode::Boardercross
                            ? SnowboardConst::BOARDER_CROSS_TIME_LIMIT_BACKGROUND
                            : overrides.TimeLimit();
            return;
        }
    }
}

void SnowboardGame::OnGameInitialize()
{
    FrameworkEvent(TqFrameworkConst::EVENT_GAMESTART);
}

void SnowboardGame::OnGameStart()
{
    SnowboardLevelInfo* level = SnowboardLevelInfo::Instance();
    if (isReplay)
    {
        StartReplay();
        if (level)
        {
            // A replay gets the bloom effect alone, while a played run gets all the level's
            // effects.
            level->ApplyEffects(static_cast<int>(SnowboardLevelInfo::EffectInfo::eEffectBit::BLOOM));
        }
    }
    else
    {
        StartGame();
        if (level)
        {
            level->ApplyEffects(static_cast<int>(SnowboardLevelInfo::EffectInfo::eEffectBit::ALL));
        }
    }
    if (auto* snowflakes = engine::FindObjectOfType<SnowflakeRandomGenerator>())
    {
        snowflakes->RemoveSnowflakes(isReplay);
    }
}

void SnowboardGame::RemoveBlobShadows()
{
    for (TqController* controller : Controllers())
    {
        TqPawn* pawn = controller->Pawn();
        if (auto* shadow = pawn ? pawn->GetComponent<SnowboardRiderShadow>() : nullptr)
        {
            // The shadow goes first, while the component that manages it still exists; the
            // component follows.
            shadow->DestroyShadow();
            engine::Destroy(shadow);
        }
    }
}

void SnowboardGame::SetupPlayer(TqPlayerInfo* aPlayerInfo)
{
    // Remembers the number of controllers so that one made by the base call can be told apart. If
    // it grows from 1 to 2, the last entry is the new controller.
    const std::size_t before = Controllers().size();
    TqGame::SetupPlayer(aPlayerInfo);
    // Tested after the base call, so TqGame::SetupPlayer still runs for a null player.
    if (!aPlayerInfo)
    {
        return;
    }
    const std::vector<TqController*> made = Controllers();
    if (made.size() > before)
    {
        ReportMissingParts(*made.back(), *aPlayerInfo);
    }
    // A replay needs neither objectives nor intro viewpoints, so both steps below are skipped.
    if (isReplay)
    {
        return;
    }
    const TqWorldInfo* world = TqWorldInfo::Instance();
    // Objectives belong to single-player runs outside the tutorial. The test on currentProfile()
    // also protects CreateObjectives, which uses that pointer without checking it again.
    const bool objectives = world && world->GetMainPlayer() && !isMultiplayerGame && currentProfile() &&
                            gameMode != eSnowboardGameMode::Tutorial;
    // Only a local player with a saved profile can own objectives; the viewpoints below are
    // registered either way.
    if (objectives && aPlayerInfo->IsLocal() && aPlayerInfo->SavedProfile())
    {
        CreateObjectives(*aPlayerInfo);
    }
    RegisterCinematicViewpoints();
}

void SnowboardGame::ReportMissingParts(const TqController& aController, const TqPlayerInfo& aPlayerInfo) const
{
    const std::string rules = GetSceneObject().GetName();
    // A missing part is logged and the run goes on, because the code here tests the player state
    // and HUD before using them.
    if (!aController.PlayerState())
    {
        engine::Log::Error("Game: the rules template " + rules + " names no player state; " + aPlayerInfo.GetName() +
                               " rides without a score",
                           this);
    }
    // Only a human on this machine needs a HUD, so remote and computer-driven riders are not
    // reported.
    if (aPlayerInfo.IsHuman() && aPlayerInfo.IsLocal() && !aController.HUD())
    {
        engine::Log::Error("Game: the rules template " + rules + " names no HUD; " + aPlayerInfo.GetName() +
                               " rides without one",
                           this);
    }
}

void SnowboardGame::CreateObjectives(TqPlayerInfo& aPlayerInfo)
{
    TqPlayerProfile* profile = aPlayerInfo.SavedProfile();
    const SnowboardLevelDefinition* level = currentProfile()->GetCurrentLevelDefinition();
    const engine::Transform& here = GetSceneObject().GetTransform();
    // Each objective is a copy placed at the position of the rules object. The owner is set on the
    // copy and never on the shared template.
    const auto create = [&](const engine::SceneObject& aTemplate) {
        engine::SceneObject* made = engine::Instantiate(aTemplate, here.GetPosition(), here.GetRotation());
        if (auto* objective = made ? made->GetComponent<TqAchievement>() : nullptr)
        {
            objective->SetOwnerAfterInstantiation(profile);
        }
    };
    if (level)
    {
        for (const engine::Ref<engine::SceneObject>& entry : level->LevelAchievements())
        {
            const engine::SceneObject* objective = entry.Get();
            auto* achievement = objective ? objective->GetComponent<TqAchievement>() : nullptr;
            // The question is put to the template, so an objective that is already earned is not
            // instantiated at all.
            if (achievement && !achievement->IsUnlocked(profile))
            {
                create(*objective);
            }
        }
    }
    if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
    {
        for (const engine::Ref<engine::SceneObject>& entry : database->AchievementDefinitions)
        {
            const engine::SceneObject* achievementObject = entry.Get();
            auto* achievement = achievementObject ? achievementObject->GetComponent<TqAchievement>() : nullptr;
            // The same filter as for the level's objectives, plus createInGame. IsUnlocked is
            // evaluated first and so is also asked of achievements that are not created in a run;
            // swapping the two tests would drop those calls.
            if (achievement && !achievement->IsUnlocked(profile) && achievement->createInGame)
            {
                create(*achievementObject);
            }
        }
    }
}

SnowboardPlayerProfile* SnowboardGame::currentProfile()
{
    const TqWorldInfo* world = TqWorldInfo::Instance();
    const TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    // Null when there is no world, no main player, or a saved profile of another type, so callers
    // have to test the result.
    return main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
}

void SnowboardGame::PawnReachedFinish(SnowboardPawn* aPawn)
{
    TqController* controller = aPawn ? aPawn->Controller() : nullptr;
    TqPlayerState* state = controller ? controller->PlayerState() : nullptr;
    if (!state)
    {
        return;
    }
    // Set in a replay as well. The finish trigger reads this state to avoid a second report, and
    // ExitGame reads it to decide whether a last trick is awaited.
    state->SetPlayerFinishState(TqPlayerState::eFinishState::LEVEL_COMPLETE);
    // A replay leaves the HUD controls and the profiling alone.
    if (auto* hud = isReplay ? nullptr : dynamic_cast<SnowboardRunHUD*>(controller->HUD()))
    {
        hud->HideControls();
        StopParseProfiling();
    }
}

void SnowboardGame::GameplayTimeOver()
{
    const TqGameState* state = GameState();
    if (!state)
    {
        return;
    }
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        TqPlayerState* player = entry.Get();
        // Only local riders who are still on the course time out. A rider who has already finished
        // keeps both finish state and score, and entries without player info are passed over.
        if (!player || player->PlayerFinishState() != TqPlayerState::eFinishState::NONE || !player->PlayerInfo ||
            !player->PlayerInfo->IsLocal())
        {
            continue;
        }
        const TqController* controller = player->Controller.Get();
        if (auto* hud = controller ? dynamic_cast<SnowboardRunHUD*>(controller->HUD()) : nullptr)
        {
            hud->ClearPointsRoller();
        }
        player->SetPlayerFinishState(TqPlayerState::eFinishState::TIME_OUT);
        // A run that is not finished in time is worth nothing, whatever was scored before the
        // clock ran out.
        player->Score = 0;
    }
}

void SnowboardGame::EndGame()
{
    TqGame::EndGame();
    engine::Log::Info("EndGame", this);
    for (TqController* controller : Controllers())
    {
        // Controllers without a SnowboardRunHUD are skipped, since the cast gives null for them.
        if (auto* hud = dynamic_cast<SnowboardRunHUD*>(controller->HUD()))
        {
            if (SnowboardRunScoringHUD* scoring = hud->ScoringHUD())
            {
                scoring->ClearMessagesAtRunEnd();
            }
            hud->FadeIn();
        }
    }
    StopParseProfiling();
}

void SnowboardGame::OnGameEnd()
{
    if (isMultiplayerGame)
    {
        MultiplayerWinAnimationCheck();
    }
    else
    {
        SingleplayerWinAnimationCheck();
    }
}

std::int64_t SnowboardGame::GetLevelGainWithoutBase(std::int64_t aPlayerScore) const
{
    const auto score = static_cast<float>(aPlayerScore);
    // Also keeps the division below from running with a zero maximum.
    if (maxPointsForEXP <= 0.0f)
    {
        // Without a score range every point earns the low-end rate.
        return static_cast<std::int64_t>(completionExpGainMinRatio * score);
    }
    // Only the ratio is limited, not the score. With the same rates a score of 2000 has ratio 1
    // and earns 0.5 * 2000 = 1000.
    const float clamped = std::clamp(score, 0.0f, maxPointsForEXP);
    const float ratio = clamped / maxPointsForEXP;
    // The cast drops the fraction, so a gain of 150.9 becomes 150.
    return static_cast<std::int64_t>(completionExpGainMaxRatio * (ratio * score) +
                                     completionExpGainMinRatio * ((1.0f - ratio) * score));
}

std::int64_t SnowboardGame::GetLevelGain(std::int64_t aPlayerScore) const
{
    // The flat part is added whatever the score, so a run with 0 points still earns
    // completionExpGain.
    return GetLevelGainWithoutBase(aPlayerScore) + completionExpGain;
}

void SnowboardGame::BeginStartCountdownGameTimer(float aSeconds)
{
    // The tutorial has no countdown: input is unlocked at once, and neither the replay recorder
    // nor a timer is touched.
    if (gameMode == eSnowboardGameMode::Tutorial)
    {
        OnCountdownEnd();
        return;
    }
    // A replay plays the recording back: moving its start frame would end the playback.
    TqWorldInfo* world = isReplay ? nullptr : TqWorldInfo::Instance();
    if (world)
    {
        if (TqNetworkHashRecorder* recorder = world->ReplayDispatcher().NetworkHashRecorder())
        {
            recorder->SetHashLabelFilter(std::string(REPLAY_LABEL_FILTER));
            // The recording starts at the current fixed frame, so a replay opens with the
            // countdown and not with the loading or intro before it.
            recorder->SetReplayStartFrame(TqWorldInfo::GlobalFixedFrameCount());
        }
    }
    // This timer ends the countdown, not the HUD display started next, so the run also begins for
    // players without a HUD.
    startGameTimer = SetTimer(
        aSeconds, [this] { OnCountdownEnd(); }, false, 0);
    StartCountdowns();
}

void SnowboardGame::StartCountdowns()
{
    for (TqController* controller : Controllers())
    {
        const TqPlayerInfo* player = controller->PlayerInfo();
        auto* hud = dynamic_cast<SnowboardRunHUD*>(controller->HUD());
        // The countdown is drawn only for players on this machine who have a run HUD.
        if (player && player->IsLocal() && hud)
        {
            StartCoroutine(hud->StartCountdown());
        }
    }
}

void SnowboardGame::OnCountdownEnd()
{
    TqGameState* state = GameState();
    // A simulated proxy mirrors a state that is decided elsewhere, so it must not unlock the run
    // on its own.
    if (!state || state->NetAuthority() == TqReplicatedBehaviour::eNetworkAuthority::SimulatedProxy)
    {
        return;
    }
    // Besides marking the start, this flag lets the finish trigger raise the volume of its sound.
    state->GameStartUnlock = true;
    for (const auto& playerState : state->PlayerStates)
    {
        if (playerState && playerState->Controller)
        {
            // Releases the lock that StartGame put on each controller.
            playerState->Controller->UnlockInput();
        }
    }
    // Only a played run outside the tutorial is timed, and only when a limit object exists.
    // Starting it here keeps the countdown out of the riding time.
    if (!isReplay && gameMode != eSnowboardGameMode::Tutorial && gameTimeLimit)
    {
        gameTimeLimit->Start();
    }
}

void SnowboardGame::GameTimeOver()
{
    // The open riders are marked as timed out before EndGame runs, so the base class and the HUDs
    // meet final states and scores there.
    GameplayTimeOver();
    if (TqGameState* state = GameState())
    {
        state->TimeRunOut = true;
    }
    engine::Log::Info("GameTimeOver", this);
    EndGame();
}

// True means that nobody is still riding, not that somebody won: a time-out counts as done just
// like a finish. With no game state, or no players in it, the answer is true as well.
bool SnowboardGame::CheckForGameWin()
{
    const TqGameState* state = GameState();
    if (!state)
    {
        return true;
    }
    for (const auto& playerState : state->PlayerStates)
    {
        if (playerState && playerState->PlayerFinishState() == TqPlayerState::eFinishState::NONE)
        {
            return false;
        }
    }
    return true;
}

void SnowboardGame::ExitGame()
{
    // Leaving the tutorial bypasses TqGame::ExitGame. The state flags, the exit event and the quit
    // call are therefore made here, with the flags set before the event so that its listeners
    // already see the game as exiting.
    if (gameMode == eSnowboardGameMode::Tutorial && !isReplay)
    {
        GameLog("Game ended");
        if (TqGameState* state = GameState())
        {
            state->GameExiting = true;
            state->MatchInProgress = false;
        }
        FrameworkEvent(TqFrameworkConst::EVENT_GAMEEXIT);
        if (TqWorldInfo* world = TqWorldInfo::Instance())
        {
            world->QuitGame(false);
        }
        StopParseProfiling();
        return;
    }
    // A rider who crosses the line in the middle of a trick gets time to land it, so the first
    // exit request may be put off.
    if (!isReplay && !m_lastTrickAwaited && IsTrickInPlayAfterFinish())
    {
        // Set before the routine starts. The ExitGame call at the end of the routine, or another
        // one made meanwhile, then goes straight to the base exit instead of waiting again.
        m_lastTrickAwaited = true;
        StartCoroutine(ExitAfterLastTrick());
        return;
    }
    TqGame::ExitGame();
    StopParseProfiling();
}

// After a time-out nothing more is banked, so only a finished rider's trick is awaited.
bool SnowboardGame::IsTrickInPlayAfterFinish() const
{
    const TqGameState* state = GameState();
    if (!state)
    {
        return false;
    }
    for (const engine::Ref<TqPlayerState>& entry : state->PlayerStates)
    {
        const auto* player = dynamic_cast<const SnowboardPlayerState*>(entry.Get());
        // States of another type are skipped, as the cast gives null. One finished rider with an
        // open trick is enough to hold the exit.
        if (player && player->PlayerFinishState() == TqPlayerState::eFinishState::LEVEL_COMPLETE &&
            player->IsTrickInPlay())
        {
            return true;
        }
    }
    return false;
}

engine::Routine SnowboardGame::ExitAfterLastTrick()
{
    // The deadline keeps a trick that never ends from blocking the exit. At game time 90 with a
    // wait of 3 seconds, the exit comes at about 93 at the latest, or sooner when the trick ends.
    const float deadline = engine::Time::GameTime() + lastTrickWaitSeconds;
    co_await engine::WaitWhile{
        [this, deadline] { return IsTrickInPlayAfterFinish() && engine::Time::GameTime() < deadline; }};
    // Goes back through ExitGame, which no longer waits because the flag is set.
    ExitGame();
}

void SnowboardGame::StartReplay()
{
    TqGame::StartReplay();
    SnowboardMenuHelper& menus = SnowboardMenuHelper::Instance();
    // The times are noted even when no video is recorded. Clearing the stop time removes the value
    // left by an earlier replay.
    menus.RecordingStartTime = engine::Time::GameTime();
    menus.RecordingStopTime = 0.0f;
    if (MayRecordVideo())
    {
        // The plugins and the recorder are used without a test because MayRecordVideo returns true
        // only when both exist.
        TqPlugins::Instance()->m_recorder->StartRecording();
    }
}

void SnowboardGame::EndReplay()
{
    SnowboardMenuHelper& menus = SnowboardMenuHelper::Instance();
    menus.RecordingStopTime = engine::Time::GameTime();
    engine::Log::Info("Recording start time: " + std::to_string(menus.RecordingStartTime) +
                          ", stop time: " + std::to_string(menus.RecordingStopTime),
                      this);
    if (MayRecordVideo())
    {
        // Recording stops before the base class ends the replay, so what TqGame::EndReplay does
        // stays out of the video.
        TqPlugins::Instance()->m_recorder->StopRecording();
    }
    TqGame::EndReplay();
}

bool SnowboardGame::MayRecordVideo()
{
    const SnowboardPlayerProfile* profile = currentProfile();
    const TqPlugins* plugins = TqPlugins::Instance();
    const TqPlugin::TqRecorder* recorder = plugins ? plugins->m_recorder.Get() : nullptr;
    // The order of the tests matters: the recorder is checked for null before it is asked
    // anything. The player's own setting must be on as well.
    return profile && profile->GetVideoRecording() == ToggleValue::ON && recorder && recorder->IsSupported() &&
           recorder->Enabled();
}

void SnowboardGame::PauseGame()
{
    // The counterpart of ResumeGame, which turns each of these switches back. A new step added to
    // one of the two most likely needs its opposite in the other.
    DisableMultiTouch();
    if (auto* input = Tq_SnowboardGame::LegacyInput::TqInput_Old::Existing())
    {
        input->SetGameInputMode(Tq_SnowboardGame::LegacyInput::TqInput_Old::eGameInputMode::UI);
    }
    TqGame::PauseGame();
    // The tutorial leaves the music as it is, both here and when the game resumes.
    if (gameMode == eSnowboardGameMode::Tutorial)
    {
        return;
    }
    if (UISoundController* sound = UISoundController::GetInstance())
    {
        sound->PauseUIMusic(false);
    }
}

void SnowboardGame::ResumeGame()
{
    EnableMultiTouch();
    if (auto* input = Tq_SnowboardGame::LegacyInput::TqInput_Old::Existing())
    {
        input->SetGameInputMode(Tq_SnowboardGame::LegacyInput::TqInput_Old::eGameInputMode::Game);
    }
    TqGame::ResumeGame();
    if (gameMode == eSnowboardGameMode::Tutorial)
    {
        return;
    }
    if (UISoundController* sound = UISoundController::GetInstance())
    {
        sound->PlayInGameMusic(false);
    }
}

void SnowboardGame::EnableMultiTouch()
{
    engine::Input::SetMultiTouchEnabled(true);
}

void SnowboardGame::DisableMultiTouch()
{
    engine::Input::SetMultiTouchEnabled(false);
}

void SnowboardGame::SpawnDeadPawns()
{
    for (TqController* controller : Controllers())
    {
        // Riders who still have a pawn are left alone, so calling this again does not give them a
        // second one.
        if (!controller->Pawn())
        {
            RequestPawn(controller);
        }
    }
}

void SnowboardGame::StartParseProfiling() const
{
    TqParsePerformance* profiling = TqParsePerformance::Instance();
    if (!profiling)
    {
        return;
    }
    // Clears the checks of an earlier run first, as the same ones are added again below.
    profiling->ClearPerformanceChecks();
    profiling->AddGenericPerformanceChecks();
    // The name is looked up when the check is evaluated, not when it is added, so a main player
    // who appears later is still found.
    profiling->AddPerformanceCheck(PROFILE_NAME_CHECK, TqParsePerformance::PerformanceCheckString([] {
                                       const TqWorldInfo* world = TqWorldInfo::Instance();
                                       const TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
                                       return main ? main->GetName() : std::string(NO_PLAYER_NAME);
                                   }));
    const TqWorldInfo* world = TqWorldInfo::Instance();
    std::string title = engine::SceneManager::GetActiveScene().GetName();
    if (world && world->HasNetworkConnected())
    {
        // Keeps networked runs apart from local ones: a scene named Hill is profiled as
        // Hill_Network.
        title += NETWORK_PROFILE_SUFFIX;
    }
    engine::Transform* camera = nullptr;
    for (TqController* controller : Controllers())
    {
        const TqCameraManager* cameras = controller->CameraManager();
        if (cameras && cameras->GetSceneObject().GetComponent<engine::Camera>())
        {
            // With several cameras the last controller's one is used; with none the pointer stays
            // null.
            camera = &cameras->GetSceneObject().GetTransform();
        }
    }
    profiling->StartProfiling(title, camera);
}

// Reached from the finish, from EndGame and from ExitGame, so it can run more than once for the
// same run.
void SnowboardGame::StopParseProfiling()
{
    if (TqParsePerformance* profiling = TqParsePerformance::Instance())
    {
        profiling->StopProfiling();
    }
}

// False also when no SnowboardGame is active, so a false answer does not prove that another mode
// is running.
bool SnowboardGame::IsActiveGameMode(eSnowboardGameMode aMode)
{
    const SnowboardGame* game = Active();
    return game && game->gameMode == aMode;
}

SnowboardGame* SnowboardGame::Active()
{
    // Asked many times a frame, of the same game.
    static CastCache<SnowboardGame> cast;
    const TqWorldInfo* world = TqWorldInfo::Instance();
    return world ? cast(world->ActiveGame()) : nullptr;
}

void SnowboardGame::StartGame()
{
    TqGame::StartGame();
    for (TqController* controller : Controllers())
    {
        // Riders stay locked from here until OnCountdownEnd, so nobody can move off during the
        // intro or the countdown.
        controller->LockInput();
        // The first respawn stands the rider still at its spawn point in Idle: every
        // course's pilot and ride checks start from that rest.
        if (TqPawn* pawn = controller->Pawn())
        {
            const engine::Transform& transform = pawn->GetSceneObject().GetTransform();
            SpawnAtLocation(controller, TqSpawnInfo(transform.GetPosition(), transform.GetRotation()));
        }
    }
    // Comes last, so the first spawn work stays out of the measurement.
    StartParseProfiling();
}

void SnowboardGame::Update()
{
    // Handled ahead of the base update, so a respawn requested inside TqGame::Update waits until
    // the next frame.
    RespawnPawns();
    TqGame::Update();
}

void SnowboardGame::RespawnPawns()
{
    // Asked every frame, and nearly always no rider waits: the list of the live
    // controllers is copied only when one does.
    const auto waits = [](const engine::Ref<TqController>& aController) {
        const TqController* controller = aController.Get();
        return controller && controller->RequiresPawnRespawn;
    };
    if (std::none_of(controllers.begin(), controllers.end(), waits))
    {
        return;
    }
    for (TqController* controller : Controllers())
    {
        if (!controller->RequiresPawnRespawn || !dynamic_cast<SnowboardController*>(controller))
        {
            continue;
        }
        // Cleared before the fade begins. Left set, it would start another fade in each following
        // frame.
        controller->RequiresPawnRespawn = false;
        if (auto* hud = dynamic_cast<SnowboardRunHUD*>(controller->HUD()))
        {
            hud->FadeInAndOutRespawn(false, nullptr);
        }
    }
}

// Picks the spawn point nearest to the rider's pawn. With points 40, 12 and 25 units away the
// second is taken, because each smaller distance replaces the one before it.
TqSpawnInfo SnowboardGame::FindRespawnPoint(const TqController* aController) const
{
    const std::vector<TqSpawnPoint*> initial = TqSpawnPoint::GetAllInitialSpawnpoints();
    // The first initial spawn point is the fallback for a controller of another type or a level
    // with no other points to compare.
    const TqSpawnPoint* chosen = initial.empty() ? nullptr : initial.front();
    const auto* controller = dynamic_cast<const SnowboardController*>(aController);
    if (controller)
    {
        float best = engine::Mathf::MaxValue();
        for (TqSpawnPoint* point : TqSpawnPoint::GetAllSpawnpoints())
        {
            const float distance =
                engine::Vector3::Distance(point->GetSpawnInfo().Position, controller->PawnPosition());
            // The comparison is strict, so of two points equally far away the earlier one in the
            // list is kept.
            if (distance < best)
            {
                best = distance;
                chosen = point;
            }
        }
    }
    return chosen ? chosen->GetSpawnInfo() : TqSpawnPoint::DefaultSpawn();
}

TqSpawnInfo SnowboardGame::FindSpawnLocation(TqController* aController)
{
    if (!aController)
    {
        return TqSpawnPoint::DefaultSpawn();
    }
    // The first spawn and later ones use different points: the start of the track at first, then
    // the point nearest to the rider.
    if (!aController->HadInitialSpawn)
    {
        return FindInitialSpawnPoint(*aController);
    }
    GameLog(aController->GetSceneObject().GetName());
    return dynamic_cast<SnowboardController*>(aController) ? FindRespawnPoint(aController)
                                                           : TqSpawnPoint::DefaultSpawn();
}

TqSpawnInfo SnowboardGame::FindInitialSpawnPoint(TqController& aController) const
{
    // Marked before a point is chosen, so a first spawn that falls back to the default still
    // counts and the next request takes the respawn path.
    aController.HadInitialSpawn = true;
    const std::vector<TqSpawnPoint*> initial = TqSpawnPoint::GetAllInitialSpawnpoints();
    const TqSpawnPoint* chosen = nullptr;
    if (SnowboardConst::GAME_TYPE != eGameType::Multiplayer)
    {
        for (const TqSpawnPoint* point : initial)
        {
            // The loop does not stop at a match, so when several points carry the single-player
            // mark the last one is used.
            chosen = point->IsSinglePlayerSpawn() ? point : chosen;
        }
    }
    else if (initial.size() >= 2)
    {
        // The two racers start on opposite sides, seen alike from the server and the client.
        const TqPlayerInfo* player = aController.PlayerInfo();
        const TqWorldInfo* world = WorldInfo();
        const bool isClient = world && world->NetMode() == eNetworkMode::Client;
        // On the server the remote racer gives true != false and takes side 1, while the local one
        // takes side 2. On the client the local racer gives false != true and takes side 1, while
        // the remote one takes side 2. Both machines thus place the client's racer on side 1.
        const bool firstSide = (player && player->IsRemote()) != isClient;
        for (const TqSpawnPoint* point : initial)
        {
            chosen = (firstSide ? point->IsMultiplayerSpawn1() : point->IsMultiplayerSpawn2()) ? point : chosen;
        }
    }
    // The default also covers a multiplayer level with fewer than two initial points, where no
    // side is chosen.
    return chosen ? chosen->GetSpawnInfo() : TqSpawnPoint::DefaultSpawn();
}
