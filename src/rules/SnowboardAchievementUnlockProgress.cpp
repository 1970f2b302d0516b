/*
 * Decides whether a career achievement that counts unlocked content is earned, and writes its
 * progress as a fraction. The progress type picks what is counted and the cap is the goal.
 * IsUnlocked hands the count from Counter and the label from Tag to the shared CareerTotalStep,
 * while the progress string reads the same database singleton by its own calls. ModeOf gathers the
 * four track modes into one branch in both routes, so the switches that follow it deal only with
 * riders, boards and outfits.
 */
#include "rules/SnowboardAchievementUnlockProgress.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "rules/SnowboardAchievementReport.h"

#include <algorithm>

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementUnlockProgress);

const engine::ClassInfo& SnowboardAchievementUnlockProgress::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementUnlockProgress, TqAchievement>("SnowboardAchievementUnlockProgress")
            .Field("gameCenterID", &SnowboardAchievementUnlockProgress::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementUnlockProgress::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementUnlockProgress::gameCircleID)
            .Field("progressType", &SnowboardAchievementUnlockProgress::progressType)
            .Field("cap", &SnowboardAchievementUnlockProgress::cap)
            .NonSerialized("didAchievementCheck", &SnowboardAchievementUnlockProgress::didAchievementCheck)
            .Build();
    return info;
}

void SnowboardAchievementUnlockProgress::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // Becomes null when the owner is not a SnowboardPlayerProfile.
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
}

bool SnowboardAchievementUnlockProgress::IsUnlocked(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // An absent count differs from a count of 0: a profile of another type passes an empty
    // optional, while a missing database makes Counter return 0.
    return SnowboardAchievementReport::CareerTotalStep(*this, aProfile, didAchievementCheck, googlePlayID,
                                                       player ? Counter(*player) : std::optional<double>(), cap, Tag());
}

namespace
{
// Nullopt tells the caller that the type does not count tracks, so its own switch must handle it.
// A new track mode needs a case here and a label in Tag.
std::optional<eSnowboardGameMode> ModeOf(SnowboardAchievementUnlockProgress::ProgressType aType)
{
    using Type = SnowboardAchievementUnlockProgress::ProgressType;
    switch (aType)
    {
        case Type::Bigair:
            return eSnowboardGameMode::BigAir;
        case Type::Halfpipe:
            return eSnowboardGameMode::Halfpipe;
        case Type::Freestyle:
            return eSnowboardGameMode::Freestyle;
        case Type::Boardercross:
            return eSnowboardGameMode::Boardercross;
        default:
            return std::nullopt;
    }
}

// Unlocked outfits of each rider of the database, 0 for a locked rider.
std::vector<int> OutfitCounts(const SnowboardGameDatabase& aDatabase)
{
    std::vector<int> counts;
    for (const SnowboardCharacterDefinition& rider : aDatabase.CharacterDefinitions)
    {
        int unlocked = 0;
        if (rider.IsUnlocked())
        {
            for (int i = 0; i < static_cast<int>(rider.Outfits().size()); ++i)
            {
                unlocked += rider.IsOutfitUnlocked(i) ? 1 : 0;
            }
        }
        // Pushed for locked riders too, so index i here stays index i in CharacterDefinitions.
        counts.push_back(unlocked);
    }
    return counts;
}

// Stops at the first locked outfit. A rider with no outfits passes, because the loop finds nothing
// locked.
bool AllOutfitsUnlocked(const SnowboardCharacterDefinition& aRider)
{
    for (int i = 0; i < static_cast<int>(aRider.Outfits().size()); ++i)
    {
        if (!aRider.IsOutfitUnlocked(i))
        {
            return false;
        }
    }
    return true;
}
} // namespace

