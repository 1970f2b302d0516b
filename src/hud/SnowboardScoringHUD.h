#pragma once

#include "engine/core/CastCache.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "hud/SnowboardScoringComboSlider.h"
#include "hud/SnowboardScoringMessage.h"
#include "rules/SnowboardRunScoringHUD.h"
#include "rules/SnowboardScoringSpecialTrick.h"
#include "rules/SnowboardScoringTrick.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class AudioClip;
class AudioSource;
class KitText;
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqController;
class TqPawn;
} // namespace Tq_GameplayFramework

class PointsRoller;
class SnowboardPawn;
class SnowboardPlayerState;
class SnowboardScoringComponent;
class SnowboardScoringMessageManager;
class SnowboardTimegateMessageManager;
class SnowboardScoringMultiplier;
class SnowboardSpeedBoostMultiplier;

// The scoring half of a local player's HUD: the run's score rolling up with the combo
// in progress beside it, the trick in progress and the one before it on two lines, the
// combo multiplier sliding in and fading, the centre messages of tricks, bails and
// pickups, the points of snowflakes and loops (which only this display adds to the
// score), and in boardercross the speed-boost stage, whose multiplier the rider's
// physics and sound read through it. In a networked race it keeps the two racers and
// their places.
class SnowboardScoringHUD : public engine::Component, public SnowboardRunScoringHUD
{
    ENGINE_CLASS(SnowboardScoringHUD)

public:
    static constexpr float LAST_NO_BONUS_TIME_DELAY = 1.0f;
    static constexpr float SHOW_TRICK_TIME = 3.0f;
    static constexpr float SHOW_BACKFLIP_TIME = 0.66f;

    enum class ePlayerPlaceState : std::int32_t
    {
        FIRST = 0,
        SECOND = 1,
    };

    enum class eTrickNameDifference : std::int32_t
    {
        none = 0,
        grab = 1,
        flip = 2,
        spin = 3,
        grind = 4,
    };

    ~SnowboardScoringHUD() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Finds the layout's elements and follows the HUD's controller; the display does it
    // itself on its first frame once the HUD's layout is there.
    void Create();
    void SetController(Tq_GameplayFramework::TqController* aController);
    void OnControllerChanged(Tq_GameplayFramework::TqController* aController);
    void OnPawnPosess(Tq_GameplayFramework::TqPawn* aPawn);
    void OnPawnUnposess(Tq_GameplayFramework::TqPawn* aPawn);

    void OnTrickLanded(SnowboardScoringTrickRef aTrick);
    void OnTrickConsumed(SnowboardScoringTrickRef aTrick);
    void OnTrickChanged(SnowboardScoringTrickRef aTrick);
    void OnSpecialTrick(SnowboardScoringTrickRef aTrick, SnowboardScoringActiveSpecialTrick aSpecialTrick);
    void OnPointsLost(std::int64_t aPointsLost);
    void OnBalanceLost(std::int64_t aPointsLost);
    void OnTrickUpdate(SnowboardScoringTrickRef aTrick);
    void OnTrickReset(SnowboardScoringTrickRef aTrick);
    void OnSnowflakePickedUp();
    void OnLoopTheLoop();

    // Delayed calls by name.
    void ShowTrickBeforeFlip();
    void HideCurrentTrick();
    void HidePreviousTrick();

    // The tutorial's task (its state number) and its progress, on the opponent name label.
    void TutorialUpdateTask(int aState, int currentValue, int maxValue);
    void HideTutorialTask();
    // The display shows no gain message; kept for the callers of the interface.
    void showGainMessage(int /*aMsgState*/) const {}

