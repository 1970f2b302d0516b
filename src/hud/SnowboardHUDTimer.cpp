// The HUD's run timer, its countdowns and beeps, the stance label and the HUD's sounds.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Resources.h"
#include "engine/ui/KitText.h"

#include "foundation/TqTimer.h"
#include "framework/TqGameState.h"
#include "framework/TqWorldInfo.h"
#include "hud/SnowboardHUD.h"
#include "hud/SnowboardScoringHUD.h"
#include "hud/SnowboardScoringMessageManager.h"
#include "hud/SnowboardTutorialController.h"
#include "rider/SnowboardController.h"
#include "rider/SnowboardPawn.h"
#include "rules/SnowboardGame.h"

#include <cmath>
#include <cstdio>

namespace
{
constexpr const char* SOUND_FOLDER = "Audio/Level_FX/";
constexpr const char* HURRY_UP_KEY = "ingame_msg_hurryup";
// The start countdown shows the seconds below this, then GO.
constexpr int START_COUNTDOWN = 4;
constexpr std::string_view GO_TEXT = "GO!";
constexpr double DOUBLE_BEEP_SECONDS = 30.0;
// From here UpdateTimeSteps starts CountDown, which beeps only from COUNTDOWN_AMOUNT down. Between
// the two the routine ends on its first pass and clears isCountdownPlaying, so it is started again
// until 10 seconds or fewer are left.
constexpr double COUNTDOWN_START_SECONDS = 30.0;
constexpr int COUNTDOWN_AMOUNT = 10;
constexpr int BOARDERCROSS_COUNTDOWN_AMOUNT = 15;
// In seconds. Both beeps share the HUD's one source, so the second cuts whatever is left of the
// first after this gap.
constexpr float DOUBLE_BEEP_GAP = 0.1f;
constexpr double MS_PER_SECOND = 1000.0;
constexpr std::int64_t MS_PER_MINUTE = 60000;
const engine::Color TIMER_RED = {1.0f, 0.0f, 0.0f, 1.0f};

const SnowboardGame* ActiveSnowboardGame()
{
    return SnowboardGame::Active();
}

const Tq_GameplayFramework::TqGameState* ActiveGameState()
{
    const SnowboardGame* game = ActiveSnowboardGame();
    return game ? game->GameState() : nullptr;
}

bool IsBoardercross()
{
    const SnowboardGame* game = ActiveSnowboardGame();
    return game && game->gameMode == eSnowboardGameMode::Boardercross;
}

// Without a game or its state this gives 0, which LastSecondsCountDown takes as time run out.
double TimeRemaining()
{
    const Tq_GameplayFramework::TqGameState* state = ActiveGameState();
    return state ? state->TimeRemaining : 0.0;
}
} // namespace

// Indexed by the value of eHUDSound, as clips is, so the names must stand in the enum's order.
// Count fixes the size: one name too few would leave a null pointer, from which LoadClips would
// build a std::string.
const std::array<const char*, static_cast<std::size_t>(SnowboardHUD::eHUDSound::Count)> SnowboardHUD::SOUND_NAMES = {
    "ingame_pickup_items", "ingame_timer_runningout_beep", "ingame_go_beep",        "ingame_round_end", "loop_the_loop",
    "missed_flags",        "checkpoint_reached",           "timeattack_boostgained"};

// A clip that cannot be loaded leaves its slot null and the rest still load; PlaySound later
// passes over that slot in silence.
void SnowboardHUD::LoadClips()
{
    for (std::size_t index = 0; index < clips.size(); ++index)
    {
        const std::string name = SOUND_NAMES[index];
        clips[index] = engine::Resources::Load<engine::AudioClip>(SOUND_FOLDER + name);
        if (!clips[index])
        {
            engine::Log::Warning("Cannot find audio resource " + name + ".");
        }
    }
}

// Each sound takes over the HUD's one source, so a new sound cuts the one before.
void SnowboardHUD::PlaySound(eHUDSound aSound)
{
    engine::AudioSource* source = HUDAudioSource.Get();
    engine::AudioClip* clip = clips[static_cast<std::size_t>(aSound)].Get();
    if (!source || !clip)
    {
        return;
    }
    source->clip = clip;
    source->Play();
    OnSoundPlayed.Raise(SOUND_NAMES[static_cast<std::size_t>(aSound)]);
}

