/*
 * Runs a seven-task tutorial as a state machine driven by popups, respawns and scoring events.
 * StartTutorial opens a task, directly the first time and by way of SpawnTutorialPlayer and
 * OnRespawn afterwards; StartDelay then briefs the player and sets up the time limit. Scoring
 * handlers record progress in counters, and EvaluateTask, run from Update, turns them into
 * TaskCompleted and HUD progress. A result waits in ResultDelay before its popup leads on to
 * NextTutorialTask or RetryTutorialTask. The first result of an attempt wins, because
 * isTaskComplete and isTaskFailed are cleared only when a task starts again.
 */
#include "hud/SnowboardTutorialController.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardMenuHelper.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqGame.h"
#include "framework/TqGameState.h"
#include "framework/TqPlayerInfo.h"
#include "framework/TqPlayerState.h"
#include "framework/TqSpawnPoint.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "input/TqInput_Old.h"
#include "platform/SnowboardAnalyticsHelper.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "rider/SnowboardPhysicsComponent.h"
#include "rules/SnowboardScoringMultiplier.h"
#include "rules/eSpecialTrick.h"
#include "ui/LoadingScreenHandler.h"
#include "ui/PopUpController.h"
#include "ui/UISoundController.h"

#include <algorithm>

using Tq_GameplayFramework::TqWorldInfo;
using State = SnowboardTutorialController::TutorialState;

ENGINE_REGISTER_CLASS(SnowboardTutorialController);

namespace
{

constexpr const char* SPAWN_JUMPS = "spawn_jumps";
constexpr const char* SPAWN_RAILS = "spawn_rails";
constexpr const char* SPAWN_SPEED = "spawn_speed";
constexpr const char* SUCCESS_TITLE = "tutorialv2_task_success_popup_title";
constexpr const char* FAILED_TITLE = "tutorialv2_task_failed_popup_title";
constexpr int PERCENT = 100;

std::string Localized(std::string_view aKey)
{
    return engine::Localization::Instance().Get(aKey);
}

// Relies on the enum listing the tasks in one unbroken run from the first to the seventh. States
// outside it get no briefing, tip bar, time limit or result popup.
bool IsTask(State aState)
{
    return aState >= State::Task1Navigate && aState <= State::Task7SpecialTrick;
}

// The enum value doubles as the number in the localisation keys, in the HUD calls and in the step
// to the next task, so renumbering the enum affects all three.
int TaskNumber(State aState)
{
    return static_cast<int>(aState);
}

PopUpController* Popups()
{
    return PopUpController::GetInstance();
}

Tq_GameplayFramework::TqGame* ActiveGame()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    return world ? world->ActiveGame() : nullptr;
}

} // namespace

const engine::ClassInfo& SnowboardTutorialController::StaticClass()
{
    // The popups are given these methods as strings, so a method renamed here must be renamed in
    // the Show calls below too.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardTutorialController, Tq_GameplayFramework::TqFrameworkBehaviour>(
            "SnowboardTutorialController")
            .Method("StartTaskTimer", &SnowboardTutorialController::StartTaskTimer)
            .Method("ContinueToNextTutorialTask", &SnowboardTutorialController::ContinueToNextTutorialTask)
            .Method("RetryTutorialTask", &SnowboardTutorialController::RetryTutorialTask)
            .Method("NextTutorialTask", &SnowboardTutorialController::NextTutorialTask)
            .Method("LeaveTutorial", &SnowboardTutorialController::LeaveTutorial)
            .Method("ShowTaskPopup", &SnowboardTutorialController::ShowTaskPopup)
            .Method("CloseTutorialPages", &SnowboardTutorialController::CloseTutorialPages)
            .Build();
    return info;
}

// State value 3 with the part "bar_desc" gives "tutorialv2_task3_bar_desc".
std::string SnowboardTutorialController::TaskKey(TutorialState aState, const char* aPart)
{
    return "tutorialv2_task" + std::to_string(TaskNumber(aState)) + "_" + aPart;
}

void SnowboardTutorialController::Awake()
{
    instance = this;
}

void SnowboardTutorialController::OnDestroy()
{
    // A later controller may have taken the slot in its own Awake; only the current holder clears
    // it.
    if (instance.Get() == this)
    {
        instance = nullptr;
    }
}

