#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"

#include "content/SnowboardDefinition.h"
#include "framework/eSnowboardGameMode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SnowboardPlayerProfile;

namespace engine
{
class SceneObject;
} // namespace engine

namespace Tq_GameplayFramework
{
class TqAchievement;
class TqPlayerProfile;
} // namespace Tq_GameplayFramework

// One track: its game mode and place in that mode's order, how it is unlocked (free, by
// the previous track's objectives or by buying it, or only by buying it), its scene, its
// objectives (templates each carrying one objective component), leaderboard ids, real
// length and height, and the key its texts are formed from.
class SnowboardLevelDefinition : public SnowboardDefinition
{
    ENGINE_RECORD(SnowboardLevelDefinition)

public:
    enum class eUnlockType
    {
        free = 0,
        progress_or_purchased = 1,
        purchased = 2,
    };

    // Declared with the record; the region shows only in the ids.
    enum class eLevelRegion
    {
        none = 0,
        america = 1,
        asia = 2,
        europe = 3,
    };

    const std::string& ID() const { return id; }
    int Order() const { return order; }
    int Price() const { return price; }
    int PreviousLevelAchievementCountToUnlock() const { return previousLevelAchievementCountToUnlock; }
    eUnlockType UnlockType() const { return unlockType; }
    eSnowboardGameMode Type() const { return type; }
    const std::string& LocalizationKey() const { return localizationKey; }
    const std::string& LocalyticName() const { return localyticName; }
    bool IsStockItem() const { return isStockItem; }
    const std::string& SceneName() const { return sceneName; }
    const std::vector<engine::Ref<engine::SceneObject>>& LevelAchievements() const { return levelAchievements; }
    float TrackLength() const { return length; }
    float TrackElevation() const { return elevation; }

    std::string Name() const;
    std::string MultiplayerName() const;
    std::string LeaderboardName() const;
    std::string HowToUnlock() const;
    std::string SocialSharingName() const;
    // The description with the length and elevation in the profile's units.
    std::string Description(const SnowboardPlayerProfile& aProfile) const;
    // The unlock hint: the bought-only text, the objectives needed on the previous track,
    // or nothing for free tracks and the first track of a mode.
    std::string HowToUnlockDynamic() const;
    // The leaderboard id of the running platform.
    const std::string& LeaderboardGCId() const;
    // The name of the rules-object template that runs this track.
    std::string GameModeTemplate() const;

    int GetAchievementCount() const;
    // The index must lie within the list; an entry without an objective counts as locked.
    bool IsAchievementUnlocked(int achievementIndex, Tq_GameplayFramework::TqPlayerProfile* aProfile) const;
    int GetAchievementUnlockedCount(Tq_GameplayFramework::TqPlayerProfile* aProfile) const;
    // Empty for an index past the end.
    std::string GetAchievementDescription(int achievementIndex) const;
    Tq_GameplayFramework::TqAchievement* GetAchievementByName(std::string_view aAchievementName) const;
    // The minimum score of the track's first minimum-score objective; 0 without one.
    int GetMinScore() const;

    // The minimum score an objective's object asks for, none when it carries no
    // minimum-score objective. The rules fill it when their library starts; unfilled, no
    // objective asks one.
    using MinimumScoreLookup = std::optional<int> (*)(const engine::SceneObject& aObjective);
    static void FillMinimumScoreLookup(MinimumScoreLookup aLookup);

    // Purchases are read from the main player's saved profile, completed objectives of
    // the previous track from aProfile; computed afresh at every call.
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) const;

    std::string id;
    int order = 0;
    int price = 0;
    int previousLevelAchievementCountToUnlock = 4;
    eUnlockType unlockType = eUnlockType::free;
    eSnowboardGameMode type = eSnowboardGameMode::None;
    std::string localizationKey;
    std::string localyticName;
    bool isStockItem = false;
    std::string sceneName;
    std::vector<engine::Ref<engine::SceneObject>> levelAchievements;
    std::string iOSLeaderboardGCId;
    std::string googleLeaderboardGCId;
    std::string amazonLeaderboardGCId;
    // Kilometres and metres.
    float length = 0.0f;
    float elevation = 0.0f;

private:
    std::string LocalizedKey(std::string_view aPrefix, std::string_view aSuffix) const;
    bool IsUnlockedByProgress(Tq_GameplayFramework::TqPlayerProfile* aProfile) const;
    const SnowboardLevelDefinition* PreviousLevel() const;
    // Made on first use, since the rules fill it during static initialisation.
    static MinimumScoreLookup& MinimumScoreSlot();
};

ENGINE_ENUM(SnowboardLevelDefinition::eUnlockType, "SnowboardLevelDefinition+eUnlockType", free, progress_or_purchased,
            purchased)
ENGINE_ENUM(SnowboardLevelDefinition::eLevelRegion, "SnowboardLevelDefinition+eLevelRegion", none, america, asia,
            europe)
