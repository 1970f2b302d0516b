#pragma once

#include "engine/localization/LanguageCode.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "content/SnowboardCharacterProgress.h"
#include "content/SnowboardConst.h"
#include "content/SnowboardLevelProgress.h"
#include "content/eStanceType.h"
#include "framework/TqPlayerProfile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
// The profile stores its language by member name.
ENGINE_ENUM(LanguageCode, "LanguageCode", N, DE, EN, ES, FR, IT, JA, KO, PT, RU, ZH)
} // namespace engine

class SnowboardBoardDefinition;
class SnowboardCharacterDefinition;
class SnowboardLevelDefinition;

// Everything the game keeps about its player between starts: experience (level and
// currency), career points, bought boosts, the chosen rider, board, stance and track of
// each mode, every option, one-time tip flags, career counters, one progress record per
// track and rider, the bought boards and tracks and the completed objectives and
// achievements. The main player's info owns the one profile, "PROFILES"; the base
// stores it as XML. Changes stay in memory until a caller saves.
//
// Progress records are made on first access by id; a reference to one stays valid until
// the next record of the same list is made.
class SnowboardPlayerProfile : public Tq_GameplayFramework::TqPlayerProfile
{
    ENGINE_CLASS(SnowboardPlayerProfile)

public:
    static constexpr std::int64_t UNLIMITED_EXP = 999'999'999;
    static constexpr int MAX_MODE_SESSIONS = 50;
    static constexpr int MAX_MULTIPLAYER_SESSIONS = 100;

    // The initial values: the state a document is read into.
    SnowboardPlayerProfile() = default;
    // A new profile: logged, then given its reset values.
    explicit SnowboardPlayerProfile(std::string aName);

    const std::string& GetPlayerName() const { return playerName; }
    void SetPlayerName(std::string val) { playerName = std::move(val); }
    const std::string& GetPlayerEmail() const { return playerEmail; }
    void SetPlayerEmail(std::string val) { playerEmail = std::move(val); }
    std::int64_t GetCareerPoints() const { return careerPoints; }
    const std::string& GetCurrentCharacterID() const { return currentCharacterID; }
    void SetCurrentCharacterID(std::string val) { currentCharacterID = std::move(val); }
    const std::string& GetCurrentBoardID() const { return currentBoardID; }
    void SetCurrentBoardID(std::string val) { currentBoardID = std::move(val); }
    eStanceType GetCurrentStance() const { return currentStance; }
    void SetCurrentStance(eStanceType val) { currentStance = val; }
    const std::string& GetFreestyleTrackID() const { return freestyleTrackID; }
    void SetFreestyleTrackID(std::string val) { freestyleTrackID = std::move(val); }
    const std::string& GetBigAirTrackID() const { return bigAirTrackID; }
    void SetBigAirTrackID(std::string val) { bigAirTrackID = std::move(val); }
    const std::string& GetHalfpipeTrackID() const { return halfpipeTrackID; }
    void SetHalfpipeTrackID(std::string val) { halfpipeTrackID = std::move(val); }
    const std::string& GetBoardercrossTrackID() const { return boardercrossTrackID; }
    void SetBoardercrossTrackID(std::string val) { boardercrossTrackID = std::move(val); }

    ToggleValue GetIsStickLock() const { return isStickLock; }
    void SetIsStickLock(ToggleValue val) { isStickLock = val; }
    eUnitType GetUnitType() const { return unitType; }
    void SetUnitType(eUnitType val) { unitType = val; }
    OpacityLevel GetUIOpacityLevel() const { return uiOpacityLevel; }
    void SetUIOpacityLevel(OpacityLevel val) { uiOpacityLevel = val; }
    SteeringSystem GetSteeringSystem() const { return steeringSystem; }
    void SetSteeringSystem(SteeringSystem val) { steeringSystem = val; }
    SensitivityLevel GetSensitivityLevel() const { return sensitivityLevel; }
    void SetSensitivityLevel(SensitivityLevel val) { sensitivityLevel = val; }
    ToggleValue GetVideoRecording() const { return videoRecording; }
    void SetVideoRecording(ToggleValue val) { videoRecording = val; }
    AudioLevel GetMusicLevel() const { return musicLevel; }
    void SetMusicLevel(AudioLevel val) { musicLevel = val; }
    AudioLevel GetSfxLevel() const { return sfxLevel; }
    void SetSfxLevel(AudioLevel val) { sfxLevel = val; }
    ToggleValue GetLeaderboardState() const { return leaderboardState; }
    void SetLeaderboardState(ToggleValue val) { leaderboardState = val; }
    ToggleValue GetAutoSubmitScore() const { return autoSubmitScore; }
    void SetAutoSubmitScore(ToggleValue val) { autoSubmitScore = val; }