// Refreshes the profile on each call but searches for the controller only while none is held. It
// can therefore run again on a later enable if the player states were not there yet.
void SnowboardTutorialController::FindPlayer()
{
    TqWorldInfo* world = TqWorldInfo::Instance();
    const Tq_GameplayFramework::TqPlayerInfo* main = world ? world->GetMainPlayer() : nullptr;
    playerProfile = main ? dynamic_cast<SnowboardPlayerProfile*>(main->SavedProfile()) : nullptr;
    const Tq_GameplayFramework::TqGame* game = ActiveGame();
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    if (playerController.Get() || !state || !playerProfile)
    {
        return;
    }
    for (const auto& entry : state->PlayerStates)
    {
        const Tq_GameplayFramework::TqPlayerState* player = entry.Get();
        const Tq_GameplayFramework::TqPlayerInfo* info = player ? player->PlayerInfo : nullptr;
        const Tq_GameplayFramework::TqPlayerProfile* saved = info ? info->SavedProfile() : nullptr;
        // The player is matched by profile name, not by pointer, so the main player's profile name
        // has to be unique among the player states.
        if (saved && saved->GetProfileName() == playerProfile->GetProfileName())
        {
            auto* controller = dynamic_cast<SnowboardController*>(player->Controller.Get());
            playerController = controller;
            // A controller of another class leaves both the controller and the HUD null, and the
            // search still ends here because the name has matched.
            playerHUD = controller ? dynamic_cast<SnowboardHUD*>(controller->HUD()) : nullptr;
            return;
        }
    }
}

void SnowboardTutorialController::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    // This mode is global and outlives the controller; LeaveTutorial puts the earlier one back.
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Tutorial;
    FindPlayer();
    SnowboardScoringComponent* scoring = Scoring();
    // Enabling again with the same scoring component must not add the handlers twice, or each
    // trick would be counted twice. With no rider yet, nothing is subscribed and the next enable
    // tries again.
    if (!scoring || subscribed.Get() == scoring)
    {
        return;
    }
    subscribed = scoring;
    scoring->OnTrickConsumed().Add(this, &SnowboardTutorialController::OnTrick);
    scoring->OnSpecialTrick().Add(this, &SnowboardTutorialController::OnSpecialTrick);
    scoring->OnTrickChanged().Add(this, &SnowboardTutorialController::OnTrickChange);
    scoring->OnTrickUpdate().Add(this, &SnowboardTutorialController::OnTrickUpdate);
    scoring->OnTrickStart().Add(this, &SnowboardTutorialController::OnTrickStart);
    scoring->OnLanded().Add(this, &SnowboardTutorialController::OnLanded);
    scoring->OnTrickBailed().Add(this, &SnowboardTutorialController::OnBail);
}

void SnowboardTutorialController::UnregisterEvents()
{
    // Uses the component the handlers were added to, not Scoring(), because the rider may have
    // changed or gone since then.
    SnowboardScoringComponent* scoring = subscribed.Get();
    if (!scoring)
    {
        return;
    }
    scoring->OnTrickConsumed().Remove(this, &SnowboardTutorialController::OnTrick);
    scoring->OnSpecialTrick().Remove(this, &SnowboardTutorialController::OnSpecialTrick);
    scoring->OnTrickChanged().Remove(this, &SnowboardTutorialController::OnTrickChange);
    scoring->OnTrickUpdate().Remove(this, &SnowboardTutorialController::OnTrickUpdate);
    scoring->OnTrickStart().Remove(this, &SnowboardTutorialController::OnTrickStart);
    scoring->OnLanded().Remove(this, &SnowboardTutorialController::OnLanded);
    scoring->OnTrickBailed().Remove(this, &SnowboardTutorialController::OnBail);
    subscribed = nullptr;
}

SnowboardPawn* SnowboardTutorialController::Rider() const
{
    const SnowboardController* controller = playerController.Get();
    return controller ? dynamic_cast<SnowboardPawn*>(controller->Pawn()) : nullptr;
}

SnowboardScoringComponent* SnowboardTutorialController::Scoring() const
{
    SnowboardPawn* rider = Rider();
    return rider ? rider->GetComponent<SnowboardScoringComponent>() : nullptr;
}

bool SnowboardTutorialController::RiderBailed() const
{
    // A missing rider counts as not bailed.
    const SnowboardPawn* rider = Rider();
    return rider && rider->PawnMode() == eSnowboardPawnMode::Bailed;
}

float SnowboardTutorialController::Now() const
{
    return engine::Time::GameTime();
}

void SnowboardTutorialController::Start()
{
    LoadingScreenHandler::ClearLoadingScreens();
    for (const char* name : {"ReplayLoadingScreen", "RestartLoadingScreen"})
    {
        if (engine::SceneObject* screen = engine::SceneObject::Find(name))
        {
            engine::Destroy(screen);
        }
    }
    // A spawn point that is not in the scene stays null, and TaskSpawnPoint passes that null on.
    auto point = [](const char* aName) -> Tq_GameplayFramework::TqSpawnPoint* {
        engine::SceneObject* object = engine::SceneObject::Find(aName);
        return object ? object->GetComponent<Tq_GameplayFramework::TqSpawnPoint>() : nullptr;
    };
    spawnPointJump = point(SPAWN_JUMPS);
    spawnPointRail = point(SPAWN_RAILS);
    spawnPointSpeed = point(SPAWN_SPEED);
    if (SnowboardHUD* hud = playerHUD.Get())
    {
        hud->HideControls();
    }
    tutorialHandler = SnowboardConst::ShowTutorial();
    // Update evaluates no task before this is set.
    started = true;
    if (!tutorialHandler.Get())
    {
        // Without its pages nothing could resume the run: the first task starts at once.
        engine::Log::Warning("Tutorial without its how-to-play pages: the first task starts at once", this);
        StartTutorial(State::Task1Navigate);
        return;
    }
    // The game stays paused behind the pages until CloseTutorialPages starts the first task, which
    // resumes it.
    PauseGame();
}

