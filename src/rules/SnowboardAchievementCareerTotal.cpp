#include "rules/SnowboardAchievementCareerTotal.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementCareerTotal);

const engine::ClassInfo& SnowboardAchievementCareerTotal::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementCareerTotal, Tq_GameplayFramework::TqAchievement>(
            "SnowboardAchievementCareerTotal")
            .Field("gameCenterID", &SnowboardAchievementCareerTotal::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementCareerTotal::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementCareerTotal::gameCircleID)
            .Field("cap", &SnowboardAchievementCareerTotal::cap)
            .Build();
    return info;
}

void SnowboardAchievementCareerTotal::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardAchievementCareerTotal::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementCareerTotal::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
