/*
 * Gives a track its texts, its objective counts and its unlock state, computed on demand from the
 * authored fields. Texts are looked up through keys built around localizationKey, and objectives
 * are read from the components on the levelAchievements objects. Unlocking by progress links
 * tracks together: PreviousLevel asks the database for the track one order lower in the same mode,
 * and that track's unlocked objectives are held against this one's threshold. The minimum score
 * comes from a lookup function that has to be installed first.
 */
#include "content/SnowboardLevelDefinition.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardGlobalInit.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "platform/TqApplication.h"

#include <cassert>

using Tq_GameplayFramework::TqAchievement;
using Tq_GameplayFramework::TqPlayerProfile;

namespace
{
constexpr std::string_view GENERIC_OBJECTIVES_UNLOCK_KEY = "track_select_generic_objectives_unlock";
// One decimal at most, dropped when it is zero.
constexpr std::string_view MEASUREMENT_FORMAT = "0.#";

// Null both for an empty entry and for an object without the component, so callers need only one
// check.
TqAchievement* ObjectiveOf(const engine::Ref<engine::SceneObject>& aEntry)
{
    const engine::SceneObject* object = aEntry.Get();
    return object != nullptr ? object->GetComponent<TqAchievement>() : nullptr;
}
} // namespace

const engine::ClassInfo& SnowboardLevelDefinition::StaticClass()
{
    using L = SnowboardLevelDefinition;
    static const engine::ClassInfo info =
        engine::ClassBuilder<L, SnowboardDefinition>("SnowboardLevelDefinition")
            .Field("id", &L::id)
            .Field("order", &L::order)
            .Field("price", &L::price)
            .Field("previousLevelAchievementCountToUnlock", &L::previousLevelAchievementCountToUnlock)
            .Field("unlockType", &L::unlockType)
            .Field("type", &L::type)
            .Field("localizationKey", &L::localizationKey)
            .Field("localyticName", &L::localyticName)
            .Field("isStockItem", &L::isStockItem)
            .Field("sceneName", &L::sceneName)
            .Field("levelAchievements", &L::levelAchievements)
            .Field("iOSLeaderboardGCId", &L::iOSLeaderboardGCId)
            .Field("googleLeaderboardGCId", &L::googleLeaderboardGCId)
            .Field("amazonLeaderboardGCId", &L::amazonLeaderboardGCId)
            .Field("length", &L::length)
            .Field("elevation", &L::elevation)
            .Build();
    // The static is built on the first call and the same object is returned from then on. A new
    // field becomes known to reflection only once it is added to the chain above.
    return info;
}

std::string SnowboardLevelDefinition::Name() const
{
    return LocalizedKey("track_select_", "_title");
}

std::string SnowboardLevelDefinition::MultiplayerName() const
{
    return LocalizedKey("mm_location_", "");
}

std::string SnowboardLevelDefinition::LeaderboardName() const
{
    return LocalizedKey("leaderboards_", "");
}

std::string SnowboardLevelDefinition::HowToUnlock() const
{
    return LocalizedKey("track_select_", "_unlock");
}

std::string SnowboardLevelDefinition::SocialSharingName() const
{
    return LocalizedKey("socialsharing_", "");
}

std::string SnowboardLevelDefinition::Description(const SnowboardPlayerProfile& aProfile) const
{
    // The authored length is in kilometres and the elevation in metres; conversion to the
    // profile's units happens here. The localised text receives length first and elevation second,
    // so its placeholders must follow that order.
    const std::string shownLength = SnowboardGlobalInit::GetMeasurementValue(
        length, eMeasurementType::KilometersOrMiles, aProfile, MEASUREMENT_FORMAT, true, false);
    const std::string shownElevation = SnowboardGlobalInit::GetMeasurementValue(
        elevation, eMeasurementType::MetersOrFeet, aProfile, MEASUREMENT_FORMAT, true, false);
    return engine::TextFormat::Format(LocalizedKey("track_select_", "_desc"), shownLength, shownElevation);
}

