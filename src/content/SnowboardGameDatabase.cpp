/*
 * Loads the content database once and answers questions about its levels, riders, boards, outfits
 * and achievements. Single records are found by ID, by their order number or, for levels, by scene
 * name, and come back as pointers into the database's own lists, with null for no match. The
 * counting methods walk the same lists and come in pairs, a total and an unlocked count; the
 * variants for progress leave out content that is free from the start. Nothing is cached apart
 * from the loaded instance, so each count reflects the unlock state at the time of the call.
 */
#include "content/SnowboardGameDatabase.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"

#include <algorithm>

using Tq_GameplayFramework::TqAchievement;
using Tq_GameplayFramework::TqPlayerProfile;

namespace
{

// Linear search in list order, so the first of two entries sharing an ID wins. The result points
// into the vector itself and stays valid only while that list is neither resized nor replaced.
template <class Definition>
const Definition* FindById(const std::vector<Definition>& aList, std::string_view aId)
{
    const auto found =
        std::find_if(aList.begin(), aList.end(), [aId](const Definition& aEntry) { return aEntry.id == aId; });
    return found != aList.end() ? &*found : nullptr;
}

// An index past the whole list reads as 0, so a carousel that runs off its end wraps.
template <class Definition, class Matches>
const Definition* FindByOrder(const std::vector<Definition>& aList, int aIndex, Matches aMatches)
{
    if (aList.empty())
    {
        return nullptr;
    }
    // This is a reset to 0, not a modulo: with 9 entries, index 9 and index 12 both read as 0. The
    // limit is the size of the whole list, even when aMatches accepts only part of it. A negative
    // index passes through unchanged.
    const int index = aIndex >= static_cast<int>(aList.size()) ? 0 : aIndex;
    // The index is compared with each entry's order field, not with its position in the vector, so
    // the records may be stored in any sequence. If two accepted entries share an order, the
    // earlier one in the list is returned.
    const auto found = std::find_if(aList.begin(), aList.end(), [&](const Definition& aEntry) {
        return aEntry.order == index && aMatches(aEntry);
    });
    return found != aList.end() ? &*found : nullptr;
}

// Shared by the counts below; narrows the signed difference type of std::count_if to the int they
// return.
template <class List, class Test>
int CountIf(const List& aList, Test aTest)
{
    return static_cast<int>(std::count_if(aList.begin(), aList.end(), aTest));
}

// Gives null both for an empty reference and for an object that carries no achievement component,
// so callers need a single test.
TqAchievement* AchievementOf(const engine::Ref<engine::SceneObject>& aEntry)
{
    const engine::SceneObject* object = aEntry.Get();
    return object != nullptr ? object->GetComponent<TqAchievement>() : nullptr;
}

// The three IsFree overloads define what the progress counts leave out. Total and unlocked count
// must use the same test, or a finished profile would not come out at exactly the full total.
bool IsFree(const SnowboardLevelDefinition& aLevel)
{
    return aLevel.unlockType == SnowboardLevelDefinition::eUnlockType::free;
}

bool IsFree(const SnowboardCharacterDefinition& aRider)
{
    return aRider.unlockType == SnowboardCharacterDefinition::eUnlockType::free;
}

bool IsFree(const SnowboardBoardDefinition& aBoard)
{
    return aBoard.unlockType == SnowboardBoardDefinition::eUnlockType::free;
}

} // namespace

ENGINE_REGISTER_CLASS(SnowboardGameDatabase);

const engine::ClassInfo& SnowboardGameDatabase::StaticClass()
{
    using D = SnowboardGameDatabase;
    // Built on the first call and shared afterwards. The strings are the names the fields are
    // registered under and are independent of the C++ members, so renaming a member does not
    // change its string.
    static const engine::ClassInfo info = engine::ClassBuilder<D, engine::Asset>("SnowboardGameDatabase")
                                              .Field("LevelDefinitions", &D::LevelDefinitions)
                                              .Field("CharacterDefinitions", &D::CharacterDefinitions)
                                              .Field("BoardDefinitions", &D::BoardDefinitions)
                                              .Field("AchievementDefinitions", &D::AchievementDefinitions)
                                              .Field("PhysicsDefinition", &D::PhysicsDefinition)
                                              .Field("ScoringDefinition", &D::ScoringDefinition)
                                              .Field("ModifierDefinition", &D::ModifierDefinition)
                                              .Field("GameDesignDefinition", &D::GameDesignDefinition)
                                              .Field("UIMusic", &D::UIMusic)
                                              .Field("InGameMusic", &D::InGameMusic)
                                              .Field("ReplayMusic", &D::ReplayMusic)
                                              .Field("MusicPath", &D::MusicPath)
                                              .Field("TutorialCharacterID", &D::TutorialCharacterID)
                                              .Field("TutorialBoardID", &D::TutorialBoardID)
                                              .Field("TutorialOutfitIndex", &D::TutorialOutfitIndex)
                                              .Build();
    return info;
}