    bool GetHasShownAutoSubmitPopup() const { return hasShownAutoSubmitPopup; }
    void SetHasShownAutoSubmitPopup(bool val) { hasShownAutoSubmitPopup = val; }
    bool GetHasShownCreatePopfile() const { return hasShownCreatePopfile; }
    void SetHasShownCreatePopfile(bool val) { hasShownCreatePopfile = val; }
    bool GetHasShownCharacterRoomHandlerTip() const { return hasShownCharacterRoomHandlerTip; }
    void SetHasShownCharacterRoomHandlerTip(bool val) { hasShownCharacterRoomHandlerTip = val; }
    bool GetHasShownFireTVTip() const { return hasShownFireTVTip; }
    void SetHasShownFireTVTip(bool val) { hasShownFireTVTip = val; }
    bool GetHasShownTVOSRemoteTrickList() const { return hasShownTVOSRemoteTrickList; }
    void SetHasShownTVOSRemoteTrickList(bool val) { hasShownTVOSRemoteTrickList = val; }
    bool GetHasShownCharacterRoomHandlerBoardTip() const { return hasShownCharacterRoomHandlerBoardTip; }
    void SetHasShownCharacterRoomHandlerBoardTip(bool val) { hasShownCharacterRoomHandlerBoardTip = val; }
    bool GetHasShownTrackSelectionHandlerTip() const { return hasShownTrackSelectionHandlerTip; }
    void SetHasShownTrackSelectionHandlerTip(bool val) { hasShownTrackSelectionHandlerTip = val; }
    bool GetHasShownSessionInfo() const { return hasShownSessionInfo; }
    void SetHasShownSessionInfo(bool val) { hasShownSessionInfo = val; }
    bool GetHasShownUpdatePopup() const { return hasShownUpdatePopup; }
    void SetHasShownUpdatePopup(bool val) { hasShownUpdatePopup = val; }
    bool GetHasShownRewardAvailablePopup() const { return hasShownRewardAvailablePopup; }
    void SetHasShownRewardAvailablePopup(bool val) { hasShownRewardAvailablePopup = val; }
    int GetLastLoadingScreenIndex() const { return lastLoadingScreenIndex; }
    void SetLastLoadingScreenIndex(int val) { lastLoadingScreenIndex = val; }
    void SetSawCongratsScreen() { sawCongratsScreen = true; }
    const std::string& LastAppliedRun() const { return lastAppliedRun; }
    void SetLastAppliedRun(std::string val) { lastAppliedRun = std::move(val); }

