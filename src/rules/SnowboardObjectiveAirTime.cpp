#include "rules/SnowboardObjectiveAirTime.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveAirTime);

const engine::ClassInfo& SnowboardObjectiveAirTime::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveAirTime, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveAirTime")
            .Field("airTime", &SnowboardObjectiveAirTime::airTime)
            .Field("objectiveType", &SnowboardObjectiveAirTime::objectiveType)
            .Build();
    return info;
}

void SnowboardObjectiveAirTime::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveAirTime::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveAirTime::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