void SnowboardTutorialController::CloseTutorialPages()
{
    if (engine::SceneObject* pages = tutorialHandler.Get())
    {
        engine::Destroy(pages);
    }
    tutorialHandler = nullptr;
    StartTutorial(State::Task1Navigate);
    if (SnowboardHUD* hud = playerHUD.Get())
    {
        hud->InitOverscanCamera();
    }
    // The lock lasts through the start delay: StartTutorial has only scheduled StartDelay, whose
    // unlock comes after its wait.
    LockInput();
}

void SnowboardTutorialController::StartTutorial(TutorialState aState)
{
    // OnRespawn reads this later. Until then CurrentTutorialState still names the task being left,
    // unless this is the first spawn.
    NextState = aState;
    // Only the first task starts without a respawn, since the rider has just been placed; each
    // later start, a retry included, goes through SpawnTutorialPlayer.
    if (!isFirstSpawn)
    {
        SpawnTutorialPlayer();
        return;
    }
    isFirstSpawn = false;
    if (SnowboardPawn* rider = Rider())
    {
        rider->SetRespawnState(ePawnRespawnState::None);
    }
    ClearTaskCounters();
    CurrentTutorialState = aState;
    ResumeGame();
    StartCoroutine(StartDelay());
    isTaskFailed = false;
    isTaskComplete = false;
}

// The first two tasks share the speed run and the slides use the rails; the others start at the
// jumps.
Tq_GameplayFramework::TqSpawnPoint* SnowboardTutorialController::TaskSpawnPoint(TutorialState aState) const
{
    switch (aState)
    {
        case State::Task1Navigate:
        case State::Task2Jump:
            return spawnPointSpeed.Get();
        case State::Task6Slides:
            return spawnPointRail.Get();
        default:
            return spawnPointJump.Get();
    }
}

void SnowboardTutorialController::SpawnTutorialPlayer()
{
    // Opens the guard in OnRespawn and makes EvaluateTask hide the task display until StartDelay
    // clears the flag.
    isRespawning = true;
    if (SnowboardPawn* rider = Rider())
    {
        rider->SetRespawnState(ePawnRespawnState::Respawning);
    }
    SnowboardHUD* hud = playerHUD.Get();
    if (IsTask(NextState) && hud)
    {
        // With a HUD the task does not change here; that waits for the call to OnRespawn.
        hud->FadeInAndOutRespawn(true, TaskSpawnPoint(NextState));
    }
    else if (IsTask(NextState))
    {
        // No HUD to cover the respawn: the task starts where the rider is.
        OnRespawn();
    }
}

void SnowboardTutorialController::OnRespawn()
{
    // A respawn that the tutorial did not ask for must not restart the task or wipe its counters.
    if (!isRespawning)
    {
        return;
    }
    ResumeGame();
    ClearTaskCounters();
    CurrentTutorialState = NextState;
    StartCoroutine(StartDelay());
    isTaskFailed = false;
    isTaskComplete = false;
}

// Begins the attempt once the rider has settled: the briefing, the tip bar, input and the time
// limit. The respawn state is cleared last, so progress stays hidden until the rest is in place.
engine::Routine SnowboardTutorialController::StartDelay()
{
    co_await engine::WaitForSeconds{START_DELAY};
    ShowTaskPopup();
    ShowTipBar();
    UnlockInput();
    SetTutorialTimer();
    isRespawning = false;
    if (SnowboardPawn* rider = Rider())
    {
        rider->SetRespawnState(ePawnRespawnState::None);
    }
    SnowboardHUD* hud = playerHUD.Get();
    // On-screen controls and their glow are only for players without an active controller.
    if (hud && !Tq_SnowboardGame::LegacyInput::TqInput_Old::AnyActiveController())
    {
        hud->UnhideOnscreenControls();
        hud->ActivateTutorialGlow(TaskNumber(CurrentTutorialState));
    }
}

void SnowboardTutorialController::ShowTaskPopup()
{
    PopUpController* popup = Popups();
    if (!popup)
    {
        // Nothing could close a popup: the task starts at once rather than waiting paused.
        engine::Log::Warning("Tutorial without a popup screen: the task starts unbriefed", this);
        StartTaskTimer();
        return;
    }
    if (IsTask(CurrentTutorialState))
    {
        // The popup gets "StartTaskTimer" as its callback, which resumes the game and releases the
        // time limit; until then the pause below holds.
        popup->ShowLargeInfoPopup(Localized(TaskKey(CurrentTutorialState, "tip_desc")),
                                  Localized(TaskKey(CurrentTutorialState, "tip_title")), this, "StartTaskTimer", -1);
    }
    PauseGame();
}

