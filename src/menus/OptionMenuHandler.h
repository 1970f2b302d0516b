#pragma once

#include "engine/core/Ref.h"
#include "engine/localization/LanguageCode.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"

#include "content/SnowboardConst.h"
#include "menus/MenuScreen.h"
#include "menus/PadUpdateBinding.h"

#include <cstdint>
#include <string>

class UIButtonExtention;

// The options screen ("option_menu") with its three tabs: game settings, profile and
// language. Every change goes into the main player's profile at once; the scene switch
// that leaves the screen saves it.
class OptionMenuHandler : public MenuScreen
{
    ENGINE_CLASS(OptionMenuHandler)

public:
    enum class OptionMenuState
    {
        GameSettings = 0,
        ProfileSettings = 1,
        LangPage = 2,
        NotDefined = 3,
    };

    static constexpr const char* PREFIX = "OPTION_MENU_";
    static constexpr const char* PREFIX_TV = "OPTION_MENU_FIRE_TV_";
    static constexpr float X_OFFSET = 20.0f;
    static constexpr float SIMULATION_TIME = 0.35f;
    static constexpr float GAME_NETWORK_CLICK_GAP = 3.0f;
    static constexpr float RESTORE_REFRESH_DELAY = 1.0f;
    static constexpr float CASH_GAIN_SHOW_TIME = 3.0f;
    static constexpr engine::Vector3 WIDE_TOUCH = {2.0f, 2.0f, 1.0f};

    // The tab last selected; it outlives the screen, so a language switch reopens the
    // language tab and a visit to the shop returns to the tab it left.
    static inline OptionMenuState currentState = OptionMenuState::GameSettings;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnQueueComplete() override;
    void UpdateProfileExpInfo(int exp) override;
    void ChangeNameText(std::string nameText) override;
    void EnableImpl() override;
    void DisableImpl() override;
    void OnGamePadOpen() override;
    void SetUIControlState(engine::SceneObject* target, bool active) override;
    void OnChangeNavigation(Navigation direction, InputEvent& evt) override;
    void OnItemSelect(InputEvent& evt) override;

    // Frame.
    void OnBack() override;
    void OnBuyPts();
    void OnGameSettings();
    void OnProfileSetting();
    void OnLanguageSelection();
    void ShowInternetErrorPopup();
    void SyncSettingsBTN(OptionMenuState state);
    // Show steps offered to layouts: the title, and no tab panel.
    void ShowPartnerSettings();
    void ShowCreditSettings();

    // Game settings tab.
    void ShowGameSettings();
    void AudioLeft();
    void AudioRight();
    void SoundLeft();
    void SoundRight();
    void SteeringLeft();
    void SteeringRight();
    void UnitLeft();
    void UnitRight();
    void SensitivityLeft();
    void SensitivityRight();
    void VideoLeft();
    void VideoRight();
    void LBDefaultLeft();
    void LBDefaultRight();
    void AutoSubmitLeft();
    void AutoSubmitRight();
    void HowToPlay();
    void OnShowTutorial();
    void MoveList();
    void OwnMusic();
    void OnTermsOfService();
    void OnTermsSite();
    void OnOpenURL();
    void SetMusicFX(int level);
    void SetSoundFX(int level);
    void SetSteering(int value);
    void SetUnitType(int value);
    void SetSensitivity(int level);
    void SetVideo(int value);
    void SyncGameSettings();
    void OnCancelGameSettings();
    void AdjustMusicFX();
    void TryOpenURL(const std::string& url);
    // Offered to layouts that wire them; the screen's own set-up does not.
    // Puts back the settings of the tab's last showing, then leaves for the main menu.
    void OnRollBack();
    void OnRollBackCencel() {}
    void GameSettingSlideOut(OptionMenuState toState);
    // The hidden leaderboard rows store nothing.
    void SetLBMode(int /*value*/) {}
    void SetLBSubmitMode(int /*value*/) {}
    void mediaPlayerFinished(int count);
    void mediaPlayerCancelled() {}
    // The localised label of a row's value, given the value's name.
    static std::string GetAudioLevelTxt(const std::string& levelText);
    static std::string GetSteeringSystemTxt(const std::string& valueText);
    static std::string GetUnitTxt(const std::string& valueText);
    static std::string GetTruckLevelTxt(const std::string& levelText);
    static std::string GetToggleValueTxt(const std::string& valueText);
    static std::string GetLBOnlineTxt(const std::string& valueText);
    static std::string GetQLevelTxt(const std::string& qlText);

