#include "rules/SnowboardObjectiveTricksLanded.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveTricksLanded);

const engine::ClassInfo& SnowboardObjectiveTricksLanded::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveTricksLanded, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveTricksLanded")
            .Field("tricksLanded", &SnowboardObjectiveTricksLanded::tricksLanded)
            .Build();
    return info;
}

void SnowboardObjectiveTricksLanded::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/) {}

bool SnowboardObjectiveTricksLanded::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveTricksLanded::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