SnowboardGameDatabase* SnowboardGameDatabase::Instance()
{
    // Loaded on first use and kept in the shared instance. If the load yields nothing, instance
    // stays empty, the caller gets null and the next call tries again.
    if (!instance)
    {
        instance = engine::Resources::Load<SnowboardGameDatabase>(SAVE_FILENAME);
    }
    return instance.Get();
}

// Eighteen rows of five names, built once on first use. The FS rows come first, three for each
// region, followed by BA, HP and BC with one row for each region; within a group the regions run
// ROCKIES, ALPS, JAPAN. A name is identified only by its row and column, so inserting or moving a
// row shifts what every later index refers to.
const SnowboardGameDatabase::ObjectiveGrid& SnowboardGameDatabase::Achievements()
{
    static const ObjectiveGrid grid = {{
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES1_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES1_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES2_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES2_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES2_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES2_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES2_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES3_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES3_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES3_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES3_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSROCKIES3_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS1_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS1_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS2_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS2_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS2_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS2_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS2_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS3_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS3_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS3_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS3_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSALPS3_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN1_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN1_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN2_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN2_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN2_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN2_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN2_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN3_01, SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN3_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN3_03, SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN3_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_FSJAPAN3_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_BAROCKIES1_01, SnowboardConst::DATABASE_ACHIEVEMENT_BAROCKIES1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_BAROCKIES1_03, SnowboardConst::DATABASE_ACHIEVEMENT_BAROCKIES1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_BAROCKIES1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_BAALPS1_01, SnowboardConst::DATABASE_ACHIEVEMENT_BAALPS1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_BAALPS1_03, SnowboardConst::DATABASE_ACHIEVEMENT_BAALPS1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_BAALPS1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_BAJAPAN1_01, SnowboardConst::DATABASE_ACHIEVEMENT_BAJAPAN1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_BAJAPAN1_03, SnowboardConst::DATABASE_ACHIEVEMENT_BAJAPAN1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_BAJAPAN1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_HPROCKIES1_01, SnowboardConst::DATABASE_ACHIEVEMENT_HPROCKIES1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_HPROCKIES1_03, SnowboardConst::DATABASE_ACHIEVEMENT_HPROCKIES1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_HPROCKIES1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_HPALPS1_01, SnowboardConst::DATABASE_ACHIEVEMENT_HPALPS1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_HPALPS1_03, SnowboardConst::DATABASE_ACHIEVEMENT_HPALPS1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_HPALPS1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_HPJAPAN1_01, SnowboardConst::DATABASE_ACHIEVEMENT_HPJAPAN1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_HPJAPAN1_03, SnowboardConst::DATABASE_ACHIEVEMENT_HPJAPAN1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_HPJAPAN1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_BCROCKIES1_01, SnowboardConst::DATABASE_ACHIEVEMENT_BCROCKIES1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_BCROCKIES1_03, SnowboardConst::DATABASE_ACHIEVEMENT_BCROCKIES1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_BCROCKIES1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_BCALPS1_01, SnowboardConst::DATABASE_ACHIEVEMENT_BCALPS1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_BCALPS1_03, SnowboardConst::DATABASE_ACHIEVEMENT_BCALPS1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_BCALPS1_05},
        {SnowboardConst::DATABASE_ACHIEVEMENT_BCJAPAN1_01, SnowboardConst::DATABASE_ACHIEVEMENT_BCJAPAN1_02,
         SnowboardConst::DATABASE_ACHIEVEMENT_BCJAPAN1_03, SnowboardConst::DATABASE_ACHIEVEMENT_BCJAPAN1_04,
         SnowboardConst::DATABASE_ACHIEVEMENT_BCJAPAN1_05},
    }};
    return grid;
}