std::string SnowboardLevelDefinition::HowToUnlockDynamic() const
{
    switch (unlockType)
    {
        case eUnlockType::purchased:
            return HowToUnlock();
        case eUnlockType::progress_or_purchased: {
            // The first track of a mode has no predecessor to make progress on, so there is
            // nothing to explain.
            if (order <= 0)
            {
                return {};
            }
            const SnowboardLevelDefinition* previous = PreviousLevel();
            const int previousCount = previous != nullptr ? previous->GetAchievementCount() : 0;
            // The text receives the required count, then the predecessor's total: a threshold of 3
            // after a track with 5 objectives passes 3 and 5. A missing predecessor passes 0 as
            // the total.
            return engine::TextFormat::Format(engine::Localization::Instance().Get(GENERIC_OBJECTIVES_UNLOCK_KEY),
                                              previousLevelAchievementCountToUnlock, previousCount);
        }
        case eUnlockType::free:
            return {};
    }
    // Reached only when unlockType holds a value outside the enum, since each case above returns.
    engine::Log::Warning("INVALID UNLOCK TYPE");
    return {};
}

// Returns a reference to a member, so it must not outlive this definition. Any platform other than
// iOS and Google Play gets the Amazon id.
const std::string& SnowboardLevelDefinition::LeaderboardGCId() const
{
    switch (TqApplication::Platform())
    {
        case TqApplication::ePlatform::iOS:
            return iOSLeaderboardGCId;
        case TqApplication::ePlatform::GooglePlay:
            return googleLeaderboardGCId;
        default:
            return amazonLeaderboardGCId;
    }
}

std::string SnowboardLevelDefinition::GameModeTemplate() const
{
    switch (type)
    {
        case eSnowboardGameMode::Freestyle:
            return "SnowboardFreestyleGame";
        case eSnowboardGameMode::BigAir:
            return "SnowboardBigAirGame";
        case eSnowboardGameMode::Halfpipe:
            return "SnowboardHalfpipeGame";
        case eSnowboardGameMode::Boardercross:
            return "SnowboardBoardercrossGame";
        case eSnowboardGameMode::Tutorial:
            return "SnowboardTutorialGame";
        // An unlisted mode still yields a usable name, the general template, along with a warning.
        default:
            engine::Log::Warning("INVALID GAME TYPE");
            return "SnowboardGame";
    }
}

int SnowboardLevelDefinition::GetAchievementCount() const
{
    return static_cast<int>(levelAchievements.size());
}

bool SnowboardLevelDefinition::IsAchievementUnlocked(int achievementIndex, TqPlayerProfile* aProfile) const
{
    // Stops debug builds on a bad index; with NDEBUG the assert vanishes and the check below
    // returns false instead.
    assert(achievementIndex >= 0 && achievementIndex < GetAchievementCount());
    if (achievementIndex < 0 || achievementIndex >= GetAchievementCount())
    {
        return false;
    }
    TqAchievement* objective = ObjectiveOf(levelAchievements[static_cast<std::size_t>(achievementIndex)]);
    return objective != nullptr && objective->IsUnlocked(aProfile);
}

// Empty entries count as locked here but are included in GetAchievementCount. With five entries,
// one of them empty, the result can reach 4 at most.
int SnowboardLevelDefinition::GetAchievementUnlockedCount(TqPlayerProfile* aProfile) const
{
    int count = 0;
    for (int index = 0; index < GetAchievementCount(); ++index)
    {
        count += IsAchievementUnlocked(index, aProfile) ? 1 : 0;
    }
    return count;
}

std::string SnowboardLevelDefinition::GetAchievementDescription(int achievementIndex) const
{
    if (achievementIndex < 0 || achievementIndex >= GetAchievementCount())
    {
        return {};
    }
    const TqAchievement* objective = ObjectiveOf(levelAchievements[static_cast<std::size_t>(achievementIndex)]);
    return objective != nullptr ? objective->GetDescription(false) : std::string();
}

