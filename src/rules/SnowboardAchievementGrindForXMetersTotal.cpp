#include "rules/SnowboardAchievementGrindForXMetersTotal.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementGrindForXMetersTotal);

const engine::ClassInfo& SnowboardAchievementGrindForXMetersTotal::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementGrindForXMetersTotal, Tq_GameplayFramework::TqAchievement>(
            "SnowboardAchievementGrindForXMetersTotal")
            .Field("gameCenterID", &SnowboardAchievementGrindForXMetersTotal::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementGrindForXMetersTotal::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementGrindForXMetersTotal::gameCircleID)
            .Field("cap", &SnowboardAchievementGrindForXMetersTotal::cap)
            .Build();
    return info;
}

void SnowboardAchievementGrindForXMetersTotal::SetOwnerAfterInstantiation(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
}

bool SnowboardAchievementGrindForXMetersTotal::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementGrindForXMetersTotal::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
