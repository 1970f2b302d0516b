#include "rules/SnowboardAchievementTrickPoints.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardAchievementTrickPoints);

const engine::ClassInfo& SnowboardAchievementTrickPoints::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardAchievementTrickPoints, Tq_GameplayFramework::TqAchievement>(
            "SnowboardAchievementTrickPoints")
            .Field("trickPoints", &SnowboardAchievementTrickPoints::trickPoints)
            .Field("gameCenterID", &SnowboardAchievementTrickPoints::gameCenterID)
            .Field("googlePlayID", &SnowboardAchievementTrickPoints::googlePlayID)
            .Field("gameCircleID", &SnowboardAchievementTrickPoints::gameCircleID)
            .Build();
    return info;
}

void SnowboardAchievementTrickPoints::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardAchievementTrickPoints::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardAchievementTrickPoints::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
