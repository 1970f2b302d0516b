#include "rules/SnowboardObjectiveSecretAreaGrind.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardObjectiveSecretAreaGrind);

const engine::ClassInfo& SnowboardObjectiveSecretAreaGrind::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardObjectiveSecretAreaGrind, Tq_GameplayFramework::TqAchievement>(
            "SnowboardObjectiveSecretAreaGrind")
            .Build();
    return info;
}

void SnowboardObjectiveSecretAreaGrind::SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
}

bool SnowboardObjectiveSecretAreaGrind::IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return false;
}

std::string SnowboardObjectiveSecretAreaGrind::GetAchievementProgressString(
    Tq_GameplayFramework::TqPlayerProfile* /*aProfile*/)
{
    return {};
}
