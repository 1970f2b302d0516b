/*
 * Keeps a player's saved state: experience, choices, settings, progress records, purchases and
 * counters, and derives the combined stats and the completion percentage from it. Content comes
 * from SnowboardGameDatabase, which is asked for anew in each method and may be absent, so each of
 * them has an answer for that case. Progress records are found by key and created on first use,
 * which means that some getters change the profile. The current track depends on the global
 * SnowboardConst::GAME_MODE, so the same call can reach another field once the mode changes.
 * Construction ends in Reset, which gives the starting values.
 */
#include "content/SnowboardPlayerProfile.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "content/SnowboardGameDatabase.h"
#include "framework/TqGameModeLookup.h"
#include "framework/TqQualitySettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

using Profile = SnowboardPlayerProfile;

constexpr const char* DEFAULT_PLAYER_NAME_KEY = "default_player_name";
constexpr const char* INVALID_GAME_MODE = "INVALID GAME MODE";
constexpr float PERCENT = 100.0f;
// GetProgress returns this when all is done, and CanShowCongratsScreen compares with it, so both
// must use the same constant.
constexpr int FULL_PROGRESS = 100;
// With no rider chosen, the next item offered is the one after the starting one.
constexpr int FIRST_ITEM_AFTER_START = 1;

// A linear search with an exact, case-sensitive match.
bool Contains(const std::vector<std::string>& aList, std::string_view aKey)
{
    return std::find(aList.begin(), aList.end(), aKey) != aList.end();
}

// Keeps the key lists free of duplicates, so unlocking or buying the same thing twice has no
// further effect.
void AddOnce(std::vector<std::string>& aList, std::string_view aKey)
{
    if (!Contains(aList, aKey))
    {
        aList.emplace_back(aKey);
    }
}

// The member pointer names the field that holds the key, so one search serves both level and rider
// records. The result points into the vector and is valid only until the vector grows or is
// cleared.
template <class Record, class Key>
Record* FindRecord(std::vector<Record>& aRecords, Key Record::*aId, std::string_view aKey)
{
    const auto found =
        std::find_if(aRecords.begin(), aRecords.end(), [&](const Record& aRecord) { return aRecord.*aId == aKey; });
    return found != aRecords.end() ? &*found : nullptr;
}

// The const counterpart of FindRecord: it answers whether a record exists without giving access to
// it or adding one.
template <class Record, class Key>
bool HasRecord(const std::vector<Record>& aRecords, Key Record::*aId, std::string_view aKey)
{
    return std::any_of(aRecords.begin(), aRecords.end(), [&](const Record& aRecord) { return aRecord.*aId == aKey; });
}

// The first item after aCurrentOrder, in the database's order, that is still locked.
template <class Definition>
const Definition* NextLocked(const std::vector<const Definition*>& aOrdered, int aCurrentOrder)
{
    // The first match is the nearest one only because the list comes sorted by order. With orders
    // 0 to 3, a current order of 1 and item 2 already unlocked, the result is item 3.
    for (const Definition* item : aOrdered)
    {
        if (item->Order() > aCurrentOrder && !item->IsUnlocked())
        {
            return item;
        }
    }
    // Nothing locked lies after the current item. Locked items before it are not considered.
    return nullptr;
}

} // namespace

ENGINE_REGISTER_CLASS(SnowboardPlayerProfile);