// Shows the same briefing as ShowTaskPopup but without StartTaskTimer as callback. It pauses even
// when no popup could be shown, so the caller has to see to the resume.
void SnowboardTutorialController::ShowMenuTaskPopup()
{
    if (IsTask(CurrentTutorialState))
    {
        if (PopUpController* popup = Popups())
        {
            popup->ShowLargeInfoPopup(Localized(TaskKey(CurrentTutorialState, "tip_desc")),
                                      Localized(TaskKey(CurrentTutorialState, "tip_title")), this, "", -1);
        }
    }
    PauseGame();
}

void SnowboardTutorialController::ShowTipBar()
{
    SnowboardHUD* hud = playerHUD.Get();
    if (hud && IsTask(CurrentTutorialState))
    {
        hud->ShowTutorialTipBar(Localized(TaskKey(CurrentTutorialState, "bar_desc")));
    }
}

void SnowboardTutorialController::HideTipBar()
{
    if (SnowboardHUD* hud = playerHUD.Get())
    {
        hud->HideTutorialTipBar();
    }
}

void SnowboardTutorialController::StartTaskTimer()
{
    ResumeGame();
    // The game resumes even when there is no time limit to start.
    if (Tq_Timers::TqTimer* timer = taskTimeLimit.Get())
    {
        timer->Start();
    }
}

void SnowboardTutorialController::SetTutorialTimer()
{
    // The previous limit is stopped first, so that it cannot fail the task that is starting.
    taskTimeLimit.Stop();
    taskTimeLimit = nullptr;
    if (IsTask(CurrentTutorialState))
    {
        taskTimeLimit = SetTimer(
            TASK_TIME_LIMIT, [this] { TaskFailed(); }, false, 0);
    }
    if (Tq_Timers::TqTimer* timer = taskTimeLimit.Get())
    {
        // The limit is created paused so that reading the briefing costs no time; StartTaskTimer
        // sets it going.
        timer->Pause();
    }
}

// Zero means either that the time is up or that no limit is set.
double SnowboardTutorialController::TimeLeft() const
{
    const Tq_Timers::TqTimer* timer = taskTimeLimit.Get();
    return timer ? timer->timeRemaining : 0.0;
}

// Clears the progress of one attempt. The result flags, the EXP earned and the failure count are
// left alone, so a retry keeps the totals. A start time of 0 means that no hold or grind is being
// timed.
void SnowboardTutorialController::ClearTaskCounters()
{
    isFullJump = false;
    didBail = false;
    specialTrickComplete = false;
    waitForBailLock = false;
    firstGrab = SnowboardGrabTrick::eGrabType::None;
    grabInTransition = SnowboardGrabTrick::eGrabType::None;
    numberOfJumps = 0;
    numberOfGrabs = 0;
    did360Spin = false;
    didFlip = false;
    didSpecialTrick = false;
    didSlide = false;
    isCrouching = false;
    isGrinding = false;
    grabsInAir = 0;
    timeAtCrouchStart = 0.0f;
    timeAtGrindStart = 0.0f;
}

void SnowboardTutorialController::ResetTutorialVariables()
{
    ClearTaskCounters();
}

void SnowboardTutorialController::Update()
{
    // Timers are ticked even before the tutorial has started, and ahead of the task check in the
    // same frame.
    TickTimers();
    if (!started)
    {
        return;
    }
    EvaluateTask();
}

