#include "rules/SnowboardObjectiveSnowflake.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveSnowflake);

const engine::ClassInfo& SnowboardObjectiveSnowflake::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveSnowflake, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveSnowflake")
            .Field("pickupAmount", &SnowboardObjectiveSnowflake::pickupAmount)
            .Build();
    return info;
}

void SnowboardObjectiveSnowflake::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveSnowflake::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveSnowflake::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
