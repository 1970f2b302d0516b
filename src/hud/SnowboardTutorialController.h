/*
 * Declares the state machine that runs the guided tutorial. CurrentTutorialState names the task in
 * hand, and the flags and counters declared after it hold what the rider has done so far. The
 * rider's trick, landing and bail callbacks, the task clock and the delay routines are all members
 * of this one object and share that state, so a change to one flag can affect several of them.
 * Other HUD code reaches the object through Instance(), as the how-to-play pages do when their
 * continue button hands control over.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Routine.h"

#include "foundation/TqTimer.h"
#include "framework/TqFrameworkBehaviour.h"
#include "rules/SnowboardRunTutorial.h"
#include "rules/SnowboardScoringComponent.h"
#include "rules/SnowboardScoringTrick.h"

#include <cstdint>
#include <string>

// Forward declarations are enough here because the header holds these classes only by pointer or
// engine::Ref. A source file that calls into them needs their full headers.
class SnowboardController;
class SnowboardHUD;
class SnowboardPawn;
class SnowboardPlayerProfile;

namespace engine
{
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqSpawnPoint;
} // namespace Tq_GameplayFramework

// The guided tutorial: the how-to-play pages, then seven tasks in order, each respawned
// at its spawn point, briefed by a popup, timed for 90 s, judged from the rider's scoring
// events and answered by a result popup (go on, retry or skip); at the end the earned
// experience is credited once and the player goes back where the tutorial was started.
class SnowboardTutorialController : public SnowboardRunTutorial
{
    ENGINE_CLASS(SnowboardTutorialController)

public:
    // The tasks run from 1 to 7 without gaps, so a task's value is also its number. None comes
    // before them and qty, at 8, is one past the last task, so neither is a task to play.
    enum class TutorialState : std::int32_t
    {
        None = 0,
        Task1Navigate = 1,
        Task2Jump = 2,
        Task3Spins = 3,
        Task4Grabs = 4,
        Task5Flips = 5,
        Task6Slides = 6,
        Task7SpecialTrick = 7,
        qty = 8,
    };

    static constexpr float TASK_TIME_LIMIT = 90.0f;
    static constexpr float START_DELAY = 2.0f;
    static constexpr float RESULT_DELAY = 3.0f;
    static constexpr float BAIL_WAIT = 0.2f;
    static constexpr float SPEED_HOLD = 5.0f;
    static constexpr float GRIND_HOLD = 2.0f;
    static constexpr float FULL_JUMP_EXTENSION = 0.9f;
    static constexpr int FIRST_SUCCESS_EXP = 100;
    static constexpr int REPEAT_SUCCESS_EXP = 50;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Only this class sets the instance, in its Awake.
    static SnowboardTutorialController* Instance() { return static_cast<SnowboardTutorialController*>(instance.Get()); }

    // Overrides the base, so code that knows only SnowboardRunTutorial can still fail the current
    // task.
    void TaskFailed() override;
    void TaskCompleted();
    // Called by the how-to-play pages when the player presses continue; the pages do not close
    // themselves.
    void CloseTutorialPages();
    void RestartTutorial();
    void ShowMenuTaskPopup();
    void ShowTaskPopup();
    void UnregisterEvents();
    void LeaveTutorial();
    void OnRespawn();
    void StartTaskTimer();
    void ContinueToNextTutorialTask();
    void NextTutorialTask();
    void RetryTutorialTask();
    void ResetTutorialVariables();

    bool IsRespawning() const { return isRespawning; }
    TutorialState CurrentState() const { return CurrentTutorialState; }
    int EarnedEXP() const { return EXP; }
    int FailedTasks() const { return failedTasks; }
    bool IsTaskComplete() const { return isTaskComplete; }
    bool IsTaskFailed() const { return isTaskFailed; }
    double TimeLeft() const;
    // The current task's 90 s clock; none outside a task.
    const Tq_Timers::TqTimer* TaskTimer() const { return taskTimeLimit.Get(); }
    engine::SceneObject* Pages() const { return tutorialHandler.Get(); }

    // The task's localisation keys.
    static std::string TaskKey(TutorialState aState, const char* aPart);

private:
    void StartTutorial(TutorialState aState);
    void SpawnTutorialPlayer();
    void ShowTipBar();
    void HideTipBar();
    // A task's end: the tip bar slides out, input locks, the glows and controls go.
    void EndTaskControls();
    void SetTutorialTimer();
    void ShowSucceedPopUp();
    void ShowFailPopUp();
    void ClearTaskCounters();
    void PauseGame();
    void ResumeGame();
    void LockInput();
    void UnlockInput();
    void QueueCentreMessage(const char* aKey);
    void ClearCentreMessages();
    void ClearComboSum();
    void EvaluateTask();
    // True while a result stands or a respawn is under way. Because isRespawning starts out true,
    // a new controller counts as busy until that flag is first cleared.
    bool Busy() const { return isTaskComplete || isTaskFailed || isRespawning; }
    bool RiderBailed() const;
    SnowboardPawn* Rider() const;
    SnowboardScoringComponent* Scoring() const;
    Tq_GameplayFramework::TqSpawnPoint* TaskSpawnPoint(TutorialState aState) const;
    void FindPlayer();
    void SetDoneFlag(TutorialState aState, bool& aWasDone);
    float Now() const;

    engine::Routine StartDelay();
    // The verdict is passed by value, so the routine keeps the one it was started with even if
    // isTaskComplete or isTaskFailed changes while it waits.
    engine::Routine ResultDelay(bool aSuccess);
    engine::Routine WaitForBail();

    void OnTrick(SnowboardScoringTrickRef aTrick);
    void OnSpecialTrick(SnowboardScoringTrickRef aTrick, SnowboardScoringActiveSpecialTrick aSpecial);
    void OnTrickChange(SnowboardScoringTrickRef aTrick);
    void OnTrickUpdate(SnowboardScoringTrickRef aTrick);
    void OnTrickStart(SnowboardScoringTrickRef aTrick);
    void OnLanded();
    void OnBail(SnowboardScoringTrickRef aTrick);

    TutorialState CurrentTutorialState = TutorialState::None;
    TutorialState NextState = TutorialState::None;
    engine::Ref<engine::SceneObject> tutorialHandler;
    engine::Ref<Tq_GameplayFramework::TqSpawnPoint> spawnPointJump;
    engine::Ref<Tq_GameplayFramework::TqSpawnPoint> spawnPointRail;
    engine::Ref<Tq_GameplayFramework::TqSpawnPoint> spawnPointSpeed;
    // TaskTimer() hands out what this handle holds, so its callers must expect null when no task
    // is being timed.
    Tq_Timers::TqTimerHandle taskTimeLimit;
    engine::Ref<SnowboardController> playerController;
    engine::Ref<SnowboardHUD> playerHUD;
    // A plain pointer, unlike the engine::Ref members around it. It is null until assigned, and it
    // cannot tell when the profile it points to has gone.
    SnowboardPlayerProfile* playerProfile = nullptr;
    engine::Ref<SnowboardScoringComponent> subscribed;
    int EXP = 0;
    bool isFirstSpawn = true;
    int numberOfJumps = 0;
    int numberOfGrabs = 0;
    bool did360Spin = false;
    bool didFlip = false;
    bool didSpecialTrick = false;
    bool didSlide = false;
    bool isCrouching = false;
    bool isGrinding = false;
    bool isTaskFailed = false;
    bool isTaskComplete = false;
    bool isFullJump = false;
    bool isDelayPopupValid = false;
    SnowboardGrabTrick::eGrabType firstGrab = SnowboardGrabTrick::eGrabType::None;
    SnowboardGrabTrick::eGrabType grabInTransition = SnowboardGrabTrick::eGrabType::None;
    // A member rather than a constant like the limits at the top, so its value can differ from one
    // instance to another.
    float maxTutorialSpeed = 16.6f;
    bool didBail = false;
    bool specialTrickComplete = false;
    bool waitForBailLock = false;
    float timeAtCrouchStart = 0.0f;
    float timeAtGrindStart = 0.0f;
    int grabsInAir = 0;
    // Starts true, unlike the two result flags, which makes Busy() hold from construction on.
    bool isRespawning = true;
    bool started = false;
    int failedTasks = 0;
};
// Repeats the enumerators by name for reflection, so a state added to the enum has to be added
// here as well.
ENGINE_ENUM(SnowboardTutorialController::TutorialState, "SnowboardTutorialController.TutorialState", None,
            Task1Navigate, Task2Jump, Task3Spins, Task4Grabs, Task5Flips, Task6Slides, Task7SpecialTrick, qty)
