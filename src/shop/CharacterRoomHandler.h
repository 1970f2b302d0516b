#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "shop/RewardedVideoOffer.h"
#include "ui/UIController.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class KitButton;
class KitText;
class KitToggle;
class SceneObject;
} // namespace engine

class SnowboardBoardDefinition;
class SnowboardBoardDresser;
class SnowboardCharacterDefinition;
class SnowboardOutfitDefinition;
class SnowboardPlayerInfo;
class SnowboardPlayerProfile;
class SnowboardUICharacterDresser;
struct CharacterRoomHandlerHelper;

// The character room ("character_mod"): the player pages through riders, outfits and
// boards, buys them and the current rider's stat steps with experience, and sees the
// dressed rider or the turning board. Experience is both the level and the currency:
// a purchase needs at least the price, is confirmed in a popup and charged once.
class CharacterRoomHandler : public UIController
{
    ENGINE_CLASS(CharacterRoomHandler)

public:
    enum class LockerRoomState
    {
        PlayerSelection = 0,
        PlayerUpgrade = 1,
        OutfitSelection = 2,
        BoardSelection = 3,
    };

    enum class eUIType
    {
        iOS_960 = 0,
        iOS_1136 = 1,
        iOS_1024 = 2,
        Other_1280 = 3,
        qty = 4,
    };

    struct CharacterAddOn
    {
        float speedAddOn = 0.0f;
        float spinAddOn = 0.0f;
        float ollieAddOn = 0.0f;
        float balanceAddOn = 0.0f;
    };

    static constexpr const char* LAYOUT_PREFIX = "CHAR_MOD_";
    static constexpr float xOffSet = 20.0f;
    static constexpr float simulationTime = 0.25f;
    static constexpr float UNLOCK_INPUT_DELAY = 0.5f;
    static constexpr float PROFILE_REFRESH_DELAY = 1.5f;
    static constexpr float UPGRADE_REFRESH_DELAY = 2.0f;
    static constexpr float DEDUCTION_SHOWN = 1.5f;
    static constexpr float GAIN_SHOWN = 3.0f;
    static constexpr float FIND_NAV_AFTER_QUEUE = 0.3f;
    static constexpr float FIRST_IDLE_ANIMATION = 3.0f;
    static constexpr float IDLE_ANIMATION_PERIOD = 10.0f;
    static constexpr float VIDEO_INPUT_LOCK = 10.0f;
    static constexpr float BOARD_ROTATIONS_PER_MINUTE = 7.0f;
    static constexpr int STAT_STEPS = 9;
    static constexpr float SWIPE_DELTA_X = 4.0f;
    static constexpr float SWIPE_HORI_SPEED = 30.0f;
    static constexpr float SMOOTHING_X = 2.0f;
    static constexpr float SWIPE_MIN_MOVE = 2.0f;
    static constexpr float SWIPE_ZONE_PAD_HEIGHTS = 4.0f;
    static constexpr float ARROW_RECT_SCALE = 2.0f;
    static constexpr float BOARD_SPIN_RESUME = 2.0f;
    static constexpr const char* SPECIAL_RIDER_ID = "DB_CHARACTER_SHRED";
    // The lock pad answers a double tap this many times its size around it.
    static constexpr float LOCK_BOX_WIDTH_SCALE = 4.0f;
    static constexpr float LOCK_BOX_HEIGHT_SCALE = 6.0f;

    // The record of the menu state; the results screen sets it before loading the room.
    static CharacterRoomHandlerHelper& CachedHelper();
    static void ForceBoardState();
    static void ResetPrevRecord();
    // The base cost of one stat step by the stat's level after it, times the rider's factor.
    static int StatUpgradeCost(int percent, float characterUpgradePercentage);
    static int StatUpgradeCost(float value, float maxValue, float characterUpgradePercentage);

    void Awake() override;
    void Start() override;
    // A TV that crops the picture: the arrow and the three tab buttons come inside its
    // margin, then the title and the bottom bar.
    void AdaptElementsForTV();
    void Update() override;
    void LateUpdate() override;

    void HandleUserReward(int reward) override;
    bool CreditsRewards() const override { return true; }
    void OnQueueComplete() override;
    void UpdateProfileExpInfo(int exp) override;
    void ChangeNameText(std::string nameText) override;
    void EnableImpl() override;
    void DisableImpl() override;
    void OnGamePadOpen() override;
    void SetUIControlState(engine::SceneObject* target, bool active) override;
    void OnGamePadClose() override;
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;
    void OnItemSelect(InputEvent& evt) override;

    // Queries.
    SnowboardPlayerInfo* mainPlayerInfo() const;
    const SnowboardCharacterDefinition* CurrentCharacterDefinition() const;
    const SnowboardOutfitDefinition* CurrentOutfitDefinition() const;
    const SnowboardBoardDefinition* CurrentBoardDefinition() const;
    static bool StateHasCharacterModel(LockerRoomState state);
    // The offset entry of the constants table's UI class.
    static eUIType UITypeEntry();