    // Read/write properties. Writing _bool_prof_p2 true also sets the double boost.
    bool _bool_prof_p1() const { return _bool_prof_v1; }
    void Set_bool_prof_p1(bool value) { _bool_prof_v1 = value; }
    bool _bool_prof_p2() const { return _bool_prof_v2; }
    void Set_bool_prof_p2(bool value);
    bool _bool_prof_p3() const { return _bool_prof_v3; }
    void Set_bool_prof_p3(bool value) { _bool_prof_v3 = value; }
    bool _bool_prof_p4() const { return _bool_prof_v4; }
    void Set_bool_prof_p4(bool value) { _bool_prof_v4 = value; }
    bool _bool_prof_p5() const { return _bool_prof_v5; }
    void Set_bool_prof_p5(bool value) { _bool_prof_v5 = value; }
    bool _bool_prof_p6() const { return _bool_prof_v6; }
    void Set_bool_prof_p6(bool value) { _bool_prof_v6 = value; }
    bool HasDoneContentUpdate() const { return hasDoneContentUpdate; }
    void SetHasDoneContentUpdate(bool value) { hasDoneContentUpdate = value; }
    bool HasDoneTutorialTask1() const { return hasDoneTutorialTask1; }
    void SetHasDoneTutorialTask1(bool value) { hasDoneTutorialTask1 = value; }
    bool HasDoneTutorialTask2() const { return hasDoneTutorialTask2; }
    void SetHasDoneTutorialTask2(bool value) { hasDoneTutorialTask2 = value; }
    bool HasDoneTutorialTask3() const { return hasDoneTutorialTask3; }
    void SetHasDoneTutorialTask3(bool value) { hasDoneTutorialTask3 = value; }
    bool HasDoneTutorialTask4() const { return hasDoneTutorialTask4; }
    void SetHasDoneTutorialTask4(bool value) { hasDoneTutorialTask4 = value; }
    bool HasDoneTutorialTask5() const { return hasDoneTutorialTask5; }
    void SetHasDoneTutorialTask5(bool value) { hasDoneTutorialTask5 = value; }
    bool HasDoneTutorialTask6() const { return hasDoneTutorialTask6; }
    void SetHasDoneTutorialTask6(bool value) { hasDoneTutorialTask6 = value; }
    bool HasDoneTutorialTask7() const { return hasDoneTutorialTask7; }
    void SetHasDoneTutorialTask7(bool value) { hasDoneTutorialTask7 = value; }
    ::PlayingHand PlayingHand() const { return playingHand; }
    void SetPlayingHand(::PlayingHand value) { playingHand = value; }
    bool IsUsingOwnMusic() const { return isUsingOwnMusic; }
    void SetIsUsingOwnMusic(bool value) { isUsingOwnMusic = value; }
    bool SawShredPopup() const { return sawShredPopup; }
    void SetSawShredPopup(bool value) { sawShredPopup = value; }
    bool HasShownHostModeTip() const { return _hasShownHostModeTip; }
    void SetHasShownHostModeTip(bool value) { _hasShownHostModeTip = value; }
    bool HasShownJoinTip() const { return _hasShownJoinTip; }
    void SetHasShownJoinTip(bool value) { _hasShownJoinTip = value; }
    bool HasPurchasedFirstBundle() const { return hasPurchasedFirstBundle; }
    void SetHasPurchasedFirstBundle(bool value) { hasPurchasedFirstBundle = value; }
    bool HasTwitterPosted() const { return hasTwitterPosted; }
    void SetHasTwitterPosted(bool value) { hasTwitterPosted = value; }
    int TotalSessionsBeforeIAP() const { return totalSessionsBeforeIAP; }
    void SetTotalSessionsBeforeIAP(int value) { totalSessionsBeforeIAP = value; }
    // The counters keep at most their caps; no lower bound.
    int CompletedFreestyleSessions() const { return completedFreestyleSessions; }
    void SetCompletedFreestyleSessions(int value);
    int CompletedBigairSessions() const { return completedBigairSessions; }
    void SetCompletedBigairSessions(int value);
    int CompletedHalfpipeSessions() const { return completedHalfpipeSessions; }
    void SetCompletedHalfpipeSessions(int value);
    int CompletedBoardercrossSessions() const { return completedBoardercrossSessions; }
    void SetCompletedBoardercrossSessions(int value);
    int CompletedMultiplayerSessions() const { return completedMultiplayerSessions; }
    void SetCompletedMultiplayerSessions(int value);
    float TotalMetersGrinded() const { return totalMetersGrinded; }
    void SetTotalMetersGrinded(float value);
    int TotalLoopsCompleted() const { return totalLoopsCompleted; }
    void SetTotalLoopsCompleted(int value);