    // Profile tab.
    void ShowProfileSettings();
    void DisplayProfileDetail();
    void ConfigUserInfo();
    void ProfileRename();
    void OnConfirmSaveProfile(std::string textInput);
    void ForceForProfile();
    void OnRenameCancel();
    void ProfileResetData();
    void OnRestYes();
    void RestoreIAP();
    void CleanUpShop();
    void UpdateRestoreUI();
    void OnEmail();
    void OnEmailEditConfirm(std::string email);
    void OnEmailEditCancel() {}
    void OnGameNetwork();
    void OnFaceBook();
    void OnTwitter();
    void UpdateGameNetworkButton();
    void onIAPRestored(bool aWereProductsRestored);
    void onIAPRestorFailed();
    void productPurchased(const std::string& productId, int expGain, bool showPopup);
    void AchievementUnlocked(int aExpValue);
    void HideCashGain();
    void TrickListOpened() { OnPopupOpen(); }
    void TrickListClosed() { OnPopupDone(); }
    void twitterLogin(const std::string& username);
    // "TEXT_NAME" under the slot shows the player's name; the index is the slot's place.
    void AdjustProfile(engine::SceneObject* slotGo, int index);
    // Offered to layouts that wire them; the screen's own set-up does not.
    void Slot1();
    void ShowInvalidPlayerNamePopup();
    void ProfileSlideOut(OptionMenuState toState);
    void OnPurchaseDone(const std::string& id);
    void OnPurchaseCancel(const std::string& error);
    void OnPurchaseFailed(const std::string& error);
    void ShowBuyOverLay() {}
    // The e-mail record the server expects: device id, address and second address
    // without "#", the check field and the short date, joined by "#".
    static std::string FormatEmailData(std::string email, std::string fbemail);

    // Language tab.
    void ShowLangSettings();
    void SwitchLanguage(engine::LanguageCode code);
    void ReloadLanguageTemplates();
    bool IsCurrentLanguageGO(const engine::SceneObject* go) const;
    void SwitchToEnglish() { SwitchLanguage(engine::LanguageCode::EN); }
    void SwitchToFrench() { SwitchLanguage(engine::LanguageCode::FR); }
    void SwitchToDutch() { SwitchLanguage(engine::LanguageCode::DE); }
    void SwitchToEspano() { SwitchLanguage(engine::LanguageCode::ES); }
    void SwitchToItalian() { SwitchLanguage(engine::LanguageCode::IT); }
    void SwitchToRussian() { SwitchLanguage(engine::LanguageCode::RU); }
    void SwitchToPortugues() { SwitchLanguage(engine::LanguageCode::PT); }
    void SwitchToKorean() { SwitchLanguage(engine::LanguageCode::KO); }
    void SwitchToChinese() { SwitchLanguage(engine::LanguageCode::ZH); }
    void SwitchToJap() { SwitchLanguage(engine::LanguageCode::JA); }