    // States and their transitions.
    void SyncSlideOut(LockerRoomState next);
    void SyncSlideIn(LockerRoomState state, float time);
    void SyncToggleButtons();
    bool CanChangeState();
    void PlayerSelectionSlideIn();
    void PlayerUpgradeSlideIn();
    void PlayerOutfitSlideIn();
    void BoardSelectionSlideIn();
    void CommonPanelSlideIn();
    void CharacterSlideIn();
    void CharacterSlideOut();
    // The stage models follow the layout's scale: the rider under the holder and, while
    // the board list shows, the board.
    void RefreshCameraToCameraTransformPosition();
    void LockInput();
    void UnLockInput();

    // Buttons.
    void OnCharacter();
    void OnOutfit();
    void OnBoard();
    void OnUpgrade();
    void OnBack();
    void OnContinue();
    void OnLeftArrow();
    void OnRightArrow();
    void OnControllerBack(InputEvent& evt);
    // Handlers a layout may bind: the tutorial straight from the room, and the store page
    // offer, whose confirmation opens nothing.
    void OnGoToTutorial();
    void OnAmazonMobile();
    void GoToAmazon() {}
    // Placement hooks a layout may call; the room keeps its panels in place itself.
    void SyncPosition() {}
    void SyncPanelInfo() {}

    // Tips on the first visit.
    void CheckCharacterPopup();
    void OnCharacterUpgradeTip();
    void OnCharacterTipDone();

    // Riders, stance and the common price panel.
    void PrevCharacter();
    void NextCharacter();
    void SyncWithCharacter(bool isForceReset);
    void UpdateCurrentCharacterModel();
    void PlayUniqueAnimation();
    void UpdateCommonPanel(bool locked, const std::string& unlockMethodToInvoke, int cost, bool isOwned);
    void UpdateSubtitle(const std::string& title);
    void OnUnlockCharacter();
    void UnlockCharacter();
    void SyncStanceState();
    void OnGoofyStance();
    void OnRegularStance();

    // Stat steps.
    void OnSpeedUpgrade();
    void OnSpinUpgrade();
    void OnOllieUpgrade();
    void OnBalanceUpgrade();
    bool CanDoMorePurchase(int currentAmount) const;
    void AdjustPreview();
    void AdjustUpgradeBars();
    void UpdateStatCost();
    void SetFullUpgradesGray();
    void OnUpgradeConfirm();
    void SaveUpgrade();
    void OnUpgradeBack();
    void CancelUpgrade();

    // Outfits.
    void PrevOutFit();
    void NextOutFit();
    void AdjustOutFit();
    void OnOutFitUnlock();
    void UnlockOutfit();

    // Boards.
    void PrevBoard();
    void NextBoard();
    void SyncBoard();
    void SyncBoardStats();
    void OnPurchase();
    void OnPurchaseConfirm();
    void OnUnlockBoard();
    void ResumeBoardSpin();
    void UpdateSwipeZone();
    void HandleBoardSwipe();

    // The experience panel and more experience.
    void ConfigProfile();
    void UpdateProfileExp();
    void PreviewTotalPTS(int currentAmount);
    void ShowPTSDeduction(int pts);
    void HidePTSDeduction();
    void UpdateCashGain(std::int64_t amount);
    void HideCashGain();
    void CheckAchievementUnlock();
    void OnAchievementUnlocked(int aExpValue);
    void AddAchievementEXPToProfile();
    void OnBuyPoint();
    void OnGoToShopYes();
    void OnGoToShopNo();
    void OnMoreExp();
    void OnWatchVideo();
    void OnShowOfferWall();
    void ClearVideoInputLock();
    void ShowNotEnoughExperience(int price);
    // Too little experience offers the shop; else the confirm popup, whose yes calls aConfirm.
    void AskToBuy(const SnowboardPlayerProfile& aProfile, int aPrice, const char* aTextKey, const char* aTitleKey,
                  const char* aConfirm);
    void SetArrowsEnabled(bool aEnabled);
    void SetBoardSpin(float aRotationsPerMinute);
    // A double tap on the lock pad buys the item on show.
    void CheckLockPadDoubleTap();

    // Set with the scene.
    std::vector<engine::Vector3> CharacterUIOffset;
    std::vector<engine::Vector3> BoardUIOffset;
    engine::Ref<SnowboardUICharacterDresser> characterDresser;
    engine::Ref<SnowboardBoardDresser> uiBoardDresser;