// Polls the game's start timer once a frame and takes a step at each further second. With
// START_COUNTDOWN at 4 the text is 3 once 4.0 seconds or fewer are left, 2 at 3.0, 1 at 2.0 and
// GO! at 1.0, the last with EndBeep. Then countdown is 0 and nothing more is shown until the timer
// runs out. A missing game or timer counts as run out.
engine::Routine SnowboardHUD::StartCountdown()
{
    using Message = SnowboardScoringMessage;
    // The routine lives across frames, so it asks this reference for the HUD again after each wait
    // and ends once it gives null.
    const engine::Ref<SnowboardHUD> self(this);
    int countdown = START_COUNTDOWN;
    while (SnowboardHUD* hud = self.Get())
    {
        const SnowboardGame* game = ActiveSnowboardGame();
        const Tq_Timers::TqTimer* timer = game ? game->StartGameTimer().Get() : nullptr;
        const double left = timer ? timer->timeRemaining : 0.0;
        if (left <= 0.0)
        {
            co_return;
        }
        if (left <= static_cast<double>(countdown))
        {
            hud->PlaySound(countdown <= 1 ? eHUDSound::EndBeep : eHUDSound::CountdownBeep);
            const SnowboardScoringHUD* scoring = hud->m_scoringHUD.Get();
            if (SnowboardScoringMessageManager* messages = scoring ? scoring->m_messageManager.Get() : nullptr)
            {
                const std::string text = countdown == 1 ? std::string(GO_TEXT) : std::to_string(countdown - 1);
                messages->QueueMessage(Message(text, Message::eMessageType::none, 0, Message::eMessageEffect::popoff));
            }
            --countdown;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine SnowboardHUD::ThirtySecondDoubleBeep()
{
    PlaySound(eHUDSound::CountdownBeep);
    co_await engine::WaitForSeconds{DOUBLE_BEEP_GAP};
    PlaySound(eHUDSound::CountdownBeep);
    co_await engine::WaitForSeconds{DOUBLE_BEEP_GAP};
}

engine::Routine SnowboardHUD::CountDown()
{
    return LastSecondsCountDown(COUNTDOWN_AMOUNT, false);
}

engine::Routine SnowboardHUD::BoardercrossCountDown()
{
    return LastSecondsCountDown(BOARDERCROSS_COUNTDOWN_AMOUNT, true);
}

// Beeps through the last aStartAmount seconds of the chosen clock. From 10, the first beep comes
// when 10.0 seconds or fewer are left, countdown falls to 9, and so on to EndBeep at 1.0. At most
// one step is taken per frame, so a routine started with fewer seconds left catches up with a beep
// each frame.
engine::Routine SnowboardHUD::LastSecondsCountDown(int aStartAmount, bool aTimeAttackClock)
{
    using Message = SnowboardScoringMessage;
    int countdown = aStartAmount;
    while (true)
    {
        const double left = aTimeAttackClock ? TimeAttackTimeLeft() : TimeRemaining();
        if (left <= 0.0)
        {
            // isCountdownPlaying stays set and the timer keeps its colour, so UpdateTimeSteps
            // starts no new countdown once the time is out.
            co_return;
        }
        if (left <= static_cast<double>(countdown))
        {
            // countdown equals the start amount only until the first step, so each run of the
            // routine queues this message once.
            if (aTimeAttackClock && countdown == aStartAmount)
            {
                if (SnowboardScoringHUD* scoring = m_scoringHUD.Get())
                {
                    scoring->QueueMessage(Message(engine::Localization::Instance().Get(HURRY_UP_KEY),
                                                  Message::eMessageType::objective, 0,
                                                  Message::eMessageEffect::pop_and_shake));
                }
            }
            PlaySound(countdown <= 1 ? eHUDSound::EndBeep : eHUDSound::CountdownBeep);
            --countdown;
            SetTimerRed(true);
        }
        // Either time was added or the routine was started early; clearing the flag lets
        // UpdateTimeSteps start afresh from the full amount. A smaller addition does not get here:
        // with 5 as the next step and the clock raised to 8, the beeps pause until it is back at
        // 5.0.
        if (left > static_cast<double>(aStartAmount))
        {
            isCountdownPlaying = false;
            SetTimerRed(false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void SnowboardHUD::SetTimerRed(bool aRed)
{
    timerRed = aRed;
    if (engine::KitText* text = timeText.Get())
    {
        text->SetColor(aRed ? TIMER_RED : engine::Color::White());
    }
}

// The steps after the touch controls, outside the cinematic and the replay.
void SnowboardHUD::UpdateTimeSteps()
{
    UpdateStanceText();
    const Tq_GameplayFramework::TqGameState* state = ActiveGameState();
    if (!state || state->TimeRemaining == Tq_GameplayFramework::TqGameState::INVALID_GAME_TIME)
    {
        return;
    }
    // Tested ahead of the countdown start below: outside boardercross both fall due at 30 seconds,
    // and the flag set there could hold this beep back.
    if (!hasDoubleBeepPlayed && state->TimeRemaining <= DOUBLE_BEEP_SECONDS && !isCountdownPlaying)
    {
        hasDoubleBeepPlayed = true;
        StartCoroutine(ThirtySecondDoubleBeep());
    }
    if (!isCountdownPlaying)
    {
        const bool boardercross = IsBoardercross();
        if (boardercross && TimeAttackTimeLeft() <= static_cast<double>(BOARDERCROSS_COUNTDOWN_AMOUNT))
        {
            // Set before the start because the routine may clear the flag in its first pass; set
            // afterwards, it would undo that and block later countdowns.
            isCountdownPlaying = true;
            StartCoroutine(BoardercrossCountDown());
        }
        else if (!boardercross && state->TimeRemaining <= COUNTDOWN_START_SECONDS)
        {
            isCountdownPlaying = true;
            StartCoroutine(CountDown());
        }
    }
    if (state->GameOver && !hasEndSoundPlayed)
    {
        hasEndSoundPlayed = true;
        PlaySound(eHUDSound::LevelEnd);
    }
}

// What the timer counts down: the rider's own clock in boardercross, the task's in the
// tutorial, else the run's; none before the clock is set. The tutorial's run clock never
// runs, so between tasks (a stopped task clock is freed) the text holds where the task ended.
std::optional<double> SnowboardHUD::TimerSeconds() const
{
    const SnowboardGame* game = ActiveSnowboardGame();
    const Tq_GameplayFramework::TqGameState* state = game ? game->GameState() : nullptr;
    if (game && game->gameMode == eSnowboardGameMode::Tutorial)
    {
        const SnowboardTutorialController* tutorial = SnowboardTutorialController::Instance();
        const Tq_Timers::TqTimer* task = tutorial ? tutorial->TaskTimer() : nullptr;
        return task ? std::optional<double>(task->timeRemaining) : std::nullopt;
    }
    if (!state || state->TimeRemaining == Tq_GameplayFramework::TqGameState::INVALID_GAME_TIME)
    {
        return std::nullopt;
    }
    return game->gameMode == eSnowboardGameMode::Boardercross ? TimeAttackTimeLeft() : state->TimeRemaining;
}

// Every frame, the intro, the end of the run and the replay included: the clock itself stops.
void SnowboardHUD::UpdateTimerText()
{
    const std::optional<double> seconds = TimerSeconds();
    if (!seconds)
    {
        return;
    }
    const bool boardercross = IsBoardercross();
    const double left = std::max(0.0, *seconds);
    // Rounded down, so 00:00 already shows with less than a second left. For example 65.5 seconds
    // give 65500 ms, shown as 01:05, or as 01:05:50 in boardercross.
    const auto milliseconds = static_cast<std::int64_t>(std::floor(left * MS_PER_SECOND));
    if (milliseconds == previousTimespanMs)
    {
        return;
    }
    previousTimespanMs = milliseconds;
    // Whole hours are not shown.
    const ClockFace face{static_cast<int>((milliseconds / MS_PER_MINUTE) % 60),
                         static_cast<int>((milliseconds / 1000) % 60),
                         boardercross ? static_cast<int>(milliseconds % 1000) / 10 : -1};
    // Spares the formatting: outside boardercross the face changes once a second, the milliseconds
    // far more often. The -1 cannot equal a centisecond value of 0 to 99, so a change between the
    // two forms also counts as a new face.
    if (face != timerTextFace)
    {
        timerTextFace = face;
        char text[16];
        if (boardercross)
        {
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", face.minutes, face.seconds, face.centiseconds);
        }
        else
        {
            std::snprintf(text, sizeof text, "%02d:%02d", face.minutes, face.seconds);
        }
        timerText = text;
    }
    if (engine::KitText* label = timeText.Get())
    {
        label->SetText(timerText);
    }
}

// The switch text is the fallback: it covers goofy without the reversed stance as well as regular
// with it.
void SnowboardHUD::UpdateStanceText()
{
    const SnowboardController* controller = PlayerController();
    const SnowboardPawn* rider = controller ? controller->Pawn() : nullptr;
    if (!rider)
    {
        return;
    }
    const char* key = "ingame_switch_text";
    if (rider->Stance() == eStanceType::Goofy && rider->ReversedStance())
    {
        key = "ingame_goofy_text";
    }
    else if (rider->Stance() == eStanceType::Regular && !rider->ReversedStance())
    {
        key = "ingame_regular_text";
    }
    engine::Localization& localization = engine::Localization::Instance();
    // The revision is compared along with the key, so the text is fetched again when the
    // localization changes while the stance stays the same.
    if (key == stanceTextKey && localization.Revision() == stanceTextRevision)
    {
        return;
    }
    stanceTextKey = key;
    stanceTextRevision = localization.Revision();
    std::string text = localization.Get(key);
    if (text != stanceText)
    {
        stanceText = std::move(text);
        if (engine::KitText* label = stanceLabel.Get())
        {
            label->SetText(stanceText);
        }
    }
}
