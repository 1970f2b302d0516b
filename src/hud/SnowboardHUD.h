#pragma once

#include "engine/core/CastCache.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Routine.h"

#include "content/SnowboardConst.h"
#include "framework/TqHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "rules/SnowboardRunHUD.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class AudioClip;
class AudioSource;
class KitButton;
class KitText;
class KitToggle;
class SceneObject;
struct KitPointerEvent;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqAchievement;
class TqSpawnPoint;
} // namespace Tq_GameplayFramework

namespace Tq_SnowboardGame::LegacyInput
{
struct eInputEvent;
}

namespace TqPlugin
{
class TqScreen;
}

class SnowboardController;
class SnowboardEditModeHandler;
class SnowboardPlayerProfile;
class SnowboardPlayerState;
class SkatingInGameOption;

// The in-run HUD of one local player: it loads its layout, runs the touch stick and the
// four action buttons (one finger steers, one button is held at a time), the run timer
// with its countdowns and beeps, opens and closes the pause, owns the scoring display and
// the touch-layout editor, and puts a rider that must respawn back at the run's respawn
// point while the screen is covered.
class SnowboardHUD : public Tq_GameplayFramework::TqHUD, public SnowboardRunHUD
{
    ENGINE_CLASS(SnowboardHUD)

public:
    enum class ButtonInput : std::int32_t
    {
        GrabButton = 0,
        GrindButton = 1,
        KickButton = 2,
        OllieButton = 3,
        NotActive = 4,
    };

    enum class eUIMode : std::int32_t
    {
        normal = 0,
        edit = 1,
    };

    // The HUD's own sounds, in the order of SOUND_NAMES.
    enum class eHUDSound : std::int32_t
    {
        ItemPickup = 0,
        CountdownBeep = 1,
        EndBeep = 2,
        LevelEnd = 3,
        Loop = 4,
        MissedFlag = 5,
        Checkpoint = 6,
        Boost = 7,
        Count = 8,
    };
    static const std::array<const char*, static_cast<std::size_t>(eHUDSound::Count)> SOUND_NAMES;

    void Start() override;
    void Update() override;
    // Objective and in-run achievement unlocks become scoring messages while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Losing focus during the run opens the pause.
    void OnApplicationFocus(bool aFocused) override;
    // Hands the intro over to the run: the player is ready and the white fade starts
    // (the tutorial has none); "OnCinematicEnd" goes out to everyone on every call.
    void SkipCinematic() override;
    void ClearScore() override { ClearPointsRoller(); }
    // The fade has covered the screen: OnCinematicOver goes out and the intro's view ends.
    void OnFadInDone();
    // Marks the player ready; the game state then skips the intro on every HUD.
    void ReadyToSkipCinematic();
    // The key that skips a cinematic or a replay: jump released, any pad or keyboard key
    // pressed, or a TV remote's rear grab released.
    static bool IsSkipKeyPressed();
    // The start countdown "3", "2", "1", "GO!" on the centre messages with a beep each,
    // stepped each frame until the rules object's start timer runs out.
    engine::Routine StartCountdown() override;
    // Two beeps a tenth of a second apart.
    engine::Routine ThirtySecondDoubleBeep();
    // A beep each second over the last 10 s (15 s in boardercross, with a hurry-up notice),
    // the timer red meanwhile; ends when the clock rises above the start amount again.
    engine::Routine CountDown();
    engine::Routine BoardercrossCountDown();

    // Covers the screen and respawns the controller's rider under cover: at the tutorial's
    // point when isTutorial and a point is given, else at the run's respawn point.
    void FadeInAndOutRespawn(bool isTutorial, Tq_GameplayFramework::TqSpawnPoint* aSpawnPoint) override;
    // The fade's callbacks.
    void PrepareForRespawn();
    // False while the rider waits for its first update; the respawn is tried again next frame.
    bool RespawnPawn();