    bool isInitialized = false;
    bool isLocked = false;
    bool isUpgrading = false;
    LockerRoomState lockerState = LockerRoomState::PlayerSelection;
    LockerRoomState lastState = LockerRoomState::PlayerSelection;
    bool isFirstViewing = true;
    bool slidingOutFromUpgrade = false;
    std::string characterID;
    int characterOutFitIndex = 0;
    std::string boardID;
    int m_itemPrice = 0;
    CharacterAddOn upgradeAdon;
    int heldSpeedCost = 0;
    int heldSpinCost = 0;
    int heldOllieCost = 0;
    int heldBalanceCost = 0;
    int totalPTSDeducted = 0;
    int lastPlayedIndex = 0;
    RewardedVideoOffer m_rewardedVideo{*this, VIDEO_INPUT_LOCK, VIDEO_INPUT_LOCK};
    std::int64_t m_cashGainAmount = 0;
    float amountToRoll = 0.0f;
    float incrementEXP = 0.0f;
    float currentEXP = 0.0f;
    bool isCalculatingEXP = false;
    std::int64_t expToAdd = 0;

    engine::Ref<engine::SceneObject> profileGO, buttonsGO, charUpgrade, charSelection, upgradePanel, commonPanelGO,
        outfitGO, boardGO, skateBackgroundGO, lockPadGO, playerOutFitRoot, m_ownedGO, m_characterHolder, m_selectedTab,
        boardProductGO, boardRotateNode, boardUICompoGO, boardDescGO;
    engine::Ref<engine::KitText> m_costText, m_subtitleText, titleText, expText, expSubTextExt, sDescText;
    engine::Ref<engine::KitButton> continueBTN, purchaseBTN, leftArrowBTN, rightArrowBTN, goofyStanceBTN,
        regularStanceBTN, buyPtsBTN, sUpgradeBTN;
    engine::Ref<engine::KitToggle> characterBTN, outfitBTN, boardBTN;
    engine::Ref<engine::Animator> characterAnimator;
    engine::Vector3 charSelectionDefaultPos, outfitGOdefaultPos, charUpgradeDefaultPos, boardUICompoGOdefaultPos;
    // Where the buttons the tips lift above the popup stood; empty while they stand there.
    std::optional<engine::Vector3> outFitOldPos, boardOldPos, upgradeOldPos;
    engine::Rect m_swipeZone, m_swipeZoneNormal, m_leftBtnRect, m_rightBtnRect;
    bool swipeInitialized = false;
    bool usingUserFinger = false;
    float fingerXdiff = 0.0f;
    float dumpSpeedX = 0.0f;

private:
    enum class Stat
    {
        Speed = 0,
        Spin = 1,
        Ollie = 2,
        Balance = 3,
    };
    struct StatView
    {
        const char* panelChild;
        const char* button;
    };
    static constexpr StatView STAT_VIEWS[] = {
        {"SPEED", "BTN_SPEED"}, {"SPIN", "BTN_SPIN"}, {"OLLIE", "BTN_OLLIE"}, {"BALANCE", "BTN_BALANCE"}};

    SnowboardPlayerProfile* Profile() const;
    engine::EventToken m_cancelToken{};
    engine::EventToken m_backToken{};
    engine::SceneObject* Child(const char* aName) const;
    void ConfigCommon();
    void ConfigCommonPanel();
    void ConfigButtons();
    void ConfigSelection();
    void ConfigUpgrade();
    void ConfigOutfit();
    void ConfigBoard();
    void SetDefaultPos();
    void AddNavigation();
    void ShowOnlyRoot(engine::SceneObject* aRoot);
    void SlideOut(engine::SceneObject* aPanel);
    void SlideIn(engine::SceneObject* aPanel, engine::Vector3 aDefault);
    void SetArrowsHidden(bool aHidden);
    void SetTitle(const char* aKey);
    void SetBoardStatsActive(bool aActive);
    void Tab(const char* aParameter, engine::KitToggle* aTab, LockerRoomState aState);
    void LogButton(const std::string& aValue);

    // Stat helpers: rider default and max, the stored upgrade, the previewed step.
    float StatDefault(Stat aStat) const;
    float StatMax(Stat aStat) const;
    float StatUpgrade(Stat aStat) const;
    float StatPreview(Stat aStat) const;
    float& StatPreview(Stat aStat);
    template <class AddOn>
    static auto& PreviewOf(AddOn& aAddOn, Stat aStat);
    int& PendingTotal(Stat aStat) const;
    int& HeldCost(Stat aStat);
    float BoardBoost(Stat aStat) const;
    float StatStep(Stat aStat) const;
    float ClippedStep(Stat aStat) const;
    int StepCost(Stat aStat, float aAmount) const;
    int PendingSum() const;
    void PreviewAddOn(Stat aStat);
    void UpdateBar(Stat aStat, float currentValue, float addOnValue, float maxValue, float boardValue, int cost);
    void SetButtonGray(Stat aStat, int cost);
    void SetButtonWhite(Stat aStat, int cost);
    engine::SceneObject* StatButton(Stat aStat) const;
    bool StatIsFull(Stat aStat) const;
    void ChargeAndAnnounce(std::int64_t aPrice);
};

ENGINE_ENUM(CharacterRoomHandler::LockerRoomState, "CharacterRoomHandler+LockerRoomState", PlayerSelection,
            PlayerUpgrade, OutfitSelection, BoardSelection)