TqAchievement* SnowboardLevelDefinition::GetAchievementByName(std::string_view aAchievementName) const
{
    for (const engine::Ref<engine::SceneObject>& entry : levelAchievements)
    {
        const engine::SceneObject* object = entry.Get();
        // The first object with the name decides: if it lacks the component the result is null,
        // and later entries are not searched.
        if (object != nullptr && object->GetName() == aAchievementName)
        {
            return object->GetComponent<TqAchievement>();
        }
    }
    return nullptr;
}

int SnowboardLevelDefinition::GetMinScore() const
{
    const MinimumScoreLookup lookup = MinimumScoreSlot();
    // Until FillMinimumScoreLookup has installed a function, every track reports 0, the same
    // result as a track without a score objective.
    if (lookup == nullptr)
    {
        return 0;
    }
    for (const engine::Ref<engine::SceneObject>& entry : levelAchievements)
    {
        const engine::SceneObject* object = entry.Get();
        const std::optional<int> minimumScore = object != nullptr ? lookup(*object) : std::nullopt;
        // The first entry that yields a value wins, even if that value is 0; later entries are not
        // compared, so list order matters.
        if (minimumScore)
        {
            return *minimumScore;
        }
    }
    return 0;
}

void SnowboardLevelDefinition::FillMinimumScoreLookup(MinimumScoreLookup aLookup)
{
    MinimumScoreSlot() = aLookup;
}

SnowboardLevelDefinition::MinimumScoreLookup& SnowboardLevelDefinition::MinimumScoreSlot()
{
    // Held in a function rather than at namespace scope, so it is ready even when another file's
    // static initialiser installs the lookup.
    static MinimumScoreLookup lookup = nullptr;
    return lookup;
}

// Purchases are read from the main player's profile, whereas progress is judged on aProfile. The
// two can differ, so passing another profile changes only the progress part.
bool SnowboardLevelDefinition::IsUnlocked(TqPlayerProfile* aProfile) const
{
    switch (unlockType)
    {
        case eUnlockType::free:
            return true;
        case eUnlockType::purchased: {
            const SnowboardPlayerProfile* mainProfile = MainPlayerProfile();
            return mainProfile != nullptr && mainProfile->LevelIsPurchased(id);
        }
        case eUnlockType::progress_or_purchased: {
            const SnowboardPlayerProfile* mainProfile = MainPlayerProfile();
            return (mainProfile != nullptr && mainProfile->LevelIsPurchased(id)) || IsUnlockedByProgress(aProfile);
        }
    }
    engine::Log::Warning("INVALID UNLOCK TYPE");
    return false;
}

std::string SnowboardLevelDefinition::LocalizedKey(std::string_view aPrefix, std::string_view aSuffix) const
{
    return engine::Localization::Instance().Get(std::string(aPrefix) + localizationKey + std::string(aSuffix));
}

bool SnowboardLevelDefinition::IsUnlockedByProgress(TqPlayerProfile* aProfile) const
{
    if (order <= 0)
    {
        engine::Log::Warning("LOGIC ERROR HOW CAN THIS BE UNLOCKED THROUGH PROGRESS IF ITS ORDER IS ZERO.");
        return false;
    }
    // The data guarantees a predecessor; without one the track stays locked.
    const SnowboardLevelDefinition* previous = PreviousLevel();
    // Reaching the threshold is enough: with 3 required, 3 unlocked objectives open the track and
    // 2 do not. Only the direct predecessor's objectives count, not whether that track is itself
    // unlocked.
    return previous != nullptr &&
           previous->GetAchievementUnlockedCount(aProfile) >= previousLevelAchievementCountToUnlock;
}

// Orders are matched within one mode, so a Halfpipe track of order 2 gets the Halfpipe track of
// order 1. Null when the database is not loaded or has no such entry, which both callers check.
const SnowboardLevelDefinition* SnowboardLevelDefinition::PreviousLevel() const
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database != nullptr ? database->GetOrderedLevelDefinition(order - 1, type) : nullptr;
}
