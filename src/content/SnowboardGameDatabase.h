#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"

#include "content/SnowboardBoardDefinition.h"
#include "content/SnowboardCharacterDefinition.h"
#include "content/SnowboardGameDesignDefinition.h"
#include "content/SnowboardLevelDefinition.h"
#include "content/SnowboardModifierDefinition.h"
#include "content/SnowboardPhysicsDefinition.h"
#include "content/SnowboardScoringDefinition.h"
#include "framework/eSnowboardGameMode.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqPlayerProfile;
} // namespace Tq_GameplayFramework

// The game's content database: a data asset loaded once by its resource name and shared
// read-only for the life of the process. It lists every track, rider and board, the
// global achievements (templates each carrying one achievement component), the
// game-wide tuning records, the music lists and the tutorial's fixed rider and board,
// and answers the look-ups and counts the menus, the run rules and the profile use.
// Callers get shared definitions and never change them.
class SnowboardGameDatabase : public engine::Asset
{
    ENGINE_CLASS(SnowboardGameDatabase)

public:
    static constexpr std::string_view SAVE_FILENAME = "SnowboardGameDatabase";
    // Where the content is authored below the assets root; not read at run time.
    static constexpr std::string_view SAVE_PATH = "Resources/";
    static constexpr int OBJECTIVE_TRACK_COUNT = 18;
    static constexpr int OBJECTIVES_PER_TRACK = 5;
    using ObjectiveGrid = std::array<std::array<std::string, OBJECTIVES_PER_TRACK>, OBJECTIVE_TRACK_COUNT>;

    // The database, loaded on first access; null while the resource is missing (each
    // later access tries again).
    static SnowboardGameDatabase* Instance();
    // The track-objective ids, one row per track of the constants table; nothing reads it.
    static const ObjectiveGrid& Achievements();

    // Empty or unknown id: none.
    const SnowboardLevelDefinition* GetLevelDefinition(std::string_view levelID) const;
    // The empty id gives the entry at order 0.
    const SnowboardCharacterDefinition* GetCharacterDefinition(std::string_view characterID) const;
    const SnowboardBoardDefinition* GetBoardDefinition(std::string_view boardID) const;
    // The entry whose order is index; an index past the whole list reads as 0, a negative
    // one matches nothing. The flag has no effect.
    const SnowboardLevelDefinition* GetOrderedLevelDefinition(int index, eSnowboardGameMode mode,
                                                              bool aUnused = false) const;
    const SnowboardCharacterDefinition* GetOrderedCharacterDefinition(int index) const;
    const SnowboardBoardDefinition* GetOrderedBoardDefinition(int index) const;
    // The first track, in list order, whose scene name is contained in aSceneName, so a
    // low-resolution variant finds its track; null for an empty name or no match.
    const SnowboardLevelDefinition* GetLevelDefinationBySceneName(std::string_view aSceneName) const;

    // By order from 0 up to the first gap; the rider list also stops before the rider
    // unlocked by unlocking all others.
    std::vector<const SnowboardCharacterDefinition*> GetOrderedCharacterDefinitions() const;
    std::vector<const SnowboardBoardDefinition*> GetOrderedBoardDefinitions() const;

    int GetLevelCount() const;
    int GetModeLevelCount(eSnowboardGameMode mode) const;
    int GetLevelCountForProgress() const;
    int GetCharacterCountForProgress() const;
    int GetBoardCountForProgress() const;
    int GetOutfitCount() const;
    int GetOutfitCountForProgress() const;
    int GetCharacterUnlockTypeCount(SnowboardCharacterDefinition::eUnlockType type) const;
    int GetUnlockedLevelCount(Tq_GameplayFramework::TqPlayerProfile* aProfile) const;
    int GetUnlockedLevelCountOfGametype(Tq_GameplayFramework::TqPlayerProfile* aProfile,
                                        eSnowboardGameMode aGameMode) const;
    int GetModeLevelUnlockCount(eSnowboardGameMode mode, Tq_GameplayFramework::TqPlayerProfile* aProfile) const;
    int GetUnlockedLevelCountForProgress(Tq_GameplayFramework::TqPlayerProfile* aProfile) const;
    int GetUnlockedCharacterCount() const;
    int GetUnlockedCharacterCountForProgress() const;
    int GetUnlockedOutfitCount() const;
    int GetUnlockedOutfitCountForProgress() const;
    int GetUnlockedBoardCount() const;
    int GetUnlockedBoardCountForProgress() const;
    int GetTotalObjectiveCount() const;
    int GetTotalUnlockedObjectiveCount(Tq_GameplayFramework::TqPlayerProfile* aProfile) const;
    // Available global achievements; an empty entry is logged and skipped.
    int GetTotalAchievementCount() const;
    int GetUnlockedAchievementCount(Tq_GameplayFramework::TqPlayerProfile* aProfile) const;

    std::vector<SnowboardLevelDefinition> LevelDefinitions;
    std::vector<SnowboardCharacterDefinition> CharacterDefinitions;
    std::vector<SnowboardBoardDefinition> BoardDefinitions;
    std::vector<engine::Ref<engine::SceneObject>> AchievementDefinitions;
    SnowboardPhysicsDefinition PhysicsDefinition;
    SnowboardScoringDefinition ScoringDefinition;
    SnowboardModifierDefinition ModifierDefinition;
    SnowboardGameDesignDefinition GameDesignDefinition;
    std::vector<std::string> UIMusic;
    std::vector<std::string> InGameMusic;
    std::string ReplayMusic;
    std::string MusicPath;
    std::string TutorialCharacterID;
    std::string TutorialBoardID;
    int TutorialOutfitIndex = 0;

private:
    int CountOutfits(bool aUnlockedOnly, bool aForProgress) const;

    static inline engine::Ref<SnowboardGameDatabase> instance;
};