const engine::ClassInfo& SnowboardPlayerProfile::StaticClass()
{
    // Built once, on first use. The strings are the names by which saved values are found again,
    // so changing one cuts existing documents off from that member, while renaming the member
    // alone does not.
    static const engine::ClassInfo info =
        engine::ClassBuilder<Profile, Tq_GameplayFramework::TqPlayerProfile>("SnowboardPlayerProfile")
            .Field("profileEXP", &Profile::profileEXP)
            .Field("profileLanguage", &Profile::profileLanguage)
            .Field("playerName", &Profile::playerName)
            .Field("playerEmail", &Profile::playerEmail)
            .Field("careerPoints", &Profile::careerPoints)
            .Field("_bool_prof_v1", &Profile::_bool_prof_v1)
            .Field("_bool_prof_v2", &Profile::_bool_prof_v2)
            .Field("_bool_prof_v3", &Profile::_bool_prof_v3)
            .Field("_bool_prof_v4", &Profile::_bool_prof_v4)
            .Field("_bool_prof_v5", &Profile::_bool_prof_v5)
            .Field("_bool_prof_v6", &Profile::_bool_prof_v6)
            .Field("hasDoneContentUpdate", &Profile::hasDoneContentUpdate)
            .Field("hasDoneTutorialTask1", &Profile::hasDoneTutorialTask1)
            .Field("hasDoneTutorialTask2", &Profile::hasDoneTutorialTask2)
            .Field("hasDoneTutorialTask3", &Profile::hasDoneTutorialTask3)
            .Field("hasDoneTutorialTask4", &Profile::hasDoneTutorialTask4)
            .Field("hasDoneTutorialTask5", &Profile::hasDoneTutorialTask5)
            .Field("hasDoneTutorialTask6", &Profile::hasDoneTutorialTask6)
            .Field("hasDoneTutorialTask7", &Profile::hasDoneTutorialTask7)
            .Field("currentCharacterID", &Profile::currentCharacterID)
            .Field("currentBoardID", &Profile::currentBoardID)
            .Field("currentStance", &Profile::currentStance)
            .Field("freestyleTrackID", &Profile::freestyleTrackID)
            .Field("bigAirTrackID", &Profile::bigAirTrackID)
            .Field("halfpipeTrackID", &Profile::halfpipeTrackID)
            .Field("boardercrossTrackID", &Profile::boardercrossTrackID)
            .Field("isStickLock", &Profile::isStickLock)
            .Field("unitType", &Profile::unitType)
            .Field("uiOpacityLevel", &Profile::uiOpacityLevel)
            .Field("playingHand", &Profile::playingHand)
            .Field("steeringSystem", &Profile::steeringSystem)
            .Field("sensitivityLevel", &Profile::sensitivityLevel)
            .Field("videoRecording", &Profile::videoRecording)
            .Field("musicLevel", &Profile::musicLevel)
            .Field("sfxLevel", &Profile::sfxLevel)
            .Field("isUsingOwnMusic", &Profile::isUsingOwnMusic)
            .Field("leaderboardState", &Profile::leaderboardState)
            .Field("autoSubmitScore", &Profile::autoSubmitScore)
            .Field("hasShownAutoSubmitPopup", &Profile::hasShownAutoSubmitPopup)
            .Field("hasShownCreatePopfile", &Profile::hasShownCreatePopfile)
            .Field("hasShownCharacterRoomHandlerTip", &Profile::hasShownCharacterRoomHandlerTip)
            .Field("hasShownFireTVTip", &Profile::hasShownFireTVTip)
            .Field("hasShownTVOSRemoteTrickList", &Profile::hasShownTVOSRemoteTrickList)
            .Field("hasShownCharacterRoomHandlerBoardTip", &Profile::hasShownCharacterRoomHandlerBoardTip)
            .Field("hasShownTrackSelectionHandlerTip", &Profile::hasShownTrackSelectionHandlerTip)
            .Field("hasShownSessionInfo", &Profile::hasShownSessionInfo)
            .Field("hasShownUpdatePopup", &Profile::hasShownUpdatePopup)
            .Field("hasShownRewardAvailablePopup", &Profile::hasShownRewardAvailablePopup)
            .Field("sawShredPopup", &Profile::sawShredPopup)
            .Field("sawCongratsScreen", &Profile::sawCongratsScreen)
            .Field("lastLoadingScreenIndex", &Profile::lastLoadingScreenIndex)
            .Field("_hasShownHostModeTip", &Profile::_hasShownHostModeTip)
            .Field("_hasShownJoinTip", &Profile::_hasShownJoinTip)
            .Field("levelProgresses", &Profile::levelProgresses)
            .Field("characterProgresses", &Profile::characterProgresses)
            .Field("boardPurchases", &Profile::boardPurchases)
            .Field("levelPurchases", &Profile::levelPurchases)
            .Field("unlockedObjectives", &Profile::unlockedObjectives)
            .Field("unlockedAchievements", &Profile::unlockedAchievements)
            .Field("hasPurchasedFirstBundle", &Profile::hasPurchasedFirstBundle)
            .Field("hasTwitterPosted", &Profile::hasTwitterPosted)
            .Field("totalSessionsBeforeIAP", &Profile::totalSessionsBeforeIAP)
            .Field("completedFreestyleSessions", &Profile::completedFreestyleSessions)
            .Field("completedBigairSessions", &Profile::completedBigairSessions)
            .Field("completedHalfpipeSessions", &Profile::completedHalfpipeSessions)
            .Field("completedBoardercrossSessions", &Profile::completedBoardercrossSessions)
            .Field("completedMultiplayerSessions", &Profile::completedMultiplayerSessions)
            .Field("totalMetersGrinded", &Profile::totalMetersGrinded)
            .Field("totalLoopsCompleted", &Profile::totalLoopsCompleted)
            .Property("_bool_prof_p1", &Profile::_bool_prof_p1, &Profile::Set_bool_prof_p1)
            .Property("_bool_prof_p2", &Profile::_bool_prof_p2, &Profile::Set_bool_prof_p2)
            .Property("_bool_prof_p3", &Profile::_bool_prof_p3, &Profile::Set_bool_prof_p3)
            .Property("_bool_prof_p4", &Profile::_bool_prof_p4, &Profile::Set_bool_prof_p4)
            .Property("_bool_prof_p5", &Profile::_bool_prof_p5, &Profile::Set_bool_prof_p5)
            .Property("_bool_prof_p6", &Profile::_bool_prof_p6, &Profile::Set_bool_prof_p6)
            .Property("HasDoneContentUpdate", &Profile::HasDoneContentUpdate, &Profile::SetHasDoneContentUpdate)
            .Property("HasDoneTutorialTask1", &Profile::HasDoneTutorialTask1, &Profile::SetHasDoneTutorialTask1)
            .Property("HasDoneTutorialTask2", &Profile::HasDoneTutorialTask2, &Profile::SetHasDoneTutorialTask2)
            .Property("HasDoneTutorialTask3", &Profile::HasDoneTutorialTask3, &Profile::SetHasDoneTutorialTask3)
            .Property("HasDoneTutorialTask4", &Profile::HasDoneTutorialTask4, &Profile::SetHasDoneTutorialTask4)
            .Property("HasDoneTutorialTask5", &Profile::HasDoneTutorialTask5, &Profile::SetHasDoneTutorialTask5)
            .Property("HasDoneTutorialTask6", &Profile::HasDoneTutorialTask6, &Profile::SetHasDoneTutorialTask6)
            .Property("HasDoneTutorialTask7", &Profile::HasDoneTutorialTask7, &Profile::SetHasDoneTutorialTask7)
            // Kept out of the document: read-only in the table, written through their setters.
            .Property("PlayingHand", &Profile::PlayingHand)
            .Property("IsUsingOwnMusic", &Profile::IsUsingOwnMusic)
            .Property("SawShredPopup", &Profile::SawShredPopup)
            .Property("HasShownHostModeTip", &Profile::HasShownHostModeTip)
            .Property("HasShownJoinTip", &Profile::HasShownJoinTip)
            .Property("HasPurchasedFirstBundle", &Profile::HasPurchasedFirstBundle,
                      &Profile::SetHasPurchasedFirstBundle)
            .Property("HasTwitterPosted", &Profile::HasTwitterPosted, &Profile::SetHasTwitterPosted)
            .Property("TotalSessionsBeforeIAP", &Profile::TotalSessionsBeforeIAP, &Profile::SetTotalSessionsBeforeIAP)
            .Property("CompletedFreestyleSessions", &Profile::CompletedFreestyleSessions)
            .Property("CompletedBigairSessions", &Profile::CompletedBigairSessions)
            .Property("CompletedHalfpipeSessions", &Profile::CompletedHalfpipeSessions)
            .Property("CompletedBoardercrossSessions", &Profile::CompletedBoardercrossSessions)
            .Property("CompletedMultiplayerSessions", &Profile::CompletedMultiplayerSessions)
            .Property("TotalMetersGrinded", &Profile::TotalMetersGrinded)
            .Property("TotalLoopsCompleted", &Profile::TotalLoopsCompleted)
            // This game's own element: a property, so that the document writes it after the
            // profile's standard layout. Reading goes by name, so documents that hold it
            // among the counters still load.
            .Property("lastAppliedRun", &Profile::LastAppliedRun, &Profile::SetLastAppliedRun)
            .Build();
    return info;
}