// An empty ID means no level here, whereas the rider and board lookups below replace it with a
// default.
const SnowboardLevelDefinition* SnowboardGameDatabase::GetLevelDefinition(std::string_view levelID) const
{
    return levelID.empty() ? nullptr : FindById(LevelDefinitions, levelID);
}

// An empty ID falls back to the rider whose order is 0. An ID that is set but unknown still gives
// null, so the fallback covers only the case where nothing was chosen.
const SnowboardCharacterDefinition* SnowboardGameDatabase::GetCharacterDefinition(std::string_view characterID) const
{
    return characterID.empty() ? GetOrderedCharacterDefinition(0) : FindById(CharacterDefinitions, characterID);
}

// Same rule as for riders: empty gives the board of order 0, unknown gives null.
const SnowboardBoardDefinition* SnowboardGameDatabase::GetBoardDefinition(std::string_view boardID) const
{
    return boardID.empty() ? GetOrderedBoardDefinition(0) : FindById(BoardDefinitions, boardID);
}

const SnowboardLevelDefinition* SnowboardGameDatabase::GetOrderedLevelDefinition(int index, eSnowboardGameMode mode,
                                                                                 bool /*aUnused*/) const
{
    // Both conditions must hold for the same level: its order equals the index and its type equals
    // the mode. The wrap still uses the count of all levels: with 18 levels, index 18 reads as 0,
    // but index 5 gives null if no level of this mode has order 5.
    return FindByOrder(LevelDefinitions, index,
                       [mode](const SnowboardLevelDefinition& aLevel) { return aLevel.type == mode; });
}

const SnowboardCharacterDefinition* SnowboardGameDatabase::GetOrderedCharacterDefinition(int index) const
{
    return FindByOrder(CharacterDefinitions, index, [](const SnowboardCharacterDefinition&) { return true; });
}

const SnowboardBoardDefinition* SnowboardGameDatabase::GetOrderedBoardDefinition(int index) const
{
    return FindByOrder(BoardDefinitions, index, [](const SnowboardBoardDefinition&) { return true; });
}

// Looks for each level's sceneName inside the given text, not the other way round, so a full scene
// path matches as well as the bare name. The first hit in list order wins: if one level's name is
// contained in another's, as "Run1" is in "Run10", the longer name has to be listed first to be
// found.
const SnowboardLevelDefinition* SnowboardGameDatabase::GetLevelDefinationBySceneName(std::string_view aSceneName) const
{
    if (aSceneName.empty())
    {
        return nullptr;
    }
    for (const SnowboardLevelDefinition& level : LevelDefinitions)
    {
        if (aSceneName.find(level.sceneName) != std::string_view::npos)
        {
            return &level;
        }
    }
    return nullptr;
}

std::vector<const SnowboardCharacterDefinition*> SnowboardGameDatabase::GetOrderedCharacterDefinitions() const
{
    std::vector<const SnowboardCharacterDefinition*> ordered;
    // The index stays below the list size, so the wrap to 0 in FindByOrder cannot happen here and
    // no rider is added twice.
    for (int index = 0; index < static_cast<int>(CharacterDefinitions.size()); ++index)
    {
        const SnowboardCharacterDefinition* rider = GetOrderedCharacterDefinition(index);
        // Orders must run from 0 without gaps, because the first missing one ends the list: three
        // riders with orders 0, 1 and 3 give only the first two. A rider of type
        // all_others_unlocked ends it as well, so that rider is left out along with any of higher
        // order. The warning is logged in both cases and does not by itself mean that a record is
        // missing.
        if (rider == nullptr || rider->unlockType == SnowboardCharacterDefinition::eUnlockType::all_others_unlocked)
        {
            engine::Log::Warning("No character definition in order index:" + std::to_string(index));
            break;
        }
        ordered.push_back(rider);
    }
    return ordered;
}

std::vector<const SnowboardBoardDefinition*> SnowboardGameDatabase::GetOrderedBoardDefinitions() const
{
    std::vector<const SnowboardBoardDefinition*> ordered;
    for (int index = 0; index < static_cast<int>(BoardDefinitions.size()); ++index)
    {
        const SnowboardBoardDefinition* board = GetOrderedBoardDefinition(index);
        // A gap in the orders ends the list, as with riders, but no unlock type does: a complete
        // set of boards is returned whole.
        if (board == nullptr)
        {
            engine::Log::Warning("No board definition in order index:" + std::to_string(index));
            break;
        }
        ordered.push_back(board);
    }
    return ordered;
}

