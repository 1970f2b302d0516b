#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "ui/UIController.h"

#include <cstdint>
#include <string>

namespace engine
{
class KitText;
struct KitPointerEvent;
class SceneObject;
} // namespace engine

class SnowboardLevelDefinition;
class SnowboardPlayerProfile;

// The last menu before a run ("track_selection"): one track of the current mode at a
// time, browsed with wrapping arrows; a playable track starts a run with "Continue", a
// locked one shows its price and can be bought with experience. Also the objectives list
// of the shown track, five a page, and the header's rolling experience counter.
class TrackSelectionHandler : public UIController
{
    ENGINE_CLASS(TrackSelectionHandler)

public:
    enum class eLevelViewType : std::int32_t
    {
        locked = 0,
        unlocked = 1,
    };

    static constexpr const char* LAYOUT_PREFIX = "TRACK_SELECTION_";
    static constexpr int ROWS_PER_PAGE = 5;
    static constexpr float CASH_GAIN_SHOW_TIME = 3.0f;
    static constexpr float DEDUCTION_SHOW_TIME = 1.5f;
    static constexpr float FRAMES_PER_ROLL_SECOND = 60.0f;
    static constexpr float VIDEO_WAIT = 5.0f;
    static constexpr const char* GAME_OVER_SCENE = "session_results";
    static constexpr const char* TUTORIAL_TEMPLATE = "SnowboardTutorialGame";
    static constexpr const char* TUTORIAL_SCENE = "tutorial";
    static constexpr const char* LOW_RES_SUFFIX = "_LOWRES";

    void Awake() override;
    void Start() override;
    // A TV that crops the picture: the track arrow and the leaderboard buttons come inside
    // its margin, then the title and the bottom bar.
    void AdaptElementsForTV();
    void Update() override;
    void EnableImpl() override;
    void DisableImpl() override;
    void OnQueueComplete() override;
    void UpdateProfileExpInfo(int exp) override;
    void ChangeNameText(std::string nameText) override;

    // Browsing and the run.
    void NextLevel();
    void PrevLevel();
    void ShowLevel(const std::string& aTrackId);
    void OnContinue();
    void CheckTrackSelectPopup();
    void OnTutorialYes();
    void OnTutorialNo();
    void OnHighScore();
    void OnGameCenter();
    void playerAuthenticated();
    void OnHowUnlock();
    void OnBack();
    // Cancel and the device's back key, while the application has focus.
    void OnControllerBack(InputEvent& evt);
    // The pad moves and confirms only while the application has the focus.
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;
    void OnItemSelect(InputEvent& evt) override;
    // The swipe of the shown map button: the whole drag's length decides, not its x.
    void OnSwipe(float aDragX, float aDragY);
    void OnInputChange(engine::KitPointerEvent& aPointer);
    // A double tap on the lock pad buys the shown track.
    void CheckLockPadDoubleTap();

    // Objectives and experience.
    void UpdateAchievementsList();
    int GetAchievementPageCount() const;
    std::string GetAchievementPageText() const;
    void OnAchievementLeftArrow();
    void OnAchievementRightArrow();
    void CheckAchievementUnlock();
    void AchievementUnlocked(int aExpValue);
    void AddAchievementEXPToProfile();
    void UpdateCashGain(std::int64_t amount);
    void HideCashGain();
    void ConfigProfile();
    void HandleUserReward(int reward) override;
    bool CreditsRewards() const override { return true; }

    // Locked tracks.
    void SetLevelViewType(eLevelViewType aLevelViewType);
    bool IsLockedAndShowPopup();
    void OnPurchase();
    void OnPurchaseConfirm();
    void ShowPTSDeduction(std::int64_t pts);
    void HidePTSDeduction();
    void OnBuyPts();
    void OnGoToShopYes();
    void OnGoToShopNo();
    void OnWatchVideo();
    void ClearVideoInputLock();
    void HandleVideoAdReady();
    void HandleVideoAdFailed();
    void MediationController_videoAdRequestCancelledEvent();

    // The wrapped index after or before `aOrder` among `aCount` tracks.
    static int NextIndex(int aOrder, int aCount);
    static int PreviousIndex(int aOrder, int aCount);
    // 0 without objectives, else (count - 1) / 5 + 1.
    static int PageCount(int aObjectiveCount);
    // The scene a run of the track loads: "_LOWRES" appended on low-resolution devices.
    static std::string RunScene(const SnowboardLevelDefinition& aLevel);

    const SnowboardLevelDefinition* ShownLevel() const;

    float xOffSet = 20.0f;
    float simulationTime = 0.5f;
    SnowboardPlayerProfile* currentProfile = nullptr;
    bool showLeaderboardDialogAfterLogin = false;
    bool showAchievementDialogAfterLogin = false;
    eLevelViewType levelViewType = eLevelViewType::unlocked;
    int achievementViewPage = 0;
    std::int64_t m_cashGainAmount = 0;
    float amountToRoll = 0.0f;
    float currentEXP = 0.0f;
    float rollStep = 0.0f;
    bool isCalculatingEXP = false;
    std::int64_t expToAdd = 0;
    bool m_wantedToWatch = false;
    engine::Vector2 inputPos;
    bool isDoubleTapped = false;

private:
    engine::SceneObject* Find(const std::string& aName, bool aIncludeInactive = false) const;
    engine::SceneObject* FindUnder(engine::SceneObject* aParent, const std::string& aName,
                                   bool aIncludeInactive = false) const;
    void SetText(engine::SceneObject* aObject, const std::string& aText) const;
    void ShowObject(engine::SceneObject* aObject, bool aShown) const;
    void ShowOrder(int aOrder);
    void BindButtons();
    void SlidePanelIn();
    void RegisterNavigation();
    void StepRoll();
    static std::string ProfileExpText(std::int64_t aAmount);

    engine::Ref<engine::SceneObject> m_unlocked;
    engine::Ref<engine::SceneObject> m_locked;
    engine::Ref<engine::SceneObject> m_buttons;
    engine::Ref<engine::SceneObject> m_profileInfo;
    engine::Ref<engine::SceneObject> m_locations;
    engine::Ref<engine::SceneObject> m_uiCompo;
    engine::EventToken m_achievementToken{};
    engine::EventToken m_loggedInToken{};
    engine::EventToken m_cancelToken{};
    engine::EventToken m_videoReadyToken{};
    engine::EventToken m_videoFailedToken{};
    engine::EventToken m_videoCancelledToken{};
    engine::EventToken m_deviceBackToken{};
};

ENGINE_ENUM(TrackSelectionHandler::eLevelViewType, "TrackSelectionHandler+eLevelViewType", locked, unlocked)