std::optional<double> SnowboardAchievementUnlockProgress::Counter(const SnowboardPlayerProfile& aProfile) const
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (!database)
    {
        return 0.0;
    }
    if (const std::optional<eSnowboardGameMode> mode = ModeOf(progressType))
    {
        // The database takes a non-const profile pointer, hence the cast in this const method.
        return database->GetModeLevelUnlockCount(*mode, const_cast<SnowboardPlayerProfile*>(&aProfile));
    }
    switch (progressType)
    {
        case ProgressType::Characters:
            return database->GetUnlockedCharacterCount();
        case ProgressType::Boards:
            return database->GetUnlockedBoardCount();
        case ProgressType::OutfitsPerCharacter: {
            int riders = 0;
            for (const SnowboardCharacterDefinition& rider : database->CharacterDefinitions)
            {
                // A rider counts as a whole or not at all. With one unlocked rider at 5 of 5
                // outfits, one at 4 of 5 and one locked, the count is 1.
                riders += rider.IsUnlocked() && AllOutfitsUnlocked(rider) ? 1 : 0;
            }
            return riders;
        }
        default:
            return std::nullopt;
    }
}

std::string SnowboardAchievementUnlockProgress::Tag() const
{
    switch (progressType)
    {
        case ProgressType::Bigair:
            return "UnlockAllBigAir";
        case ProgressType::Halfpipe:
            return "UnlockAllHalfpipe";
        case ProgressType::Freestyle:
            return "UnlockAllFreestyle";
        case ProgressType::Characters:
            return "UnlockAllCharacters";
        case ProgressType::Boards:
            return "UnlockAllBoards";
        case ProgressType::Boardercross:
            return "UnlockAllBoardercross";
        case ProgressType::OutfitsPerCharacter:
            // The cap is part of the label, so outfit achievements with different goals stay
            // apart: cap 3 gives UnlockOutfitsForCharacter_3.
            return "UnlockOutfitsForCharacter_" + std::to_string(cap);
    }
    return {};
}

std::string SnowboardAchievementUnlockProgress::GetAchievementProgressString(TqPlayerProfile* aProfile)
{
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    if (!database)
    {
        return {};
    }
    if (const std::optional<eSnowboardGameMode> mode = ModeOf(progressType))
    {
        return SnowboardAchievementReport::Fraction(database->GetUnlockedLevelCountOfGametype(aProfile, *mode), cap);
    }
    switch (progressType)
    {
        case ProgressType::Characters:
            return SnowboardAchievementReport::Fraction(database->GetUnlockedCharacterCount(), cap);
        case ProgressType::Boards:
            return SnowboardAchievementReport::Fraction(database->GetUnlockedBoardCount(), cap);
        case ProgressType::OutfitsPerCharacter:
            // Progress is shown in single outfits, whereas Counter counts complete riders, so the
            // text can move before the counter does.
            return OutfitProgress(OutfitCounts(*database), cap);
        default:
            return {};
    }
}

// Caps 1 and 3 add up only the aCap riders with the most outfits; other caps add up every rider.
// Counts of 2, 5, 4 and 1 with cap 3 give 5 + 4 + 2 = 11 of 15, and with cap 4 they give 12 of 20.
std::string SnowboardAchievementUnlockProgress::OutfitProgress(const std::vector<int>& aCounts, int aCap)
{
    int total = 0;
    if (aCap == 1 || aCap == 3)
    {
        std::vector<bool> kept(aCounts.size(), false);
        for (int pass = 0; pass < aCap; ++pass)
        {
            // Minus one means no rider has been picked in this pass, and the test on it must come
            // before best is used as an index.
            int best = -1;
            for (std::size_t i = 0; i < aCounts.size(); ++i)
            {
                // Only a strictly larger count replaces the kept rider, so ties keep the earlier one.
                if (!kept[i] && (best < 0 || aCounts[i] > aCounts[static_cast<std::size_t>(best)]))
                {
                    best = static_cast<int>(i);
                }
            }
            // Fewer riders than the cap: all of them are already in the total.
            if (best < 0)
            {
                break;
            }
            // Takes the rider out of the later passes, so that each pass finds the next best one.
            kept[static_cast<std::size_t>(best)] = true;
            total += aCounts[static_cast<std::size_t>(best)];
        }
    }
    else
    {
        for (const int count : aCounts)
        {
            total += count;
        }
    }
    const int outfits = aCap * OUTFITS_PER_RIDER;
    // The sum can pass the goal when a rider owns more than five outfits or all riders are added,
    // so it is held at the goal.
    return SnowboardAchievementReport::Fraction(std::min(total, outfits), outfits);
}
