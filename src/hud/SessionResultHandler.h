#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"

#include "foundation/SecuredInt.h"
#include "ui/UIController.h"

#include <any>
#include <cstdint>
#include <deque>
#include <string>

class SnowboardPlayerProfile;
class SnowboardPlayerResults;
class SnowboardLevelDefinition;

namespace engine
{
class KitText;
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqAchievement;
class TqGameResults;
} // namespace Tq_GameplayFramework

// The results screen of "session_results": applies the finished run to the main
// player's profile exactly once (career, counters, next track, achievements, high score
// and the run's experience, in one save stamped with the run), shows the popup chain,
// rolls the career and experience counters and leads on to the menus.
class SessionResultHandler : public UIController
{
    ENGINE_CLASS(SessionResultHandler)

public:
    static constexpr const char* LAYOUT_PREFIX = "SESSION_RESULT_";
    static constexpr int BOARDERCROSS_MULTIPLAYER_BASE_EXP = 150;
    static constexpr std::int64_t BOARDERCROSS_SCORE_REDUCTION_PENALTY = 5000;
    static constexpr float HIDE_CASH_GAIN_DELAY = 3.0f;
    static constexpr float NETWORK_CLEANUP_DELAY = 1.0f;
    static constexpr float FRAMES_PER_SECOND = 60.0f;
    static constexpr std::int64_t TWITTER_REWARD = 1000;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The local player's result, or null when there is none of this game's kind.
    SnowboardPlayerResults* LocalPlayerResults() const;
    SnowboardPlayerResults* RemotePlayerResults();

    void OnSessionInfoDone();
    // After a match: the network interface, the pending run and the remote players go.
    void DelayedCleanup();
    void UpdateUnlockedObjectives();
    void CheckNewHighScore();
    void CheckObjective();
    void CheckTrackUnlock();
    void CheckAchievement();
    void OnAchievementUnlocked(int aExpValue);
    void InitSimulation();
    void StartSimulation();
    void RollCareerTotal();
    void FinishCalculation();
    std::int64_t CurrentExpGain();
    void UpdateCashGain(std::int64_t amount);
    void HideCashGain();

    void OnContinue();
    void OnExit();
    void OnCharacter();
    void OnBoard();
    void OnBuyPts();
    void OnLB();
    void OnMail();
    void OnTwitter();
    void OnFB();
    void OnVideoShare();
    void OnButtonExitMenu(std::string nextScene);
    void OnButtonStopSimulation();

    // The share texts of the run, in the current language.
    std::string GetSocialRegularMSG();
    std::string GetSocialMMMSG();
    std::string GetSocialTwitterMSG();
    // Answers of the sharing, recording and game services.
    void twitterLogin(const std::string& username);
    void twitterPostSucceeded(const std::any& args);
    void twitterPostFailed(const std::string& error);
    void twitterPost();
    void mailPostSucceeded();
    void mailPostFailed(const std::string& error);
    void OnRecorderViewClosed();
    void OnUploadStarted(int aVideoID);
    void playerAuthenticated();

    // Operations a layout may bind to its controls.
    void UnlockInputInTime();
    void InActiveSocialBtns();
    void ActiveSocialBtns();
    // Appends the run to the track's, the best-combo and the career local boards.
    void SubmitLocalScore();
    void OnAutoSubmitYes();
    void OnAutoSubmitNo();
    void TakeInput(std::string nameStr);
    void OnKeyboardDone(std::string str);
    void OnKeyboardCancel();
    void OnInvalidNameClose();
    void RollEXPTotal();
    std::string LengthSuffix(int length);
    std::string SpeedSuffix();
    void SaveParseData() {}

    void ConfigProfile();
    void ChangeNameText(std::string nameText) override;
    void EnableImpl() override;
    void DisableImpl() override;
    void OnItemSelect(InputEvent& evt) override;
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;
    void OnControllerBack(InputEvent& evt);
    bool CanBeActiveNav() const override { return !m_localPopupOpend; }

    // What a player reads on the screen and the state the tests check.
    bool IsSimulating() const { return isSimulating; }
    bool UserSharedTwitter() const { return m_userSharedTwitter; }
    bool AppliedThisVisit() const { return appliedThisVisit; }
    // The career roll's first and last values: the career before the run and after it.
    std::int64_t CareerRollFrom() const { return cachedCareerTotal; }
    std::int64_t CareerRollTo() const;
    std::int64_t BonusObjectiveEXP() const { return bonusObjectiveEXP; }
    std::int64_t BonusAchievementEXP() const { return bonusAchievementEXP; }
    std::int64_t BonusDailyRewardEXP() const { return bonusDailyRewardEXP; }
    std::int64_t CreditedEXP() const { return creditedEXP; }
    engine::SceneObject* Layout() const { return templateGO.Get(); }

    // Configuration: the leaderboards of the best combo and the career total.
    std::string comboLeaderboardId;
    std::string careerLeaderboardId;

private:
    void ApplyRun();
    void ConfigButtons();
    void ConfigMMResult();
    void ConfigRecord();
    void ConfigStat();
    void RegisterNavigation();
    void ShowGainLabel(bool aSigned);
    std::int64_t RunExperience(bool aForDisplay) const;
    std::int64_t PendingAchievementExp() const;
    bool LeaveSkipped();
    bool IsMultiplayer() const;
    std::string RunStamp();
    void SetLabel(const char* aName, const std::string& aText, engine::SceneObject* aGroup = nullptr);
    engine::KitText* Label(const char* aName, engine::SceneObject* aGroup = nullptr) const;
    engine::SceneObject* Find(const char* aName, engine::SceneObject* aGroup = nullptr) const;
    bool VideoShareOffered() const;
    void WireServiceEvents(bool aBind);
    void SetSocialButtonsEnabled(bool aEnabled);
    void ShowLeaderboardOfCurrentTrack();
    Tq_GameplayFramework::TqGameResults* Results() const;

    SnowboardPlayerProfile* currentProfile = nullptr;
    bool isSimulating = true;
    std::int64_t bonusTotalEXP = 0;
    std::int64_t bonusAchievementEXP = 0;
    std::int64_t bonusDailyRewardEXP = 0;
    std::int64_t bonusObjectiveEXP = 0;
    bool updateUnlockedObjectivesDone = false;
    std::deque<engine::Ref<engine::SceneObject>> unlockedObjectives;
    bool isPrivateMatchComplete = false;
    std::int64_t cachedCareerTotal = 0;
    const SnowboardLevelDefinition* lbLevel = nullptr;
    // The run was applied by this visit (its experience is in the profile already).
    bool appliedThisVisit = false;
    std::int64_t creditedEXP = 0;
    std::int64_t expBeforeCredit = 0;

    float m_increment = 0.0f;
    float m_timeLeft = 0.0f;
    float m_currentValue = 0.0f;
    bool m_isCalculating = false;
    SecuredInt m_cashGainAmount;
    float amountToRoll = 0.0f;
    float incrementEXP = 0.0f;
    float currentEXP = 0.0f;
    bool isCalculatingEXP = false;
    bool m_userSharedTwitter = false;
    bool showNativeDialogAfterLogin = false;
    std::unique_ptr<SnowboardPlayerResults> m_standBy;

    engine::EventToken m_cancelToken{};
    engine::EventToken m_backToken{};
};