    bool isFirstViewing = true;
    std::string urlToOpen;
    // The last e-mail post's job id (0 before any).
    std::int32_t m_lastEmailJob = 0;

protected:
    bool IsTab(const engine::SceneObject* aObject) const override;
    bool IsCurrentTab(const engine::SceneObject* aObject) const override;
    bool BackAllowed() const override { return !m_localPopupOpend; }

private:
    void SetTabButtons(OptionMenuState aState);
    void ShowTab(const char* aTitleKey, bool aLanguages, bool aProfiles, bool aSettings);
    void ConfigFrameButtons();
    void ConfigGameSettings();
    void ConfigProfile();
    void ConfigLanguages();
    void RegisterProfileNavigation();
    void RegisterGameSettingsNavigation();
    void RegisterLanguageNavigation();
    void SetArrowCallBack(engine::SceneObject* aRow, const char* aLeft, const char* aRight);
    void SetRowLabel(const char* aRow, const std::string& aText);
    void TakeSnapshot();
    void ForceTwitterText(const char* aKey);
    void SlideIn(engine::SceneObject* aColumn, float aFrom, float aTo);
    void UpdateCashGain(std::int64_t amount);
    void ShowNoConnectionPopup();
    void EmailCallback(std::int32_t aJobId, std::string aReply, std::string aError, float aResponseTime);
    void LanguageLook(engine::SceneObject* aLeft, engine::SceneObject* aEntered);
    static bool Offline();
    bool IsTV() const;
    void StepSteering();
    // The slide-outs' step: the object moves to that local x over the slide time.
    void SlideOut(engine::SceneObject* aObject, float aToX);
    // The own-music toggle's pad look ("ON" and hover, or "OFF" and normal) while the
    // profile plays the game's music; false when the record is not that toggle's.
    bool OwnMusicLook(const UIButtonNavigation* aRecord, bool aHover);

    SnowboardPlayerProfile* currentProfile = nullptr;
    engine::Ref<engine::SceneObject> buttonsGO;
    engine::Ref<engine::SceneObject> langGO;
    engine::Ref<engine::SceneObject> gameOptionsGO;
    engine::Ref<engine::SceneObject> profilesGO;
    engine::Ref<engine::SceneObject> userProfileGO;
    engine::Ref<engine::SceneObject> titleGO;
    engine::Ref<engine::SceneObject> settingsLeftGO;
    engine::Ref<engine::SceneObject> settingsRightGO;
    engine::Ref<engine::SceneObject> profileLeftGO;
    engine::Ref<engine::SceneObject> profileRightGO;
    engine::Ref<engine::SceneObject> m_emailId;
    engine::Ref<engine::SceneObject> m_gameNetworkConnect;
    engine::Ref<engine::SceneObject> m_gameNetworkDisconnect;
    engine::Ref<engine::SceneObject> m_selectedTab;
    engine::Vector3 settingsRightGOdefaultPos{};
    engine::Vector3 settingsLeftGOdefaultPos{};
    engine::Vector3 titleGOdefaultPos{};
    engine::Ref<UIButtonExtention> m_twitterExt;
    PadUpdateBinding m_padUpdate;
    // The game settings as the tab last showed them, for OnRollBack.
    eUnitType oldUnitType = eUnitType::Metric;
    SteeringSystem oldSteeringSystem = SteeringSystem::STICK;
    SensitivityLevel oldSensitivityLevel = SensitivityLevel::MEDIUM;
    ToggleValue oldVideoRecording = ToggleValue::ON;
    AudioLevel oldMusicLevel = AudioLevel::MEDIUM;
    AudioLevel oldSfxLevel = AudioLevel::MEDIUM;
    ToggleValue oldLeaderboardState = ToggleValue::OFF;
    ToggleValue oldAutoSubmitScore = ToggleValue::OFF;
    float m_lastClickTime = -GAME_NETWORK_CLICK_GAP;
    bool m_clickedOnce = false;
    std::int64_t m_cashGainAmount = 0;
    float amountToRoll = 0.0f;
    float incrementEXP = 0.0f;
    float currentEXP = 0.0f;
    bool isCalculatingEXP = false;
};
ENGINE_ENUM(OptionMenuHandler::OptionMenuState, "OptionMenuHandler.OptionMenuState", GameSettings, ProfileSettings,
            LangPage, NotDefined)