SnowboardPlayerProfile::SnowboardPlayerProfile(std::string aName)
    : TqPlayerProfile(std::move(aName))
{
    engine::Log::Info("SnowboardPlayerProfile-->>>> " + profileName);
    // Runs after the base has its name. Reset reads the localization and the content database, so
    // a profile built before these are ready starts with whatever they give at that moment.
    Reset();
}

// Switching this flag on switches _bool_prof_v1 on with it; switching it off leaves _bool_prof_v1
// as it was.
void SnowboardPlayerProfile::Set_bool_prof_p2(bool value)
{
    _bool_prof_v2 = value;
    if (value)
    {
        _bool_prof_v1 = true;
    }
}

void SnowboardPlayerProfile::SetCompletedFreestyleSessions(int value)
{
    // Values above the limit are stored as the limit, so counting on past it has no effect. Only
    // the upper end is bounded, here and in the setters below.
    completedFreestyleSessions = std::min(value, MAX_MODE_SESSIONS);
}

void SnowboardPlayerProfile::SetCompletedBigairSessions(int value)
{
    completedBigairSessions = std::min(value, MAX_MODE_SESSIONS);
}

void SnowboardPlayerProfile::SetCompletedHalfpipeSessions(int value)
{
    completedHalfpipeSessions = std::min(value, MAX_MODE_SESSIONS);
}

void SnowboardPlayerProfile::SetCompletedBoardercrossSessions(int value)
{
    completedBoardercrossSessions = std::min(value, MAX_MODE_SESSIONS);
}

void SnowboardPlayerProfile::SetCompletedMultiplayerSessions(int value)
{
    // Multiplayer sessions have a limit of their own, apart from the one the four game modes
    // share.
    completedMultiplayerSessions = std::min(value, MAX_MULTIPLAYER_SESSIONS);
}

void SnowboardPlayerProfile::SetTotalMetersGrinded(float value)
{
    totalMetersGrinded = std::min(value, SnowboardConst::MAX_SLIDE_METERS);
}