// Polls the current task, completes it when its counters allow and sends the value and maximum to
// the HUD. The checks are skipped while Busy, but the value is still worked out so that the
// display stays current.
void SnowboardTutorialController::EvaluateTask()
{
    int value = 0;
    int maximum = 1;
    switch (CurrentTutorialState)
    {
        case State::Task1Navigate: {
            maximum = PERCENT;
            if (!Busy())
            {
                SnowboardPawn* rider = Rider();
                const engine::Rigidbody* body = rider ? rider->Body() : nullptr;
                if (body)
                {
                    const float speed = body->GetVelocity().Magnitude();
                    // The hold must be unbroken: dropping below the speed, bailing or letting go
                    // of the speed input starts it over. The isCrouching flag marks that a hold is
                    // running.
                    if (speed < maxTutorialSpeed || RiderBailed() || !rider->HasSpeedInput())
                    {
                        isCrouching = false;
                        timeAtCrouchStart = 0.0f;
                    }
                    else if (!isCrouching)
                    {
                        isCrouching = true;
                        timeAtCrouchStart = Now();
                    }
                }
                if (timeAtCrouchStart != 0.0f)
                {
                    const float held = Now() - timeAtCrouchStart;
                    if (held >= SPEED_HOLD)
                    {
                        TaskCompleted();
                    }
                    // Held for half of SPEED_HOLD, this gives 50; the fraction is cut off, and the
                    // cap below keeps a late frame from showing more than 100.
                    value = static_cast<int>(held / SPEED_HOLD * PERCENT);
                }
            }
            // Once the task is complete the bar stays full, whatever the rider does next; after a
            // failure or during a respawn it reads 0.
            value = isTaskComplete ? PERCENT : (isTaskFailed || isRespawning ? 0 : std::min(value, PERCENT));
            break;
        }
        case State::Task2Jump:
            maximum = 2;
            if (!Busy())
            {
                if (RiderBailed())
                {
                    isFullJump = false;
                }
                // WaitForBail does the counting, so a jump shows up here only after its landing
                // has held.
                if (numberOfJumps >= 2)
                {
                    TaskCompleted();
                }
            }
            value = numberOfJumps;
            break;
        case State::Task3Spins:
            if (!Busy() && did360Spin)
            {
                TaskCompleted();
            }
            value = did360Spin ? 1 : 0;
            break;
        case State::Task4Grabs:
            maximum = 2;
            if (!Busy())
            {
                if (RiderBailed())
                {
                    // A bail drops the grabs of this jump only; those already banked in
                    // numberOfGrabs by an earlier trick remain.
                    grabsInAir = 0;
                    grabInTransition = SnowboardGrabTrick::eGrabType::None;
                }
                if (numberOfGrabs >= 2)
                {
                    TaskCompleted();
                }
            }
            value = numberOfGrabs;
            break;
        case State::Task5Flips:
            if (!Busy() && didFlip)
            {
                TaskCompleted();
            }
            value = didFlip ? 1 : 0;
            break;
        case State::Task6Slides:
            maximum = PERCENT;
            // The factor 0.5 fills the bar in two seconds: 1.5 seconds of grinding gives 75. A
            // full bar alone does not complete the task, as didSlide is set by OnTrick when the
            // trick is consumed.
            value = timeAtGrindStart != 0.0f
                        ? std::min(PERCENT, static_cast<int>((Now() - timeAtGrindStart) * 0.5f * PERCENT))
                        : 0;
            if (!Busy() && didSlide)
            {
                TaskCompleted();
            }
            break;
        case State::Task7SpecialTrick:
            if (!Busy() && didSpecialTrick)
            {
                TaskCompleted();
            }
            value = didSpecialTrick ? 1 : 0;
            break;
        default:
            return;
    }
    SnowboardHUD* hud = playerHUD.Get();
    SnowboardScoringHUD* scoring = hud ? hud->ScoringHUD() : nullptr;
    if (!scoring)
    {
        return;
    }
    // The task display returns when StartDelay ends the respawn.
    if (isRespawning)
    {
        scoring->HideTutorialTask();
        return;
    }
    scoring->TutorialUpdateTask(TaskNumber(CurrentTutorialState), value, maximum);
}

void SnowboardTutorialController::OnTrickStart(SnowboardScoringTrickRef /*aTrick*/)
{
    if (Busy() || CurrentTutorialState != State::Task2Jump)
    {
        return;
    }
    const SnowboardPawn* rider = Rider();
    const SnowboardPhysicsComponent* physics = rider ? rider->PhysicsComponent() : nullptr;
    // Compares the leg extension at take-off with the crouched target: 0.6 against a target of 0.8
    // is 0.75 of a full jump. The first test prevents a division by zero. The jump is only marked
    // here and is counted after the landing.
    if (physics && physics->GetCrouchedTargetLegExtension() > 0.0f &&
        physics->GetLegExtensionPercent() / physics->GetCrouchedTargetLegExtension() >= FULL_JUMP_EXTENSION)
    {
        isFullJump = true;
    }
}

void SnowboardTutorialController::OnLanded()
{
    if (Busy())
    {
        return;
    }
    didBail = false;
    // One watch at a time: a second landing during the wait starts no other coroutine, so one jump
    // cannot be counted twice.
    if (!waitForBailLock)
    {
        StartCoroutine(WaitForBail());
    }
}

// Counts a marked jump only if no bail arrives within BAIL_WAIT of the landing, because a fall can
// follow a touchdown that looked good.
engine::Routine SnowboardTutorialController::WaitForBail()
{
    waitForBailLock = true;
    co_await engine::WaitForSeconds{BAIL_WAIT};
    if (!didBail)
    {
        // The task or the rider's state may have changed during the wait, so both are checked
        // again before the jump is counted.
        if (CurrentTutorialState != State::Task2Jump || RiderBailed())
        {
            isFullJump = false;
        }
        else if (isFullJump)
        {
            ++numberOfJumps;
            isFullJump = false;
        }
    }
    waitForBailLock = false;
}

