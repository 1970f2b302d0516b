/*
 * Unlocks an achievement once the profile holds enough unlocked objectives. The size of the
 * profile's objective collection is the counter, so no tally is kept here that could drift from
 * it. The shared career step compares it with the cap and, on the first pass, records and queues
 * the achievement; the progress text shows the same size against the same cap.
 */
#include "rules/SnowboardAchievementTrackObjectives.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardPlayerProfile.h"
#include "rules/SnowboardAchievementReport.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementTrackObjectives);

const engine::ClassInfo& SnowboardAchievementTrackObjectives::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementTrackObjectives, TqAchievement>("SnowboardAchievementTrackObjectives")
            .Field("gameCenterID", &SnowboardAchievementTrackObjectives::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementTrackObjectives::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementTrackObjectives::gameCircleID)
            .Field("cap", &SnowboardAchievementTrackObjectives::cap)
            .NonSerialized("didAchievementCheck", &SnowboardAchievementTrackObjectives::didAchievementCheck)
            .Build();
    return info;
}

void SnowboardAchievementTrackObjectives::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
}

bool SnowboardAchievementTrackObjectives::IsUnlocked(TqPlayerProfile* aProfile)
{
    // A null or foreign profile casts to null, which leaves the counter empty and makes the career
    // step answer false.
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // The flag is passed by reference, and the career step sets it after reporting an achievement
    // that was already recorded. Each object therefore has its own flag.
    return SnowboardAchievementReport::CareerTotalStep(*this, aProfile, didAchievementCheck, googlePlayID,
                                                       player ? Counter(*player) : std::optional<double>(), cap,
                                                       "CompleteTrackObjectives_" + std::to_string(cap));
}

std::optional<double> SnowboardAchievementTrackObjectives::Counter(const SnowboardPlayerProfile& aProfile) const
{
    // With a cap of 10, nine entries stay locked and the tenth unlocks. This must stay the same
    // measure as the progress text below.
    return static_cast<double>(aProfile.unlockedObjectives.size());
}

std::string SnowboardAchievementTrackObjectives::GetAchievementProgressString(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // The size is cast to the signed type that Fraction takes; 4 entries with a cap of 10 read "
    // (4/10)".
    return SnowboardAchievementReport::Fraction(player ? static_cast<long long>(player->unlockedObjectives.size()) : 0,
                                                cap);
}