void SnowboardPlayerProfile::SetTotalLoopsCompleted(int value)
{
    totalLoopsCompleted = std::min(value, SnowboardConst::MAX_LOOPS);
}

void SnowboardPlayerProfile::AddEXP(std::int64_t aEXPAmount)
{
    // While _bool_prof_v3 is set the amount is ignored and the balance is put back to
    // UNLIMITED_EXP, which also corrects a balance that was changed in between.
    profileEXP = _bool_prof_v3 ? UNLIMITED_EXP : profileEXP + aEXPAmount;
}

void SnowboardPlayerProfile::RemoveEXP(std::int64_t aEXPAmount)
{
    // Spending follows the same rule as earning, so with the flag set a purchase costs nothing.
    profileEXP = _bool_prof_v3 ? UNLIMITED_EXP : profileEXP - aEXPAmount;
}

// Sets the balance at once instead of waiting for the next AddEXP or RemoveEXP; the flag then
// makes those two keep it there. It also counts as the purchase of the first bundle.
void SnowboardPlayerProfile::SetUnlimitedEXP()
{
    hasPurchasedFirstBundle = true;
    profileEXP = UNLIMITED_EXP;
    _bool_prof_v3 = true;
}

void SnowboardPlayerProfile::AddCareerPoints(std::int64_t val)
{
    // The sum is limited, not the amount added: at 10 points below the maximum, adding 50 ends
    // exactly at the maximum.
    careerPoints = std::min(careerPoints + val, SnowboardConst::MAX_CAREER_POINTS);
}

const std::string& SnowboardPlayerProfile::GetCurrentTrack() const
{
    // The mode is read at the moment of the call, so a caller that wants the track of another mode
    // must switch the mode first.
    return TrackIDOf(SnowboardConst::GAME_MODE);
}

void SnowboardPlayerProfile::SetCurrentTrack(std::string value)
{
    TrackIDOf(SnowboardConst::GAME_MODE) = std::move(value);
}

// Not const, because an empty track is filled in with the first track of the current mode. That
// choice is stored, so the next call finds it and goes straight to the lookup.
const SnowboardLevelDefinition* SnowboardPlayerProfile::GetCurrentLevelDefinition()
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        return nullptr;
    }
    if (GetCurrentTrack().empty())
    {
        engine::Log::Warning("Current track was empty!");
        // A mode without tracks (tutorial, any, none) keeps the empty id.
        if (const SnowboardLevelDefinition* first = database->GetOrderedLevelDefinition(0, SnowboardConst::GAME_MODE))
        {
            SetCurrentTrack(first->ID());
        }
    }
    // The id is read again here, since the block above may just have changed it.
    return database->GetLevelDefinition(GetCurrentTrack());
}

std::string& SnowboardPlayerProfile::TrackIDOf(eSnowboardGameMode aMode)
{
    // Reuses the const overload so that the mapping from mode to field exists once. Casting const
    // away is allowed because this overload runs only on a non-const profile.
    return const_cast<std::string&>(std::as_const(*this).TrackIDOf(aMode));
}

const std::string& SnowboardPlayerProfile::TrackIDOf(eSnowboardGameMode aMode) const
{
    switch (aMode)
    {
        case eSnowboardGameMode::Freestyle:
            return freestyleTrackID;
        case eSnowboardGameMode::BigAir:
            return bigAirTrackID;
        case eSnowboardGameMode::Halfpipe:
            return halfpipeTrackID;
        case eSnowboardGameMode::Boardercross:
            return boardercrossTrackID;
        // The other modes have no field of their own and share the freestyle one, so a track set
        // in such a mode replaces the freestyle choice. A reference must be returned in any case,
        // hence the warning instead of an empty result.
        default:
            engine::Log::Warning(INVALID_GAME_MODE);
            return freestyleTrackID;
    }
}

// Finds the record or appends a new one with this key, so the result is always usable. Appending
// can move the whole vector: do not hold a reference from an earlier call across a call with
// another key.
SnowboardLevelProgress& SnowboardPlayerProfile::GetLevelProgress(std::string_view aLevelKey)
{
    SnowboardLevelProgress* found = FindRecord(levelProgresses, &SnowboardLevelProgress::ID, aLevelKey);
    return found != nullptr ? *found : levelProgresses.emplace_back(std::string(aLevelKey));
}

// An existing record is reported but neither replaced nor duplicated; the caller gets it with its
// progress intact. The adding itself is done by GetLevelProgress.
SnowboardLevelProgress& SnowboardPlayerProfile::AddNewLevelProgress(std::string_view aLevelKey)
{
    if (LevelHasProgress(aLevelKey))
    {
        engine::Log::Error("Level progress already exists!");
    }
    return GetLevelProgress(aLevelKey);
}

// Use this to ask about a level without creating a record for it, which GetLevelProgress would do.
bool SnowboardPlayerProfile::LevelHasProgress(std::string_view aLevelKey) const
{
    return HasRecord(levelProgresses, &SnowboardLevelProgress::ID, aLevelKey);
}