    // The controller's player state's score; 0 (and an error) without a controller.
    std::int64_t TotalPoints() const;
    // The scoring of the rider its HUD's controller possesses, or null.
    SnowboardScoringComponent* Scoring() const override;
    // That rider's speed boost (it only ever boosts in boardercross), or null.
    SnowboardSpeedBoostMultiplier* SpeedBoost() const;
    SnowboardSpeedBoostMultiplier* SpeedBoostMultiplier() const { return m_speedBoostMultiplier; }
    SnowboardScoringMultiplier* ScoringMultiplier() const { return m_scoringMultiplier; }
    // The rules' view of the race places and the course elements' messages.
    SnowboardPlayerState* PlayerOne() const override;
    SnowboardPlayerState* PlayerTwo() const override;
    bool IsPlayerOneFirst() const override;
    void QueueCheckpointMessage(const std::string& aText) override;
    void QueueTimeExtensionMessage(const std::string& aText, double aSecondsGained) override;
    void QueueMissedFlagMessage(const std::string& aText) override;
    void ClearMessagesAtRunEnd() override;
    // The score counter starts again from nothing (a timed-out run scores 0).
    void ClearPointsRoller();
    bool IsPointsRollerCleared() const { return m_pointsRollerCleared; }
    PointsRoller* Roller() const;

    // What the two trick lines, the multiplier value and the boost stage show now.
    const std::string& CurrentTrickLine() const { return m_currentTrick; }
    const std::string& PreviousTrickLine() const { return m_previousTrick; }
    // "" while the multiplier labels are away.
    std::string MultiplierLine() const;
    int BoostStage() const { return m_boostStage; }
    // The clip the multiplier pivot played last ("X_UP", "X_DOWN", "X_CONSUME").
    const std::string& LastMultiplierClip() const { return m_lastMultiplierClip; }
    // The display's own sounds, by name, as they play.
    const std::vector<std::string>& PlayedSounds() const { return m_playedSounds; }
    const std::string& TutorialTaskLine() const { return m_tutorialTask; }
    // A race label's text as the player sees it; none while it is switched off or hidden.
    enum class eRaceLabel
    {
        OpponentScore,
        OpponentName,
        PlayerOne,
        PlayerTwo,
        FirstPlace,
        SecondPlace,
    };
    std::optional<std::string> RaceLabel(eRaceLabel aLabel) const;
    // The clips the last swap of places played on racer one's and racer two's label.
    const std::string& RacerSwapClips() const { return m_racerSwapClips; }

    engine::Ref<SnowboardScoringMessageManager> m_messageManager;
    engine::Ref<SnowboardTimegateMessageManager> m_TimegateMessageManager;
    SnowboardTimegateMessageManager* TimegateMessageManager() const;
    engine::Ref<SnowboardPlayerState> PlayerOneState;
    engine::Ref<SnowboardPlayerState> PlayerTwoState;
    ePlayerPlaceState PlayerOnePlace = ePlayerPlaceState::FIRST;
    ePlayerPlaceState PlayerTwoPlace = ePlayerPlaceState::SECOND;
    // The message queues as the course elements and objectives fill them: a centre
    // message goes to the message manager when the display has one, which may drop or
    // clear it; headless the display also keeps every one it was given, in order, for
    // whoever reads the run.
    void QueueMessage(SnowboardScoringMessage aMessage);
    void QueueTimegateMessage(SnowboardTimegateMessage aMessage);
    const std::vector<SnowboardScoringMessage>& ShownMessages() const { return m_messages; }
    const std::vector<SnowboardTimegateMessage>& QueuedTimegateMessages() const { return m_timegateMessages; }
    // The start gate shows the boardercross speed display.
    void ShowBoardercrossSpeedHUD() override;
    bool IsBoardercrossSpeedShown() const { return m_boardercrossSpeedShown; }
    // The speed value and unit labels the HUD's speedometer writes (boardercross).
    engine::Ref<engine::KitText> boardercrossSpeedAmount;
    engine::Ref<engine::KitText> boardercrossSpeedMeasure;

private:
    bool IsBoardercross() const;
    SnowboardPlayerState* PlayerState() const;
    engine::KitText* TextAt(const char* aPath) const;
    engine::SceneObject* ObjectAt(const char* aPath) const;
    void ShiftForSafeArea() const;
    void LoadClips();
    void Play(engine::AudioSource* aSource, std::size_t aClip);
    void SubscribeScoring(SnowboardScoringComponent& aScoring);
    void UnsubscribeScoring();
    void SetCurrentLine(std::string aText);
    void SendToPreviousLine(const std::string& aText);
    void ClearTrickNames();
    void ScheduleHideCurrent();
    void ShowRoll(std::int64_t aPoints, std::int64_t aTotal, bool aRoll);
    void AddPickupPoints(std::int64_t aPoints);
    void UpdateMultiplier();
    void PlayMultiplierClip(const char* aClip);
    void UpdateForcedMessage();
    void SetForcedMessage(const char* aKey, SnowboardScoringMessage::eMessageType aType);
    void UpdateBoostStage();
    void SetUpRaceLabels();
    void UpdateRaceInfo();
    void QueueEvent(const std::string& aText, SnowboardScoringMessage::eMessageType aType, std::int64_t aPoints);

