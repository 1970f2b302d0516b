#include "rules/SnowboardAchievementTrackObjectives.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementTrackObjectives);

const engine::ClassInfo& SnowboardAchievementTrackObjectives::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementTrackObjectives, Tq_GameplayFramework::TqAchievement>(
            "SnowboardAchievementTrackObjectives")
            .Field("gameCenterID", &SnowboardAchievementTrackObjectives::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementTrackObjectives::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementTrackObjectives::gameCircleID)
            .Field("cap", &SnowboardAchievementTrackObjectives::cap)
            .Build();
    return info;
}

void SnowboardAchievementTrackObjectives::SetOwnerAfterInstantiation(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
}

bool SnowboardAchievementTrackObjectives::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementTrackObjectives::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
