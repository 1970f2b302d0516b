/*
 * Unlocks an achievement once the profile's count of completed loops reaches a cap. The count
 * lives in the profile, so the object keeps only its settings and the flag that limits repeated
 * reports. Both the unlock check and the progress text read the profile passed to them, not the
 * stored owner.
 */
#include "rules/SnowboardAchievementLoopTheLoop.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardPlayerProfile.h"
#include "rules/SnowboardAchievementReport.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementLoopTheLoop);

const engine::ClassInfo& SnowboardAchievementLoopTheLoop::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementLoopTheLoop, TqAchievement>("SnowboardAchievementLoopTheLoop")
            .Field("gameCenterID", &SnowboardAchievementLoopTheLoop::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementLoopTheLoop::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementLoopTheLoop::gameCircleID)
            .Field("cap", &SnowboardAchievementLoopTheLoop::cap)
            .NonSerialized("didAchievementCheck", &SnowboardAchievementLoopTheLoop::didAchievementCheck)
            .Build();
    return info;
}

void SnowboardAchievementLoopTheLoop::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // The cast gives null for a null profile or one of another type, so the stored owner may be
    // null.
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
}

bool SnowboardAchievementLoopTheLoop::IsUnlocked(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // The call does more than answer: the first time the count reaches the cap, it records the
    // achievement and queues its popup. The tag carries the cap, as in LoopsCompleted_25.
    return SnowboardAchievementReport::CareerTotalStep(*this, aProfile, didAchievementCheck, googlePlayID,
                                                       player ? Counter(*player) : std::optional<double>(), cap,
                                                       "LoopsCompleted_" + std::to_string(cap));
}

std::optional<double> SnowboardAchievementLoopTheLoop::Counter(const SnowboardPlayerProfile& aProfile) const
{
    // Widened to double because the career step takes counts and distances through the same
    // parameter.
    return static_cast<double>(aProfile.TotalLoopsCompleted());
}

std::string SnowboardAchievementLoopTheLoop::GetAchievementProgressString(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // A missing profile reads as zero loops, so with a cap of 25 the text is " (0/25)". A count
    // past the cap is shown as it is.
    return SnowboardAchievementReport::Fraction(player ? player->TotalLoopsCompleted() : 0, cap);
}