// Works as GetLevelProgress does, with the same limit on how long the reference may be held. The
// stat getters come through here too, so merely reading a stat can add a record for the current
// rider.
SnowboardCharacterProgress& SnowboardPlayerProfile::GetCharacterProgress(std::string_view aCharacterKey)
{
    SnowboardCharacterProgress* found =
        FindRecord(characterProgresses, &SnowboardCharacterProgress::characterID, aCharacterKey);
    return found != nullptr ? *found : characterProgresses.emplace_back(std::string(aCharacterKey));
}

SnowboardCharacterProgress& SnowboardPlayerProfile::AddNewCharacterProgress(std::string_view aCharacterKey)
{
    if (CharacterHasProgress(aCharacterKey))
    {
        engine::Log::Error("Character progress already exists!");
    }
    return GetCharacterProgress(aCharacterKey);
}

// Const and free of side effects, unlike GetCharacterProgress.
bool SnowboardPlayerProfile::CharacterHasProgress(std::string_view aCharacterKey) const
{
    return HasRecord(characterProgresses, &SnowboardCharacterProgress::characterID, aCharacterKey);
}

void SnowboardPlayerProfile::SetItemPickupByIndexForLevel(std::string_view aLevelKey, std::int16_t aItemIndex,
                                                          bool isPickedUp)
{
    // A level without a record gets one here, so the first pickup on a new level needs no
    // preparation.
    GetLevelProgress(aLevelKey).SetItemUnlocked(aItemIndex, isPickedUp);
}

void SnowboardPlayerProfile::SetLevelProgressConditionsMet(std::string_view aLevelKey, bool wereConditionsMet)
{
    GetLevelProgress(aLevelKey).hasCheckedNextLevelConditions = wereConditionsMet;
}

void SnowboardPlayerProfile::SetHighScoreForLevel(std::string_view aLevelKey, std::int64_t aHighScore)
{
    SnowboardLevelProgress& progress = GetLevelProgress(aLevelKey);
    // A lower score never replaces a better one: with 5000 stored, a run of 3200 leaves 5000 and a
    // run of 6100 raises it.
    progress.highScore = std::max(progress.highScore, aHighScore);
}

void SnowboardPlayerProfile::SetCharacterSpeed(std::string_view aCharacterKey, float aValue)
{
    // Replaces the upgrade and does not add to it. The value is stored unclamped; GetCombinedStat
    // limits the sum when the stat is read. The same holds for the three setters below.
    GetCharacterProgress(aCharacterKey).speedUpgradeStat = aValue;
}

void SnowboardPlayerProfile::SetCharacterBalance(std::string_view aCharacterKey, float aValue)
{
    GetCharacterProgress(aCharacterKey).balanceUpgradeStat = aValue;
}

void SnowboardPlayerProfile::SetCharacterJump(std::string_view aCharacterKey, float aValue)
{
    GetCharacterProgress(aCharacterKey).jumpUpgradeStat = aValue;
}

void SnowboardPlayerProfile::SetCharacterSpin(std::string_view aCharacterKey, float aValue)
{
    GetCharacterProgress(aCharacterKey).spinUpgradeStat = aValue;
}

void SnowboardPlayerProfile::SetCharacterOutfit(std::string_view aCharacterKey, int aOutfitIndex)
{
    GetCharacterProgress(aCharacterKey).outfitIndex = aOutfitIndex;
}

void SnowboardPlayerProfile::AddNewBoardPurchase(std::string_view aBoardKey)
{
    // Only the purchase is recorded. The price is not taken here, so the caller has to remove the
    // experience itself.
    AddOnce(boardPurchases, aBoardKey);
}

bool SnowboardPlayerProfile::BoardIsPurchased(std::string_view aBoardKey) const
{
    return Contains(boardPurchases, aBoardKey);
}

void SnowboardPlayerProfile::AddNewLevelPurchase(std::string_view aLevelKey)
{
    AddOnce(levelPurchases, aLevelKey);
}

bool SnowboardPlayerProfile::LevelIsPurchased(std::string_view aLevelKey) const
{
    return Contains(levelPurchases, aLevelKey);
}

void SnowboardPlayerProfile::SetObjectiveUnlocked(std::string_view aObjectiveKey)
{
    AddOnce(unlockedObjectives, aObjectiveKey);
}

bool SnowboardPlayerProfile::GetIsObjectiveUnlocked(std::string_view aObjectiveKey) const
{
    return Contains(unlockedObjectives, aObjectiveKey);
}

void SnowboardPlayerProfile::RemoveObjective(std::string_view aObjectiveKey)
{
    // Erasing a single entry is enough, because AddOnce lets a key in only once. An unknown key
    // changes nothing.
    const auto found = std::find(unlockedObjectives.begin(), unlockedObjectives.end(), aObjectiveKey);
    if (found != unlockedObjectives.end())
    {
        unlockedObjectives.erase(found);
    }
}