    // Boardercross: the player's time allowance minus the run time so far, at least 0,
    // frozen once the player has finished.
    double TimeAttackTimeLeft() const override;
    bool IsTimeAttackTimerDone() const { return TimeAttackTimeLeft() <= 0.0; }
    // Headless there are no fades to draw; the call is kept where the screens will fade.
    void FadeIn() override {}
    void PlayBoostSound() override { PlaySound(eHUDSound::Boost); }
    void PlayMissedFlagSound() override { PlaySound(eHUDSound::MissedFlag); }
    void PlayCheckpointSound() override { PlaySound(eHUDSound::Checkpoint); }
    void PlayLoopSound() { PlaySound(eHUDSound::Loop); }
    // A letter slot shows whether the current track's letter is collected.
    void UpdatePickupHUD(int aIndex);
    void OnItemPickedUp(int aIndex);
    void OnSnowflakePickedUp();
    void ClearPointsRoller() override;

    // Toggles the pause and its menu: ignored during the countdown, after the run, while
    // exiting or quitting; releases a held action button first.
    void pause_game();
    // The pause menu resumes the run.
    void resume_game();
    // The pause menu's buttons; headless they have nothing to do here.
    void restart_game() {}
    void exit_game() {}
    bool IsPaused() const;

    // Touch controls.
    void UpdateUIForNormalMode();
    void grindButtonDelegate(engine::KitPointerEvent& aEvent);
    void ollieButtonDelegate(engine::KitPointerEvent& aEvent);
    void grabButtonDelegate(engine::KitPointerEvent& aEvent);
    void kickButtonDelegate(engine::KitPointerEvent& aEvent);
    void reset_stick();
    void sync_stick_lock();
    void set_opacity(OpacityLevel aLevel);
    void change_steer(SteeringSystem aSteer);
    void ChangeUIMode(eUIMode aMode);
    void RefreshButtonUIBlock();
    void SetUIActive(bool isActive);
    void HideOnScreenControls();
    void UnhideOnscreenControls();
    // At the finish: the controls stay hidden for the rest of the run.
    void HideControls() override;
    void OnControllerActivity(bool aActive);
    void OnTouchActivity();
    // Hide and show the controls as a game pad comes into and out of use; nothing calls them.
    void OnControllerUsed();
    void OnControllerDisused();
    void OnPauseGame() { activeButton = ButtonInput::NotActive; }
    // Lights the controls a tutorial task (its state number) uses, none while a game pad is in use.
    void ActivateTutorialGlow(int aState);
    void DeactiveTutorialGlow();
    // The glows now lit, by name ("up", "jump button", ...), in the table's order.
    std::vector<std::string> LitGlows() const;

    // The cinematic's song label goes SONG_LABEL_SECONDS after the HUD starts.
    void HideMusic();
    // The in-game song banner plays in with the new song's name and hides MUSIC_BAR_SECONDS later.
    void OnMusicChange(const std::string& musicText);
    void HideMusicBar();
    static constexpr float SONG_LABEL_SECONDS = 3.0f;
    static constexpr float MUSIC_BAR_SECONDS = 10.0f;
    // The layout keeps its aspect on the new screen; its width scale never drops below minWidthRatio.
    void OnScreenResize();
    // On a TV that crops the picture, the UI camera widens to keep the layout inside.
    void InitOverscanCamera();

    // The tutorial's tip bar: its text, slid up from below the screen's edge over 1 s, or
    // back down out of sight.
    void ShowTutorialTipBar(const std::string& aTip);
    void HideTutorialTipBar();
    static constexpr float TIP_BAR_SHOWN_Y = 0.0f;
    static constexpr float TIP_BAR_HIDDEN_Y = -2.0f;
    // The floating bar of a TV that crops the picture rests higher and hides further down.
    static constexpr float TIP_BAR_SHOWN_Y_OVERSCAN = -1.5f;
    static constexpr float TIP_BAR_HIDDEN_Y_OVERSCAN = -4.0f;
    static constexpr float TIP_BAR_SLIDE_SECONDS = 1.0f;
    bool AreControlsHidden() const { return onScreenControlsHidden; }

    engine::Vector2 GetStickDeadzone() const;
    float StickSteeringCurve() const;
    float StickSpeedCurve() const;
    float StickBrakeCurve() const { return StickSpeedCurve(); }
    float StickSpinFlipCurve() const;
    float StickBalanceCurve() const { return StickSpinFlipCurve(); }
    float StickSteeringInterpolationRate() const;