    // With unlimited experience bought, both leave exactly UNLIMITED_EXP. No bounds
    // otherwise: callers check the balance before they spend.
    void AddEXP(std::int64_t aEXPAmount);
    void RemoveEXP(std::int64_t aEXPAmount);
    void SetUnlimitedEXP();
    void AddCareerPoints(std::int64_t val);

    // The track of the mode in SnowboardConst::GAME_MODE; any other mode logs and uses
    // the freestyle track.
    const std::string& GetCurrentTrack() const;
    void SetCurrentTrack(std::string value);
    // An empty current track is first set to the mode's first track; none for an id the
    // database does not know.
    const SnowboardLevelDefinition* GetCurrentLevelDefinition();

    SnowboardLevelProgress& GetLevelProgress(std::string_view aLevelKey);
    SnowboardLevelProgress& AddNewLevelProgress(std::string_view aLevelKey);
    bool LevelHasProgress(std::string_view aLevelKey) const;
    SnowboardCharacterProgress& GetCharacterProgress(std::string_view aCharacterKey);
    SnowboardCharacterProgress& AddNewCharacterProgress(std::string_view aCharacterKey);
    bool CharacterHasProgress(std::string_view aCharacterKey) const;
    void SetItemPickupByIndexForLevel(std::string_view aLevelKey, std::int16_t aItemIndex, bool isPickedUp);
    void SetLevelProgressConditionsMet(std::string_view aLevelKey, bool wereConditionsMet);
    // Keeps the higher score.
    void SetHighScoreForLevel(std::string_view aLevelKey, std::int64_t aHighScore);
    void SetCharacterSpeed(std::string_view aCharacterKey, float aValue);
    void SetCharacterBalance(std::string_view aCharacterKey, float aValue);
    void SetCharacterJump(std::string_view aCharacterKey, float aValue);
    void SetCharacterSpin(std::string_view aCharacterKey, float aValue);
    void SetCharacterOutfit(std::string_view aCharacterKey, int aOutfitIndex);

    // Every id list keeps an id once.
    void AddNewBoardPurchase(std::string_view aBoardKey);
    bool BoardIsPurchased(std::string_view aBoardKey) const;
    void AddNewLevelPurchase(std::string_view aLevelKey);
    bool LevelIsPurchased(std::string_view aLevelKey) const;
    void SetObjectiveUnlocked(std::string_view aObjectiveKey);
    bool GetIsObjectiveUnlocked(std::string_view aObjectiveKey) const;
    void RemoveObjective(std::string_view aObjectiveKey);
    void SetAchievementUnlocked(std::string_view aAchievementKey);
    bool GetIsAchievementUnlocked(std::string_view aAchievementKey) const;
    void UnlockAllLocations();
    void UnlockAllBoards();
    void UnlockAllCharacters();
    // Every track, board, rider of the database unlocked (true for an empty list).
    bool _bool_prof_f1();
    bool _bool_prof_f2() const;
    bool _bool_prof_f3() const;
    // The next locked item after the current one by order; with nothing chosen, the item
    // of order 1, locked or not.
    const SnowboardBoardDefinition* GetNextLockedBoardDefinition() const;
    const SnowboardCharacterDefinition* GetNextLockedCharacterDefinition() const;

    // Rider default + bought upgrade + board boost, clamped to 0..1; in the tutorial the
    // tutorial rider's default alone.
    float GetCombinedSpeed();
    float GetCombinedBalance();
    float GetCombinedAir();
    float GetCombinedSpin();
    // Completion in percent of tracks, outfits, boards, achievements and objectives.
    int GetProgress();
    bool CanShowCongratsScreen();

    // Reset values in place (the name, language, units and hand stay); does not save.
    void Reset();
    // After a read: the quadruple boost includes the double one, whatever the document held.
    void OnDeserialized() { Set_bool_prof_p2(_bool_prof_v2); }
    // Video recording off on low-quality devices, on elsewhere.
    void SyncWithQualitySettings();
    void UpdateProgress() {}