int SnowboardGameDatabase::GetLevelCount() const
{
    return static_cast<int>(LevelDefinitions.size());
}

// Counts levels by type and ignores their order, so the result is not necessarily one more than
// the mode's highest order.
int SnowboardGameDatabase::GetModeLevelCount(eSnowboardGameMode mode) const
{
    return CountIf(LevelDefinitions, [mode](const SnowboardLevelDefinition& aLevel) { return aLevel.type == mode; });
}

// Pairs with GetUnlockedLevelCountForProgress, which applies the same IsFree test.
int SnowboardGameDatabase::GetLevelCountForProgress() const
{
    return CountIf(LevelDefinitions, [](const SnowboardLevelDefinition& aLevel) { return !IsFree(aLevel); });
}

int SnowboardGameDatabase::GetCharacterCountForProgress() const
{
    return CountIf(CharacterDefinitions, [](const SnowboardCharacterDefinition& aRider) { return !IsFree(aRider); });
}

int SnowboardGameDatabase::GetBoardCountForProgress() const
{
    return CountIf(BoardDefinitions, [](const SnowboardBoardDefinition& aBoard) { return !IsFree(aBoard); });
}

int SnowboardGameDatabase::GetOutfitCount() const
{
    // The first flag asks for unlocked outfits only, the second leaves out those unlocked by
    // default. The four outfit counts are the four combinations of these flags.
    return CountOutfits(false, false);
}

int SnowboardGameDatabase::GetOutfitCountForProgress() const
{
    return CountOutfits(false, true);
}

int SnowboardGameDatabase::GetCharacterUnlockTypeCount(SnowboardCharacterDefinition::eUnlockType type) const
{
    return CountIf(CharacterDefinitions,
                   [type](const SnowboardCharacterDefinition& aRider) { return aRider.unlockType == type; });
}

// The profile is handed to each level's own IsUnlocked as it is; it is not checked here, not even
// for null.
int SnowboardGameDatabase::GetUnlockedLevelCount(TqPlayerProfile* aProfile) const
{
    return CountIf(LevelDefinitions,
                   [aProfile](const SnowboardLevelDefinition& aLevel) { return aLevel.IsUnlocked(aProfile); });
}

int SnowboardGameDatabase::GetUnlockedLevelCountOfGametype(TqPlayerProfile* aProfile,
                                                           eSnowboardGameMode aGameMode) const
{
    return CountIf(LevelDefinitions, [aProfile, aGameMode](const SnowboardLevelDefinition& aLevel) {
        // The mode is compared first, so IsUnlocked runs only for levels of the requested mode.
        return aLevel.type == aGameMode && aLevel.IsUnlocked(aProfile);
    });
}

// Same count as GetUnlockedLevelCountOfGametype, with the two arguments in the opposite order.
int SnowboardGameDatabase::GetModeLevelUnlockCount(eSnowboardGameMode mode, TqPlayerProfile* aProfile) const
{
    return GetUnlockedLevelCountOfGametype(aProfile, mode);
}

int SnowboardGameDatabase::GetUnlockedLevelCountForProgress(TqPlayerProfile* aProfile) const
{
    return CountIf(LevelDefinitions, [aProfile](const SnowboardLevelDefinition& aLevel) {
        // Free levels are dropped before the unlock test, so they add to neither side of the
        // progress figure.
        return !IsFree(aLevel) && aLevel.IsUnlocked(aProfile);
    });
}

// Riders, boards and outfits are asked without a profile argument, unlike levels and achievements.
// These counts therefore cannot be taken for a profile of the caller's choice.
int SnowboardGameDatabase::GetUnlockedCharacterCount() const
{
    return CountIf(CharacterDefinitions,
                   [](const SnowboardCharacterDefinition& aRider) { return aRider.IsUnlocked(); });
}

int SnowboardGameDatabase::GetUnlockedCharacterCountForProgress() const
{
    // Same exclusion as in GetCharacterCountForProgress, which gives the matching total.
    return CountIf(CharacterDefinitions,
                   [](const SnowboardCharacterDefinition& aRider) { return !IsFree(aRider) && aRider.IsUnlocked(); });
}

