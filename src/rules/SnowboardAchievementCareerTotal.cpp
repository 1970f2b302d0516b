/*
 * Hands a profile's career points and the cap to the shared CareerTotalStep, whose answer decides
 * the unlock, and shows the same points as a percentage of the cap. Both paths cast the profile
 * they are given and leave the stored profile member alone, so they measure the argument and not
 * the owner.
 */
#include "rules/SnowboardAchievementCareerTotal.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/text/TextFormat.h"

#include "content/SnowboardPlayerProfile.h"
#include "rules/SnowboardAchievementReport.h"

using namespace Tq_GameplayFramework;

ENGINE_REGISTER_CLASS(SnowboardAchievementCareerTotal);

const engine::ClassInfo& SnowboardAchievementCareerTotal::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementCareerTotal, TqAchievement>("SnowboardAchievementCareerTotal")
            .Field("gameCenterID", &SnowboardAchievementCareerTotal::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementCareerTotal::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementCareerTotal::gameCircleID)
            .Field("cap", &SnowboardAchievementCareerTotal::cap)
            .NonSerialized("didAchievementCheck", &SnowboardAchievementCareerTotal::didAchievementCheck)
            .Build();
    return info;
}

void SnowboardAchievementCareerTotal::SetOwnerAfterInstantiation(TqPlayerProfile* aProfile)
{
    // Ends up null when the owner is not a SnowboardPlayerProfile.
    profile = dynamic_cast<SnowboardPlayerProfile*>(aProfile);
}

bool SnowboardAchievementCareerTotal::IsUnlocked(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    // A profile of another type gives an empty counter instead of zero points, so the step can
    // tell a missing value from no progress.
    return SnowboardAchievementReport::CareerTotalStep(*this, aProfile, didAchievementCheck, googlePlayID,
                                                       player ? Counter(*player) : std::optional<double>(), cap,
                                                       "CareerTotal_" + std::to_string(cap));
}

std::optional<double> SnowboardAchievementCareerTotal::Counter(const SnowboardPlayerProfile& aProfile) const
{
    return static_cast<double>(aProfile.GetCareerPoints());
}

std::string SnowboardAchievementCareerTotal::GetAchievementProgressString(TqPlayerProfile* aProfile)
{
    const auto* player = dynamic_cast<const SnowboardPlayerProfile*>(aProfile);
    const std::int64_t points = player ? player->GetCareerPoints() : 0;
    // Below one point the division is skipped and the result is 0. The cast drops the fraction:
    // 1999 points against a cap of 10000 give 19.99 and show as 19%. The top is not clamped, so
    // 15000 points show as 150%.
    const int percent =
        points < 1 ? 0 : static_cast<int>(static_cast<float>(points) / static_cast<float>(cap) * 100.0f);
    return " (" + std::to_string(percent) + "%)";
}