    std::int64_t profileEXP = 0;
    engine::LanguageCode profileLanguage = engine::LanguageCode::N;
    std::string playerName;
    std::string playerEmail;
    std::int64_t careerPoints = 0;
    bool _bool_prof_v1 = false;
    bool _bool_prof_v2 = false;
    bool _bool_prof_v3 = false;
    bool _bool_prof_v4 = false;
    bool _bool_prof_v5 = false;
    bool _bool_prof_v6 = false;
    bool hasDoneContentUpdate = false;
    bool hasDoneTutorialTask1 = false;
    bool hasDoneTutorialTask2 = false;
    bool hasDoneTutorialTask3 = false;
    bool hasDoneTutorialTask4 = false;
    bool hasDoneTutorialTask5 = false;
    bool hasDoneTutorialTask6 = false;
    bool hasDoneTutorialTask7 = false;
    std::string currentCharacterID;
    std::string currentBoardID;
    eStanceType currentStance = eStanceType::Regular;
    std::string freestyleTrackID;
    std::string bigAirTrackID;
    std::string halfpipeTrackID;
    std::string boardercrossTrackID;
    ToggleValue isStickLock = ToggleValue::ON;
    eUnitType unitType = eUnitType::Imperial;
    OpacityLevel uiOpacityLevel = OpacityLevel::MED;
    ::PlayingHand playingHand = ::PlayingHand::RightHanded;
    SteeringSystem steeringSystem = SteeringSystem::STICK;
    SensitivityLevel sensitivityLevel = SensitivityLevel::LOWEST;
    ToggleValue videoRecording = ToggleValue::OFF;
    AudioLevel musicLevel = AudioLevel::OFF;
    AudioLevel sfxLevel = AudioLevel::OFF;
    bool isUsingOwnMusic = false;
    ToggleValue leaderboardState = ToggleValue::OFF;
    ToggleValue autoSubmitScore = ToggleValue::OFF;
    bool hasShownAutoSubmitPopup = false;
    bool hasShownCreatePopfile = false;
    bool hasShownCharacterRoomHandlerTip = false;
    bool hasShownFireTVTip = false;
    bool hasShownTVOSRemoteTrickList = false;
    bool hasShownCharacterRoomHandlerBoardTip = false;
    bool hasShownTrackSelectionHandlerTip = false;
    bool hasShownSessionInfo = false;
    bool hasShownUpdatePopup = false;
    bool hasShownRewardAvailablePopup = false;
    bool sawShredPopup = false;
    bool sawCongratsScreen = false;
    int lastLoadingScreenIndex = 0;
    bool _hasShownHostModeTip = false;
    bool _hasShownJoinTip = false;
    std::vector<SnowboardLevelProgress> levelProgresses;
    std::vector<SnowboardCharacterProgress> characterProgresses;
    std::vector<std::string> boardPurchases;
    std::vector<std::string> levelPurchases;
    std::vector<std::string> unlockedObjectives;
    std::vector<std::string> unlockedAchievements;
    bool hasPurchasedFirstBundle = false;
    bool hasTwitterPosted = false;
    int totalSessionsBeforeIAP = 0;
    int completedFreestyleSessions = 0;
    int completedBigairSessions = 0;
    int completedHalfpipeSessions = 0;
    int completedBoardercrossSessions = 0;
    int completedMultiplayerSessions = 0;
    float totalMetersGrinded = 0.0f;
    int totalLoopsCompleted = 0;
    // The stamp of the last run the results screen applied; a run is applied once. Stored
    // after every other element.
    std::string lastAppliedRun;

private:
    // The stat of one kind: the rider's default, its record's upgrade and the board's boost.
    struct StatSource
    {
        float (SnowboardCharacterDefinition::*riderDefault)() const;
        float SnowboardCharacterProgress::*upgrade;
        float (SnowboardBoardDefinition::*boardBoost)() const;
    };

    float GetCombinedStat(const StatSource& aSource);
    // The track-id field of a mode; other modes log and give the freestyle field.
    std::string& TrackIDOf(eSnowboardGameMode aMode);
    const std::string& TrackIDOf(eSnowboardGameMode aMode) const;
    void ResetChoicesFromDatabase();
};
