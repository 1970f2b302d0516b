#include "rules/SnowboardObjectiveParTime.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveParTime);

const engine::ClassInfo& SnowboardObjectiveParTime::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveParTime, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveParTime")
            .Field("parTime", &SnowboardObjectiveParTime::parTime)
            .Build();
    return info;
}

void SnowboardObjectiveParTime::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveParTime::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveParTime::GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