void SnowboardPlayerProfile::SetAchievementUnlocked(std::string_view aAchievementKey)
{
    AddOnce(unlockedAchievements, aAchievementKey);
}

bool SnowboardPlayerProfile::GetIsAchievementUnlocked(std::string_view aAchievementKey) const
{
    return Contains(unlockedAchievements, aAchievementKey);
}

void SnowboardPlayerProfile::UnlockAllLocations()
{
    // The flag is set even without a database, whereas purchases can be added only for the levels
    // the database lists at this moment.
    _bool_prof_v4 = true;
    if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
    {
        for (const SnowboardLevelDefinition& level : database->LevelDefinitions)
        {
            AddNewLevelPurchase(level.ID());
        }
    }
}

void SnowboardPlayerProfile::UnlockAllBoards()
{
    _bool_prof_v5 = true;
    if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
    {
        for (const SnowboardBoardDefinition& board : database->BoardDefinitions)
        {
            AddNewBoardPurchase(board.ID());
        }
    }
}

// A rider's purchase is kept in the progress record and not in a list as for boards and levels, so
// this creates a record for each rider that has none.
void SnowboardPlayerProfile::UnlockAllCharacters()
{
    _bool_prof_v6 = true;
    if (const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance())
    {
        for (const SnowboardCharacterDefinition& rider : database->CharacterDefinitions)
        {
            GetCharacterProgress(rider.ID()).isPurchased = true;
        }
    }
}

// Asks each level about this profile, which it passes on as non-const; that is why this check is
// not const while the next two are. A missing database, like an empty list, gives true, and the
// null test must come first because the rest dereferences the pointer.
bool SnowboardPlayerProfile::_bool_prof_f1()
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database == nullptr ||
           std::all_of(database->LevelDefinitions.begin(), database->LevelDefinitions.end(),
                       [this](const SnowboardLevelDefinition& aLevel) { return aLevel.IsUnlocked(this); });
}

// A board's IsUnlocked takes no profile, so this passes none and the answer is not tied to the
// profile it is called on.
bool SnowboardPlayerProfile::_bool_prof_f2() const
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database == nullptr ||
           std::all_of(database->BoardDefinitions.begin(), database->BoardDefinitions.end(),
                       [](const SnowboardBoardDefinition& aBoard) { return aBoard.IsUnlocked(); });
}

bool SnowboardPlayerProfile::_bool_prof_f3() const
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database == nullptr ||
           std::all_of(database->CharacterDefinitions.begin(), database->CharacterDefinitions.end(),
                       [](const SnowboardCharacterDefinition& aRider) { return aRider.IsUnlocked(); });
}

// Gives the board to offer next, or null when there is no database or no locked board follows the
// current one.
const SnowboardBoardDefinition* SnowboardPlayerProfile::GetNextLockedBoardDefinition() const
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        return nullptr;
    }
    // An empty id is not looked up. It ends in the same way as an id the database does not know:
    // there is no current board to count from.
    const SnowboardBoardDefinition* current =
        currentBoardID.empty() ? nullptr : database->GetBoardDefinition(currentBoardID);
    if (current == nullptr)
    {
        // This item is returned whether or not it is still locked, unlike the result of
        // NextLocked.
        return database->GetOrderedBoardDefinition(FIRST_ITEM_AFTER_START);
    }
    return NextLocked(database->GetOrderedBoardDefinitions(), current->Order());
}

// Follows the same steps as the board search, except that some riders are left out of the offer.
const SnowboardCharacterDefinition* SnowboardPlayerProfile::GetNextLockedCharacterDefinition() const
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        return nullptr;
    }
    const SnowboardCharacterDefinition* current =
        currentCharacterID.empty() ? nullptr : database->GetCharacterDefinition(currentCharacterID);
    if (current == nullptr)
    {
        return database->GetOrderedCharacterDefinition(FIRST_ITEM_AFTER_START);
    }
    std::vector<const SnowboardCharacterDefinition*> ordered = database->GetOrderedCharacterDefinitions();
    // Riders that open once all others are unlocked cannot be the next goal while others are
    // locked, so they are dropped before the search. Only the local list is shortened; the
    // database keeps its own.
    std::erase_if(ordered, [](const SnowboardCharacterDefinition* aRider) {
        return aRider->UnlockType() == SnowboardCharacterDefinition::eUnlockType::all_others_unlocked;
    });
    return NextLocked(ordered, current->Order());
}

float SnowboardPlayerProfile::GetCombinedSpeed()
{
    // Each of the four stats names its three sources as member pointers, so the tutorial rule, the
    // fallbacks and the clamp live in GetCombinedStat alone. A new stat needs only another such
    // triple.
    return GetCombinedStat({&SnowboardCharacterDefinition::DefaultSpeed, &SnowboardCharacterProgress::speedUpgradeStat,
                            &SnowboardBoardDefinition::BoostSpeed});
}