void SnowboardTutorialController::OnBail(SnowboardScoringTrickRef /*aTrick*/)
{
    if (Busy())
    {
        return;
    }
    // Bails during grabs need nothing here, since EvaluateTask polls for them and drops the grabs
    // in the air.
    switch (CurrentTutorialState)
    {
        case State::Task1Navigate:
            isCrouching = false;
            timeAtCrouchStart = 0.0f;
            break;
        case State::Task2Jump:
            didBail = true;
            break;
        case State::Task6Slides:
            isGrinding = false;
            timeAtGrindStart = 0.0f;
            break;
        default:
            break;
    }
}

void SnowboardTutorialController::OnTrickChange(SnowboardScoringTrickRef aTrick)
{
    if (Busy() || !aTrick)
    {
        return;
    }
    if (CurrentTutorialState == State::Task4Grabs)
    {
        const SnowboardGrabTrick::eGrabType grab = aTrick->CurrentGrabType();
        // Takes at most two grabs per trick, and each must differ from the last one taken and from
        // the one remembered at the end of the previous trick. Landing grab A banks one; on the
        // next jump A is refused and B brings the total to two.
        if (grab != SnowboardGrabTrick::eGrabType::None && grabsInAir <= 1 && grab != grabInTransition &&
            grab != firstGrab)
        {
            ++grabsInAir;
            grabInTransition = grab;
        }
    }
    else if (CurrentTutorialState == State::Task6Slides && !isGrinding)
    {
        if (aTrick->IsGrinding() && !RiderBailed())
        {
            isGrinding = true;
            // The start time is what measures the slide; OnTrickUpdate and OnTrick both compare it
            // with GRIND_HOLD.
            timeAtGrindStart = Now();
        }
        else
        {
            isGrinding = false;
        }
    }
}

void SnowboardTutorialController::OnTrickUpdate(SnowboardScoringTrickRef aTrick)
{
    if (Busy() || CurrentTutorialState != State::Task6Slides || !aTrick)
    {
        return;
    }
    if (aTrick->IsGrinding() && !RiderBailed())
    {
        return;
    }
    isGrinding = false;
    // A grind that ended too soon loses its start time. One that was long enough keeps it, so that
    // OnTrick can still credit it when the trick is consumed.
    if (Now() - timeAtGrindStart < GRIND_HOLD)
    {
        timeAtGrindStart = 0.0f;
    }
}

// Credits a finished trick to the current task. The handlers that run during a trick only gather
// candidates, so a grab, a slide or a special trick counts once the trick is consumed.
void SnowboardTutorialController::OnTrick(SnowboardScoringTrickRef aTrick)
{
    if (Busy() || !aTrick)
    {
        return;
    }
    engine::Log::Info("Half-spin amount: " + std::to_string(aTrick->HalfSpinCount()), this);
    engine::Log::Info("Flip amount: " + std::to_string(aTrick->FlipCount()), this);
    engine::Log::Info("Flip direction: " + std::string(engine::EnumName(aTrick->FlipDirection())), this);
    switch (CurrentTutorialState)
    {
        case State::Task3Spins:
            // Two half spins make the full 360 degrees. The flag stays set, so a weaker trick
            // afterwards cannot undo it.
            did360Spin = did360Spin || aTrick->HalfSpinCount() >= 2;
            break;
        case State::Task4Grabs:
            // Remembers the last grab so that the next trick has to show a different one.
            firstGrab = grabInTransition;
            // One banked grab plus two in the air still gives 2, the maximum shown on the HUD.
            numberOfGrabs = std::min(2, numberOfGrabs + grabsInAir);
            grabsInAir = 0;
            break;
        case State::Task5Flips:
            didFlip = didFlip || aTrick->FlipCount() >= 1;
            break;
        case State::Task6Slides:
            // Needs both a grind in the trick and enough time since it began; a start time of 0
            // means that the grind was dropped as too short or ended in a bail.
            if (aTrick->CurrentGrind() != SnowboardGrindTrick::eGrindType::None && timeAtGrindStart != 0.0f &&
                Now() - timeAtGrindStart >= GRIND_HOLD)
            {
                didSlide = true;
            }
            break;
        case State::Task7SpecialTrick:
            didSpecialTrick = didSpecialTrick || specialTrickComplete;
            break;
        default:
            break;
    }
}

void SnowboardTutorialController::OnSpecialTrick(SnowboardScoringTrickRef /*aTrick*/,
                                                 SnowboardScoringActiveSpecialTrick aSpecial)
{
    // Only the misty flip satisfies the last task, and it still has to reach OnTrick before it
    // counts.
    if (!Busy() && CurrentTutorialState == State::Task7SpecialTrick && aSpecial.Type == eSpecialTrick::misty_flip)
    {
        specialTrickComplete = true;
    }
}

