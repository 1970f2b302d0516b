#include "rules/SnowboardObjectiveMinimumScore.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveMinimumScore);

const engine::ClassInfo& SnowboardObjectiveMinimumScore::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveMinimumScore, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveMinimumScore")
            .Field("minimumScore", &SnowboardObjectiveMinimumScore::minimumScore)
            .Build();
    return info;
}

void SnowboardObjectiveMinimumScore::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveMinimumScore::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveMinimumScore::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