float SnowboardPlayerProfile::GetCombinedBalance()
{
    return GetCombinedStat({&SnowboardCharacterDefinition::DefaultBalance,
                            &SnowboardCharacterProgress::balanceUpgradeStat, &SnowboardBoardDefinition::BoostBalance});
}

float SnowboardPlayerProfile::GetCombinedAir()
{
    // Air is made up of the rider's and the board's ollie values and the jump upgrade; the three
    // names mean the same stat.
    return GetCombinedStat({&SnowboardCharacterDefinition::DefaultOllie, &SnowboardCharacterProgress::jumpUpgradeStat,
                            &SnowboardBoardDefinition::BoostOllie});
}

float SnowboardPlayerProfile::GetCombinedSpin()
{
    return GetCombinedStat({&SnowboardCharacterDefinition::DefaultSpin, &SnowboardCharacterProgress::spinUpgradeStat,
                            &SnowboardBoardDefinition::BoostSpin});
}

// Adds the rider's default, the bought upgrade and the board's boost. It works on the current
// rider and board, so these must be set before a stat is read for them.
float SnowboardPlayerProfile::GetCombinedStat(const StatSource& aSource)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        return 0.0f;
    }
    // The tutorial uses its own fixed rider, without upgrade or board, so it plays the same for
    // every profile. Leaving here also means that no progress record is created for the current
    // rider.
    if (Tq_GameplayFramework::TqGameModeLookup::IsActiveGameMode(eSnowboardGameMode::Tutorial))
    {
        const SnowboardCharacterDefinition* tutorialRider =
            database->GetCharacterDefinition(database->TutorialCharacterID);
        return tutorialRider != nullptr ? (tutorialRider->*aSource.riderDefault)() : 0.0f;
    }
    const SnowboardCharacterDefinition* rider = database->GetCharacterDefinition(currentCharacterID);
    const SnowboardBoardDefinition* board = database->GetBoardDefinition(currentBoardID);
    // A rider or board the database does not know adds 0, so the other parts still count.
    const float riderDefault = rider != nullptr ? (rider->*aSource.riderDefault)() : 0.0f;
    const float boardBoost = board != nullptr ? (board->*aSource.boardBoost)() : 0.0f;
    // May append a record for the current rider, which is why the combined getters are not const.
    const float upgrade = GetCharacterProgress(currentCharacterID).*aSource.upgrade;
    // Defaults of 0.4, an upgrade of 0.1 and a boost of 0.2 give 0.7, while 0.5 + 0.3 + 0.4 = 1.2
    // is cut to 1. The physics multipliers expect a stat between 0 and 1.
    return std::clamp(riderDefault + upgrade + boardBoost, 0.0f, 1.0f);
}

// Gives the share of levels, outfits, boards, achievements and objectives obtained, as a whole
// percentage. Each item weighs the same, so a kind with many items moves the result more than a
// kind with few.
int SnowboardPlayerProfile::GetProgress()
{
    // Without content there is nothing to have completed.
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (database == nullptr)
    {
        return 0;
    }
    const int total = database->GetLevelCountForProgress() + database->GetOutfitCountForProgress() +
                      database->GetBoardCountForProgress() + database->GetTotalAchievementCount() +
                      database->GetTotalObjectiveCount();
    // Must count the same five kinds as the total above; a kind added to only one of the two sums
    // would keep the result from being a true share.
    const int done = database->GetUnlockedLevelCountForProgress(this) + database->GetUnlockedOutfitCountForProgress() +
                     database->GetUnlockedBoardCountForProgress() + database->GetUnlockedAchievementCount(this) +
                     database->GetTotalUnlockedObjectiveCount(this);
    // Besides giving an exact 100, this catches the case of nothing to count: with both sums 0 the
    // division below would be 0 / 0. An example of the rounding there: 1 of 8 is 12.5 and gives
    // 12, while 3 of 8 is 37.5 and gives 38.
    if (done == total)
    {
        return FULL_PROGRESS;
    }
    // The default rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(static_cast<float>(done) / static_cast<float>(total) * PERCENT));
}

bool SnowboardPlayerProfile::CanShowCongratsScreen()
{
    // The percentage is worked out on each call. Once sawCongratsScreen is set the answer stays
    // false until Reset clears the flag.
    return GetProgress() == FULL_PROGRESS && !sawCongratsScreen;
}