    // The HUD's controller as the local player's, or null (a replay).
    SnowboardController* PlayerController() const;
    SnowboardPlayerProfile* CurrentProfile() const;
    SnowboardScoringHUD* ScoringHUD() const override;
    const std::string& TimerText() const { return timerText; }
    bool IsTimerRed() const { return timerRed; }
    const std::string& StanceText() const { return stanceText; }

    // The HUD last started; cleared when a HUD is disabled.
    static inline engine::Ref<SnowboardHUD> INSTANCE;
    // Raised with the resource name of every HUD sound as it starts.
    static inline engine::Event<const std::string&> OnSoundPlayed;

    engine::Ref<SnowboardScoringHUD> m_scoringHUD;
    engine::Ref<SnowboardEditModeHandler> editModeHandler;
    engine::Ref<SkatingInGameOption> ingameOption;
    engine::Ref<engine::SceneObject> UI_HUD_GO;
    // The cinematic's song label, and the in-game song banner (the floating one on a TV with overscan).
    engine::Ref<engine::SceneObject> cinematicMusicGO;
    engine::Ref<engine::SceneObject> musicBar;
    bool isReplay = false;
    float profileVolume = 1.0f;
    float minWidthRatio = 0.01f;

    // Touch-control state.
    bool isTablet = false;
    float TabletStickDeadzoneMultiplier = 0.5f;
    engine::Vector2 RegularStickDeadzone{0.1f, 0.2f};
    float TabletStickCurveMultiplier = 0.7f;
    float stickInterpolationRate = 3.0f;
    engine::Vector2 CurrentInterpolatedJoystickPosition;
    engine::Vector2 LastRawJoystickInput;
    ButtonInput activeButton = ButtonInput::NotActive;
    eUIMode MODE = eUIMode::normal;
    int currentFingerId = -1;
    int stickTouchHoldCount = 0;
    bool isTouched = false;
    bool isStickLock = true;
    bool uiInitialized = false;
    engine::Rect ButtonUIBlock;
    engine::Vector3 stickOrigin;
    engine::Vector3 stickHomeCentre;
    bool stickDirty = true;
    bool onScreenControlsHiddenFromGameEnd = false;
    bool onScreenControlsHidden = false;
    bool isExitPopupActive = false;
    bool isQuittingGame = false;

    engine::Ref<engine::KitButton> stickBTN;
    engine::Ref<engine::KitButton> stickBaseBTN;
    engine::Ref<engine::KitButton> grabBTN;
    engine::Ref<engine::KitButton> grindBTN;
    engine::Ref<engine::KitButton> kickBTN;
    engine::Ref<engine::KitButton> ollieBTN;
    engine::Ref<engine::KitButton> balanceBar;
    engine::Ref<engine::KitButton> balanceKnob;
    std::array<engine::Ref<engine::SceneObject>, 4> stickGlows;
    std::array<engine::Ref<engine::SceneObject>, 4> buttonGlows;
    // The tutorial task whose glows were last asked for.
    int tutorialState = 0;

    // The tutorial's tip bar and its help button (which opens the task's popup again).
    engine::Ref<engine::SceneObject> tutorialBarGO;
    engine::Ref<engine::KitButton> tutorialBarBtn;
    engine::Ref<engine::KitText> tutorialText;

    // The boardercross speed text's effect copies, lit while the rider is boosting.
    engine::Ref<engine::SceneObject> speedometerGlow;

private:
    struct ButtonBinding
    {
        ButtonInput input;
        void (SnowboardController::*start)();
        void (SnowboardController::*end)();
    };

    void SetUp();
    void LoadClips();
    void LoadLayout();
    engine::SceneObject* FindInLayout(const char* aPath) const;
    engine::KitButton* ButtonInLayout(const char* aPath) const;
    void SetUpControls();
    void SetUpTopBar();
    void SetUpTutorialBar();
    void SlideTutorialTipBar(float aFromY, float aToY);
    void PlaceControls();
    void SteerByStickWithoutAccelerometer() const;
    void ShiftButtonContainer() const;
    void HandleButton(engine::KitPointerEvent& aEvent, const ButtonBinding& aBinding);
    void ReleaseAllButtons();
    void DriveStick(engine::Vector2 aTouch);
    void ReleaseStick(engine::Vector2 aTouch);
    void OfferInputs() const;
    void SetStickOffsets(engine::Vector3 aOffset) const;
    void UpdateBalanceBar() const;
    std::vector<engine::KitButton*> ControlButtons() const;

