#include "rules/SnowboardObjectiveTrickPoints.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveTrickPoints);

const engine::ClassInfo& SnowboardObjectiveTrickPoints::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveTrickPoints, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveTrickPoints")
            .Field("trickPoints", &SnowboardObjectiveTrickPoints::trickPoints)
            .Field("consecutiveTimes", &SnowboardObjectiveTrickPoints::consecutiveTimes)
            .Build();
    return info;
}

void SnowboardObjectiveTrickPoints::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveTrickPoints::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveTrickPoints::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