int SnowboardGameDatabase::GetUnlockedOutfitCount() const
{
    return CountOutfits(true, false);
}

int SnowboardGameDatabase::GetUnlockedOutfitCountForProgress() const
{
    return CountOutfits(true, true);
}

int SnowboardGameDatabase::GetUnlockedBoardCount() const
{
    return CountIf(BoardDefinitions, [](const SnowboardBoardDefinition& aBoard) { return aBoard.IsUnlocked(); });
}

int SnowboardGameDatabase::GetUnlockedBoardCountForProgress() const
{
    // Matches GetBoardCountForProgress: a free board is left out of both numbers.
    return CountIf(BoardDefinitions,
                   [](const SnowboardBoardDefinition& aBoard) { return !IsFree(aBoard) && aBoard.IsUnlocked(); });
}

// Sums what each level reports for itself. The separate AchievementDefinitions list plays no part
// in it.
int SnowboardGameDatabase::GetTotalObjectiveCount() const
{
    int count = 0;
    for (const SnowboardLevelDefinition& level : LevelDefinitions)
    {
        count += level.GetAchievementCount();
    }
    return count;
}

// A profile of another type becomes null in the cast. That null is still passed on to every level,
// so the result in that case is decided by the levels and not here.
int SnowboardGameDatabase::GetTotalUnlockedObjectiveCount(TqPlayerProfile* aProfile) const
{
    // The objectives read the game's own profile only.
    TqPlayerProfile* gameProfile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
    int count = 0;
    for (const SnowboardLevelDefinition& level : LevelDefinitions)
    {
        count += level.GetAchievementUnlockedCount(gameProfile);
    }
    return count;
}

int SnowboardGameDatabase::GetTotalAchievementCount() const
{
    int count = 0;
    for (const engine::Ref<engine::SceneObject>& entry : AchievementDefinitions)
    {
        // An empty entry is logged as an error and skipped, so one hole in the list does not stop
        // the count.
        if (!entry)
        {
            engine::Log::Error("NULL ACHIEVEMENT!");
            continue;
        }
        const TqAchievement* achievement = AchievementOf(entry);
        // An object without the component adds 0 without a log line, as does an achievement that
        // is not available. The conditional applies to the whole && expression, so each entry adds
        // exactly 0 or 1.
        count += achievement != nullptr && achievement->IsAvailable() ? 1 : 0;
    }
    return count;
}

int SnowboardGameDatabase::GetUnlockedAchievementCount(TqPlayerProfile* aProfile) const
{
    // Empty entries and entries without a component are skipped as the total skips them.
    return CountIf(AchievementDefinitions, [aProfile](const engine::Ref<engine::SceneObject>& aEntry) {
        // Holes in the list are passed over silently here; only the total reports them.
        TqAchievement* achievement = AchievementOf(aEntry);
        return achievement != nullptr && achievement->IsUnlocked(aProfile);
    });
}

// Common walk behind all four outfit counts. A locked rider with four outfits, one of them
// unlocked by default, adds 4 to the plain total, 3 to the progress total and 0 to both unlocked
// counts.
int SnowboardGameDatabase::CountOutfits(bool aUnlockedOnly, bool aForProgress) const
{
    int count = 0;
    for (const SnowboardCharacterDefinition& rider : CharacterDefinitions)
    {
        // An outfit counts as unlocked only if its rider is too, so a locked rider's outfits are
        // skipped whatever their own state. The totals do not make this test and include them.
        if (aUnlockedOnly && !rider.IsUnlocked())
        {
            continue;
        }
        // Runs by index because IsOutfitUnlocked identifies an outfit by its position in the
        // rider's list.
        for (int index = 0; index < static_cast<int>(rider.outfits.size()); ++index)
        {
            // Outside the progress counts everything qualifies; within them a default outfit is
            // dropped, as free levels, riders and boards are.
            const bool counted = !aForProgress || !rider.outfits[static_cast<std::size_t>(index)].isDefaultUnlocked;
            // IsOutfitUnlocked is asked only when unlocked outfits are wanted and this one
            // qualifies; for the totals, qualifying is enough.
            count += counted && (!aUnlockedOnly || rider.IsOutfitUnlocked(index)) ? 1 : 0;
        }
    }
    return count;
}