    bool m_created = false;
    bool m_pointsRollerCleared = false;
    bool m_boardercrossSpeedShown = false;
    std::vector<SnowboardScoringMessage> m_messages;
    std::vector<SnowboardTimegateMessage> m_timegateMessages;

    engine::Ref<Tq_GameplayFramework::TqController> m_playerController;
    engine::Ref<SnowboardScoringComponent> m_scoring;
    engine::Ref<PointsRoller> m_pointsRoller;
    engine::Ref<engine::KitText> m_currentTrickText;
    engine::Ref<engine::KitText> m_previousTrickText;
    engine::Ref<engine::KitText> m_opponentNameText;
    engine::Ref<engine::KitText> m_opponentScoreText;
    engine::Ref<engine::KitText> m_PlayerOneText;
    engine::Ref<engine::KitText> m_PlayerTwoText;
    engine::Ref<engine::KitText> m_FirstPlace;
    engine::Ref<engine::KitText> m_SecondPlace;
    engine::Ref<engine::KitText> m_xMultiplierText;
    engine::Ref<engine::KitText> m_comboBonusText;
    engine::Ref<engine::KitText> m_comboMultiplierText;
    engine::Ref<engine::SceneObject> boardercrossSpeedHUD;
    engine::Ref<engine::SceneObject> stagesGO;
    std::vector<engine::Ref<engine::SceneObject>> m_stages;
    std::unique_ptr<SnowboardScoringComboSlider> m_comboBonusSlider;
    std::unique_ptr<SnowboardScoringComboSlider> m_comboMultiplierSlider;
    std::unique_ptr<SnowboardScoringComboSlider> m_xMultiplierSlider;
    engine::Ref<engine::AudioSource> comboAudioSource;
    engine::Ref<engine::AudioSource> multiplierAudioSource;
    std::vector<engine::Ref<engine::AudioClip>> m_clips;
    SnowboardScoringMultiplier* m_scoringMultiplier = nullptr;
    SnowboardSpeedBoostMultiplier* m_speedBoostMultiplier = nullptr;

    std::string m_currentTrick;
    std::string m_previousTrick;
    std::string noSpinGrabName;
    std::string m_beforeFlipTrickName;
    bool m_isShowingFlip = false;
    int m_prevUID = -1;
    int m_prevSpin = 0;
    int m_prevFlips = 0;
    SnowboardGrabTrick::eGrabType m_prevGrab = SnowboardGrabTrick::eGrabType::None;
    SnowboardGrindTrick::eGrindType m_prevGrind = SnowboardGrindTrick::eGrindType::None;

    float m_lastNoBonusTimeMult = 0.0f;
    int m_lastUIMultiplier = -1;
    bool m_xShaking = false;
    bool m_labelsHidden = false;
    std::string m_lastMultiplierClip;
    int m_boostStage = 0;
    int snowflakePickupCount = 0;
    float profileVolume = 1.0f;
    std::string m_tutorialTask;
    std::string m_racerSwapClips;
    std::vector<std::string> m_playedSounds;
    mutable CastCache<SnowboardPlayerState> m_playerStateCast;
    mutable CastCache<const SnowboardPawn> m_riderCast;
};