// Puts the profile back to its starting values; the constructor uses it as well. The members
// profileLanguage, unitType and playingHand are not touched and keep what they hold.
void SnowboardPlayerProfile::Reset()
{
    profileEXP = SnowboardConst::PROFILE_DEFAULT_EXP;
    // The default name is looked up in the language in force now and stored as plain text, so a
    // later change of language does not translate it.
    playerName = engine::Localization::Instance().Get(DEFAULT_PLAYER_NAME_KEY);
    playerEmail.clear();
    careerPoints = 0;
    // The flags are listed by address so that one loop clears them all. A new flag that should
    // start as false has to be added to this list, or it will survive a reset.
    for (bool* flag : {&_bool_prof_v1,
                       &_bool_prof_v2,
                       &_bool_prof_v3,
                       &_bool_prof_v4,
                       &_bool_prof_v5,
                       &_bool_prof_v6,
                       &hasDoneContentUpdate,
                       &hasDoneTutorialTask1,
                       &hasDoneTutorialTask2,
                       &hasDoneTutorialTask3,
                       &hasDoneTutorialTask4,
                       &hasDoneTutorialTask5,
                       &hasDoneTutorialTask6,
                       &hasDoneTutorialTask7,
                       &isUsingOwnMusic,
                       &hasShownAutoSubmitPopup,
                       &hasShownCreatePopfile,
                       &hasShownCharacterRoomHandlerTip,
                       &hasShownFireTVTip,
                       &hasShownTVOSRemoteTrickList,
                       &hasShownCharacterRoomHandlerBoardTip,
                       &hasShownTrackSelectionHandlerTip,
                       &hasShownSessionInfo,
                       &hasShownUpdatePopup,
                       &hasShownRewardAvailablePopup,
                       &sawShredPopup,
                       &sawCongratsScreen,
                       &_hasShownHostModeTip,
                       &_hasShownJoinTip,
                       &hasPurchasedFirstBundle,
                       &hasTwitterPosted})
    {
        *flag = false;
    }
    currentStance = eStanceType::Regular;
    // The starting rider, board and tracks are content, so they come from the database and not
    // from constants.
    ResetChoicesFromDatabase();
    isStickLock = ToggleValue::ON;
    uiOpacityLevel = OpacityLevel::MED;
    steeringSystem = SteeringSystem::STICK;
    sensitivityLevel = SensitivityLevel::MEDIUM;
    // This is the value for any device; SyncWithQualitySettings has to run after a reset for a
    // low-quality device to get its own.
    videoRecording = ToggleValue::ON;
    musicLevel = AudioLevel::MEDIUM;
    sfxLevel = AudioLevel::MEDIUM;
    leaderboardState = ToggleValue::ON;
    autoSubmitScore = ToggleValue::OFF;
    lastLoadingScreenIndex = 0;
    // Emptying the lists destroys their records, so references obtained earlier from
    // GetLevelProgress or GetCharacterProgress are no longer valid after this.
    levelProgresses = {};
    characterProgresses = {};
    boardPurchases = {};
    levelPurchases = {};
    unlockedObjectives = {};
    unlockedAchievements = {};
    // The list holds pointers to int, so the float totalMetersGrinded cannot join it and is
    // cleared separately below.
    for (int* counter :
         {&totalSessionsBeforeIAP, &completedFreestyleSessions, &completedBigairSessions, &completedHalfpipeSessions,
          &completedBoardercrossSessions, &completedMultiplayerSessions, &totalLoopsCompleted})
    {
        *counter = 0;
    }
    totalMetersGrinded = 0.0f;
}

// Chooses the first rider, board and track of each mode, in the database's order. Whatever is
// missing becomes an empty id, which later lookups treat as no choice: GetCurrentLevelDefinition
// fills in an empty track once content is there.
void SnowboardPlayerProfile::ResetChoicesFromDatabase()
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    // Checks for the database itself, so it can be called for each mode without a test at the
    // call. A mode without levels gives an empty id.
    const auto firstTrackOf = [database](eSnowboardGameMode aMode) {
        const SnowboardLevelDefinition* level =
            database != nullptr ? database->GetOrderedLevelDefinition(0, aMode) : nullptr;
        return level != nullptr ? level->ID() : std::string();
    };
    // Index 0 is the starting item, which is why the next-item searches begin at
    // FIRST_ITEM_AFTER_START when no current item is known.
    const SnowboardCharacterDefinition* rider =
        database != nullptr ? database->GetOrderedCharacterDefinition(0) : nullptr;
    const SnowboardBoardDefinition* board = database != nullptr ? database->GetOrderedBoardDefinition(0) : nullptr;
    currentCharacterID = rider != nullptr ? rider->ID() : std::string();
    currentBoardID = board != nullptr ? board->ID() : std::string();
    freestyleTrackID = firstTrackOf(eSnowboardGameMode::Freestyle);
    bigAirTrackID = firstTrackOf(eSnowboardGameMode::BigAir);
    halfpipeTrackID = firstTrackOf(eSnowboardGameMode::Halfpipe);
    boardercrossTrackID = firstTrackOf(eSnowboardGameMode::Boardercross);
}

void SnowboardPlayerProfile::SyncWithQualitySettings()
{
    const bool isLowQuality =
        Tq_GameplayFramework::TqQualitySettings::DeviceQuality() == Tq_GameplayFramework::eQualityLevel::Low;
    // Sets the value in both directions: a low-quality device gets OFF and any other gets ON,
    // replacing a choice the player made before. Call it before applying such a choice, not after.
    videoRecording = isLowQuality ? ToggleValue::OFF : ToggleValue::ON;
}