    void UpdateTimeSteps();
    void UpdateTimerText();
    std::optional<double> TimerSeconds() const;
    void UpdateStanceText();
    void SetTimerRed(bool aRed);
    // The last-seconds countdown from aStartAmount on the run's clock, or on the time-attack
    // clock with a hurry-up notice at the first beep of each run of beeps.
    engine::Routine LastSecondsCountDown(int aStartAmount, bool aTimeAttackClock);
    void PlaySound(eHUDSound aSound);
    void OnControllerBack(Tq_SnowboardGame::LegacyInput::eInputEvent& aEvent);
    bool MayPause() const;

    void WatchTimeAttack();
    // During the intro or on the replay HUD: a tap, a click or the skip key leaves it.
    void UpdateCinematicSkip();
    static bool IsSkipWanted();
    // The white overlay fades in over the intro's last view, then calls OnFadInDone.
    void StartHandOverFade();
    void HideCinematicBars();
    // Shows the intro's branch of the layout and hides the rest, or the reverse.
    void ToggleCinematicBars(bool isActive);
    // Boardercross: the camera's boost streaks show while the rider's speed boost runs.
    void DriveBoostEffect();
    // Boardercross: the rider's speed in the profile's unit.
    void ShowBoardercrossSpeed();
    void ShowSpeedGlow(const SnowboardScoringHUD& aScoring);
    void AnnounceUnlock(const char* aTitleKey, const Tq_GameplayFramework::TqAchievement* aAchievement);
    void SetUpSongLabel();
    void SetUpMusicBar();
    // The song and screen-size listeners of the run HUD.
    void ListenToSongsAndScreen();
    void StopListeningToSongsAndScreen();
    // The HUD of a replay, by its template or by the game it shows.
    bool IsReplayHud() const;
    // The debug cheats of this HUD's kind: the replay's restart, or the run's fake unlocks.
    void RegisterCheats();
    void UnregisterCheats();
    void RestartReplay();
    void UnlockFakeObjective();
    void UnlockFakeAchievement();
    // A screen the game cannot show (an unsupported aspect ratio) pauses the run.
    void PauseOnScreenError();
    void InitPawnColliders() const;

    bool isFading = false;
    bool shouldRespawn = false;
    double frozenTimeLeft = -1.0;
    bool isRespawnTutorial = false;
    engine::Ref<Tq_GameplayFramework::TqSpawnPoint> tutorialSpawnPoint;

    engine::Ref<engine::AudioSource> HUDAudioSource;
    std::array<engine::Ref<engine::AudioClip>, static_cast<std::size_t>(eHUDSound::Count)> clips;
    engine::Ref<engine::KitText> timeText;
    std::array<engine::Ref<engine::KitToggle>, 5> letterSlots;
    engine::Ref<engine::KitText> stanceLabel;
    // What the timer shows; centiseconds only in boardercross (-1 otherwise).
    struct ClockFace
    {
        int minutes = -1;
        int seconds = -1;
        int centiseconds = -1;
        bool operator==(const ClockFace&) const = default;
    };
    std::string timerText;
    // The face timerText was written for: the text changes once a second outside
    // boardercross while the milliseconds change every frame.
    ClockFace timerTextFace;
    std::string stanceText;
    // What stanceText was looked up from: the same key at the same localization revision
    // gives the same text, so the look-up runs only when one of them changes.
    const char* stanceTextKey = nullptr;
    std::uint64_t stanceTextRevision = 0;
    bool timerRed = false;
    std::int64_t previousTimespanMs = -1;
    bool isCountdownPlaying = false;
    bool hasDoubleBeepPlayed = false;
    bool hasEndSoundPlayed = false;
    bool isSetUp = false;
    engine::EventToken activityToken;
    engine::EventToken touchToken;
    engine::EventToken backToken;
    engine::EventToken startToken;
    engine::Ref<TqPlugin::TqScreen> resizingScreen;
    // The kind of cheats registered, so that the same ones go when the replay's game is gone.
    bool replayCheats = false;
    mutable CastCache<SnowboardController> m_playerController;
};