void SnowboardTutorialController::TaskCompleted()
{
    // The counters keep their values after success, so EvaluateTask may ask again; this guard lets
    // one result through and ignores a time limit that runs out afterwards.
    if (isTaskComplete || isTaskFailed)
    {
        return;
    }
    isTaskComplete = true;
    taskTimeLimit.Stop();
    QueueCentreMessage("tutorialv2_ingame_msg_taskcompleted");
    EndTaskControls();
    StartCoroutine(ResultDelay(true));
}

void SnowboardTutorialController::TaskFailed()
{
    if (isTaskComplete || isTaskFailed)
    {
        return;
    }
    isTaskFailed = true;
    // Counts every failed attempt, so retries of the same task add up.
    ++failedTasks;
    taskTimeLimit.Stop();
    engine::Log::Info("Tutorial task failed", this);
    QueueCentreMessage("tutorialv2_ingame_msg_taskfailed");
    EndTaskControls();
    StartCoroutine(ResultDelay(false));
}

// Takes the controls away for the result delay; StartDelay gives input back when the next attempt
// begins.
void SnowboardTutorialController::EndTaskControls()
{
    HideTipBar();
    LockInput();
    if (SnowboardHUD* hud = playerHUD.Get())
    {
        hud->DeactiveTutorialGlow();
        hud->HideControls();
    }
}

engine::Routine SnowboardTutorialController::ResultDelay(bool aSuccess)
{
    isDelayPopupValid = true;
    co_await engine::WaitForSeconds{RESULT_DELAY};
    // RestartTutorial clears the flag during the wait, so the result of the abandoned attempt
    // brings up no popup.
    if (!isDelayPopupValid)
    {
        co_return;
    }
    ClearCentreMessages();
    ClearComboSum();
    if (aSuccess)
    {
        ShowSucceedPopUp();
    }
    else
    {
        ShowFailPopUp();
    }
}

// Marks the task as done and reports through aWasDone whether it already was. For a state that is
// not a task aWasDone keeps the caller's value. The caller must have checked that playerProfile is
// set.
void SnowboardTutorialController::SetDoneFlag(TutorialState aState, bool& aWasDone)
{
    SnowboardPlayerProfile& profile = *playerProfile;
    switch (aState)
    {
        case State::Task1Navigate:
            aWasDone = profile.HasDoneTutorialTask1();
            profile.SetHasDoneTutorialTask1(true);
            break;
        case State::Task2Jump:
            aWasDone = profile.HasDoneTutorialTask2();
            profile.SetHasDoneTutorialTask2(true);
            break;
        case State::Task3Spins:
            aWasDone = profile.HasDoneTutorialTask3();
            profile.SetHasDoneTutorialTask3(true);
            break;
        case State::Task4Grabs:
            aWasDone = profile.HasDoneTutorialTask4();
            profile.SetHasDoneTutorialTask4(true);
            break;
        case State::Task5Flips:
            aWasDone = profile.HasDoneTutorialTask5();
            profile.SetHasDoneTutorialTask5(true);
            break;
        case State::Task6Slides:
            aWasDone = profile.HasDoneTutorialTask6();
            profile.SetHasDoneTutorialTask6(true);
            break;
        case State::Task7SpecialTrick:
            aWasDone = profile.HasDoneTutorialTask7();
            profile.SetHasDoneTutorialTask7(true);
            break;
        default:
            break;
    }
}

void SnowboardTutorialController::ShowSucceedPopUp()
{
    if (!IsTask(CurrentTutorialState))
    {
        return;
    }
    PopUpController* popup = Popups();
    if (popup)
    {
        popup->ShowTutorialPopup(Localized(TaskKey(CurrentTutorialState, "tip_completed_desc")),
                                 Localized(SUCCESS_TITLE), this, "ContinueToNextTutorialTask", "", true, -1);
        PauseGame();
    }
    // Starts as true, so without a profile the smaller claim is made and the repeat reward is
    // added.
    bool wasDone = true;
    if (playerProfile)
    {
        SetDoneFlag(CurrentTutorialState, wasDone);
    }
    // EXP only adds up here; NextTutorialTask pays out the total after the last task.
    EXP += wasDone ? REPEAT_SUCCESS_EXP : FIRST_SUCCESS_EXP;
    // Moving on has to come after the reward, because after the last task NextTutorialTask pays
    // out EXP at once.
    if (!popup)
    {
        ContinueToNextTutorialTask();
    }
}

void SnowboardTutorialController::ShowFailPopUp()
{
    if (!IsTask(CurrentTutorialState))
    {
        return;
    }
    PopUpController* popup = Popups();
    // With no popup to offer a choice, a failed task is skipped without a reward instead of being
    // retried without end.
    if (!popup)
    {
        NextTutorialTask();
        return;
    }
    // The player can retry or skip; both callbacks resume the game, except that skipping the last
    // task goes on to the final payout.
    popup->ShowTutorialPopup(Localized(TaskKey(CurrentTutorialState, "tip_completed_desc")), Localized(FAILED_TITLE),
                             this, "RetryTutorialTask", "NextTutorialTask", false, -1);
    PauseGame();
}

