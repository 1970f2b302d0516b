// The content database assets (assets/Resources/SnowboardGameDatabase.json and
// TqGameDatabase.json), loaded as the game loads them, their templates from the project's
// assets, then queried as the profile command and the menus query them: the counts, the
// tracks of each mode in order with their unlocks, the riders and boards in order, the
// look-ups by id and scene name, a new profile's progress and the rules templates by name.
#include "engine/scene/Asset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqFrameworkConst.h"
#include "framework/TqGame.h"
#include "framework/TqGameDatabase.h"
#include "support/FuzzSupport.h"

#include <string>

namespace
{

using Tq_GameplayFramework::TqGameDatabase;

constexpr eSnowboardGameMode MODES[] = {eSnowboardGameMode::Freestyle, eSnowboardGameMode::BigAir,
                                        eSnowboardGameMode::Halfpipe, eSnowboardGameMode::Boardercross,
                                        eSnowboardGameMode::Tutorial};

// Walks every mode in MODES and feeds each level found back into the look-ups by id, by scene name
// and by rules template. The results are dropped; the queries only have to run to their end on
// whatever the input described.
void QueryTracks(const SnowboardGameDatabase& aDatabase, SnowboardPlayerProfile& aProfile)
{
    for (eSnowboardGameMode mode : MODES)
    {
        const int count = aDatabase.GetModeLevelCount(mode);
        // Goes one step past the count at both ends: a count of 3 asks for orders -1, 0, 1, 2 and
        // 3, and a count of 0 still asks for -1 and 0. Orders without a level give null and are
        // skipped.
        for (int order = -1; order <= count; ++order)
        {
            if (const SnowboardLevelDefinition* level = aDatabase.GetOrderedLevelDefinition(order, mode))
            {
                (void)level->IsUnlocked(&aProfile);
                (void)level->Name();
                (void)aDatabase.GetLevelDefinition(level->ID());
                (void)aDatabase.GetLevelDefinationBySceneName(level->SceneName() + "_LOWRES");
                (void)TqGameDatabase::GetGameModeTemplateByName(level->GameModeTemplate());
            }
        }
        (void)aDatabase.GetUnlockedLevelCountOfGametype(&aProfile, mode);
        (void)aDatabase.GetModeLevelUnlockCount(mode, &aProfile);
    }
}

// Looks up each listed rider and board by its own id, then the ids the profile currently holds,
// which this database need not contain, and finally an empty id.
void QueryEquipment(const SnowboardGameDatabase& aDatabase, SnowboardPlayerProfile& aProfile)
{
    for (const SnowboardCharacterDefinition* rider : aDatabase.GetOrderedCharacterDefinitions())
    {
        (void)aDatabase.GetCharacterDefinition(rider->ID());
    }
    for (const SnowboardBoardDefinition* board : aDatabase.GetOrderedBoardDefinitions())
    {
        (void)aDatabase.GetBoardDefinition(board->ID());
    }
    (void)aDatabase.GetCharacterDefinition(aProfile.GetCurrentCharacterID());
    (void)aDatabase.GetBoardDefinition(aProfile.GetCurrentBoardID());
    (void)aDatabase.GetCharacterDefinition("");
}

// Runs the totals over the whole database, some of them against the profile. No figure is compared
// with another, so a count that disagrees with the lists is not reported here.
void QueryCounts(const SnowboardGameDatabase& aDatabase, SnowboardPlayerProfile& aProfile)
{
    (void)aDatabase.GetLevelCount();
    (void)aDatabase.GetLevelCountForProgress();
    (void)aDatabase.GetCharacterCountForProgress();
    (void)aDatabase.GetBoardCountForProgress();
    (void)aDatabase.GetOutfitCount();
    (void)aDatabase.GetUnlockedOutfitCountForProgress();
    (void)aDatabase.GetUnlockedCharacterCount();
    (void)aDatabase.GetUnlockedBoardCount();
    (void)aDatabase.GetTotalObjectiveCount();
    (void)aDatabase.GetTotalUnlockedObjectiveCount(&aProfile);
    (void)aDatabase.GetTotalAchievementCount();
    (void)aDatabase.GetUnlockedAchievementCount(&aProfile);
    (void)aDatabase.GetUnlockedLevelCountForProgress(&aProfile);
    (void)aProfile.GetProgress();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path file = fuzz::WriteScratchFile("Database.json", fuzz::Text(aData, aSize));
    const auto engine = fuzz::MakeEngine();
    engine::SceneLoader::LoadedResource loaded = engine::SceneLoader::LoadResource(file, "Database");
    // Input that does not load as an asset ends the run here, before anything is registered.
    if (!loaded.asset)
    {
        return 0;
    }
    // Served under its class's resource name, in place of the project's file.
    const bool isContent = dynamic_cast<SnowboardGameDatabase*>(loaded.asset.get()) != nullptr;
    // The class was settled on the line before because the move empties loaded.asset; a cast made
    // after it would find null and choose the wrong name.
    engine::Resources::Register(isContent ? SnowboardGameDatabase::SAVE_FILENAME : TqGameDatabase::RESOURCE_NAME,
                                std::move(loaded.asset));
    // May be null, for instance when the input was the other kind of database. The check waits
    // until after the rules loop, so that such an input still has its templates looked up.
    SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    // Both branches of the conditional yield a vector by value, so the loop walks a temporary copy
    // that lives until the loop ends. Without an instance the copy is empty and the body never
    // runs.
    for (const engine::Ref<Tq_GameplayFramework::TqGame>& rules :
         TqGameDatabase::Instance() != nullptr ? TqGameDatabase::Instance()->GameModeTemplates
                                               : std::vector<engine::Ref<Tq_GameplayFramework::TqGame>>())
    {
        // An entry may be an empty reference, which has no scene object to take a name from.
        if (rules)
        {
            (void)TqGameDatabase::GetGameModeTemplateByName(rules->GetSceneObject().GetName());
        }
    }
    if (database == nullptr)
    {
        return 0;
    }
    // One profile serves all three query groups, so anything a query changes in it is seen by the
    // later ones.
    SnowboardPlayerProfile profile{std::string(Tq_GameplayFramework::TqFrameworkConst::PROFILE_KEY_LIST)};
    QueryTracks(*database, profile);
    QueryEquipment(*database, profile);
    QueryCounts(*database, profile);
    return 0;
}