void SnowboardTutorialController::ContinueToNextTutorialTask()
{
    NextTutorialTask();
}

void SnowboardTutorialController::NextTutorialTask()
{
    const int next = TaskNumber(CurrentTutorialState) + 1;
    // The qty entry bounds the tasks, so it has to come directly after the last one in the enum.
    if (next < static_cast<int>(State::qty))
    {
        ResumeGame();
        StartTutorial(static_cast<State>(next));
        return;
    }
    // All tasks are over: the total is logged and paid into the profile, and the handlers are
    // removed so that later tricks reach nothing. Without a popup to call LeaveTutorial, it is
    // called directly.
    SnowboardAnalyticsHelper::LogResourceEvent(EXP, SnowboardAnalyticsHelper::eResourceEventItemType::Reward,
                                               "Tutorial");
    if (playerProfile)
    {
        playerProfile->AddEXP(EXP);
    }
    UnregisterEvents();
    if (PopUpController* popup = Popups())
    {
        popup->ShowLargeInfoPopup(engine::TextFormat::Format(Localized("tutorialv2_popup_desc_completed"), EXP),
                                  Localized("tutorialv2_popup_title_congratsshort"), this, "LeaveTutorial", -1);
        return;
    }
    LeaveTutorial();
}

// Passing the current state on leads through a respawn, as the first spawn is already used up; the
// counters are cleared in OnRespawn.
void SnowboardTutorialController::RetryTutorialTask()
{
    ResumeGame();
    StartTutorial(CurrentTutorialState);
}

// Starts the current task over, not the whole tutorial. The pending result popup and the time
// limit are cancelled first, so neither can act on the new attempt.
void SnowboardTutorialController::RestartTutorial()
{
    isDelayPopupValid = false;
    taskTimeLimit.Stop();
    ClearTaskCounters();
    HideTipBar();
    LockInput();
    ClearCentreMessages();
    ClearComboSum();
    StartTutorial(CurrentTutorialState);
}

// Resumes the game and restores the global game mode before the scene changes, so the next scene
// does not start in tutorial mode. With no previous scene recorded, nothing is loaded and the
// player stays here.
void SnowboardTutorialController::LeaveTutorial()
{
    ResumeGame();
    if (UISoundController* sounds = UISoundController::GetInstance())
    {
        sounds->StopUIMusic(false);
    }
    SnowboardConst::GAME_MODE = SnowboardConst::PRE_TUTORIAL_GAME_MODE;
    const std::string& back = SnowboardMenuHelper::Instance().KEY_PREV_SCENE;
    engine::Log::Info("Leaving the tutorial for " + (back.empty() ? std::string("(no scene)") : back), this);
    if (!back.empty())
    {
        engine::SceneManager::LoadScene(back);
    }
}

// Does nothing without an active game, so callers need not check for one.
void SnowboardTutorialController::PauseGame()
{
    if (Tq_GameplayFramework::TqGame* game = ActiveGame())
    {
        game->PauseGame();
    }
}

void SnowboardTutorialController::ResumeGame()
{
    if (Tq_GameplayFramework::TqGame* game = ActiveGame())
    {
        game->ResumeGame();
    }
}

void SnowboardTutorialController::LockInput()
{
    if (SnowboardController* controller = playerController.Get())
    {
        controller->LockInput();
    }
}

void SnowboardTutorialController::UnlockInput()
{
    if (SnowboardController* controller = playerController.Get())
    {
        controller->UnlockInput();
    }
}

void SnowboardTutorialController::QueueCentreMessage(const char* aKey)
{
    SnowboardHUD* hud = playerHUD.Get();
    SnowboardScoringHUD* scoring = hud ? hud->m_scoringHUD.Get() : nullptr;
    if (scoring)
    {
        // The points are 0, so the message manager shows the large line without a points line
        // below it.
        scoring->QueueMessage(SnowboardScoringMessage(Localized(aKey), SnowboardScoringMessage::eMessageType::objective,
                                                      0, SnowboardScoringMessage::eMessageEffect::pop_and_shake));
    }
}

void SnowboardTutorialController::ClearCentreMessages()
{
    SnowboardHUD* hud = playerHUD.Get();
    SnowboardScoringHUD* scoring = hud ? hud->m_scoringHUD.Get() : nullptr;
    if (SnowboardScoringMessageManager* manager = scoring ? scoring->m_messageManager.Get() : nullptr)
    {
        manager->ClearMessagesExceptType(0);
    }
}

// Zeroes the points sum before a result popup or a restart, so that points from the finished
// attempt do not carry over into the next.
void SnowboardTutorialController::ClearComboSum()
{
    if (SnowboardScoringComponent* scoring = Scoring())
    {
        scoring->ScoringMultiplier().SetPointsSum(0);
    }
}
